// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' apparent X against a modern ephemeris, every three days at
// 0 h UT from 1990 to 2009.
#include "Angles.h"
#include "Data.h"
#include "DeltaT.h"
#include "GalileanSatellites.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Proc;
using namespace Proc::Testing;

namespace {

constexpr int SatelliteCount = 4;

// Measured from 1990 to 2009 (Jupiter radii), I to IV, the theory handed
// UT + Delta T: largest error of X 0.034, 0.039, 0.096 and 0.134, median
// 0.009, 0.010, 0.022 and 0.031. (Handed UT as it stands: 0.049, 0.050,
// 0.087 and 0.141, median 0.018, 0.011, 0.023 and 0.031.) The bounds sit a
// little above.
constexpr std::array<double, SatelliteCount> XMaxError = { 0.04, 0.045, 0.10, 0.15 };
constexpr std::array<double, SatelliteCount> XMedianError = { 0.011, 0.012, 0.026, 0.036 };

// Near conjunction a satellite may be placed on the wrong side of the
// planet, near greatest elongation in front of it instead of behind: the
// measured cases lie within 0.03 radius of the planet's centre line and 0.042
// of the plane of the sky. The side checks leave out the cases within this
// distance.
constexpr double SideCheckMargin = 0.1;

// Cases on the wrong side of the planet, and the first instant of them.
struct WrongSides {
    int count = 0;
    double firstJulianDay = 0.0;
    void Add(double jd)
    {
        if (count++ == 0)
            firstJulianDay = jd;
    }
};

} // namespace

TEST(GalileanSatellitesAccuracy, ApparentXFrom1990To2009)
{
    const std::string name = "galilean.csv";
    const ReferenceTable table = ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << MissingReference(name);
    const std::size_t jdColumn = table.Column("jd_ut");
    const std::array<std::size_t, SatelliteCount> xColumns
        = { table.Column("X1"), table.Column("X2"), table.Column("X3"), table.Column("X4") };
    const std::array<std::size_t, SatelliteCount> zColumns
        = { table.Column("Z1"), table.Column("Z2"), table.Column("Z3"), table.Column("Z4") };

    std::array<std::vector<double>, SatelliteCount> errors; // Jupiter radii, Caelix - reference
    std::array<WrongSides, SatelliteCount> eastWest, frontBehind;
    for (const auto& row : table.rows) {
        // The table is in UT; the theory counts dynamical time, and is
        // handed the instant as the Jupiter window hands it.
        const double jd = std::stod(row[jdColumn]);
        ComputeGalileanSatellites(DynamicalFromUniversal(jd));
        const std::array<double, SatelliteCount> x
            = { *Data.SatelliteX1, *Data.SatelliteX2, *Data.SatelliteX3, *Data.SatelliteX4 };
        const std::array<double, SatelliteCount> u
            = { Data.SatelliteAngle1, Data.SatelliteAngle2, Data.SatelliteAngle3, Data.SatelliteAngle4 };
        for (int i = 0; i < SatelliteCount; ++i) {
            // The table counts X toward celestial east, Caelix toward west;
            // its Z is positive toward the Earth.
            const double referenceX = -std::stod(row[xColumns[i]]);
            const double referenceZ = std::stod(row[zColumns[i]]);
            errors[i].push_back(x[i] - referenceX);
            if (std::fabs(referenceX) >= SideCheckMargin && (x[i] > 0) != (referenceX > 0))
                eastWest[i].Add(jd);
            if (std::fabs(referenceZ) >= SideCheckMargin && (CosDegrees(u[i]) > 0) != (referenceZ > 0))
                frontBehind[i].Add(jd);
        }
    }
    ASSERT_GT(errors[0].size(), 2400u);

    for (int i = 0; i < SatelliteCount; ++i) {
        SCOPED_TRACE(i + 1);
        const ErrorSummary s = Summarize(errors[i]);
        std::printf("satellite %d: X max %.3f, median %.3f, mean %+.3f Jupiter radii\n", i + 1, s.maxAbs,
            s.medianAbs, s.mean);
        EXPECT_LT(s.maxAbs, XMaxError[i]);
        EXPECT_LT(s.medianAbs, XMedianError[i]);
        EXPECT_EQ(eastWest[i].count, 0)
            << "east or west of the planet, first at JD " << eastWest[i].firstJulianDay;
        EXPECT_EQ(frontBehind[i].count, 0)
            << "in front of or behind the planet, first at JD " << frontBehind[i].firstJulianDay;
    }
}
