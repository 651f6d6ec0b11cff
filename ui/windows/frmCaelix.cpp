// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCaelix.h"

#include "ToolWindow.h"
#include "Twips.h"
#include "frmAbout.h"
#include "frmCalendrier.h"
#include "frmDateJour.h"
#include "frmDateJulien.h"
#include "frmJulienDate.h"
#include "frmJupiter.h"
#include "frmNbJour.h"
#include "frmPhase.h"
#include "frmTrajectoires.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace Ui {

namespace {
// Client area of the main window at start, in twips.
constexpr int ClientWidth = 5535;
constexpr int ClientHeight = 4035;
} // namespace

frmCaelix::frmCaelix(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmCaelix"));
    setWindowTitle(QStringLiteral("Caelix"));

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(QBrush(Qt::black));
    // The Jupiter chart makes its window wider than the client area at its
    // start size: scroll bars then bring the rest of it into view.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &frmCaelix::onSubWindowActivated);

    createMenus();
}

frmCaelix::~frmCaelix()
{
    // QWidget's destructor hides and deletes the tool windows still open,
    // and the MDI area announces the activations that follow: by then this
    // object is no longer a frmCaelix, nor the MDI area whole, so neither it
    // nor the window list must hear them.
    disconnect(mdi_, nullptr, this, nullptr);
    disconnect(mdi_, nullptr, windowList_, nullptr);
}

void frmCaelix::createMenus()
{
    auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, auto&& action) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, std::forward<decltype(action)>(action));
        return item;
    };

    QMenu* fichier = addMenu("fichier", QStringLiteral("&Fichier"));
    addItem(fichier, "about", QStringLiteral("&A propos"), [this] { frmAbout::Show(this); });
    addItem(fichier, "quit", QStringLiteral("&Quit"), [this] { close(); });

    QMenu* calculs = addMenu("calculs", QStringLiteral("&Calculs"));
    addItem(calculs, "datejj", QStringLiteral("Date -> Jour Julien"), [this] { openTool<frmDateJulien>(); });
    addItem(calculs, "jjdate", QStringLiteral("Jour Julien -> Date"), [this] { openTool<frmJulienDate>(); });
    addItem(calculs, "nbjours", QStringLiteral("Nombre de jours entre deux dates"),
        [this] { openTool<frmNbJour>(); });
    addItem(
        calculs, "datenbj", QStringLiteral("Date + nombre de jours"), [this] { openTool<frmDateJour>(); });

    QMenu* lune = addMenu("lune", QStringLiteral("&Lune"));
    addItem(lune, "phase", QStringLiteral("&Phase de la lune"), [this] { openTool<frmPhase>(); });
    addItem(lune, "calendrier", QStringLiteral("&Calendrier lunaire"), [this] { openTool<frmCalendrier>(); });

    QMenu* planete = addMenu("planete", QStringLiteral("&Planètes"));
    addItem(planete, "jupiter", QStringLiteral("&Jupiter"), [this] { openTool<frmJupiter>(); });
    addItem(planete, "trajectoires", QStringLiteral("&Trajectoires des satellites"),
        [this] { openTool<frmTrajectoires>(); });

    QMenu* fenetre = addMenu("fenetre", QStringLiteral("Fe&nètres"));
    addItem(fenetre, "cascade", QStringLiteral("&Cascade"), [this] { cascade(); });
    QMenu* tile = fenetre->addMenu(QStringLiteral("&Tile"));
    tile->setObjectName(QStringLiteral("tile"));
    addItem(tile, "horizontal", QStringLiteral("Horizontal"), [this] { this->tile(Qt::Horizontal); });
    addItem(tile, "vertical", QStringLiteral("Vertical"), [this] { this->tile(Qt::Vertical); });
    windowList_ = new Ui::WindowList(fenetre, mdi_);
}

void frmCaelix::showCentred()
{
    // The client area (the MDI area) gets its size; the menu bar comes on top.
    const QSize client(Ui::Twips::ToPixels(ClientWidth), Ui::Twips::ToPixels(ClientHeight));
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    layout()->activate();
    resize(size() + client - mdi_->size());
    // Without a window manager the window would sit at (0, 0). The frame is
    // known once the window is shown: centre it again then.
    auto centre = [this] {
        const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        const QSize frame = frameGeometry().size();
        move(available.x() + (available.width() - frame.width()) / 2,
            available.y() + (available.height() - frame.height()) / 2);
    };
    centre();
    show();
    centre();
}

void frmCaelix::closeEvent(QCloseEvent* event)
{
    // Quitting closes every tool window first.
    mdi_->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

void frmCaelix::addTool(ToolWindow* window)
{
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Everything on a tool window stands at a fixed place from its top left
    // corner, so a resize (the Jupiter chart's at each press) needs only the
    // uncovered part and the frame painted, not every control. Qt heeds this
    // only when it is set once the window is inside the main window.
    window->setAttribute(Qt::WA_StaticContents);
    sub->setWindowIcon(QApplication::windowIcon());
    connect(window, &ToolWindow::drawingResized, this,
        [this, sub](const QRect& drawn) { bringIntoView(sub, drawn); });
    // Sized before it is placed, so that it is placed whole in view. Showing
    // it activates it, which writes its defaults (and sizes it again, or
    // maximises it when the window it follows was maximised).
    window->setActivationSize();
    place(sub);
    sub->show();
    if (QLineEdit* first = window->firstInput()) {
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}

void frmCaelix::onSubWindowActivated(QMdiSubWindow* sub)
{
    if (!sub || sub == lastActivated_)
        return;
    lastActivated_ = sub;
    if (arranging_)
        return;
    if (auto* tool = qobject_cast<ToolWindow*>(sub->widget()))
        tool->activate();
}

template <typename Arrange> void frmCaelix::arrange(Arrange&& arrangeWindows)
{
    // Arranging may activate windows; the activation steps would undo it.
    arranging_ = true;
    arrangeWindows();
    // A minimised window left active would take the keys typed next: the
    // window of the latest activation that is not minimised takes its place.
    if (QMdiSubWindow* active = mdi_->activeSubWindow(); active && active->isMinimized()) {
        const QList<QMdiSubWindow*> history = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto sub = history.rbegin(); sub != history.rend(); ++sub)
            if ((*sub)->isVisible() && !(*sub)->isMinimized()) {
                mdi_->setActiveSubWindow(*sub);
                break;
            }
    }
    arranging_ = false;
}

namespace {

// The open, not minimised tool windows.
std::vector<QMdiSubWindow*> OpenNotMinimised(const QMdiArea* mdi, QMdiArea::WindowOrder order)
{
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdi->subWindowList(order))
        if (sub->isVisible() && !sub->isMinimized())
            windows.push_back(sub);
    return windows;
}

// The visible part of the client area above the rows of minimised windows,
// which the MDI area lines up from its bottom edge, as many rows as they need.
QRect AboveMinimised(const QMdiArea* mdi)
{
    QRect area = mdi->viewport()->rect();
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->isVisible() && sub->isMinimized())
            area.setBottom(std::min(area.bottom(), sub->geometry().top() - 1));
    return area;
}

} // namespace

int frmCaelix::cascadeStep() const
{
    QStyleOptionTitleBar option;
    option.initFrom(mdi_);
    return mdi_->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, mdi_);
}

void frmCaelix::place(QMdiSubWindow* sub) const
{
    int others = 0;
    for (QMdiSubWindow* other : OpenNotMinimised(mdi_, QMdiArea::CreationOrder))
        others += other != sub;
    const QRect visible = mdi_->viewport()->rect();
    const QPoint step = visible.topLeft() + QPoint(others, others) * cascadeStep();
    sub->move(visible.contains(QRect(step, sub->size())) ? step : visible.topLeft());
}

void frmCaelix::cascade()
{
    arrange([this] {
        const std::vector<QMdiSubWindow*> windows = OpenNotMinimised(mdi_, QMdiArea::ActivationHistoryOrder);
        // A window that keeps its state across activations keeps the size
        // its chart or its pages gave it; the others take their size of
        // activation.
        std::vector<bool> keepsSize;
        for (QMdiSubWindow* sub : windows) {
            if (sub->isMaximized())
                sub->showNormal();
            auto* tool = qobject_cast<ToolWindow*>(sub->widget());
            keepsSize.push_back(tool && tool->keepsStateAcrossActivations());
            if (tool && !keepsSize.back())
                tool->setActivationSize();
        }
        const int step = cascadeStep();
        const bool rows = AboveMinimised(mdi_) != mdi_->viewport()->rect();
        // Where the windows are placed within `area`: oldest activation first,
        // so that the active window comes last, on top. A window is no taller
        // than `area`, except one that keeps its size where no rows of
        // minimised windows stand below to be covered (the client area then
        // scrolls to the rest of it).
        auto place = [&](const QRect& area) {
            int down = 0;
            std::vector<QRect> places;
            for (std::size_t i = 0; i < windows.size(); ++i) {
                QSize size = windows[i]->size();
                if (!keepsSize[i] || rows)
                    size.setHeight(std::min(size.height(), area.height()));
                if (down > 0 && down * step + size.height() > area.height())
                    down = 0;
                places.emplace_back(area.topLeft() + QPoint(static_cast<int>(i) * step, down * step), size);
                ++down;
            }
            return places;
        };
        QRect area = AboveMinimised(mdi_);
        std::vector<QRect> places = place(area);
        // A window reaching past the right edge brings the horizontal scroll
        // bar, which lifts the rows of minimised windows by its height.
        const bool scrolls = std::any_of(
            places.begin(), places.end(), [&](const QRect& r) { return r.right() > area.right(); });
        if (scrolls && !mdi_->horizontalScrollBar()->isVisible()) {
            area.setBottom(area.bottom() - mdi_->horizontalScrollBar()->sizeHint().height());
            places = place(area);
        }
        for (std::size_t i = 0; i < windows.size(); ++i) {
            windows[i]->setGeometry(places[i]);
            windows[i]->raise();
        }
    });
}

void frmCaelix::tile(Qt::Orientation orientation)
{
    arrange([this, orientation] {
        const std::vector<QMdiSubWindow*> windows = OpenNotMinimised(mdi_, QMdiArea::CreationOrder);
        const QRect area = AboveMinimised(mdi_);
        const int n = static_cast<int>(windows.size());
        const int length = orientation == Qt::Horizontal ? area.height() : area.width();
        for (int i = 0; i < n; ++i) {
            const int from = length * i / n, to = length * (i + 1) / n;
            windows[i]->showNormal();
            windows[i]->setGeometry(orientation == Qt::Horizontal
                    ? QRect(area.left(), area.top() + from, area.width(), to - from)
                    : QRect(area.left() + from, area.top(), to - from, area.height()));
        }
    });
}

void frmCaelix::bringIntoView(QMdiSubWindow* sub, const QRect& drawn)
{
    if (sub->isMaximized() || sub->isMinimized())
        return;
    if (!isMaximized() && !isFullScreen())
        growToHold(sub->geometry());
    // Where the screen is too small, the client area scrolls to the drawn part.
    scrollToShow(drawn.intersected(sub->widget()->rect())
                     .translated(sub->widget()->mapTo(mdi_->viewport(), QPoint(0, 0))));
}

void frmCaelix::growToHold(const QRect& area)
{
    // The main window grows by what the client area lacks to hold `area`
    // without scroll bars, within the screen's available geometry. Where the
    // screen bounds one side, that side's scroll bar will be needed: the
    // other side grows by its width.
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QSize largest = available.size() - (frameGeometry().size() - size());
    const QRect visible(QPoint(0, 0), mdi_->maximumViewportSize());
    QSize wanted = size()
        + QSize(std::max(0, area.right() - visible.right()), std::max(0, area.bottom() - visible.bottom()));
    if (wanted.width() > largest.width())
        wanted.rheight() += mdi_->horizontalScrollBar()->sizeHint().height();
    if (wanted.height() > largest.height())
        wanted.rwidth() += mdi_->verticalScrollBar()->sizeHint().width();
    const QSize grown = wanted.boundedTo(largest).expandedTo(size());
    if (grown == size())
        return;
    resize(grown);
    // Moved back onto the screen if its frame now reaches beyond.
    const QRect outer = frameGeometry();
    const QPoint onScreen(
        std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width())),
        std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height())));
    if (onScreen != outer.topLeft())
        move(pos() + onScreen - outer.topLeft());
}

void frmCaelix::scrollToShow(const QRect& part)
{
    if (part.isEmpty())
        return;
    // Along each axis: the far edge into view, unless that would put the
    // near edge out of it.
    auto scroll = [](QScrollBar* bar, int first, int last, int viewFirst, int viewLast) {
        int by = 0;
        if (last > viewLast)
            by = std::min(last - viewLast, first - viewFirst);
        else if (first < viewFirst)
            by = first - viewFirst;
        if (by != 0)
            bar->setValue(bar->value() + by);
    };
    const QRect shown = mdi_->viewport()->rect();
    scroll(mdi_->horizontalScrollBar(), part.left(), part.right(), shown.left(), shown.right());
    scroll(mdi_->verticalScrollBar(), part.top(), part.bottom(), shown.top(), shown.bottom());
}

} // namespace Ui
