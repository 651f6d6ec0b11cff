// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes jupiter_phenomena.csv: the transits, shadow transits, occultations and
// eclipses of Jupiter's four great satellites over 41 spans of 62 days from
// 1990 to 2030, from the geometry of astronomy-engine, in Universal Time.
//
// Run once, by hand, never by the build or the tests:
//   mkdir /tmp/ae && cd /tmp/ae && npm install astronomy-engine@2
//   NODE_PATH=/tmp/ae/node_modules node tests/data/make_jupiter_phenomena.js > tests/data/jupiter_phenomena.csv
//
// The geometry, for an instant t of UT seen from the Earth:
// - Jupiter as it was one light time earlier (te), its satellites at te
//   corrected for their own extra light time, its pole from the IAU rotation
//   elements at te, its outline the spheroid of 71,492 km equatorial and
//   66,854 km polar radius;
// - a satellite is over the disc when the straight line from the Earth
//   through its centre meets the spheroid: in front of the planet (transit)
//   when nearer the Earth than Jupiter's centre, behind it (occultation)
//   otherwise;
// - the same seen from the Sun at te: the line from the Sun's centre through
//   the satellite meeting the spheroid is its shadow on the disc when the
//   satellite is sunward of Jupiter's centre, an eclipse in Jupiter's shadow
//   otherwise.
// Edges are the instants when the satellite's centre crosses the outline:
// sampled every 4 minutes, a local closest approach between samples searched
// for a grazing passage, each edge refined by bisection to a tenth of a second.
'use strict';

const A = require('astronomy-engine');

const EquatorialRadius = A.JUPITER_EQUATORIAL_RADIUS_KM / A.KM_PER_AU;
const PolarRatio = A.JUPITER_POLAR_RADIUS_KM / A.JUPITER_EQUATORIAL_RADIUS_KM;
const J2000 = 2451545.0;

const FirstSpan = 2447892.5; // 1990 January 1, 0 h UT
const SpanCount = 41;
const SpanSpacing = 357; // days: the spans walk through the seasons
const SpanDays = 62;
const StepDays = 4 / 1440;
const ToleranceDays = 0.1 / 86400;

const dot = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const add = (a, b) => ({ x: a.x + b.x, y: a.y + b.y, z: a.z + b.z });
const scale = (a, k) => ({ x: a.x * k, y: a.y * k, z: a.z * k });
const norm = (a) => Math.sqrt(dot(a, a));

// A vector in Jupiter radii with its polar component stretched, so that the
// spheroid becomes the unit sphere.
function stretched(v, pole) {
    const z = dot(v, pole);
    return add(scale(v, 1 / EquatorialRadius), scale(pole, (z / PolarRatio - z) / EquatorialRadius));
}

// Squared distance, less one, from the centre of the unit sphere to the line
// through the satellite along the direction of sight (negative: over the
// disc), and whether the satellite lies on the viewer's side.
function overDisc(offset, sight, pole) {
    const m = stretched(offset, pole);
    const d = stretched(sight, pole);
    const along = dot(m, d) / dot(d, d);
    return { f: dot(m, m) - along * dot(m, d) - 1, near: dot(offset, sight) < 0 };
}

// The four satellites over the disc, seen from the Earth and from the Sun,
// at jd (UT).
function geometry(jd) {
    const t = A.MakeTime(jd - J2000);
    const jupiter = A.GeoVector(A.Body.Jupiter, t, false);
    const lightTime = norm(jupiter) / A.C_AUDAY;
    const te = t.AddDays(-lightTime);
    const moons = A.JupiterMoons(te);
    const sun = A.HelioVector(A.Body.Jupiter, te);
    const pole = A.RotationAxis(A.Body.Jupiter, te).north;
    return [moons.io, moons.europa, moons.ganymede, moons.callisto].map((moon) => {
        const offset = { x: moon.x, y: moon.y, z: moon.z };
        const velocity = { x: moon.vx, y: moon.vy, z: moon.vz };
        // The satellite nearer the Earth than Jupiter is seen as it was a
        // little later.
        const extra = (norm(jupiter) - norm(add(jupiter, offset))) / A.C_AUDAY;
        const seen = add(offset, scale(velocity, extra));
        return {
            earth: overDisc(seen, add(jupiter, seen), pole),
            sun: overDisc(offset, add(sun, offset), pole),
        };
    });
}

function value(jd, satellite, view) {
    return geometry(jd)[satellite][view];
}

function bisect(a, b, satellite, view) {
    let fa = value(a, satellite, view).f;
    while (b - a > ToleranceDays) {
        const m = (a + b) / 2;
        const fm = value(m, satellite, view).f;
        if ((fm < 0) === (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

// The closest approach between a and b (golden section), as [jd, f].
function closest(a, b, satellite, view) {
    const g = (Math.sqrt(5) - 1) / 2;
    let c = b - g * (b - a), d = a + g * (b - a);
    let fc = value(c, satellite, view).f, fd = value(d, satellite, view).f;
    while (b - a > ToleranceDays) {
        if (fc < fd) {
            b = d; d = c; fd = fc; c = b - g * (b - a); fc = value(c, satellite, view).f;
        } else {
            a = c; c = d; fc = fd; d = a + g * (b - a); fd = value(d, satellite, view).f;
        }
    }
    return [(a + b) / 2, (fc + fd) / 2];
}

function iso(jd) {
    const ms = Math.round((jd - 2440587.5) * 86400) * 1000;
    return new Date(ms).toISOString().replace(/\.000Z$/, 'Z');
}

const Kinds = {
    earth: { near: 'transit', far: 'occultation' },
    sun: { near: 'shadow', far: 'eclipse' },
};

console.log('span_start_jd_ut,satellite,phenomenon,edge,ut,jd_ut');
for (let s = 0; s < SpanCount; ++s) {
    const start = FirstSpan + s * SpanSpacing;
    const samples = [];
    for (let k = 0; k * StepDays <= SpanDays + 1e-9; ++k) {
        const jd = start + k * StepDays;
        samples.push({ jd, g: geometry(jd) });
    }
    const events = [];
    for (let i = 0; i < 4; ++i) {
        for (const view of ['earth', 'sun']) {
            const kindOf = (jd) => Kinds[view][value(jd, i, view).near ? 'near' : 'far'];
            for (let k = 1; k < samples.length; ++k) {
                const p = samples[k - 1], q = samples[k];
                const fp = p.g[i][view].f, fq = q.g[i][view].f;
                if ((fp < 0) !== (fq < 0)) {
                    const jd = bisect(p.jd, q.jd, i, view);
                    const entering = fq < 0;
                    events.push({ jd, i, kind: kindOf(entering ? q.jd : p.jd), edge: entering ? 'start' : 'end' });
                } else if (fp >= 0 && fq >= 0 && k + 1 < samples.length) {
                    // A grazing passage between samples: the line of sight
                    // may dip into the outline and out again.
                    const fr = samples[k + 1].g[i][view].f;
                    if (fq <= fp && fq <= fr && fq < 0.05) {
                        const [jd, f] = closest(p.jd, samples[k + 1].jd, i, view);
                        if (f < 0) {
                            const a = bisect(p.jd, jd, i, view), b = bisect(jd, samples[k + 1].jd, i, view);
                            const kind = kindOf(jd);
                            events.push({ jd: a, i, kind, edge: 'start' });
                            events.push({ jd: b, i, kind, edge: 'end' });
                            ++k; // the next interval is covered
                        }
                    }
                }
            }
        }
    }
    events.sort((a, b) => a.jd - b.jd);
    for (const e of events)
        console.log([start.toFixed(1), e.i + 1, e.kind, e.edge, iso(e.jd), e.jd.toFixed(6)].join(','));
}
