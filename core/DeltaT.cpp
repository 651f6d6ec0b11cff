// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeltaT.h"

#include "DeltaTRecord.h"

#include <cmath>
#include <iterator>

namespace Proc {

namespace {

// The long-term parabola -20 + 32 u^2 seconds, u in centuries from 1820.
constexpr double ParabolaOriginYear = 1820.0;
constexpr double YearsPerCentury = 100.0;
constexpr double ParabolaConstant = -20.0; // seconds
constexpr double ParabolaSquare = 32.0; // seconds per century squared

double LongTermParabola(double decimalYear)
{
    const double u = (decimalYear - ParabolaOriginYear) / YearsPerCentury;
    return ParabolaConstant + ParabolaSquare * u * u;
}

// One piece of the model: from its first year up to the next piece's, a
// polynomial in t = (y - origin) / unit, coefficients from t^0 upward.
struct DeltaTPiece {
    double firstYear;
    double originYear;
    double unitYears;
    double coefficients[8];
};

// In the order of the years; before the first piece comes the parabola.
constexpr DeltaTPiece Pieces[] = {
    { -500.0, 0.0, 100.0,
        { 10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521, 0.0 } },
    { 500.0, 1000.0, 100.0,
        { 1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073, 0.0 } },
    { 1600.0, 1600.0, 1.0, { 120.0, -0.9808, -0.01532, 1.0 / 7129.0, 0.0, 0.0, 0.0, 0.0 } },
    { 1700.0, 1700.0, 1.0, { 8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0, 0.0, 0.0, 0.0 } },
    { 1800.0, 1800.0, 1.0,
        { 13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
            0.000000000875 } },
    { 1860.0, 1860.0, 1.0, { 7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0, 0.0, 0.0 } },
    { 1900.0, 1900.0, 1.0, { -2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0.0, 0.0, 0.0 } },
    { 1920.0, 1920.0, 1.0, { 21.20, 0.84493, -0.076100, 0.0020936, 0.0, 0.0, 0.0, 0.0 } },
    { 1941.0, 1950.0, 1.0, { 29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0, 0.0, 0.0, 0.0, 0.0 } },
    { 1961.0, 1975.0, 1.0, { 45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0, 0.0, 0.0, 0.0, 0.0 } },
    { 1986.0, 2000.0, 1.0, { 63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599, 0.0, 0.0 } },
    { 2005.0, 2000.0, 1.0, { 62.92, 0.32217, 0.005589, 0.0, 0.0, 0.0, 0.0, 0.0 } },
};

// From 2050 to 2150 the parabola less a linear term that joins it to the
// extrapolation of 2005-2050: -0.5628 (2150 - y) seconds.
constexpr double JoinFirstYear = 2050.0;
constexpr double JoinLastYear = 2150.0;
constexpr double JoinSlope = 0.5628; // seconds per year

double PolynomialOf(const DeltaTPiece& piece, double decimalYear)
{
    const double t = (decimalYear - piece.originYear) / piece.unitYears;
    double sum = 0.0;
    for (int i = 7; i >= 0; --i)
        sum = sum * t + piece.coefficients[i];
    return sum;
}

// A few steps suffice: Delta T changes by less than 1e-5 s per second even
// at the 16-bit years' ends, so each step shrinks the error by as much.
constexpr int InverseSteps = 4;

// The polynomials of Espenak and Meeus, for every year.
double ModelSeconds(double decimalYear)
{
    // Before -500 and from 2150 on, and outside -1999..3000 that the model
    // covers, the long-term parabola.
    if (decimalYear < Pieces[0].firstYear || decimalYear >= JoinLastYear)
        return LongTermParabola(decimalYear);
    if (decimalYear >= JoinFirstYear)
        return LongTermParabola(decimalYear) - JoinSlope * (JoinLastYear - decimalYear);
    const DeltaTPiece* piece = &Pieces[0];
    for (const DeltaTPiece& next : Pieces) {
        if (decimalYear >= next.firstYear)
            piece = &next;
    }
    return PolynomialOf(*piece, decimalYear);
}

using DeltaTRecord::Years;
constexpr const DeltaTRecord::Observed& FirstObserved = Years[0];
constexpr const DeltaTRecord::Observed& LastObserved = Years[std::size(Years) - 1];

// The polynomials are eased into the first observed value over the years
// before it, so that no jump marks where the record begins.
constexpr double EasingYears = 20.0;

// The record read between its years, along a straight line.
double ObservedSeconds(double decimalYear)
{
    const DeltaTRecord::Observed* after = std::begin(Years) + 1;
    while (after != std::end(Years) - 1 && after->year <= decimalYear)
        ++after;
    const DeltaTRecord::Observed& before = *(after - 1);
    const double fraction = (decimalYear - before.year) / (after->year - before.year);
    return before.seconds + (after->seconds - before.seconds) * fraction;
}

} // namespace

double DecimalYear(double julianDay)
{
    return 2000.0 + (julianDay - JulianDayOf2000Jan1) / DaysPerGregorianYear;
}

int FirstObservedYear()
{
    return FirstObserved.year;
}

int LastObservedYear()
{
    return LastObserved.year;
}

double DeltaTSeconds(double decimalYear)
{
    const double first = FirstObserved.year;
    const double last = LastObserved.year;
    if (decimalYear >= first && decimalYear <= last)
        return ObservedSeconds(decimalYear);
    // A prediction: the model's change since the last year observed, from
    // the value observed then.
    if (decimalYear > last)
        return LastObserved.seconds + (ModelSeconds(decimalYear) - ModelSeconds(last));
    const double easingStart = first - EasingYears;
    if (decimalYear >= easingStart) {
        const double gap = FirstObserved.seconds - ModelSeconds(first);
        return ModelSeconds(decimalYear) + gap * ((decimalYear - easingStart) / EasingYears);
    }
    return ModelSeconds(decimalYear);
}

double DynamicalFromUniversal(double julianDayUT)
{
    return julianDayUT + DeltaTSeconds(DecimalYear(julianDayUT)) / SecondsPerDay;
}

double UniversalFromDynamical(double julianDayTT)
{
    double julianDayUT = julianDayTT;
    for (int step = 0; step < InverseSteps; ++step)
        julianDayUT = julianDayTT - DeltaTSeconds(DecimalYear(julianDayUT)) / SecondsPerDay;
    return julianDayUT;
}

} // namespace Proc
