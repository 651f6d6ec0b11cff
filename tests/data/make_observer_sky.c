// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes moon_rise_set.csv, sky_altitudes.csv and phenomena_sky.csv from
// Debian's Swiss Ephemeris (the Moon, the Sun and Jupiter of JPL's DE431 in
// its files), once, by hand; CMake does not build it:
//
//   apt-get install libswe-dev swe-data
//   cc -O2 -o /tmp/make_observer_sky tests/data/make_observer_sky.c -lswe -lm
//   /tmp/make_observer_sky tests/data
//
// It reads tests/data/galilean_phenomena.csv for the instants of the
// phenomena.
//
// moon_rise_set.csv: every moonrise and moonset of three spans of 120 days
// (from 1 January 1990, 2026 and 2050, UT) at fifteen places from 60 deg S to
// 78 deg N: the library's rise and set (swe_rise_trans_true_hor) of the
// Moon's upper limb at a true altitude of -34' (the refraction taken as the
// almanacs' fixed 34', the library's own switched off), seen from the place
// at sea level (topocentric, the Moon's parallax and its semidiameter at its
// distance). A day with no rise or no set has no row.
//
// sky_altitudes.csv: the Sun's and Jupiter's topocentric altitudes at 3,000
// instants drawn evenly over 1800-2100 (UT) with places drawn over the
// globe: the true altitude and the apparent one, refracted by the library
// (swe_azalt) for 1010 hPa and 10 deg C, from the apparent topocentric
// places of date.
//
// phenomena_sky.csv: the same apparent altitudes two minutes before, at and
// two minutes after every tenth phenomenon of galilean_phenomena.csv's
// 1990-2030 sample, from six places.
#include <swephexp.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const double Pressure = 1010.0; // hPa
static const double Temperature = 10.0; // deg C
static const double HorizonRefraction = -34.0 / 60.0; // deg

static void Fail(const char* what, const char* error)
{
    fprintf(stderr, "%s: %s\n", what, error);
    exit(1);
}

// Apparent altitude and true altitude of a body, degrees.
static void Altitudes(double ut, int body, double latitude, double longitude, double* trueAltitude,
    double* apparent)
{
    double xx[6], xaz[3];
    char error[AS_MAXCH];
    double geo[3] = { longitude, latitude, 0.0 };
    swe_set_topo(longitude, latitude, 0.0);
    const int flags = SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR;
    const int got = swe_calc_ut(ut, body, flags, xx, error);
    if (got < 0 || !(got & SEFLG_SWIEPH))
        Fail("swe_calc_ut", error);
    swe_azalt(ut, SE_EQU2HOR, geo, Pressure, Temperature, xx, xaz);
    *trueAltitude = xaz[1];
    *apparent = xaz[2];
}

static void RiseSet(FILE* out, double latitude, double longitude, double start, double days)
{
    double geo[3] = { longitude, latitude, 0.0 };
    const int kinds[2] = { SE_CALC_RISE, SE_CALC_SET };
    for (int k = 0; k < 2; ++k) {
        double t = start;
        while (t < start + days) {
            double event;
            char error[AS_MAXCH];
            const int got = swe_rise_trans_true_hor(t, SE_MOON, NULL, SEFLG_SWIEPH,
                kinds[k] | SE_BIT_NO_REFRACTION, geo, Pressure, Temperature, HorizonRefraction, &event, error);
            if (got == ERR)
                Fail("swe_rise_trans_true_hor", error);
            if (got == -2) { // no rise or set for a while: look again a day later
                t += 1.0;
                continue;
            }
            if (event >= start + days)
                break;
            fprintf(out, "%.1f,%.1f,%s,%.7f\n", latitude, longitude, k == 0 ? "rise" : "set", event);
            t = event + 0.01;
        }
    }
}

// A draw of numbers in [0, 1) that gives the same sample on every machine.
static unsigned long long Seed = 20270104;
static double Uniform(void)
{
    Seed = Seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return (double)(Seed >> 11) / 9007199254740992.0;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: make_observer_sky DATA_FOLDER\n");
        return 2;
    }
    swe_set_ephe_path("/usr/share/libswe/ephe");
    char path[4096];

    snprintf(path, sizeof path, "%s/moon_rise_set.csv", argv[1]);
    FILE* out = fopen(path, "w");
    fprintf(out, "latitude,longitude,event,jd_ut\n");
    static const double places[][2] = { { -60.0, -68.3 }, { -52.0, 168.5 }, { -45.0, 170.5 }, { -33.9, 151.2 },
        { -23.5, -46.6 }, { -0.2, -78.5 }, { 0.0, 0.0 }, { 13.8, 100.5 }, { 30.0, 31.2 }, { 40.7, -74.0 },
        { 48.9, 2.3 }, { 55.8, 37.6 }, { 60.0, -150.0 }, { 69.6, 18.9 }, { 78.2, 15.6 } };
    static const double starts[] = { 2447892.5, 2461041.5, 2469807.5 };
    for (size_t s = 0; s < sizeof starts / sizeof starts[0]; ++s)
        for (size_t p = 0; p < sizeof places / sizeof places[0]; ++p)
            RiseSet(out, places[p][0], places[p][1], starts[s], 120.0);
    fclose(out);

    snprintf(path, sizeof path, "%s/sky_altitudes.csv", argv[1]);
    out = fopen(path, "w");
    fprintf(out, "jd_ut,latitude,longitude,sun_true,sun_apparent,jupiter_true,jupiter_apparent\n");
    const double first = 2378496.5, last = 2488069.5; // 1800-01-01 .. 2100-01-01
    for (int i = 0; i < 3000; ++i) {
        const double ut = first + (last - first) * Uniform();
        const double latitude = asin(2.0 * Uniform() - 1.0) * 180.0 / M_PI;
        const double longitude = 360.0 * Uniform() - 180.0;
        double st, sa, jt, ja;
        Altitudes(ut, SE_SUN, latitude, longitude, &st, &sa);
        Altitudes(ut, SE_JUPITER, latitude, longitude, &jt, &ja);
        fprintf(out, "%.7f,%.4f,%.4f,%.5f,%.5f,%.5f,%.5f\n", ut, latitude, longitude, st, sa, jt, ja);
    }
    fclose(out);

    snprintf(path, sizeof path, "%s/galilean_phenomena.csv", argv[1]);
    FILE* in = fopen(path, "r");
    if (!in)
        Fail(path, "cannot read");
    snprintf(path, sizeof path, "%s/phenomena_sky.csv", argv[1]);
    out = fopen(path, "w");
    fprintf(out, "jd_ut,latitude,longitude,sun_before,sun,sun_after,jupiter_before,jupiter,jupiter_after\n");
    static const double observers[][2]
        = { { 48.9, 2.3 }, { 40.7, -74.0 }, { -33.9, 151.2 }, { 19.8, -155.5 }, { -30.2, -70.8 }, { 60.2, 24.9 } };
    char line[512];
    long row = 0;
    const double twoMinutes = 2.0 / 1440.0;
    while (fgets(line, sizeof line, in)) {
        if (strncmp(line, "1990-2030,", 10) != 0 || row++ % 10 != 0)
            continue;
        // sample,span_start_jd_ut,satellite,phenomenon,edge,ut,jd_ut,jd_tt
        char* field = line;
        for (int f = 0; f < 6; ++f)
            field = strchr(field, ',') + 1;
        const double ut = atof(field);
        for (size_t p = 0; p < sizeof observers / sizeof observers[0]; ++p) {
            double s[3], j[3], dummy;
            for (int k = 0; k < 3; ++k) {
                Altitudes(ut + (k - 1) * twoMinutes, SE_SUN, observers[p][0], observers[p][1], &dummy, &s[k]);
                Altitudes(ut + (k - 1) * twoMinutes, SE_JUPITER, observers[p][0], observers[p][1], &dummy, &j[k]);
            }
            fprintf(out, "%.6f,%.1f,%.1f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f\n", ut, observers[p][0], observers[p][1], s[0],
                s[1], s[2], j[0], j[1], j[2]);
        }
    }
    fclose(in);
    fclose(out);
    return 0;
}
