// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press model of "Date plus nombre de jours", without the window.
// Input: a locale line (unused), then the day, month and year of the origin
// date and the number of days, one a line.
//
// What must hold:
// - a press is refused exactly when a field cannot be read (the number of
//   days also when it holds digits that no number begins with), the origin date
//   cannot be formed or the day reached leaves 32 bits (the largest day
//   number converted is 2^31 - 2), and names the first such field in the
//   order of reading (day, year, month, the date, the number of days); a
//   refused press leaves the calendar fields of the shared record as they
//   were;
// - the date shown is that of the day number reached (Julian calendar
//   before the reform), by an integer calendar of the target's own, the
//   origin's day number coming from that calendar wherever the month has a
//   calendar meaning and from "Date -> Jour Julien" otherwise;
// - for a whole number of days n reaching the Gregorian calendar, the days
//   between the origin and the date shown are |n|.
#include "ModelFuzzSupport.h"

#include "Data.h"
#include "DateJourPress.h"
#include "DateJulienPress.h"
#include "LocaleNumbers.h"
#include "NbJourPress.h"

#include <QRegularExpression>

#include <algorithm>

using namespace ModelFuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    input.line();
    Ui::DateJourFields f;
    f.txtJour1 = input.field();
    f.txtMois1 = input.field();
    f.txtAnnee1 = input.field();
    f.txtNbJour = input.field();
    const QStringList typed { f.txtJour1, f.txtMois1, f.txtAnnee1, f.txtNbJour };

    const CalendarFields before = ShownCalendar();
    const auto outcome = Ui::PressDateJour(f);
    const char* refused = RefusedField(outcome);

    // The field at fault, if any, and the sum that the date comes from.
    const char* expected = FirstUnreadable(
        { { "txtJour1", f.txtJour1 }, { "txtAnnee1", f.txtAnnee1 }, { "txtMois1", f.txtMois1 } });
    if (!expected)
        expected = JulianDayRefuses(*Whole(f.txtAnnee1), *Whole(f.txtMois1), "txtAnnee1", "txtMois1");
    std::optional<double> days;
    if (!expected) {
        // In the C setting the number of days is LeadingNumber's, less the
        // invisible direction marks; digits that no number begins with are
        // refused.
        QString plain = f.txtNbJour;
        for (const char16_t mark : { u'\u200E', u'\u200F', u'\u061C' })
            plain.remove(QChar(mark));
        QString compact = plain;
        compact.remove(QRegularExpression(QStringLiteral("[ \\t\\n]")));
        const bool number = QRegularExpression(QStringLiteral("^[+-]?\\.?[0-9]")).match(compact).hasMatch();
        const bool digit = std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.isDigit(); });
        if (!number && digit)
            expected = "txtNbJour";
        else
            try {
                days = Ui::TextRules::LeadingNumber(plain);
            } catch (const Ui::TextRules::UnreadableNumber&) {
                expected = "txtNbJour";
            }
    }
    double origin = 0, sum = 0; // the origin's Julian Day at 0 h, and the day reached
    bool atTheEdge = false;
    if (!expected) {
        const int day = *Whole(f.txtJour1), month = *Whole(f.txtMois1), year = *Whole(f.txtAnnee1);
        if (const std::optional<YearMonth> ym = CalendarMonth(year, month)) {
            origin = GregorianDayNumber(*ym, day) - 0.5;
        } else {
            const auto jd
                = Ui::PressDateJulien({ f.txtJour1, f.txtMois1, f.txtAnnee1, {}, {} }, QLocale::c());
            origin = *Ui::ReadLocaleNumber(std::get<0>(jd).txtJulien, QLocale::c());
        }
        sum = origin + *days;
        const double z = std::floor(sum + 0.5);
        if (!(z >= SmallestDayNumber && z <= LargestDayNumber))
            expected = "txtNbJour";
        atTheEdge = z == LargestDayNumber && sum + 0.5 - z > 1 - HalfSecond;
    }
    const bool agree
        = (expected == nullptr) == (refused == nullptr) && (!expected || std::strcmp(expected, refused) == 0);
    if (!agree && !(atTheEdge && refused && std::strcmp(refused, "txtNbJour") == 0))
        Fail("the press does not refuse the first field at fault", typed,
            { QString::fromUtf8(expected ? expected : "(none)"),
                QString::fromUtf8(refused ? refused : "(none)") });
    if (refused) {
        if (!(ShownCalendar() == before))
            Fail("a refused press changed the calendar fields", typed);
        return 0;
    }

    const auto& shown = std::get<Ui::DateJourResult>(outcome);
    const QStringList shownTexts { shown.txtAnnee2, shown.txtMois2, shown.txtJour2 };
    const double x = sum + 0.5;
    const std::int64_t z = static_cast<std::int64_t>(std::floor(x));
    QStringList expectedTexts;
    for (std::int64_t dayNumber : { z, z + 1 }) {
        const CivilDate date = ShownDate(dayNumber);
        expectedTexts = QStringList { SignedText(date.year), SignedText(date.month), SignedText(date.day) };
        // The next day only when the time of day rounds up to midnight.
        if (shownTexts == expectedTexts || x - std::floor(x) <= 1 - HalfSecond)
            break;
    }
    if (shownTexts != expectedTexts)
        Fail("the date is not that of the day reached", typed,
            { Number(origin), Number(sum), expectedTexts.join(u'|'), shownTexts.join(u'|') });

    // Back: the days between the origin and the date reached.
    if (*days == std::floor(*days) && std::fabs(*days) < 2e7 && z >= 2299161 && z < 2299161 + 11'000'000) {
        const auto between = Ui::PressNbJour(
            { f.txtJour1, f.txtMois1, f.txtAnnee1, shown.txtJour2, shown.txtMois2, shown.txtAnnee2 });
        const QString count = SignedText(static_cast<std::int64_t>(std::fabs(*days)));
        if (RefusedField(between) || std::get<Ui::NbJourResult>(between).txtNbJour != count)
            Fail("the days between the origin and the date reached are not the days added", typed,
                { count, RefusedField(between) ? QString() : std::get<Ui::NbJourResult>(between).txtNbJour });
    }
    return 0;
}
