// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes galilean_phenomena.csv and galilean_mutual_2026_2027.csv: the
// transits, shadow transits, occultations and eclipses of Jupiter's four great
// satellites, and their mutual occultations and eclipses of the 2026-2027
// season, from the JPL-based ephemerides of the Swiss Ephemeris (Debian's
// libswe-dev, swe-data and swe-sat-data), in Universal Time; and
// galilean_positions.csv, the satellites' geometric places about Jupiter.
//
// Run once, by hand, never by the build or the tests:
//   g++ -O2 -std=c++20 -o /tmp/make_galilean tests/data/make_galilean_phenomena.cpp -lswe -lm
//   /tmp/make_galilean phenomena > tests/data/galilean_phenomena.csv
//   /tmp/make_galilean mutual > tests/data/galilean_mutual_2026_2027.csv
//   /tmp/make_galilean samples 2461326.5 4 > tests/data/galilean_mutual_samples.csv
//   /tmp/make_galilean positions > tests/data/galilean_positions.csv
//   /tmp/make_galilean check      # light time and aberration against the library's
//   /tmp/make_galilean draw SEED  # the rows of another seeded draw of spans only
//
// The geometry, for an instant t of UT seen from the Earth's centre (TT = UT +
// the library's delta T):
// - every body (Jupiter's centre, each satellite) taken from the geometric
//   barycentric vectors at the time its light left it, the light time iterated
//   per body; its apparent place is that vector from the Earth with the annual
//   aberration of the Earth's barycentric velocity (relativistic formula);
// - Jupiter is the spheroid of 71,492 km equatorial and 66,854 km polar
//   radius, its pole from the IAU WGCCRE rotation elements with their
//   periodic terms, at Jupiter's emission time;
// - transit (occultation): the satellite's apparent centre inside Jupiter's
//   apparent outline, nearer (farther) than the planet;
// - shadow: the line from the Sun's centre (one Sun-Jupiter light time before
//   Jupiter's emission time) through the satellite's centre (at its own
//   emission time) meets the spheroid beyond the satellite, at a point on the
//   hemisphere turned toward the Earth;
// - eclipse: that line meets the spheroid before the satellite: the centre in
//   the planet's shadow, whatever the Earth sees;
// - mutual occultation: two uniform discs overlapping as seen from the Earth;
//   mutual eclipse: the passive satellite (at its emission toward the Earth)
//   touching the penumbra that the active one (at the time the sunlight that
//   reaches the passive one passed it) casts from the Sun (a uniform disc of
//   695,700 km, at the time its light left toward the passive one).
// Edges are sampled every 2 minutes (a closest approach between samples
// searched for a grazing passage), each refined by bisection to a tenth of a
// second.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double AuKm = 149597870.7;
constexpr double LightKmPerSecond = 299792.458;
constexpr double LightAuPerDay = LightKmPerSecond * 86400.0 / AuKm;
constexpr double JupiterEquatorial = 71492.0 / AuKm;
constexpr double PolarRatio = 66854.0 / 71492.0;
constexpr double SunRadius = 695700.0 / AuKm;
constexpr double MoonRadius[4] = { 1821.6 / AuKm, 1560.8 / AuKm, 2631.2 / AuKm, 2410.3 / AuKm };
constexpr double Degree = M_PI / 180.0;
constexpr double J2000 = 2451545.0;
constexpr double StepDays = 2.0 / 1440.0;
constexpr double ToleranceDays = 0.1 / 86400.0;
constexpr double SpanDays = 62.0;

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b)
{
    return { a.x + b.x, a.y + b.y, a.z + b.z };
}
Vec operator-(Vec a, Vec b)
{
    return { a.x - b.x, a.y - b.y, a.z - b.z };
}
Vec operator*(Vec a, double k)
{
    return { a.x * k, a.y * k, a.z * k };
}
double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double norm(Vec a)
{
    return std::sqrt(dot(a, a));
}
Vec cross(Vec a, Vec b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}
double angle(Vec a, Vec b)
{
    return std::atan2(norm(cross(a, b)), dot(a, b));
}

constexpr int Jupiter = SE_PLMOON_OFFSET + 599;
constexpr int Moons[4]
    = { SE_PLMOON_OFFSET + 501, SE_PLMOON_OFFSET + 502, SE_PLMOON_OFFSET + 503, SE_PLMOON_OFFSET + 504 };
constexpr int32 Geometric = SEFLG_SWIEPH | SEFLG_BARYCTR | SEFLG_TRUEPOS | SEFLG_J2000 | SEFLG_ICRS
    | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_SPEED;

// Barycentric position (au) and velocity (au/day), ICRS, at tt.
void barycentric(int body, double tt, Vec& position, Vec* velocity = nullptr)
{
    double x[6];
    char error[AS_MAXCH];
    if (swe_calc(tt, body, Geometric, x, error) < 0) {
        std::fprintf(stderr, "swe_calc %d at %.6f: %s\n", body, tt, error);
        std::exit(1);
    }
    position = { x[0], x[1], x[2] };
    if (velocity)
        *velocity = { x[3], x[4], x[5] };
}

double deltaT(double ut)
{
    char error[AS_MAXCH];
    return swe_deltat_ex(ut, SEFLG_SWIEPH, error);
}

// The body's barycentric position at the time its light left it to reach
// `observer` (barycentric, at tt); `emitted` receives that time.
Vec retarded(int body, double tt, Vec observer, double guess, double& emitted)
{
    double tau = guess;
    Vec p;
    for (int k = 0; k < 2; ++k) {
        barycentric(body, tt - tau, p);
        tau = norm(p - observer) / LightAuPerDay;
    }
    emitted = tt - tau;
    barycentric(body, emitted, p);
    return p;
}

// Annual aberration: the direction of `p` (from the observer) as seen by an
// observer moving at `velocity` (au/day), the length kept.
Vec aberrated(Vec p, Vec velocity)
{
    const double d = norm(p);
    const Vec u = p * (1.0 / d);
    const Vec v = velocity * (1.0 / LightAuPerDay);
    const double b = std::sqrt(1.0 - dot(v, v));
    const double f1 = dot(u, v);
    const double f2 = 1.0 + f1 / (1.0 + b);
    const Vec w = (u * b + v * f2) * (1.0 / (1.0 + f1));
    return w * (d / norm(w));
}

// Jupiter's north pole (ICRS unit vector), IAU WGCCRE 2015 elements, at tdb.
Vec jupiterPole(double tdb)
{
    const double T = (tdb - J2000) / 36525.0;
    const double Ja = (99.360714 + 4850.4046 * T) * Degree;
    const double Jb = (175.895369 + 1191.9605 * T) * Degree;
    const double Jc = (300.323162 + 262.5475 * T) * Degree;
    const double Jd = (114.012305 + 6070.2476 * T) * Degree;
    const double Je = (49.511251 + 64.3000 * T) * Degree;
    const double a0 = 268.056595 - 0.006499 * T + 0.000117 * std::sin(Ja) + 0.000938 * std::sin(Jb)
        + 0.001432 * std::sin(Jc) + 0.000030 * std::sin(Jd) + 0.002150 * std::sin(Je);
    const double d0 = 64.495303 + 0.002413 * T + 0.000050 * std::cos(Ja) + 0.000404 * std::cos(Jb)
        + 0.000617 * std::cos(Jc) - 0.000013 * std::cos(Jd) + 0.000926 * std::cos(Je);
    const double a = a0 * Degree, d = d0 * Degree;
    return { std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d) };
}

struct Scene {
    double ut = 0, tt = 0;
    Vec earth, earthVelocity;
    double jupiterTime = 0;
    Vec jupiter, jupiterApparent, sun, pole;
    double moonTime[4] = {};
    Vec moon[4], moonApparent[4];
};

Scene scene(double ut)
{
    Scene s;
    s.ut = ut;
    s.tt = ut + deltaT(ut);
    barycentric(SE_EARTH, s.tt, s.earth, &s.earthVelocity);
    Vec j;
    barycentric(Jupiter, s.tt, j);
    s.jupiter = retarded(Jupiter, s.tt, s.earth, norm(j - s.earth) / LightAuPerDay, s.jupiterTime);
    s.jupiterApparent = aberrated(s.jupiter - s.earth, s.earthVelocity);
    double sunTime;
    Vec sun;
    barycentric(SE_SUN, s.jupiterTime, sun);
    s.sun = retarded(SE_SUN, s.jupiterTime, s.jupiter, norm(s.jupiter - sun) / LightAuPerDay, sunTime);
    s.pole = jupiterPole(s.jupiterTime);
    for (int i = 0; i < 4; ++i) {
        s.moon[i] = retarded(Moons[i], s.tt, s.earth, s.tt - s.jupiterTime, s.moonTime[i]);
        s.moonApparent[i] = aberrated(s.moon[i] - s.earth, s.earthVelocity);
    }
    return s;
}

// A vector in Jupiter equatorial radii with its polar component stretched, so
// that the spheroid becomes the unit sphere (tangency is kept by the stretch).
Vec stretched(Vec v, Vec pole)
{
    const double z = dot(v, pole);
    return (v + pole * (z / PolarRatio - z)) * (1.0 / JupiterEquatorial);
}

// The line through the point `offset` from Jupiter's centre along `direction`,
// in stretched radii: f = squared distance of the line from the centre less
// one (negative: the line meets the spheroid); along > 0 when the centre lies
// ahead of the point; `hit` the first point met (the nearest point when it
// misses).
struct Line {
    double f, along;
    Vec hit;
};

Line line(Vec offset, Vec direction, Vec pole)
{
    const Vec m = stretched(offset, pole);
    const Vec d = stretched(direction, pole);
    const double dd = dot(d, d);
    const double along = -dot(m, d) / dd;
    const Vec nearest = m + d * along;
    const double f = dot(nearest, nearest) - 1.0;
    const double entry = along - std::sqrt(std::max(0.0, -f) / dd);
    return { f, along, m + d * entry };
}

enum Kind { Transit, Occultation, Shadow, Eclipse };
const char* const KindName[4] = { "transit", "occultation", "shadow", "eclipse" };

// Negative while satellite i shows phenomenon k; continuous through its edges.
double phenomenon(const Scene& s, int i, int k)
{
    if (k == Transit || k == Occultation) {
        const Line l = line(s.moonApparent[i] - s.jupiterApparent, s.moonApparent[i], s.pole);
        const bool front = l.along > 0;
        return front == (k == Transit) ? l.f : std::fabs(l.f) + 1.0;
    }
    const Line l = line(s.moon[i] - s.jupiter, s.moon[i] - s.sun, s.pole);
    if (k == Eclipse)
        return l.along < 0 ? l.f : std::fabs(l.f) + 1.0;
    if (l.along <= 0)
        return std::fabs(l.f) + 1.0;
    // The point the shadow falls on is seen from the Earth when the Earth
    // lies above its tangent plane.
    const Vec e = stretched(s.earth - s.jupiter, s.pole);
    const Vec h = l.hit * (1.0 / norm(l.hit));
    const double hidden = (1.0 - dot(h, e)) / norm(e);
    return std::max(l.f, hidden);
}

// Root and minimum finders over a function of UT.
template <class F> double bisect(double a, double b, F f)
{
    const bool inA = f(a) < 0;
    while (b - a > ToleranceDays) {
        const double m = (a + b) / 2;
        if ((f(m) < 0) == inA)
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

template <class F> double minimum(double a, double b, F f, double& value, double tolerance = ToleranceDays)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > tolerance) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    value = std::min(fc, fd);
    return (a + b) / 2;
}

// Intervals where f < 0 over the samples (jd[k], v[k]): each as [start, end],
// NAN where it is under way at the first or last sample.
template <class F>
std::vector<std::pair<double, double>> intervals(
    const std::vector<double>& jd, const std::vector<double>& v, double grazing, F f)
{
    std::vector<std::pair<double, double>> out;
    const size_t n = jd.size();
    double open = v[0] < 0 ? NAN : 0;
    bool inside = v[0] < 0;
    for (size_t k = 1; k < n; ++k) {
        const bool now = v[k] < 0;
        if (now != inside) {
            const double t = bisect(jd[k - 1], jd[k], f);
            if (now)
                open = t;
            else
                out.push_back({ open, t });
            inside = now;
        } else if (!now && k + 1 < n && v[k] <= v[k - 1] && v[k] <= v[k + 1] && v[k] < grazing
            && v[k + 1] >= 0) {
            // A grazing passage between samples: the function may dip below
            // zero and back within them.
            double least;
            const double t = minimum(jd[k - 1], jd[k + 1], f, least);
            if (least < 0)
                out.push_back({ bisect(jd[k - 1], t, f), bisect(t, jd[k + 1], f) });
        }
    }
    if (inside)
        out.push_back({ open, NAN });
    return out;
}

std::string iso(double jd)
{
    const long long seconds = std::llround((jd - 2440587.5) * 86400.0);
    const time_t t = static_cast<time_t>(seconds);
    struct tm tm;
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

double julianDay(int year, int month, int day)
{
    return swe_julday(year, month, day, 0.0, SE_GREG_CAL);
}

struct Edge {
    double jd;
    int satellite, kind;
    bool start;
};

void phenomenaOfSpan(const char* sample, double start)
{
    const int count = static_cast<int>(std::lround(SpanDays / StepDays));
    std::vector<double> jd(count + 1);
    std::vector<std::vector<double>> values(16, std::vector<double>(count + 1));
    for (int k = 0; k <= count; ++k) {
        jd[k] = start + k * StepDays;
        const Scene s = scene(jd[k]);
        for (int i = 0; i < 4; ++i)
            for (int p = 0; p < 4; ++p)
                values[i * 4 + p][k] = phenomenon(s, i, p);
    }
    std::vector<Edge> edges;
    for (int i = 0; i < 4; ++i)
        for (int p = 0; p < 4; ++p) {
            const auto f = [i, p](double t) { return phenomenon(scene(t), i, p); };
            for (const auto& [a, b] : intervals(jd, values[i * 4 + p], 0.2, f)) {
                if (!std::isnan(a))
                    edges.push_back({ a, i, p, true });
                if (!std::isnan(b))
                    edges.push_back({ b, i, p, false });
            }
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.jd < b.jd; });
    for (const Edge& e : edges)
        std::printf("%s,%.1f,%d,%s,%s,%s,%.6f,%.6f\n", sample, start, e.satellite + 1, KindName[e.kind],
            e.start ? "start" : "end", iso(e.jd).c_str(), e.jd, e.jd + deltaT(e.jd));
    std::fflush(stdout);
}

// The seeded draw: std::mt19937_64 (its output sequence is fixed by the C++
// standard) seeded with `seed`; each output x gives the day
// floor((x >> 11) * 2^-53 * days) after 1900-01-01 among the days
// 1900-01-01 .. 2100-10-31; the starts sorted.
std::vector<double> drawSpans(uint64_t seed, int n)
{
    const double first = julianDay(1900, 1, 1);
    const double days = julianDay(2100, 10, 31) - first + 1;
    std::mt19937_64 generator(seed);
    std::vector<double> starts;
    for (int k = 0; k < n; ++k) {
        const double u = static_cast<double>(generator() >> 11) * 0x1.0p-53;
        starts.push_back(first + std::floor(u * days));
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

constexpr uint64_t DrawSeed = 20270104;
constexpr int DrawCount = 60;

const char* const PhenomenaHeader = "sample,span_start_jd_ut,satellite,phenomenon,edge,ut,jd_ut,jd_tt\n";

void phenomena()
{
    std::printf("%s", PhenomenaHeader);
    const double first = julianDay(1990, 1, 1);
    for (int s = 0; s < 41; ++s)
        phenomenaOfSpan("1990-2030", first + 357.0 * s);
    phenomenaOfSpan("1990-2030", julianDay(2015, 1, 1));
    phenomenaOfSpan("1990-2030", julianDay(2026, 12, 1));
    for (double start : drawSpans(DrawSeed, DrawCount))
        phenomenaOfSpan("draw", start);
    for (double start :
        { julianDay(1900, 1, 1), julianDay(1900, 7, 1), julianDay(2100, 1, 1), julianDay(2100, 7, 1) })
        phenomenaOfSpan("edges", start);
}

// ---- mutual phenomena ----

// Area common to two discs of radii r1, r2 whose centres are d apart.
double overlap(double r1, double r2, double d)
{
    if (d >= r1 + r2)
        return 0;
    if (d <= std::fabs(r1 - r2)) {
        const double r = std::min(r1, r2);
        return M_PI * r * r;
    }
    const double a1 = std::acos(std::clamp((d * d + r1 * r1 - r2 * r2) / (2 * d * r1), -1.0, 1.0));
    const double a2 = std::acos(std::clamp((d * d + r2 * r2 - r1 * r1) / (2 * d * r2), -1.0, 1.0));
    const double k = std::sqrt(std::max(0.0, (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2)));
    return r1 * r1 * a1 + r2 * r2 * a2 - k / 2;
}

// Mutual occultation of the pair (a, b) seen from the Earth: the separation
// of the centres over the sum of the apparent radii, less one; `active` is
// the nearer one.
double occultationContact(
    const Scene& s, int a, int b, int* active = nullptr, double* depth = nullptr, double* impact = nullptr)
{
    const Vec pa = s.moonApparent[a], pb = s.moonApparent[b];
    const double ra = std::asin(MoonRadius[a] / norm(pa)), rb = std::asin(MoonRadius[b] / norm(pb));
    const double separation = angle(pa, pb);
    const bool aInFront = norm(pa) < norm(pb);
    if (active)
        *active = aInFront ? a : b;
    if (depth) {
        const double rp = aInFront ? rb : ra;
        *depth = overlap(ra, rb, separation) / (M_PI * rp * rp);
    }
    if (impact)
        *impact = separation / (ra + rb);
    return separation / (ra + rb) - 1.0;
}

// The geometry of a mutual eclipse of `passive` by `active`: the passive one
// at its emission toward the Earth, the active one when the sunlight reaching
// the passive one passed it, the Sun when that light left it.
struct Shade {
    Vec sun, active, passive;
};

Shade shade(const Scene& s, int active, int passive)
{
    Shade h;
    h.passive = s.moon[passive];
    double t;
    h.active = retarded(
        Moons[active], s.moonTime[passive], h.passive, norm(s.moon[active] - h.passive) / LightAuPerDay, t);
    h.sun = retarded(SE_SUN, s.moonTime[passive], h.passive, norm(s.sun - h.passive) / LightAuPerDay, t);
    return h;
}

// Distance of the passive satellite's surface outside the penumbral cone
// (tangent externally to the Sun and the active satellite), over the sum of
// the satellites' radii: negative once it touches the penumbra.
double penumbraContact(const Shade& h, int active, int passive)
{
    const Vec axis = (h.active - h.sun) * (1.0 / norm(h.active - h.sun));
    const double distance = norm(h.active - h.sun);
    const Vec r = h.passive - h.active;
    const double behind = dot(r, axis);
    const double off = norm(r - axis * behind);
    const double sinA = (SunRadius + MoonRadius[active]) / distance;
    const double cosA = std::sqrt(1 - sinA * sinA);
    const double outside = off * cosA - behind * sinA - MoonRadius[active] - MoonRadius[passive];
    return outside / (MoonRadius[active] + MoonRadius[passive]);
}

// The nearer the Sun casts the shadow.
int caster(const Scene& s, int a, int b)
{
    return norm(s.moon[a] - s.sun) < norm(s.moon[b] - s.sun) ? a : b;
}

double eclipseContact(const Scene& s, int a, int b)
{
    const int active = caster(s, a, b), passive = active == a ? b : a;
    return penumbraContact(shade(s, active, passive), active, passive);
}

// Separation of the pair seen from the Sun.
double sunSeparation(const Shade& h)
{
    return angle(h.active - h.sun, h.passive - h.sun);
}

// Fraction of the passive satellite's sunlight that the active one takes:
// the Sun's and the active satellite's uniform discs seen from each point of
// the passive one's cross-section facing the Sun, averaged over it.
double eclipseDepth(const Shade& h, int active, int passive)
{
    const Vec toSun = (h.sun - h.passive) * (1.0 / norm(h.sun - h.passive));
    Vec e1 = cross(toSun, { 0, 0, 1 });
    e1 = e1 * (1.0 / norm(e1));
    const Vec e2 = cross(toSun, e1);
    const int rings = 300, sectors = 600;
    double lost = 0, area = 0;
    for (int i = 0; i < rings; ++i) {
        const double rho = (i + 0.5) / rings * MoonRadius[passive];
        for (int j = 0; j < sectors; ++j) {
            const double phi = (j + 0.5) / sectors * 2 * M_PI;
            const Vec x = h.passive + e1 * (rho * std::cos(phi)) + e2 * (rho * std::sin(phi));
            const Vec s = h.sun - x, a = h.active - x;
            const double rs = std::asin(SunRadius / norm(s)), ra = std::asin(MoonRadius[active] / norm(a));
            lost += rho * overlap(rs, ra, angle(s, a)) / (M_PI * rs * rs);
            area += rho;
        }
    }
    return lost / area;
}

struct Mutual {
    int kind; // 0 occultation, 1 eclipse
    int active, passive;
    double start, maximum, end, depth, impact;
};

void mutual()
{
    const double first = julianDay(2026, 6, 1), last = julianDay(2028, 1, 1);
    const int count = static_cast<int>(std::lround((last - first) / StepDays));
    std::vector<double> jd(count + 1);
    std::vector<std::vector<double>> values(12, std::vector<double>(count + 1));
    const int pairs[6][2] = { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 2 }, { 1, 3 }, { 2, 3 } };
    for (int k = 0; k <= count; ++k) {
        jd[k] = first + k * StepDays;
        const Scene s = scene(jd[k]);
        for (int p = 0; p < 6; ++p) {
            const int a = pairs[p][0], b = pairs[p][1];
            values[p][k] = occultationContact(s, a, b);
            // The eclipse's light times matter only near a contact.
            const Vec sa = s.moon[a] - s.sun, sb = s.moon[b] - s.sun;
            values[6 + p][k] = angle(sa, sb) > 40 * (MoonRadius[a] + MoonRadius[b]) / norm(sa)
                ? angle(sa, sb) / ((MoonRadius[a] + MoonRadius[b]) / norm(sa))
                : eclipseContact(s, a, b);
        }
    }
    std::vector<Mutual> events;
    for (int p = 0; p < 6; ++p) {
        const int a = pairs[p][0], b = pairs[p][1];
        const auto occ = [a, b](double t) { return occultationContact(scene(t), a, b); };
        for (const auto& [t0, t1] : intervals(jd, values[p], 1.0, occ)) {
            double least;
            const double tm = minimum(t0, t1, occ, least, 0.05 / 86400.0);
            Mutual m { 0, 0, 0, t0, tm, t1, 0, 0 };
            occultationContact(scene(tm), a, b, &m.active, &m.depth, &m.impact);
            m.passive = m.active == a ? b : a;
            events.push_back(m);
        }
        const auto ecl = [a, b](double t) { return eclipseContact(scene(t), a, b); };
        for (const auto& [t0, t1] : intervals(jd, values[6 + p], 1.0, ecl)) {
            const Scene s0 = scene((t0 + t1) / 2);
            const int active = caster(s0, a, b), passive = active == a ? b : a;
            const auto separation
                = [active, passive](double t) { return sunSeparation(shade(scene(t), active, passive)); };
            double least;
            const double tm = minimum(t0, t1, separation, least, 0.05 / 86400.0);
            const Scene s = scene(tm);
            const Shade h = shade(s, active, passive);
            const double sumRadii = std::asin(MoonRadius[active] / norm(h.active - h.sun))
                + std::asin(MoonRadius[passive] / norm(h.passive - h.sun));
            events.push_back(
                { 1, active, passive, t0, tm, t1, eclipseDepth(h, active, passive), least / sumRadii });
        }
    }
    std::sort(
        events.begin(), events.end(), [](const Mutual& x, const Mutual& y) { return x.maximum < y.maximum; });
    std::printf(
        "kind,active,passive,start_ut,maximum_ut,end_ut,start_jd_ut,maximum_jd_ut,end_jd_ut,maximum_jd_tt,"
        "depth,impact\n");
    for (const Mutual& m : events) {
        if (std::isnan(m.start) || std::isnan(m.end) || m.depth <= 0)
            continue;
        std::printf("%s,%d,%d,%s,%s,%s,%.6f,%.6f,%.6f,%.6f,%.4f,%.4f\n", m.kind ? "eclipse" : "occultation",
            m.active + 1, m.passive + 1, iso(m.start).c_str(), iso(m.maximum).c_str(), iso(m.end).c_str(),
            m.start, m.maximum, m.end, m.maximum + deltaT(m.maximum), m.depth, m.impact);
    }
}

// ---- the satellites' places, sampled, for the mutual phenomena's finder ----

// A unit vector across `z` (perpendicular to it), with its right-handed mate.
void across(Vec z, Vec& x, Vec& y)
{
    x = cross({ 0, 0, 1 }, z);
    x = x * (1.0 / norm(x));
    y = cross(z, x);
}

// Every half hour from `first` for `days`: the four satellites' places
// relative to Jupiter's centre, equatorial radii, seen from the Earth (Z
// toward the Earth: the apparent vectors, so that each place seen from the
// Earth has the satellite's apparent direction and light-time distance) and
// seen from the Sun (Z toward the Sun one Sun-Jupiter light time before
// Jupiter's emission time, each satellite at its own emission time), with
// Jupiter's distance from each and its velocity relative to each (radii a
// day, in the same axes).
void samples(double first, double days)
{
    std::printf("jd_ut,earth_distance,sun_distance,earth_vx,earth_vy,earth_vz,sun_vx,sun_vy,sun_vz");
    for (const char* view : { "earth", "sun" })
        for (int i = 1; i <= 4; ++i)
            std::printf(",%s_x%d,%s_y%d,%s_z%d", view, i, view, i, view, i);
    std::printf("\n");
    const int count = static_cast<int>(std::lround(days * 48));
    for (int k = 0; k <= count; ++k) {
        const double ut = first + k / 48.0;
        const Scene s = scene(ut);
        const Vec ze = s.jupiterApparent * (-1.0 / norm(s.jupiterApparent));
        const Vec zs = (s.sun - s.jupiter) * (1.0 / norm(s.sun - s.jupiter));
        Vec xe, ye, xs, ys;
        across(ze, xe, ye);
        across(zs, xs, ys);
        // Jupiter's velocity relative to each viewer, in the viewer's axes.
        Vec p, jupiterVelocity, earthVelocity, sunVelocity;
        barycentric(Jupiter, s.jupiterTime, p, &jupiterVelocity);
        barycentric(SE_EARTH, s.tt, p, &earthVelocity);
        barycentric(SE_SUN, s.jupiterTime, p, &sunVelocity);
        const Vec ve = (jupiterVelocity - earthVelocity) * (1.0 / JupiterEquatorial);
        const Vec vs = (jupiterVelocity - sunVelocity) * (1.0 / JupiterEquatorial);
        std::printf("%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f", ut,
            norm(s.jupiterApparent) / JupiterEquatorial, norm(s.sun - s.jupiter) / JupiterEquatorial,
            dot(ve, xe), dot(ve, ye), dot(ve, ze), dot(vs, xs), dot(vs, ys), dot(vs, zs));
        for (int i = 0; i < 4; ++i) {
            const Vec r = (s.moonApparent[i] - s.jupiterApparent) * (1.0 / JupiterEquatorial);
            std::printf(",%.9f,%.9f,%.9f", dot(r, xe), dot(r, ye), dot(r, ze));
        }
        for (int i = 0; i < 4; ++i) {
            const Vec r = (s.moon[i] - s.jupiter) * (1.0 / JupiterEquatorial);
            std::printf(",%.9f,%.9f,%.9f", dot(r, xs), dot(r, ys), dot(r, zs));
        }
        std::printf("\n");
    }
}

// ---- the satellites' geometric places about Jupiter ----

// Each satellite about Jupiter's centre of body at the same instant (TT, no
// light time), km, ICRS equatorial axes: five instants of each span of the
// 1990-2030 sample and of the seeded draw, 12.3 days apart from half a day
// after the span's start (its UT start taken as TT).
void positions()
{
    std::printf("sample,jd_tt,satellite,x_km,y_km,z_km\n");
    std::vector<std::pair<const char*, double>> starts;
    const double first = julianDay(1990, 1, 1);
    for (int s = 0; s < 41; ++s)
        starts.push_back({ "1990-2030", first + 357.0 * s });
    starts.push_back({ "1990-2030", julianDay(2015, 1, 1) });
    starts.push_back({ "1990-2030", julianDay(2026, 12, 1) });
    for (double start : drawSpans(DrawSeed, DrawCount))
        starts.push_back({ "draw", start });
    for (const auto& [sample, start] : starts) {
        for (int k = 0; k < 5; ++k) {
            const double tt = start + 0.5 + 12.3 * k;
            Vec centre;
            barycentric(Jupiter, tt, centre);
            for (int i = 0; i < 4; ++i) {
                Vec moon;
                barycentric(Moons[i], tt, moon);
                const Vec r = (moon - centre) * AuKm;
                std::printf("%s,%.6f,%d,%.4f,%.4f,%.4f\n", sample, tt, i + 1, r.x, r.y, r.z);
            }
        }
    }
}

// ---- the library's apparent places against ours ----

void check()
{
    const int32 apparent
        = SEFLG_SWIEPH | SEFLG_J2000 | SEFLG_ICRS | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_NOGDEFL;
    double worstOffset = 0, worstDirection = 0;
    int n = 0;
    for (double ut = julianDay(1900, 1, 1); ut < julianDay(2101, 1, 1); ut += 7.3) {
        const Scene s = scene(ut);
        Vec lib[5];
        for (int b = 0; b < 5; ++b) {
            double x[6];
            char error[AS_MAXCH];
            if (swe_calc(s.tt, b < 4 ? Moons[b] : Jupiter, apparent, x, error) < 0) {
                std::fprintf(stderr, "%s\n", error);
                std::exit(1);
            }
            lib[b] = { x[0], x[1], x[2] };
        }
        const double radius = JupiterEquatorial / norm(s.jupiterApparent); // Jupiter's apparent radius, rad
        worstDirection = std::max(worstDirection, angle(lib[4], s.jupiterApparent) / Degree * 3600);
        for (int i = 0; i < 4; ++i) {
            const Vec mine = s.moonApparent[i] * (1 / norm(s.moonApparent[i]))
                - s.jupiterApparent * (1 / norm(s.jupiterApparent));
            const Vec theirs = lib[i] * (1 / norm(lib[i])) - lib[4] * (1 / norm(lib[4]));
            worstOffset = std::max(worstOffset, norm(mine - theirs) / radius);
            worstDirection = std::max(worstDirection, angle(lib[i], s.moonApparent[i]) / Degree * 3600);
        }
        ++n;
    }
    std::printf(
        "%d instants 1900-2100: largest difference of a satellite's offset from Jupiter %.3g Jupiter radii, "
        "of an apparent direction %.3g arcsec\n",
        n, worstOffset, worstDirection);
}

} // namespace

int main(int argc, char** argv)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "phenomena")
        phenomena();
    else if (what == "mutual")
        mutual();
    else if (what == "samples" && argc > 3)
        samples(std::strtod(argv[2], nullptr), std::strtod(argv[3], nullptr));
    else if (what == "check")
        check();
    else if (what == "positions")
        positions();
    else if (what == "draw" && argc > 2) {
        std::printf("%s", PhenomenaHeader);
        for (double start : drawSpans(std::strtoull(argv[2], nullptr, 10), DrawCount))
            phenomenaOfSpan("draw", start);
    } else if (what == "span" && argc > 2) {
        phenomenaOfSpan("span", std::strtod(argv[2], nullptr));
    } else {
        std::fprintf(stderr, "usage: %s phenomena|mutual|samples JD DAYS|positions|check|draw SEED|span JD\n",
            argv[0]);
        return 2;
    }
    swe_close();
    return 0;
}
