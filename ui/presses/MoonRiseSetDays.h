// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The moonrise and moonset of each day of the lunar calendar, in the hours
// shown, and their words in the cells, on the pages and for a screen reader.
#pragma once

#include "CalendarEvent.h"
#include "LocalTime.h"
#include "LunarMonth.h"
#include "MoonRiseSet.h"

#include <QString>

#include <optional>
#include <vector>

namespace Ui {

// One day's rise and set, each in the date and hours shown.
struct MoonDay {
    std::optional<Almanac::CivilMinute> rise, set;
    std::optional<double> riseJulianDay, setJulianDay; // UT
};

// The rise and set of each day of `month` (in its order), the days being
// those of the hours shown (a local day runs from its local midnight to the
// next one).
std::vector<MoonDay> MoonDaysOf(
    const Almanac::LunarMonth& month, const Almanac::ObserverPlace& place, const HoursZone& hours);

// The cell's text: « ↑ 7 h 12 ↓ 16 h 40 », « ↑ — ↓ 16 h 40 » when the Moon
// does not rise that day, « ↑ 7 h 12 ↓ — » when it does not set.
QString MoonDayCellText(const MoonDay& day);

// What a screen reader says of it: « lever de la Lune à 7 h 12, coucher de
// la Lune à 16 h 40 », « pas de lever ce jour-là, coucher de la Lune à
// 16 h 40 », « lever de la Lune à 7 h 12, pas de coucher ce jour-là ».
QString MoonDayAccessibleText(const MoonDay& day);

// The rises and sets of `days` as events of the lunar calendar's iCalendar
// file, in time order: « Lever de la Lune » and « Coucher de la Lune » at
// the minutes the cells show (rounded to the nearest, in UTC in the file), the place (« Lieu : 48° 52′ N, 2°
// 20′ E (Paris, d'après le fuseau horaire) ») as description, and a UID made from the event, its minute in UT
// and the place to the minute of arc, so that the same rise exported again replaces its event.
std::vector<Almanac::CalendarEvent> MoonRiseSetEvents(
    const std::vector<MoonDay>& days, const Almanac::ObserverPlace& place, const QString& placeName);

} // namespace Ui
