// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/about.png: the About box over the main window. The box is modal, so it
// is pictured from within its own event loop and then closed. The offscreen
// platform draws no window frames: the two windows are pictured as they
// stand, the box where it is centred on the main window.
#include "Stage.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace {

const Scene About("about", [](Stage& stage) {
    Ui::frmCaelix& main = *stage.main;
    QTimer::singleShot(0, &main, [&stage, &main] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        const QRect mainArea(main.mapToGlobal(QPoint(0, 0)), main.size());
        const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QRect both = mainArea.united(boxArea);
        QPixmap picture(both.size());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(mainArea.topLeft() - both.topLeft(), main.grab());
        painter.drawPixmap(boxArea.topLeft() - both.topLeft(), box->grab());
        painter.end();
        stage.setPicture(picture);
        box->close();
    });
    auto* item = main.findChild<QAction*>(QStringLiteral("about"));
    if (!item || !item->isEnabled())
        throw DriverError("about is missing or disabled");
    item->trigger();
    if (stage.picture().size() == main.size())
        throw DriverError("the About box did not open");
});

} // namespace
