// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFile.h"

#include "FieldError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Ui::PictureFile {

namespace {

// Shows the path with the platform's own separators, backslashes on Windows, in each warning that
// Save returns.
QString Warning(const QString& fileName, const QString& expected)
{
    return FieldError(QDir::toNativeSeparators(fileName), expected).message();
}

} // namespace

std::optional<Format> FormatOf(const QString& fileName)
{
    // Only what follows the last dot counts: "lune.mars.PNG" gives png, and a name without a dot
    // gives an empty suffix, which matches no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

std::optional<QString> Save(const QString& fileName, const Writer& write)
{
    // The name is settled before anything is opened, so a refused extension touches nothing on the
    // disk.
    const std::optional<Format> format = FormatOf(fileName);
    if (!format)
        return Warning(fileName, QStringLiteral("le nom du fichier doit finir par .png, .svg ou .pdf."));
    QSaveFile file(fileName);
    const auto notSaved = [&](const QString& reason) {
        return Warning(fileName, QStringLiteral("le fichier n'a pas pu être enregistré (%1).").arg(reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        return notSaved(file.errorString());
    if (!write(*format, file)) {
        // A write error is kept by the file (a full disc) and says more than
        // the painting's failure.
        const QString reason = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("l'image n'a pas pu être produite");
        // The reason is read before this call, because cancelling sets an error of its own on the
        // file and would hide the real one.
        file.cancelWriting();
        return notSaved(reason);
    }
    // Data still buffered is flushed here, then the temporary file takes the target's name, so
    // saving can fail even after the writer returned true.
    if (!file.commit())
        return notSaved(file.errorString());
    return std::nullopt;
}

} // namespace Ui::PictureFile
