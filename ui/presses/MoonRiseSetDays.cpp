// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoonRiseSetDays.h"

#include "ObserverPlaceFields.h"

#include <cmath>

namespace Ui {

// Turns the days of a lunar month into moonrises and moonsets, then into cell text, spoken text
// and calendar events. MoonDaysOf bounds the days at midnight in the hours shown, passes them to
// Almanac in UT, and keeps each result twice: as a minute to display and as the Julian Day Almanac
// gave. The two text functions read the minutes; MoonRiseSetEvents orders and dates by the Julian
// Days. A missing rise or set stays an empty optional throughout.
std::vector<MoonDay> MoonDaysOf(
    const Almanac::LunarMonth& month, const Almanac::ObserverPlace& place, const HoursZone& hours)
{
    std::vector<double> bounds;
    bounds.reserve(month.days.size() + 1);
    // A whole dayNumber falls at noon, so its day begins half a day earlier. Each midnight is
    // converted on its own, because a local day lasts 23 or 25 hours when the clocks change.
    for (const Almanac::LunarDay& day : month.days)
        bounds.push_back(DayStartUT(hours, day.dayNumber - 0.5));
    // n days need n + 1 bounds: the last day ends where the next one starts. An empty month has no
    // back() to read.
    if (!month.days.empty())
        bounds.push_back(DayStartUT(hours, month.days.back().dayNumber + 0.5));
    const std::vector<Almanac::MoonRiseSet> events = Almanac::MoonRiseSetOfDays(bounds, place);
    std::vector<MoonDay> days;
    days.reserve(events.size());
    for (const Almanac::MoonRiseSet& e : events) {
        MoonDay day;
        day.riseJulianDay = e.rise;
        day.setJulianDay = e.set;
        if (e.rise)
            day.rise = ShownMinute(hours, *e.rise);
        if (e.set)
            day.set = ShownMinute(hours, *e.set);
        days.push_back(day);
    }
    return days;
}

// ForObserver builds the same two halves itself for the month's marks, so a change of wording
// belongs in both.
QString MoonDayCellText(const MoonDay& day)
{
    const QString none = QString::fromUtf8("—");
    return QString::fromUtf8("↑ %1 ↓ %2")
        .arg(day.rise ? HourMinuteText(*day.rise) : none, day.set ? HourMinuteText(*day.set) : none);
}

QString MoonDayAccessibleText(const MoonDay& day)
{
    const QString rise = day.rise ? QString::fromUtf8("lever de la Lune à %1").arg(HourMinuteText(*day.rise))
                                  : QString::fromUtf8("pas de lever ce jour-là");
    const QString set = day.set ? QString::fromUtf8("coucher de la Lune à %1").arg(HourMinuteText(*day.set))
                                : QString::fromUtf8("pas de coucher ce jour-là");
    return rise + QStringLiteral(", ") + set;
}

namespace {

// « 4852N00220E »: the place to the minute of arc.
QString PlaceCode(const Almanac::ObserverPlace& place)
{
    // Rounding to whole minutes before splitting keeps the minutes below 60: 48.9999 gives 2940,
    // hence 4900 and not 4860. A negative value that rounds to 0 takes the positive letter.
    auto part = [](double value, int width, char positive, char negative) {
        const long minutes = std::lround(std::fabs(value) * 60.0);
        return QStringLiteral("%1%2%3")
            .arg(minutes / 60, width, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'))
            .arg(QLatin1Char(value < 0.0 && minutes != 0 ? negative : positive));
    };
    return part(place.latitude, 2, 'N', 'S') + part(place.longitude, 3, 'E', 'W');
}

// « 20260305T0712Z »: the instant's minute in UT.
QString MinuteCode(double julianDay)
{
    const Almanac::CivilMinute at = ShownMinute({}, julianDay);
    return QStringLiteral("%1%2%3T%4%5Z")
        .arg(at.year, 4, 10, QLatin1Char('0'))
        .arg(at.month, 2, 10, QLatin1Char('0'))
        .arg(at.day, 2, 10, QLatin1Char('0'))
        .arg(at.hour, 2, 10, QLatin1Char('0'))
        .arg(at.minute, 2, 10, QLatin1Char('0'));
}

} // namespace

std::vector<Almanac::CalendarEvent> MoonRiseSetEvents(
    const std::vector<MoonDay>& days, const Almanac::ObserverPlace& place, const QString& placeName)
{
    QString where
        = QStringLiteral("Lieu : %1, %2").arg(LatitudeText(place.latitude), LongitudeText(place.longitude));
    if (!placeName.isEmpty())
        where += QStringLiteral(" (%1)").arg(placeName);
    const std::string description = where.toStdString();
    const QString placeCode = PlaceCode(place);
    std::vector<Almanac::CalendarEvent> events;
    auto add = [&](double julianDay, bool rise) {
        const QString uid = (rise ? QStringLiteral("lever-") : QStringLiteral("coucher-"))
            + MinuteCode(julianDay) + QLatin1Char('-') + placeCode + QStringLiteral("@caelix.lune");
        events.push_back({ uid.toStdString(), rise ? "Lever de la Lune" : "Coucher de la Lune", description,
            MinuteInstant(julianDay), std::nullopt });
    };
    for (const MoonDay& day : days) {
        // False also when there is no rise or both instants are equal; the set then goes first,
        // and the last test adds a rise still pending, so none is added twice.
        const bool riseFirst
            = day.riseJulianDay && (!day.setJulianDay || *day.riseJulianDay < *day.setJulianDay);
        if (riseFirst)
            add(*day.riseJulianDay, true);
        if (day.setJulianDay)
            add(*day.setJulianDay, false);
        if (day.riseJulianDay && !riseFirst)
            add(*day.riseJulianDay, true);
    }
    return events;
}

} // namespace Ui
