// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenonVisibility.h"

#include "DeltaT.h"
#include "SiderealTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace Almanac {

// Judges whether Jupiter can be observed from a place, from its altitude and the Sun's. A single
// instant is computed directly; a span first tabulates both bodies at regular nodes, then
// interpolates for each query. Both ways end in the same classification, so their verdicts can
// differ only through the small interpolation error near a limit.
Visibility VisibilityOf(double jupiterAltitude, double sunAltitude)
{
    // Tested first, so a low Jupiter wins over daylight; exactly 5 and -6 degrees still count as
    // visible.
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

namespace {

// The places are evaluated every NodeStep days: the Sun moves 4 deg between
// nodes, Jupiter less than 1 deg against the stars, and the cubics through
// four nodes follow them within 0.5".
constexpr double NodeStep = 4.0;

// Lagrange's cubic weights at u (in [1, 2]) from the nodes 0 .. 3.
std::array<double, 4> CubicWeights(double u)
{
    // The weights sum to 1; at u = 1.5 they are -1/16, 9/16, 9/16, -1/16.
    return { -(u - 1.0) * (u - 2.0) * (u - 3.0) / 6.0, u * (u - 2.0) * (u - 3.0) / 2.0,
        -u * (u - 1.0) * (u - 3.0) / 2.0, u * (u - 1.0) * (u - 2.0) / 6.0 };
}

} // namespace

SkySpan::SkySpan(double firstUT, double lastUT)
    : deltaT_(Proc::DynamicalFromUniversal(firstUT) - firstUT)
    , origin_(firstUT - 1.0 - NodeStep)
{
    // Node 0 lies five days before firstUT, which thus sits at position 1.25; the three extra
    // nodes keep two beyond any instant up to a day past lastUT.
    const auto count = static_cast<std::size_t>(std::ceil((lastUT + 1.0 - origin_) / NodeStep)) + 3;
    for (std::size_t i = 0; i < count; ++i) {
        const double ut = origin_ + static_cast<double>(i) * NodeStep;
        const double tt = ut + deltaT_;
        const SunAndJupiter apparent = ApparentSunAndJupiter(tt);
        sun_.push_back(apparent.sun);
        jupiter_.push_back(apparent.jupiter);
        // Only this slowly varying difference is tabulated: sidereal time itself makes a full turn
        // daily, too fast for four-day nodes.
        equinox_.push_back(GreenwichApparentSiderealTime(ut, tt) - GreenwichMeanSiderealTime(ut, tt));
    }
}

PhenomenonSky SkySpan::SkyAt(double julianDayUT, const ObserverPlace& place) const
{
    const double position = (julianDayUT - origin_) / NodeStep;
    // Clamped before the cast, since converting a negative double to an unsigned type is
    // undefined.
    auto i = static_cast<std::size_t>(std::max(0.0, std::floor(position) - 1.0));
    if (i + 3 >= sun_.size())
        i = sun_.size() - 4;
    const std::array<double, 4> w = CubicWeights(position - static_cast<double>(i));
    Vector3 sun { 0.0, 0.0, 0.0 }, jupiter { 0.0, 0.0, 0.0 };
    double equation = 0.0;
    for (std::size_t k = 0; k < 4; ++k) {
        sun = sun + w[k] * sun_[i + k];
        jupiter = jupiter + w[k] * jupiter_[i + k];
        equation += w[k] * equinox_[i + k];
    }
    const ObserverFrame frame
        = ObserverFrameAt(place, GreenwichMeanSiderealTime(julianDayUT, julianDayUT + deltaT_) + equation);
    const double sunTrue = TrueAltitude(sun, frame), jupiterTrue = TrueAltitude(jupiter, frame);
    const double sunAltitude = sunTrue + RefractionOfTrueAltitude(sunTrue);
    const double jupiterAltitude = jupiterTrue + RefractionOfTrueAltitude(jupiterTrue);
    return { jupiterAltitude, sunAltitude, VisibilityOf(jupiterAltitude, sunAltitude) };
}

} // namespace Almanac
