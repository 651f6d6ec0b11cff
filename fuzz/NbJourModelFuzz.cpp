// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Nombre de jours entre 2 dates", without the window.
// Input: a locale line (unused), then day, month and year of the first date
// and of the second, one a line.
//
// What must hold:
// - a press is refused exactly when a field cannot be read or a date cannot
//   be formed, and names the first such field in the order of reading (day,
//   year, month, then the date; the first date, then the second);
// - the count is the difference of the two dates' day numbers by an integer
//   calendar of the fuzz target's own and by ERFA, wherever the months have
//   a calendar meaning, and in every case the difference of the Julian Days
//   that "Date -> Jour Julien" gives at noon;
// - exchanging the dates changes nothing;
// - "Date plus nombre de jours" from the first date by the signed count
//   reaches the second date's day.
#include "ModelFuzzSupport.h"

#include "DateJourPress.h"
#include "DateJulienPress.h"
#include "LocaleNumbers.h"
#include "NbJourPress.h"

using namespace ModelFuzz;

namespace {

const char* ExpectedRefusal(const Ui::NbJourFields& f)
{
    if (const char* field = FirstUnreadable(
            { { "txtJour1", f.txtJour1 }, { "txtAnnee1", f.txtAnnee1 }, { "txtMois1", f.txtMois1 } }))
        return field;
    if (const char* field
        = JulianDayRefuses(*Whole(f.txtAnnee1), *Whole(f.txtMois1), "txtAnnee1", "txtMois1"))
        return field;
    if (const char* field = FirstUnreadable(
            { { "txtJour2", f.txtJour2 }, { "txtAnnee2", f.txtAnnee2 }, { "txtMois2", f.txtMois2 } }))
        return field;
    return JulianDayRefuses(*Whole(f.txtAnnee2), *Whole(f.txtMois2), "txtAnnee2", "txtMois2");
}

// The Julian Day at noon that "Date -> Jour Julien" gives for a date.
double NoonJulianDay(const QString& day, const QString& month, const QString& year, const QStringList& typed)
{
    const auto outcome
        = Ui::PressDateJulien({ day, month, year, QStringLiteral("12"), QStringLiteral("0") }, QLocale::c());
    const std::optional<double> jd = RefusedField(outcome)
        ? std::nullopt
        : Ui::ReadLocaleNumber(std::get<0>(outcome).txtJulien, QLocale::c());
    if (!jd)
        Fail("a date that the count accepts has no Julian Day", typed, { day, month, year });
    return *jd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    input.line();
    Ui::NbJourFields f;
    f.txtJour1 = input.field();
    f.txtMois1 = input.field();
    f.txtAnnee1 = input.field();
    f.txtJour2 = input.field();
    f.txtMois2 = input.field();
    f.txtAnnee2 = input.field();
    const QStringList typed { f.txtJour1, f.txtMois1, f.txtAnnee1, f.txtJour2, f.txtMois2, f.txtAnnee2 };

    const auto outcome = Ui::PressNbJour(f);
    if (CheckRefusal(ExpectedRefusal(f), outcome, typed))
        return 0;

    const QString count = std::get<Ui::NbJourResult>(outcome).txtNbJour;
    const double first = NoonJulianDay(f.txtJour1, f.txtMois1, f.txtAnnee1, typed);
    const double second = NoonJulianDay(f.txtJour2, f.txtMois2, f.txtAnnee2, typed);
    if (count != SignedText(static_cast<std::int64_t>(std::fabs(second - first))))
        Fail("the count is not the difference of the Julian Days", typed,
            { count, Number(first), Number(second) });

    const std::optional<YearMonth> ym1 = CalendarMonth(*Whole(f.txtAnnee1), *Whole(f.txtMois1));
    const std::optional<YearMonth> ym2 = CalendarMonth(*Whole(f.txtAnnee2), *Whole(f.txtMois2));
    if (ym1 && ym2) {
        const int day1 = *Whole(f.txtJour1), day2 = *Whole(f.txtJour2);
        const std::int64_t days = GregorianDayNumber(*ym2, day2) - GregorianDayNumber(*ym1, day1);
        if (count != SignedText(days < 0 ? -days : days))
            Fail("the count is not the difference of the day numbers", typed, { count, Number(days) });
        const auto erfa1 = ErfaDayNumber(*ym1, day1), erfa2 = ErfaDayNumber(*ym2, day2);
        if (erfa1 && erfa2 && *erfa2 - *erfa1 != days)
            Fail("ERFA counts the days otherwise", typed, { Number(*erfa2 - *erfa1), Number(days) });
    }

    const auto exchanged
        = Ui::PressNbJour({ f.txtJour2, f.txtMois2, f.txtAnnee2, f.txtJour1, f.txtMois1, f.txtAnnee1 });
    if (RefusedField(exchanged) || std::get<Ui::NbJourResult>(exchanged).txtNbJour != count)
        Fail("exchanging the dates changes the count", typed, { count });

    // The first date plus the signed count is the second date's day.
    const double signedDays = second - first;
    const auto reached
        = Ui::PressDateJour({ f.txtJour1, f.txtMois1, f.txtAnnee1, QString::number(signedDays, 'f', 0) });
    if (RefusedField(reached))
        Fail("adding the count to the first date is refused", typed, { count });
    const CivilDate date = ShownDate(static_cast<std::int64_t>(second));
    const auto& shown = std::get<Ui::DateJourResult>(reached);
    const QStringList expectedTexts { SignedText(date.year), SignedText(date.month), SignedText(date.day) };
    const QStringList shownTexts { shown.txtAnnee2, shown.txtMois2, shown.txtJour2 };
    if (shownTexts != expectedTexts)
        Fail("the first date plus the count is not the second date", typed,
            { count, expectedTexts.join(u'|'), shownTexts.join(u'|') });
    return 0;
}
