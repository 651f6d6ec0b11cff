// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePaths.h"

#include "Data.h"
#include "GalileanSatellites.h"
#include "JulianDay.h"
#include "SatellitesAtInstant.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace Almanac {

using Proc::Data;

namespace {

constexpr int SatelliteCount = 4;
// Half the planet's band: the disc's edge lies one equatorial radius from
// the centre line.
constexpr double DiscEdge = 1.0;
constexpr int SamplesPerDay = static_cast<int>(HoursPerDay / PathStepHours);

enum class SampleState { Clear, Transit, Hidden };

SampleState StateOf(double x, double angle)
{
    if (std::fabs(x) >= DiscEdge)
        return SampleState::Clear;
    return HiddenBehindJupiter(x, angle) ? SampleState::Hidden : SampleState::Transit;
}

PathSide SideOf(SampleState state)
{
    return state == SampleState::Transit ? PathSide::Transit : PathSide::Clear;
}

// Splits one satellite's samples into the runs that are drawn, each ending
// where the line meets the disc's edge, and records those meetings.
void TraceSatellite(int satellite, const std::vector<double>& hours, const std::vector<double>& x,
    const std::vector<double>& angle, SatellitePaths& paths)
{
    std::optional<PathSegment> run;
    auto close = [&] {
        if (run)
            paths.segments.push_back(std::move(*run));
        run.reset();
    };
    auto open = [&](SampleState state, PathPoint first) {
        if (state != SampleState::Hidden)
            run = PathSegment { satellite, SideOf(state), { first } };
    };

    SampleState previous = StateOf(x[0], angle[0]);
    open(previous, { x[0], hours[0] });
    for (std::size_t k = 1; k < hours.size(); ++k) {
        const PathPoint sample { x[k], hours[k] };
        const SampleState state = StateOf(x[k], angle[k]);
        if (state == previous) {
            if (run)
                run->points.push_back(sample);
            continue;
        }
        if (state != SampleState::Clear && previous != SampleState::Clear) {
            // From in front straight to behind: the planet would have to be
            // crossed within one sample, which no satellite does. Break the
            // line at the sample.
            close();
            open(state, sample);
        } else {
            // The line meets the disc's edge, on the side of the sample that
            // lies outside it, between the two samples.
            const double outsideX = state == SampleState::Clear ? x[k] : x[k - 1];
            const double edge = std::copysign(DiscEdge, outsideX);
            const double t = (edge - x[k - 1]) / (x[k] - x[k - 1]);
            const PathPoint meeting { edge, hours[k - 1] + t * (hours[k] - hours[k - 1]) };
            const bool entering = previous == SampleState::Clear;
            const SampleState inside = entering ? state : previous;
            paths.crossings.push_back({ satellite, meeting.hours, entering, inside == SampleState::Hidden });
            if (run)
                run->points.push_back(meeting);
            close();
            open(state, meeting);
            if (run)
                run->points.push_back(sample);
        }
        previous = state;
    }
    close();
}

} // namespace

bool HiddenBehindJupiter(double x, double angle)
{
    return std::fabs(x) < DiscEdge && Proc::OnFarSideOfJupiter(angle);
}

SatellitePaths ComputeSatellitePaths(double startJulianDay, int days, ChartView view)
{
    if (days < 1 || days > MaxPathDays)
        throw std::invalid_argument("day count out of range");

    SatellitePaths paths;
    paths.startJulianDay = startJulianDay;
    paths.days = days;
    paths.view = view;
    const int samples = days * SamplesPerDay + 1;
    paths.julianDays.reserve(samples);
    paths.hours.reserve(samples);
    for (int i = 0; i < SatelliteCount; ++i) {
        paths.x[i].reserve(samples);
        paths.angle[i].reserve(samples);
    }

    const double sign = view == ChartView::Telescope ? -1.0 : 1.0;
    for (int k = 0; k < samples; ++k) {
        const double hours = k * PathStepHours;
        // Every 0 h is startJulianDay plus a whole number of days, exactly.
        const double jd = startJulianDay + hours / HoursPerDay;
        ComputeSatellitesAt(jd);
        paths.julianDays.push_back(jd);
        paths.hours.push_back(hours);
        const double xs[SatelliteCount]
            = { *Data.SatelliteX1, *Data.SatelliteX2, *Data.SatelliteX3, *Data.SatelliteX4 };
        const double us[SatelliteCount]
            = { Data.SatelliteAngle1, Data.SatelliteAngle2, Data.SatelliteAngle3, Data.SatelliteAngle4 };
        for (int i = 0; i < SatelliteCount; ++i) {
            paths.x[i].push_back(sign * xs[i]);
            paths.angle[i].push_back(us[i]);
        }
    }

    for (int i = 0; i < SatelliteCount; ++i)
        TraceSatellite(i, paths.hours, paths.x[i], paths.angle[i], paths);

    paths.dayLines.reserve(days + 1);
    for (int d = 0; d <= days; ++d) {
        Proc::CalendarFromJulianDay(startJulianDay + d);
        paths.dayLines.push_back({ d * HoursPerDay, static_cast<int>(*Data.CalDay) });
    }
    return paths;
}

} // namespace Almanac
