// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitesAtInstant.h"

#include "DeltaT.h"
#include "GalileanSatellites.h"

namespace Almanac {

void ComputeSatellitesAt(double julianDayUT)
{
    Proc::ComputeGalileanSatellites(Proc::DynamicalFromUniversal(julianDayUT));
}

} // namespace Almanac
