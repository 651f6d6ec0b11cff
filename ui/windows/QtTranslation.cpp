// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Loads a named translation catalogue and installs it on the application, for two entry points
// that differ in the catalogue and its place; on failure the translator is deleted at once, not
// left to its parent, and the caller gets null.
QTranslator* Install(QCoreApplication& app, const QString& name, const QString& directory)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(name, directory) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

QTranslator* Ui::InstallQtFrenchTranslation(QCoreApplication& app, const QString& directory)
{
    return Install(app, QStringLiteral("qtbase_fr"), directory);
}

QTranslator* Ui::InstallQtFrenchAdditions(QCoreApplication& app)
{
    return Install(app, QStringLiteral("qt_caelix_fr"), QStringLiteral(":/translations"));
}
