// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Phase de la Lune" and its drawing, without the window.
// Input: a locale line (unused), then day, month, year, hour and minute, one
// a line.
//
// What must hold:
// - a press is refused exactly when a field cannot be read or a date cannot
//   be formed (the typed instant, then 1 January of the year), and names the
//   first such field in the order of reading (day, hour, minute, year, month,
//   the minutes of the day, then the dates); a refused press leaves the
//   fraction and the side that the drawing shows as they were;
// - the fraction lies in 0..1, and the drawing leaves the dark fraction 1 - k;
// - the press depends on its fields alone: the fields of the input before,
//   pressed again after this one, give the same lines, fraction and side;
// - a second evaluation of the theory (fmod for every reduction) at the time
//   the press handed the Sun and the Moon gives the elongation, the fraction
//   and, from 0 h of the same day, the first new and full moon on or after
//   it to the program's precision, and the order of the two; the anomalies
//   the record keeps are those of one phase evaluated near them; that time
//   is the typed instant (within the most ΔT can be, where a press adds it),
//   and each line shows its phase less that offset, to its minute;
// - within the centuries where the lunation estimate holds (the years -600 to
//   2500), the new and the full moon of the lines lie on or after 0 h of the
//   typed date and less than a lunation after it, half a lunation apart
//   within a day; the drawing is lit on the left exactly when the new moon
//   comes first (a waning Moon); and the fraction is within 0.2 of the one
//   that the age of the Moon since the mean new moon before gives.
#include "ModelFuzzSupport.h"
#include "MoonTheory.h"

#include "Data.h"
#include "DrawingSurface.h"
#include "PhasePress.h"

#include <numbers>

using namespace ModelFuzz;

namespace {

constexpr double Lunation = 29.530589; // days, the mean synodic month
// The days where the lunation estimate holds: the years -600 to 2500.
constexpr std::int64_t FirstDayNumber = 1721058 - 600 * 365, LastDayNumber = 1721058 + 2500 * 365;

// What a drawing of the phase does that tells its lit side: the black box
// that darkens one half of the white disc.
class SideSurface : public Proc::DrawingSurface {
public:
    void FilledBox(int x1, int, int x2, int, Proc::Rgb) override
    {
        if (x2 - x1 == 50)
            litLeft = x1 == 300;
    }
    void Circle(float, float, double, Proc::Rgb) override { }
    void Ellipse(float, float, double, Proc::Rgb, float) override { }
    void SetLineStyle(Proc::LineStyle) override { }
    void SetFillStyle(Proc::FillStyle) override { }
    void SetFillColour(Proc::Rgb) override { }
    std::optional<bool> litLeft;
};

// The day number of a date written in the calendar the program shows it in.
std::optional<std::int64_t> DayNumberOfShown(int year, int month, int day)
{
    if (month < 1 || month > 12)
        return std::nullopt;
    for (bool gregorian : { true, false }) {
        const std::int64_t candidate = DayNumber({ year, month }, day, gregorian);
        const CivilDate date = ShownDate(candidate);
        if (date.year == year && date.month == month && date.day == day)
            return candidate;
    }
    return std::nullopt;
}

// Reads what SignedNumberText writes (a blank or "-", then digits) at the
// start of the text, and steps over it.
std::optional<int> TakeSigned(QStringView& text)
{
    if (text.isEmpty() || (text[0] != u' ' && text[0] != u'-'))
        return std::nullopt;
    const bool negative = text[0] == u'-';
    qsizetype i = 1;
    int value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && i < 10)
        value = value * 10 + (text[i++].unicode() - u'0');
    if (i == 1)
        return std::nullopt;
    text = text.sliced(i);
    return negative ? -value : value;
}

bool Take(QStringView& text, QStringView what)
{
    if (!text.startsWith(what))
        return false;
    text = text.sliced(what.size());
    return true;
}

// The Julian Day that a line "<prefix>  d/ m/ y à  h: min (TU)" shows, to
// its minute.
std::optional<double> LineJulianDay(const QString& line, QStringView prefix)
{
    QStringView rest(line);
    std::optional<int> day, month, year, hour, minute;
    if (!Take(rest, prefix) || !(day = TakeSigned(rest)) || !Take(rest, u"/") || !(month = TakeSigned(rest))
        || !Take(rest, u"/") || !(year = TakeSigned(rest)) || !Take(rest, u" \u00e0 ")
        || !(hour = TakeSigned(rest)) || !Take(rest, u":") || !(minute = TakeSigned(rest))
        || rest != u" (TU)")
        return std::nullopt;
    if (*hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return std::nullopt;
    const std::optional<std::int64_t> dayNumber = DayNumberOfShown(*year, *month, *day);
    if (!dayNumber)
        return std::nullopt;
    return (*dayNumber - 0.5) + (*hour * 60 + *minute) / 1440.0;
}

struct State {
    Ui::PhaseLines lines;
    double fraction;
    std::int16_t side;
    bool operator==(const State& other) const
    {
        return lines.lblNLune == other.lines.lblNLune && lines.lblPLune == other.lines.lblPLune
            && fraction == other.fraction && side == other.side;
    }
};

const char* ExpectedRefusal(const Ui::DateTimeFields& f)
{
    if (const char* field = FirstUnreadable({ { "txtJour", f.txtJour }, { "txtHeure", f.txtHeure },
            { "txtMinute", f.txtMinute }, { "txtAnnee", f.txtAnnee }, { "txtMois", f.txtMois } }))
        return field;
    if (!MinutesOfDayFit(*Whole(f.txtHeure), *Whole(f.txtMinute)))
        return "txtHeure";
    const int year = *Whole(f.txtAnnee);
    if (const char* field = JulianDayRefuses(year, *Whole(f.txtMois), "txtAnnee", "txtMois"))
        return field;
    return JulianDayRefuses(year, 1, "txtAnnee", "txtMois"); // 1 January of the year
}

// Checks the press just accepted against the second evaluation of the
// theory.
void CheckTheory(const Ui::DateTimeFields& f, const QStringList& typed, const State& state)
{
    using namespace MoonTheory;
    const Proc::DataRecord& d = Proc::Data;
    const double t = d.JulianCenturies;
    const Elements e = ElementsAt(t);
    const QStringList at { Number(t) };
    if (std::fabs(d.MoonMeanElongation - e.elongation) > 1e-6)
        Fail("the elongation is not the theory's", typed,
            at + QStringList { Number(d.MoonMeanElongation), Number(e.elongation) });
    if (std::fabs(state.fraction - e.fraction) > 1e-9)
        Fail("the fraction is not the theory's", typed,
            at + QStringList { Number(state.fraction), Number(e.fraction) });

    // The phases are searched from 0 h of the typed date, in the theory's
    // time: the instant less the minutes of the day typed.
    const double minutes = *Whole(f.txtHeure) * 60 + *Whole(f.txtMinute);
    const double instant = t * 36525 + 2415020.0;
    const double date = instant - minutes / 1440;
    // A phase within 90 s of the date may fall on either side of it by the
    // rounding of the two evaluations, or by ΔT's change over the day.
    constexpr double Tie = 1e-3;
    const double kN = FirstLunationFrom(date, 0), kF = FirstLunationFrom(date, 0.5);
    for (double k : { kN, kF })
        if (std::fabs(PhaseOf(k).julianDay - date) < Tie || std::fabs(PhaseOf(k - 1).julianDay - date) < Tie)
            return;
    const double newMoon = PhaseOf(kN).julianDay, fullMoon = PhaseOf(kF).julianDay;
    const QStringList phases = at
        + QStringList { Number(*d.NewMoonJulianDay), Number(newMoon), Number(d.FullMoonJulianDay),
              Number(fullMoon) };
    if (std::fabs(*d.NewMoonJulianDay - newMoon) > 1e-6 || std::fabs(d.FullMoonJulianDay - fullMoon) > 1e-6)
        Fail("a phase is not the theory's first on or after the date", typed, phases);
    if (state.side != (newMoon < fullMoon ? 1 : 0))
        Fail("the order of the phases is not the theory's", typed, phases);
    bool kept = false;
    for (double k = kN - 2; k <= kF + 2 && !kept; k += 0.5) {
        const Phase p = PhaseOf(k);
        kept = SameReducedAngle(d.SunMeanAnomaly, p.sunAnomaly, 1e-6)
            && SameReducedAngle(d.MoonMeanAnomaly, p.moonAnomaly, 1e-6);
    }
    if (!kept)
        Fail("the anomalies kept are not those of a phase evaluated", typed,
            at + QStringList { Number(d.SunMeanAnomaly), Number(d.MoonMeanAnomaly) });

    // The typed instant by the target's own calendar, where the month has a
    // calendar meaning.
    const std::optional<YearMonth> ym = CalendarMonth(*Whole(f.txtAnnee), *Whole(f.txtMois));
    if (!ym)
        return;
    const double typedInstant = (GregorianDayNumber(*ym, *Whole(f.txtJour)) - 0.5) + minutes / 1440;
    const double offset = instant - typedInstant;
    if (std::fabs(offset) > LargestTimeScaleOffset(typedInstant))
        Fail("the theory is not handed the typed instant", typed,
            at + QStringList { Number(typedInstant), Number(offset) });
    // The line is to the minute; ΔT moves by less than a minute between the
    // instant and a phase some weeks away.
    constexpr double TwoMinutes = 2.0 / 1440;
    const std::optional<double> newLine = LineJulianDay(state.lines.lblNLune, u"Nouvelle lune le : ");
    const std::optional<double> fullLine = LineJulianDay(state.lines.lblPLune, u"Pleine lune le : ");
    if (!newLine || !fullLine || std::fabs(*newLine - (newMoon - offset)) > TwoMinutes
        || std::fabs(*fullLine - (fullMoon - offset)) > TwoMinutes)
        Fail("a line does not show its phase", typed,
            phases + QStringList { Number(offset), state.lines.lblNLune, state.lines.lblPLune });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    input.line();
    const Ui::DateTimeFields f = DateTimeFields(input);
    const QStringList typed = Texts(f);

    const double fractionBefore = Proc::Data.IlluminatedFraction;
    const std::int16_t sideBefore = Proc::Data.NewMoonFirst;
    const auto outcome = Ui::PressPhase(f);
    if (CheckRefusal(ExpectedRefusal(f), outcome, typed)) {
        if (Proc::Data.IlluminatedFraction != fractionBefore || Proc::Data.NewMoonFirst != sideBefore)
            Fail("a refused press changed what the drawing shows", typed);
        return 0;
    }

    const State state { std::get<Ui::PhaseLines>(outcome), Proc::Data.IlluminatedFraction,
        Proc::Data.NewMoonFirst };
    const double k = state.fraction;
    if (!(k >= 0 && k <= 1))
        Fail("the fraction leaves 0..1", typed, { Number(k) });
    CheckTheory(f, typed, state);

    SideSurface surface;
    Ui::DrawPhase(surface);
    if (Proc::Data.IlluminatedFraction != std::fabs(1 - k))
        Fail("the drawing does not leave the dark fraction", typed,
            { Number(k), Number(Proc::Data.IlluminatedFraction) });
    if (!surface.litLeft)
        Fail("the drawing darkens no half of the disc", typed);

    // The fields of the input before, pressed again after this one: what
    // they gave then.
    static std::optional<std::pair<Ui::DateTimeFields, State>> previous;
    if (previous) {
        const auto again = Ui::PressPhase(previous->first);
        if (RefusedField(again)
            || !(State { std::get<Ui::PhaseLines>(again), Proc::Data.IlluminatedFraction,
                     Proc::Data.NewMoonFirst }
                == previous->second))
            Fail("the same fields after another press give another phase", typed,
                { previous->first.txtJour, previous->first.txtMois, previous->first.txtAnnee,
                    previous->first.txtHeure, previous->first.txtMinute, previous->second.lines.lblNLune,
                    Number(previous->second.fraction), Number(Proc::Data.IlluminatedFraction) });
    }
    previous.emplace(f, state);

    const int day = *Whole(f.txtJour), month = *Whole(f.txtMois), year = *Whole(f.txtAnnee);
    const std::optional<YearMonth> ym = CalendarMonth(year, month);
    if (!ym)
        return 0;
    const std::int64_t dayNumber = GregorianDayNumber(*ym, day);
    if (dayNumber < FirstDayNumber || dayNumber > LastDayNumber)
        return 0;
    const double date = dayNumber - 0.5; // 0 h of the typed date
    const std::optional<double> newMoon = LineJulianDay(state.lines.lblNLune, u"Nouvelle lune le : ");
    const std::optional<double> fullMoon = LineJulianDay(state.lines.lblPLune, u"Pleine lune le : ");
    if (!newMoon || !fullMoon)
        Fail("a line does not show a date and a time", typed, { state.lines.lblNLune, state.lines.lblPLune });
    const QStringList shown { state.lines.lblNLune, state.lines.lblPLune, Number(date) };
    constexpr double Minute = 1.0 / 1440;
    for (double phase : { *newMoon, *fullMoon })
        if (phase < date - Minute || phase >= date + Lunation + 0.5)
            Fail("a phase found is not within a lunation on or after the date", typed, shown);
    if (std::fabs(std::fabs(*fullMoon - *newMoon) - Lunation / 2) > 1)
        Fail("the new and the full moon are not half a lunation apart", typed, shown);
    const bool newMoonFirst = *newMoon < *fullMoon;
    if (*surface.litLeft != newMoonFirst)
        Fail("the lit side is not the side that the order of the phases gives", typed,
            shown
                + QStringList { *surface.litLeft ? QStringLiteral("lit on the left")
                                                 : QStringLiteral("lit on the right") });

    // The age of the Moon at the typed instant, from the phase that follows.
    const double instant = date + (*Whole(f.txtHeure) * 60 + *Whole(f.txtMinute)) / 1440.0;
    const double age = newMoonFirst ? Lunation - (*newMoon - instant) : Lunation / 2 - (*fullMoon - instant);
    const double meanFraction = (1 - std::cos(2 * std::numbers::pi * age / Lunation)) / 2;
    if (std::fabs(k - meanFraction) > 0.2)
        Fail("the fraction is not that of the Moon's age", typed,
            shown + QStringList { Number(k), Number(meanFraction) });
    return 0;
}
