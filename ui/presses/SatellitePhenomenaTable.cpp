// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePhenomenaTable.h"

#include "PhenomenaVisibility.h"

#include <QLatin1Char>

#include <cmath>
#include <cstdlib>

namespace Ui {

namespace {

// Puts the phenomena of Jupiter's satellites into French words and lays them out as table rows,
// clipboard text or CSV. Both exports walk `listed`, whose entries index seen.paths.phenomena and
// seen.shown alike, so those two must stay parallel. The clipboard text goes through PhenomenonRow
// and shows the converted time, while the CSV takes the phenomenon's own instant. The wording in
// both comes from PhenomenonWords.
QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A year as ISO 8601 writes it: four digits, a sign beyond 0000..9999.
QString IsoYear(int year)
{
    if (year >= 0 && year <= 9999)
        return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    // The sign is written apart and the absolute value padded, so that -44 gives "-0044" and 12026
    // gives "+12026".
    return QStringLiteral("%1%2")
        .arg(year < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(year), 4, 10, QLatin1Char('0'));
}

// A CSV field: in quotes when it holds a comma, a quote or a line break.
QString Quoted(QString field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))
        && !field.contains(QLatin1Char('\n')))
        return field;
    // Inner quotes are doubled before the outer ones go on, or those would be doubled too: a"b
    // becomes "a""b".
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// Joins the fields as they stand, so a field that may hold the separator must go through Quoted
// first.
QString Line(const QStringList& fields, QChar separator)
{
    return fields.join(separator) + QLatin1Char('\n');
}

} // namespace

QString SatelliteName(int satellite)
{
    // Indexed directly, so `satellite` must lie in 0..3; the accent of Ganymède is why the names
    // are read as UTF-8.
    static const char* const Names[] = { "Io", "Europe", "Ganymède", "Callisto" };
    return QString::fromUtf8(Names[satellite]);
}

QString PhenomenonWords(Almanac::PhenomenonKind kind, bool start)
{
    const QString edge = start ? QStringLiteral("début") : QStringLiteral("fin");
    switch (kind) {
    case Almanac::PhenomenonKind::Transit:
        return edge + QStringLiteral(" de passage");
    case Almanac::PhenomenonKind::Shadow:
        return edge + QStringLiteral(" d'ombre");
    case Almanac::PhenomenonKind::Occultation:
        return edge + QStringLiteral(" d'occultation");
    case Almanac::PhenomenonKind::Eclipse:
        return edge + QStringLiteral(" d'éclipse");
    case Almanac::PhenomenonKind::MutualOccultation:
        return edge + QStringLiteral(" d'occultation mutuelle");
    case Almanac::PhenomenonKind::MutualEclipse:
        return edge + QStringLiteral(" d'éclipse mutuelle");
    }
    return {};
}

QString PhenomenonWords(const Almanac::Phenomenon& p)
{
    const bool mutual = p.kind == Almanac::PhenomenonKind::MutualOccultation
        || p.kind == Almanac::PhenomenonKind::MutualEclipse;
    // Other kinds are worded from `start` alone; `maximum` and `other` count for mutual ones only.
    if (!mutual)
        return PhenomenonWords(p.kind, p.start);
    // Short enough for the table's column: the row's satellite, then these
    // words, read « Io occulte Europe 100 % ».
    const bool occultation = p.kind == Almanac::PhenomenonKind::MutualOccultation;
    if (p.start)
        return occultation ? QStringLiteral("occultation mutuelle") : QStringLiteral("éclipse mutuelle");
    // The depth is a fraction: 0.42 reads 42 %. The last % of the pattern has no digit after it,
    // so arg leaves it alone.
    if (p.maximum)
        return QStringLiteral("%1 %2 %3 %")
            .arg(occultation ? QStringLiteral("occulte") : QStringLiteral("éclipse"), SatelliteName(p.other))
            .arg(static_cast<int>(std::lround(p.depth * 100)));
    return occultation ? QStringLiteral("fin de l'occultation") : QStringLiteral("fin de l'éclipse");
}

// The order of these columns must match the fields of PhenomenonRow.
QStringList PhenomenaHeaders(HoursShown hours)
{
    return { QStringLiteral("Date"),
        hours == HoursShown::Local ? QStringLiteral("Heure locale") : QStringLiteral("Heure (TU)"),
        QStringLiteral("Satellite"), QStringLiteral("Phénomène"), VisibilityHeader() };
}

QStringList PhenomenonRow(const Almanac::ListedPhenomenon& p, const ShownPhenomenon& shown, HoursShown hours)
{
    // Date and time both come from the converted moment, so near midnight the local day can differ
    // from the UTC day in the CSV.
    const Almanac::CivilMinute& at = shown.at;
    QString time = QStringLiteral("%1:%2").arg(TwoDigits(at.hour), TwoDigits(at.minute));
    if (hours == HoursShown::Local)
        time += QLatin1Char(' ') + shown.zoneMark;
    return { QStringLiteral("%1/%2/%3").arg(TwoDigits(at.day), TwoDigits(at.month)).arg(at.year), time,
        SatelliteName(p.satellite), PhenomenonWords(p), VisibilityWords(shown.sky) };
}

QString PhenomenaText(const SatellitePathsSeen& seen, const std::vector<std::size_t>& listed)
{
    QString text = Line(PhenomenaHeaders(seen.hours.shown), QLatin1Char('\t'));
    for (const std::size_t i : listed)
        text += Line(
            PhenomenonRow(seen.paths.phenomena.at(i), seen.shown.at(i), seen.hours.shown), QLatin1Char('\t'));
    // With nothing listed, the header line stands alone.
    return text;
}

QString PhenomenaCsv(const SatellitePathsSeen& seen, const std::vector<std::size_t>& listed)
{
    QString text = QStringLiteral("instant (UTC),satellite,phénomène,visibilité\n");
    for (const std::size_t i : listed) {
        const Almanac::ListedPhenomenon& p = seen.paths.phenomena.at(i);
        // The phenomenon's own instant, not the one in seen.shown, since the Z written below
        // promises UTC.
        const Almanac::CivilMinute& at = p.at;
        const QString instant = QStringLiteral("%1-%2-%3T%4:%5Z")
                                    .arg(IsoYear(at.year), TwoDigits(at.month), TwoDigits(at.day),
                                        TwoDigits(at.hour), TwoDigits(at.minute));
        text += Line({ instant, SatelliteName(p.satellite), Quoted(PhenomenonWords(p)),
                         VisibilityWords(seen.shown.at(i).sky) },
            QLatin1Char(','));
    }
    return text;
}

} // namespace Ui
