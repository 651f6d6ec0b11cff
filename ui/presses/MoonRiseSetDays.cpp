// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoonRiseSetDays.h"

namespace Ui {

std::vector<MoonDay> MoonDaysOf(
    const Almanac::LunarMonth& month, const Almanac::ObserverPlace& place, const HoursZone& hours)
{
    std::vector<double> bounds;
    bounds.reserve(month.days.size() + 1);
    for (const Almanac::LunarDay& day : month.days)
        bounds.push_back(DayStartUT(hours, day.dayNumber - 0.5));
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

} // namespace Ui
