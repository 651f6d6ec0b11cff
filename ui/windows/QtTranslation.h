// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts (the context menus of the fields, the system menu of a tool
// window, the buttons of the message boxes) in French, as the rest of the
// interface, whatever the user's locale.
#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace Ui {

// Loads qtbase_fr from `directory` (Debian's qt6-translations-l10n puts it in
// Qt's translations folder) and installs it on `app`, which owns it. Returns
// null, and installs nothing, when the file cannot be loaded: Qt's texts then
// stay in English and the program runs on.
QTranslator* InstallQtFrenchTranslation(
    QCoreApplication& app, const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// Loads the French texts of Qt's dialogs that qtbase_fr lacks (the file
// dialog's « Dossier », the print dialog's properties), which the program
// carries compiled in, and installs them on `app`, which owns them, in the
// same way. Installed before qtbase_fr, they give way to Qt's own where a
// later catalogue has them.
QTranslator* InstallQtFrenchAdditions(QCoreApplication& app);

} // namespace Ui
