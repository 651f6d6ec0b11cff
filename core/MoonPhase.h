// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Phase of the Moon: the illuminated fraction at an instant, then the next new
// and full moon after a date by the mean-lunation method.
#pragma once

#include <cstdint>

namespace Proc {

// Runs two steps in one call, in this order.
//
// 1. Illuminated fraction, from Data.MoonMeanElongation (D),
//    Data.SunMeanAnomaly (M) and Data.MoonMeanAnomaly (M') as ComputeSun and
//    ComputeMoon left them for the instant of interest (degrees): the phase
//    angle, reduced into 0..360, gives k = (cos i + 1) / 2, written into
//    Data.IlluminatedFraction (0 new moon .. 1 full moon).
//
// 2. Next new and full moon from the date: year is the entered year,
//    dateJulianDay the Julian Day of the entered date at 0 h UT, and
//    yearStartJulianDay that of 1 January 0 h UT of the same year. A lunation
//    number is estimated from the fractional year (365-day years), rounded to
//    the nearest whole number (a fraction of exactly one half rounds down) for
//    the new moon and plus one half for the full moon; a phase found before
//    the date (strictly) is replaced by that of the next lunation, as often
//    as needed; a phase on or after the date by that of the lunation before
//    as long as that one does not lie before the date. The phases found are
//    thus, by these formulas, the first on or after the date. (Near 1900 one
//    step at most is taken; far from it the estimate drifts by up to 32
//    lunations.)
//    Writes Data.NewMoonJulianDay and Data.FullMoonJulianDay (Julian Days; the
//    theory counts dynamical time: a caller holding UT hands the dates
//    DynamicalFromUniversal and reads the phases UniversalFromDynamical) and
//    Data.NewMoonFirst (1 when the new moon found comes before the full moon
//    found, the Moon then waning; 0 otherwise, also on a tie).
//
// Every phase evaluation of step 2 overwrites Data.SunMeanAnomaly and
// Data.MoonMeanAnomaly with its own working M and M' (degrees, reduced): on
// return they hold those of the last evaluation, and the Sun and Moon values
// they held before are lost, step 1 having used them. Data.MoonMeanElongation
// is left as it is.
// Raises DomainError(AngleReduction) when an angle cannot be reduced (a
// non-finite date or mean element), DomainError(LunationSearch) when the
// phase lies more than 64 lunations from the estimate (a date that is not in
// the year given).
void ComputeMoonPhase(std::int16_t year, double dateJulianDay, double yearStartJulianDay);

// Julian Day of the phase of lunation value k, counted from the new moon of
// January 1900: a whole k for a new moon, a whole k plus one half for a full
// moon. The mean time of the phase corrected by thirteen periodic terms, in
// dynamical time. Writes its working M and M' (degrees, reduced) into
// Data.SunMeanAnomaly and Data.MoonMeanAnomaly.
// Raises DomainError(AngleReduction) when an angle cannot be reduced.
double PhaseTime(double k);

} // namespace Proc
