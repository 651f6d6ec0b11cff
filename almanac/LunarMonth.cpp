// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonth.h"

#include "DeltaT.h"
#include "PhaseInstants.h"
#include "Proc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace Almanac {

namespace {

using Proc::Data;

// The calendar date that CalendarFromJulianDay writes for a day number.
struct WrittenDate {
    double year, month, day;
};

WrittenDate WrittenDateOf(std::int32_t dayNumber)
{
    // 0 h of the day: its Julian Day ends in .5, exact in double.
    Proc::CalendarFromJulianDay(dayNumber - 0.5);
    return { *Data.CalYear, *Data.CalMonth, *Data.CalDay };
}

bool IsInMonth(const WrittenDate& date, std::int16_t year, std::int16_t month)
{
    return date.year == year && date.month == month;
}

// The year field refused for the reason of a computation's failure. Every
// day's press takes 1 January of the year, whatever the month, so a year that
// overflows does so for every month.
[[noreturn]] void RefuseYear(Proc::Quantity quantity)
{
    throw RefusedInstant { InstantPart::Year, quantity, quantity == Proc::Quantity::Year };
}

std::int16_t ToShort(double whole, Proc::Quantity quantity)
{
    if (whole < -32768.0 || whole > 32767.0)
        RefuseYear(quantity);
    return static_cast<std::int16_t>(whole);
}

// A day number of the month as the program writes it. JulianDay reads every
// date in the Gregorian calendar; before the reform the program writes the
// Julian date of the same day, which runs some days (up to months, far in
// the past) apart. Each step moves by the distance between the date written
// and the one wanted; the gap between the calendars changes by a day in a
// century or more, so two steps reach the month.
std::int32_t SomeDayOfMonth(std::int16_t year, std::int16_t month)
{
    constexpr int MaxSteps = 4;
    const double wanted = Proc::JulianDay(year, month, 1.0);
    double julianDay = wanted;
    for (int step = 0; step < MaxSteps; ++step) {
        Proc::CalendarFromJulianDay(julianDay);
        const std::int32_t dayNumber = Data.CalDayNumber;
        const WrittenDate written { *Data.CalYear, *Data.CalMonth, *Data.CalDay };
        if (IsInMonth(written, year, month))
            return dayNumber;
        const double correction = wanted
            - Proc::JulianDay(ToShort(written.year, Proc::Quantity::Year),
                ToShort(written.month, Proc::Quantity::Month), written.day);
        // The Julian 29 February of a year the Gregorian calendar makes common
        // (500, 1500) reads back as the Gregorian 1 March: no step, so one day
        // toward the month.
        const bool before = written.year < year || (written.year == year && written.month < month);
        julianDay += correction != 0 ? correction : before ? 1.0 : -1.0;
    }
    RefuseYear(Proc::Quantity::DayNumber);
}

// The Moon at 0 h UT of a day: the phase window's press for that date typed
// with hour and minute 0. The phase window reads a typed date in the
// Gregorian calendar, and takes any day of the month: a day written in the
// Julian calendar is typed as the Gregorian day of the same day number,
// counted from the 1st of the month, which may run past the month's end.
MoonAt ComputeMoonAtMidnight(std::int16_t year, std::int16_t month, std::int32_t dayNumber)
{
    const double gregorianFirst = Proc::JulianDay(year, month, 1.0) + 0.5;
    const std::int16_t day = ToShort(dayNumber - gregorianFirst + 1, Proc::Quantity::DayNumber);
    try {
        return ComputeMoonAt({ year, month, day, 0, 0 });
    } catch (RefusedInstant& refused) {
        // With the month from 1 to 12 and the time 0 h, only the year can fail.
        refused.part = InstantPart::Year;
        throw;
    }
}

constexpr double MinutesPerDay = 1440.0;

// The instant of a phase (PhaseInstant), each solved once in the run: the
// months side by side, a month drawn again, a year after its month and its
// December computed before its other months share the lunations at their
// edges. The phases kept are forgotten all at once past MaxKnownPhases
// (some 20 years of them, under 100 kilobytes).
double KnownPhaseInstant(double lunation, Quarter quarter)
{
    constexpr std::size_t MaxKnownPhases = 1000;
    static std::map<std::pair<double, int>, double> known;
    const std::pair<double, int> key { lunation, static_cast<int>(quarter) };
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const double instant = PhaseInstant(lunation, quarter);
    if (known.size() >= MaxKnownPhases)
        known.clear();
    known.emplace(key, instant);
    return instant;
}

// A phase's instant in UT rounded to the nearest minute, marked on the day
// of that minute when it is one of the month's days.
void MarkIfInMonth(LunarMonth& month, LunarPhase phase, double julianDay, const PhaseClock& clock)
{
    if (clock) {
        const ClockMinute shown = clock(ShownInstant(julianDay));
        const std::int32_t first = month.days.front().dayNumber;
        if (shown.dayNumber < first || shown.dayNumber > month.days.back().dayNumber)
            return;
        month.phases.push_back({ phase, julianDay, static_cast<std::size_t>(shown.dayNumber - first),
            shown.hour, shown.minute, shown.zone });
        return;
    }
    Proc::CalendarFromJulianDay(ShownInstant(julianDay));
    const std::int32_t first = month.days.front().dayNumber;
    const std::int32_t last = month.days.back().dayNumber;
    if (Data.CalDayNumber < first || Data.CalDayNumber > last)
        return;
    month.phases.push_back({ phase, julianDay, static_cast<std::size_t>(Data.CalDayNumber - first),
        static_cast<int>(std::floor(*Data.CalHour)), Data.CalMinute });
}

// The four phases of the lunations around the month that fall on its days,
// from the positions of the Moon and the Sun, in UT: their instants are
// dynamical time, which runs ahead by Delta T. The lunation method's
// estimates pick the phases to solve: those within 0.2 day of the month
// (the method's error is some minutes near 2000), a margin that grows as the method drifts from the positions
// far from 2000 (measured: 0.04 day at -1000, 0.8 at -10000 and 10000, 13.5 at the years' ends, where both
// are far outside what they were fitted to). A phase found twice (from an estimate so far off that Newton's
// steps reach the same phase of the next lunation) is marked once.
void MarkPhases(LunarMonth& month, const PhaseClock& clock)
{
    constexpr double NewMoonOfJanuary1900 = 2415020.75933; // its mean time
    constexpr double MeanLunation = 29.53058868; // days
    constexpr double J2000 = 2451545.0;
    constexpr double DaysPerCentury = 36525.0;
    constexpr double MarginDays = 0.2;
    constexpr double DriftDaysPerCenturySquared = 4e-5;
    constexpr double DriftDaysPerCenturyFourth = 1e-9;
    constexpr int MaxLunations = 64;
    constexpr double SameInstantDays = 1.0 / 1440.0;
    // Another clock than UT moves a phase by less than a day.
    const double around = clock ? 1.0 : 0.0;
    const double start = Proc::DynamicalFromUniversal(month.days.front().dayNumber - 0.5 - around);
    const double end = Proc::DynamicalFromUniversal(month.days.back().dayNumber + 0.5 + around);
    const double centuries = (start - J2000) / DaysPerCentury;
    const double squared = centuries * centuries;
    const double margin
        = MarginDays + DriftDaysPerCenturySquared * squared + DriftDaysPerCenturyFourth * squared * squared;

    const double first = std::floor((start - NewMoonOfJanuary1900) / MeanLunation);
    // The mean lunation drifts from the method's own count far from 1900:
    // step back to a lunation whose new moon is estimated before the span.
    double lunation = first;
    int steps = 0;
    const auto step = [&steps] {
        if (++steps > MaxLunations)
            throw Proc::DomainError(Proc::Quantity::LunationSearch);
    };
    while (!(EstimatedPhaseInstant(lunation, Quarter::NewMoon) < start - margin)) {
        step();
        lunation = lunation - 1;
    }
    for (; EstimatedPhaseInstant(lunation, Quarter::NewMoon) < end + margin; lunation = lunation + 1) {
        step();
        for (const Quarter quarter :
            { Quarter::NewMoon, Quarter::FirstQuarter, Quarter::FullMoon, Quarter::LastQuarter }) {
            const double estimate = EstimatedPhaseInstant(lunation, quarter);
            if (estimate < start - margin || estimate > end + margin)
                continue;
            const double instant = Proc::UniversalFromDynamical(KnownPhaseInstant(lunation, quarter));
            const auto phase = static_cast<LunarPhase>(quarter); // both in the order of a lunation
            const bool known
                = std::any_of(month.phases.begin(), month.phases.end(), [&](const PhaseMark& mark) {
                      return mark.phase == phase && std::fabs(mark.julianDay - instant) < SameInstantDays;
                  });
            if (!known)
                MarkIfInMonth(month, phase, instant, clock);
        }
    }
}

constexpr const char* MonthNames[] = { "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet",
    "Août", "Septembre", "Octobre", "Novembre", "Décembre" };
constexpr const char* WeekdayHeadings[] = { "Lun.", "Mar.", "Mer.", "Jeu.", "Ven.", "Sam.", "Dim." };
// From Sunday, as Proc::DayOfWeek counts.
constexpr const char* WeekdayNames[]
    = { "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi" };

struct PhaseWords {
    const char* name;
    const char* abbreviation;
};

PhaseWords WordsOf(LunarPhase phase)
{
    switch (phase) {
    case LunarPhase::NewMoon:
        return { "Nouvelle lune", "NL" };
    case LunarPhase::FirstQuarter:
        return { "Premier quartier", "PQ" };
    case LunarPhase::FullMoon:
        return { "Pleine lune", "PL" };
    case LunarPhase::LastQuarter:
        return { "Dernier quartier", "DQ" };
    }
    return { "", "" };
}

std::string TimeText(const PhaseMark& mark)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d h %02d", mark.hour, mark.minute);
    return text;
}

constexpr int DaysPerWeek = 7;

LunarMonth ComputeMonth(std::int16_t year, std::int16_t month, const PhaseClock& clock)
{
    LunarMonth result;
    result.year = year;
    result.month = month;

    // The month's days are the consecutive day numbers written in it.
    std::int32_t first = SomeDayOfMonth(year, month);
    while (IsInMonth(WrittenDateOf(first - 1), year, month))
        --first;
    for (std::int32_t dayNumber = first;; ++dayNumber) {
        const WrittenDate written = WrittenDateOf(dayNumber);
        if (!IsInMonth(written, year, month))
            break;
        result.days.push_back({ static_cast<std::int16_t>(written.day), dayNumber, 0.0, 0 });
    }

    const std::int32_t last = result.days.back().dayNumber;
    if (last < Proc::FirstGregorianDayNumber)
        result.calendar = MonthCalendar::Julian;
    else if (first < Proc::FirstGregorianDayNumber)
        result.calendar = MonthCalendar::Reform;
    // Weeks begin on Monday; the week runs on through the reform.
    result.firstColumn = (Proc::DayOfWeek(first) + DaysPerWeek - 1) % DaysPerWeek;

    // The phases first: the days' computations leave Data as the last day's
    // leaves it.
    MarkPhases(result, clock);
    result.timeNote = LunarMonthTimeNote();
    for (LunarDay& day : result.days) {
        const MoonAt moon = ComputeMoonAtMidnight(year, month, day.dayNumber);
        day.illuminatedFraction = moon.illuminatedFraction;
        day.newMoonFirst = moon.newMoonFirst;
    }
    std::sort(result.phases.begin(), result.phases.end(),
        [](const PhaseMark& a, const PhaseMark& b) { return a.julianDay < b.julianDay; });
    return result;
}

} // namespace

double ShownInstant(double julianDay)
{
    return std::round((julianDay + 0.5) * MinutesPerDay) / MinutesPerDay - 0.5;
}

LunarMonth ComputeLunarMonth(std::int16_t year, std::int16_t month, const PhaseClock& clock)
{
    try {
        return ComputeMonth(year, month, clock);
    } catch (const Proc::ComputationError& e) {
        RefuseYear(e.quantity);
    }
}

int WeekRows(const LunarMonth& month)
{
    const int cells = month.firstColumn + static_cast<int>(month.days.size());
    return (cells + DaysPerWeek - 1) / DaysPerWeek;
}

std::string MonthTitle(const LunarMonth& month)
{
    std::string title = std::string(MonthNames[month.month - 1]) + " " + std::to_string(month.year);
    switch (month.calendar) {
    case MonthCalendar::Gregorian:
        break;
    case MonthCalendar::Julian:
        title += " (calendrier julien)";
        break;
    case MonthCalendar::Reform:
        title += " (calendrier julien jusqu'au 4, grégorien dès le 15)";
        break;
    }
    return title;
}

std::string WeekdayHeading(int column)
{
    return WeekdayHeadings[column];
}

std::vector<LunarMonth> ComputeLunarYear(std::int16_t year, const PhaseClock& clock)
{
    constexpr std::int16_t January = 1, December = 12;
    std::vector<LunarMonth> months;
    months.reserve(December);
    for (std::int16_t month = January; month <= December; ++month)
        months.push_back(ComputeLunarMonth(year, month, clock));
    return months;
}

std::string PhaseName(LunarPhase phase)
{
    return WordsOf(phase).name;
}

std::string PhaseMarkText(const PhaseMark& mark)
{
    return std::string(WordsOf(mark.phase).abbreviation) + " " + TimeText(mark);
}

std::string LunarMonthKey()
{
    return "NL : nouvelle lune, PQ : premier quartier, PL : pleine lune, DQ : dernier quartier.";
}

std::string LunarMonthTimeNote()
{
    return "Heures en temps universel (TU).";
}

std::string DayDescription(const LunarMonth& month, std::size_t index)
{
    const LunarDay& day = month.days[index];
    const long percent = std::lround(day.illuminatedFraction * 100);
    std::string text = std::string(WeekdayNames[Proc::DayOfWeek(day.dayNumber)]) + " "
        + std::to_string(day.day) + " : éclairée à " + std::to_string(percent) + " %, "
        + (day.newMoonFirst == 1 ? "décroissante" : "croissante");
    for (const PhaseMark& mark : month.phases)
        if (mark.dayIndex == index) {
            std::string name = PhaseName(mark.phase);
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
            text += ", " + name + " à " + TimeText(mark) + " " + mark.zone;
        }
    if (index < month.riseSetWords.size())
        text += ", " + month.riseSetWords[index];
    return text;
}

} // namespace Almanac
