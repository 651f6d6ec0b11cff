// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of option buttons as a screen reader hears it: one group, named
// (« Vue », « Hémisphère »), that holds the buttons. The group draws nothing:
// the buttons keep their places and their looks on the window.
#pragma once

#include <QString>

#include <initializer_list>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace Ui {

// Moves `options`, children of `window`, into a group `objectName` that
// covers them, each at the place on the window where it stood, read as
// `name`, and gives the group. Call it before the tab order is set.
QGroupBox* GroupOptions(QWidget* window, const char* objectName, const QString& name,
    std::initializer_list<QRadioButton*> options);

} // namespace Ui
