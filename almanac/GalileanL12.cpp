// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GalileanL12.h"

#include "tables/GalileanL12FitTables.h"
#include "tables/GalileanL12Tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Almanac {

namespace {

using namespace GalileanL12Tables;

constexpr double DaysPerJulianYear = 365.25;
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr int ChebyshevDegrees = 9;
// The interpolated elements: nodes every 3 hours, four nodes around each
// instant. The fastest terms of any size (Io's 264 km at its own mean motion,
// the few km at five times that) stay within 0.3 km between nodes.
constexpr double NodeStepDays = 0.125;

double YearsFromEpoch(double julianDayTT)
{
    return (julianDayTT - EpochJulianDay) / DaysPerJulianYear;
}

constexpr double J2000Days = 2451545.0 - EpochJulianDay;
constexpr double DaysPerCentury = 36525.0;

// The Chebyshev corrections to the longitude, k, h, q and p, and with
// `fitted` the longitude's fitted polynomial.
std::array<double, 5> Corrections(int satellite, double days, bool fitted)
{
    const double x
        = (days / DaysPerJulianYear - 0.5 * (LastYear + FirstYear)) / (0.5 * (LastYear - FirstYear));
    double tn[ChebyshevDegrees];
    tn[0] = 1;
    tn[1] = x;
    for (int k = 2; k < ChebyshevDegrees; ++k)
        tn[k] = 2 * x * tn[k - 1] - tn[k - 2];
    const auto& c = Satellites[satellite].chebyshev;
    std::array<double, 5> values {};
    for (int v = 0; v < 5; ++v) {
        double sum = 0;
        for (int k = 0; k < ChebyshevDegrees; ++k)
            sum += c[k][v] * tn[k];
        values[v] = sum - 0.5 * c[0][v];
    }
    if (fitted) {
        const double first = FitFirstJulianDay - EpochJulianDay, last = FitLastJulianDay - EpochJulianDay;
        const double centuries = (std::clamp(days, first, last) - J2000Days) / DaysPerCentury;
        const double* l = Fits[satellite].longitude;
        values[0] += l[0] + centuries * (l[1] + centuries * (l[2] + centuries * l[3]));
    }
    return values;
}

// A satellite's series with the fitted terms merged in: each fitted term
// has the frequency of one of the theory's and corrects its amplitude and
// phase, A e^(i phi) + B e^(i psi) = C e^(i theta), so that the corrections
// add no term to evaluate.
struct MergedSeries {
    std::array<std::vector<L12Term>, 4> series;
};

std::vector<L12Term> Merge(const L12Series& theory, const L12Series& fitted)
{
    std::vector<L12Term> terms(theory.terms, theory.terms + theory.count);
    for (std::size_t i = 0; i < fitted.count; ++i) {
        const L12Term& f = fitted.terms[i];
        const auto same = std::find_if(
            terms.begin(), terms.end(), [&f](const L12Term& t) { return t.frequency == f.frequency; });
        if (same == terms.end()) {
            terms.push_back(f);
            continue;
        }
        const double c = same->amplitude * std::cos(same->phase) + f.amplitude * std::cos(f.phase);
        const double s = same->amplitude * std::sin(same->phase) + f.amplitude * std::sin(f.phase);
        *same = { std::hypot(c, s), std::atan2(s, c), f.frequency };
    }
    return terms;
}

const std::array<MergedSeries, 4>& FittedSeries()
{
    static const std::array<MergedSeries, 4> merged = [] {
        std::array<MergedSeries, 4> m;
        for (int s = 0; s < 4; ++s) {
            const L12Satellite& sat = Satellites[s];
            const L12Fit& fit = Fits[s];
            m[s].series = { Merge(sat.a, fit.a), Merge(sat.longitude, fit.longitudeTerms),
                Merge(sat.z, fit.z), Merge(sat.zeta, fit.zeta) };
        }
        return m;
    }();
    return merged;
}

// The series of a satellite's a, longitude, z and zeta: the theory's, or
// with `fitted` the theory's corrected by the terms fitted to JPL's
// ephemerides.
std::array<L12Series, 4> SeriesOf(int satellite, bool fitted)
{
    if (!fitted) {
        const L12Satellite& sat = Satellites[satellite];
        return { sat.a, sat.longitude, sat.z, sat.zeta };
    }
    const auto& m = FittedSeries()[satellite].series;
    return { L12Series { m[0].data(), m[0].size() }, L12Series { m[1].data(), m[1].size() },
        L12Series { m[2].data(), m[2].size() }, L12Series { m[3].data(), m[3].size() } };
}

// The periodic parts of a satellite's elements at `days` from the epoch:
// a, the longitude less l0 + l1 t, k, h, q, p.
std::array<double, 6> PeriodicParts(int satellite, double days, bool fitted)
{
    std::array<double, 6> parts {};
    const std::array<L12Series, 4> all = SeriesOf(satellite, fitted);
    for (int v = 0; v < 4; ++v) {
        const L12Series& series = all[v];
        for (std::size_t i = 0; i < series.count; ++i) {
            const L12Term& t = series.terms[i];
            const double arg = t.phase + t.frequency * days;
            switch (v) {
            case 0:
                parts[0] += t.amplitude * std::cos(arg);
                break;
            case 1:
                parts[1] += t.amplitude * std::sin(arg);
                break;
            default:
                parts[2 * v - 2] += t.amplitude * std::cos(arg);
                parts[2 * v - 1] += t.amplitude * std::sin(arg);
            }
        }
    }
    const std::array<double, 5> c = Corrections(satellite, days, fitted);
    for (int v = 0; v < 5; ++v)
        parts[1 + v] += c[v];
    return parts;
}

L12Elements FromParts(int satellite, double days, const double* parts)
{
    const L12Satellite& sat = Satellites[satellite];
    double longitude = std::fmod(sat.longitudeAtEpoch + sat.meanMotion * days + parts[1], TwoPi);
    if (longitude < 0)
        longitude += TwoPi;
    return { parts[0], longitude, parts[2], parts[3], parts[4], parts[5] };
}

} // namespace

double L12FirstJulianDay()
{
    return EpochJulianDay + FirstYear * DaysPerJulianYear;
}

double L12LastJulianDay()
{
    return EpochJulianDay + LastYear * DaysPerJulianYear;
}

bool WithinL12(double julianDayTT)
{
    const double years = YearsFromEpoch(julianDayTT);
    return years >= FirstYear && years <= LastYear;
}

L12Elements L12ElementsAt(int satellite, double julianDayTT)
{
    const double days = julianDayTT - EpochJulianDay;
    const std::array<double, 6> parts = PeriodicParts(satellite, days, true);
    return FromParts(satellite, days, parts.data());
}

L12Elements L12TheoryElementsAt(int satellite, double julianDayTT)
{
    const double days = julianDayTT - EpochJulianDay;
    const std::array<double, 6> parts = PeriodicParts(satellite, days, false);
    return FromParts(satellite, days, parts.data());
}

SatelliteState L12StateOf(int satellite, const L12Elements& el)
{
    // Kepler's equation in the eccentric longitude, then the position and
    // velocity in the orbit's plane, turned by the inclination and the node
    // (q, p) and then from the satellites' frame to J2000.
    const double mu = Satellites[satellite].mu;
    const double k = el.k, h = el.h, q = el.q, p = el.p, a = el.a, l = el.longitude;
    const double n = std::sqrt(mu / (a * a * a));
    // The eccentric longitude is within 0.02 of the mean one: one sine and
    // cosine of l, and those of the small difference from their series
    // (to d^9, exact in double precision for |d| < 0.05).
    const double cl = std::cos(l), sl = std::sin(l);
    double ce = cl, se = sl;
    auto turnBy = [&](double d) {
        const double d2 = d * d;
        const double cd = 1 + d2 * (-1.0 / 2 + d2 * (1.0 / 24 + d2 * (-1.0 / 720 + d2 * (1.0 / 40320))));
        const double sd
            = d * (1 + d2 * (-1.0 / 6 + d2 * (1.0 / 120 + d2 * (-1.0 / 5040 + d2 * (1.0 / 362880)))));
        ce = cl * cd - sl * sd;
        se = sl * cd + cl * sd;
    };
    double d = k * sl - h * cl;
    for (int step = 0; step < 20; ++step) {
        turnBy(d);
        const double dd = (k * se - h * ce - d) / (1 - k * ce - h * se);
        d += dd;
        // Newton's steps square the error: after one under 1e-10 what is
        // left is below 1e-20.
        if (std::fabs(dd) < 1e-10)
            break;
    }
    turnBy(d);
    const double dle = h * ce - k * se;
    const double rsam1 = -k * ce - h * se;
    const double asr = 1 / (1 + rsam1);
    const double phi = std::sqrt(1 - k * k - h * h);
    const double psi = 1 / (1 + phi);
    const double x1 = a * (ce - k - psi * h * dle);
    const double y1 = a * (se - h + psi * k * dle);
    const double vx1 = n * asr * a * (-se - psi * h * rsam1);
    const double vy1 = n * asr * a * (ce + psi * k * rsam1);
    const double f2 = 2 * std::sqrt(1 - q * q - p * p);
    const double p2 = 1 - 2 * p * p, q2 = 1 - 2 * q * q, pq = 2 * p * q;
    const double xv[6] = { x1 * p2 + y1 * pq, x1 * pq + y1 * q2, (q * y1 - x1 * p) * f2, vx1 * p2 + vy1 * pq,
        vx1 * pq + vy1 * q2, (q * vy1 - vx1 * p) * f2 };
    const double co = std::cos(FramePsi), so = std::sin(FramePsi);
    const double ci = std::cos(FrameInclination), si = std::sin(FrameInclination);
    auto turn = [&](const double* v) {
        return Vector3 { v[0] * co - v[1] * so * ci + v[2] * si * so,
            v[0] * so + v[1] * co * ci - v[2] * si * co, v[1] * si + v[2] * ci };
    };
    return { turn(xv), turn(xv + 3) };
}

L12Span::L12Span(double firstTT, double lastTT)
{
    // One node before the span and two after, for the four around any
    // instant within it.
    first_ = firstTT - NodeStepDays;
    count_ = static_cast<int>(std::ceil((lastTT - first_) / NodeStepDays)) + 3;
    nodes_.assign(static_cast<std::size_t>(count_), {});
    const double firstDays = first_ - EpochJulianDay;
    // Each term's cosine and sine at the nodes by the recurrence
    // x(n + 1) = 2 cos(d) x(n) - x(n - 1), d its frequency times the step:
    // one product a node for each, and only those the series reads (a reads
    // the cosines, the longitude the sines, z and zeta both), where turning
    // the cosine and the sine together takes four.
    std::vector<double> amplitude, twiceCos, cosNow, cosBefore, sinNow, sinBefore;
    for (int s = 0; s < 4; ++s) {
        const std::array<L12Series, 4> series = SeriesOf(s, true);
        for (int v = 0; v < 4; ++v) {
            const std::size_t n = series[v].count;
            amplitude.resize(n);
            twiceCos.resize(n);
            cosNow.resize(n);
            cosBefore.resize(n);
            sinNow.resize(n);
            sinBefore.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                const L12Term& t = series[v].terms[i];
                const double arg = t.phase + t.frequency * firstDays;
                const double d = t.frequency * NodeStepDays;
                amplitude[i] = t.amplitude;
                twiceCos[i] = 2 * std::cos(d);
                cosNow[i] = std::cos(arg);
                sinNow[i] = std::sin(arg);
                // At the node before the first.
                cosBefore[i] = std::cos(arg - d);
                sinBefore[i] = std::sin(arg - d);
            }
            const bool cosines = v != 1, sines = v != 0;
            for (int node = 0; node < count_; ++node) {
                double c = 0, si = 0;
                if (cosines) {
                    for (std::size_t i = 0; i < n; ++i) {
                        c += amplitude[i] * cosNow[i];
                        const double next = twiceCos[i] * cosNow[i] - cosBefore[i];
                        cosBefore[i] = cosNow[i];
                        cosNow[i] = next;
                    }
                }
                if (sines) {
                    for (std::size_t i = 0; i < n; ++i) {
                        si += amplitude[i] * sinNow[i];
                        const double next = twiceCos[i] * sinNow[i] - sinBefore[i];
                        sinBefore[i] = sinNow[i];
                        sinNow[i] = next;
                    }
                }
                auto& values = nodes_[static_cast<std::size_t>(node)];
                switch (v) {
                case 0:
                    values[6 * s] = c;
                    break;
                case 1:
                    values[6 * s + 1] = si;
                    break;
                default:
                    values[6 * s + 2 * v - 2] = c;
                    values[6 * s + 2 * v - 1] = si;
                }
            }
        }
        // The Chebyshev corrections change over centuries: at the nodes
        // directly.
        for (int node = 0; node < count_; ++node) {
            const std::array<double, 5> c = Corrections(s, firstDays + node * NodeStepDays, true);
            for (int v = 0; v < 5; ++v)
                nodes_[static_cast<std::size_t>(node)][6 * s + 1 + v] += c[v];
        }
    }
}

L12Elements L12Span::ElementsAt(int satellite, double julianDayTT) const
{
    // Lagrange's cubic through the four nodes around the instant.
    const double u = (julianDayTT - first_) / NodeStepDays;
    const int k = std::clamp(static_cast<int>(std::floor(u)) - 1, 0, count_ - 4);
    const double s = u - k;
    const double w[4] = { -(s - 1) * (s - 2) * (s - 3) / 6, s * (s - 2) * (s - 3) / 2,
        -s * (s - 1) * (s - 3) / 2, s * (s - 1) * (s - 2) / 6 };
    double parts[6] = {};
    for (int j = 0; j < 4; ++j) {
        const auto& values = nodes_[static_cast<std::size_t>(k + j)];
        for (int v = 0; v < 6; ++v)
            parts[v] += w[j] * values[6 * satellite + v];
    }
    return FromParts(satellite, julianDayTT - EpochJulianDay, parts);
}

} // namespace Almanac
