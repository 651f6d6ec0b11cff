// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePhenomena.h"

#include "Angles.h"
#include "GalileanOffsets.h"

#include <algorithm>
#include <cmath>

namespace Almanac {

namespace {

constexpr int SatelliteCount = 4;
constexpr double HoursPerDay = 24.0;
// A crossing found to within this fraction of a sample interval: 0.02 s of
// half an hour, in a few steps of the root search and never more than its
// largest number.
constexpr double Tolerance = 1e-5;
constexpr int MaxRootSteps = 40;
// Golden-section steps for a closest approach: 0.618^20 of half an hour is
// 0.12 s.
constexpr int GoldenSteps = 20;
// A sample this near the outline (in the squared measure below) that is
// nearer than its neighbours is looked at for a grazing passage beside it.
constexpr double GrazingWatch = 0.5;

// How far a point lies outside the outline of polar radius `ratio`:
// negative inside, zero on it.
double Outside(double x, double y, double ratio)
{
    const double across = y / ratio;
    return x * x + across * across - 1.0;
}

// One satellite seen from one viewpoint, at every sample.
struct Track {
    const std::vector<double>& x;
    const std::vector<double>& y;
    double ratio;
    // For a shadow: how much the point of the planet where it falls faces
    // the Earth; it counts only while positive. None for the other views.
    const std::vector<double>* facing = nullptr;

    std::size_t size() const { return x.size(); }
    double measure(double xs, double ys, double f) const
    {
        const double outside = Outside(xs, ys, ratio);
        return facing ? std::max(outside, -f) : outside;
    }
    double outside(std::size_t k) const { return measure(x[k], y[k], facing ? (*facing)[k] : 1.0); }

    // The cubic through the four samples around interval k (from sample k to
    // k + 1) at the fraction s of the interval; through the samples there are
    // when fewer than four.
    struct Cubic {
        std::size_t first, points;
        double weight[4];
    };
    Cubic cubicAt(std::size_t k, double s) const
    {
        const std::size_t n = size();
        Cubic c { 0, std::min<std::size_t>(4, n), {} };
        c.first = std::min(k > 0 ? k - 1 : 0, n - c.points);
        if (c.points == 4 && c.first + 1 == k) {
            // The samples k - 1 .. k + 2, Lagrange's weights at s.
            c.weight[0] = -s * (s - 1) * (s - 2) / 6;
            c.weight[1] = (s + 1) * (s - 1) * (s - 2) / 2;
            c.weight[2] = -(s + 1) * s * (s - 2) / 2;
            c.weight[3] = (s + 1) * s * (s - 1) / 6;
            return c;
        }
        for (std::size_t j = 0; j < c.points; ++j) {
            const double node = static_cast<double>(c.first + j) - static_cast<double>(k);
            double weight = 1;
            for (std::size_t m = 0; m < c.points; ++m) {
                if (m == j)
                    continue;
                const double other = static_cast<double>(c.first + m) - static_cast<double>(k);
                weight *= (s - other) / (node - other);
            }
            c.weight[j] = weight;
        }
        return c;
    }
    static double on(const Cubic& c, const std::vector<double>& values)
    {
        double sum = 0;
        for (std::size_t j = 0; j < c.points; ++j)
            sum += c.weight[j] * values[c.first + j];
        return sum;
    }
    double xAt(std::size_t k, double s) const { return on(cubicAt(k, s), x); }
    double outsideAt(std::size_t k, double s) const
    {
        const Cubic c = cubicAt(k, s);
        return measure(on(c, x), on(c, y), facing ? on(c, *facing) : 1.0);
    }

    // The fraction of interval k where the outline is crossed, between
    // fractions `from` and `to` on either side of it: regula falsi with the
    // Illinois step (the end kept twice has its value halved), until two
    // estimates agree within Tolerance.
    double crossing(std::size_t k, double from, double to) const
    {
        double fa = outsideAt(k, from), fb = outsideAt(k, to);
        double estimate = from;
        int kept = 0;
        for (int step = 0; step < MaxRootSteps; ++step) {
            const double s = (from * fb - to * fa) / (fb - fa);
            const double fs = outsideAt(k, s);
            const bool done = std::fabs(s - estimate) < Tolerance || fs == 0;
            estimate = s;
            if (done)
                break;
            if ((fs < 0) == (fa < 0)) {
                from = s;
                fa = fs;
                if (kept == -1)
                    fb /= 2;
                kept = -1;
            } else {
                to = s;
                fb = fs;
                if (kept == 1)
                    fa /= 2;
                kept = 1;
            }
        }
        return estimate;
    }

    // The fraction of interval k where the satellite comes nearest the
    // outline's centre, by golden section.
    double closest(std::size_t k) const
    {
        const double g = (std::sqrt(5.0) - 1) / 2;
        double a = 0, b = 1;
        double c = b - g * (b - a), d = a + g * (b - a);
        double fc = outsideAt(k, c), fd = outsideAt(k, d);
        for (int step = 0; step < GoldenSteps; ++step) {
            if (fc < fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - g * (b - a);
                fc = outsideAt(k, c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + g * (b - a);
                fd = outsideAt(k, d);
            }
        }
        return (a + b) / 2;
    }
};

} // namespace

PhenomenonKind KindOf(bool fromEarth, bool nearSide)
{
    if (fromEarth)
        return nearSide ? PhenomenonKind::Transit : PhenomenonKind::Occultation;
    return nearSide ? PhenomenonKind::Shadow : PhenomenonKind::Eclipse;
}

bool OverDiscNearSide(double x, double y, double angle, double polarRatio)
{
    return Outside(x, y, polarRatio) < 0 && Proc::CosDegrees(angle) > 0;
}

bool OverDiscFarSide(double x, double y, double angle, double polarRatio)
{
    return Outside(x, y, polarRatio) < 0 && !(Proc::CosDegrees(angle) > 0);
}

namespace {

// Whether cos u > 0, the satellite on the viewer's side of Jupiter: the
// cosine read only near its zeros, where its rounding decides.
bool ViewerSide(double angle)
{
    if ((angle >= 0 && angle < 89.9) || (angle > 270.1 && angle < 360))
        return true;
    if (angle > 90.1 && angle < 269.9)
        return false;
    return Proc::CosDegrees(angle) > 0;
}

} // namespace

std::vector<OutlineCrossing> FindOutlineCrossings(
    const SatelliteSamples& samples, int satellite, bool fromEarth)
{
    const SampledOffsets& view = fromEarth ? samples.fromEarth : samples.fromSun;
    const std::vector<double>& angle = view.angle[satellite];
    // A shadow on the disc counts while the Earth sees where it falls; an
    // eclipse whatever the Earth sees.
    std::vector<double> facing;
    if (!fromEarth && samples.precise) {
        facing = samples.shadowFacing[satellite];
        for (std::size_t k = 0; k < facing.size(); ++k) {
            if (!ViewerSide(angle[k]))
                facing[k] = 1.0;
        }
    }
    const Track track { view.x[satellite], view.y[satellite],
        fromEarth ? samples.earthPolarRatio : samples.sunPolarRatio, facing.empty() ? nullptr : &facing };
    const std::size_t n = track.size();
    std::vector<double> outside(n);
    for (std::size_t k = 0; k < n; ++k)
        outside[k] = track.outside(k);
    std::vector<OutlineCrossing> found;
    auto add = [&](std::size_t k, double s, bool entering, std::size_t sideSample) {
        const double jd = samples.startJulianDay + (k + s) * samples.stepHours / HoursPerDay;
        found.push_back({ k, s, jd, track.xAt(k, s), entering, Proc::CosDegrees(angle[sideSample]) > 0 });
    };
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double here = outside[k], next = outside[k + 1];
        if ((here < 0) != (next < 0)) {
            const bool entering = next < 0;
            add(k, track.crossing(k, 0, 1), entering, entering ? k + 1 : k);
            continue;
        }
        if (here < 0 || k == 0 || k + 1 == n)
            continue;
        // Clear of the disc at both samples: a grazing passage may dip into
        // the outline and out again on either side of a sample that is
        // nearer than both its neighbours.
        if (!(here < outside[k - 1] && here <= next) || here > GrazingWatch)
            continue;
        for (std::size_t interval : { k - 1, k }) {
            const double s = track.closest(interval);
            if (track.outsideAt(interval, s) >= 0)
                continue;
            add(interval, track.crossing(interval, 0, s), true, k);
            add(interval, track.crossing(interval, s, 1), false, k);
        }
    }
    std::stable_sort(found.begin(), found.end(),
        [](const OutlineCrossing& a, const OutlineCrossing& b) { return a.julianDay < b.julianDay; });
    return found;
}

SatelliteCrossings FindAllCrossings(const SatelliteSamples& samples)
{
    SatelliteCrossings crossings;
    for (int i = 0; i < SatelliteCount; ++i) {
        crossings.fromEarth[i] = FindOutlineCrossings(samples, i, true);
        crossings.fromSun[i] = FindOutlineCrossings(samples, i, false);
    }
    return crossings;
}

std::vector<Phenomenon> PhenomenaOf(const SatelliteCrossings& crossings)
{
    std::vector<Phenomenon> found;
    for (int i = 0; i < SatelliteCount; ++i) {
        for (bool fromEarth : { true, false }) {
            for (const OutlineCrossing& c : (fromEarth ? crossings.fromEarth : crossings.fromSun)[i])
                found.push_back({ c.julianDay, i, KindOf(fromEarth, c.nearSide), c.entering });
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Phenomenon& a, const Phenomenon& b) {
        if (a.julianDay != b.julianDay)
            return a.julianDay < b.julianDay;
        return a.satellite < b.satellite;
    });
    return found;
}

std::vector<Phenomenon> FindSatellitePhenomena(const SatelliteSamples& samples)
{
    return PhenomenaOf(FindAllCrossings(samples));
}

} // namespace Almanac
