// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Trajectoires des satellites", without the window.
// Input: a locale line (unused), then day, month, year and « Nombre de
// jours », one a line, then the view: a line beginning with an odd byte is
// the telescope's, any other the direct one.
//
// What must hold:
// - a press is refused exactly when a field cannot be read or the date
//   cannot be formed (day, month, year, a year outside those whose every
//   instant the satellites' angles reduce at, the date, in that order), when the
//   number of days is not a whole number from 1 to 62 once rounded, or when
//   the chart reaches so far from 1900 that the satellites' angles cannot be
//   reduced (naming the year); the refusal is the same in both views, and it
//   leaves the shared record as it was;
// - the chart starts at 0 h UT of the typed date (by the target's own
//   calendar), samples every half hour to the end of the last day, and draws
//   a line at each 0 h with that day's date;
// - each satellite's X and angle seen from the Earth are those of a second
//   evaluation of the theory at the sample's instant: within the L1.2
//   theory's years its scene evaluated directly (within the interpolation's
//   1e-5 radius), beyond them the Jupiter window's theory (within what ΔT
//   can move them);
// - no sample behind the planet is drawn (inside the disc's outline with
//   cos u <= 0), every other sample is drawn once, on a run of its side of
//   the outline; a run's other points are where it meets the outline,
//   between two samples;
// - the view only turns the chart round: the other view gives the same
//   geometry;
// - the press depends on its fields alone: the fields of the input before,
//   pressed again after this one, give the same chart.
#include "JupiterTheory.h"
#include "ModelFuzzSupport.h"

#include "Data.h"
#include "DateJulienPress.h"
#include "DeltaT.h"
#include "GalileanApparent.h"
#include "GalileanOffsets.h"
#include "LocaleNumbers.h"
#include "SatellitePathsPress.h"
#include "SatellitesAtInstant.h"

#include <numbers>
#include <tuple>

using namespace ModelFuzz;

namespace {

using Almanac::SatellitePaths;

// The whole shared record, field by field.
auto Record(const Proc::DataRecord& d)
{
    return std::make_tuple(d.DayValue, d.CalYear, d.CalMonth, d.CalDay, d.CalHour, d.CalMinute,
        d.CalDayNumber, d.CalDayFraction, d.JulianCenturies, d.YearStartJulianDay, d.NewMoonJulianDay,
        d.FullMoonJulianDay, d.SunMeanAnomaly, d.MoonMeanElongation, d.MoonMeanAnomaly, d.IlluminatedFraction,
        d.NewMoonFirst, d.ChartAngle, d.SatelliteAngle1, d.SatelliteAngle2, d.SatelliteAngle3,
        d.SatelliteAngle4, d.SatelliteRadius1, d.SatelliteRadius2, d.SatelliteRadius3, d.SatelliteRadius4,
        d.Satellite3MeanAnomaly, d.Satellite4MeanAnomaly, d.SatelliteX1, d.SatelliteX2, d.SatelliteX3,
        d.SatelliteX4, d.SatelliteChartY);
}

const char* ExpectedRefusal(const Ui::SatellitePathsFields& f)
{
    if (const char* field
        = FirstUnreadable({ { "txtJour", f.txtJour }, { "txtMois", f.txtMois }, { "txtAnnee", f.txtAnnee } }))
        return field;
    if (*Whole(f.txtAnnee) < Almanac::FirstSatelliteYear || *Whole(f.txtAnnee) > Almanac::LastSatelliteYear)
        return "txtAnnee";
    if (const char* field = JulianDayRefuses(*Whole(f.txtAnnee), *Whole(f.txtMois), "txtAnnee", "txtMois"))
        return field;
    const std::optional<std::int16_t> days = Whole(f.txtNbJours);
    if (!days || *days < 1 || *days > Almanac::MaxPathDays)
        return "txtNbJours";
    return nullptr;
}

// 0 h UT of the typed date: by the target's own calendar where the month
// has a calendar meaning, else by "Date -> Jour Julien".
double StartOf(const Ui::SatellitePathsFields& f)
{
    if (const auto ym = CalendarMonth(*Whole(f.txtAnnee), *Whole(f.txtMois)))
        return GregorianDayNumber(*ym, *Whole(f.txtJour)) - 0.5;
    const auto jd = Ui::PressDateJulien(
        { f.txtJour, f.txtMois, f.txtAnnee, QStringLiteral("0"), QStringLiteral("0") }, QLocale::c());
    return *Ui::ReadLocaleNumber(std::get<0>(jd).txtJulien, QLocale::c());
}

// The same geometry, whatever the view.
bool SamePaths(const SatellitePaths& a, const SatellitePaths& b)
{
    const auto sameSegment = [](const Almanac::PathSegment& x, const Almanac::PathSegment& y) {
        return x.satellite == y.satellite && x.side == y.side && x.points == y.points;
    };
    const auto sameOffsets = [](const Almanac::SampledOffsets& x, const Almanac::SampledOffsets& y) {
        return x.x == y.x && x.y == y.y && x.angle == y.angle;
    };
    const auto sameLine = [](const Almanac::DayLine& x, const Almanac::DayLine& y) {
        return x.hours == y.hours && x.year == y.year && x.month == y.month && x.day == y.day;
    };
    const auto samePhenomenon = [](const Almanac::ListedPhenomenon& x, const Almanac::ListedPhenomenon& y) {
        return x.julianDay == y.julianDay && x.satellite == y.satellite && x.kind == y.kind
            && x.start == y.start && x.at == y.at;
    };
    const Almanac::SatelliteSamples &s = a.samples, &t = b.samples;
    return a.startJulianDay == b.startJulianDay && a.days == b.days && s.julianDays == t.julianDays
        && s.hours == t.hours && sameOffsets(s.fromEarth, t.fromEarth) && sameOffsets(s.fromSun, t.fromSun)
        && s.phaseAngle == t.phaseAngle
        && std::equal(a.segments.begin(), a.segments.end(), b.segments.begin(), b.segments.end(), sameSegment)
        && std::equal(a.shadows.begin(), a.shadows.end(), b.shadows.begin(), b.shadows.end(), sameSegment)
        && std::equal(
            a.phenomena.begin(), a.phenomena.end(), b.phenomena.begin(), b.phenomena.end(), samePhenomenon)
        && std::equal(a.dayLines.begin(), a.dayLines.end(), b.dayLines.begin(), b.dayLines.end(), sameLine);
}

// Where a sample stands against the disc seen from the Earth, by the
// outline's ellipse (its polar radius the one the samples' Earth sees) and
// the sign of cos u; nothing within a rounding of the outline or of a
// quadrature, where the two evaluations may differ.
enum class Stand { Clear, Front, Behind };
std::optional<Stand> StandOf(double x, double y, double u, double polarRatio)
{
    const double across = y / polarRatio;
    const double outline = x * x + across * across - 1;
    const double cosine = std::cos(u * std::numbers::pi / 180);
    if (std::fabs(outline) < 1e-9 || (outline < 0 && std::fabs(cosine) < 1e-9))
        return std::nullopt;
    return outline > 0 ? Stand::Clear : cosine > 0 ? Stand::Front : Stand::Behind;
}

void CheckSamples(const SatellitePaths& p, const Ui::SatellitePathsFields& f, const QStringList& typed)
{
    const Almanac::SatelliteSamples& samples = p.samples;
    const int days = *Whole(f.txtNbJours);
    const std::size_t count = static_cast<std::size_t>(days) * 48 + 1;
    if (p.days != days || samples.hours.size() != count || samples.julianDays.size() != count)
        Fail("the chart does not sample every half hour of its days", typed);
    if (p.startJulianDay != StartOf(f))
        Fail("the chart does not start at 0 h of the typed date", typed, { Number(p.startJulianDay) });
    for (std::size_t k = 0; k < count; ++k)
        if (samples.hours[k] != 0.5 * static_cast<double>(k)
            || samples.julianDays[k] != p.startJulianDay + samples.hours[k] / 24)
            Fail("a sample is not at its half hour", typed,
                { Number(samples.hours[k]), Number(samples.julianDays[k]) });
    if (p.dayLines.size() != static_cast<std::size_t>(days) + 1)
        Fail("the chart has another number of day lines", typed);
    const auto firstDay = static_cast<std::int64_t>(std::floor(p.startJulianDay + 0.5));
    for (int d = 0; d <= days; ++d) {
        const CivilDate date = ShownDate(firstDay + d);
        const Almanac::DayLine& line = p.dayLines[d];
        if (line.hours != 24.0 * d || line.year != date.year || line.month != date.month
            || line.day != date.day)
            Fail("a day line is not at its 0 h with its date", typed,
                { Number(line.hours),
                    QStringLiteral("%1/%2/%3").arg(line.day).arg(line.month).arg(line.year) });
    }

    // Within the L1.2 theory's years, its scene evaluated at each sample's
    // instant in dynamical time places the satellites within the
    // interpolation's 0.5 km (1e-5 radius) of the sample.
    const Almanac::SampledOffsets& seen = samples.fromEarth;
    if (samples.precise) {
        for (std::size_t k = 0; k < count; k += 7) {
            const Almanac::ApparentOffsets o = Almanac::GalileanApparentOffsets(
                Almanac::GalileanSceneAt(Proc::DynamicalFromUniversal(samples.julianDays[k])));
            for (int i = 0; i < 4; ++i)
                if (std::fabs(seen.x[i][k] - o.fromEarth.x[i]) > 2e-5
                    || std::fabs(seen.y[i][k] - o.fromEarth.y[i]) > 2e-5)
                    Fail("a sample is not where the L1.2 theory places the satellite", typed,
                        { QString::number(i + 1), Number(samples.hours[k]), Number(seen.x[i][k]),
                            Number(o.fromEarth.x[i]) });
        }
        return;
    }
    // Beyond them the theory of the Jupiter window at every sample; a press
    // that hands the theory the instant plus ΔT moves Io by 21 radii and 204
    // degrees a day at most.
    const double reach = std::max(
        LargestTimeScaleOffset(p.startJulianDay), LargestTimeScaleOffset(p.startJulianDay + p.days));
    const double xReach = 1e-5 + 25 * reach, angleReach = 1e-5 + 210 * reach;
    for (std::size_t k = 0; k < count; ++k) {
        const JupiterTheory::Satellites s = JupiterTheory::SatellitesAt(samples.julianDays[k]);
        for (int i = 0; i < 4; ++i)
            if (std::fabs(seen.x[i][k] - s.x[i]) > xReach
                || !MoonTheory::SameReducedAngle(seen.angle[i][k], s.angle[i], angleReach))
                Fail("a sample is not where the theory places the satellite", typed,
                    { QString::number(i + 1), Number(samples.hours[k]), Number(seen.x[i][k]), Number(s.x[i]),
                        Number(seen.angle[i][k]), Number(s.angle[i]) });
    }
}

void CheckLines(const SatellitePaths& p, const QStringList& typed)
{
    const Almanac::SatelliteSamples& samples = p.samples;
    const Almanac::SampledOffsets& seen = samples.fromEarth;
    const std::size_t count = samples.hours.size();
    std::array<std::vector<int>, 4> drawn;
    for (auto& d : drawn)
        d.assign(count, 0);
    for (const Almanac::PathSegment& segment : p.segments) {
        const int i = segment.satellite;
        const QStringList at
            = typed + QStringList { QString::number(i + 1), Number(segment.points.front().hours) };
        if (i < 0 || i > 3 || segment.points.size() < 2 || segment.side == Almanac::PathSide::Shadow)
            Fail("a run is not a line of a satellite", at);
        for (std::size_t n = 0; n < segment.points.size(); ++n) {
            const Almanac::PathPoint& point = segment.points[n];
            if (n > 0 && !(segment.points[n - 1].hours <= point.hours))
                Fail("a run's points are not in time order", at);
            const double step = point.hours / 0.5;
            const auto k = static_cast<std::size_t>(step);
            if (step == std::floor(step) && k < count && point.x == seen.x[i][k]) {
                // A sample: drawn once, never behind the planet, on its run's side.
                ++drawn[i][k];
                const std::optional<Stand> stand
                    = StandOf(seen.x[i][k], seen.y[i][k], seen.angle[i][k], samples.earthPolarRatio);
                if (stand == Stand::Behind)
                    Fail("a sample behind the planet is drawn", at, { Number(point.hours) });
                if (stand && (segment.side == Almanac::PathSide::Transit) != (stand == Stand::Front))
                    Fail("a sample is on the other side of the disc's outline from its run", at,
                        { Number(point.hours) });
                continue;
            }
            // Otherwise where the line meets the outline, between two samples
            // (found by bisection, to some 1e-9 radius).
            if (!(std::fabs(point.x) <= 1 + 1e-6) || !(point.hours > 0 && point.hours < samples.hours.back()))
                Fail("a run has a point that is neither a sample nor on the disc's outline", at,
                    { Number(point.x), Number(point.hours) });
        }
    }
    for (int i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < count; ++k) {
            const std::optional<Stand> stand
                = StandOf(seen.x[i][k], seen.y[i][k], seen.angle[i][k], samples.earthPolarRatio);
            if (stand && drawn[i][k] != (stand == Stand::Behind ? 0 : 1))
                Fail("a sample clear of the planet or in front of it is not drawn once", typed,
                    { QString::number(i + 1), Number(samples.hours[k]), QString::number(drawn[i][k]) });
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    input.line();
    Ui::SatellitePathsFields f;
    f.txtJour = input.field();
    f.txtMois = input.field();
    f.txtAnnee = input.field();
    f.txtNbJours = input.field();
    const std::string_view view = input.line();
    f.view = !view.empty() && (static_cast<unsigned char>(view[0]) & 1) ? Almanac::ChartView::Telescope
                                                                        : Almanac::ChartView::Direct;
    const QStringList typed { f.txtJour, f.txtMois, f.txtAnnee, f.txtNbJours,
        f.view == Almanac::ChartView::Telescope ? QStringLiteral("telescope") : QStringLiteral("direct") };
    Ui::SatellitePathsFields other = f;
    other.view = f.view == Almanac::ChartView::Telescope ? Almanac::ChartView::Direct
                                                         : Almanac::ChartView::Telescope;

    const char* expected = ExpectedRefusal(f);
    // How far the chart reaches from 1900, in days.
    double fromEpoch = 0;
    if (!expected) {
        const double first = StartOf(f) - 2415020.0;
        fromEpoch = std::max(std::fabs(first), std::fabs(first + *Whole(f.txtNbJours)));
    }
    // (The target's own reading of the date may write Data: the record is
    // taken after it.)
    const auto before = Record(Proc::Data);
    const auto outcome = Ui::PressSatellitePaths(f);
    const char* refused = CheckSatellitesRefusal(expected, outcome, typed, fromEpoch);
    if (refused) {
        if (Record(Proc::Data) != before)
            Fail("a refused press changed the shared record", typed);
        const auto again = Ui::PressSatellitePaths(other);
        const auto* first = std::get_if<Ui::Refusal>(&outcome);
        const auto* second = std::get_if<Ui::Refusal>(&again);
        if (!second || std::strcmp(first->field, second->field) != 0 || first->expected != second->expected)
            Fail("the refusal depends on the view", typed);
        return 0;
    }
    if (fromEpoch > 1.1e7)
        Fail("a chart too far for the satellites is drawn", typed, { Number(fromEpoch) });

    const SatellitePaths paths = std::get<Ui::SatellitePathsSeen>(outcome).paths;
    CheckSamples(paths, f, typed);
    CheckLines(paths, typed);
    const auto otherView = Ui::PressSatellitePaths(other);
    if (RefusedField(otherView) || !SamePaths(std::get<Ui::SatellitePathsSeen>(otherView).paths, paths)
        || std::get<Ui::SatellitePathsSeen>(otherView).paths.view != other.view || paths.view != f.view)
        Fail("the other view gives another chart than this one turned round", typed);

    // The fields of the input before, pressed again after this one.
    static std::optional<std::pair<Ui::SatellitePathsFields, SatellitePaths>> previous;
    if (previous) {
        const auto again = Ui::PressSatellitePaths(previous->first);
        if (RefusedField(again)
            || !SamePaths(std::get<Ui::SatellitePathsSeen>(again).paths, previous->second))
            Fail("the same fields after another press give another chart", typed,
                { previous->first.txtJour, previous->first.txtMois, previous->first.txtAnnee,
                    previous->first.txtNbJours });
    }
    previous.emplace(f, paths);
    return 0;
}
