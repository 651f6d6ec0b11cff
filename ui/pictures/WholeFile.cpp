// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include "FieldError.h"

#include <QDir>
#include <QSaveFile>

namespace Ui::WholeFile {

namespace {

// The reason a step failed: the system's, or ours when it gave none.
QString Reason(const QSaveFile& file, const QString& ours)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : ours;
}

} // namespace

QString Refused(const QString& fileName, const QString& expected)
{
    return FieldError(QDir::toNativeSeparators(fileName), expected).message();
}

QString NotSaved(const QString& fileName, const QString& reason)
{
    return Refused(fileName, QStringLiteral("le fichier n'a pas pu être enregistré (%1).").arg(reason));
}

std::optional<QString> Save(const QString& fileName, const QByteArray& bytes, const FinalStep& finalStep)
{
    QSaveFile file(fileName);
    // Unbuffered, each write reaches the system at once: a disc that fills
    // up takes part of a write without an error, and the next write then
    // fails with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return NotSaved(fileName, Reason(file, QStringLiteral("le fichier n'a pas pu être créé")));
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = Reason(file, QStringLiteral("l'écriture s'est arrêtée"));
            file.cancelWriting();
            return NotSaved(fileName, reason);
        }
        written += n;
    }
    const bool done = finalStep ? finalStep(file) : file.commit();
    if (!done)
        return NotSaved(fileName, Reason(file, QStringLiteral("le fichier n'a pas pu remplacer l'ancien")));
    return std::nullopt;
}

} // namespace Ui::WholeFile
