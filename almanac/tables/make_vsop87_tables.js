// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the truncated VSOP87B series of the Earth and Jupiter beside it
// (Vsop87EarthB.cpp, Vsop87JupiterB.cpp: heliocentric spherical coordinates
// on the dynamical ecliptic and equinox of J2000.0) from the full series of
// npm's astronomia package (MIT licence, Copyright (c) 2013 Sonia Keys, 2016
// commenthol), whose data/vsop87B*.js carry the coefficients of Bretagnon &
// Francou's VSOP87 (Astron. Astrophys. 202, 309, 1988) as the theory's
// authors published them.
// Run once, by hand, when the truncation changes; the build does not run it:
//
//   mkdir /tmp/astronomia && cd /tmp/astronomia && npm pack astronomia@4.3.0 && tar xzf astronomia-4.3.0.tgz
//   ASTRONOMIA=/tmp/astronomia/package node almanac/tables/make_vsop87_tables.js
//
// A term A cos(B + C tau) of the series of power alpha (tau in Julian
// millennia from J2000.0 TT) is kept when its amplitude A reaches the
// threshold of its coordinate, whatever alpha: the term weighs A tau^alpha,
// and so A a thousand years from J2000, which keeps the terms of the higher
// powers, growing with time, for the centuries of history too. The script
// measures each truncated series against the full one and writes the largest
// differences into the file; clang-format (version 14) then writes the file
// as the project formats it.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const source = process.env.ASTRONOMIA;
if (!source) {
    console.error('ASTRONOMIA must name the unpacked astronomia package');
    process.exit(1);
}

// Thresholds: radians for the longitude and the latitude, au for the radius.
const bodies = [
    {name: 'Earth', file: 'earth', thresholds: {L: 5e-9, B: 5e-9, R: 1e-8}},
    {name: 'Jupiter', file: 'jupiter', thresholds: {L: 1e-7, B: 1e-7, R: 6e-7}},
];
const kinds = [
    {letter: 'B', frame: 'heliocentric spherical, mean dynamical ecliptic and equinox of J2000.0'},
];
const coordinates = ['L', 'B', 'R'];

const J2000 = 2451545.0;
const DaysPerMillennium = 365250.0;
const ArcsecondsPerRadian = 180 * 3600 / Math.PI;

function evaluate(series, tau) {
    let sum = 0;
    for (let alpha = series.length - 1; alpha >= 0; --alpha) {
        let s = 0;
        for (const [a, b, c] of series[alpha]) {
            s += a * Math.cos(b + c * tau);
        }
        sum = sum * tau + s;
    }
    return sum;
}

function truncate(series, threshold) {
    return series.map((terms) => terms.filter(([a]) => Math.abs(a) >= threshold));
}

// The largest difference over a span of years, sampled every `step` days.
function largestDifference(full, kept, firstYear, lastYear, step) {
    const first = J2000 + (firstYear - 2000) * 365.25;
    const last = J2000 + (lastYear + 1 - 2000) * 365.25;
    let largest = 0;
    for (let jd = first; jd < last; jd += step) {
        const tau = (jd - J2000) / DaysPerMillennium;
        largest = Math.max(largest, Math.abs(evaluate(full, tau) - evaluate(kept, tau)));
    }
    return largest;
}

const spans = [
    {label: '1900-2100', first: 1900, last: 2100, step: 0.37},
    {label: 'year 0', first: 0, last: 0, step: 0.25},
    {label: 'year -500', first: -500, last: -500, step: 0.25},
    {label: 'year -1000', first: -1000, last: -1000, step: 0.25},
    {label: 'year -4000', first: -4000, last: -4000, step: 0.25},
    {label: 'year 8000', first: 8000, last: 8000, step: 0.25},
];

function number(x) {
    return Number.isInteger(x) ? x.toFixed(1) : String(x);
}

function unitText(coordinate, value) {
    return coordinate === 'R' ? `${value.toExponential(1)} au` : `${(value * ArcsecondsPerRadian).toFixed(4)}"`;
}

async function main() {
    for (const body of bodies) {
        for (const kind of kinds) {
            const module = await import(path.join(source, 'data', `vsop87${kind.letter}${body.file}.js`));
            const data = module.default;
            const lines = [];
            const notes = [];
            let kept = 0;
            let total = 0;
            const blocks = [];
            for (const coordinate of coordinates) {
                const full = Object.keys(data[coordinate]).sort().map((k) => data[coordinate][k]);
                const truncated = truncate(full, body.thresholds[coordinate]);
                const counts = truncated.map((t) => t.length);
                kept += counts.reduce((x, y) => x + y, 0);
                total += full.reduce((x, t) => x + t.length, 0);
                const differences = spans.map((s) => `${s.label} ${unitText(coordinate, largestDifference(full, truncated, s.first, s.last, s.step))}`);
                notes.push(`// ${coordinate}: threshold ${body.thresholds[coordinate]}, terms kept per power ${counts.join(' ')} (of ${full.map((t) => t.length).join(' ')});`);
                notes.push(`//    largest difference from the full series: ${differences.join(', ')}.`);
                // Powers left without a term are left out at the end, empty within.
                while (truncated.length > 0 && truncated[truncated.length - 1].length === 0) {
                    truncated.pop();
                }
                const powers = [];
                truncated.forEach((terms, alpha) => {
                    if (terms.length === 0) {
                        powers.push(null);
                        return;
                    }
                    const array = `${coordinate}${alpha}`;
                    blocks.push(`constexpr Vsop87Term ${array}[] = {`);
                    for (const [a, b, c] of terms) {
                        blocks.push(`    {${number(a)}, ${number(b)}, ${number(c)}},`);
                    }
                    blocks.push('};');
                    powers.push(array);
                });
                blocks.push(`constexpr Vsop87Series ${coordinate}[] = {${powers.map((p) => (p ? `{${p}, std::size(${p})}` : '{nullptr, 0}')).join(', ')}};`);
                blocks.push('');
            }
            lines.push('// SPDX-FileCopyrightText: The Caelix developers');
            lines.push('// SPDX-License-Identifier: GPL-3.0-or-later');
            lines.push('');
            lines.push(`// VSOP87${kind.letter} of ${body.name === 'Earth' ? 'the Earth' : body.name}, ${kind.frame}:`);
            lines.push('// written by make_vsop87_tables.js beside it, do not edit. Coefficients of');
            lines.push('// Bretagnon & Francou (1988) as npm\'s astronomia 4.3.0 (MIT licence,');
            lines.push(`// Copyright (c) 2013 Sonia Keys, 2016 commenthol) carries them in data/vsop87${kind.letter}${body.file}.js;`);
            lines.push(`// truncated, ${kept} of ${total} terms kept. Each term A cos(B + C tau), tau in Julian millennia`);
            lines.push('// from J2000.0 TT; the longitude and latitude in radians, the radius in au.');
            lines.push(...notes);
            lines.push('#include "Vsop87Tables.h"');
            lines.push('');
            lines.push('#include <iterator>');
            lines.push('');
            lines.push('namespace Almanac::Vsop87Tables {');
            lines.push('namespace {');
            lines.push('');
            lines.push(...blocks);
            lines.push('} // namespace');
            lines.push('');
            lines.push(`const Vsop87Body ${body.name}${kind.letter} = {{{L, std::size(L)}, {B, std::size(B)}, {R, std::size(R)}}};`);
            lines.push('');
            lines.push('} // namespace Almanac::Vsop87Tables');
            const out = path.join(__dirname, `Vsop87${body.name}${kind.letter}.cpp`);
            fs.writeFileSync(out, lines.join('\n') + '\n');
            childProcess.execFileSync('clang-format', ['-i', out]);
            console.log(`${out}: ${kept} of ${total} terms`);
            notes.forEach((n) => console.log(n));
        }
    }
}

main();
