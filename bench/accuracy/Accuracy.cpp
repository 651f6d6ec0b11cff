// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Caelix's own results for the instants of the reference ephemeris, as CSV on
// standard output, for measuring how far the classical formulas lie from a
// modern high-precision ephemeris (tools/plot-accuracy reads them).
//
//   caelix_accuracy phases REFERENCE_DIR      new and full moons
//   caelix_accuracy fraction REFERENCE_DIR    illuminated fraction
//   caelix_accuracy satellites REFERENCE_DIR  apparent X of Jupiter's satellites
//
// Each mode reads its file of REFERENCE_DIR (moon_phases.csv, moon_fraction.csv,
// galilean.csv) and computes what the Moon or the Jupiter window shows for it:
// the Moon window's own computation, and the satellites as the Jupiter window
// places them (both in UT, their theories handed UT + Delta T).
#include "MoonAtInstant.h"
#include "PhasePress.h"
#include "Proc.h"
#include "SatellitesAtInstant.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using Ui::TypedInstant;

constexpr double MinutesPerDay = 1440.0;
// The Moon window searches the phases from a typed date; each reference phase
// is looked for from this many days before its own date, as a user who wants
// the coming new or full moon would type it.
constexpr int SearchLeadDays = 3;
// Significant digits of a Julian Day on output: a millisecond near JD 2.4 million.
constexpr int JulianDayDigits = 15;

// One CSV file with a header row: the rows as text, found by column name.
// Lines may end in CR LF.
class CsvTable {
public:
    explicit CsvTable(const std::string& path)
    {
        std::ifstream in(path);
        if (!in) {
            throw std::runtime_error("cannot read " + path);
        }
        std::string line;
        if (!readLine(in, line)) {
            throw std::runtime_error(path + " has no header row");
        }
        const std::vector<std::string> names = split(line);
        for (std::size_t i = 0; i < names.size(); ++i) {
            columns[names[i]] = i;
        }
        while (readLine(in, line)) {
            if (!line.empty()) {
                rows.push_back(split(line));
                if (rows.back().size() != names.size()) {
                    throw std::runtime_error(path + ": row " + std::to_string(rows.size()) + " has "
                        + std::to_string(rows.back().size()) + " fields");
                }
            }
        }
        if (rows.empty()) {
            throw std::runtime_error(path + " has no data rows");
        }
    }

    std::size_t size() const { return rows.size(); }

    const std::string& text(std::size_t row, const std::string& column) const
    {
        const auto found = columns.find(column);
        if (found == columns.end()) {
            throw std::runtime_error("no column " + column);
        }
        return rows[row][found->second];
    }

    double number(std::size_t row, const std::string& column) const
    {
        const std::string& field = text(row, column);
        std::size_t used = 0;
        const double value = std::stod(field, &used);
        if (used != field.size()) {
            throw std::runtime_error("not a number: " + field);
        }
        return value;
    }

private:
    static bool readLine(std::istream& in, std::string& line)
    {
        if (!std::getline(in, line)) {
            return false;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return true;
    }

    static std::vector<std::string> split(const std::string& line)
    {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, ',')) {
            fields.push_back(field);
        }
        return fields;
    }

    std::map<std::string, std::size_t> columns;
    std::vector<std::vector<std::string>> rows;
};

// The calendar date of a day number (the Julian Day at noon of that day) with
// a time of day in whole minutes.
TypedInstant typedInstant(std::int64_t dayNumber, std::int64_t minuteOfDay)
{
    Proc::CalendarFromJulianDay(static_cast<double>(dayNumber) - 0.5);
    return { static_cast<std::int16_t>(*Proc::Data.CalYear), static_cast<std::int16_t>(*Proc::Data.CalMonth),
        static_cast<std::int16_t>(*Proc::Data.CalDay), static_cast<std::int16_t>(minuteOfDay / 60),
        static_cast<std::int16_t>(minuteOfDay % 60) };
}

// The instant to the nearest minute, as the reference files give them.
TypedInstant typedInstant(double julianDay)
{
    const auto minutes = static_cast<std::int64_t>(std::llround((julianDay + 0.5) * MinutesPerDay));
    const auto perDay = static_cast<std::int64_t>(MinutesPerDay);
    return typedInstant(minutes / perDay, minutes % perDay);
}

// What one press of "Tracer" on the Moon window computes for a typed instant:
// the Sun and the Moon at the instant, then the fraction and the phases from
// the date at 0 h.
Almanac::MoonAt computeMoonWindow(const TypedInstant& typed)
{
    if (!std::holds_alternative<Ui::PhaseLines>(Ui::PhaseAt(typed)))
        throw std::runtime_error("the Moon window refuses a reference instant");
    return Almanac::ComputeMoonAt({ typed.year, typed.month, typed.day, typed.hour, typed.minute });
}

void printPhases(const CsvTable& reference)
{
    std::cout << "phase,jd_reference,typed_date,jd_caelix\n";
    for (std::size_t row = 0; row < reference.size(); ++row) {
        const std::string& phase = reference.text(row, "phase");
        // The Moon window gives new and full moons, from 1900 on here.
        if ((phase != "new" && phase != "full") || reference.text(row, "ut") < "1900")
            continue;
        const double jdReference = reference.number(row, "jd_ut");
        const auto dayNumber = static_cast<std::int64_t>(std::floor(jdReference + 0.5));
        const TypedInstant typed = typedInstant(dayNumber - SearchLeadDays, 0);
        const Almanac::MoonAt moon = computeMoonWindow(typed);
        double found = 0.0;
        if (phase == "new") {
            found = moon.newMoonJulianDay;
        } else if (phase == "full") {
            found = moon.fullMoonJulianDay;
        } else {
            throw std::runtime_error("unknown phase " + phase);
        }
        std::cout << phase << ',' << reference.text(row, "jd_ut") << ',' << typed.year << '-' << typed.month
                  << '-' << typed.day << ',' << found << '\n';
    }
}

void printFraction(const CsvTable& reference)
{
    std::cout << "jd_reference,k_reference,k_caelix\n";
    for (std::size_t row = 0; row < reference.size(); ++row) {
        const Almanac::MoonAt moon = computeMoonWindow(typedInstant(reference.number(row, "jd_ut")));
        std::cout << reference.text(row, "jd_ut") << ',' << reference.text(row, "k") << ','
                  << moon.illuminatedFraction << '\n';
    }
}

// Caelix's X grows toward celestial west, the reference's toward celestial
// east; Caelix's "in front" (cos u > 0) is the reference's Z > 0.
void printSatellites(const CsvTable& reference)
{
    std::cout << "jd_reference,satellite,x_reference,x_caelix,front_reference,front_caelix\n";
    for (std::size_t row = 0; row < reference.size(); ++row) {
        Almanac::ComputeSatellitesAt(reference.number(row, "jd_ut"));
        const double xCaelix[] = { *Proc::Data.SatelliteX1, *Proc::Data.SatelliteX2, *Proc::Data.SatelliteX3,
            *Proc::Data.SatelliteX4 };
        const double angle[] = { Proc::Data.SatelliteAngle1, Proc::Data.SatelliteAngle2,
            Proc::Data.SatelliteAngle3, Proc::Data.SatelliteAngle4 };
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i + 1);
            const bool frontReference = reference.number(row, "Z" + n) > 0.0;
            const bool frontCaelix = std::cos(Proc::DegToRad(angle[i])) > 0.0;
            std::cout << reference.text(row, "jd_ut") << ',' << n << ',' << -reference.number(row, "X" + n)
                      << ',' << xCaelix[i] << ',' << frontReference << ',' << frontCaelix << '\n';
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string usage = "usage: caelix_accuracy phases|fraction|satellites REFERENCE_DIR";
    if (argc != 3) {
        std::cerr << usage << '\n';
        return EXIT_FAILURE;
    }
    const std::string mode = argv[1];
    const std::string directory = argv[2];
    std::cout.precision(JulianDayDigits);
    try {
        if (mode == "phases") {
            printPhases(CsvTable(directory + "/moon_phases.csv"));
        } else if (mode == "fraction") {
            printFraction(CsvTable(directory + "/moon_fraction.csv"));
        } else if (mode == "satellites") {
            printSatellites(CsvTable(directory + "/galilean.csv"));
        } else {
            std::cerr << usage << '\n';
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        std::cerr << "caelix_accuracy: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
