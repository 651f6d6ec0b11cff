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
//    the date (strictly) is replaced once by that of the next lunation. As
//    the estimate can round past a phase still to come on the date itself,
//    a phase found that did not step is replaced by that of the lunation
//    before when that one does not lie before the date.
//    Writes Data.NewMoonJulianDay and Data.FullMoonJulianDay (Julian Days; the
//    theory counts dynamical time, so read as UT they run late by Delta T,
//    about a minute around 2000) and
//    Data.NewMoonFirst (1 when the new moon found comes before the full moon
//    found, the Moon then waning; 0 otherwise, also on a tie).
//
// Every phase evaluation of step 2 overwrites Data.SunMeanAnomaly and
// Data.MoonMeanAnomaly with its own working M and M' (degrees, reduced): on
// return they hold those of the last evaluation, and the Sun and Moon values
// they held before are lost, step 1 having used them. Data.MoonMeanElongation
// is left as it is.
// Raises DomainError(AngleReduction) when an angle cannot be reduced (a
// non-finite date or mean element).
void ComputeMoonPhase(std::int16_t year, double dateJulianDay, double yearStartJulianDay);

} // namespace Proc
