// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sun.h"

#include "Angles.h"
#include "Data.h"
#include "Polynomial.h"

namespace Proc {

namespace {
// Mean anomaly of the Sun, degrees, in T (Julian centuries from JD 2415020.0).
constexpr Polynomial SunMeanAnomalyPolynomial { 358.47583, 35999.04975, -0.00015, -0.0000033 };
} // namespace

void ComputeSun()
{
    const double t = Data.JulianCenturies;
    Data.SunMeanAnomaly = NormalizeDegrees(Sum(SunMeanAnomalyPolynomial, t, TimePowers(t)));
}

} // namespace Proc
