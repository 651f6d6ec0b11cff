// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// « Exporter les phases… » of the lunar calendar, below the widgets: the
// phases of the months shown written into an iCalendar file, whole or not at
// all, for a calendar program to import.
#pragma once

#include "CalendarEvent.h"
#include "LunarMonth.h"

#include <QString>

#include <ctime>
#include <optional>
#include <vector>

namespace Ui {

// The calendar's name in the file: "Phases de la Lune 12/2026" for a month,
// "Phases de la Lune 2026" for a year.
QString PhaseCalendarName(const std::vector<Almanac::LunarMonth>& months);

// Writes the phases of `months` into `fileName`, then the events `more`
// (the moonrises and moonsets asked for), made at `stamp`, whole or not at
// all (WholeFile). Returns the warning to show (naming the file and
// the system's reason, or the years a calendar file cannot hold), nothing
// once written.
std::optional<QString> SavePhaseCalendar(const QString& fileName,
    const std::vector<Almanac::LunarMonth>& months, std::time_t stamp,
    const std::vector<Almanac::CalendarEvent>& more = {});

} // namespace Ui
