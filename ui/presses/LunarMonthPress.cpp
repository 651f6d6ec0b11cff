// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthPress.h"

#include "MoonRiseSetDays.h"
#include "ObserverPlaceFields.h"

#include <QStringList>

#include <cmath>

namespace Ui {

namespace {

constexpr std::int16_t January = 1, December = 12;
constexpr double SecondsPerDay = 86400.0;

// The day and the minute of an instant (already to the minute) in the hours shown.
Almanac::PhaseClock ClockOf(const HoursZone& hours)
{
    if (hours.shown == HoursShown::Universal)
        return {};
    return [hours](double julianDayUT) {
        const Almanac::CivilMinute at = ShownMinute(hours, julianDayUT);
        const double shown = julianDayUT + OffsetSeconds(hours, julianDayUT) / SecondsPerDay;
        return Almanac::ClockMinute { static_cast<std::int32_t>(std::floor(shown + 0.5)), at.hour, at.minute,
            ZoneMark(hours, julianDayUT).toStdString() };
    };
}

std::optional<Almanac::ObserverPlace> ReadPlace(const LunarObserverFields& observer)
{
    const Outcome<std::optional<Almanac::ObserverPlace>> place
        = ReadPlaceFields(observer.txtLatitude, observer.txtLongitude);
    if (const auto* refused = std::get_if<Refusal>(&place))
        throw *refused;
    return std::get<std::optional<Almanac::ObserverPlace>>(place);
}

// The place's rises and sets, and the note of the hours, on the month.
void ForObserver(
    Almanac::LunarMonth& month, const std::optional<Almanac::ObserverPlace>& place, const HoursZone& hours)
{
    month.timeNote = LunarTimeNote(month, hours).toStdString();
    if (!place)
        return;
    month.timeNote += QString::fromUtf8(" ↑ lever, ↓ coucher de la Lune à %1, %2.")
                          .arg(LatitudeText(place->latitude), LongitudeText(place->longitude))
                          .toStdString();
    const QString none = QString::fromUtf8("—");
    for (const MoonDay& day : MoonDaysOf(month, *place, hours)) {
        month.riseMarks.push_back(
            QString::fromUtf8("↑ %1").arg(day.rise ? HourMinuteText(*day.rise) : none).toStdString());
        month.setMarks.push_back(
            QString::fromUtf8("↓ %1").arg(day.set ? HourMinuteText(*day.set) : none).toStdString());
        month.riseSetWords.push_back(MoonDayAccessibleText(day).toStdString());
    }
}

// The year field refused for the reason a month of it could not be computed.
[[noreturn]] void RefuseYear(const Almanac::RefusedInstant& refused)
{
    throw Refusal { "txtAnnee",
        refused.everyMonth ? FieldError::ExpectedYearOfEveryMonth()
                           : FieldError::ExpectedFor(refused.quantity) };
}

} // namespace

Outcome<Almanac::LunarMonth> PressLunarMonth(
    const QString& txtMois, const QString& txtAnnee, const LunarObserverFields& observer)
{
    return RunPress([&] {
        // A page holds a month of the calendar: the other windows' arithmetic
        // takes any month number, a page of days cannot. The month is read
        // and checked first, so that a warning names the first field refused.
        const QString monthExpected = QStringLiteral("le mois doit être compris entre 1 et 12.");
        const std::int16_t month = ReadWholeField(txtMois, "txtMois", monthExpected);
        if (month < January || month > December)
            throw Refusal { "txtMois", monthExpected };
        const std::int16_t year = ReadYearOfEveryMonthField(txtAnnee, "txtAnnee");
        const std::optional<Almanac::ObserverPlace> place = ReadPlace(observer);
        Almanac::LunarMonth shown;
        try {
            shown = Almanac::ComputeLunarMonth(year, month, ClockOf(observer.hours));
        } catch (const Almanac::RefusedInstant& refused) {
            RefuseYear(refused);
        }
        ForObserver(shown, place, observer.hours);
        return shown;
    });
}

Outcome<std::vector<Almanac::LunarMonth>> PressLunarYear(
    const QString& txtAnnee, const LunarObserverFields& observer, std::vector<Almanac::LunarMonth> computed)
{
    return RunPress([&] {
        const std::int16_t year = ReadYearOfEveryMonthField(txtAnnee, "txtAnnee");
        const std::optional<Almanac::ObserverPlace> place = ReadPlace(observer);
        const std::size_t kept = computed.size();
        std::vector<Almanac::LunarMonth> months = std::move(computed);
        months.reserve(December);
        try {
            const auto clock = ClockOf(observer.hours);
            for (auto month = static_cast<std::int16_t>(kept + 1); month <= December; ++month)
                months.push_back(Almanac::ComputeLunarMonth(year, month, clock));
        } catch (const Almanac::RefusedInstant& refused) {
            RefuseYear(refused);
        }
        for (std::size_t i = kept; i < months.size(); ++i)
            ForObserver(months[i], place, observer.hours);
        return months;
    });
}

QString LunarTimeNote(const Almanac::LunarMonth& month, const HoursZone& hours)
{
    if (hours.shown == HoursShown::Universal || month.days.empty())
        return QString::fromStdString(Almanac::LunarMonthTimeNote());
    // The names the hours take over the month: standard and summer time.
    QStringList marks;
    for (const Almanac::LunarDay& day : month.days)
        for (const double at : { day.dayNumber - 0.5, day.dayNumber + 0.0 }) {
            const QString mark = ZoneMark(hours, at);
            if (!marks.contains(mark))
                marks << mark;
        }
    return QStringLiteral("Heures locales, %1 (%2).")
        .arg(QString::fromUtf8(hours.zone.id()), marks.join(QStringLiteral(", ")));
}

} // namespace Ui
