// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage on which the screenshots of docs/ are played: the main window
// driven through its menus and fields as a user would (MainWindowDriver),
// and the picture each scene leaves.
//
// Each scene is one file that registers a function under the name of its
// picture (docs/<name>.png):
//
//     const Scene phase("phase", [](Stage& stage) {
//         QWidget* window = stage.open("phase");
//         stage.type(window, "txtJour", "10");
//         stage.press(window);
//     });
//
// A step that cannot be played (a missing menu item or control) throws
// DriverError; so does a scene of its own accord.
#pragma once

#include "MainWindowDriver.h"

#include <QPixmap>

#include <functional>
#include <vector>

class Stage : public MainWindowDriver {
public:
    // The scene's picture: the main window as it stands, unless the scene
    // took another one (a modal dialog, pictured while it was open).
    QPixmap picture() { return picture_.isNull() ? main->grab() : picture_; }
    void setPicture(const QPixmap& picture) { picture_ = picture; }

private:
    QPixmap picture_;
};

// One screenshot: its name and how to play it.
struct Scene {
    Scene(const char* name, std::function<void(Stage&)> play);

    const char* name;
    std::function<void(Stage&)> play;

    static const std::vector<const Scene*>& All();
};
