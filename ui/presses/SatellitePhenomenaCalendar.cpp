// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePhenomenaCalendar.h"

#include "LocalTime.h"
#include "ObserverPlaceFields.h"
#include "PhenomenaCalendar.h"
#include "PhenomenaVisibility.h"
#include "SatellitePhenomenaTable.h"

#include <QLocale>
#include <QString>

#include <stdexcept>

namespace Ui {

namespace {

// Turns a list of phenomena and their skies into calendar events and has them written as one
// document. Each start is joined to its end, and to a maximum between them, by a forward scan;
// entries already taken are marked so that none makes a second event. The event then gets a UID
// from unaccented codes, a summary for the reader, and a description with one line an instant and
// a last line for the place. Phenomena and skies share their indexes throughout.
const char* KindCode(Almanac::PhenomenonKind kind)
{
    switch (kind) {
    case Almanac::PhenomenonKind::Transit:
        return "passage";
    case Almanac::PhenomenonKind::Shadow:
        return "ombre";
    case Almanac::PhenomenonKind::Occultation:
        return "occultation";
    case Almanac::PhenomenonKind::Eclipse:
        return "eclipse";
    case Almanac::PhenomenonKind::MutualOccultation:
        return "occultation-mutuelle";
    case Almanac::PhenomenonKind::MutualEclipse:
        return "eclipse-mutuelle";
    }
    return "";
}

// Kept apart from KindCode: these words have accents and spaces for the reader, while the codes
// enter the UID, where a change would make an event exported again look like a new one.
QString KindName(Almanac::PhenomenonKind kind)
{
    switch (kind) {
    case Almanac::PhenomenonKind::Transit:
        return QStringLiteral("passage");
    case Almanac::PhenomenonKind::Shadow:
        return QStringLiteral("ombre");
    case Almanac::PhenomenonKind::Occultation:
        return QStringLiteral("occultation");
    case Almanac::PhenomenonKind::Eclipse:
        return QString::fromUtf8("éclipse");
    case Almanac::PhenomenonKind::MutualOccultation:
        return QStringLiteral("occultation mutuelle");
    case Almanac::PhenomenonKind::MutualEclipse:
        return QString::fromUtf8("éclipse mutuelle");
    }
    return {};
}

// Indexed by satellite number, so the order must stay that of the numbers 0 to 3.
constexpr const char* SatelliteCodes[] = { "io", "europe", "ganymede", "callisto" };

QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// « 26/12/2026 11:00 TU »
QString InstantText(const Almanac::CivilMinute& at)
{
    // Each call fills the lowest markers left, so the day and month must go in before the year,
    // and the year before the time.
    return QStringLiteral("%1/%2/%3 %4:%5 TU")
        .arg(TwoDigits(at.day), TwoDigits(at.month))
        .arg(at.year)
        .arg(TwoDigits(at.hour), TwoDigits(at.minute));
}

// « 20261226T1100Z »
QString UidMinute(const Almanac::CivilMinute& at)
{
    return QStringLiteral("%1%2%3T%4%5Z")
        .arg(at.year, 4, 10, QLatin1Char('0'))
        .arg(TwoDigits(at.month), TwoDigits(at.day), TwoDigits(at.hour), TwoDigits(at.minute));
}

QString Degrees(double value)
{
    // The French format applies whatever the program's locale, with a true minus sign in place of
    // the hyphen: -20.14 gives « −20,1° ».
    QString text = QLocale(QLocale::French).toString(value, 'f', 1);
    text.replace(QLatin1Char('-'), QChar(0x2212));
    return text + QString::fromUtf8("°");
}

// « Début : 26/12/2026 11:00 TU ; Jupiter à 35,2°, Soleil à −20,1° : visible »
QString EdgeLine(const Almanac::ListedPhenomenon& p, const std::optional<Almanac::PhenomenonSky>& sky)
{
    QString line = (p.start            ? QString::fromUtf8("Début : ")
                           : p.maximum ? QStringLiteral("Maximum : ")
                                       : QStringLiteral("Fin : "))
        + InstantText(p.at);
    // A mutual phenomenon's maximum with the light lost.
    if (p.maximum)
        line += QStringLiteral(" (%1)").arg(PhenomenonWords(p));
    // Without a sky the line ends at the instant, so VisibilityWords never gives its words for a
    // missing place here; PlaceLine says it once for the event.
    if (sky)
        line += QString::fromUtf8(" ; Jupiter à %1, Soleil à %2 : %3")
                    .arg(Degrees(sky->jupiterAltitude), Degrees(sky->sunAltitude), VisibilityWords(sky));
    return line;
}

QString PlaceLine(const std::optional<NamedPlace>& place)
{
    if (!place)
        return QString::fromUtf8("Lieu non indiqué");
    QString line = QStringLiteral("Lieu : %1, %2")
                       .arg(LatitudeText(place->place.latitude), LongitudeText(place->place.longitude));
    if (!place->name.isEmpty())
        line += QStringLiteral(" (%1)").arg(place->name);
    return line;
}

} // namespace

std::optional<QByteArray> PhenomenaCalendar(const std::vector<Almanac::ListedPhenomenon>& phenomena,
    const std::vector<std::optional<Almanac::PhenomenonSky>>& skies, const std::optional<NamedPlace>& place,
    bool visibleOnly, std::time_t stamp)
{
    // Both lists are read below with the same index and no bounds check, so unequal lengths are
    // refused first.
    if (skies.size() != phenomena.size())
        throw std::invalid_argument("PhenomenaCalendar: one sky a phenomenon");
    std::vector<bool> used(phenomena.size(), false);
    std::vector<Almanac::CalendarEvent> events;
    for (std::size_t i = 0; i < phenomena.size(); ++i) {
        if (used[i])
            continue;
        const Almanac::ListedPhenomenon& first = phenomena[i];
        // A mutual phenomenon's maximum goes into its event, between its
        // contacts.
        std::optional<std::size_t> end, maximum;
        // The scan only goes forward, so it relies on the time order of the list. It passes over
        // other satellites, kinds and pairs, keeps the first maximum it meets and stops at the
        // first matching end.
        if (first.start)
            for (std::size_t j = i + 1; j < phenomena.size(); ++j)
                if (!used[j] && !phenomena[j].start && phenomena[j].satellite == first.satellite
                    && phenomena[j].kind == first.kind && phenomena[j].other == first.other) {
                    if (phenomena[j].maximum) {
                        if (!maximum)
                            maximum = j;
                        continue;
                    }
                    end = j;
                    break;
                }
        // Marking comes before the visibility filter: otherwise the visible maximum of a dropped
        // event would be met later in the loop and make an event of its own.
        used[i] = true;
        if (end)
            used[*end] = true;
        if (maximum)
            used[*maximum] = true;
        // Only the first and last instants count: a visible maximum between two contacts in
        // daylight does not keep the event.
        const bool visible = ShownWhenVisibleOnly(skies[i]) || (end && ShownWhenVisibleOnly(skies[*end]));
        if (visibleOnly && !visible)
            continue;

        // A whole passage of Io begins « io-passage- » and goes on with its minute; a start
        // without its end begins « io-passage-debut- ». A mutual phenomenon adds the code of the
        // second satellite, which a negative `other` leaves out.
        QString uid = QStringLiteral("%1-%2-").arg(
            QLatin1String(SatelliteCodes[first.satellite & 3]), QLatin1String(KindCode(first.kind)));
        if (first.other >= 0)
            uid += QLatin1String(SatelliteCodes[first.other & 3]) + QLatin1Char('-');
        if (!end)
            uid += first.start ? QString::fromUtf8("debut-") : QStringLiteral("fin-");
        uid += UidMinute(first.at) + QStringLiteral("@caelix.jupiter");
        QString summary = SatelliteName(first.satellite) + QStringLiteral(" : ")
            + (end ? KindName(first.kind) : PhenomenonWords(first.kind, first.start));
        if (first.other >= 0)
            summary += QStringLiteral(" (%1 %2)")
                           .arg(first.kind == Almanac::PhenomenonKind::MutualOccultation
                                   ? QStringLiteral("occulte")
                                   : QString::fromUtf8("éclipse"),
                               SatelliteName(first.other));
        QString description = EdgeLine(first, skies[i]);
        if (maximum)
            description += QLatin1Char('\n') + EdgeLine(phenomena[*maximum], skies[*maximum]);
        if (end)
            description += QLatin1Char('\n') + EdgeLine(phenomena[*end], skies[*end]);
        description += QLatin1Char('\n') + PlaceLine(place);

        Almanac::CalendarEvent event { uid.toStdString(), summary.toStdString(), description.toStdString(),
            MinuteInstant(first.julianDay), std::nullopt };
        // An event without a matching end keeps only its first instant.
        if (end)
            event.end = MinuteInstant(phenomena[*end].julianDay);
        events.push_back(std::move(event));
    }
    // An empty list of events, when nothing is listed or nothing is visible, still goes to Write.
    // If Write gives no document, the caller gets none either, rather than an empty array.
    const std::optional<std::string> document
        = Almanac::PhenomenaCalendar::Write(events, "Phénomènes des satellites de Jupiter", stamp);
    if (!document)
        return std::nullopt;
    return QByteArray::fromStdString(*document);
}

} // namespace Ui
