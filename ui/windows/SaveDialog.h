// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save dialog of every file the program writes (a picture, the phases of
// the lunar calendar, the table of phenomena): its title, the types of file
// it offers, and the dialog itself, which types the files it lists by their
// names alone (FileTypesByName).
#pragma once

#include <QString>

class QWidget;

namespace Ui {

struct SaveDialog {
    QString title; // « Enregistrer l'image »
    QString filters; // « Image PNG (*.png);;Dessin SVG (*.svg) », the first proposed

    // Asks for a file's name, starting from `suggested` (its folder and its
    // name). A name typed without an extension takes that of the type
    // chosen. Empty when the user cancels.
    QString ask(QWidget* parent, const QString& suggested) const;
};

} // namespace Ui
