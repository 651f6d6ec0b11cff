// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPress.h"

#include "JulianDay.h"
#include "ObserverPlaceFields.h"
#include "PhenomenaVisibility.h"

namespace Ui {

namespace {

// The day lines at each midnight of the hours shown, with the dates of
// those hours, the last one at the chart's end; between them the ticks at
// the whole hours the clock reads.
void ShowDayLines(
    Almanac::SatellitePaths& paths, const HoursZone& hours, const std::vector<double>& midnights)
{
    if (hours.shown == HoursShown::Universal)
        return;
    paths.hourTicks.clear();
    for (int d = 0; d <= paths.days; ++d) {
        const auto index = static_cast<std::size_t>(d);
        Almanac::DayLine& line = paths.dayLines.at(index);
        const double start = midnights[index];
        const Almanac::CivilMinute date = ShownMinute(hours, start);
        line.year = date.year;
        line.month = date.month;
        line.day = date.day;
        line.hours = (start - paths.startJulianDay) * Almanac::HoursPerDay;
        if (d == paths.days)
            break;
        for (const ClockHour& read : ClockHours(hours, start, midnights[index + 1]))
            paths.hourTicks.push_back(
                { (read.julianDayUT - paths.startJulianDay) * Almanac::HoursPerDay, read.hour });
    }
}

// The press, of the whole chart or of its first `openingDays` days.
Outcome<SatellitePathsSeen> Press(const SatellitePathsFields& fields, std::optional<int> openingDays)
{
    return RunPress([&] {
        const std::int16_t day = ReadWholeField(fields.txtJour, "txtJour");
        const std::int16_t month = ReadMonthField(fields.txtMois, "txtMois");
        const std::int16_t year = ReadSatelliteYearField(fields.txtAnnee, "txtAnnee");
        // 0 h of the day: no hour or minute that could overflow.
        const double shownStart
            = JulianDayFor("txtAnnee", "txtMois", year, month, Proc::FractionalDay(day, 0, 0));
        const std::int16_t days = ReadWholeField(fields.txtNbJours, "txtNbJours");
        if (days < 1 || days > Almanac::MaxPathDays)
            throw Refusal { "txtNbJours",
                QStringLiteral("la valeur arrondie à l'entier doit être comprise entre 1 et %1.")
                    .arg(Almanac::MaxPathDays) };
        const Outcome<std::optional<Almanac::ObserverPlace>> place
            = ReadPlaceFields(fields.txtLatitude, fields.txtLongitude);
        if (const auto* refused = std::get_if<Refusal>(&place))
            throw *refused;
        SatellitePathsSeen seen;
        seen.hours = fields.hours;
        seen.place = std::get<std::optional<Almanac::ObserverPlace>>(place);
        // In local time a day is 23 or 25 hours long when the clocks go
        // forward or back: the chart runs from the first midnight to the
        // one after the last day.
        std::vector<double> midnights;
        for (int d = 0; d <= days; ++d)
            midnights.push_back(DayStartUT(fields.hours, shownStart + d));
        const double hoursLong = (midnights.back() - midnights.front()) * Almanac::HoursPerDay;
        // A month or a day far beyond the calendar's can still carry the
        // paths out of the years whose angles reduce.
        // An opening a day shorter than the chart at least: the samples of
        // an opening go on a day past it.
        if (openingDays && *openingDays + 1 < days)
            seen.openingHours = (midnights[static_cast<std::size_t>(*openingDays)] - midnights.front())
                * Almanac::HoursPerDay;
        const double chartHours
            = fields.hours.shown == HoursShown::Universal ? days * Almanac::HoursPerDay : hoursLong;
        try {
            seen.paths = seen.openingHours
                ? Almanac::ComputeSatellitePathsOpening(
                    midnights.front(), days, chartHours, *seen.openingHours)
                : Almanac::ComputeSatellitePaths(midnights.front(), days, chartHours);
        } catch (const Proc::ComputationError&) {
            throw Refusal { "txtAnnee", FieldError::ExpectedSatelliteYear() };
        }
        seen.paths.view = fields.view;
        ShowDayLines(seen.paths, seen.hours, midnights);
        seen.paths.hoursName = HoursTitle(seen.hours).toStdString();
        // The chart's hours and its phenomena read the skies of one span.
        std::vector<std::optional<Almanac::PhenomenonSky>> skies(seen.paths.phenomena.size());
        if (seen.place) {
            const double start = seen.paths.startJulianDay;
            const double hours = seen.openingHours.value_or(seen.paths.dayLines.back().hours);
            const Almanac::SkySpan span(start, start + hours / Almanac::HoursPerDay);
            seen.paths.sky = Almanac::SkyHoursOf(span, start, hours, *seen.place);
            skies = PhenomenaSkies(seen.paths.phenomena, *seen.place, span);
        }
        seen.shown.reserve(skies.size());
        for (std::size_t i = 0; i < skies.size(); ++i) {
            const double instant = seen.paths.phenomena[i].julianDay;
            seen.shown.push_back(
                { ShownMinute(seen.hours, instant), ZoneMark(seen.hours, instant), skies[i] });
        }
        return seen;
    });
}

} // namespace

Outcome<SatellitePathsSeen> PressSatellitePaths(const SatellitePathsFields& fields)
{
    return Press(fields, std::nullopt);
}

Outcome<SatellitePathsSeen> PressSatellitePathsOpening(const SatellitePathsFields& fields, int days)
{
    return Press(fields, days);
}

} // namespace Ui
