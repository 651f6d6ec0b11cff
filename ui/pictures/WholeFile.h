// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file written whole or not at all, and the warnings that say why a file
// was not written. Every file the program saves (a picture in any format, or
// any other export) goes through Save: the bytes go into a temporary file of
// the same folder, which then replaces the named file in one step, so that a
// failure at any step leaves no partial file and an older file as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QSaveFile;

namespace Ui::WholeFile {

// The last step of a save: the temporary file, written and flushed, takes
// the file's name (QSaveFile::commit). False when it could not; the file's
// error then says why. A test gives one that fails.
using FinalStep = std::function<bool(QSaveFile& file)>;

// Writes `bytes` into `fileName`. Returns the warning to show (NotSaved with
// the system's reason), nothing once the file holds them all.
std::optional<QString> Save(
    const QString& fileName, const QByteArray& bytes, const FinalStep& finalStep = {});

// « file » : le fichier n'a pas pu être enregistré (reason).
QString NotSaved(const QString& fileName, const QString& reason);

// « file » : followed by what the name must be (a name refused before
// anything is written).
QString Refused(const QString& fileName, const QString& expected);

} // namespace Ui::WholeFile
