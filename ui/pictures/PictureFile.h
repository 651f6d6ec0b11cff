// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing saved to a file, in the format that the file's name asks for:
// the choice of the format, a file that appears whole or not at all, and the
// warning that says why a file could not be saved. The two windows that save
// their pictures do it through this one path (the dialog that asks for the
// name is in PictureFileDialog.h).
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QSaveFile;

namespace Ui::PictureFile {

enum class Format { Png, Svg, Pdf };

// The format that a file name's extension asks for (.png, .svg, .pdf, in
// any case); none for another extension or none.
std::optional<Format> FormatOf(const QString& fileName);

// Writes one format of the picture into an open file; false when the
// picture could not be produced.
using Writer = std::function<bool(Format format, QSaveFile& file)>;

// Saves into `fileName` through `write`: into a temporary file of the same
// folder first, which then replaces the file in one step, so that a failure
// leaves no partial file and an older file as it was. Returns the warning to
// show (naming the file, with the system's reason), nothing once saved.
std::optional<QString> Save(const QString& fileName, const Writer& write);

} // namespace Ui::PictureFile
