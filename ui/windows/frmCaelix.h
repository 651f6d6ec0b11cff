// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: a black client area that holds the tool windows, the
// menus that open and arrange them, and quitting.
#pragma once

#include "WindowList.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace Ui {

class ToolWindow;

class frmCaelix : public QMainWindow {
    Q_OBJECT

public:
    explicit frmCaelix(QWidget* parent = nullptr);
    ~frmCaelix() override;

    QMdiArea* mdiArea() const { return mdi_; }

    // Shows the main window centred on its screen.
    void showCentred();

    // Opens a tool window, or brings back the one already open.
    template <typename Window> Window* openTool();

    // The arrangements of the open, not minimised tool windows, above the
    // rows of minimised ones, which stay uncovered; after each, the active
    // window is one that is not minimised. A cascade gives each window its
    // size of activation (no taller than the part above the rows; a window
    // that keeps its state across activations keeps its own size, no taller
    // than the part above the rows where there are rows), and steps
    // them by a title-bar height from the top left corner, in the order of
    // their last activation, the active one last and on top; a window that
    // would reach into the rows starts again from the top, further right.
    void cascade();
    // Qt::Horizontal lays the windows one above the other, each as wide as
    // the client area (the menu's "Horizontal"); Qt::Vertical side by side,
    // each as high as the part above the rows.
    void tile(Qt::Orientation orientation);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void addTool(ToolWindow* window);
    // Puts a new tool window at the next cascade step of the visible part of
    // the client area, or at its top left corner when it would not be in view.
    void place(QMdiSubWindow* sub) const;
    // Brings into view a tool window that its drawing has grown: the main
    // window grows as far as the screen allows, then the client area scrolls
    // to the drawn part (in the tool window's client coordinates).
    void bringIntoView(QMdiSubWindow* sub, const QRect& drawn);
    // Grows the main window so that its client area holds `area` (viewport
    // coordinates), as far as the screen allows.
    void growToHold(const QRect& area);
    // Scrolls the client area so that `part` (viewport coordinates) shows.
    void scrollToShow(const QRect& part);
    int cascadeStep() const;
    void onSubWindowActivated(QMdiSubWindow* sub);
    template <typename Arrange> void arrange(Arrange&& arrangeWindows);

    QMdiArea* mdi_ = nullptr;
    // The tool window that last went through the activation steps: coming
    // back to it from outside the MDI area (another program, the About box)
    // is not an activation.
    QPointer<QMdiSubWindow> lastActivated_;
    bool arranging_ = false;
    // The open windows at the end of « Fenêtres ».
    Ui::WindowList* windowList_ = nullptr;
};

template <typename Window> Window* frmCaelix::openTool()
{
    Window* existing = findChild<Window*>();
    if (existing) {
        Ui::WindowList::Bring(mdiArea(), existing->subWindow());
        return existing;
    }
    auto* window = new Window;
    addTool(window);
    return window;
}

} // namespace Ui
