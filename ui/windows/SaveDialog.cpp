// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveDialog.h"

#include "FileTypesByName.h"
#include "ListViewAccessible.h"

#include <QFileDialog>
#include <QFileInfo>

namespace Ui {

QString SaveDialog::ask(QWidget* parent, const QString& suggested) const
{
    // Its list of the folder read to a screen reader one entry an item.
    InstallListViewAccessibility();
    FileTypesByName types;
    QFileDialog dialog(parent, title, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setIconProvider(&types);
    // The type of the name proposed, when it is one of those offered.
    const QString suffix = QFileInfo(suggested).suffix();
    for (const QString& filter : dialog.nameFilters())
        if (filter.endsWith(QStringLiteral("(*.%1)").arg(suffix))) {
            dialog.selectNameFilter(filter);
            break;
        }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString fileName = dialog.selectedFiles().constFirst();
    if (QFileInfo(fileName).suffix().isEmpty()) {
        // The filter ends in "(*.png)": its extension is what follows the star.
        const QString filter = dialog.selectedNameFilter();
        const int star = filter.lastIndexOf(QLatin1String("*."));
        if (star >= 0 && filter.endsWith(QLatin1Char(')')))
            fileName += filter.mid(star + 1, filter.size() - star - 2);
    }
    return fileName;
}

} // namespace Ui
