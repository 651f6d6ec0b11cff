// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save dialog of a picture: its types are the formats that PictureFile
// writes.
#pragma once

#include <QString>

class QWidget;

namespace Ui::PictureFile {

// Asks for the name of the file with the save dialog, starting from
// `suggested`. A name typed without an extension takes that of the type
// chosen in the dialog. Empty when the user cancels.
QString AskFileName(QWidget* parent, const QString& suggested);

} // namespace Ui::PictureFile
