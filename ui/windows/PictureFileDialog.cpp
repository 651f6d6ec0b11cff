// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace Ui::PictureFile {

namespace {

// The dialog's types, in the order of the formats.
const QString DialogFilters = QStringLiteral("Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)");

} // namespace

QString AskFileName(QWidget* parent, const QString& suggested)
{
    QString filter;
    QString fileName = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Enregistrer l'image"), suggested, DialogFilters, &filter);
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty()) {
        // The filter ends in "(*.png)": its extension is the four characters after the star.
        const int star = filter.lastIndexOf(QLatin1String("*."));
        if (star >= 0)
            fileName += filter.mid(star + 1, 4);
    }
    return fileName;
}

} // namespace Ui::PictureFile
