// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GalileanApparent.h"

#include "Vsop87.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Almanac {

namespace {

constexpr double J2000 = 2451545.0;
constexpr double DaysPerCentury = 36525.0;
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double PolarRatio = JupiterPolarRadiusKm / JupiterEquatorialRadiusKm;
constexpr double RadiusAu = JupiterEquatorialRadiusKm / KilometresPerAu;
constexpr double PlanetStepDays = 4.0;
// Beyond a span's ends: the light time (at most 0.04 day) and a node.
constexpr double SpanMargin = 0.1;

double Radians(double degrees)
{
    return degrees / DegreesPerRadian;
}

Vector3 Unit(const Vector3& v)
{
    return v * (1 / Norm(v));
}

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

// Jupiter's north pole, the IAU's expressions (Archinal et al. 2018).
Vector3 JupiterPole(double julianDayTT)
{
    const double t = (julianDayTT - J2000) / DaysPerCentury;
    const double ja = Radians(99.360714 + 4850.4046 * t), jb = Radians(175.895369 + 1191.9605 * t),
                 jc = Radians(300.323162 + 262.5475 * t), jd = Radians(114.012305 + 6070.2476 * t),
                 je = Radians(49.511251 + 64.3 * t);
    const double alpha = Radians(268.056595 - 0.006499 * t + 0.000117 * std::sin(ja) + 0.000938 * std::sin(jb)
        + 0.001432 * std::sin(jc) + 0.000030 * std::sin(jd) + 0.002150 * std::sin(je));
    const double delta = Radians(64.495303 + 0.002413 * t + 0.000050 * std::cos(ja) + 0.000404 * std::cos(jb)
        + 0.000617 * std::cos(jc) - 0.000013 * std::cos(jd) + 0.000926 * std::cos(je));
    return { std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta) };
}

// A direction displaced by the aberration of an observer moving at
// `velocity` (au a day): the light's direction and the motion added.
Vector3 Aberrated(const Vector3& position, const Vector3& velocity)
{
    const double distance = Norm(position);
    const Vector3 u = position * (1 / distance);
    const Vector3 beta = velocity * LightDaysPerAu;
    const double along = Dot(u, beta);
    const Vector3 seen = u + beta - u * along;
    // |seen|^2 = 1 + beta^2 - along^2, u being a unit vector.
    return seen * (distance / std::sqrt(1 + Dot(beta, beta) - along * along));
}

struct Planets {
    Vector3 earth, earthVelocity, jupiter, jupiterVelocity; // heliocentric, au, au a day
    Vector3 pole; // Jupiter's north pole
};

// The scene from the planets at the instant and the satellites' states.
template <typename PlanetsAt, typename StateAt>
GalileanScene Compose(double t, PlanetsAt planetsAt, StateAt stateAt)
{
    GalileanScene scene;
    scene.julianDayTT = t;
    const Planets now = planetsAt(t);
    // Jupiter's light time, by iteration.
    Planets then = now;
    double tau = Norm(then.jupiter - now.earth) * LightDaysPerAu;
    for (int i = 0; i < 2; ++i) {
        then = planetsAt(t - tau);
        tau = Norm(then.jupiter - now.earth) * LightDaysPerAu;
    }
    const double t0 = t - tau;
    const Vector3 j0 = then.jupiter, vj = then.jupiterVelocity;
    scene.jupiter = Aberrated(j0 - now.earth, now.earthVelocity);
    scene.sun = j0 * -1.0;
    scene.pole = then.pole;
    scene.earthVelocity = now.earthVelocity;
    scene.jupiterVelocity = vj;
    const double jupiterDistance = Norm(j0 - now.earth);
    for (int i = 0; i < 4; ++i) {
        const SatelliteState s = stateAt(i, t0);
        // Its own light time, less Jupiter's: the Earth sees it as it was
        // delta earlier than Jupiter's centre.
        const double delta = (Norm(j0 + s.position - now.earth) - jupiterDistance) * LightDaysPerAu;
        const Vector3 seenAt = (j0 - vj * delta) + (s.position - s.velocity * delta);
        scene.satellites[i] = Aberrated(seenAt - now.earth, now.earthVelocity);
        // The shadow and the eclipse: the line from the Sun through the
        // satellite where the Earth sees it, against Jupiter where the Earth
        // sees it (each at its own light time from the Earth, as the
        // almanacs and the reference ephemeris's tables time them).
        scene.sunlit[i] = seenAt - j0;
    }
    return scene;
}

Planets PlanetsAt(double t)
{
    // Velocities from a central difference over an hour: the aberration
    // needs them to 1e-4 of themselves.
    constexpr double h = 1.0 / 48.0;
    const Vector3 earth = EarthEquatorialJ2000(t), jupiter = JupiterEquatorialJ2000(t);
    const Vector3 earthVelocity = (EarthEquatorialJ2000(t + h) - EarthEquatorialJ2000(t - h)) * (0.5 / h);
    const Vector3 jupiterVelocity
        = (JupiterEquatorialJ2000(t + h) - JupiterEquatorialJ2000(t - h)) * (0.5 / h);
    return { earth, earthVelocity, jupiter, jupiterVelocity, JupiterPole(t) };
}

// Lagrange's cubic through four nodes, and its derivative (per node step).
void CubicWeights(double s, double (&w)[4], double (&dw)[4])
{
    w[0] = -(s - 1) * (s - 2) * (s - 3) / 6;
    w[1] = s * (s - 2) * (s - 3) / 2;
    w[2] = -s * (s - 1) * (s - 3) / 2;
    w[3] = s * (s - 1) * (s - 2) / 6;
    dw[0] = -((s - 2) * (s - 3) + (s - 1) * (s - 3) + (s - 1) * (s - 2)) / 6;
    dw[1] = ((s - 2) * (s - 3) + s * (s - 3) + s * (s - 2)) / 2;
    dw[2] = -((s - 1) * (s - 3) + s * (s - 3) + s * (s - 1)) / 2;
    dw[3] = ((s - 1) * (s - 2) + s * (s - 2) + s * (s - 1)) / 6;
}

} // namespace

GalileanScene GalileanSceneAt(double julianDayTT)
{
    return Compose(julianDayTT, PlanetsAt, [](int satellite, double t) { return L12StateAt(satellite, t); });
}

GalileanSceneSpan::GalileanSceneSpan(double firstTT, double lastTT)
    : first_(firstTT - SpanMargin - PlanetStepDays)
    , satellites_(firstTT - SpanMargin, lastTT + SpanMargin)
{
    const int count = static_cast<int>(std::ceil((lastTT + SpanMargin - first_) / PlanetStepDays)) + 3;
    earth_.reserve(count);
    jupiter_.reserve(count);
    pole_.reserve(count);
    for (int k = 0; k < count; ++k) {
        const double t = first_ + k * PlanetStepDays;
        earth_.push_back(EarthEquatorialJ2000(t));
        jupiter_.push_back(JupiterEquatorialJ2000(t));
        // The pole's terms have periods of two years and more: the cubic
        // between nodes four days apart keeps it to 1e-12.
        pole_.push_back(JupiterPole(t));
    }
}

GalileanScene GalileanSceneSpan::SceneAt(double julianDayTT) const
{
    auto planetsAt = [this](double t) {
        const double u = (t - first_) / PlanetStepDays;
        const int count = static_cast<int>(earth_.size());
        const int k = std::clamp(static_cast<int>(std::floor(u)) - 1, 0, count - 4);
        double w[4], dw[4];
        CubicWeights(u - k, w, dw);
        Planets p { {}, {}, {}, {}, {} };
        for (int j = 0; j < 4; ++j) {
            p.earth = p.earth + earth_[k + j] * w[j];
            p.earthVelocity = p.earthVelocity + earth_[k + j] * (dw[j] / PlanetStepDays);
            p.jupiter = p.jupiter + jupiter_[k + j] * w[j];
            p.jupiterVelocity = p.jupiterVelocity + jupiter_[k + j] * (dw[j] / PlanetStepDays);
            p.pole = p.pole + pole_[k + j] * w[j];
        }
        return p;
    };
    return Compose(julianDayTT, planetsAt,
        [this](int satellite, double t) { return satellites_.StateAt(satellite, t); });
}

namespace {

// One viewer's offsets: `toJupiter` from the viewer to Jupiter's centre,
// `toSatellite` to each satellite, au.
void Offsets(Proc::SatelliteOffsets& seen, const Vector3& toJupiter,
    const std::array<Vector3, 4>& toSatellite, const Vector3& pole, Vector3& west, Vector3& north,
    double& polarRatio)
{
    const double distance = Norm(toJupiter);
    const Vector3 u = toJupiter * (1 / distance);
    north = Unit(pole - u * Dot(pole, u));
    west = Cross(u, north);
    // The viewer's declination over Jupiter's equator.
    const double sinD = -Dot(u, pole);
    seen.declination = std::asin(sinD) * DegreesPerRadian;
    polarRatio = std::sqrt(sinD * sinD + PolarRatio * PolarRatio * (1 - sinD * sinD));
    for (int i = 0; i < 4; ++i) {
        const Vector3& s = toSatellite[i];
        const double along = Dot(s, u);
        // Where the line of sight through the satellite meets the plane
        // through Jupiter's centre facing the viewer.
        const Vector3 w = s * (distance / along) - toJupiter;
        const double x = Dot(w, west) / RadiusAu, y = Dot(w, north) / RadiusAu;
        const double depth = (distance - along) / RadiusAu;
        seen.x[i] = x;
        seen.y[i] = y;
        seen.radius[i] = Norm(s - toJupiter) / RadiusAu;
        double angle = std::atan2(x, depth) * DegreesPerRadian;
        if (angle < 0)
            angle += 360;
        seen.angle[i] = angle;
    }
}

} // namespace

ApparentOffsets GalileanApparentOffsets(const GalileanScene& scene)
{
    ApparentOffsets offsets;
    Vector3 westE, northE, westS, northS;
    Offsets(offsets.fromEarth, scene.jupiter, scene.satellites, scene.pole, westE, northE,
        offsets.earthPolarRatio);
    const Vector3 fromSun = scene.sun * -1.0;
    std::array<Vector3, 4> sunToSatellite;
    for (int i = 0; i < 4; ++i)
        sunToSatellite[i] = fromSun + scene.sunlit[i];
    Offsets(offsets.fromSun, fromSun, sunToSatellite, scene.pole, westS, northS, offsets.sunPolarRatio);
    const Vector3 towardSun = Unit(scene.sun);
    offsets.phaseAngle = std::atan2(Dot(westE, towardSun), Dot(westE, westS)) * DegreesPerRadian;
    // The shadow's facing (ShadowFacing below) from the directions at the
    // instant.
    const Vector3 towardEarth = Unit(scene.jupiter) * -1.0;
    const double k = 1 / (PolarRatio * PolarRatio) - 1;
    // The normal's product with the Earth's direction for a step along v:
    // linear in v.
    auto facing
        = [&](const Vector3& v) { return Dot(v + scene.pole * (k * Dot(v, scene.pole)), towardEarth); };
    ShadowFacingForm& form = offsets.shadowForm;
    form = { Dot(northS, scene.pole), Dot(towardSun, scene.pole), facing(westS), facing(northS),
        facing(towardSun) };
    for (int i = 0; i < 4; ++i)
        offsets.shadowFacing[i] = ShadowFacing(form, offsets.fromSun.x[i], offsets.fromSun.y[i]);
    return offsets;
}

double ShadowFacing(const ShadowFacingForm& form, double x, double y)
{
    // The shadow's point: where the Sun's light through the satellite meets
    // the spheroid, P = x W + y N + l S (west and north as the Sun sees
    // them, and toward the Sun) with |P|^2 + k (P.p)^2 = 1,
    // k = 1 / ratio^2 - 1, so l = l0 + sqrt(d); the normal there,
    // P + k (P.p) p, is linear in l, and so is its product with the Earth's
    // direction: alpha + beta sqrt(d), the form's products taken one step
    // at a time. It faces the Earth when that is positive, that is when
    // alpha |alpha| + beta^2 d is: a measure as smooth as the offsets, where
    // sqrt(d) would turn steeply at the outline.
    const double k = 1 / (PolarRatio * PolarRatio) - 1;
    const double np = form.poleNorth, up = form.poleSun;
    const double a = 1 + k * up * up, b = 2 * k * y * np * up, c = x * x + y * y + k * y * y * np * np - 1;
    const double l0 = -b / (2 * a);
    const double d = (b * b - 4 * a * c) / (4 * a * a);
    const double alpha = x * form.westFacing + y * form.northFacing + l0 * form.sunFacing;
    const double beta = form.sunFacing;
    return alpha * std::fabs(alpha) + beta * beta * d;
}

} // namespace Almanac
