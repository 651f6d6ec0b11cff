// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Satellites de Jupiter" and its chart, without the
// window. Input: a locale line (unused), then day, month, year, hour and
// minute, one a line.
//
// What must hold:
// - a press is refused exactly when a field cannot be read or a date cannot
//   be formed, naming the first such field in the order of reading (minute,
//   hour, day, the minutes of the day, month, year, a year outside those
//   whose every instant the satellites' angles reduce at, then the date), or
//   when the instant lies so far from 1900 that the satellites' angles cannot
//   be reduced (more than ten million days), naming the year; a refused press
//   leaves the satellites that the chart is drawn from as they were;
// - the legend names the six bodies;
// - each satellite's apparent X lies within its distance from the planet;
// - each disc stands on the side of the planet that the sign of X gives,
//   above the planet when the satellite is behind it (90 <= u <= 270) and
//   below when in front, at 153 + 5 r cos u to the pixel, its disc whole
//   below the chart's top edge; the planet is at (450, 153), the Earth marker
//   20 pixels below the lowest body and whole above the window's bottom
//   edge, and the
//   window as large as the chart with its margins;
// - the press depends on its fields alone: the fields of the input before,
//   pressed again after this one, place the satellites where they did;
// - a second evaluation of the theory (fmod for every reduction) places the
//   four satellites where the record does, angle, distance and X, at the
//   instant that the arguments of III and IV give, and that instant is the
//   typed one (within the most ΔT can be, where a press adds it).
#include "JupiterTheory.h"
#include "ModelFuzzSupport.h"

#include "Data.h"
#include "DateJulienPress.h"
#include "DrawingSurface.h"
#include "JupiterPress.h"
#include "LocaleNumbers.h"
#include "SatellitesAtInstant.h"
#include "WindowSize.h"

#include <array>
#include <numbers>
#include <vector>

using namespace ModelFuzz;

namespace {

struct Disc {
    float x, y;
    double radius;
    Proc::Rgb colour;
};

class ChartSurface : public Proc::DrawingSurface, public Proc::WindowSize {
public:
    void FilledBox(int, int, int, int, Proc::Rgb) override { }
    void Circle(float cx, float cy, double radius, Proc::Rgb outline) override
    {
        discs.push_back({ cx, cy, radius, outline });
    }
    void Ellipse(float, float, double, Proc::Rgb, float) override { }
    void SetLineStyle(Proc::LineStyle) override { }
    void SetFillStyle(Proc::FillStyle) override { }
    void SetFillColour(Proc::Rgb) override { }
    void SetOuterSizeTwips(std::int16_t w, std::int16_t h) override
    {
        width = w;
        height = h;
    }
    std::vector<Disc> discs;
    int width = 0, height = 0;
};

// The satellites as the shared record holds them: X, r and u of I to IV.
using Satellites = std::array<double, 12>;
Satellites Placed()
{
    const Proc::DataRecord& d = Proc::Data;
    const auto x = [](const std::optional<double>& v) { return v ? *v : -1e300; };
    return { x(d.SatelliteX1), x(d.SatelliteX2), x(d.SatelliteX3), x(d.SatelliteX4), d.SatelliteRadius1,
        d.SatelliteRadius2, d.SatelliteRadius3, d.SatelliteRadius4, d.SatelliteAngle1, d.SatelliteAngle2,
        d.SatelliteAngle3, d.SatelliteAngle4 };
}

const char* ExpectedRefusal(const Ui::DateTimeFields& f)
{
    if (const char* field = FirstUnreadable(
            { { "txtMinute", f.txtMinute }, { "txtHeure", f.txtHeure }, { "txtJour", f.txtJour } }))
        return field;
    if (!MinutesOfDayFit(*Whole(f.txtHeure), *Whole(f.txtMinute)))
        return "txtHeure";
    if (const char* field = FirstUnreadable({ { "txtMois", f.txtMois }, { "txtAnnee", f.txtAnnee } }))
        return field;
    if (*Whole(f.txtAnnee) < Almanac::FirstSatelliteYear || *Whole(f.txtAnnee) > Almanac::LastSatelliteYear)
        return "txtAnnee";
    return JulianDayRefuses(*Whole(f.txtAnnee), *Whole(f.txtMois), "txtAnnee", "txtMois");
}

// The Julian Day of the typed instant, by the target's own calendar where
// the month has a calendar meaning, else by "Date -> Jour Julien".
double Instant(const Ui::DateTimeFields& f)
{
    const int minutes = *Whole(f.txtHeure) * 60 + *Whole(f.txtMinute);
    if (const auto ym = CalendarMonth(*Whole(f.txtAnnee), *Whole(f.txtMois)))
        return (GregorianDayNumber(*ym, *Whole(f.txtJour)) - 0.5) + minutes / 1440.0;
    const auto jd = Ui::PressDateJulien(f, QLocale::c());
    return *Ui::ReadLocaleNumber(std::get<0>(jd).txtJulien, QLocale::c());
}

// Checks the satellites of the press just accepted against the second
// evaluation of the theory.
void CheckTheory(const Ui::DateTimeFields& f, const QStringList& typed, const Satellites& placed)
{
    const Proc::DataRecord& d = Proc::Data;
    const double typedInstant = Instant(f);
    const double reach = LargestTimeScaleOffset(typedInstant);
    // A thousandth of a second of Io's motion, some hundred times what the
    // two evaluations' roundings part them by 10 million days from 1900.
    constexpr double Degrees = 1e-5;
    const std::optional<double> instant = JupiterTheory::JulianDayOfArguments(
        typedInstant, reach, d.Satellite3MeanAnomaly, d.Satellite4MeanAnomaly, Degrees);
    const QStringList at { Number(typedInstant), Number(d.Satellite3MeanAnomaly),
        Number(d.Satellite4MeanAnomaly) };
    if (!instant || std::fabs(*instant - typedInstant) > reach)
        Fail("the arguments of III and IV are not the theory's near the typed instant", typed, at);
    const JupiterTheory::Satellites s = JupiterTheory::SatellitesAt(*instant);
    for (int i = 0; i < 4; ++i) {
        const double x = placed[i], r = placed[4 + i], u = placed[8 + i];
        if (!MoonTheory::SameReducedAngle(u, s.angle[i], Degrees) || std::fabs(r - s.radius[i]) > 1e-9
            || std::fabs(x - s.x[i]) > 1e-5)
            Fail("a satellite is not where the theory places it", typed,
                at
                    + QStringList { QStringLiteral("satellite %1").arg(i + 1), Number(*instant), Number(u),
                        Number(s.angle[i]), Number(r), Number(s.radius[i]), Number(x), Number(s.x[i]) });
    }
}

const QString Legend[]
    = { QStringLiteral("I : Io"), QStringLiteral("II : Europe"), QStringLiteral("III : Ganymède"),
          QStringLiteral("IV : Callisto"), QStringLiteral("Jupiter"), QStringLiteral("Terre") };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    input.line();
    const Ui::DateTimeFields f = DateTimeFields(input);
    const QStringList typed = Texts(f);

    const Satellites before = Placed();
    const auto outcome = Ui::PressJupiter(f);
    const char* expected = ExpectedRefusal(f);
    const double fromEpoch = expected ? 0.0 : std::fabs(Instant(f) - 2415020.0);
    const char* refused = CheckSatellitesRefusal(expected, outcome, typed, fromEpoch);
    if (refused) {
        if (Placed() != before)
            Fail("a refused press moved the satellites", typed);
        return 0;
    }
    if (fromEpoch > 1.1e7)
        Fail("an instant too far for the satellites is accepted", typed, { Number(fromEpoch) });

    const auto& legend = std::get<Ui::JupiterResult>(outcome).legend;
    for (std::size_t i = 0; i < legend.size(); ++i)
        if (legend[i] != Legend[i])
            Fail("the legend does not name the bodies", typed, { legend[i] });

    const Satellites placed = Placed();
    CheckTheory(f, typed, placed);
    ChartSurface chart;
    Ui::DrawJupiter(chart, chart);
    if (chart.discs.size() != 6)
        Fail("the chart does not draw six discs", typed, { Number(static_cast<double>(chart.discs.size())) });
    constexpr double CentreY = 153;
    double lowest = CentreY, rightmost = 450;
    for (int i = 0; i < 4; ++i) {
        const double x = placed[i], r = placed[4 + i], u = placed[8 + i];
        const Disc& disc = chart.discs[i];
        const QStringList detail { QStringLiteral("satellite %1").arg(i + 1), Number(x), Number(r), Number(u),
            Number(disc.x), Number(disc.y) };
        if (!(std::fabs(x) <= r + 1e-9))
            Fail("a satellite lies farther across than from the planet", typed, detail);
        if (disc.radius != 2 || disc.colour != Proc::SatelliteColours[i])
            Fail("a satellite's disc has another size or colour", typed, detail);
        const double across = disc.x + 1 - 450.0, down = disc.y + 1 - CentreY;
        if ((x > 1e-3 && across <= 0) || (x < -1e-3 && across >= 0) || std::fabs(across - 5 * x) > 1e-3)
            Fail("a disc is not on the side that X gives", typed, detail);
        const double cosine = std::cos(u * std::numbers::pi / 180);
        const bool behind = u >= 90 && u <= 270;
        if ((behind && down > 0) || (!behind && down < 0) || std::fabs(down - 5 * r * cosine) > 1.0)
            Fail("a disc is not above the planet when behind it and below when in front", typed, detail);
        if (disc.y - disc.radius < 0)
            Fail("a disc stands beyond the chart's top edge", typed, detail);
        lowest = std::max(lowest, static_cast<double>(disc.y + 1));
        rightmost = std::max(rightmost, std::nearbyint(disc.x + 1.0));
    }
    const Disc& jupiter = chart.discs[4];
    const Disc& earth = chart.discs[5];
    if (jupiter.x != 450 || jupiter.y != CentreY || jupiter.radius != 6 || earth.x != 450 || earth.radius != 4
        || earth.y != lowest + 20)
        Fail("the planet or the Earth marker is out of place", typed, { Number(earth.y), Number(lowest) });
    // (The chart rounds the rightmost x from the double it places the disc
    // by; the disc's single-precision centre may round to the next pixel.)
    if (std::fabs(chart.width - (rightmost + 20) * 16) > 16 || chart.height != (lowest + 20) * 18)
        Fail("the window is not the chart's size", typed, { Number(chart.width), Number(chart.height) });
    // The client area is the outer height less the standard frame's 405
    // twips, at 15 twips a pixel: it holds the marker's lowest row.
    if ((chart.height - 405) / 15.0 < earth.y + earth.radius + 1)
        Fail("the Earth marker is cut at the window's bottom edge", typed, { Number(chart.height) });

    // The fields of the input before, pressed again after this one.
    static std::optional<std::pair<Ui::DateTimeFields, Satellites>> previous;
    if (previous) {
        if (RefusedField(Ui::PressJupiter(previous->first)) || Placed() != previous->second)
            Fail("the same fields after another press place the satellites elsewhere", typed,
                { previous->first.txtJour, previous->first.txtMois, previous->first.txtAnnee,
                    previous->first.txtHeure, previous->first.txtMinute });
    }
    previous.emplace(f, placed);
    return 0;
}
