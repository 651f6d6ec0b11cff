# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the accuracy helper on the reference ephemeris, prints how far Caelix's
results lie from it and plots the error of the new moons over the years.

usage: plot-accuracy.py HELPER REFERENCE_DIR OUTPUT_PNG
"""

import csv
import io
import statistics
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

MINUTES_PER_DAY = 1440.0
J2000_JULIAN_DAY = 2451545.0  # 2000 January 1, 12 h
DAYS_PER_JULIAN_YEAR = 365.25


def helper_rows(helper, mode, reference):
    """The helper's CSV for one mode, as a list of dictionaries."""
    output = subprocess.run([helper, mode, reference], check=True, capture_output=True, text=True).stdout
    return list(csv.DictReader(io.StringIO(output)))


def year_of(julian_day):
    return 2000.0 + (julian_day - J2000_JULIAN_DAY) / DAYS_PER_JULIAN_YEAR


def figures(name, unit, errors, digits):
    """One row of the summary table: largest and median size of the errors."""
    sizes = [abs(e) for e in errors]
    largest = max(sizes)
    median = statistics.median(sizes)
    unit = f" {unit}" if unit else ""
    return f"| {name} | {len(sizes)} | {largest:.{digits}f}{unit} | {median:.{digits}f}{unit} |"


def main(helper, reference, output):
    phases = helper_rows(helper, "phases", reference)
    phase_error = {"new": [], "full": []}
    new_moon_years = []
    for row in phases:
        error = (float(row["jd_caelix"]) - float(row["jd_reference"])) * MINUTES_PER_DAY
        phase_error[row["phase"]].append(error)
        if row["phase"] == "new":
            new_moon_years.append(year_of(float(row["jd_reference"])))

    fraction = helper_rows(helper, "fraction", reference)
    fraction_error = [float(r["k_caelix"]) - float(r["k_reference"]) for r in fraction]

    satellites = helper_rows(helper, "satellites", reference)
    names = {"1": "I Io", "2": "II Europa", "3": "III Ganymede", "4": "IV Callisto"}
    x_error = {n: [] for n in names}
    side_agrees = {n: [] for n in names}
    for row in satellites:
        n = row["satellite"]
        x_error[n].append(float(row["x_caelix"]) - float(row["x_reference"]))
        side_agrees[n].append(row["front_caelix"] == row["front_reference"])

    first, last = phases[0]["jd_reference"], phases[-1]["jd_reference"]
    print(f"Reference span of the phases: {int(year_of(float(first)))} to {int(year_of(float(last)))}")
    print("| Quantity | Cases | Largest error | Median error |")
    print("|---|---|---|---|")
    print(figures("Time of new moon", "min", phase_error["new"], 1))
    print(figures("Time of full moon", "min", phase_error["full"], 1))
    print(figures("Illuminated fraction", "", fraction_error, 4))
    print(figures("Satellite X, all four", "radii", [e for n in names for e in x_error[n]], 3))
    for n, name in names.items():
        print(figures(f"Satellite X, {name}", "radii", x_error[n], 3))
    for n, name in names.items():
        agree = side_agrees[n]
        print(f"Front or behind the planet, {name}: same as the reference in "
              f"{sum(agree)} of {len(agree)} cases")
    late = sum(1 for e in phase_error["new"] if e > 0)
    print(f"New moons later than the reference: {late} of {len(phase_error['new'])}; "
          f"mean error {statistics.mean(phase_error['new']):+.2f} min")

    figure, axes = plt.subplots(figsize=(8, 4), dpi=100)
    axes.scatter(new_moon_years, phase_error["new"], s=3, color="tab:blue", linewidths=0)
    axes.axhline(0.0, color="black", linewidth=0.8)
    axes.set_xlabel("Year")
    axes.set_ylabel("Caelix minus reference (minutes)")
    axes.set_title("Time of new moon: Caelix against a modern ephemeris")
    axes.grid(True, linewidth=0.3)
    figure.tight_layout()
    figure.savefig(output, metadata={"Software": None})
    print(f"Plot written to {output}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
