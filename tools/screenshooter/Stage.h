// The stage on which the screenshots of docs/ are played: a main window with
// a fixed clock, driven through its menus and fields as a user would.
//
// Each scene is one file that registers a function under the name of its
// picture (docs/<name>.png):
//
//     const Scene phase("phase", [](Stage& stage) {
//         QWidget* window = stage.open("phase");
//         stage.type(window, "txtJour", "10");
//         stage.press(window);
//     });
#pragma once

#include "frmCaelix.h"

#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// A step of a scene that cannot be played (a missing menu item or control, a
// warning shown by a window).
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Stage {
public:
    Stage();
    ~Stage();

    frmCaelix& main() { return *main_; }

    // The clock the windows read their defaults from (Universal Time).
    void setClock(const QDateTime& now) { now_ = now; }

    // Chooses a menu item by its name and returns the tool window it opened.
    QWidget* open(const char* menuItem);
    // Replaces a field's text as a user would: focus, select all, type.
    void type(QWidget* window, const char* field, const QString& text);
    // Types a date and a time of day into the five fields of a date window.
    void typeDateAndTime(QWidget* window, const QString& day, const QString& month, const QString& year,
        const QString& hour, const QString& minute);
    // Clicks a button of a tool window.
    void press(QWidget* window, const char* button = "cmdOk");

    // The warnings the windows showed so far.
    const QStringList& warnings() const { return warnings_; }

    // The scene's picture: the main window as it stands, unless the scene
    // took another one (a modal dialog, pictured while it was open).
    QPixmap picture() { return picture_.isNull() ? main_->grab() : picture_; }
    void setPicture(const QPixmap& picture) { picture_ = picture; }

private:
    QDateTime now_;
    QStringList warnings_;
    QPixmap picture_;
    std::unique_ptr<frmCaelix> main_;
};

// One screenshot: its name and how to play it.
struct Scene {
    Scene(const char* name, std::function<void(Stage&)> play);

    const char* name;
    std::function<void(Stage&)> play;

    static const std::vector<const Scene*>& All();
};
