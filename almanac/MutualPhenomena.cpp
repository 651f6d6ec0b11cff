// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MutualPhenomena.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace Almanac {

namespace {

constexpr int SatelliteCount = 4;
constexpr double SecondsPerDay = 86400.0;
constexpr double LightKmPerSecond = 299792.458;
// Light crosses an equatorial radius of Jupiter in this many days.
constexpr double RadiusLightDays = JupiterRadiusKm / LightKmPerSecond / SecondsPerDay;
constexpr double SunRadius = SunRadiusKm / JupiterRadiusKm;
constexpr double Pi = std::numbers::pi;

// Contacts and maxima to this many seconds.
constexpr double ToleranceSeconds = 0.5;
constexpr int MaxRootSteps = 60;
// How far the relative path of two satellites may bow away from the straight
// line between two samples: half their accelerations' sum times the square
// of half the step, Io's and Europa's accelerations (the largest two, 74 and
// 29 radii a day squared) rounded up to 120.
constexpr double RelativeAcceleration = 120.0; // equatorial radii per day squared
// Added to it: what the eclipses' reading of the active satellite at another
// time (up to half a minute) moves it, and rounding.
constexpr double ShiftAllowance = 0.02; // equatorial radii

// The satellites' orbital speeds about Jupiter (km/s), with a hundredth more
// for their orbits' eccentricities: no two satellites' separation on the sky
// changes faster than the sum of theirs.
constexpr std::array<double, 4> SpeedKmPerSecond
    = { 17.334 * 1.01, 13.740 * 1.01, 10.880 * 1.01, 8.204 * 1.01 };

double Radius(int satellite)
{
    return SatelliteRadiusKm[static_cast<std::size_t>(satellite)] / JupiterRadiusKm;
}

// Area common to two discs of radii r1 and r2 whose centres are d apart.
double Overlap(double r1, double r2, double d)
{
    if (d >= r1 + r2)
        return 0;
    if (d <= std::fabs(r1 - r2)) {
        const double r = std::min(r1, r2);
        return Pi * r * r;
    }
    const double a1 = std::acos(std::clamp((d * d + r1 * r1 - r2 * r2) / (2 * d * r1), -1.0, 1.0));
    const double a2 = std::acos(std::clamp((d * d + r2 * r2 - r1 * r1) / (2 * d * r2), -1.0, 1.0));
    const double k = std::sqrt(std::max(0.0, (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2)));
    return r1 * r1 * a1 + r2 * r2 * a2 - k / 2;
}

// The samples of one viewpoint read between them: each coordinate on the
// cubic through the four samples around the instant.
class View {
public:
    explicit View(const std::vector<ViewedSatellites>& samples)
        : samples_(samples)
    {
    }

    // The place of a satellite at u samples from the first (u may lie
    // outside: the end cubics carry on).
    Vector3 place(int satellite, double u) const
    {
        const auto n = static_cast<std::ptrdiff_t>(samples_.size());
        const auto k = std::clamp(static_cast<std::ptrdiff_t>(std::floor(u)), std::ptrdiff_t { 1 }, n - 3);
        const double s = u - static_cast<double>(k);
        // Lagrange's weights of the samples k - 1 .. k + 2 at s.
        const double w0 = -s * (s - 1) * (s - 2) / 6;
        const double w1 = (s + 1) * (s - 1) * (s - 2) / 2;
        const double w2 = -(s + 1) * s * (s - 2) / 2;
        const double w3 = (s + 1) * s * (s - 1) / 6;
        const auto i = static_cast<std::size_t>(satellite);
        const auto at = [&](std::ptrdiff_t j) { return samples_[static_cast<std::size_t>(k + j)].place[i]; };
        return w0 * at(-1) + w1 * at(0) + w2 * at(1) + w3 * at(2);
    }

    // Jupiter's distance and motion, which change slowly: on the straight
    // line between two samples.
    double distance(double u) const
    {
        const auto [k, s] = segment(u);
        return samples_[k].distance + s * (samples_[k + 1].distance - samples_[k].distance);
    }

    Vector3 motion(double u) const
    {
        const auto [k, s] = segment(u);
        return samples_[k].motion + s * (samples_[k + 1].motion - samples_[k].motion);
    }

private:
    std::pair<std::size_t, double> segment(double u) const
    {
        const auto n = static_cast<std::ptrdiff_t>(samples_.size());
        const auto k = std::clamp(static_cast<std::ptrdiff_t>(std::floor(u)), std::ptrdiff_t { 0 }, n - 2);
        return { static_cast<std::size_t>(k), u - static_cast<double>(k) };
    }

    const std::vector<ViewedSatellites>& samples_;
};

// A satellite's direction seen from the viewer, on the plane of the sky
// through Jupiter's centre: its offset from the centre in radians times the
// distance, equatorial radii.
struct SkyPoint {
    double x, y;
    double scale; // distance to Jupiter over distance to the satellite
};

SkyPoint OnSky(const Vector3& place, double distance)
{
    const double scale = distance / (distance - place.z);
    return { place.x * scale, place.y * scale, scale };
}

double Squared(double x)
{
    return x * x;
}

double Apart(const SkyPoint& a, const SkyPoint& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The least distance from the origin to the segment from p to q.
double SegmentDistance(double px, double py, double qx, double qy)
{
    const double dx = qx - px, dy = qy - py;
    const double dd = dx * dx + dy * dy;
    const double t = dd > 0 ? std::clamp(-(px * dx + py * dy) / dd, 0.0, 1.0) : 0.0;
    const double x = px + t * dx, y = py + t * dy;
    return std::sqrt(x * x + y * y);
}

// The minimum of f over [a, b], to `tolerance`, by Brent's method: parabolas
// through the three best points, golden sections where a parabola would not
// narrow the bracket. The squared separation of two satellites in nearly
// straight relative motion is nearly a parabola in time: a few steps.
template <class F> double Least(double a, double b, double tolerance, F f)
{
    const double golden = (3 - std::sqrt(5.0)) / 2;
    double x = a + golden * (b - a);
    double w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    double d = 0, e = 0;
    for (int step = 0; step < MaxRootSteps; ++step) {
        const double m = (a + b) / 2;
        const double tol = tolerance / 2, tol2 = 2 * tol;
        if (std::fabs(x - m) <= tol2 - (b - a) / 2)
            break;
        double p = 0, q = 0, r = 0;
        if (std::fabs(e) > tol) {
            r = (x - w) * (fx - fv);
            q = (x - v) * (fx - fw);
            p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            else
                q = -q;
            r = e;
            e = d;
        }
        if (std::fabs(p) < std::fabs(q * r / 2) && p > q * (a - x) && p < q * (b - x)) {
            d = p / q;
            const double u = x + d;
            if (u - a < tol2 || b - u < tol2)
                d = x < m ? tol : -tol;
        } else {
            e = (x < m ? b : a) - x;
            d = golden * e;
        }
        const double u = x + (std::fabs(d) >= tol ? d : (d > 0 ? tol : -tol));
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return x;
}

// The root of f between a and b, where it takes the values fa and fb of
// opposite signs, by the Illinois method of false position.
template <class F> double Root(double a, double fa, double b, double fb, double tolerance, F f)
{
    int side = 0;
    for (int step = 0; step < MaxRootSteps && std::fabs(b - a) > tolerance; ++step) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if ((fc < 0) == (fb < 0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2;
            side = 1;
        }
        if (fc == 0)
            return c;
    }
    return (a + b) / 2;
}

// Gauss-Legendre nodes and weights on [-1, 1], eight points.
constexpr std::array<double, 4> GaussNodes
    = { 0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363 };
constexpr std::array<double, 4> GaussWeights
    = { 0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763 };

template <class F> double Integral(double a, double b, F f)
{
    const double mid = (a + b) / 2, half = (b - a) / 2;
    double sum = 0;
    for (std::size_t j = 0; j < GaussNodes.size(); ++j)
        sum += GaussWeights[j] * (f(mid - half * GaussNodes[j]) + f(mid + half * GaussNodes[j]));
    return sum * half;
}

// The sunlight lost by the passive satellite, whose centre lies `behind`
// radii behind the active one along the line from the Sun's centre through
// it and `off` radii from that line, the Sun's centre `sunDistance` from the
// active satellite. Seen from a point r from the line, the Sun's disc and the
// active satellite's stand apart by r sunDistance / (behind (behind +
// sunDistance)); the fraction of the Sun hidden, which depends on r alone,
// is averaged over the passive satellite's disc ring by ring.
double SunlightLost(double behind, double off, double sunDistance, double activeRadius, double passiveRadius)
{
    if (behind <= 0)
        return 0;
    const double sun = SunRadius / (sunDistance + behind);
    const double active = activeRadius / behind;
    const double perRadian = behind * (behind + sunDistance) / sunDistance; // radii across per radian apart
    const double penumbra = (sun + active) * perRadian;
    const double inner = std::fabs(sun - active) * perRadian;
    const double lo = std::max(0.0, off - passiveRadius);
    const double hi = std::min(off + passiveRadius, penumbra);
    if (hi <= lo)
        return 0;
    const auto ring = [&](double r) {
        double arc = Pi;
        if (off > 0 && r > 0) {
            const double c = (r * r + off * off - passiveRadius * passiveRadius) / (2 * r * off);
            arc = c <= -1 ? Pi : (c >= 1 ? 0 : std::acos(c));
        }
        return Overlap(sun, active, r / perRadian) / (Pi * sun * sun) * 2 * r * arc;
    };
    // The integrand bends where a ring's circle leaves the disc and where the
    // two discs seen from it stop overlapping wholly: whole pieces between.
    std::array<double, 4> cuts = { lo, std::fabs(off - passiveRadius), inner, hi };
    std::sort(cuts.begin() + 1, cuts.end() - 1);
    double sum = 0, from = lo;
    for (std::size_t j = 1; j < cuts.size(); ++j) {
        const double to = std::clamp(cuts[j], from, hi);
        if (to > from)
            sum += Integral(from, to, ring);
        from = to;
    }
    return std::clamp(sum / (Pi * passiveRadius * passiveRadius), 0.0, 1.0);
}

class Finder {
public:
    explicit Finder(const MutualSamples& samples)
        : samples_(samples)
        , earth_(samples.fromEarth)
        , sun_(samples.fromSun)
        , count_(std::min(samples.fromEarth.size(), samples.fromSun.size()))
        , tolerance_(ToleranceSeconds / SecondsPerDay / samples.stepDays)
    {
    }

    std::vector<MutualPhenomenon> find()
    {
        if (count_ < 4 || !(samples_.stepDays > 0))
            return {};
        const double step = samples_.stepDays;
        const double bow = RelativeAcceleration * step * step / 8 + ShiftAllowance;
        for (int a = 0; a < SatelliteCount; ++a)
            for (int b = a + 1; b < SatelliteCount; ++b) {
                scan(a, b, false, bow);
                scan(a, b, true, bow);
            }
        std::sort(found_.begin(), found_.end(),
            [](const MutualPhenomenon& x, const MutualPhenomenon& y) { return x.maximum < y.maximum; });
        return found_;
    }

private:
    const ViewedSatellites& sample(bool fromSun, std::size_t k) const
    {
        return fromSun ? samples_.fromSun[k] : samples_.fromEarth[k];
    }

    // Where two satellites may touch between samples k and k + 1: the
    // straight path between their sampled separations comes within reach.
    bool near(int a, int b, bool fromSun, std::size_t k, double bow) const
    {
        double reach = 0;
        double ends[2][2];
        for (std::size_t e = 0; e < 2; ++e) {
            const ViewedSatellites& v = sample(fromSun, k + e);
            const Vector3& pa = v.place[static_cast<std::size_t>(a)];
            const Vector3& pb = v.place[static_cast<std::size_t>(b)];
            const SkyPoint sa = OnSky(pa, v.distance), sb = OnSky(pb, v.distance);
            ends[e][0] = sa.x - sb.x;
            ends[e][1] = sa.y - sb.y;
            double r = Radius(a) * sa.scale + Radius(b) * sb.scale;
            if (fromSun) // the penumbra widens behind the casting satellite
                r += std::fabs(pa.z - pb.z) * (SunRadius + std::max(Radius(a), Radius(b))) / v.distance
                    * 1.01;
            reach = std::max(reach, r * 1.01);
        }
        return SegmentDistance(ends[0][0], ends[0][1], ends[1][0], ends[1][1]) < reach + bow;
    }

    // The separation of two satellites on the sky at sample k, radii, to a
    // few millionths (the perspective to first order).
    double apartAt(int a, int b, bool fromSun, std::size_t k) const
    {
        const ViewedSatellites& v = sample(fromSun, k);
        const Vector3& pa = v.place[static_cast<std::size_t>(a)];
        const Vector3& pb = v.place[static_cast<std::size_t>(b)];
        const double perRadius = 1 / v.distance;
        const double sa = 1 + pa.z * perRadius, sb = 1 + pb.z * perRadius;
        const double dx = pa.x * sa - pb.x * sb, dy = pa.y * sa - pb.y * sb;
        return std::sqrt(dx * dx + dy * dy);
    }

    void scan(int a, int b, bool fromSun, double bow)
    {
        // The farthest the two may reach each other (the widest penumbra
        // behind the nearer, 60 radii), and the most their separation
        // changes in a step: a pair that far apart can come no nearer for
        // so many steps, which are passed over.
        const double distance = sample(fromSun, 0).distance;
        const double reach = (Radius(a) + Radius(b)) * 1.01
            + (fromSun ? 60 * (SunRadius + std::max(Radius(a), Radius(b))) / distance : 0.0) + bow;
        const double stepsPerRadius = JupiterRadiusKm
            / ((SpeedKmPerSecond[static_cast<std::size_t>(a)] + SpeedKmPerSecond[static_cast<std::size_t>(b)])
                * samples_.stepDays * SecondsPerDay);
        std::size_t k = 0;
        while (k + 1 < count_) {
            const double clear = (apartAt(a, b, fromSun, k) - reach) * stepsPerRadius;
            if (clear >= 1) {
                k += static_cast<std::size_t>(clear);
                continue;
            }
            if (!near(a, b, fromSun, k, bow)) {
                ++k;
                continue;
            }
            const std::size_t first = k;
            while (k + 1 < count_ && near(a, b, fromSun, k, bow))
                ++k;
            // The pass runs within samples first .. k. Two satellites moving
            // nearly together may come close twice in it: split at a sample
            // where they draw apart again, clear of each other.
            std::size_t from = first;
            for (std::size_t j = first + 1; j < k; ++j) {
                const double here = apartAt(a, b, fromSun, j);
                if (here > apartAt(a, b, fromSun, j - 1) && here >= apartAt(a, b, fromSun, j + 1)
                    && here > reach - bow) {
                    pass(a, b, fromSun, from, j);
                    from = j;
                }
            }
            pass(a, b, fromSun, from, k);
        }
    }

    void pass(int a, int b, bool fromSun, std::size_t from, std::size_t to)
    {
        if (fromSun)
            eclipse(a, b, static_cast<double>(from), static_cast<double>(to));
        else
            occultation(a, b, static_cast<double>(from), static_cast<double>(to));
    }

    double julianDay(double u) const { return samples_.startJulianDay + u * samples_.stepDays; }

    void occultation(int a, int b, double u0, double u1)
    {
        // The two discs' separation and the sum of their radii, sky radii.
        struct Seen {
            double apart, reach;
        };
        const auto seen = [&](double u) {
            const double d = earth_.distance(u);
            const SkyPoint sa = OnSky(earth_.place(a, u), d), sb = OnSky(earth_.place(b, u), d);
            return Seen { Apart(sa, sb), Radius(a) * sa.scale + Radius(b) * sb.scale };
        };
        const auto contact = [&](double u) {
            const Seen s = seen(u);
            return s.apart / s.reach - 1;
        };
        const double um = Least(u0, u1, tolerance_, [&](double u) { return Squared(seen(u).apart); });
        const double c0 = contact(u0), cm = contact(um), c1 = contact(u1);
        if (!(cm < 0) || !(c0 > 0) || !(c1 > 0))
            return;
        const Vector3 pa = earth_.place(a, um), pb = earth_.place(b, um);
        const bool aInFront = pa.z > pb.z;
        const int active = aInFront ? a : b, passive = aInFront ? b : a;
        const double d = earth_.distance(um);
        const SkyPoint sa = OnSky(pa, d), sb = OnSky(pb, d);
        const double ra = Radius(a) * sa.scale, rb = Radius(b) * sb.scale;
        const double rp = aInFront ? rb : ra;
        const double apart = Apart(sa, sb);
        found_.push_back(
            { MutualKind::Occultation, active, passive, julianDay(Root(u0, c0, um, cm, tolerance_, contact)),
                julianDay(um), julianDay(Root(um, cm, u1, c1, tolerance_, contact)),
                Overlap(ra, rb, apart) / (Pi * rp * rp), apart / (ra + rb) });
    }

    void eclipse(int a, int b, double u0, double u1)
    {
        const double middle = std::round((u0 + u1) / 2);
        const bool aCasts = sun_.place(a, middle).z > sun_.place(b, middle).z;
        const int active = aCasts ? a : b, passive = aCasts ? b : a;
        // The sunlight reaching the passive satellite when the Earth sees it
        // passed the active one |PA| / c earlier: the active satellite is
        // read where the Earth sees it that much later or earlier.
        const Vector3 seenA = earth_.place(active, middle), seenP = earth_.place(passive, middle);
        const double apartNow = Norm(sun_.place(passive, middle) - sun_.place(active, middle));
        const double shift = (seenP.z - seenA.z - apartNow) * RadiusLightDays / samples_.stepDays;

        struct Shade {
            double outside; // the passive satellite's distance outside the penumbra, radii
            double behind, off, sunDistance;
            double separation, reach; // seen from the Sun, sky radii
        };
        const auto shade = [&](double u) {
            const double d = sun_.distance(u);
            // The active satellite's place relative to Jupiter's centre
            // of the later or earlier instant, carried back to the centre
            // of this one by Jupiter's motion about the Sun.
            const Vector3 pa = sun_.place(active, u + shift) + sun_.motion(u) * (shift * samples_.stepDays);
            const Vector3 pp = sun_.place(passive, u);
            const Vector3 axis = pa - Vector3 { 0, 0, d };
            const double sunDistance = Norm(axis);
            const Vector3 along = axis * (1 / sunDistance);
            const Vector3 r = pp - pa;
            const double behind = Dot(r, along);
            const double off = Norm(r - along * behind);
            const double sinA = (SunRadius + Radius(active)) / sunDistance;
            const double cosA = std::sqrt(1 - sinA * sinA);
            const SkyPoint sa = OnSky(pa, d), sp = OnSky(pp, d);
            return Shade { off * cosA - behind * sinA - Radius(active) - Radius(passive), behind, off,
                sunDistance, Apart(sa, sp), Radius(active) * sa.scale + Radius(passive) * sp.scale };
        };
        const auto contact = [&](double u) { return shade(u).outside; };
        const double um = Least(u0, u1, tolerance_, [&](double u) { return Squared(shade(u).separation); });
        const Shade m = shade(um);
        const double c0 = contact(u0), c1 = contact(u1);
        if (!(m.outside < 0) || !(c0 > 0) || !(c1 > 0))
            return;
        found_.push_back({ MutualKind::Eclipse, active, passive,
            julianDay(Root(u0, c0, um, m.outside, tolerance_, contact)), julianDay(um),
            julianDay(Root(um, m.outside, u1, c1, tolerance_, contact)),
            SunlightLost(m.behind, m.off, m.sunDistance, Radius(active), Radius(passive)),
            m.separation / m.reach });
    }

    const MutualSamples& samples_;
    View earth_, sun_;
    std::size_t count_;
    double tolerance_; // in samples
    std::vector<MutualPhenomenon> found_;
};

} // namespace

ViewedSatellites ViewedFrom(
    const Vector3& jupiter, const std::array<Vector3, 4>& satellites, const Vector3& jupiterVelocity)
{
    constexpr double AuKm = 149597870.7;
    const double distance = Norm(jupiter);
    const Vector3 z = jupiter * (-1 / distance);
    // The frame's pole x Z, and Z x X.
    Vector3 x { -z.y, z.x, 0.0 };
    x = x * (1 / Norm(x));
    const Vector3 y { z.y * x.z - z.z * x.y, z.z * x.x - z.x * x.z, z.x * x.y - z.y * x.x };
    const double perRadius = AuKm / JupiterRadiusKm;
    ViewedSatellites v {};
    for (std::size_t i = 0; i < satellites.size(); ++i) {
        const Vector3 r = satellites[i] - jupiter;
        v.place[i] = Vector3 { Dot(r, x), Dot(r, y), Dot(r, z) } * perRadius;
    }
    v.distance = distance * perRadius;
    v.motion
        = Vector3 { Dot(jupiterVelocity, x), Dot(jupiterVelocity, y), Dot(jupiterVelocity, z) } * perRadius;
    return v;
}

MutualSampler::MutualSampler(double startJulianDay, double stepDays)
{
    samples_.startJulianDay = startJulianDay;
    samples_.stepDays = stepDays;
}

void MutualSampler::Add(const GalileanScene& scene)
{
    samples_.fromEarth.push_back(ViewedFrom(scene.jupiter, scene.satellites, Vector3 { 0, 0, 0 }));
    const Vector3 jupiter = scene.sun * -1.0;
    std::array<Vector3, 4> satellites;
    for (std::size_t i = 0; i < satellites.size(); ++i)
        satellites[i] = jupiter + scene.sunlit[i];
    // Jupiter's velocity from the last scene: its motion bends by a
    // millionth in an hour.
    const bool first = samples_.fromSun.empty();
    const Vector3 velocity = first ? Vector3 { 0, 0, 0 } : (jupiter - lastJupiter_) * (1 / samples_.stepDays);
    samples_.fromSun.push_back(ViewedFrom(jupiter, satellites, velocity));
    if (samples_.fromSun.size() == 2)
        samples_.fromSun[0].motion = samples_.fromSun[1].motion;
    lastJupiter_ = jupiter;
}

std::vector<MutualPhenomenon> FindMutualPhenomena(const MutualSamples& samples)
{
    return Finder(samples).find();
}

} // namespace Almanac
