// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press models below the windows: a refused press names its field and
// leaves what the window shows out of the shared record as the last accepted
// press left it.
#include "Data.h"
#include "DateJourPress.h"
#include "DateJulienPress.h"
#include "JulienDatePress.h"
#include "JupiterPress.h"
#include "NbJourPress.h"
#include "PhasePress.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Proc::Data;

// The field an outcome refuses, or none for an accepted press.
template <typename Result> std::optional<std::string> RefusedField(const Ui::Outcome<Result>& outcome)
{
    if (const auto* refusal = std::get_if<Ui::Refusal>(&outcome))
        return refusal->field;
    return std::nullopt;
}

// What the windows show out of the shared record: the calendar fields (the
// converted date and its weekday, the dates of the phases), the phase and its
// drawing, the satellites of the chart.
std::vector<double> CalendarFields()
{
    return { Data.CalYear.value_or(-1), Data.CalMonth.value_or(-1), Data.CalDay.value_or(-1),
        Data.CalHour.value_or(-1), double(Data.CalMinute), double(Data.CalDayNumber), Data.CalDayFraction };
}
std::vector<double> PhaseFields()
{
    std::vector<double> shown = CalendarFields();
    for (double value : { Data.NewMoonJulianDay.value_or(-1), Data.FullMoonJulianDay,
             Data.IlluminatedFraction, double(Data.NewMoonFirst) })
        shown.push_back(value);
    return shown;
}
std::vector<double> SatelliteFields()
{
    return { Data.SatelliteAngle1, Data.SatelliteAngle2, Data.SatelliteAngle3, Data.SatelliteAngle4,
        Data.SatelliteRadius1, Data.SatelliteRadius2, Data.SatelliteRadius3, Data.SatelliteRadius4,
        Data.SatelliteX1.value_or(-1), Data.SatelliteX2.value_or(-1), Data.SatelliteX3.value_or(-1),
        Data.SatelliteX4.value_or(-1) };
}
// The two calendar windows that count days show nothing out of the record.
std::vector<double> Nothing()
{
    return {};
}

struct Row {
    const char* name;
    std::function<std::optional<std::string>()> accepted; // a press the model accepts
    std::function<std::optional<std::string>()> refused; // one that it refuses
    const char* field; // the field it must name
    std::function<std::vector<double>()> shown;
};

Ui::DateTimeFields At(
    const char* day, const char* month, const char* year, const char* hour, const char* minute)
{
    return { day, month, year, hour, minute };
}

} // namespace

TEST(PressModels, ARefusedPressNamesItsFieldAndLeavesWhatTheWindowShows)
{
    const QLocale c = QLocale::c();
    const Row rows[] = {
        { "date to Julian Day, year out of 16 bits",
            [&] { return RefusedField(Ui::PressDateJulien(At("10", "4", "2001", "14", "30"), c)); },
            [&] { return RefusedField(Ui::PressDateJulien(At("10", "4", "40000", "14", "30"), c)); },
            "txtAnnee", Nothing },
        { "date to Julian Day, month that overflows JulianDay",
            [&] { return RefusedField(Ui::PressDateJulien(At("10", "4", "2001", "14", "30"), c)); },
            [&] { return RefusedField(Ui::PressDateJulien(At("10", "32767", "2001", "14", "30"), c)); },
            "txtMois", Nothing },
        { "Julian Day to date, not a number",
            [&] { return RefusedField(Ui::PressJulienDate({ "2451545.5" }, c)); },
            [&] { return RefusedField(Ui::PressJulienDate({ "2451545,5" }, c)); }, "txtJulien",
            CalendarFields },
        // The day number fits 32 bits; the day after it, which the Gregorian
        // calendar forms, does not.
        { "Julian Day to date, last day number",
            [&] { return RefusedField(Ui::PressJulienDate({ "2451545.5" }, c)); },
            [&] { return RefusedField(Ui::PressJulienDate({ "2147483647" }, c)); }, "txtJulien",
            CalendarFields },
        { "days between two dates, second month",
            [] {
                return RefusedField(Ui::PressNbJour({ "1", "1", "2001", "1", "1", "2002" }));
            },
            [] {
                return RefusedField(Ui::PressNbJour({ "1", "1", "2001", "1", "32767", "2002" }));
            },
            "txtMois2", Nothing },
        { "date plus days, beyond the day numbers",
            [] {
                return RefusedField(Ui::PressDateJour({ "10", "4", "2001", "100" }));
            },
            [] {
                return RefusedField(Ui::PressDateJour({ "10", "4", "2001", "1e10" }));
            },
            "txtNbJour", CalendarFields },
        { "date plus days, origin year",
            [] {
                return RefusedField(Ui::PressDateJour({ "10", "4", "2001", "100" }));
            },
            [] {
                return RefusedField(Ui::PressDateJour({ "10", "4", "1e9", "100" }));
            },
            "txtAnnee1", CalendarFields },
        // The Sun and the Moon are computed for April; 1 January needs year -32769.
        { "Moon phase, year start out of 16 bits",
            [] { return RefusedField(Ui::PressPhase(At("10", "4", "2001", "0", "0"))); },
            [] { return RefusedField(Ui::PressPhase(At("10", "4", "-32768", "0", "0"))); }, "txtAnnee",
            PhaseFields },
        { "Moon phase, hours and minutes beyond 16 bits",
            [] { return RefusedField(Ui::PressPhase(At("10", "4", "2001", "0", "0"))); },
            [] { return RefusedField(Ui::PressPhase(At("10", "4", "2001", "547", "0"))); }, "txtHeure",
            PhaseFields },
        { "Jupiter, a year too far from 1900 for the angles",
            [] { return RefusedField(Ui::PressJupiter(At("16", "12", "1992", "0", "0"))); },
            [] { return RefusedField(Ui::PressJupiter(At("1", "6", "31000", "0", "0"))); }, "txtAnnee",
            SatelliteFields },
        { "Jupiter, minute out of 16 bits",
            [] { return RefusedField(Ui::PressJupiter(At("16", "12", "1992", "0", "0"))); },
            [] { return RefusedField(Ui::PressJupiter(At("16", "12", "1992", "0", "-40000"))); }, "txtMinute",
            SatelliteFields },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.accepted(), std::nullopt);
        const std::vector<double> shown = row.shown();
        EXPECT_EQ(row.refused(), std::optional<std::string>(row.field));
        EXPECT_EQ(row.shown(), shown);
    }
}
