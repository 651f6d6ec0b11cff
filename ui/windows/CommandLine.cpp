// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "CaelixVersion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace Ui::CommandLine {

namespace {

// Whether the whole text reached the stream.
bool Print(std::FILE* stream, const QString& text)
{
    const bool written = std::fputs(text.toUtf8().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written;
}

// The answer on standard output, or the word that it could not be written.
int Answered(const QString& text)
{
    if (Print(stdout, text))
        return Success;
    Print(stderr, QStringLiteral("caelix : impossible d'écrire la réponse sur la sortie standard\n"));
    return WriteError;
}

// The option as the user typed it: one dash before a letter, two before a word.
QString Typed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

std::optional<int> Answer(const QStringList& arguments)
{
    if (arguments.size() <= 1)
        return std::nullopt;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Calculateur d'astronomie : jours juliens, phases de la Lune et satellites de Jupiter."));
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Affiche cette aide et quitte."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Affiche la version de Caelix et quitte."));
    parser.addOption(help);
    parser.addOption(version);

    const QString program = QStringLiteral("caelix : ");
    const QString hint = QStringLiteral("\n« caelix --help » donne la liste des options.\n");
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        Print(stderr,
            program
                + (unknown.isEmpty() ? parser.errorText()
                                     : QStringLiteral("option inconnue « %1 »").arg(Typed(unknown.first())))
                + hint);
        return UsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr,
            program + QStringLiteral("argument inattendu « %1 »").arg(parser.positionalArguments().first())
                + hint);
        return UsageError;
    }
    if (parser.isSet(help))
        return Answered(parser.helpText());
    if (parser.isSet(version))
        return Answered(QStringLiteral(CAELIX_TITLE " " CAELIX_VERSION "\n"));
    return std::nullopt; // "--" alone: nothing asked
}

} // namespace Ui::CommandLine
