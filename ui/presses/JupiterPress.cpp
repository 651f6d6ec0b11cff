// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JupiterPress.h"

#include "JulianDay.h"
#include "SatellitesAtInstant.h"

namespace Ui {

Outcome<JupiterResult> PressJupiter(const DateTimeFields& fields)
{
    return RunPress([&] {
        const std::int16_t minute = ReadWholeField(fields.txtMinute, "txtMinute");
        const std::int16_t hour = ReadWholeField(fields.txtHeure, "txtHeure");
        const std::int16_t day = ReadWholeField(fields.txtJour, "txtJour");
        const double dayWithFraction = FractionalDayFor("txtHeure", day, hour, minute);
        const std::int16_t month = ReadWholeField(fields.txtMois, "txtMois");
        const std::int16_t year = ReadWholeField(fields.txtAnnee, "txtAnnee");
        const double jd = JulianDayFor("txtAnnee", "txtMois", year, month, dayWithFraction);
        // The typed instant is UT. Far enough from 1900 the satellites' angles
        // can no longer be reduced.
        ForField("txtAnnee", [&] { Almanac::ComputeSatellitesAt(jd); });

        JupiterResult result;
        for (std::size_t i = 0; i < result.legend.size(); ++i)
            result.legend[i] = QString::fromUtf8(JupiterLegend[i].text);
        return result;
    });
}

void DrawJupiter(Proc::DrawingSurface& surface, Proc::WindowSize& window)
{
    // The chart cannot be refused: for satellites within 27 radii of Jupiter
    // its pixel and twip values stay far inside 16 bits.
    Proc::DrawGalileanSatellites(surface, window);
}

} // namespace Ui
