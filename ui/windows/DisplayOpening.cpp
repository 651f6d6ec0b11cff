// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayOpening.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Ui {

namespace {

// A message of the toolkit held back while the display opens. The file,
// function and category names it points to are the toolkit's constants.
struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
};

std::vector<Held>& HeldMessages()
{
    static std::vector<Held> held;
    return held;
}

// Why the display could not be opened, from what the toolkit was asked for.
QString Reason()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        if (platform.startsWith("wayland")) {
            const QByteArray display = qgetenv("WAYLAND_DISPLAY");
            return display.isEmpty() ? QStringLiteral("la variable WAYLAND_DISPLAY n'est pas définie")
                                     : QStringLiteral("le serveur Wayland « %1 » ne répond pas")
                                           .arg(QString::fromLocal8Bit(display));
        }
        return QStringLiteral("la plateforme « %1 » ne s'ouvre pas").arg(QString::fromLocal8Bit(platform));
    }
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty()
        ? QStringLiteral("la variable DISPLAY n'est pas définie")
        : QStringLiteral("le serveur X « %1 » ne répond pas").arg(QString::fromLocal8Bit(display));
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        HeldMessages().push_back(
            { type, context.file, context.line, context.function, context.category, message });
        return;
    }
    // The toolkit gives up on its platform: nothing of the program exists
    // yet that would need closing, and the toolkit's own state is half made.
    // End now, before it aborts.
    const QString line
        = QStringLiteral("caelix : impossible d'ouvrir l'affichage graphique (%1)\n").arg(Reason());
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(DisplayOpening::Unavailable);
}

} // namespace

DisplayOpening::DisplayOpening()
    : previous_(qInstallMessageHandler(HoldOrEnd))
{
}

void DisplayOpening::done()
{
    if (done_)
        return;
    done_ = true;
    qInstallMessageHandler(previous_);
    std::vector<Held> held;
    held.swap(HeldMessages());
    for (const Held& m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.message);
}

DisplayOpening::~DisplayOpening()
{
    done();
}

} // namespace Ui
