// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePhenomenaTable.h"

#include <QLatin1Char>

#include <cstdlib>

namespace Ui {

namespace {

// Turns listed phenomena into French words and lays them out as table rows, clipboard text or CSV.
// The clipboard text reuses the table's headers and rows, while the CSV builds its own lines with
// date and time merged into one instant. Both share the same satellite names and phenomenon words,
// so a change of wording reaches all three outputs.
QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A year as ISO 8601 writes it: four digits, a sign beyond 0000..9999.
QString IsoYear(int year)
{
    if (year >= 0 && year <= 9999)
        return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    // The sign is written apart so that the width of four counts digits only: -5 gives "-0005" and
    // 12026 gives "+12026".
    return QStringLiteral("%1%2")
        .arg(year < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(year), 4, 10, QLatin1Char('0'));
}

QString Line(const QStringList& fields, QChar separator)
{
    // Fields are joined without quoting, so none may contain the separator or a line feed; a new
    // name or phrase with a comma would shift the CSV columns.
    return fields.join(separator) + QLatin1Char('\n');
}

} // namespace

QString SatelliteName(int satellite)
{
    // The order is the satellite's number, and the index is not checked: the caller must pass 0 to
    // 3.
    static const char* const Names[] = { "Io", "Europe", "Ganymède", "Callisto" };
    return QString::fromUtf8(Names[satellite]);
}

QString PhenomenonWords(Almanac::PhenomenonKind kind, bool start)
{
    const QString edge = start ? QStringLiteral("début") : QStringLiteral("fin");
    // A kind outside these four falls through to a null string.
    switch (kind) {
    case Almanac::PhenomenonKind::Transit:
        return edge + QStringLiteral(" de passage");
    case Almanac::PhenomenonKind::Shadow:
        return edge + QStringLiteral(" d'ombre");
    case Almanac::PhenomenonKind::Occultation:
        return edge + QStringLiteral(" d'occultation");
    case Almanac::PhenomenonKind::Eclipse:
        return edge + QStringLiteral(" d'éclipse");
    }
    return {};
}

QStringList PhenomenaHeaders()
{
    return { QStringLiteral("Date"), QStringLiteral("Heure (TU)"), QStringLiteral("Satellite"),
        QStringLiteral("Phénomène") };
}

QStringList PhenomenonRow(const Almanac::ListedPhenomenon& p)
{
    const Almanac::CivilMinute& at = p.at;
    // The order of the cells must follow PhenomenaHeaders. The year is left unpadded here, unlike
    // in the CSV.
    return { QStringLiteral("%1/%2/%3").arg(TwoDigits(at.day), TwoDigits(at.month)).arg(at.year),
        QStringLiteral("%1:%2").arg(TwoDigits(at.hour), TwoDigits(at.minute)), SatelliteName(p.satellite),
        PhenomenonWords(p.kind, p.start) };
}

QString PhenomenaText(const std::vector<Almanac::ListedPhenomenon>& phenomena)
{
    QString text = Line(PhenomenaHeaders(), QLatin1Char('\t'));
    for (const Almanac::ListedPhenomenon& p : phenomena)
        text += Line(PhenomenonRow(p), QLatin1Char('\t'));
    return text;
}

QString PhenomenaCsv(const std::vector<Almanac::ListedPhenomenon>& phenomena)
{
    // This header has three columns, matching the three fields of each line below; an empty list
    // yields this line alone.
    QString text = QStringLiteral("instant (UTC),satellite,phénomène\n");
    for (const Almanac::ListedPhenomenon& p : phenomena) {
        const Almanac::CivilMinute& at = p.at;
        const QString instant = QStringLiteral("%1-%2-%3T%4:%5Z")
                                    .arg(IsoYear(at.year), TwoDigits(at.month), TwoDigits(at.day),
                                        TwoDigits(at.hour), TwoDigits(at.minute));
        text += Line(
            { instant, SatelliteName(p.satellite), PhenomenonWords(p.kind, p.start) }, QLatin1Char(','));
    }
    return text;
}

} // namespace Ui
