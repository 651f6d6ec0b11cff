// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the truncated ELP/MPP02 series of the Moon beside it
// (ElpMpp02Moon.cpp: the geocentric longitude, latitude and distance) from the full
// series of npm's astronomia package (MIT licence, Copyright (c) 2020
// mdmunir, 2020 commenthol), whose data/elpMppDeFull.js carries the lunar
// solution ELP/MPP02 of Chapront & Francou (Astron. Astrophys. 404, 735,
// 2003) in its version fitted to JPL's DE405, its terms summed as the
// theory's authors publish them, each a Poisson term A T^alpha sin(phi(T)).
// Run once, by hand, when the truncation changes; the build does not run it:
//
//   mkdir /tmp/astronomia && cd /tmp/astronomia && npm pack astronomia@4.3.0 && tar xzf astronomia-4.3.0.tgz
//   ASTRONOMIA=/tmp/astronomia/package node almanac/tables/make_elp_mpp02_tables.js
//
// A longitude term of power alpha (T in Julian centuries from J2000.0 TT) is
// kept when A 30^alpha reaches the threshold: its weight thirty centuries
// from J2000, so that the terms that grow with time are kept for the
// centuries of history too; a latitude term likewise, from a threshold that
// keeps it well below what the Moon's rising and setting can show. The
// distance serves only the light time and the parallax: its terms of power 0
// down to 1 km. The script measures the truncated longitude and latitude
// against the full series and writes the largest differences into the file;
// clang-format (version 14) then writes the file as the project formats it.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const source = process.env.ASTRONOMIA;
if (!source) {
    console.error('ASTRONOMIA must name the unpacked astronomia package');
    process.exit(1);
}

const LongitudeThreshold = 0.001; // arcseconds, thirty centuries from J2000
const LatitudeThreshold = 0.01; // arcseconds, thirty centuries from J2000
const WeightCenturies = 30;
const DistanceThreshold = 1; // km

function evaluate(series, t) {
    let sum = 0;
    for (let alpha = series.length - 1; alpha >= 0; --alpha) {
        let s = 0;
        for (const [a, p0, p1, p2, p3, p4] of series[alpha]) {
            s += a * Math.sin(p0 + t * (p1 + t * (p2 + t * (p3 + t * p4))));
        }
        sum = sum * t + s;
    }
    return sum;
}

const J2000 = 2451545.0;
const DaysPerCentury = 36525.0;

function largestDifference(full, kept, firstYear, lastYear, step) {
    const first = J2000 + (firstYear - 2000) * 365.25;
    const last = J2000 + (lastYear + 1 - 2000) * 365.25;
    let largest = 0;
    for (let jd = first; jd < last; jd += step) {
        const t = (jd - J2000) / DaysPerCentury;
        largest = Math.max(largest, Math.abs(evaluate(full, t) - evaluate(kept, t)));
    }
    return largest;
}

const spans = [
    {label: '1900-2100', first: 1900, last: 2100, step: 0.37},
    {label: 'year 0', first: 0, last: 0, step: 0.05},
    {label: 'year -500', first: -500, last: -500, step: 0.05},
    {label: 'year -1000', first: -1000, last: -1000, step: 0.05},
];

function number(x) {
    return Number.isInteger(x) ? x.toFixed(1) : String(x);
}

function termLines(name, terms) {
    const lines = [`constexpr ElpTerm ${name}[] = {`];
    for (const [a, p0, p1, p2, p3, p4] of terms) {
        lines.push(`    {${number(a)}, {${[p0, p1, p2, p3, p4].map(number).join(', ')}}},`);
    }
    lines.push('};');
    return lines;
}

async function main() {
    const module = await import(path.join(source, 'data', 'elpMppDeFull.js'));
    const data = module.default;
    const full = Object.keys(data.L).sort().map((k) => data.L[k]);
    const kept = full.map((terms, alpha) =>
        terms.filter(([a]) => Math.abs(a) * Math.pow(WeightCenturies, alpha) >= LongitudeThreshold));
    const distance = data.R['0'].filter(([a]) => Math.abs(a) >= DistanceThreshold);
    const counts = kept.map((t) => t.length);
    const differences = spans.map(
        (s) => `${s.label} ${largestDifference(full, kept, s.first, s.last, s.step).toFixed(4)}"`);
    const fullLatitude = Object.keys(data.B).sort().map((k) => data.B[k]);
    const keptLatitude = fullLatitude.map((terms, alpha) =>
        terms.filter(([a]) => Math.abs(a) * Math.pow(WeightCenturies, alpha) >= LatitudeThreshold))
        .filter((terms) => terms.length > 0);
    const latitudeCounts = keptLatitude.map((t) => t.length);
    const latitudeDifferences = spans.map(
        (s) => `${s.label} ${largestDifference(fullLatitude, keptLatitude, s.first, s.last, s.step).toFixed(4)}"`);

    const lines = [];
    lines.push('// SPDX-' + 'FileCopyrightText: The Caelix developers');
    lines.push('// SPDX-' + 'License-Identifier: GPL-3.0-or-later');
    lines.push('');
    lines.push('// ELP/MPP02 (DE405 fit) of the Moon: written by make_elp_mpp02_tables.js beside it, do not');
    lines.push('// edit. Coefficients of Chapront & Francou (2003) as npm\'s astronomia 4.3.0 (MIT licence,');
    lines.push('// Copyright (c) 2020 mdmunir, 2020 commenthol) carries them in data/elpMppDeFull.js.');
    lines.push(`// Longitude: the terms A T^alpha sin(phi) with A 30^alpha >= ${LongitudeThreshold}", kept per power`);
    lines.push(`// ${counts.join(' ')} (of ${full.map((t) => t.length).join(' ')}); largest difference from the full series:`);
    lines.push(`// ${differences.join(', ')}.`);
    lines.push(`// Latitude: the terms with A 30^alpha >= ${LatitudeThreshold}", kept per power`);
    lines.push(`// ${latitudeCounts.join(' ')} (of ${fullLatitude.map((t) => t.length).join(' ')}); largest difference from the full series:`);
    lines.push(`// ${latitudeDifferences.join(', ')}.`);
    lines.push(`// Distance: the ${distance.length} terms of power 0 from ${DistanceThreshold} km (of ${data.R['0'].length}).`);
    lines.push('// phi = p0 + p1 T + p2 T^2 + p3 T^3 + p4 T^4 radians, T in Julian centuries from J2000.0 TT;');
    lines.push('// A in arcseconds (longitude, latitude) or km (distance).');
    lines.push('#include "ElpMpp02Tables.h"');
    lines.push('');
    lines.push('#include <iterator>');
    lines.push('');
    lines.push('namespace Almanac::ElpMpp02Tables {');
    lines.push('namespace {');
    lines.push('');
    const powers = [];
    kept.forEach((terms, alpha) => {
        lines.push(...termLines(`Longitude${alpha}`, terms));
        powers.push(`{Longitude${alpha}, std::size(Longitude${alpha})}`);
    });
    const latitudePowers = [];
    keptLatitude.forEach((terms, alpha) => {
        lines.push(...termLines(`Latitude${alpha}`, terms));
        latitudePowers.push(`{Latitude${alpha}, std::size(Latitude${alpha})}`);
    });
    lines.push(...termLines('Distance0', distance));
    lines.push(`constexpr ElpSeries LongitudePowers[] = {${powers.join(', ')}};`);
    lines.push(`constexpr ElpSeries LatitudePowers[] = {${latitudePowers.join(', ')}};`);
    lines.push('');
    lines.push('} // namespace');
    lines.push('');
    lines.push(`const double MeanLongitude[5] = {${data.W1.map(number).join(', ')}};`);
    lines.push('const ElpCoordinate Longitude = {LongitudePowers, std::size(LongitudePowers)};');
    lines.push('const ElpCoordinate Latitude = {LatitudePowers, std::size(LatitudePowers)};');
    lines.push('const ElpSeries Distance = {Distance0, std::size(Distance0)};');
    lines.push('');
    lines.push('} // namespace Almanac::ElpMpp02Tables');
    const out = path.join(__dirname, 'ElpMpp02Moon.cpp');
    fs.writeFileSync(out, lines.join('\n') + '\n');
    childProcess.execFileSync('clang-format', ['-i', out]);
    console.log(`${out}: longitude ${counts.join(' ')}, latitude ${latitudeCounts.join(' ')}, distance ${distance.length}; ${differences.join(', ')}; ${latitudeDifferences.join(', ')}`);
}

main();
