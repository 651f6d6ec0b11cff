// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Date -> Jour Julien", without the window. Input: the
// locale, then day, month, year, hour and minute, one a line, and a last
// line with a number of days n for a second press.
//
// What must hold:
// - a press is refused exactly when a field cannot be read or its
//   arithmetic cannot be carried out, and names the first such field in the
//   order of reading (day, hour, minute, the minutes of the day, year, month,
//   then the date);
// - the Julian Day written reads back, in the same locale, as the typed
//   instant counted by Qt's calendar and by ERFA (the day number at noon,
//   less half a day, plus the minutes), to the digits written;
// - n days later on the day field is a Julian Day n greater;
// - "Jour Julien -> Date" reads the text back as the typed date (its
//   Julian-calendar form before the reform) and the typed minute.
#include "ModelFuzzSupport.h"

#include "DateJulienPress.h"
#include "JulienDatePress.h"
#include "LocaleNumbers.h"

#include <charconv>

using namespace ModelFuzz;

namespace {

const char* ExpectedRefusal(const Ui::DateTimeFields& f)
{
    if (const char* field = FirstUnreadable(
            { { "txtJour", f.txtJour }, { "txtHeure", f.txtHeure }, { "txtMinute", f.txtMinute } }))
        return field;
    if (!MinutesOfDayFit(*Whole(f.txtHeure), *Whole(f.txtMinute)))
        return "txtHeure";
    if (const char* field = FirstUnreadable({ { "txtAnnee", f.txtAnnee }, { "txtMois", f.txtMois } }))
        return field;
    return JulianDayRefuses(*Whole(f.txtAnnee), *Whole(f.txtMois), "txtAnnee", "txtMois");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const QLocale& locale = input.locale();
    const Ui::DateTimeFields f = DateTimeFields(input);
    const std::string_view nLine = input.line();
    int n = 1;
    std::from_chars(nLine.data(), nLine.data() + nLine.size(), n);
    const QStringList typed = Texts(f);

    const auto outcome = Ui::PressDateJulien(f, locale);
    if (CheckRefusal(ExpectedRefusal(f), outcome, typed))
        return 0;

    const QString text = std::get<Ui::DateJulienResult>(outcome).txtJulien;
    const std::optional<double> jd = Ui::ReadLocaleNumber(text, locale);
    if (!jd)
        Fail("the Julian Day written does not read in its locale", typed, { text });

    const int day = *Whole(f.txtJour), month = *Whole(f.txtMois), year = *Whole(f.txtAnnee);
    const int minutes = *Whole(f.txtHeure) * 60 + *Whole(f.txtMinute);
    if (const std::optional<YearMonth> ym = CalendarMonth(year, month)) {
        const std::int64_t dayNumber = GregorianDayNumber(*ym, day);
        if (const std::optional<std::int64_t> erfa = ErfaDayNumber(*ym, day); erfa && *erfa != dayNumber)
            Fail("Qt and ERFA count the day differently", typed, { Number(*erfa), Number(dayNumber) });
        const double exact = (dayNumber - 0.5) + minutes / 1440.0;
        if (std::fabs(*jd - exact) > WrittenError(exact))
            Fail("the Julian Day is not that of the typed instant", typed, { text, Number(exact) });

        // Back through the other window: the day of the instant and its minute.
        const auto back = Ui::PressJulienDate({ text }, locale);
        if (RefusedField(back))
            Fail("the text written does not read back", typed, { text });
        const auto& shown = std::get<Ui::JulienDateResult>(back);
        const std::int64_t minuteOfDay = ((minutes % 1440) + 1440) % 1440;
        const std::int64_t backDay = dayNumber + (minutes - minuteOfDay) / 1440;
        const CivilDate date = ShownDate(backDay);
        const QStringList expectedTexts { SignedText(date.year), SignedText(date.month), SignedText(date.day),
            SignedText(minuteOfDay / 60), SignedText(minuteOfDay % 60) };
        const QStringList shownTexts { shown.txtAnnee, shown.txtMois, shown.txtJour, shown.txtHeure,
            shown.txtMinute };
        if (shownTexts != expectedTexts)
            Fail("the text does not read back as the typed date and minute", typed,
                { text, expectedTexts.join(u'|'), shownTexts.join(u'|') });
    }

    // n days on: the Julian Day n greater, whatever the month.
    if (day + n >= -32768 && day + n <= 32767) {
        Ui::DateTimeFields later = f;
        later.txtJour = QString::number(day + n);
        const auto moved = Ui::PressDateJulien(later, locale);
        if (RefusedField(moved))
            Fail("a later day is refused", typed, { later.txtJour });
        const std::optional<double> jdLater
            = Ui::ReadLocaleNumber(std::get<Ui::DateJulienResult>(moved).txtJulien, locale);
        if (!jdLater || std::fabs(*jdLater - (*jd + n)) > WrittenError(*jd) + WrittenError(*jdLater))
            Fail("n days later is not n more", typed,
                { QString::number(n), text, std::get<Ui::DateJulienResult>(moved).txtJulien });
    }
    return 0;
}
