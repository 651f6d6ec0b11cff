// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPress.h"

#include "JulianDay.h"

namespace Ui {

Outcome<Almanac::SatellitePaths> PressSatellitePaths(const SatellitePathsFields& fields)
{
    return RunPress([&] {
        const std::int16_t day = ReadWholeField(fields.txtJour, "txtJour");
        const std::int16_t month = ReadWholeField(fields.txtMois, "txtMois");
        const std::int16_t year = ReadWholeField(fields.txtAnnee, "txtAnnee");
        // 0 h UT of the day: no hour or minute that could overflow.
        const double start = JulianDayFor("txtAnnee", "txtMois", year, month, Proc::FractionalDay(day, 0, 0));
        const std::int16_t days = ReadWholeField(fields.txtNbJours, "txtNbJours");
        if (days < 1 || days > Almanac::MaxPathDays)
            throw Refusal { "txtNbJours",
                QStringLiteral("la valeur arrondie à l'entier doit être comprise entre 1 et %1.")
                    .arg(Almanac::MaxPathDays) };
        // Far enough from 1900 the satellites' angles can no longer be reduced.
        Almanac::SatellitePaths paths
            = ForField("txtAnnee", [&] { return Almanac::ComputeSatellitePaths(start, days); });
        paths.view = fields.view;
        return paths;
    });
}

} // namespace Ui
