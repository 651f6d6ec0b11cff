// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ObserverSky.h"

#include "DeltaT.h"
#include "Nutation.h"
#include "Precession.h"
#include "SiderealTime.h"
#include "Vsop87.h"

#include <cmath>

namespace Almanac {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;
// The speed of light, au a day (IAU 2012: 299,792,458 m/s, 149,597,870,700 m).
constexpr double LightAuPerDay = 173.1446326846693;
// The WGS 84 ellipsoid: its equatorial radius in au and its flattening.
constexpr double EquatorialRadiusAu = 6378.137 / 149597870.700;
constexpr double Flattening = 1.0 / 298.257223563;
// Half the span over which the Earth's velocity is taken, days.
constexpr double VelocityStep = 0.05;

// The Earth's position and velocity (au, au a day) on the ICRS axes at
// julianDayTT, the velocity from the positions half a VelocityStep either side.
struct EarthState {
    Vector3 position, velocity;
};

EarthState EarthStateAt(double julianDayTT)
{
    return { EarthEquatorialJ2000(julianDayTT),
        (1.0 / (2.0 * VelocityStep))
            * (EarthEquatorialJ2000(julianDayTT + VelocityStep)
                - EarthEquatorialJ2000(julianDayTT - VelocityStep)) };
}

// The direction of a body from the Earth at julianDayTT, on the ICRS axes,
// for a body whose heliocentric position `body` gives: light time by
// iteration, then the aberration to first order in v/c (0.0001" at most
// from the full formula for the Earth's 1e-4).
template <typename Body> Vector3 ApparentIcrs(double julianDayTT, const EarthState& earth, Body&& body)
{
    Vector3 geometric = body(julianDayTT) - earth.position;
    for (int i = 0; i < 2; ++i)
        geometric = body(julianDayTT - Norm(geometric) / LightAuPerDay) - earth.position;
    return geometric + (Norm(geometric) / LightAuPerDay) * earth.velocity;
}

Vector3 Heliocentre(double)
{
    return { 0.0, 0.0, 0.0 };
}

// TrueEquatorOfDateFromIcrs with the nutation and the true obliquity given.
Vector3 TrueEquatorOfDate(
    const Vector3& icrs, double julianDayTT, const Nutation& nutation, double trueObliquity)
{
    // The vector turned by the nutation in longitude, then from the true
    // ecliptic to the true equator: the frames turned the other way.
    return FrameAboutX(
        -trueObliquity, FrameAboutZ(-nutation.longitude, MeanEclipticOfDateFromIcrs(icrs, julianDayTT)));
}

} // namespace

double RefractionOfTrueAltitude(double altitude)
{
    if (altitude < -1.0)
        return 0.0;
    const double refraction
        = 1.02 / std::tan((altitude + 10.3 / (altitude + 5.11)) * RadiansPerDegree) / 60.0;
    return altitude + refraction < 0.0 ? 0.0 : refraction;
}

ObserverFrame ObserverFrameAt(const ObserverPlace& place, double siderealTime)
{
    const double latitude = place.latitude * RadiansPerDegree;
    const double localSidereal = siderealTime + place.longitude * RadiansPerDegree;
    const double e2 = Flattening * (2.0 - Flattening);
    const double sinLatitude = std::sin(latitude), cosLatitude = std::cos(latitude);
    // The radius of curvature in the prime vertical.
    const double n = EquatorialRadiusAu / std::sqrt(1.0 - e2 * sinLatitude * sinLatitude);
    const double c = std::cos(localSidereal), s = std::sin(localSidereal);
    return { { cosLatitude * c, cosLatitude * s, sinLatitude },
        { n * cosLatitude * c, n * cosLatitude * s, n * (1.0 - e2) * sinLatitude } };
}

double TrueAltitude(const Vector3& geocentric, const ObserverFrame& frame)
{
    const Vector3 seen = geocentric - frame.position;
    return std::asin(Dot(seen, frame.zenith) / Norm(seen)) / RadiansPerDegree;
}

Vector3 TrueEquatorOfDateFromIcrs(const Vector3& icrs, double julianDayTT)
{
    const Nutation nutation = NutationAt(julianDayTT);
    return TrueEquatorOfDate(
        icrs, julianDayTT, nutation, MeanObliquityOfDate(julianDayTT) + nutation.obliquity);
}

Vector3 ApparentSun(double julianDayTT)
{
    return TrueEquatorOfDateFromIcrs(
        ApparentIcrs(julianDayTT, EarthStateAt(julianDayTT), Heliocentre), julianDayTT);
}

Vector3 ApparentJupiter(double julianDayTT)
{
    return TrueEquatorOfDateFromIcrs(
        ApparentIcrs(julianDayTT, EarthStateAt(julianDayTT), JupiterEquatorialJ2000), julianDayTT);
}

SunAndJupiter ApparentSunAndJupiter(double julianDayTT)
{
    const EarthState earth = EarthStateAt(julianDayTT);
    const Nutation nutation = NutationAt(julianDayTT);
    const double trueObliquity = MeanObliquityOfDate(julianDayTT) + nutation.obliquity;
    return { TrueEquatorOfDate(
                 ApparentIcrs(julianDayTT, earth, Heliocentre), julianDayTT, nutation, trueObliquity),
        TrueEquatorOfDate(
            ApparentIcrs(julianDayTT, earth, JupiterEquatorialJ2000), julianDayTT, nutation, trueObliquity) };
}

namespace {

template <typename Apparent>
double ApparentAltitude(double julianDayUT, const ObserverPlace& place, Apparent&& body)
{
    const double julianDayTT = Proc::DynamicalFromUniversal(julianDayUT);
    const ObserverFrame frame
        = ObserverFrameAt(place, GreenwichApparentSiderealTime(julianDayUT, julianDayTT));
    const double altitude = TrueAltitude(body(julianDayTT), frame);
    return altitude + RefractionOfTrueAltitude(altitude);
}

} // namespace

double SunAltitude(double julianDayUT, const ObserverPlace& place)
{
    return ApparentAltitude(julianDayUT, place, ApparentSun);
}

double JupiterAltitude(double julianDayUT, const ObserverPlace& place)
{
    return ApparentAltitude(julianDayUT, place, ApparentJupiter);
}

} // namespace Almanac
