// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingDescriptions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Ui {

namespace {

// A number with one decimal after a comma, as a French sentence writes it.
QString FrenchOneDecimal(double value)
{
    return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Rounded to one decimal, halves to even.
double OneDecimal(double value)
{
    return std::nearbyint(value * 10.0) / 10.0;
}

} // namespace

QString MoonDescription(double illuminatedFraction, std::int16_t newMoonFirst)
{
    // nearbyint rounds halves to the even neighbour, as every conversion here.
    const double percent = std::nearbyint(illuminatedFraction * 100.0);
    return QString::fromUtf8("Lune éclairée à %1 %, %2")
        .arg(QString::number(percent, 'f', 0),
            newMoonFirst ? QString::fromUtf8("décroissante") : QStringLiteral("croissante"));
}

QString SatellitesDescription(std::array<SatelliteSeen, 4> satellites)
{
    // X grows toward the west: the east comes first.
    std::stable_sort(satellites.begin(), satellites.end(),
        [](const SatelliteSeen& a, const SatelliteSeen& b) { return a.x < b.x; });
    QStringList parts;
    for (const SatelliteSeen& s : satellites) {
        const double distance = OneDecimal(std::fabs(s.x));
        const bool behind = s.angle >= 90.0 && s.angle <= 270.0;
        QString part = s.name + QStringLiteral(" : ");
        // Within a twentieth of a radius it stands on the line of sight.
        if (distance > 0.0) {
            // French takes the singular below two.
            part += FrenchOneDecimal(distance)
                + (distance < 2.0 ? QStringLiteral(" rayon") : QStringLiteral(" rayons"))
                + (s.x > 0 ? QStringLiteral(" à l'ouest, ") : QStringLiteral(" à l'est, "));
        }
        part += behind ? QString::fromUtf8("derrière la planète") : QString::fromUtf8("devant la planète");
        parts << part;
    }
    return parts.join(QStringLiteral(" ; "));
}

} // namespace Ui
