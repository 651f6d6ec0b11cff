// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GalileanSatellites.h"

#include "Data.h"
#include "GalileanOffsets.h"

#include <cstddef>

namespace Proc {

namespace {

constexpr std::size_t SatelliteCount = 4;
constexpr double DataRecord::*AngleFields[SatelliteCount] = { &DataRecord::SatelliteAngle1,
    &DataRecord::SatelliteAngle2, &DataRecord::SatelliteAngle3, &DataRecord::SatelliteAngle4 };
constexpr double DataRecord::*RadiusFields[SatelliteCount] = { &DataRecord::SatelliteRadius1,
    &DataRecord::SatelliteRadius2, &DataRecord::SatelliteRadius3, &DataRecord::SatelliteRadius4 };
constexpr std::optional<double> DataRecord::*XFields[SatelliteCount] = { &DataRecord::SatelliteX1,
    &DataRecord::SatelliteX2, &DataRecord::SatelliteX3, &DataRecord::SatelliteX4 };

} // namespace

void ComputeGalileanSatellites(double jd)
{
    // The theory is evaluated whole before anything is written: a date it
    // cannot reduce leaves Data as it was.
    const GalileanOffsets offsets = ComputeGalileanOffsets(jd);
    const SatelliteOffsets& seen = offsets.fromEarth;
    Data.Satellite3MeanAnomaly = offsets.satellite3MeanAnomaly;
    Data.Satellite4MeanAnomaly = offsets.satellite4MeanAnomaly;
    for (std::size_t i = 0; i < SatelliteCount; ++i) {
        Data.*RadiusFields[i] = seen.radius[i];
        Data.*AngleFields[i] = seen.angle[i];
        Data.*XFields[i] = seen.x[i];
    }
}

} // namespace Proc
