// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The truncated VSOP87 positions of the Earth and Jupiter against the JPL
// ephemeris DE431 (tests/data/planets_heliocentric.csv): 400 instants drawn
// over 1900-2100 and 20 in each of the years 0, -500, -1000 and -4000.
#include "Vsop87.h"

#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

using namespace Almanac;
using Proc::Testing::MissingReference;
using Proc::Testing::ReadReferenceTable;
using Proc::Testing::ReferenceTable;

namespace {

constexpr char TableName[] = "planets_heliocentric.csv";
constexpr double ArcsecondsPerRadian = 180.0 * 3600.0 / std::numbers::pi;
constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

// A span of the draw, told apart by its Julian Days (TT).
struct Span {
    const char* name;
    double firstJulianDay;
    double lastJulianDay;
};

const Span Spans[] = {
    { "1900-2100", 2415020.5, 2488434.5 },
    { "year 0", 1721059.5, 1721425.5 },
    { "year -500", 1538433.5, 1538798.5 },
    { "year -1000", 1355807.5, 1356172.5 },
    { "year -4000", 260089.5, 260454.5 },
};
constexpr int SpanCount = static_cast<int>(std::size(Spans));

int SpanOf(double julianDay)
{
    for (int s = 0; s < SpanCount; ++s) {
        if (julianDay >= Spans[s].firstJulianDay && julianDay <= Spans[s].lastJulianDay)
            return s;
    }
    ADD_FAILURE() << "instant " << julianDay << " in no span";
    return 0;
}

// One reference row: the body's position of date (spherical) and on the ICRS
// axes (rectangular).
struct Reference {
    std::string body;
    double julianDay;
    EclipticSpherical ofDate;
    Vector3 equatorial;
};

std::vector<Reference> ReadReferences()
{
    const ReferenceTable table = ReadReferenceTable(TableName);
    std::vector<Reference> references;
    if (table.rows.empty())
        return references;
    const std::size_t body = table.Column("body");
    const std::size_t jd = table.Column("jd_tt");
    const std::size_t longitude = table.Column("longitude_deg");
    const std::size_t latitude = table.Column("latitude_deg");
    const std::size_t radius = table.Column("radius_au");
    const std::size_t x = table.Column("x_au");
    const std::size_t y = table.Column("y_au");
    const std::size_t z = table.Column("z_au");
    for (const auto& row : table.rows) {
        references.push_back({ row[body], std::stod(row[jd]),
            { std::stod(row[longitude]) * RadiansPerDegree, std::stod(row[latitude]) * RadiansPerDegree,
                std::stod(row[radius]) },
            { std::stod(row[x]), std::stod(row[y]), std::stod(row[z]) } });
    }
    return references;
}

double Wrapped(double angle)
{
    return std::remainder(angle, 2.0 * std::numbers::pi);
}

// The largest errors of one body in one span: longitude, latitude (arcsec),
// radius (au), position on the ICRS axes seen from the Sun (arcsec) and its
// distance (au).
struct Errors {
    double longitude = 0.0;
    double latitude = 0.0;
    double radius = 0.0;
    double direction = 0.0;
    double distance = 0.0;
    double meanLongitude = 0.0;
    int count = 0;
};

struct Bounds {
    double longitude;
    double latitude;
    double radius;
    double direction;
};

void Check(const char* body, EclipticSpherical (*ofDate)(double), Vector3 (*equatorial)(double),
    const Bounds (&bounds)[SpanCount])
{
    const auto references = ReadReferences();
    ASSERT_FALSE(references.empty()) << MissingReference(TableName);
    Errors errors[SpanCount];
    for (const auto& reference : references) {
        if (reference.body != body)
            continue;
        Errors& e = errors[SpanOf(reference.julianDay)];
        const EclipticSpherical p = ofDate(reference.julianDay);
        const double longitude = Wrapped(p.longitude - reference.ofDate.longitude) * ArcsecondsPerRadian;
        e.longitude = std::max(e.longitude, std::fabs(longitude));
        e.meanLongitude += longitude;
        e.latitude
            = std::max(e.latitude, std::fabs(p.latitude - reference.ofDate.latitude) * ArcsecondsPerRadian);
        e.radius = std::max(e.radius, std::fabs(p.radius - reference.ofDate.radius));
        const Vector3 r = equatorial(reference.julianDay);
        const Vector3 difference = r - reference.equatorial;
        const double along = Dot(difference, reference.equatorial) / Norm(reference.equatorial);
        const double across = std::sqrt(std::max(0.0, Dot(difference, difference) - along * along));
        e.direction = std::max(e.direction, across / Norm(reference.equatorial) * ArcsecondsPerRadian);
        e.distance = std::max(e.distance, std::fabs(along));
        ++e.count;
    }
    for (int s = 0; s < SpanCount; ++s) {
        const Errors& e = errors[s];
        SCOPED_TRACE(std::string(body) + ", " + Spans[s].name);
        ASSERT_GT(e.count, 0);
        std::printf("%s %s (%d): of date longitude %.4f\" (mean %.4f\"), latitude %.4f\", radius %.2e au; "
                    "ICRS direction %.4f\", distance %.2e au\n",
            body, Spans[s].name, e.count, e.longitude, e.meanLongitude / e.count, e.latitude, e.radius,
            e.direction, e.distance);
        EXPECT_LE(e.longitude, bounds[s].longitude);
        EXPECT_LE(e.latitude, bounds[s].latitude);
        EXPECT_LE(e.radius, bounds[s].radius);
        EXPECT_LE(e.direction, bounds[s].direction);
        EXPECT_LE(e.distance, bounds[s].radius);
    }
}

} // namespace

// Bounds: longitude and latitude of date (arcsec), radius (au), direction on
// the ICRS axes (arcsec). Measured on this draw, 1900-2100: the Earth 0.040",
// 0.025", 1.5e-7 au, 0.045"; Jupiter 0.49", 0.15", 5.8e-6 au, 0.50". Further
// out the series' truncation grows with the powers of time it drops, and
// VSOP87 itself departs from the ephemeris (Jupiter's terms were fitted over
// a shorter span): the Earth 0.64", 1.2", 1.9" in longitude in the years 0,
// -500, -1000; Jupiter 1.6", 3.3", 6.7" (8.1" in direction; 11" and 13" over
// 2000 instants of that year); in -4000 the Earth 28", Jupiter 6'.
TEST(Vsop87Accuracy, EarthAgainstTheEphemeris)
{
    const Bounds bounds[SpanCount] = {
        { 0.06, 0.04, 2.5e-7, 0.07 },
        { 1.0, 0.2, 7e-7, 0.5 },
        { 1.6, 0.5, 7e-7, 0.7 },
        { 2.5, 1.0, 2e-6, 1.0 },
        { 40, 30, 1.5e-5, 7 },
    };
    Check("earth", EarthEclipticOfDate, EarthEquatorialJ2000, bounds);
}

TEST(Vsop87Accuracy, JupiterAgainstTheEphemeris)
{
    const Bounds bounds[SpanCount] = {
        { 0.7, 0.25, 9e-6, 0.7 },
        { 2.5, 0.3, 1.6e-5, 3 },
        { 4.5, 1.4, 4e-5, 4 },
        { 9, 1.2, 1.3e-4, 11 },
        { 500, 50, 9e-4, 500 },
    };
    Check("jupiter", JupiterEclipticOfDate, JupiterEquatorialJ2000, bounds);
}
