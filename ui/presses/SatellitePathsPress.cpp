// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPress.h"

#include "JulianDay.h"

namespace Ui {

Outcome<Almanac::SatellitePaths> PressSatellitePaths(const SatellitePathsFields& fields)
{
    return RunPress([&] {
        const std::int16_t day = ReadWholeField(fields.txtJour, "txtJour");
        const std::int16_t month = ReadMonthField(fields.txtMois, "txtMois");
        const std::int16_t year = ReadSatelliteYearField(fields.txtAnnee, "txtAnnee");
        // 0 h UT of the day: no hour or minute that could overflow.
        const double start = JulianDayFor("txtAnnee", "txtMois", year, month, Proc::FractionalDay(day, 0, 0));
        const std::int16_t days = ReadWholeField(fields.txtNbJours, "txtNbJours");
        if (days < 1 || days > Almanac::MaxPathDays)
            throw Refusal { "txtNbJours",
                QStringLiteral("la valeur arrondie à l'entier doit être comprise entre 1 et %1.")
                    .arg(Almanac::MaxPathDays) };
        // A month or a day far beyond the calendar's can still carry the
        // paths out of the years whose angles reduce.
        Almanac::SatellitePaths paths;
        try {
            paths = Almanac::ComputeSatellitePaths(start, days);
        } catch (const Proc::ComputationError&) {
            throw Refusal { "txtAnnee", FieldError::ExpectedSatelliteYear() };
        }
        paths.view = fields.view;
        return paths;
    });
}

} // namespace Ui
