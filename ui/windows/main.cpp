// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Caelix: a desktop astronomy calculator.
#include "CaelixVersion.h"
#include "CommandLine.h"
#include "DisplayOpening.h"
#include "PaintingThreads.h"
#include "QtTranslation.h"
#include "frmCaelix.h"

#include <QApplication>
#include <QIcon>

#include <vector>

int main(int argc, char* argv[])
{
    // The command line is answered before any window exists, so that --help
    // and --version need no display.
    if (argc > 1) {
        // The help's usage line names the program as a user types it, not by
        // the path it was started from (Qt takes the first argument).
        char name[] = "caelix";
        std::vector<char*> arguments(argv, argv + argc);
        arguments.front() = name;
        int count = argc;
        QCoreApplication commandLine(count, arguments.data());
        // The headings of the help ("Utilisation", "Options") are Qt's.
        Ui::InstallQtFrenchAdditions(commandLine);
        Ui::InstallQtFrenchTranslation(commandLine);
        if (const auto status = Ui::CommandLine::Answer(QCoreApplication::arguments()))
            return *status;
    }
    Ui::DisplayOpening opening;
    QApplication app(argc, argv);
    opening.done();
    // Before any window exists: a tool window's system menu takes its texts
    // when it is created.
    Ui::InstallQtFrenchAdditions(app);
    Ui::InstallQtFrenchTranslation(app);
    QApplication::setApplicationName(QStringLiteral(CAELIX_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(CAELIX_VERSION));
    // Links the windows to the menu entry of the same name.
    QGuiApplication::setDesktopFileName(QStringLiteral(CAELIX_APP_ID));
    // A steady caret: a blinking one would wake the program twice a second
    // while it waits in a text field.
    QApplication::setCursorFlashTime(0);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/caelix.png")));
    Ui::LimitPaintingThreads();

    Ui::frmCaelix main;
    main.showCentred();
    return QApplication::exec();
}
