// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeltaT.h"
#include "JulianDay.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Proc;

namespace {

// The year's value as the tables of Delta T give it, and how near the model
// is to come.
struct PublishedDeltaT {
    double year;
    double seconds;
    double tolerance;
    const char* source;
};

// Values as their sources give them, typed here from those sources: the
// record's years exactly (to its 0.01 s), the years reconstructed from
// ancient eclipses (Morrison and Stephenson 2004, uncertain by 4 to 11
// minutes at these years) within the fit of the polynomials to them.
constexpr PublishedDeltaT Published[] = {
    { 1620.0, 121.0, 0.005, "Meeus, table 10.A" },
    { 1656.0, 40.0, 0.005, "Meeus, table 10.A" },
    { 1657.0, 44.0, 0.005, "USNO historic_deltat.data" },
    { 1900.0, -2.70, 0.005, "USNO historic_deltat.data" },
    { 1950.0, 29.15, 0.005, "USNO historic_deltat.data" },
    { 1973.0, 43.37, 0.005, "USNO historic_deltat.data" },
    { 1974.0, 44.48, 0.005, "USNO deltat.data" },
    { 2000.0, 63.83, 0.005, "USNO deltat.data" },
    { 2020.0, 69.36, 0.005, "USNO deltat.data" },
    { 2026.0, 69.11, 0.005, "USNO deltat.data" },
    // Between two years of the record, on the line between them.
    { 2000.5, (63.83 + 64.09) / 2, 1e-9, "USNO deltat.data" },
    { 1000.0, 1570.0, 10.0, "reconstructed, +-55 s" },
    { 0.0, 10580.0, 10.0, "reconstructed, +-260 s" },
    { -500.0, 17190.0, 20.0, "reconstructed, +-430 s" },
    { -1000.0, 25400.0, 40.0, "reconstructed, +-640 s" },
};

// The years where one polynomial of the model hands over to the next, where
// the easing into the record begins, where the record begins and ends, and
// where the prediction's polynomials hand over.
constexpr double Seams[] = { -500.0, 500.0, 1600.0, 1620.0, 2026.0, 2050.0, 2150.0 };
// Measured: 0.25 s at 1600 (the published polynomials' own), under 1e-9 s
// elsewhere.
constexpr double LargestSeamJumpSeconds = 0.26;

// The prediction: the polynomials' change since the last year observed,
// from its value, which runs 5.96 s below the polynomials' own 75.07 s.
constexpr double PredictionBelowPolynomials = 75.07 - 69.11;

double Parabola(double year)
{
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

// The spacing of the doubles at a Julian Day.
double Spacing(double julianDay)
{
    return std::nextafter(std::fabs(julianDay), std::numeric_limits<double>::infinity())
        - std::fabs(julianDay);
}

} // namespace

TEST(DeltaT, PublishedValues)
{
    for (const PublishedDeltaT& p : Published) {
        SCOPED_TRACE(testing::Message() << p.year << " (" << p.source << ")");
        EXPECT_NEAR(DeltaTSeconds(p.year), p.seconds, p.tolerance);
    }
}

TEST(DeltaT, TheRecordRunsFrom1620ToTheLastYearObserved)
{
    EXPECT_EQ(FirstObservedYear(), 1620);
    EXPECT_EQ(LastObservedYear(), 2026);
    // Before it the polynomials (of 1500: 1500-1600's), after it the
    // prediction.
    EXPECT_NEAR(DeltaTSeconds(1500.0),
        1574.2 - 556.01 * 5 + 71.23472 * 25 + 0.319781 * 125 - 0.8503463 * 625 - 0.005050998 * 3125
            + 0.0083572073 * 15625,
        1e-9);
    EXPECT_NEAR(
        DeltaTSeconds(2040.0), 62.92 + 0.32217 * 40 + 0.005589 * 1600 - PredictionBelowPolynomials, 0.01);
}

TEST(DeltaT, AgreesWithTheReferenceEphemerisFrom1900To2025)
{
    // The Swiss Ephemeris's Delta T (tests/data/delta_t.csv, 1 January of
    // each year): the same IERS values from 1955 on; before, the
    // reconstruction of Stephenson, Morrison and Hohenkerk (2016) from the
    // same kind of observations, which differs from the Naval Observatory's
    // table by up to 1.19 s (1907). The library's own table stops in 2022:
    // its 2023-2025 are predictions, 0.14 s below what was then observed.
    const std::string name = "delta_t.csv";
    const Testing::ReferenceTable table = Testing::ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << Testing::MissingReference(name);
    const std::size_t yearColumn = table.Column("year"), secondsColumn = table.Column("delta_t");
    double largestBefore1955 = 0.0, largestSince = 0.0;
    int years = 0;
    for (const auto& row : table.rows) {
        const int year = std::stoi(row[yearColumn]);
        if (year < 1900 || year > 2025)
            continue;
        ++years;
        const double error
            = std::fabs(DeltaTSeconds(DecimalYear(JulianDay(static_cast<std::int16_t>(year), 1, 1.0)))
                - std::stod(row[secondsColumn]));
        (year < 1955 ? largestBefore1955 : largestSince)
            = std::fmax(year < 1955 ? largestBefore1955 : largestSince, error);
    }
    EXPECT_EQ(years, 126);
    std::printf("Delta T against the reference: 1900-1954 %.2f s, 1955-2025 %.3f s at most\n",
        largestBefore1955, largestSince);
    EXPECT_LT(largestBefore1955, 1.25);
    EXPECT_LT(largestSince, 0.15);
}

TEST(DeltaT, PiecesMeetAtTheSeams)
{
    double largest = 0.0;
    for (const double seam : Seams) {
        SCOPED_TRACE(testing::Message() << "seam at " << seam);
        const double before = DeltaTSeconds(std::nextafter(seam, -std::numeric_limits<double>::infinity()));
        const double after = DeltaTSeconds(std::nextafter(seam, std::numeric_limits<double>::infinity()));
        const double jump
            = std::fmax(std::fabs(DeltaTSeconds(seam) - before), std::fabs(after - DeltaTSeconds(seam)));
        EXPECT_LT(jump, LargestSeamJumpSeconds);
        largest = std::fmax(largest, jump);
        // A year on either side is not far from the seam's value either: each
        // piece is the one of its years.
        EXPECT_NEAR(DeltaTSeconds(seam - 1.0), DeltaTSeconds(seam), 0.04 * DeltaTSeconds(seam) + 2.0);
        EXPECT_NEAR(DeltaTSeconds(seam + 1.0), DeltaTSeconds(seam), 0.04 * DeltaTSeconds(seam) + 2.0);
    }
    std::printf("largest jump at a seam: %.3f s\n", largest);
}

TEST(DeltaT, LongTermParabolaOutsideThePolynomials)
{
    for (const double year : { -32768.0, -5000.0, -1999.0, -500.5 }) {
        SCOPED_TRACE(year);
        EXPECT_DOUBLE_EQ(DeltaTSeconds(year), Parabola(year));
    }
    // Predicted, the parabola from the last value observed.
    for (const double year : { 2150.0, 2500.0, 3000.0, 5000.0, 32767.0 }) {
        SCOPED_TRACE(year);
        EXPECT_NEAR(
            DeltaTSeconds(year), Parabola(year) - PredictionBelowPolynomials, 0.01 + 1e-12 * Parabola(year));
    }
    // The 16-bit years' ends: some days, never more than a double carries.
    EXPECT_NEAR(DeltaTSeconds(-32768.0) / SecondsPerDay, 44.3, 0.1);
    EXPECT_NEAR(DeltaTSeconds(32767.0) / SecondsPerDay, 35.5, 0.1);
}

TEST(DeltaT, DecimalYearOfAJulianDay)
{
    EXPECT_EQ(DecimalYear(JulianDayOf2000Jan1), 2000.0);
    EXPECT_NEAR(DecimalYear(JulianDay(2020, 7, 2.5)), 2020.5, 0.004);
    // Before the reform, the proleptic Gregorian year of JulianDay.
    EXPECT_NEAR(DecimalYear(JulianDay(-500, 1, 1.0)), -500.0, 0.002);
    EXPECT_NEAR(DecimalYear(JulianDay(1000, 1, 1.0)), 1000.0, 0.002);
}

TEST(DeltaT, DynamicalTimeRunsAheadByDeltaT)
{
    const double jd = JulianDayOf2000Jan1;
    EXPECT_NEAR((DynamicalFromUniversal(jd) - jd) * SecondsPerDay, 63.83, 1e-4);
    const double ancient = JulianDay(-500, 3, 1.0);
    EXPECT_NEAR((DynamicalFromUniversal(ancient) - ancient) * SecondsPerDay,
        DeltaTSeconds(DecimalYear(ancient)), 1e-3);
}

TEST(DeltaT, UniversalFromDynamicalIsTheInverse)
{
    // From the year -32768 to 32767, across every seam on the way.
    double worstSeconds = 0.0;
    for (double jd = JulianDay(-32768, 3, 1.0); jd < JulianDay(32767, 12, 31.0); jd += 997.123) {
        const double tt = DynamicalFromUniversal(jd);
        const double ut = UniversalFromDynamical(tt);
        ASSERT_LE(std::fabs(ut - jd), 2 * Spacing(jd)) << "UT " << jd;
        ASSERT_LE(std::fabs(DynamicalFromUniversal(UniversalFromDynamical(jd)) - jd), 2 * Spacing(jd))
            << "TT " << jd;
        worstSeconds = std::fmax(worstSeconds, std::fabs(ut - jd) * SecondsPerDay);
    }
    std::printf("round trip UT -> TT -> UT: worst %.2g s\n", worstSeconds);
    // Near today, well under a millisecond.
    const double today = JulianDay(2026, 12, 25.5);
    EXPECT_LT(std::fabs(UniversalFromDynamical(DynamicalFromUniversal(today)) - today) * SecondsPerDay, 1e-4);
}

TEST(DeltaT, ANonFiniteInstantStaysNonFinite)
{
    // The theories then refuse it, as they refuse any non-finite instant.
    EXPECT_TRUE(std::isnan(DynamicalFromUniversal(std::nan(""))));
    EXPECT_TRUE(std::isnan(UniversalFromDynamical(std::nan(""))));
    EXPECT_TRUE(std::isinf(DynamicalFromUniversal(std::numeric_limits<double>::infinity())));
}
