// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's controls written once, as a table of their kinds, texts and
// positions in twips, and turned into widgets by one function.
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <span>

enum class ControlKind {
    Label, // light grey text on black, left-aligned
    RightLabel, // the same, right-aligned
    CentredLabel, // the same, centred
    Field, // single-line text field, black on light grey
    Button, // push button with a light grey face
    Picture, // a stored image shown from its top left corner
    Option, // an option button, its caption as a label's; a window groups its choices
};

struct ControlSpec {
    const char* name; // object name, as the window's code knows it
    ControlKind kind;
    const char* text; // caption, or the resource path of a picture
    int left, top, width, height; // twips
    const char* accessibleName = nullptr; // for fields and pictures: what a screen reader says
};

namespace Ui {

// Creates the controls of `layout` as children of `client`, at their twip
// positions converted to pixels, with the common look.
void BuildControls(QWidget* client, std::span<const ControlSpec> layout);

// The font BuildControls gives a control of `width` pixels with this
// caption: condensed in text fields and where the caption would not fit. A
// label whose caption is written later takes its font from that caption.
QFont FittingFont(const QString& caption, ControlKind kind, int width);

// Shows a label's text in another colour (the legend of the satellite chart).
void SetTextColour(QLabel* label, const QColor& colour);

} // namespace Ui
