// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsTip.h"

#include "Data.h"
#include "DeltaT.h"
#include "GalileanApparent.h"
#include "GalileanOffsets.h"
#include "SatellitePhenomenaTable.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace Ui {

namespace {

// Builds the hover text for one minute of a chart: a date line, then one line a satellite. The
// minute is first held within the chart, then turned into a Julian day in UT, and that day into
// dynamical time, from which the satellites' offsets are computed. Offsets seen from the Earth
// give the written positions, the passages and the occultations; those seen from the Sun give the
// shadows and the eclipses.
constexpr int MinutesPerDay = 1440;
constexpr int MinutesPerHour = 60;

// A size in radii to two decimals, « rayon » below 2 as French counts.
QString Radii(double value, const QLocale& locale)
{
    // Rounding comes before the choice of word so that both agree: 1.996 becomes 2.00 and takes «
    // rayons », 1.994 becomes 1.99 and takes « rayon ». The sign is dropped because the caller
    // writes it as a direction.
    const double size = std::round(std::fabs(value) * 100) / 100;
    QString number = QString::number(size, 'f', 2);
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    return number + (size < 2 ? QStringLiteral(" rayon") : QStringLiteral(" rayons"));
}

} // namespace

QString SatellitePathsTip(
    const Almanac::SatellitePaths& paths, int minutes, const QLocale& locale, const HoursZone& hours)
{
    // To the chart's end: in local time its days may be 23 or 25 hours long.
    const int end = static_cast<int>(std::lround(paths.dayLines.back().hours * MinutesPerHour));
    minutes = std::clamp(minutes, 0, end);
    const int dayIndex = std::min(minutes / MinutesPerDay, paths.days);
    const Almanac::DayLine& day = paths.dayLines.at(static_cast<std::size_t>(dayIndex));
    const int ofDay = minutes - dayIndex * MinutesPerDay;
    QString text = QStringLiteral("%1/%2/%3 %4:%5 TU")
                       .arg(day.day, 2, 10, QLatin1Char('0'))
                       .arg(day.month, 2, 10, QLatin1Char('0'))
                       .arg(day.year)
                       .arg(ofDay / MinutesPerHour, 2, 10, QLatin1Char('0'))
                       .arg(ofDay % MinutesPerHour, 2, 10, QLatin1Char('0'));

    // The cast comes before the division, or the part of a day would be lost: 90 minutes add
    // 0.0625.
    const double jd = paths.startJulianDay + static_cast<double>(minutes) / MinutesPerDay;
    if (hours.shown == HoursShown::Local) {
        // The date and the time of the zone at that instant, its hours named;
        // the shared record as it was.
        const Proc::DataRecord kept = Proc::Data;
        const Almanac::CivilMinute at = ShownMinute(hours, jd);
        Proc::Data = kept;
        text = QStringLiteral("%1/%2/%3 %4:%5 %6")
                   .arg(at.day, 2, 10, QLatin1Char('0'))
                   .arg(at.month, 2, 10, QLatin1Char('0'))
                   .arg(at.year)
                   .arg(at.hour, 2, 10, QLatin1Char('0'))
                   .arg(at.minute, 2, 10, QLatin1Char('0'))
                   .arg(ZoneMark(hours, jd));
    }
    // The chart's theory: L1.2 within its years, the short theory beyond.
    const double tt = Proc::DynamicalFromUniversal(jd);
    Proc::SatelliteOffsets earth, sun;
    // The short theory leaves these starting values as they are; its facing of 1 lets the shadow
    // test below depend on position alone.
    double earthRatio = Proc::JupiterPolarRatio, sunRatio = Proc::JupiterPolarRatio;
    std::array<double, 4> facing { 1, 1, 1, 1 };
    if (paths.samples.precise) {
        const Almanac::ApparentOffsets offsets
            = Almanac::GalileanApparentOffsets(Almanac::GalileanSceneAt(tt));
        earth = offsets.fromEarth;
        sun = offsets.fromSun;
        earthRatio = offsets.earthPolarRatio;
        sunRatio = offsets.sunPolarRatio;
        facing = offsets.shadowFacing;
    } else {
        const Proc::GalileanOffsets offsets = Proc::ComputeGalileanOffsets(tt);
        earth = offsets.fromEarth;
        sun = offsets.fromSun;
    }
    for (int i = 0; i < 4; ++i) {
        // X grows toward celestial west, Y toward Jupiter's north.
        text += QStringLiteral("\n%1 : X %2 %3, Y %4 %5")
                    .arg(SatelliteName(i), Radii(earth.x[i], locale),
                        earth.x[i] < 0 ? QStringLiteral("à l'est") : QStringLiteral("à l'ouest"),
                        Radii(earth.y[i], locale),
                        earth.y[i] < 0 ? QStringLiteral("au sud") : QStringLiteral("au nord"));
        // The four tests are independent, so one satellite can have several phenomena named, such
        // as a passage and a shadow together.
        QStringList under;
        if (Almanac::OverDiscNearSide(earth.x[i], earth.y[i], earth.angle[i], earthRatio))
            under << QStringLiteral("passage devant le disque");
        if (Almanac::OverDiscFarSide(earth.x[i], earth.y[i], earth.angle[i], earthRatio))
            under << QStringLiteral("occultation derrière le disque");
        // Seen from the Sun, a satellite in front of the disc casts its shadow there and one
        // behind it is eclipsed, so the same two tests serve again with the Sun's offsets and
        // ratio.
        if (Almanac::OverDiscNearSide(sun.x[i], sun.y[i], sun.angle[i], sunRatio) && facing[i] > 0)
            under << QStringLiteral("ombre sur le disque");
        if (Almanac::OverDiscFarSide(sun.x[i], sun.y[i], sun.angle[i], sunRatio))
            under << QStringLiteral("éclipse dans l'ombre de Jupiter");
        if (!under.isEmpty())
            text += QStringLiteral(" — ") + under.join(QStringLiteral(", "));
    }
    return text;
}

} // namespace Ui
