// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JupiterPress.h"

#include "Data.h"
#include "DrawingDescriptions.h"
#include "JulianDay.h"
#include "SatellitesAtInstant.h"

namespace Ui {

namespace {

// The satellites as ComputeSatellitesAt has just left them in Data,
// named as the legend names them (its text after the numeral).
std::array<SatelliteSeen, 4> SatellitesSeen()
{
    const Proc::DataRecord& d = Proc::Data;
    const double x[4] = { *d.SatelliteX1, *d.SatelliteX2, *d.SatelliteX3, *d.SatelliteX4 };
    const double angle[4] = { d.SatelliteAngle1, d.SatelliteAngle2, d.SatelliteAngle3, d.SatelliteAngle4 };
    std::array<SatelliteSeen, 4> seen;
    for (std::size_t i = 0; i < seen.size(); ++i)
        seen[i]
            = { QString::fromUtf8(JupiterLegend[i].text).section(QStringLiteral(" : "), 1), x[i], angle[i] };
    return seen;
}

} // namespace

Outcome<JupiterResult> PressJupiter(const DateTimeFields& fields)
{
    return RunPress([&] {
        const std::int16_t minute = ReadWholeField(fields.txtMinute, "txtMinute");
        const std::int16_t hour = ReadHourField(fields.txtHeure, "txtHeure");
        const std::int16_t day = ReadWholeField(fields.txtJour, "txtJour");
        const double dayWithFraction = FractionalDayFor("txtHeure", day, hour, minute);
        const std::int16_t month = ReadMonthField(fields.txtMois, "txtMois");
        const std::int16_t year = ReadSatelliteYearField(fields.txtAnnee, "txtAnnee");
        const double jd = JulianDayFor("txtAnnee", "txtMois", year, month, dayWithFraction);
        // The typed instant is UT. A month or a day far beyond the calendar's
        // can still carry it out of the years whose angles reduce.
        try {
            Almanac::ComputeSatellitesAt(jd);
        } catch (const Proc::ComputationError&) {
            throw Refusal { "txtAnnee", FieldError::ExpectedSatelliteYear() };
        }

        JupiterResult result;
        for (std::size_t i = 0; i < result.legend.size(); ++i)
            result.legend[i] = QString::fromUtf8(JupiterLegend[i].text);
        result.description = SatellitesDescription(SatellitesSeen());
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
