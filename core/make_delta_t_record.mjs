// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes DeltaTRecord.h: Delta T at the start of each year from 1620 to the
// last year observed, once, by hand:
//
//   mkdir /tmp/dt && cd /tmp/dt && npm pack astronomia@4.3.0 && tar xzf astronomia-4.3.0.tgz
//   node core/make_delta_t_record.mjs /tmp/dt/package > core/DeltaTRecord.h
//   clang-format -i core/DeltaTRecord.h
//
// Sources, each a record of observations (the Earth's rotation timed against
// the Moon's motion, then against atomic time):
// - 1620 to 1656, even years: J. Meeus, Astronomical Algorithms (2nd ed.,
//   1998), table 10.A, from F. R. Stephenson and L. V. Morrison (1984).
// - 1657 to 1973: the U.S. Naval Observatory's historic_deltat.data (after
//   McCarthy and Babcock, 1986), as the npm package astronomia 4.3.0 (MIT)
//   carries it in data/deltat.js, the values of 1 January.
// - 1974 to 2022: the U.S. Naval Observatory's monthly deltat.data (from the
//   IERS's UT1), as astronomia 4.3.0 carries it in data/deltat.txt, the
//   values of 1 January.
// - 2023 to 2026: the same monthly deltat.data as published in October 2026,
//   the values of 1 January (astronomia's last months were preliminary).
import fs from 'fs';
import path from 'path';

const packageDir = process.argv[2];
const source = fs.readFileSync(path.join(packageDir, 'data/deltat.js'), 'utf8');
const { default: deltat } = await import(
    'data:text/javascript;base64,' + Buffer.from(source).toString('base64'));

// Meeus, table 10.A: 1620, 1622, ... 1656.
const meeus = [121, 112, 103, 95, 88, 82, 77, 72, 68, 63, 60, 56, 53, 51, 48, 46, 44, 42, 40];
// deltat.data, 1 January of 2023 to 2026.
const recent = { 2023: 69.2039, 2024: 69.1752, 2025: 69.1377, 2026: 69.1099 };

const rows = [];
meeus.forEach((seconds, i) => rows.push([1620 + 2 * i, seconds]));
const historic = deltat.historic;
for (let year = 1657; year <= 1973; ++year)
    rows.push([year, historic.table[(year - historic.first) * 2]]);
const monthly = fs.readFileSync(path.join(packageDir, 'data/deltat.txt'), 'utf8').trim().split('\n')
    .map((line) => line.trim().split(/\s+/).map(Number));
for (let year = 1974; year <= 2022; ++year) {
    const row = monthly.find(([y, m]) => y === year && m === 1);
    rows.push([year, row[2]]);
}
for (const [year, seconds] of Object.entries(recent))
    rows.push([Number(year), seconds]);

const text = (seconds) => (Math.round(seconds * 100) / 100).toString();
const out = [];
out.push('// SPDX-' + 'FileCopyrightText: The Caelix developers');
out.push('// SPDX-' + 'License-Identifier: GPL-3.0-or-later');
out.push('');
out.push('// Delta T = TT - UT observed at the start of each year, seconds: made by');
out.push('// make_delta_t_record.mjs beside this file, which names the sources:');
out.push('// Meeus, Astronomical Algorithms, table 10.A (Stephenson and Morrison 1984)');
out.push('// for 1620-1656, every second year; the U.S. Naval Observatory\'s');
out.push('// historic_deltat.data for 1657-1973 and its monthly deltat.data (from the');
out.push('// IERS) for 1974-2026, as carried by the npm package astronomia 4.3.0 (MIT)');
out.push('// and, for 2023-2026, as published in October 2026. Rounded to 0.01 s.');
out.push('#pragma once');
out.push('');
out.push('namespace Proc::DeltaTRecord {');
out.push('');
out.push('struct Observed {');
out.push('    short year; // the value is that of 1 January, 0 h');
out.push('    double seconds;');
out.push('};');
out.push('');
out.push('inline constexpr Observed Years[] = {');
out.push(rows.map(([y, s]) => `{ ${y}, ${text(s)} }`).join(', '));
out.push('};');
out.push('');
out.push('} // namespace Proc::DeltaTRecord');
console.log(out.join('\n'));
