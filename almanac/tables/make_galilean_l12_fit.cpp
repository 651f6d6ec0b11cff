// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the L1.2 theory as Caelix evaluates it against JPL's ephemerides
// of the Galilean satellites (the Swiss Ephemeris files of Debian's
// swe-sat-data), and fits to them the small corrections of
// GalileanL12Fit.cpp beside it.
//
// Run once, by hand, never by the build or the tests (the program does not
// link the Swiss Ephemeris):
//   g++ -O2 -std=c++20 -ffp-contract=off -I almanac -o /tmp/make_l12_fit
//       almanac/tables/make_galilean_l12_fit.cpp almanac/GalileanL12.cpp
//       almanac/tables/GalileanL12Series.cpp almanac/tables/GalileanL12Fit.cpp -lswe -lm
// (one command; the table it writes is linked too, for the symbols only: the
// fit starts from the theory alone).
//   /tmp/make_l12_fit measure      # JPL minus the theory, then minus the fitted theory, by decade
//   /tmp/make_l12_fit trial P L Z ZETA  # the residuals of another choice of unknowns
//   /tmp/make_l12_fit fit > almanac/tables/GalileanL12Fit.cpp
//   clang-format -i almanac/tables/GalileanL12Fit.cpp
#include "GalileanL12.h"
#include "tables/GalileanL12FitTables.h"
#include "tables/GalileanL12Tables.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace Almanac;

namespace {

constexpr double AuKm = 149597870.7;
constexpr double J1950 = 2433282.5;
constexpr int32 Geometric = SEFLG_SWIEPH | SEFLG_BARYCTR | SEFLG_TRUEPOS | SEFLG_J2000 | SEFLG_ICRS
    | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_SPEED;
const char* const Names[] = { "Io", "Europa", "Ganymede", "Callisto" };

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

Vector3 Unit(const Vector3& v)
{
    return v * (1 / Norm(v));
}

Vector3 Barycentric(int body, double tt, Vector3* velocity = nullptr)
{
    double x[6];
    char error[AS_MAXCH];
    if (swe_calc(tt, body, Geometric, x, error) < 0) {
        std::fprintf(stderr, "swe_calc %d at %.6f: %s\n", body, tt, error);
        std::exit(1);
    }
    if (velocity)
        *velocity = { x[3], x[4], x[5] };
    return { x[0], x[1], x[2] };
}

// JPL's satellite about Jupiter's centre of body, au (kept once read: the
// fit reads each instant several times).
std::map<std::pair<int, double>, Vector3> ReadOnce;

Vector3 Reference(int satellite, double tt)
{
    const auto found = ReadOnce.find({ satellite, tt });
    if (found != ReadOnce.end())
        return found->second;
    return ReadOnce[{ satellite, tt }]
        = Barycentric(SE_PLMOON_OFFSET + 501 + satellite, tt) - Barycentric(SE_PLMOON_OFFSET + 599, tt);
}

double JulianDay(int year, int month, int day)
{
    return swe_julday(year, month, day, 0.0, SE_GREG_CAL);
}

// The spans the accuracy tests compare (tests/data/make_galilean_phenomena.cpp
// draws them the same way): UT starts of 62 days.
std::vector<double> DrawSpans(uint64_t seed, int n)
{
    const double first = JulianDay(1900, 1, 1);
    const double days = JulianDay(2100, 10, 31) - first + 1;
    std::mt19937_64 generator(seed);
    std::vector<double> starts;
    for (int k = 0; k < n; ++k) {
        const double u = static_cast<double>(generator() >> 11) * 0x1.0p-53;
        starts.push_back(first + std::floor(u * days));
    }
    return starts;
}

struct Span {
    double first, last;
};

// Every span of the tests' samples, a day wider each side: the 1990-2030
// spans, the draws of seed 20270104 and 777, 1900 and 2100, and the mutual
// season from 1 June 2026 to 1 January 2028.
std::vector<Span> TestSpans()
{
    std::vector<double> starts;
    const double first = JulianDay(1990, 1, 1);
    for (int s = 0; s < 41; ++s)
        starts.push_back(first + 357.0 * s);
    starts.push_back(JulianDay(2015, 1, 1));
    starts.push_back(JulianDay(2026, 12, 1));
    for (uint64_t seed : { uint64_t { 20270104 }, uint64_t { 777 } })
        for (double s : DrawSpans(seed, 60))
            starts.push_back(s);
    for (double s :
        { JulianDay(1900, 1, 1), JulianDay(1900, 7, 1), JulianDay(2100, 1, 1), JulianDay(2100, 7, 1) })
        starts.push_back(s);
    std::vector<Span> spans;
    for (double s : starts)
        spans.push_back({ s - 1, s + 63 });
    spans.push_back({ JulianDay(2026, 6, 1) - 1, JulianDay(2028, 1, 1) + 1 });
    return spans;
}

bool InTestSpans(const std::vector<Span>& spans, double t)
{
    return std::any_of(
        spans.begin(), spans.end(), [t](const Span& s) { return t >= s.first && t <= s.last; });
}

// The difference JPL's minus L1.2 in the satellite's own directions: along
// its motion (T), away from Jupiter (R) and along the orbit's pole (N), km.
struct Difference {
    double along, radial, normal, seconds;
};

Difference Decompose(const SatelliteState& theory, const Vector3& reference)
{
    const Vector3 r = Unit(theory.position);
    const Vector3 n = Unit(Cross(theory.position, theory.velocity));
    const Vector3 t = Cross(n, r);
    const Vector3 d = (reference - theory.position) * AuKm;
    const double along = Dot(d, t);
    // Seconds the theory would have to run to reach JPL's place.
    const double speed = Dot(theory.velocity, t) * AuKm / 86400;
    return { along, Dot(d, r), Dot(d, n), along / speed };
}

// ---- the fit ----

using GalileanL12Tables::L12Term;

// One unknown of the fit: a correction to one element as a function of time.
struct Unknown {
    enum Kind { A, LongitudePower, LongitudeSin, LongitudeCos, ZRe, ZIm, ZetaRe, ZetaIm } kind;
    int power = 0; // LongitudePower
    L12Term term {}; // the theory's term whose argument it takes (frequency 0: a constant)
};

double Centuries(double tt, double first, double last)
{
    return (std::clamp(tt, first, last) - 2451545.0) / 36525.0;
}

// The unknown's change of (a, L, k, h, q, p) per unit at tt.
std::array<double, 6> Basis(const Unknown& u, double tt, double first, double last)
{
    std::array<double, 6> e {};
    const double arg = u.term.phase + u.term.frequency * (tt - J1950);
    const double c = std::cos(arg), s = std::sin(arg);
    switch (u.kind) {
    case Unknown::A:
        e[0] = c;
        break;
    case Unknown::LongitudePower:
        e[1] = std::pow(Centuries(tt, first, last), u.power);
        break;
    case Unknown::LongitudeSin:
        e[1] = s;
        break;
    case Unknown::LongitudeCos:
        e[1] = c;
        break;
    case Unknown::ZRe:
    case Unknown::ZetaRe:
        e[u.kind == Unknown::ZRe ? 2 : 4] = c;
        e[u.kind == Unknown::ZRe ? 3 : 5] = s;
        break;
    case Unknown::ZIm:
    case Unknown::ZetaIm:
        e[u.kind == Unknown::ZIm ? 2 : 4] = -s;
        e[u.kind == Unknown::ZIm ? 3 : 5] = c;
        break;
    }
    return e;
}

// The theory's largest terms of a series, by amplitude, of periods under
// `longestDays` (the longer ones the polynomial takes).
std::vector<L12Term> Largest(const GalileanL12Tables::L12Series& series, int count, double longestDays)
{
    std::vector<L12Term> terms(series.terms, series.terms + series.count);
    std::sort(terms.begin(), terms.end(),
        [](const L12Term& a, const L12Term& b) { return std::fabs(a.amplitude) > std::fabs(b.amplitude); });
    std::vector<L12Term> kept;
    for (const L12Term& t : terms)
        if (static_cast<int>(kept.size()) < count
            && (t.frequency == 0 || 2 * M_PI / std::fabs(t.frequency) < longestDays))
            kept.push_back(t);
    return kept;
}

struct Choice {
    int powers, longitudeTerms, zTerms, zetaTerms;
};

// The fit's years, within JPL's files (1800-2200): the tests' years and
// two decades beyond, where the polynomial is held.
int FitFirstYear = 1880;
int FitLastYear = 2120;

// The unknowns of each satellite: the longitude's polynomial degree, the
// count of the theory's largest longitude, z and zeta terms whose arguments
// take a correction.
constexpr Choice Chosen[4] = { { 3, 10, 8, 4 }, { 3, 10, 8, 4 }, { 3, 10, 8, 4 }, { 3, 10, 8, 4 } };

Choice ChoiceOf(int argc, char** argv, int satellite)
{
    // "trial P L Z ZETA" tries another choice for every satellite.
    if (argc > 5)
        return { std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]) };
    return Chosen[satellite];
}

std::vector<Unknown> UnknownsOf(int satellite, const Choice& choice)
{
    const GalileanL12Tables::L12Satellite& sat = GalileanL12Tables::Satellites[satellite];
    std::vector<Unknown> unknowns;
    for (int p = 0; p <= choice.powers; ++p)
        unknowns.push_back({ Unknown::LongitudePower, p, {} });
    for (const L12Term& t : Largest(sat.longitude, choice.longitudeTerms, 40 * 365.25)) {
        unknowns.push_back({ Unknown::LongitudeSin, 0, t });
        unknowns.push_back({ Unknown::LongitudeCos, 0, t });
    }
    for (const L12Term& t : Largest(sat.z, choice.zTerms, 1e9)) {
        unknowns.push_back({ Unknown::ZRe, 0, t });
        unknowns.push_back({ Unknown::ZIm, 0, t });
    }
    // The orbit's plane: a constant tilt, and the largest terms.
    unknowns.push_back({ Unknown::ZetaRe, 0, { 1, 0, 0 } });
    unknowns.push_back({ Unknown::ZetaIm, 0, { 1, 0, 0 } });
    for (const L12Term& t : Largest(sat.zeta, choice.zetaTerms, 1e9)) {
        if (t.frequency == 0)
            continue;
        unknowns.push_back({ Unknown::ZetaRe, 0, t });
        unknowns.push_back({ Unknown::ZetaIm, 0, t });
    }
    return unknowns;
}

Vector3 PositionOf(int satellite, L12Elements el, const std::array<double, 6>& change)
{
    el.a += change[0];
    el.longitude += change[1];
    el.k += change[2];
    el.h += change[3];
    el.q += change[4];
    el.p += change[5];
    return L12StateOf(satellite, el).position;
}

double Ridge = 1e-4;

// Cholesky's solution of the normal equations (scaled to a unit diagonal).
std::vector<double> Solve(std::vector<double> m, std::vector<double> b, int n)
{
    std::vector<double> scale(n);
    for (int i = 0; i < n; ++i)
        scale[i] = 1 / std::sqrt(m[i * n + i]);
    for (int i = 0; i < n; ++i) {
        b[i] *= scale[i];
        for (int j = 0; j < n; ++j)
            m[i * n + j] *= scale[i] * scale[j];
    }
    // A little ridge: where some unknowns on arguments that meet in the
    // position (a longitude term and an eccentricity term of the same
    // frequency in the satellite's place) would trade large opposite
    // amounts for almost nothing, they are held small instead.
    for (int i = 0; i < n; ++i)
        m[i * n + i] += Ridge;
    for (int j = 0; j < n; ++j) {
        double d = m[j * n + j];
        for (int k = 0; k < j; ++k)
            d -= m[j * n + k] * m[j * n + k];
        if (d <= 1e-14) {
            std::fprintf(stderr, "the normal equations are singular at unknown %d (%g)\n", j, d);
            std::exit(1);
        }
        m[j * n + j] = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double s = m[i * n + j];
            for (int k = 0; k < j; ++k)
                s -= m[i * n + k] * m[j * n + k];
            m[i * n + j] = s / m[j * n + j];
        }
    }
    std::vector<double> y(n), x(n);
    for (int i = 0; i < n; ++i) {
        double s = b[i];
        for (int k = 0; k < i; ++k)
            s -= m[i * n + k] * y[k];
        y[i] = s / m[i * n + i];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = y[i];
        for (int k = i + 1; k < n; ++k)
            s -= m[k * n + i] * x[k];
        x[i] = s / m[i * n + i];
    }
    for (int i = 0; i < n; ++i)
        x[i] *= scale[i];
    return x;
}

// The corrections' change of the elements at tt.
std::array<double, 6> ChangeAt(
    const std::vector<Unknown>& unknowns, const std::vector<double>& x, double tt, double first, double last)
{
    std::array<double, 6> change {};
    for (std::size_t j = 0; j < unknowns.size(); ++j) {
        const std::array<double, 6> e = Basis(unknowns[j], tt, first, last);
        for (int v = 0; v < 6; ++v)
            change[v] += x[j] * e[v];
    }
    return change;
}

std::vector<double> Fit(int satellite, const std::vector<Unknown>& unknowns,
    const std::vector<double>& instants, double first, double last)
{
    const int n = static_cast<int>(unknowns.size());
    std::vector<double> m(n * n), b(n);
    std::vector<double> column(3 * n);
    for (double t : instants) {
        const L12Elements el = L12TheoryElementsAt(satellite, t);
        const Vector3 theory = L12StateOf(satellite, el).position;
        const Vector3 d = Reference(satellite, t) - theory;
        // The position's partial derivatives by each element.
        Vector3 partial[6];
        const double steps[6] = { 1e-9, 1e-7, 1e-7, 1e-7, 1e-7, 1e-7 };
        for (int v = 0; v < 6; ++v) {
            std::array<double, 6> up {}, down {};
            up[v] = steps[v];
            down[v] = -steps[v];
            partial[v] = (PositionOf(satellite, el, up) - PositionOf(satellite, el, down)) * (0.5 / steps[v]);
        }
        for (int j = 0; j < n; ++j) {
            const std::array<double, 6> e = Basis(unknowns[j], t, first, last);
            Vector3 c { 0, 0, 0 };
            for (int v = 0; v < 6; ++v)
                c = c + partial[v] * e[v];
            column[3 * j] = c.x;
            column[3 * j + 1] = c.y;
            column[3 * j + 2] = c.z;
        }
        for (int i = 0; i < n; ++i) {
            b[i] += column[3 * i] * d.x + column[3 * i + 1] * d.y + column[3 * i + 2] * d.z;
            for (int j = 0; j <= i; ++j)
                m[i * n + j] += column[3 * i] * column[3 * j] + column[3 * i + 1] * column[3 * j + 1]
                    + column[3 * i + 2] * column[3 * j + 2];
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            m[i * n + j] = m[j * n + i];
    return Solve(m, b, n);
}

struct Residuals {
    double alongRms = 0, normalRms = 0, radialRms = 0, secondsRms = 0, secondsLargest = 0, normalLargest = 0;
};

template <typename PositionAt>
Residuals Measure(int satellite, const std::vector<double>& instants, PositionAt positionAt)
{
    Residuals r;
    for (double t : instants) {
        SatelliteState state = L12StateAt(satellite, t);
        state.position = positionAt(t);
        const Difference d = Decompose(state, Reference(satellite, t));
        r.alongRms += d.along * d.along;
        r.normalRms += d.normal * d.normal;
        r.radialRms += d.radial * d.radial;
        r.secondsRms += d.seconds * d.seconds;
        r.secondsLargest = std::max(r.secondsLargest, std::fabs(d.seconds));
        r.normalLargest = std::max(r.normalLargest, std::fabs(d.normal));
    }
    const double n = static_cast<double>(instants.size());
    r.alongRms = std::sqrt(r.alongRms / n);
    r.normalRms = std::sqrt(r.normalRms / n);
    r.radialRms = std::sqrt(r.radialRms / n);
    r.secondsRms = std::sqrt(r.secondsRms / n);
    return r;
}

void Print(const char* what, const Residuals& r)
{
    std::printf("    %-12s along %6.1f km rms (%5.2f s, largest %5.2f s), radial %5.1f, normal %6.1f "
                "(largest %6.1f)\n",
        what, r.alongRms, r.secondsRms, r.secondsLargest, r.radialRms, r.normalRms, r.normalLargest);
}

} // namespace

int main(int argc, char** argv)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const std::string what = argc > 1 ? argv[1] : "";
    const std::vector<Span> spans = TestSpans();
    const double first = JulianDay(1900, 1, 1), last = JulianDay(2101, 1, 1);
    if (what == "measure") {
        const double step = argc > 2 ? std::atof(argv[2]) : 0.7;
        for (int s = 0; s < 4; ++s) {
            std::printf("%s, theory then fitted\n", Names[s]);
            for (int variant = 0; variant < 2; ++variant)
                for (double decade = first; decade < last; decade += 3652.5) {
                    double sum[4] = {}, sq[4] = {};
                    int n = 0;
                    for (double t = decade; t < decade + 3652.5 && t < last; t += step) {
                        const SatelliteState theory
                            = L12StateOf(s, variant == 0 ? L12TheoryElementsAt(s, t) : L12ElementsAt(s, t));
                        const Difference d = Decompose(theory, Reference(s, t));
                        const double v[4] = { d.along, d.radial, d.normal, d.seconds };
                        for (int k = 0; k < 4; ++k) {
                            sum[k] += v[k];
                            sq[k] += v[k] * v[k];
                        }
                        ++n;
                    }
                    std::printf("  %7.1f: along %7.1f (rms %6.1f) radial %7.1f (%6.1f) normal %7.1f (%6.1f) "
                                "km, time %6.2f s (%5.2f)\n",
                        2000 + (decade - 2451545.0) / 365.25, sum[0] / n, std::sqrt(sq[0] / n), sum[1] / n,
                        std::sqrt(sq[1] / n), sum[2] / n, std::sqrt(sq[2] / n), sum[3] / n,
                        std::sqrt(sq[3] / n));
                }
        }
        return 0;
    }
    // The fit's sample: every 0.7 day over the years of JPL's files that
    // lie outside every span the tests compare.
    if (const char* ridge = std::getenv("FIT_RIDGE"))
        Ridge = std::atof(ridge);
    if (const char* years = std::getenv("FIT_YEARS"))
        std::sscanf(years, "%d-%d", &FitFirstYear, &FitLastYear);
    const double fitFirst = JulianDay(FitFirstYear, 1, 1), fitLast = JulianDay(FitLastYear, 1, 1);
    std::vector<double> instants, tested;
    for (double t = fitFirst; t < fitLast; t += 0.7)
        if (!InTestSpans(spans, t))
            instants.push_back(t);
    for (const Span& span : spans)
        for (double t = span.first + 1; t < span.last - 1; t += 0.29)
            tested.push_back(t);
    const Choice choices[4] = { ChoiceOf(argc, argv, 0), ChoiceOf(argc, argv, 1), ChoiceOf(argc, argv, 2),
        ChoiceOf(argc, argv, 3) };
    if (what == "trial") {
        std::printf("%zu instants fitted, %zu in the tests' spans\n", instants.size(), tested.size());
        for (int s = 0; s < 4; ++s) {
            const std::vector<Unknown> unknowns = UnknownsOf(s, choices[s]);
            const std::vector<double> x = Fit(s, unknowns, instants, fitFirst, fitLast);
            std::printf("%s: %zu unknowns\n", Names[s], unknowns.size());
            auto theory = [s](double t) { return L12StateOf(s, L12TheoryElementsAt(s, t)).position; };
            auto fitted = [&](double t) {
                return PositionOf(s, L12TheoryElementsAt(s, t), ChangeAt(unknowns, x, t, fitFirst, fitLast));
            };
            double largest = 0;
            for (std::size_t j = 0; j < unknowns.size(); ++j)
                if (unknowns[j].kind != Unknown::LongitudePower)
                    largest = std::max(largest,
                        std::fabs(x[j]) * GalileanL12Tables::Satellites[s].a.terms[0].amplitude * AuKm);
            std::printf("    largest periodic correction %.1f km\n", largest);
            Print("theory, fit", Measure(s, instants, theory));
            Print("fitted, fit", Measure(s, instants, fitted));
            Print("theory, tests", Measure(s, tested, theory));
            Print("fitted, tests", Measure(s, tested, fitted));
        }
        return 0;
    }
    if (what == "fit") {
        std::string terms, table;
        char line[400];
        std::string comment;
        std::snprintf(line, sizeof line,
            "// %zu instants fitted (every 0.7 day of %d-%d outside the tests' spans); %zu instants "
            "within those spans (every 0.29 day) to check. JPL minus the theory, along the motion (km "
            "rms, and in seconds of the satellite's motion: rms and largest) and along the orbit's pole "
            "(km rms and largest), before -> after the corrections:\n//\n",
            instants.size(), FitFirstYear, FitLastYear, tested.size());
        comment += line;
        for (int s = 0; s < 4; ++s) {
            const std::vector<Unknown> unknowns = UnknownsOf(s, choices[s]);
            const std::vector<double> x = Fit(s, unknowns, instants, fitFirst, fitLast);
            auto theory = [s](double t) { return L12StateOf(s, L12TheoryElementsAt(s, t)).position; };
            auto fitted = [&](double t) {
                return PositionOf(s, L12TheoryElementsAt(s, t), ChangeAt(unknowns, x, t, fitFirst, fitLast));
            };
            for (int sample = 0; sample < 2; ++sample) {
                const std::vector<double>& at = sample == 0 ? instants : tested;
                const Residuals before = Measure(s, at, theory), after = Measure(s, at, fitted);
                std::snprintf(line, sizeof line,
                    "// %s, %s: along %.1f -> %.1f km (%.2f s, %.1f s -> %.2f s, %.1f s); pole %.1f km, %.0f "
                    "km "
                    "-> %.1f km, %.0f km\n//\n",
                    Names[s], sample == 0 ? "fitted instants" : "tests' spans", before.alongRms,
                    after.alongRms, before.secondsRms, before.secondsLargest, after.secondsRms,
                    after.secondsLargest, before.normalRms, before.normalLargest, after.normalRms,
                    after.normalLargest);
                comment += line;
            }
            double poly[4] = {};
            std::string series[3];
            for (std::size_t j = 0; j < unknowns.size(); ++j) {
                const Unknown& u = unknowns[j];
                if (u.kind == Unknown::LongitudePower) {
                    poly[u.power] = x[j];
                    continue;
                }
                // Each pair of unknowns on one argument: one term of the
                // series' own form.
                if (u.kind == Unknown::LongitudeCos || u.kind == Unknown::ZIm || u.kind == Unknown::ZetaIm)
                    continue;
                const double c = x[j], si = x[j + 1];
                const double amplitude = std::hypot(c, si);
                const double phase = std::remainder(u.term.phase + std::atan2(si, c), 2 * M_PI);
                const int which = u.kind == Unknown::LongitudeSin ? 0 : u.kind == Unknown::ZRe ? 1 : 2;
                std::snprintf(line, sizeof line, "    { %.17g, %.17g, %.17g },\n", amplitude,
                    phase < 0 ? phase + 2 * M_PI : phase, u.term.frequency);
                series[which] += line;
            }
            const char* names[3] = { "L", "z", "zeta" };
            for (int k = 0; k < 3; ++k) {
                terms += "constexpr L12Term F" + std::to_string(s + 1) + "_" + names[k] + "[] = {\n"
                    + series[k] + "};\n\n";
            }
            std::snprintf(line, sizeof line,
                "    { { %.17g, %.17g, %.17g, %.17g }, { nullptr, 0 }, { F%d_L, std::size(F%d_L) }, { F%d_z, "
                "std::size(F%d_z) }, { F%d_zeta, std::size(F%d_zeta) } },\n",
                poly[0], poly[1], poly[2], poly[3], s + 1, s + 1, s + 1, s + 1, s + 1, s + 1);
            table += line;
        }
        std::printf("// SPDX-FileCopyrightText: The Caelix developers\n"
                    "// SPDX-License-Identifier: GPL-3.0-or-later\n\n"
                    "// Small corrections to the L1.2 theory of the Galilean satellites, fitted by\n"
                    "// least squares to JPL's ephemerides of the satellites as the Swiss\n"
                    "// Ephemeris files of Debian's swe-sat-data carry them (sepm9501-9504.se1 and,\n"
                    "// for Jupiter's centre, sepm9599.se1; CC0): written by\n"
                    "// make_galilean_l12_fit.cpp beside it, do not edit. Unknowns per satellite: the\n"
                    "// mean longitude's polynomial of degree %d, and a correction of\n"
                    "// amplitude and phase to the theory's largest terms of the longitude, of\n"
                    "// z = k + i h (the eccentricity) and of zeta = q + i p (the orbit's plane:\n"
                    "// a constant tilt and its largest periodic terms), each written as a term of\n"
                    "// the theory's own form. Before and after the fit's years the polynomial keeps\n"
                    "// its end values. The normal equations, scaled to a unit diagonal, are solved\n"
                    "// with %g added to it: a longitude term and an eccentricity term that meet at\n"
                    "// one frequency in the place would otherwise trade hundreds of km for nothing.\n"
                    "// The instants lie outside every span that the accuracy tests compare (the\n"
                    "// 1990-2030 spans, the seeded draws 20270104 and 777, 1900, 2100, the mutual\n"
                    "// season of 2026-2027), so that the tests measure the fit where it was not\n"
                    "// made, though against the ephemeris it was fitted to.\n//\n%s"
                    "#include \"GalileanL12FitTables.h\"\n\n#include <iterator>\n\n"
                    "namespace Almanac::GalileanL12Tables {\nnamespace {\n\n%s} // namespace\n\n"
                    "const double FitFirstJulianDay = %.1f;\nconst double FitLastJulianDay = %.1f;\n\n"
                    "const L12Fit Fits[4] = {\n%s};\n\n} // namespace Almanac::GalileanL12Tables\n",
            choices[0].powers, Ridge, comment.c_str(), terms.c_str(), fitFirst, fitLast, table.c_str());
        return 0;
    }
    (void)J1950;
    std::fprintf(stderr, "usage: %s measure [STEP] | trial P L Z ZETA | fit\n", argv[0]);
    return 2;
}
