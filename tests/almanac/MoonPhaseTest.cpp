// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoonPhase.h"
#include "Data.h"
#include "DeltaT.h"
#include "Errors.h"
#include "JulianDay.h"
#include "Moon.h"
#include "MoonAtInstant.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <variant>

using namespace Proc;

namespace {

// The computation of a press of "Tracer" on the Moon window at a typed
// instant: the Moon, then the dates of the new and the full moon found.
bool PressedAt(
    std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute)
{
    try {
        const Almanac::MoonAt moon = Almanac::ComputeMoonAt({ year, month, day, hour, minute });
        CalendarFromJulianDay(moon.newMoonJulianDay);
        CalendarFromJulianDay(moon.fullMoonJulianDay);
        return true;
    } catch (const Almanac::RefusedInstant&) {
        return false;
    } catch (const ComputationError&) {
        return false;
    }
}

// The procedures as written, handed the Julian Days of the date at 0 h and of
// 1 January as they are: the Sun and the Moon at that instant, then the
// fraction and the search.
void ProceduresAt(std::int16_t year, std::int16_t month, std::int16_t day)
{
    const double date = JulianDay(year, month, FractionalDay(day, 0, 0));
    Data.JulianCenturies = CenturiesSince1900(date);
    ComputeSun();
    ComputeMoon();
    ComputeMoonPhase(year, date, JulianDay(year, 1, 1.0));
}

struct CalendarTime {
    double year, month, day;
    int hour, minute;
};

CalendarTime CalendarOf(double jd)
{
    CalendarFromJulianDay(jd);
    return { *Data.CalYear, *Data.CalMonth, *Data.CalDay, static_cast<int>(*Data.CalHour), Data.CalMinute };
}

void ExpectCalendar(const CalendarTime& actual, const CalendarTime& expected)
{
    EXPECT_EQ(actual.year, expected.year);
    EXPECT_EQ(actual.month, expected.month);
    EXPECT_EQ(actual.day, expected.day);
    EXPECT_EQ(actual.hour, expected.hour);
    EXPECT_EQ(actual.minute, expected.minute);
}

// A date whose search neither rounds nor steps in an unusual way.
constexpr std::int16_t PlainYear = 2001;
const double PlainDate = 2452009.5; // 10 April 2001, 0 h UT
const double PlainYearStart = 2451910.5; // 1 January 2001, 0 h UT

} // namespace

// Expected doubles: the formulas evaluated in the order written by a separate
// transcription, compared at a few ulps.
TEST(IlluminatedFraction, FromTheElongationWithZeroAnomalies)
{
    struct Row {
        double elongation, expected;
    };
    const Row rows[] = {
        { 0.0, 0.0 }, // phase angle 180: new moon
        { 90.0, 0.5009773837826006 }, // phase angle 90 - 0.112
        { 180.0, 1.0 }, // phase angle near 0: full moon
        { 270.0, 0.5009773836867519 }, // -90 + 0.112 reduced to 270.112
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.elongation);
        Data.MoonMeanElongation = row.elongation;
        Data.SunMeanAnomaly = 0.0;
        Data.MoonMeanAnomaly = 0.0;
        ComputeMoonPhase(PlainYear, PlainDate, PlainYearStart);
        EXPECT_DOUBLE_EQ(Data.IlluminatedFraction, row.expected);
        EXPECT_EQ(Data.MoonMeanElongation, row.elongation);
    }
}

TEST(IlluminatedFraction, UnreducedElongationGivesTheFractionOfTheReducedOne)
{
    for (double elongation : { 12.5, 100.0, 200.0, 333.3 }) {
        SCOPED_TRACE(elongation);
        Data.SunMeanAnomaly = 40.0;
        Data.MoonMeanAnomaly = 250.0;
        Data.MoonMeanElongation = elongation;
        ComputeMoonPhase(PlainYear, PlainDate, PlainYearStart);
        const double reduced = Data.IlluminatedFraction;
        Data.SunMeanAnomaly = 40.0;
        Data.MoonMeanAnomaly = 250.0;
        Data.MoonMeanElongation = elongation + 1250 * 360.0;
        ComputeMoonPhase(PlainYear, PlainDate, PlainYearStart);
        // Taken 1250 or 2500 turns further, the sines of D, 2D and 2D - M'
        // see the ten-decimal pi of DegToRad up to 5e-7 radian off, which
        // moves the phase angle by up to 1e-6 degree.
        EXPECT_NEAR(Data.IlluminatedFraction, reduced, 1e-8);
        EXPECT_GE(Data.IlluminatedFraction, 0.0);
        EXPECT_LE(Data.IlluminatedFraction, 1.0);
    }
}

TEST(IlluminatedFraction, IsTakenBeforeTheSearchOverwritesTheAnomalies)
{
    // The Sun and Moon of the typed instant, as the window leaves them.
    Data.MoonMeanElongation = 90.0;
    Data.SunMeanAnomaly = 0.0;
    Data.MoonMeanAnomaly = 0.0;
    ComputeMoonPhase(PlainYear, PlainDate, PlainYearStart);
    EXPECT_DOUBLE_EQ(Data.IlluminatedFraction, 0.5009773837826006);
    // On return the two anomalies hold the working values of the last phase
    // evaluated, no longer those of the instant.
    EXPECT_NE(Data.SunMeanAnomaly, 0.0);
    EXPECT_NE(Data.MoonMeanAnomaly, 0.0);
}

TEST(ComputeMoonPhase, WorkedLunations)
{
    struct Row {
        const char* name;
        std::int16_t year, month, day;
        double dateJulianDay;
        double newMoon, fullMoon;
        CalendarTime newMoonTime, fullMoonTime;
        std::int16_t newMoonFirst;
        double fraction; // at 0 h of the date
        // The Moon window's times: the same phases in UT, Delta T earlier
        // (64 s in 2001, -2 s in 1898), searched from 0 h UT.
        CalendarTime newMoonUT, fullMoonUT;
    };
    const Row rows[] = {
        { "estimate rounds up, no step", 2001, 4, 10, 2452009.5, 2452023.144718516, 2452037.0790903643,
            { 2001, 4, 23, 15, 28 }, { 2001, 5, 7, 13, 53 }, 1, 0.9560804246697068, { 2001, 4, 23, 15, 27 },
            { 2001, 5, 7, 13, 52 } },
        { "estimate rounds down, new moon steps", 2001, 1, 1, 2451910.5, 2451934.0476933247,
            2451919.351397887, { 2001, 1, 24, 13, 8 }, { 2001, 1, 9, 20, 26 }, 0, 0.3145992728350977,
            { 2001, 1, 24, 13, 7 }, { 2001, 1, 9, 20, 24 } },
        { "negative estimate just below one half, both step", 1898, 10, 30, 2414592.5, 2414607.5128729036,
            2414621.693032067, { 1898, 11, 14, 0, 18 }, { 1898, 11, 28, 4, 37 }, 1, 0.9976124636949338,
            { 1898, 11, 14, 0, 18 }, { 1898, 11, 28, 4, 38 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProceduresAt(row.year, row.month, row.day);
        EXPECT_EQ(JulianDay(row.year, row.month, FractionalDay(row.day, 0, 0)), row.dateJulianDay);
        ASSERT_TRUE(Data.NewMoonJulianDay.has_value());
        EXPECT_DOUBLE_EQ(*Data.NewMoonJulianDay, row.newMoon);
        EXPECT_DOUBLE_EQ(Data.FullMoonJulianDay, row.fullMoon);
        EXPECT_EQ(Data.NewMoonFirst, row.newMoonFirst);
        EXPECT_DOUBLE_EQ(Data.IlluminatedFraction, row.fraction);
        const double newMoon = *Data.NewMoonJulianDay, fullMoon = Data.FullMoonJulianDay;
        ExpectCalendar(CalendarOf(newMoon), row.newMoonTime);
        ExpectCalendar(CalendarOf(fullMoon), row.fullMoonTime);

        const Almanac::MoonAt moon = Almanac::ComputeMoonAt({ row.year, row.month, row.day, 0, 0 });
        EXPECT_EQ(moon.newMoonJulianDay, UniversalFromDynamical(*Data.NewMoonJulianDay));
        EXPECT_EQ(moon.fullMoonJulianDay, UniversalFromDynamical(Data.FullMoonJulianDay));
        EXPECT_NEAR((newMoon - moon.newMoonJulianDay) * SecondsPerDay,
            DeltaTSeconds(DecimalYear(moon.newMoonJulianDay)), 1e-3);
        EXPECT_EQ(moon.newMoonFirst, row.newMoonFirst);
        ExpectCalendar(CalendarOf(moon.newMoonJulianDay), row.newMoonUT);
        ExpectCalendar(CalendarOf(moon.fullMoonJulianDay), row.fullMoonUT);
    }
}

TEST(ComputeMoonPhase, TheTypedTimeMovesTheFractionButNotThePhases)
{
    ASSERT_TRUE(PressedAt(2001, 4, 23, 0, 0));
    const double newMoon = *Data.NewMoonJulianDay, fullMoon = Data.FullMoonJulianDay;
    const double fractionAtMidnight = Data.IlluminatedFraction;
    // The new moon falls at 15:27 UT that day: typed after it, the search
    // from 0 h still reports it.
    ASSERT_TRUE(PressedAt(2001, 4, 23, 23, 59));
    EXPECT_EQ(*Data.NewMoonJulianDay, newMoon);
    EXPECT_EQ(Data.FullMoonJulianDay, fullMoon);
    EXPECT_NE(Data.IlluminatedFraction, fractionAtMidnight);
    EXPECT_LT(fractionAtMidnight, 0.01);
}

TEST(ComputeMoonPhase, LunationEstimateOfExactlyOneHalfRoundsDown)
{
    // On 1 January 2900 the estimate is 1000 x 12.3685 = 12368.5 exactly.
    const double yearStart = JulianDay(2900, 1, 1.0);
    Data.SunMeanAnomaly = Data.MoonMeanAnomaly = Data.MoonMeanElongation = 0.0;
    // Rounded down: the full moon of lunation 12368.5 falls six days after
    // the date and comes first; the new moon of 12368 lies before the date
    // and steps to 12369.
    ComputeMoonPhase(2900, yearStart, yearStart);
    EXPECT_NEAR(Data.FullMoonJulianDay - yearStart, 5.97, 0.01);
    EXPECT_NEAR(*Data.NewMoonJulianDay - yearStart, 21.38, 0.01);
    EXPECT_EQ(Data.NewMoonFirst, 0);
    // A quarter of an hour later the fraction exceeds one half and rounds up
    // to lunation 12369, whose full moon comes a month on; the full moon six
    // days after the date, passed over by the estimate, is the one found.
    ComputeMoonPhase(2900, yearStart + 0.01, yearStart);
    EXPECT_NEAR(*Data.NewMoonJulianDay - yearStart, 21.38, 0.01);
    EXPECT_NEAR(Data.FullMoonJulianDay - yearStart, 5.97, 0.01);
    EXPECT_EQ(Data.NewMoonFirst, 0);
}

TEST(ComputeMoonPhase, APhaseAtMidnightOfTheDateIsNotBeforeIt)
{
    // The new moon of lunation 0 (1 January 1900) taken as the date itself,
    // then a millisecond later.
    Data.SunMeanAnomaly = Data.MoonMeanAnomaly = Data.MoonMeanElongation = 0.0;
    ComputeMoonPhase(1900, 2415020.5, 2415020.5);
    const double newMoon = *Data.NewMoonJulianDay;
    ComputeMoonPhase(1900, newMoon, 2415020.5);
    EXPECT_EQ(*Data.NewMoonJulianDay, newMoon);
    ComputeMoonPhase(1900, newMoon + 1e-8, 2415020.5);
    EXPECT_NEAR(*Data.NewMoonJulianDay - newMoon, 29.5, 1.0);
}

TEST(ComputeMoonPhase, GivesAResultForEverySixteenBitYear)
{
    // The window's year field bounds the lunation numbers; no angle of the
    // search leaves the 32-bit reduction. (The year start of -32768 already
    // overflows the 16-bit year - 1 of JulianDay.)
    for (std::int16_t year :
        { std::int16_t { -32767 }, std::int16_t { -5000 }, std::int16_t { 9999 }, std::int16_t { 32767 } }) {
        SCOPED_TRACE(year);
        ASSERT_TRUE(PressedAt(year, 6, 15, 12, 0));
        EXPECT_TRUE(std::isfinite(*Data.NewMoonJulianDay));
        EXPECT_TRUE(std::isfinite(Data.FullMoonJulianDay));
        EXPECT_GE(Data.IlluminatedFraction, 0.0);
        EXPECT_LE(Data.IlluminatedFraction, 1.0);
        EXPECT_NO_THROW(CalendarFromJulianDay(*Data.NewMoonJulianDay));
    }
}

TEST(ComputeMoonPhase, NonFiniteDateIsADomainError)
{
    Data.SunMeanAnomaly = Data.MoonMeanAnomaly = Data.MoonMeanElongation = 0.0;
    for (double date :
        { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        try {
            ComputeMoonPhase(2001, date, PlainYearStart);
            ADD_FAILURE() << "no domain error";
        } catch (const DomainError& e) {
            EXPECT_EQ(e.quantity, Quantity::AngleReduction);
        }
    }
}

namespace {

long FloorDiv(long a, long b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// 0 h UT of 1 January of a Gregorian year, counted by whole days from 1
// January of year 1 (Julian Day 1721425.5), for any year: independent of
// JulianDay, whose year - 1 leaves 16 bits for January of -32768.
double GregorianNewYear(long year)
{
    const long before = year - 1;
    return 1721425.5 + 365.0 * before + FloorDiv(before, 4) - FloorDiv(before, 100) + FloorDiv(before, 400);
}

// The lunation value whose phase time is `phase` exactly: a whole number for
// a new moon, a whole number plus one half for a full moon.
double LunationOf(double phase, bool newMoon)
{
    const double offset = newMoon ? 0.0 : 0.5;
    double k = std::round((phase - 2415020.75933) / 29.53058868 - offset) + offset;
    while (PhaseTime(k) < phase)
        k = k + 1;
    while (PhaseTime(k) > phase)
        k = k - 1;
    EXPECT_EQ(PhaseTime(k), phase);
    return k;
}

// 0 h UT of the day on which a Julian Day falls.
double StartOfDay(double jd)
{
    return std::floor(jd + 0.5) - 0.5;
}

} // namespace

TEST(ComputeMoonPhase, EveryYearGivesTheFirstPhasesOnOrAfterTheDate)
{
    // The longest lunation of the formulas is under 29.9 days.
    constexpr double LongestLunation = 29.9;
    int failures = 0;
    for (long y = -32768; y <= 32767 && failures < 10; ++y) {
        const auto year = static_cast<std::int16_t>(y);
        const double newYear = GregorianNewYear(y);
        Data.SunMeanAnomaly = Data.MoonMeanAnomaly = Data.MoonMeanElongation = 0.0;
        ComputeMoonPhase(year, newYear, newYear);
        // 1 January, then the days of the two phases found from it: on those
        // the phase lies later that day, where the estimate can round past it.
        const double dates[]
            = { newYear, StartOfDay(*Data.NewMoonJulianDay), StartOfDay(Data.FullMoonJulianDay) };
        for (double date : dates) {
            ComputeMoonPhase(year, date, newYear);
            const double found[] = { *Data.NewMoonJulianDay, Data.FullMoonJulianDay };
            for (int i = 0; i < 2; ++i) {
                const double k = LunationOf(found[i], i == 0);
                const bool first
                    = found[i] >= date && PhaseTime(k - 1) < date && found[i] - date < LongestLunation;
                if (!first && ++failures <= 10)
                    ADD_FAILURE() << (i == 0 ? "new" : "full") << " moon of year " << y << " from JD "
                                  << std::setprecision(12) << date << ": " << found[i];
            }
        }
    }
}

TEST(MoonAtInstant, EveryYearGivesTheFirstPhasesOnOrAfterTheDateInUT)
{
    // The theory is handed 0 h UT of 1 January plus Delta T (up to 44 days at
    // the 16-bit years' ends) and its phases are read back less Delta T: the
    // first on or after the date in dynamical time are the first on or after
    // it in UT, and no year that was computed is refused for it.
    constexpr double LongestLunation = 29.9;
    int failures = 0;
    for (long y = -32767; y <= 32767 && failures < 10; ++y) {
        const auto year = static_cast<std::int16_t>(y);
        const double date = GregorianNewYear(y);
        Almanac::MoonAt moon {};
        try {
            moon = Almanac::ComputeMoonAt({ year, 1, 1, 0, 0 });
        } catch (const Almanac::RefusedInstant&) {
            ADD_FAILURE() << "year " << y << " refused";
            ++failures;
            continue;
        }
        const double dynamical[] = { *Data.NewMoonJulianDay, Data.FullMoonJulianDay };
        const double found[] = { moon.newMoonJulianDay, moon.fullMoonJulianDay };
        for (int i = 0; i < 2; ++i) {
            const double k = LunationOf(dynamical[i], i == 0);
            const bool first = found[i] >= date && UniversalFromDynamical(PhaseTime(k - 1)) < date
                && found[i] - date < LongestLunation;
            if (!first && ++failures <= 10)
                ADD_FAILURE() << (i == 0 ? "new" : "full") << " moon of year " << y << ": "
                              << std::setprecision(12) << found[i];
        }
    }
}

TEST(ComputeMoonPhase, ADateOutsideTheYearGivenIsADomainError)
{
    // Ten thousand years on, the estimate from the year given lies some 80
    // lunations before the date.
    Data.SunMeanAnomaly = Data.MoonMeanAnomaly = Data.MoonMeanElongation = 0.0;
    try {
        ComputeMoonPhase(PlainYear, PlainDate + 3652500.0, PlainYearStart);
        ADD_FAILURE() << "no domain error";
    } catch (const DomainError& e) {
        EXPECT_EQ(e.quantity, Quantity::LunationSearch);
    }
}
