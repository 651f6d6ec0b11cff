// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenonVisibility.h"

namespace Almanac {

Visibility VisibilityOf(double jupiterAltitude, double sunAltitude)
{
    if (jupiterAltitude < JupiterLowestAltitude)
        return Visibility::JupiterSet;
    if (sunAltitude > SunHighestAltitude)
        return Visibility::Daylight;
    return Visibility::Visible;
}

PhenomenonSky SkyAt(double julianDayUT, const ObserverPlace& place)
{
    const double jupiter = JupiterAltitude(julianDayUT, place);
    const double sun = SunAltitude(julianDayUT, place);
    return { jupiter, sun, VisibilityOf(jupiter, sun) };
}

} // namespace Almanac
