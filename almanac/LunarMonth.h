// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A month of Moon phases: the days of one calendar month as the program
// writes dates (Julian calendar before 15 October 1582, Gregorian from then
// on), each with the Moon of the phase window at 0 h UT of that day, and the
// four phases that fall in the month, from the positions of the Moon and the
// Sun.
//
// Each day is the phase window's own computation, and the working values of
// the procedures stay in Data as the last day leaves them.
#pragma once

#include "MoonAtInstant.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Almanac {

// The calendar in which a month's days are written.
enum class MonthCalendar {
    Gregorian,
    Julian, // every day before 15 October 1582
    Reform, // October 1582: the Julian 1st to 4th, then the Gregorian 15th to 31st
};

// One day of the month, with the Moon at 0 h UT.
struct LunarDay {
    std::int16_t day; // day of the month, as written
    std::int32_t dayNumber; // the whole part of its Julian Day at 0 h, plus one half
    double illuminatedFraction; // k, 0 new moon .. 1 full moon
    std::int16_t newMoonFirst; // 1: lit on the left (waning), otherwise on the right
};

// In the order of a lunation.
enum class LunarPhase { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// A phase that falls on one of the month's days (in UT).
struct PhaseMark {
    LunarPhase phase;
    double julianDay; // UT, from the positions of the Moon and the Sun (PhaseInstants.h)
    std::size_t dayIndex; // into LunarMonth::days: the day of the minute shown
    int hour; // 0..23, UT (or the hours shown), of the instant rounded to the nearest minute
    int minute; // 0..59, of the instant rounded to the nearest minute
    std::string zone = "TU"; // the hours' name at the instant: "TU", "HNEC", "UTC+10"
};

// The clock a month's phases are read in, when not UT: the day (its day
// number, as LunarDay's) and the time of day to the minute of an instant
// (Julian Day, UT, already rounded to the nearest minute), and the name of
// those hours then. A clock is within a day of UT.
struct ClockMinute {
    std::int32_t dayNumber;
    int hour, minute;
    std::string zone;
};
using PhaseClock = std::function<ClockMinute(double julianDayUT)>;

// An instant (Julian Day) rounded to the nearest minute: the minute the page,
// the year and the iCalendar file show a phase at.
double ShownInstant(double julianDay);

struct LunarMonth {
    std::int16_t year = 0; // astronomical year
    std::int16_t month = 0; // 1..12
    MonthCalendar calendar = MonthCalendar::Gregorian;
    int firstColumn = 0; // weekday of the 1st: 0 Monday .. 6 Sunday
    std::vector<LunarDay> days; // in order; 21 in October 1582
    std::vector<PhaseMark> phases; // in time order, each phase once
    // Where the page is made for an observer's place, each day's moonrise
    // and moonset as the cell writes them, « ↑ 7 h 12 » and « ↓ 16 h 40 »,
    // and as a screen reader says them; one of each a day, none without a
    // place. Written by the press that knows the place and the hours.
    std::vector<std::string> riseMarks, setMarks, riseSetWords;
    // The note on the times under the grid: LunarMonthTimeNote() in UT.
    std::string timeNote;
};

// The month `month` (1..12) of `year`. For every day the Moon is computed as
// the phase window computes it for that date at 0 h UT: the illuminated
// fraction and the lit side of that instant. The four phases are those of
// the lunations around the month, found from the positions of the Moon and
// the Sun (PhaseInstants.h) and turned into UT, each marked on the day of
// its minute rounded to the nearest. Throws RefusedInstant of the year where
// a step cannot be carried out (the year of -32768, whose 1 January lies
// before the first year the Moon's computation can take, among them).
// With a `clock`, each phase is marked on the day and at the time that
// clock gives its minute, the phases of the lunations around the month being
// searched a day further either side.
LunarMonth ComputeLunarMonth(std::int16_t year, std::int16_t month, const PhaseClock& clock = {});

// The twelve months of `year`, January first. Throws as ComputeLunarMonth.
std::vector<LunarMonth> ComputeLunarYear(std::int16_t year, const PhaseClock& clock = {});

// How many week rows the month's grid takes, weeks beginning on Monday.
int WeekRows(const LunarMonth& month);

// The texts of the page, in French (UTF-8).
// "Décembre 2026"; "Mars 1500 (calendrier julien)"; October 1582 names both.
std::string MonthTitle(const LunarMonth& month);
// "Lun." .. "Dim.", column 0 .. 6.
std::string WeekdayHeading(int column);
// "Nouvelle lune", "Premier quartier", "Pleine lune", "Dernier quartier".
std::string PhaseName(LunarPhase phase);
// "NL 18 h 43", "PQ 14 h 03", "PL 1 h 05", "DQ 7 h 30": the phase and its
// time in UT.
std::string PhaseMarkText(const PhaseMark& mark);
// The key under the grid: what NL, PQ, PL and DQ stand for.
std::string LunarMonthKey();
// The note on the times: they are UT.
std::string LunarMonthTimeNote();
// A day read out: "mardi 1 : éclairée à 48 %, décroissante", and where a
// phase falls on it ", premier quartier à 14 h 03 TU" (the phase's hours
// named: "HAEC" in local time), then, at a place, ", lever de la Lune à
// 7 h 12, coucher de la Lune à 16 h 40". Waxing from the new
// moon to the full moon, waning after it, as the lit side is drawn.
std::string DayDescription(const LunarMonth& month, std::size_t index);

} // namespace Almanac
