// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Calendrier lunaire", without the window. Input: a
// locale line (unused), then « Mois » and « Année », one a line.
//
// What must hold:
// - a press is refused exactly when the month is not a whole number from 1
//   to 12 (naming txtMois, read first), or the year cannot be read or is
//   -32768, whose 1 January the Moon's search cannot take (naming txtAnnee);
// - the days are those of the month in the calendar the program writes dates
//   in (Julian before day number 2299161, Gregorian from it on), by calendars
//   apart from the program's (ERFA for the Gregorian years it defines, Qt's
//   Julian calendar): their day of the month and day number, so the month's
//   length and October 1582's Julian 1st to 4th and Gregorian 15th to 31st,
//   and the calendar named;
// - the 1st stands in its weekday's column, weeks from Monday, and the grid
//   has the week rows that column and the days need;
// - each day's Moon is the phase window's at 0 h of that day, and within
//   what ΔT can move it of a second evaluation of the theory;
// - each phase marked is a phase of the positions of the Moon and the Sun
//   (their apparent longitudes a quarter of a turn's multiple apart at its
//   instant), on the day and at the minute its instant gives rounded to the
//   nearest, in time order, once; every phase of the positions that falls
//   well inside the month is marked (the differences of the longitudes
//   sampled every six hours);
// - the press depends on its fields alone: the fields of the input before,
//   pressed again after this one, give the same month.
#include "ModelFuzzSupport.h"
#include "MoonTheory.h"

#include "Data.h"
#include "DeltaT.h"
#include "LunarMonthPress.h"
#include "PhaseInstants.h"
#include "PhasePress.h"

#include <QCalendar>
#include <QDate>

#include <numbers>

using namespace ModelFuzz;

namespace {

constexpr std::int64_t ReformDayNumber = 2299161; // 15 October 1582, the first Gregorian day

// The day number of a date of the Gregorian calendar: ERFA's where it has
// one, the target's own before -4799.
std::optional<std::int64_t> GregorianDay(int year, int month, int day)
{
    double djm0 = 0, djm = 0;
    const int status = eraCal2jd(year, month, day, &djm0, &djm);
    if (status == 0)
        return static_cast<std::int64_t>(std::llround(djm0 + djm + 0.5));
    if (status != -1)
        return std::nullopt; // no such day in the month
    static const QCalendar gregorian(QCalendar::System::Gregorian);
    if (day > gregorian.daysInMonth(month, year <= 0 ? year - 1 : year))
        return std::nullopt;
    return GregorianDayNumber({ year, month }, day);
}

// The day number of a date of the Julian calendar, by Qt's Julian calendar
// (which has no year 0: astronomical year 0 is its 1 BC).
std::optional<std::int64_t> JulianDay(int year, int month, int day)
{
    static const QCalendar julian(QCalendar::System::Julian);
    const QDate date = julian.dateFromParts(year <= 0 ? year - 1 : year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date.toJulianDay();
}

struct ExpectedDay {
    int day;
    std::int64_t dayNumber;
};

// The days of the month as the program writes dates, in order.
std::vector<ExpectedDay> DaysOf(int year, int month)
{
    std::vector<ExpectedDay> days;
    for (int day = 1; day <= 31; ++day) {
        if (const auto j = JulianDay(year, month, day); j && *j < ReformDayNumber)
            days.push_back({ day, *j });
        else if (const auto g = GregorianDay(year, month, day); g && *g >= ReformDayNumber)
            days.push_back({ day, *g });
    }
    return days;
}

const char* ExpectedRefusal(const QString& txtMois, const QString& txtAnnee)
{
    const std::optional<std::int16_t> month = Whole(txtMois);
    if (!month || *month < 1 || *month > 12)
        return "txtMois";
    const std::optional<std::int16_t> year = Whole(txtAnnee);
    if (!year || *year == -32768)
        return "txtAnnee";
    return nullptr;
}

bool SameMonth(const Almanac::LunarMonth& a, const Almanac::LunarMonth& b)
{
    const auto sameDay = [](const Almanac::LunarDay& x, const Almanac::LunarDay& y) {
        return x.day == y.day && x.dayNumber == y.dayNumber && x.illuminatedFraction == y.illuminatedFraction
            && x.newMoonFirst == y.newMoonFirst;
    };
    const auto sameMark = [](const Almanac::PhaseMark& x, const Almanac::PhaseMark& y) {
        return x.phase == y.phase && x.julianDay == y.julianDay && x.dayIndex == y.dayIndex
            && x.hour == y.hour && x.minute == y.minute;
    };
    return a.year == b.year && a.month == b.month && a.calendar == b.calendar
        && a.firstColumn == b.firstColumn
        && std::equal(a.days.begin(), a.days.end(), b.days.begin(), b.days.end(), sameDay)
        && std::equal(a.phases.begin(), a.phases.end(), b.phases.begin(), b.phases.end(), sameMark);
}

void CheckDays(const Almanac::LunarMonth& m, const QStringList& typed)
{
    const std::vector<ExpectedDay> expected = DaysOf(m.year, m.month);
    QStringList shown;
    for (const Almanac::LunarDay& d : m.days)
        shown << QStringLiteral("%1=%2").arg(d.day).arg(d.dayNumber);
    if (m.days.size() != expected.size())
        Fail("the month has another number of days", typed, shown);
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (m.days[i].day != expected[i].day || m.days[i].dayNumber != expected[i].dayNumber)
            Fail("a day is not the calendar's", typed,
                shown << QStringLiteral("expected %1=%2").arg(expected[i].day).arg(expected[i].dayNumber));
    const std::int64_t first = expected.front().dayNumber, last = expected.back().dayNumber;
    const auto calendar = last < ReformDayNumber ? Almanac::MonthCalendar::Julian
        : first < ReformDayNumber                ? Almanac::MonthCalendar::Reform
                                                 : Almanac::MonthCalendar::Gregorian;
    if (m.calendar != calendar)
        Fail("the month names another calendar", typed, shown);
    // Day number 0 was a Monday.
    const int column = static_cast<int>(((first % 7) + 7) % 7);
    const int rows = (column + static_cast<int>(expected.size()) + 6) / 7;
    if (m.firstColumn != column || Almanac::WeekRows(m) != rows)
        Fail("the 1st is not in its weekday's column or the grid has other week rows", typed,
            { QString::number(m.firstColumn), QString::number(column), QString::number(Almanac::WeekRows(m)),
                QString::number(rows) });
}

// How far the Moon's apparent longitude is from running `quarter` quarters
// of a turn ahead of the Sun's at the instant (TT), radians in [-pi, pi).
double Behind(double julianDayTT, int quarter)
{
    const double ahead
        = Almanac::MoonApparentLongitude(julianDayTT) - Almanac::SunApparentLongitude(julianDayTT);
    return std::remainder(ahead - quarter * (std::numbers::pi / 2), 2 * std::numbers::pi);
}

// A phase found to some milliseconds: 1" is two seconds of the Moon's motion
// from the Sun.
constexpr double PhaseTolerance = std::numbers::pi / (180 * 3600);

void CheckMoons(const Almanac::LunarMonth& m, const QStringList& typed)
{
    using namespace MoonTheory;
    // The farther day of the month from 1820 is the one ΔT is largest on.
    const double reach = std::max(LargestTimeScaleOffset(m.days.front().dayNumber - 0.5),
        LargestTimeScaleOffset(m.days.back().dayNumber + 0.5));
    // The fraction changes by at most 0.15 a day (0.11 at the mean distance).
    const double fractionReach = 0.15 * reach + 1e-9;
    const std::int64_t gregorianFirst = GregorianDayNumber({ m.year, m.month }, 1);
    for (const Almanac::LunarDay& d : m.days) {
        // The phase window reads a typed date as Gregorian: the day that
        // gives this day number at 0 h.
        const auto day = static_cast<std::int16_t>(d.dayNumber - gregorianFirst + 1);
        const QStringList at = typed + QStringList { QString::number(d.day), QString::number(d.dayNumber) };
        if (ModelFuzz::RefusedField(Ui::PhaseAt({ m.year, m.month, day, 0, 0 })))
            Fail("the phase window refuses a day of the month", at);
        if (d.illuminatedFraction != Proc::Data.IlluminatedFraction
            || d.newMoonFirst != Proc::Data.NewMoonFirst)
            Fail("a day's Moon is not the phase window's at 0 h", at,
                { Number(d.illuminatedFraction), Number(Proc::Data.IlluminatedFraction) });
        const double theory = ElementsAt((d.dayNumber - 0.5 - 2415020.0) / 36525).fraction;
        if (std::fabs(d.illuminatedFraction - theory) > fractionReach)
            Fail("a day's fraction is not the theory's", at,
                { Number(d.illuminatedFraction), Number(theory) });
    }

    // The marks: each on the day and at the minute its instant gives (the
    // instant rounded to the nearest minute, allowing for the rounding of the
    // time to the millisecond), in time order, each once, and each a phase
    // of the positions: at its instant the Moon's apparent longitude runs
    // its quarter of a turn ahead of the Sun's.
    const std::int64_t first = m.days.front().dayNumber, last = m.days.back().dayNumber;
    for (std::size_t i = 0; i < m.phases.size(); ++i) {
        const Almanac::PhaseMark& mark = m.phases[i];
        const QStringList at = typed + QStringList { Number(mark.julianDay) };
        if (i > 0 && !(m.phases[i - 1].julianDay < mark.julianDay))
            Fail("the marks are not in time order, each once", at);
        if (mark.dayIndex >= m.days.size() || mark.hour < 0 || mark.hour > 23 || mark.minute < 0
            || mark.minute > 59)
            Fail("a mark is not on a day of the month at a time of day", at);
        const double dayNumber = std::floor(mark.julianDay + 0.5);
        const double minutes = (mark.julianDay + 0.5 - dayNumber) * 1440;
        const double shown
            = (m.days[mark.dayIndex].dayNumber - dayNumber) * 1440 + mark.hour * 60 + mark.minute;
        constexpr double Rounding = 0.01; // minute
        if (shown < std::floor(minutes + 0.5 - Rounding) || shown > std::floor(minutes + 0.5 + Rounding))
            Fail("a mark is not on the day and at the minute of its instant", at,
                { Number(shown), Number(minutes), QString::number(m.days[mark.dayIndex].dayNumber) });
        const double off = Behind(Proc::DynamicalFromUniversal(mark.julianDay), static_cast<int>(mark.phase));
        if (std::fabs(off) > PhaseTolerance)
            Fail("a mark is not a phase of the positions", at, { Number(off) });
    }
    // Every phase of the positions well inside the month: the difference of
    // the longitudes sampled every six hours; where it passes a quarter of a
    // turn, a mark of that phase lies between the two samples.
    constexpr double Step = 0.25; // day
    const double start = first - 0.5, end = last + 0.5;
    const double inside = 1.0 / 1440; // a phase this near the month's ends may be shown outside it
    for (double t = start; t < end; t += Step) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double before = Behind(Proc::DynamicalFromUniversal(t), quarter);
            const double after = Behind(Proc::DynamicalFromUniversal(t + Step), quarter);
            if (!(before < 0 && after >= 0 && after - before < 1.0))
                continue;
            if (t < start + inside || t + Step > end - inside)
                continue;
            const bool marked
                = std::any_of(m.phases.begin(), m.phases.end(), [&](const Almanac::PhaseMark& mark) {
                      return static_cast<int>(mark.phase) == quarter && mark.julianDay >= t - 1e-6
                          && mark.julianDay <= t + Step + 1e-6;
                  });
            if (!marked)
                Fail(
                    "a phase within the month is not marked", typed, { Number(t), QString::number(quarter) });
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    input.line();
    const QString txtMois = input.field(), txtAnnee = input.field();
    const QStringList typed { txtMois, txtAnnee };

    const auto outcome = Ui::PressLunarMonth(txtMois, txtAnnee);
    if (CheckRefusal(ExpectedRefusal(txtMois, txtAnnee), outcome, typed))
        return 0;
    const Almanac::LunarMonth month = std::get<Almanac::LunarMonth>(outcome);
    if (month.month != *Whole(txtMois) || month.year != *Whole(txtAnnee))
        Fail("the month is not the one typed", typed);
    CheckDays(month, typed);
    CheckMoons(month, typed);

    // The fields of the input before, pressed again after this one.
    static std::optional<std::pair<QStringList, Almanac::LunarMonth>> previous;
    if (previous) {
        const auto again = Ui::PressLunarMonth(previous->first[0], previous->first[1]);
        if (RefusedField(again) || !SameMonth(std::get<Almanac::LunarMonth>(again), previous->second))
            Fail("the same fields after another press give another month", typed, previous->first);
    }
    previous.emplace(typed, month);
    return 0;
}
