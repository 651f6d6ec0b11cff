// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of the open tool windows at the end of the « Fenêtres » menu,
// below its arrangements and a separator: one item a window, in the order
// they were opened, numbered with its access key (« &1 Phase de la Lune »),
// the active one checked. Choosing an item brings its window back as a click
// on its title bar does, restoring it first when it is minimised; a window
// covered by others, or grown over them, is then one menu choice away.
#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace Ui {

class WindowList : public QObject {
    Q_OBJECT

public:
    // Lists the tool windows of `mdi` at the end of `menu`, which owns the list.
    WindowList(QMenu* menu, QMdiArea* mdi);

    // Writes the items afresh from the windows open now.
    void update();

    // Makes `sub` the active window, restoring it first when it is minimised.
    static void Bring(QMdiArea* mdi, QMdiSubWindow* sub);

private:
    QMenu* menu_;
    QMdiArea* mdi_;
    QAction* separator_;
    QActionGroup* items_;
};

} // namespace Ui
