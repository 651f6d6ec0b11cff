// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes GalileanL12Series.cpp beside it: the L1.2 theory of the Galilean
// satellites (V. Lainey, L. Duriez, A. Vienne, Astron. Astrophys. 456, 783,
// 2006), its series truncated, from GalileanL1.2-series.txt beside it. That
// file holds the amplitude, phase and frequency of every term, the constants
// and the Chebyshev corrections of GalileanL1.2.dat as the IMCCE published
// it (ftp.imcce.fr/pub/ephem/satel/galilean/L1/L1.2/), copied from the public
// repository cosinekitty/astronomy (MIT licence), generate/jupiter_moons/
// fortran/GalileanL1.2.dat at commit 8b3e06994c9897875009eb5cde46da3b943b1929;
// the integer combinations of the fundamental arguments, which the theory's
// own evaluation does not use, are left out. Run once, by hand, when the
// truncation changes; the build does not run it:
//
//   node almanac/tables/make_galilean_l12.js
//
// The script checks the full series against the positions the theory's
// authors printed (TestL1.2.res of the same folder), keeps each term whose
// amplitude times the satellite's distance reaches the threshold, measures
// the truncated theory against the full one and writes the largest
// differences into the file; clang-format (version 14) then writes the file
// as the project formats it.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const here = __dirname;
const AuKm = 149597870.7;
// Terms kept from this size up, km (amplitude x the mean distance).
const ThresholdKm = 0.5;
const Names = ['a', 'L', 'z', 'zeta'];

function number(text) {
    return Number(text.replace(/[dD]/, 'e'));
}

function read() {
    const lines = fs.readFileSync(path.join(here, 'GalileanL1.2-series.txt'), 'utf8').split('\n');
    let i = 0;
    const model = {sats: [[], [], [], []].map(() => ({series: {}, cheb: []}))};
    while (i < lines.length) {
        const words = lines[i].trim().split(/\s+/);
        if (words[0] === 'T0') {
            model.t0 = number(words[1]);
            ++i;
        } else if (words[0] === 'MU') {
            model.mu = words.slice(1).map(number);
            ++i;
        } else if (words[0] === 'ROT') {
            [model.psi, model.inc] = words.slice(1).map(number);
            ++i;
        } else if (words[0] === 'sat' && words.length === 4) {
            const sat = model.sats[Number(words[1]) - 1];
            const count = Number(words[3]);
            ++i;
            if (words[2] === 'L') {
                const [l0, l1] = lines[i].trim().split(/\s+/).map(number);
                sat.l0 = l0;
                sat.l1 = l1;
                ++i;
            }
            const terms = [];
            for (let k = 0; k < count; ++k, ++i) {
                const [amplitude, phase, frequency] = lines[i].trim().split(/\s+/).map(number);
                terms.push({amplitude, phase, frequency});
            }
            sat.series[words[2]] = terms;
        } else if (words[0] === 'CHEBYSHEV') {
            [model.t1, model.t2] = words.slice(1).map(number);
            ++i;
            for (let s = 0; s < 4; ++s) {
                ++i; // 'sat n'
                for (let j = 0; j < 9; ++j, ++i)
                    model.sats[s].cheb.push(lines[i].trim().split(/\s+/).map(number));
            }
        } else {
            ++i;
        }
    }
    return model;
}

// The elements a, L, Re z, Im z, Re zeta, Im zeta at jd (TT).
function elements(model, s, jd, series) {
    const sat = model.sats[s];
    const t = jd - model.t0;
    const x = (t / 365.25 - 0.5 * (model.t2 + model.t1)) / (0.5 * (model.t2 - model.t1));
    const val = [0, 0, 0, 0, 0];
    if (Math.abs(x) <= 1) {
        const tn = [1, x];
        for (let k = 2; k < 9; ++k)
            tn.push(2 * x * tn[k - 1] - tn[k - 2]);
        for (let v = 0; v < 5; ++v) {
            for (let k = 0; k < 9; ++k)
                val[v] += sat.cheb[k][v] * tn[k];
            val[v] -= 0.5 * sat.cheb[0][v];
        }
    }
    let a = 0;
    for (const term of series.a)
        a += term.amplitude * Math.cos(term.phase + term.frequency * t);
    let l = sat.l0 + sat.l1 * t;
    for (const term of series.L)
        l += term.amplitude * Math.sin(term.phase + term.frequency * t);
    l += val[0];
    l %= 2 * Math.PI;
    if (l < 0)
        l += 2 * Math.PI;
    const sums = [];
    for (const name of ['z', 'zeta']) {
        let c = 0, si = 0;
        for (const term of series[name]) {
            const arg = term.phase + term.frequency * t;
            c += term.amplitude * Math.cos(arg);
            si += term.amplitude * Math.sin(arg);
        }
        sums.push(c, si);
    }
    return [a, l, sums[0] + val[1], sums[1] + val[2], sums[2] + val[3], sums[3] + val[4]];
}

// Jovicentric position, au, mean equator and equinox of J2000.
function position(model, s, jd, series) {
    const [a, l, k, h, q, p] = elements(model, s, jd, series);
    let e = l + k * Math.sin(l) - h * Math.cos(l);
    for (;;) {
        const de = (l - e + k * Math.sin(e) - h * Math.cos(e)) / (1 - k * Math.cos(e) - h * Math.sin(e));
        e += de;
        if (Math.abs(de) < 1e-12)
            break;
    }
    const ce = Math.cos(e), se = Math.sin(e);
    const dle = h * ce - k * se;
    const phi = Math.sqrt(1 - k * k - h * h);
    const psi = 1 / (1 + phi);
    const x1 = a * (ce - k - psi * h * dle);
    const y1 = a * (se - h + psi * k * dle);
    const f2 = 2 * Math.sqrt(1 - q * q - p * p);
    const p2 = 1 - 2 * p * p, q2 = 1 - 2 * q * q, pq = 2 * p * q;
    const xv = [x1 * p2 + y1 * pq, x1 * pq + y1 * q2, (q * y1 - x1 * p) * f2];
    const co = Math.cos(model.psi), so = Math.sin(model.psi);
    const ci = Math.cos(model.inc), si = Math.sin(model.inc);
    return [xv[0] * co - xv[1] * so * ci + xv[2] * si * so, xv[0] * so + xv[1] * co * ci - xv[2] * si * co,
        xv[1] * si + xv[2] * ci];
}

function distanceKm(u, v) {
    return Math.hypot(u[0] - v[0], u[1] - v[1], u[2] - v[2]) * AuKm;
}

// The authors' positions (TestL1.2.res) at three instants.
const Printed = [
    [0, 2451545.0, [0.2671998720e-2, 0.7644016540e-3, 0.4087343813e-3]],
    [1, 2451545.0, [-0.3751376363e-2, -0.2136181405e-2, -0.1056765926e-2]],
    [2, 2451545.0, [-0.5490036250e-2, -0.4112229248e-2, -0.2033821278e-2]],
    [3, 2451545.0, [0.2172082907e-2, 0.1118792302e-1, 0.5322275059e-2]],
    [0, 2426855.0, [0.2271527767e-2, 0.1491984142e-2, 0.7501112163e-3]],
    [1, 2476235.0, [0.1109735691e-2, 0.3931669823e-2, 0.1875585648e-2]],
    [2, 2476235.0, [-0.6642067401e-2, -0.2374459282e-2, -0.1250108202e-2]],
    [3, 2426855.0, [0.4101924152e-2, -0.1067516239e-1, -0.5034929933e-2]],
];

const model = read();
let printedError = 0;
for (const [s, jd, xyz] of Printed)
    printedError = Math.max(printedError, distanceKm(position(model, s, jd, model.sats[s].series), xyz));
console.log(`full series against the printed positions: ${printedError.toFixed(4)} km`);
if (printedError > 0.01)
    throw new Error('the series do not give the printed positions');

// The truncation.
const kept = model.sats.map((sat, s) => {
    const distanceKm = sat.series.a[0].amplitude * AuKm;
    const result = {};
    for (const name of Names) {
        result[name] = sat.series[name].filter(
            (term, k) => (name === 'a' && k === 0) || Math.abs(term.amplitude) * (name === 'a' ? AuKm : distanceKm) >= ThresholdKm);
    }
    return result;
});

// Largest and root-mean-square differences, km, at even steps over a span.
function measure(s, firstJd, lastJd, step) {
    let largest = 0, squares = 0, n = 0;
    for (let jd = firstJd; jd <= lastJd; jd += step) {
        const d = distanceKm(position(model, s, jd, model.sats[s].series), position(model, s, jd, kept[s]));
        largest = Math.max(largest, d);
        squares += d * d;
        ++n;
    }
    return {largest, rms: Math.sqrt(squares / n)};
}
const J1900 = 2415020.5, J2100 = 2488069.5;
const first = model.t0 + model.t1 * 365.25, last = model.t0 + model.t2 * 365.25;
const SatelliteNames = ['Io', 'Europa', 'Ganymede', 'Callisto'];
const notes = [];
for (let s = 0; s < 4; ++s) {
    const counts = Names.map((name) => `${name} ${kept[s][name].length} of ${model.sats[s].series[name].length}`);
    const near = measure(s, J1900, J2100, 0.37);
    const far = measure(s, first, last, 7.37);
    const line = `${SatelliteNames[s]}: ${counts.join(', ')}; truncated minus full, 1900-2100: largest ` +
        `${near.largest.toFixed(2)} km, rms ${near.rms.toFixed(2)} km; over the theory's years ` +
        `${far.largest.toFixed(2)} km`;
    console.log(line);
    notes.push(line);
}

function literal(x) {
    if (x === 0)
        return '0.0';
    const text = x.toPrecision(17);
    return /[.e]/.test(text) ? text : text + '.0';
}
function terms(list) {
    return list.map((t) => `    { ${literal(t.amplitude)}, ${literal(t.phase)}, ${literal(t.frequency)} },`).join('\n');
}

let out = `// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The L1.2 theory of the Galilean satellites (Lainey, Duriez & Vienne 2006),
// written by make_galilean_l12.js beside it, do not edit. Coefficients of the
// IMCCE's GalileanL1.2.dat as the public repository cosinekitty/astronomy
// carries them (MIT licence), generate/jupiter_moons/fortran/, through
// GalileanL1.2-series.txt beside this file. Terms of ${ThresholdKm} km and more kept
// (the amplitude times the satellite's mean distance):
${notes.map((n) => '//\n// ' + n).join('\n')}
#include "GalileanL12Tables.h"

#include <iterator>

namespace Almanac::GalileanL12Tables {
namespace {

`;
for (let s = 0; s < 4; ++s) {
    for (const name of Names)
        out += `constexpr L12Term S${s + 1}_${name}[] = {\n${terms(kept[s][name])}\n};\n\n`;
}
out += '} // namespace\n\n';
out += `const L12Satellite Satellites[4] = {\n`;
for (let s = 0; s < 4; ++s) {
    const sat = model.sats[s];
    const cheb = sat.cheb.map((row) => `{ ${row.map(literal).join(', ')} }`).join(',\n            ');
    out += `    { ${literal(model.mu[s])}, ${literal(sat.l0)}, ${literal(sat.l1)},
        { S${s + 1}_a, std::size(S${s + 1}_a) }, { S${s + 1}_L, std::size(S${s + 1}_L) },
        { S${s + 1}_z, std::size(S${s + 1}_z) }, { S${s + 1}_zeta, std::size(S${s + 1}_zeta) },
        { ${cheb} } },\n`;
}
out += `};

} // namespace Almanac::GalileanL12Tables
`;
const header = `// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The series of the L1.2 theory of the Galilean satellites, as
// GalileanL12Series.cpp holds them.
#pragma once

#include <cstddef>

namespace Almanac::GalileanL12Tables {

// The epoch of the series: 1950 January 1, 0 h TT.
inline constexpr double EpochJulianDay = ${literal(model.t0)};
// The years of the Chebyshev corrections, counted from the epoch in Julian
// years of 365.25 days: the theory holds between them.
inline constexpr double FirstYear = ${literal(model.t1)};
inline constexpr double LastYear = ${literal(model.t2)};
// From the satellites' frame, near Jupiter's equator, to the mean equator
// and equinox of J2000: the angles psi and I, radians.
inline constexpr double FramePsi = ${literal(model.psi)};
inline constexpr double FrameInclination = ${literal(model.inc)};

// amplitude x cos(phase + frequency t) or x sin(...), t in days from the
// epoch, frequency in radians a day.
struct L12Term {
    double amplitude, phase, frequency;
};
struct L12Series {
    const L12Term* terms;
    std::size_t count;
};
struct L12Satellite {
    double mu; // G (Jupiter + satellite), au^3 / day^2
    double longitudeAtEpoch, meanMotion; // radians, radians a day
    // a (au, cosines), the mean longitude (radians, sines), z = k + i h and
    // zeta = q + i p (cosines for the real part, sines for the imaginary).
    L12Series a, longitude, z, zeta;
    // The Chebyshev corrections of degree 0 to 8 to L, Re z, Im z, Re zeta,
    // Im zeta.
    double chebyshev[9][5];
};

extern const L12Satellite Satellites[4];

} // namespace Almanac::GalileanL12Tables
`;
const cppPath = path.join(here, 'GalileanL12Series.cpp');
const hPath = path.join(here, 'GalileanL12Tables.h');
fs.writeFileSync(cppPath, out);
fs.writeFileSync(hPath, header);
childProcess.execFileSync('clang-format', ['-i', cppPath, hPath]);
