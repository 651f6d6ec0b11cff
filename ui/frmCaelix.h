// The main window: a black client area that holds the tool windows, the
// menus that open and arrange them, and quitting.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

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

    // The platform's arrangements of the open, not minimised tool windows.
    void cascade();
    void tileHorizontally();
    void tileVertically();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void addTool(ToolWindow* window);
    void onSubWindowActivated(QMdiSubWindow* sub);
    template <typename Arrange> void arrange(Arrange&& arrangeWindows);

    QMdiArea* mdi_ = nullptr;
    // The tool window that last went through the activation steps: coming
    // back to it from outside the MDI area (another program, the About box)
    // is not an activation.
    QPointer<QMdiSubWindow> lastActivated_;
    bool arranging_ = false;
};

template <typename Window> Window* frmCaelix::openTool()
{
    Window* existing = findChild<Window*>();
    if (existing) {
        if (existing->subWindow()->isMinimized())
            existing->subWindow()->showNormal();
        mdiArea()->setActiveSubWindow(existing->subWindow());
        return existing;
    }
    auto* window = new Window;
    addTool(window);
    return window;
}
