// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatelliteSamples.h"

#include "DeltaT.h"
#include "GalileanApparent.h"
#include "GalileanOffsets.h"
#include "LagrangeWeights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace Almanac {

namespace {

// Turns a start, a step and a count into parallel arrays, where index k means the same instant in
// each one. One evaluation of the theory per instant supplies both viewpoints and the phase angle.
constexpr int SatelliteCount = 4;
constexpr double HoursPerDay = 24.0;

void Reserve(SampledOffsets& offsets, int count)
{
    for (int i = 0; i < SatelliteCount; ++i) {
        offsets.x[i].reserve(count);
        offsets.y[i].reserve(count);
        offsets.angle[i].reserve(count);
    }
}

// Adds one entry to each of the twelve vectors, keeping them equal in length; the crossing search
// indexes x, y and angle together.
void Append(SampledOffsets& offsets, const Proc::SatelliteOffsets& seen)
{
    for (int i = 0; i < SatelliteCount; ++i) {
        offsets.x[i].push_back(seen.x[i]);
        offsets.y[i].push_back(seen.y[i]);
        offsets.angle[i].push_back(seen.angle[i]);
    }
}

// Within the L1.2 theory's years, the whole scene (the theories, the light
// times, the aberration and the projection on the sky) at nodes every two
// hours, and the samples between them read on Lagrange's polynomial through
// the eight nodes around: what the satellites' circling leaves to the
// polynomial is (omega h)^8 / 8! times a few radii, 30 m for Io, and its
// places within the theory's own interpolation (0.5 km) of the scenes at
// their instants.
constexpr double NodeHours = 2.0;
constexpr int NodePoints = 8;
constexpr int NodesBefore = NodePoints / 2 - 1;

// What a node holds, in this order: from the Earth and from the Sun the four
// satellites' X, Y and angle u (carried on across 360 degrees from node to
// node, so that it runs smoothly), the phase angle, the shadows' form; then
// the scene's vectors that the mutual phenomena read.
enum Slot : int {
    EarthX = 0,
    EarthY = 4,
    EarthAngle = 8,
    SunX = 12,
    SunY = 16,
    SunAngle = 20,
    Phase = 24,
    Form = 25,
    OffsetSlots = 30,
    JupiterSlot = 30,
    SatelliteSlots = 33,
    SunSlot = 45,
    SunlitSlots = 48,
    Slots = 60
};
using Node = std::array<double, Slots>;

void Put(double* at, const Vector3& v)
{
    at[0] = v.x;
    at[1] = v.y;
    at[2] = v.z;
}

Vector3 Take(const double* at)
{
    return { at[0], at[1], at[2] };
}

// An angle near `previous`, a whole number of turns from `angle`.
double Carried(double angle, double previous)
{
    return angle + 360 * std::round((previous - angle) / 360);
}

Node NodeOf(const GalileanScene& scene, const ApparentOffsets& o, const Node* previous)
{
    Node node {};
    for (int i = 0; i < SatelliteCount; ++i) {
        node[EarthX + i] = o.fromEarth.x[i];
        node[EarthY + i] = o.fromEarth.y[i];
        node[EarthAngle + i]
            = previous ? Carried(o.fromEarth.angle[i], (*previous)[EarthAngle + i]) : o.fromEarth.angle[i];
        node[SunX + i] = o.fromSun.x[i];
        node[SunY + i] = o.fromSun.y[i];
        node[SunAngle + i]
            = previous ? Carried(o.fromSun.angle[i], (*previous)[SunAngle + i]) : o.fromSun.angle[i];
        Put(&node[SatelliteSlots + 3 * i], scene.satellites[i]);
        Put(&node[SunlitSlots + 3 * i], scene.sunlit[i]);
    }
    node[Phase] = o.phaseAngle;
    const ShadowFacingForm& f = o.shadowForm;
    const double form[] = { f.poleNorth, f.poleSun, f.westFacing, f.northFacing, f.sunFacing };
    for (int j = 0; j < 5; ++j)
        node[Form + j] = form[j];
    Put(&node[JupiterSlot], scene.jupiter);
    Put(&node[SunSlot], scene.sun);
    return node;
}

// An angle in degrees brought into 0..360.
double Reduced(double angle)
{
    const double r = angle - 360 * std::floor(angle / 360);
    return r < 360 ? r : 0.0;
}

// The nodes' scenes and the samples read between them.
class NodeReader {
public:
    NodeReader(int every)
        : every_(every)
    {
        // The weights at each fraction j / every of a node step, the nodes
        // standing at -3 .. 4 steps (the first of them NodesBefore steps
        // before the sample's node).
        weights_.resize(static_cast<std::size_t>(every));
        for (int j = 0; j < every; ++j)
            weights_[static_cast<std::size_t>(j)]
                = LagrangeWeights<NodePoints>(NodesBefore + static_cast<double>(j) / every);
    }

    // Slots First .. Last of sample k, which lies j = k % every steps past
    // node n = k / every, into `out`. (The sums in an array of their own,
    // which nothing else can reach, so that they are added two at a time.)
    template <int First, int Last>
    void read(const std::vector<Node>& nodes, int k, std::array<double, Last - First>& out) const
    {
        const int n = k / every_, j = k % every_;
        const auto& w = weights_[static_cast<std::size_t>(j)];
        std::array<double, Last - First> sum {};
        for (int m = 0; m < NodePoints; ++m) {
            const double wm = w[static_cast<std::size_t>(m)];
            const double* node = nodes[static_cast<std::size_t>(n + m)].data() + First;
            for (int q = 0; q < Last - First; ++q)
                sum[static_cast<std::size_t>(q)] += wm * node[q];
        }
        out = sum;
    }

private:
    int every_;
    std::vector<std::array<double, NodePoints>> weights_;
};

} // namespace

SatelliteSamples SampleSatellites(double startJulianDay, double stepHours, int count, MutualSampler* mutual,
    int mutualEvery, std::optional<int> computed)
{
    // The samples computed: all, or the first of them.
    const int shown = std::clamp(computed.value_or(count), 1, count);
    SatelliteSamples samples;
    samples.startJulianDay = startJulianDay;
    samples.stepHours = stepHours;
    samples.julianDays.reserve(shown);
    samples.hours.reserve(shown);
    Reserve(samples.fromEarth, shown);
    Reserve(samples.fromSun, shown);
    samples.phaseAngle.reserve(shown);
    const double lastJulianDay = startJulianDay + (count - 1) * stepHours / HoursPerDay;
    const double firstTT = Proc::DynamicalFromUniversal(startJulianDay);
    const double lastTT = Proc::DynamicalFromUniversal(lastJulianDay);
    samples.precise = firstTT >= L12PreciseFirstJulianDay && lastTT < L12PreciseEndJulianDay;
    if (!samples.precise) {
        samples.earthPolarRatio = samples.sunPolarRatio = Proc::JupiterPolarRatio;
        for (int k = 0; k < shown; ++k) {
            const double hours = k * stepHours;
            const double jd = startJulianDay + hours / HoursPerDay;
            samples.julianDays.push_back(jd);
            samples.hours.push_back(hours);
            // The short theory keeps the Jupiter window's own instants.
            const Proc::GalileanOffsets offsets
                = Proc::ComputeGalileanOffsets(Proc::DynamicalFromUniversal(jd));
            Append(samples.fromEarth, offsets.fromEarth);
            Append(samples.fromSun, offsets.fromSun);
            samples.phaseAngle.push_back(offsets.phaseAngle);
        }
        // What all the samples would refuse: the angles grow with the time
        // from the theory's epoch, the last instant the farthest.
        if (shown < count)
            Proc::ComputeGalileanOffsets(
                Proc::DynamicalFromUniversal(startJulianDay + (count - 1) * stepHours / HoursPerDay));
        return samples;
    }

    // The instant in dynamical time of sample k (which may lie before the
    // first or past the last, for the nodes): Delta T at the whole days
    // around it, along a straight line between them, for it changes by a few
    // milliseconds a day at most.
    int deltaDay = 0;
    double deltaBefore = 0, deltaAfter = 0;
    bool deltaRead = false;
    auto dynamicalAt = [&](int k) {
        const double hours = k * stepHours;
        // Every whole day from the start is startJulianDay plus a whole
        // number of days, exactly.
        const double jd = startJulianDay + hours / HoursPerDay;
        const int day = static_cast<int>(std::floor(k * stepHours / HoursPerDay));
        if (!deltaRead || day != deltaDay) {
            deltaRead = true;
            deltaDay = day;
            deltaBefore = Proc::DynamicalFromUniversal(startJulianDay + day) - (startJulianDay + day);
            deltaAfter = Proc::DynamicalFromUniversal(startJulianDay + day + 1) - (startJulianDay + day + 1);
        }
        return jd + deltaBefore + (deltaAfter - deltaBefore) * (jd - (startJulianDay + day));
    };

    const int every = std::max(1, static_cast<int>(std::floor(NodeHours / stepHours + 1e-9)));
    // The nodes from three before the first sample to four past the interval
    // of the last; the span of all the samples' (the middle one's outlines
    // read on it), the nodes of those computed.
    const int firstNode = -NodesBefore, lastNode = (count - 1) / every + NodePoints - NodesBefore;
    const int lastShownNode = (shown - 1) / every + NodePoints - NodesBefore;
    const double firstNodeTT = dynamicalAt(firstNode * every);
    const double lastNodeTT = dynamicalAt(lastNode * every);
    const GalileanSceneSpan span(firstNodeTT, lastNodeTT);
    std::vector<Node> nodes;
    nodes.reserve(static_cast<std::size_t>(lastNode - firstNode + 1));
    for (int n = firstNode; n <= lastShownNode; ++n) {
        const GalileanScene scene = span.SceneAt(dynamicalAt(n * every));
        nodes.push_back(
            NodeOf(scene, GalileanApparentOffsets(scene), nodes.empty() ? nullptr : &nodes.back()));
    }
    const NodeReader reader(every);
    for (auto& facing : samples.shadowFacing)
        facing.reserve(shown);
    for (int k = 0; k < shown; ++k) {
        const double hours = k * stepHours;
        samples.julianDays.push_back(startJulianDay + hours / HoursPerDay);
        samples.hours.push_back(hours);
        // The nodes' values read at their own instants, and between them.
        std::array<double, OffsetSlots> v;
        if (k % every == 0) {
            const Node& node = nodes[static_cast<std::size_t>(k / every + NodesBefore)];
            std::copy(node.begin(), node.begin() + OffsetSlots, v.begin());
        } else {
            reader.read<0, OffsetSlots>(nodes, k, v);
        }
        const ShadowFacingForm form { v[Form], v[Form + 1], v[Form + 2], v[Form + 3], v[Form + 4] };
        for (int i = 0; i < SatelliteCount; ++i) {
            samples.fromEarth.x[i].push_back(v[EarthX + i]);
            samples.fromEarth.y[i].push_back(v[EarthY + i]);
            samples.fromEarth.angle[i].push_back(Reduced(v[EarthAngle + i]));
            samples.fromSun.x[i].push_back(v[SunX + i]);
            samples.fromSun.y[i].push_back(v[SunY + i]);
            samples.fromSun.angle[i].push_back(Reduced(v[SunAngle + i]));
            samples.shadowFacing[i].push_back(ShadowFacing(form, v[SunX + i], v[SunY + i]));
        }
        samples.phaseAngle.push_back(v[Phase]);
        if (mutual && k % mutualEvery == 0) {
            std::array<double, Slots - OffsetSlots> w;
            if (k % every == 0) {
                const Node& node = nodes[static_cast<std::size_t>(k / every + NodesBefore)];
                std::copy(node.begin() + OffsetSlots, node.end(), w.begin());
            } else {
                reader.read<OffsetSlots, Slots>(nodes, k, w);
            }
            GalileanScene scene;
            scene.jupiter = Take(&w[JupiterSlot - OffsetSlots]);
            scene.sun = Take(&w[SunSlot - OffsetSlots]);
            for (int i = 0; i < SatelliteCount; ++i) {
                scene.satellites[i] = Take(&w[SatelliteSlots - OffsetSlots + 3 * i]);
                scene.sunlit[i] = Take(&w[SunlitSlots - OffsetSlots + 3 * i]);
            }
            mutual->Add(scene);
        }
    }
    // The outline's polar radii at the middle sample, from its scene.
    const ApparentOffsets middle = GalileanApparentOffsets(span.SceneAt(dynamicalAt(count / 2)));
    samples.earthPolarRatio = middle.earthPolarRatio;
    samples.sunPolarRatio = middle.sunPolarRatio;
    return samples;
}

} // namespace Almanac
