// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowList.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace Ui {

namespace {

// The caption of the item of the n-th window (from 1): its number, the
// access key on its first digit, then the window's caption, whose own "&"
// would otherwise mark a key.
QString ItemCaption(int n, const QString& caption)
{
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(n).arg(escaped);
}

} // namespace

WindowList::WindowList(QMenu* menu, QMdiArea* mdi)
    : QObject(menu)
    , menu_(menu)
    , mdi_(mdi)
    , separator_(menu->addSeparator())
    , items_(new QActionGroup(this))
{
    items_->setExclusive(true);
    // Written when the menu opens, and whenever another window becomes the
    // active one (which a window opened or closed also brings).
    connect(menu_, &QMenu::aboutToShow, this, &WindowList::update);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &WindowList::update);
    update();
}

void WindowList::update()
{
    // The item chosen may be the one whose choice led here: each leaves the
    // menu now and is deleted once its signal is done.
    for (QAction* item : items_->actions()) {
        menu_->removeAction(item);
        items_->removeAction(item);
        item->deleteLater();
    }
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
    int n = 0;
    for (QMdiSubWindow* sub : windows) {
        // A window being closed is hidden before it leaves the list.
        if (!sub->isVisible())
            continue;
        QAction* item = menu_->addAction(ItemCaption(++n, sub->windowTitle()));
        item->setCheckable(true);
        item->setChecked(sub == mdi_->activeSubWindow());
        item->setActionGroup(items_);
        QPointer<QMdiSubWindow> window = sub;
        connect(item, &QAction::triggered, this, [this, window] {
            if (window)
                Bring(mdi_, window);
        });
    }
    separator_->setVisible(n > 0);
}

void WindowList::Bring(QMdiArea* mdi, QMdiSubWindow* sub)
{
    if (sub->isMinimized())
        sub->showNormal();
    mdi->setActiveSubWindow(sub);
}

} // namespace Ui
