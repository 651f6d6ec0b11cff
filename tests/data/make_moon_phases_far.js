// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes moon_phases_far.csv: every new and full moon of the years 0, -500 and
// -1000 (from 1 January, proleptic Gregorian calendar, to the next), with
// astronomy-engine's Delta T at each, for the far-date accuracy test.
//
// Run once, by hand, from the repository:
//   mkdir /tmp/ae && (cd /tmp/ae && npm install astronomy-engine@2.1.19)
//   NODE_PATH=/tmp/ae/node_modules node tests/data/make_moon_phases_far.js > tests/data/moon_phases_far.csv
'use strict';
const Astronomy = require('astronomy-engine');

const J2000 = 2451545.0; // astronomy-engine counts days from J2000.0
const SECONDS_PER_DAY = 86400;

// Julian Day of 0 h UT, 1 January of a proleptic Gregorian year.
function newYear(year) {
    const before = year - 1;
    const floorDiv = (a, b) => Math.floor(a / b);
    return 1721425.5 + 365 * before + floorDiv(before, 4) - floorDiv(before, 100) + floorDiv(before, 400);
}

console.log('phase,year,ut,jd_ut,jd_tt,delta_t');
for (const year of [0, -500, -1000]) {
    const end = newYear(year + 1);
    const rows = [];
    for (const [phase, longitude] of [['new', 0], ['full', 180]]) {
        let time = Astronomy.MakeTime(newYear(year) - J2000);
        for (;;) {
            const found = Astronomy.SearchMoonPhase(longitude, time, 40);
            if (found.ut + J2000 >= end)
                break;
            rows.push({ phase, found });
            time = found.AddDays(1);
        }
    }
    rows.sort((a, b) => a.found.ut - b.found.ut);
    for (const { phase, found } of rows) {
        const iso = found.date.toISOString().replace(/\.\d+Z$/, '');
        console.log([phase, year, iso, (found.ut + J2000).toFixed(6), (found.tt + J2000).toFixed(6),
            ((found.tt - found.ut) * SECONDS_PER_DAY).toFixed(1)].join(','));
    }
}
