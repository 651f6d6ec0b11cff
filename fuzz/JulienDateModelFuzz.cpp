// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Jour Julien -> Date", without the window. Input: the
// locale, then the text of "Jour Julien".
//
// What must hold:
// - the press is refused exactly when the text is not one number in the
//   locale or its day number leaves 32 bits (the largest converted is
//   2^31 - 2), and a refused press leaves the calendar fields of the shared
//   record as they were;
// - the date shown is Qt's date of the day number (Julian calendar before
//   the reform), and ERFA's where ERFA converts it; the weekday is Qt's;
// - the hour and minute shown hold the time of day, cut to the minute after
//   a rounding of at most half a second.
#include "ModelFuzzSupport.h"

#include "Data.h"
#include "JulienDatePress.h"
#include "LocaleNumbers.h"

#include <QDate>

using namespace ModelFuzz;

namespace {

const char* const Weekdays[] = { "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi" };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const QLocale& locale = input.locale();
    const QString text = input.field();
    const QStringList typed { text };

    const CalendarFields before = ShownCalendar();
    const auto outcome = Ui::PressJulienDate({ text }, locale);
    const std::optional<double> jd = Ui::ReadLocaleNumber(text, locale);
    const double x = jd ? *jd + 0.5 : 0.0;
    const double z = std::floor(x);
    const bool fits = jd && z >= SmallestDayNumber && z <= LargestDayNumber;
    // The rounding of the time may carry the largest day number beyond it.
    const bool atTheEdge = fits && z == LargestDayNumber && x - z > 1 - HalfSecond;
    if (const char* refused = RefusedField(outcome)) {
        if (std::strcmp(refused, "txtJulien") != 0)
            Fail("the refusal names another field", typed, { QString::fromUtf8(refused) });
        if (fits && !atTheEdge)
            Fail("a Julian Day that converts is refused", typed, { Number(*jd) });
        if (!(ShownCalendar() == before))
            Fail("a refused press changed the calendar fields", typed);
        return 0;
    }
    if (!fits)
        Fail("a text that does not convert is accepted", typed,
            { jd ? Number(*jd) : QStringLiteral("no number") });

    const auto& shown = std::get<Ui::JulienDateResult>(outcome);
    const double fraction = x - z;
    // Past 24 h less half a second the time may round to the next midnight.
    const bool nextDay = shown.txtHeure == QLatin1String(" 0") && shown.txtMinute == QLatin1String(" 0")
        && fraction > 1 - HalfSecond;
    const std::int64_t dayNumber = static_cast<std::int64_t>(z) + (nextDay ? 1 : 0);
    const CivilDate date = ShownDate(dayNumber);
    const QStringList expectedDate { SignedText(date.year), SignedText(date.month), SignedText(date.day),
        QString::fromUtf8(Weekdays[QDate::fromJulianDay(dayNumber).dayOfWeek() % 7]) };
    const QStringList shownDate { shown.txtAnnee, shown.txtMois, shown.txtJour, shown.lblJourSem };
    if (shownDate != expectedDate)
        Fail("the date is not that of the day number", typed,
            { Number(*jd), expectedDate.join(u'|'), shownDate.join(u'|') });

    if (dayNumber >= 2299161 && fraction > HalfSecond && fraction < 1 - HalfSecond) {
        int year = 0, month = 0, day = 0;
        double dayFraction = 0;
        if (eraJd2cal(*jd, 0.0, &year, &month, &day, &dayFraction) == 0
            && QStringList { SignedText(year), SignedText(month), SignedText(day) } != shownDate.mid(0, 3))
            Fail("the date is not ERFA's", typed, { Number(*jd), shownDate.join(u'|') });
    }

    bool hourRead = false, minuteRead = false;
    const int hour = shown.txtHeure.trimmed().toInt(&hourRead);
    const int minute = shown.txtMinute.trimmed().toInt(&minuteRead);
    if (!hourRead || !minuteRead || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        Fail("the time is not an hour and a minute", typed, { shown.txtHeure, shown.txtMinute });
    if (!nextDay) {
        const double start = (hour * 60 + minute) / 1440.0, end = (hour * 60 + minute + 1) / 1440.0;
        if (fraction < start - HalfSecond || fraction >= end + HalfSecond)
            Fail("the time shown is not the time of day", typed,
                { Number(*jd), shown.txtHeure, shown.txtMinute });
    }
    return 0;
}
