// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes moon_quarters.csv: every first and last quarter of the Moon from
// 1900 to 2100, from astronomy-engine (a modern ephemeris), once, by hand:
//
//   mkdir /tmp/ae && cd /tmp/ae && npm install astronomy-engine
//   NODE_PATH=/tmp/ae/node_modules node tests/data/make_moon_quarters.js > tests/data/moon_quarters.csv
//
// A quarter is the instant when the apparent geocentric ecliptic longitude of
// the Moon runs 90 degrees (first) or 270 degrees (last) ahead of the Sun's.
'use strict';

const Astronomy = require('astronomy-engine');

// Julian Day of J2000.0 (astronomy-engine counts days from it).
const J2000 = 2451545.0;

const start = new Date(Date.UTC(1900, 0, 1));
const end = new Date(Date.UTC(2101, 0, 1));

const lines = ['phase,ut,jd_ut,jd_tt'];
let quarter = Astronomy.SearchMoonQuarter(start);
while (quarter.time.date < end) {
    if (quarter.quarter === 1 || quarter.quarter === 3) {
        const phase = quarter.quarter === 1 ? 'first' : 'last';
        const iso = new Date(Math.round(quarter.time.date.getTime() / 1000) * 1000).toISOString().slice(0, 19);
        lines.push([phase, iso, (quarter.time.ut + J2000).toFixed(6), (quarter.time.tt + J2000).toFixed(6)].join(','));
    }
    quarter = Astronomy.NextMoonQuarter(quarter);
}
process.stdout.write(lines.join('\n') + '\n');
