// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes planets_heliocentric.csv: the geometric heliocentric positions of the
// Earth and Jupiter at a seeded draw of instants, from the JPL ephemeris DE431
// as Debian's Swiss Ephemeris carries it (packages libswe-dev and swe-data),
// once, by hand:
//
//   apt-get install libswe-dev swe-data
//   cc -O2 -o /tmp/make_planets_heliocentric tests/data/make_planets_heliocentric.c -lswe -lm
//   /tmp/make_planets_heliocentric > tests/data/planets_heliocentric.csv
//
// Positions without light time, aberration or deflection (the planet where it
// is at the instant), centre of the Sun to centre of the planet: spherical on
// the mean ecliptic and equinox of date (no nutation), and rectangular on the
// ICRS axes.
#include <stdio.h>
#include <stdlib.h>
#include <swephexp.h>

// The instants: 400 drawn over 1900-2100 and 20 in each far year, in TT.
static const struct {
    int first;
    int last;
    int count;
} spans[] = {{1900, 2100, 400}, {0, 0, 20}, {-500, -500, 20}, {-1000, -1000, 20}, {-4000, -4000, 20}};

// A fixed linear congruential draw, the same on every machine.
static unsigned long long state = 20270104ULL;
static double draw(void)
{
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (double)(state >> 11) / 9007199254740992.0;
}

static void position(double jd, int planet, int flags, double out[6])
{
    char error[AS_MAXCH];
    if (swe_calc(jd, planet, flags, out, error) < 0) {
        fprintf(stderr, "%s\n", error);
        exit(1);
    }
}

int main(void)
{
    swe_set_ephe_path("/usr/share/libswe/ephe");
    const int geometric = SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;
    const int ofDate = geometric | SEFLG_NONUT;
    const int icrs = geometric | SEFLG_J2000 | SEFLG_ICRS | SEFLG_EQUATORIAL | SEFLG_XYZ;
    const int planets[] = {SE_EARTH, SE_JUPITER};
    const char* names[] = {"earth", "jupiter"};
    printf("body,jd_tt,longitude_deg,latitude_deg,radius_au,x_au,y_au,z_au\n");
    for (size_t s = 0; s < sizeof spans / sizeof spans[0]; ++s) {
        // 1 January 0 h of the first year to the next year's, proleptic Gregorian calendar.
        const double first = swe_julday(spans[s].first, 1, 1, 0.0, SE_GREG_CAL);
        const double last = swe_julday(spans[s].last + 1, 1, 1, 0.0, SE_GREG_CAL);
        for (int i = 0; i < spans[s].count; ++i) {
            const double jd = first + (last - first) * draw();
            for (int p = 0; p < 2; ++p) {
                double spherical[6];
                double rectangular[6];
                position(jd, planets[p], ofDate, spherical);
                position(jd, planets[p], icrs, rectangular);
                printf("%s,%.6f,%.10f,%.10f,%.11f,%.11f,%.11f,%.11f\n", names[p], jd, spherical[0], spherical[1],
                    spherical[2], rectangular[0], rectangular[1], rectangular[2]);
            }
        }
    }
    swe_close();
    return 0;
}
