// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes moon_phases.csv and delta_t.csv from Debian's Swiss Ephemeris (the
// Moon and the Sun of JPL's DE431 in its files), once, by hand; CMake does
// not build it:
//
//   apt-get install libswe-dev swe-data
//   cc -O2 -o /tmp/make_moon_phases tests/data/make_moon_phases.c -lswe -lm
//   /tmp/make_moon_phases tests/data/moon_phases.csv tests/data/delta_t.csv
//
// A phase is the instant when the apparent geocentric ecliptic longitude of
// date of the Moon runs 0 (new moon), 90 (first quarter), 180 (full moon) or
// 270 degrees (last quarter) ahead of the Sun's: light time, aberration and
// nutation applied, as the library's default position gives them. Each is
// found by Newton's method on the two longitudes and their speeds, to
// 0.1 ms of dynamical time (TT); its UT is TT less the library's Delta T.
#include <swephexp.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static const char* const PhaseNames[] = { "new", "first", "full", "last" };

// Apparent geocentric longitude of date (degrees) and its speed (degrees a
// day) from the JPL files; stops when the library falls back on anything else.
static void Longitude(double tt, int body, double* longitude, double* speed)
{
    double xx[6];
    char error[AS_MAXCH];
    const int flags = SEFLG_SWIEPH | SEFLG_SPEED;
    const int got = swe_calc(tt, body, flags, xx, error);
    if (got < 0 || !(got & SEFLG_SWIEPH)) {
        fprintf(stderr, "body %d at %.6f: %s\n", body, tt, error);
        exit(1);
    }
    *longitude = xx[0];
    *speed = xx[3];
}

// The angle brought into -180 .. 180.
static double Reduced(double degrees)
{
    degrees = fmod(degrees, 360.0);
    if (degrees > 180.0)
        degrees -= 360.0;
    if (degrees <= -180.0)
        degrees += 360.0;
    return degrees;
}

static double PhaseTT(double estimate, int quarter)
{
    double tt = estimate;
    for (int step = 0; step < 20; ++step) {
        double moon, moonSpeed, sun, sunSpeed;
        Longitude(tt, SE_MOON, &moon, &moonSpeed);
        Longitude(tt, SE_SUN, &sun, &sunSpeed);
        const double change = Reduced(moon - sun - 90.0 * quarter) / (moonSpeed - sunSpeed);
        tt -= change;
        if (fabs(change) < 1e-9)
            return tt;
    }
    fprintf(stderr, "no convergence near %.6f\n", estimate);
    exit(1);
}

static double UniversalOf(double tt)
{
    double ut = tt;
    for (int step = 0; step < 5; ++step)
        ut = tt - swe_deltat(ut);
    return ut;
}

// "1900-01-01T13:51:56", "-0500-03-01T23:15:00": to the second, proleptic
// Gregorian calendar, astronomical years.
static void WriteInstant(FILE* out, double julianDay)
{
    const double seconds = floor((julianDay - 0.5) * 86400.0 + 0.5);
    const double midnight = floor(seconds / 86400.0) + 0.5;
    const long ofDay = (long)(seconds - (midnight - 0.5) * 86400.0);
    int year, month, day;
    double hour;
    swe_revjul(midnight, SE_GREG_CAL, &year, &month, &day, &hour);
    fprintf(out, "%s%04d-%02d-%02dT%02ld:%02ld:%02ld", year < 0 ? "-" : "", abs(year), month, day, ofDay / 3600,
        ofDay / 60 % 60, ofDay % 60);
}

// Every phase from 0 h UT of 1 January of `first` to 0 h UT of 1 January
// after `last`.
static void WritePhases(FILE* out, int first, int last)
{
    const double start = swe_julday(first, 1, 1, 0.0, SE_GREG_CAL);
    const double end = swe_julday(last + 1, 1, 1, 0.0, SE_GREG_CAL);
    const double newMoon2000 = 2451550.09766; // mean new moon of 6 January 2000, TT
    const double lunation = 29.530588861;
    for (double k = floor((start - newMoon2000) / lunation) - 1;; ++k)
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double tt = PhaseTT(newMoon2000 + (k + quarter / 4.0) * lunation, quarter);
            const double ut = UniversalOf(tt);
            if (ut >= end)
                return;
            if (ut < start)
                continue;
            fprintf(out, "%s,%.8f,%.8f,", PhaseNames[quarter], tt, ut);
            WriteInstant(out, ut);
            fprintf(out, ",%.3f\n", (tt - ut) * 86400.0);
        }
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s moon_phases.csv delta_t.csv\n", argv[0]);
        return 2;
    }
    swe_set_ephe_path("/usr/share/libswe/ephe");
    FILE* phases = fopen(argv[1], "w");
    FILE* deltaT = fopen(argv[2], "w");
    if (phases == NULL || deltaT == NULL)
        return 1;
    fprintf(phases, "phase,jd_tt,jd_ut,ut,delta_t\n");
    WritePhases(phases, -1000, -1000);
    WritePhases(phases, -500, -500);
    WritePhases(phases, 0, 0);
    WritePhases(phases, 1900, 2100);
    fprintf(deltaT, "year,delta_t\n");
    for (int year = -1000; year <= 2100; ++year)
        fprintf(deltaT, "%d,%.3f\n", year, swe_deltat(swe_julday(year, 1, 1, 0.0, SE_GREG_CAL)) * 86400.0);
    swe_close();
    return fclose(phases) != 0 || fclose(deltaT) != 0;
}
