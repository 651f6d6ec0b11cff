// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhaseCalendarFile.h"

#include "FieldError.h"
#include "PhaseCalendar.h"
#include "WholeFile.h"

namespace Ui {

// Gathers the phases of the months given into one list, has it written as iCalendar text under the
// name built here, and hands the bytes to WholeFile. The name reads only the first month: one
// month gives its number and year, several give that first month's year alone, so the list must
// hold at least one.
QString PhaseCalendarName(const std::vector<Almanac::LunarMonth>& months)
{
    if (months.size() == 1)
        return QStringLiteral("Phases de la Lune %1/%2").arg(months.front().month).arg(months.front().year);
    return QStringLiteral("Phases de la Lune %1").arg(months.front().year);
}

std::optional<QString> SavePhaseCalendar(const QString& fileName,
    const std::vector<Almanac::LunarMonth>& months, std::time_t stamp,
    const std::vector<Almanac::CalendarEvent>& more)
{
    std::vector<Almanac::PhaseMark> phases;
    for (const Almanac::LunarMonth& month : months)
        phases.insert(phases.end(), month.phases.begin(), month.phases.end());
    const std::optional<std::string> document
        = Almanac::PhaseCalendar::Write(phases, PhaseCalendarName(months).toStdString(), stamp, more);
    // Returning here comes before WholeFile is called, so nothing is written under the name.
    if (!document)
        return FieldError(QStringLiteral("Exporter les phases"),
            QStringLiteral("un calendrier iCalendar ne tient que les années %1 à %2.")
                .arg(Almanac::PhaseCalendar::FirstYear)
                .arg(Almanac::PhaseCalendar::LastYear))
            .message();

    return WholeFile::Save(fileName, QByteArray::fromStdString(*document));
}

} // namespace Ui
