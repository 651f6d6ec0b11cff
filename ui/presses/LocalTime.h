// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hours the almanac tools show: Universal Time, or the local time of the
// system's time zone with its daylight-saving rules at each instant.
#pragma once

#include "SatellitePaths.h"

#include <QString>
#include <QTimeZone>

#include <vector>

namespace Ui {

enum class HoursShown { Universal, Local };

// Where the hours are read: the choice, and the zone of local time.
struct HoursZone {
    HoursShown shown = HoursShown::Universal;
    QTimeZone zone = QTimeZone::utc();
};

// The local time zone: the system's.
HoursZone SystemLocalHours();

// How the hours are named on screen and on the pages: « TU », « heure
// locale (Europe/Paris) ».
QString HoursTitle(const HoursZone& hours);

// The name of the zone's time at a Universal Time instant (Julian Day):
// « TU » in Universal Time; in local time the French abbreviation of the
// European zones (« HNEC » and « HAEC » for central Europe's standard and
// summer time, « HNEO »/« HAEO » western, « HNEE »/« HAEE » eastern), and
// otherwise the offset from UT, « UTC+10 », « UTC−3:30 », « UTC ».
QString ZoneMark(const HoursZone& hours, double julianDayUT);

// The offset of the hours shown from UT at a Universal Time instant, in
// seconds (0 in UT), as the time-zone database gives it.
int OffsetSeconds(const HoursZone& hours, double julianDayUT);

// The instant to the nearest minute, in the date and hours shown: the UT
// instant rounded to the minute, then moved by the offset in force at that
// minute, and written in the program's calendar (Julian before 15 October
// 1582). In the hour repeated when summer time ends, the two instants that
// read alike differ in their ZoneMark.
Almanac::CivilMinute ShownMinute(const HoursZone& hours, double julianDayUT);

// The instant rounded to the nearest minute of UT, as ShownMinute rounds it
// (Julian Day): the instant a calendar file gives to what a row shows.
double MinuteInstant(double julianDayUT);

// The Universal Time (Julian Day) at which the day that begins at
// `dayStartShown` in the hours shown (the Julian Day of that date's 0 h, as
// read as if it were UT) begins: its 0 h, or the first instant after a gap
// when summer time starts at midnight.
double DayStartUT(const HoursZone& hours, double dayStartShown);

// A whole hour the clock of the hours shown reads: its instant (Julian Day,
// UT) and the hour read (0 to 23).
struct ClockHour {
    double julianDayUT;
    int hour;
};

// The whole hours the clock reads strictly between two instants (Julian
// Days, UT), in time order, as the time-zone database sets the clock: when
// it goes forward the hours it skips are not read, and when it goes back
// the hours it reads again are read twice.
std::vector<ClockHour> ClockHours(const HoursZone& hours, double fromUT, double toUT);

// « 7 h 12 »: the hour without a leading zero, the minutes with two digits.
QString HourMinuteText(const Almanac::CivilMinute& at);

} // namespace Ui
