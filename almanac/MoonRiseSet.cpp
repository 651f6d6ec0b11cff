// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoonRiseSet.h"

#include "DeltaT.h"
#include "GeocentricMoon.h"
#include "LagrangeWeights.h"
#include "SiderealTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace Almanac {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;
constexpr double KilometresPerAu = 149597870.700;
// The Moon's mean radius, km (IAU).
constexpr double MoonRadiusKm = 1737.4;
// The theory is evaluated every NodeStep days and read in between on the
// polynomial through the NodeCount nodes around the instant (Lagrange's
// form), 25 nodes for a month. Against the theory evaluated at each instant
// the rises and sets move by 0.61 s at most up to 60 deg of latitude and
// 3.1 s beyond, where the Moon meets the horizon at a slant (over 39,754
// events at 12 latitudes from -60 to 70 deg, 120 days in each of 1900,
// 1990, 2026, 2050 and 2100); the cubic through four daily nodes, 36 nodes
// a month, moved them by 0.95 s and 7.3 s.
constexpr double NodeStep = 2.0;
constexpr int NodeCount = 10;
// The altitude is scanned every ScanStep days for the horizon crossings; the
// Moon's altitude changes sign at most once in that time but in a graze of
// the horizon, near the poles.
constexpr double ScanStep = 20.0 / 1440.0;
// Scan steps looked over at once where the Moon stands far from the horizon.
constexpr int ScanAhead = 3;
// The crossings are refined to this, days (about 5 ms).
constexpr double Tolerance = 6e-8;

// The Moon's geocentric position (au) on the true equator and equinox of
// date, and the equation of the equinoxes, at the nodes.
class MoonNodes {
public:
    MoonNodes(double firstUT, double lastUT)
        : deltaT_(Proc::DynamicalFromUniversal(firstUT) - firstUT)
        , origin_(firstUT - (NodeCount / 2 - 1) * NodeStep)
    {
        const auto count
            = static_cast<std::size_t>(std::ceil((lastUT - origin_) / NodeStep)) + NodeCount / 2 + 1;
        moon_.reserve(count);
        equinox_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const double ut = origin_ + static_cast<double>(i) * NodeStep;
            const double tt = ut + deltaT_;
            moon_.push_back((1.0 / KilometresPerAu) * GeocentricMoonTrueEquator(tt));
            equinox_.push_back(GreenwichApparentSiderealTime(ut, tt) - GreenwichMeanSiderealTime(ut, tt));
        }
    }

    // The altitude of the upper limb plus the horizon refraction, degrees.
    double limb(double ut, const ObserverPlace& place) const
    {
        constexpr std::size_t Count = NodeCount;
        const double position = (ut - origin_) / NodeStep;
        auto i = static_cast<std::size_t>(std::floor(position)) - (Count / 2 - 1);
        if (i + Count > moon_.size())
            i = moon_.size() - Count;
        // Lagrange's weights at u from the nodes i .. i + Count - 1 (u in
        // [Count / 2 - 1, Count / 2)).
        const std::array<double, Count> w = LagrangeWeights<Count>(position - static_cast<double>(i));
        Vector3 moon { 0.0, 0.0, 0.0 };
        double equation = 0.0;
        for (std::size_t k = 0; k < Count; ++k) {
            moon = moon + w[k] * moon_[i + k];
            equation += w[k] * equinox_[i + k];
        }
        const double sidereal = GreenwichMeanSiderealTime(ut, ut + deltaT_) + equation;
        const ObserverFrame frame = ObserverFrameAt(place, sidereal);
        const double distance = Norm(moon - frame.position) * KilometresPerAu;
        const double semidiameter = std::asin(MoonRadiusKm / distance) / RadiansPerDegree;
        return TrueAltitude(moon, frame) + semidiameter + HorizonRefraction;
    }

private:
    double deltaT_;
    double origin_;
    std::vector<Vector3> moon_;
    std::vector<double> equinox_;
};

// The instant in [a, b] where the limb's altitude, of opposite signs fa and
// fb at the ends, is zero: regula falsi with the Illinois change.
double Crossing(const MoonNodes& nodes, const ObserverPlace& place, double a, double fa, double b, double fb)
{
    int side = 0;
    for (int i = 0; i < 60 && b - a > Tolerance; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = nodes.limb(c, place);
        if ((fc > 0.0) == (fb > 0.0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2.0;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2.0;
            side = 1;
        }
        if (fc == 0.0)
            return c;
    }
    return (a * fb - b * fa) / (fb - fa);
}

} // namespace

double MoonUpperLimbAboveHorizon(double julianDayUT, const ObserverPlace& place)
{
    return MoonNodes(julianDayUT, julianDayUT).limb(julianDayUT, place);
}

std::vector<MoonRiseSet> MoonRiseSetOfDays(const std::vector<double>& bounds, const ObserverPlace& place)
{
    std::vector<MoonRiseSet> days;
    if (bounds.size() < 2)
        return days;
    for (std::size_t i = 1; i < bounds.size(); ++i)
        if (!(bounds[i] >= bounds[i - 1]))
            throw std::invalid_argument("MoonRiseSetOfDays: the bounds must not decrease");
    const MoonNodes nodes(bounds.front(), bounds.back());
    // The fastest the limb's altitude can change, degrees a day: the sky's
    // turn of 15.04 deg an hour, less the Moon's own motion east, times
    // cos(latitude) at most; the Moon's motion in declination (under
    // 0.3 deg an hour) and the change of its parallax with its altitude
    // (under 0.25 deg an hour) besides; with a margin.
    const double reach = 24.0 * (15.5 * std::cos(place.latitude * RadiansPerDegree) + 1.0);
    days.reserve(bounds.size() - 1);
    for (std::size_t d = 0; d + 1 < bounds.size(); ++d) {
        const double start = bounds[d], end = bounds[d + 1];
        MoonRiseSet day { std::nullopt, std::nullopt, false };
        double a = start, fa = nodes.limb(a, place);
        day.upAtStart = fa > 0.0;
        const int steps = static_cast<int>(std::ceil((end - start) / ScanStep));
        auto scanAt = [&](int k) { return k == steps ? end : start + k * ScanStep; };
        // The step last read ahead, and its value.
        int known = 0;
        double fknown = 0.0;
        for (int k = 1; k <= steps; ++k) {
            // Some steps ahead first: where the Moon cannot have reached the
            // horizon in between, the steps between are passed over.
            const int ahead = std::min(k - 1 + ScanAhead, steps);
            if (k > known && ahead > k) {
                const double far = scanAt(ahead), ffar = nodes.limb(far, place);
                if ((fa > 0.0) == (ffar > 0.0) && std::abs(fa) + std::abs(ffar) > reach * (far - a)) {
                    a = far;
                    fa = ffar;
                    k = ahead;
                    continue;
                }
                known = ahead;
                fknown = ffar;
            }
            const double b = scanAt(k);
            const double fb = k == known ? fknown : nodes.limb(b, place);
            if ((fa > 0.0) != (fb > 0.0)) {
                const double t = Crossing(nodes, place, a, fa, b, fb);
                if (t < end) {
                    std::optional<double>& event = fb > 0.0 ? day.rise : day.set;
                    if (!event)
                        event = t;
                }
            }
            a = b;
            fa = fb;
        }
        days.push_back(day);
    }
    return days;
}

} // namespace Almanac
