// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the scenes and writes each one's picture of the main window, named
// after it, into a folder: caelix_screenshots <folder> [scene...]. Runs on the
// offscreen platform unless another one is asked for, in a French setting.
#include "CaelixVersion.h"
#include "Stage.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(CAELIX_TITLE));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/caelix.png")));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: caelix_screenshots <folder> [scene...]\n");
        return 2;
    }
    const QDir folder(args.takeFirst());
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    int failures = 0;
    for (const QString& asked : args) {
        const auto& all = Scene::All();
        if (std::none_of(all.begin(), all.end(), [&](const Scene* s) { return asked == s->name; })) {
            std::fprintf(stderr, "%s: no such scene\n", qPrintable(asked));
            ++failures;
        }
    }
    for (const Scene* scene : Scene::All()) {
        const QString name = QString::fromLatin1(scene->name);
        if (!args.isEmpty() && !args.contains(name))
            continue;
        const QString file = folder.filePath(name + ".png");
        try {
            Stage stage;
            scene->play(stage);
            QApplication::processEvents();
            if (!stage.warnings.isEmpty())
                throw DriverError("warning: " + stage.warnings.front().toStdString());
            if (!stage.picture().save(file))
                throw DriverError("cannot write " + file.toStdString());
            std::printf("%s\n", qPrintable(file));
        } catch (const DriverError& e) {
            std::fprintf(stderr, "%s: %s\n", scene->name, e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
