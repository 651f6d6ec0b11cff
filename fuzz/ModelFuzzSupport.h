// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fuzz targets of the press models share: the input read from the
// front, one field text a line (so that a seed reads as what it types), a
// calendar of its own (Qt's day count and ERFA, not the program's
// arithmetic) to judge the results by, and the report of a broken property.
//
// Input: the first line names the locale by its index in Locales (the
// windows that write or read in the locale take it; the others ignore it),
// then one line per field in the order of the window's layout. A missing
// line is an empty field. Texts are UTF-8 (invalid bytes read as U+FFFD, as
// a paste of them would) and are cut at the fields' 32,767 characters.
#pragma once

#include "Data.h"
#include "PressSteps.h"
#include "TextRules.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace ModelFuzz {

inline const char* const Locales[]
    = { "C", "fr_FR", "fr_CH", "en_US", "de_DE", "de_CH", "ar_EG", "fa_IR", "hi_IN", "bn_BD" };

// The most a field holds (QLineEdit's limit).
inline constexpr qsizetype FieldLength = 32767;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size)
    {
    }
    // The next line, without its "\n"; empty at the end.
    std::string_view line()
    {
        const std::size_t end = rest_.find('\n');
        const std::string_view taken = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return taken;
    }
    QString field()
    {
        const std::string_view bytes = line();
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).left(FieldLength);
    }
    // A line holding one digit picks that locale; any other line one by
    // the sum of its bytes.
    const QLocale& locale()
    {
        static const std::vector<QLocale> locales = [] {
            std::vector<QLocale> all;
            for (const char* name : Locales)
                all.emplace_back(QLatin1String(name));
            return all;
        }();
        const std::string_view name = line();
        unsigned index = 0;
        for (char c : name)
            index += static_cast<unsigned char>(c);
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            index = static_cast<unsigned>(name[0] - '0');
        localeIndex_ = index % locales.size();
        return locales[localeIndex_];
    }
    // The index in Locales of the locale that locale() gave.
    std::size_t localeIndex() const { return localeIndex_; }
    // The whole rest of the input, "\n" included.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
    std::size_t localeIndex_ = 0;
};

[[noreturn]] inline void Fail(const char* what, const QStringList& inputs, const QStringList& detail = {})
{
    std::fprintf(stderr, "Press model property failed: %s\n", what);
    for (const QString& text : inputs)
        std::fprintf(stderr, "  field \"%s\"\n", text.left(200).toUtf8().constData());
    for (const QString& text : detail)
        std::fprintf(stderr, "  -> %s\n", text.left(400).toUtf8().constData());
    std::abort();
}

inline QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// A date or time field as the text rules read it; nothing when it cannot be.
inline std::optional<std::int16_t> Whole(const QString& text)
{
    try {
        return Ui::TextRules::RoundToInteger(Ui::TextRules::LeadingNumber(text));
    } catch (const Ui::TextRules::UnreadableNumber&) {
        return std::nullopt;
    }
}

// The refused field of an outcome, or nullptr when the press was accepted.
template <typename Result> const char* RefusedField(const Ui::Outcome<Result>& outcome)
{
    const auto* refusal = std::get_if<Ui::Refusal>(&outcome);
    return refusal ? refusal->field : nullptr;
}

// The five fields of a date and time, read in the order of the layout (day,
// month, year, hour, minute), and their texts in that order.
inline Ui::DateTimeFields DateTimeFields(Input& input)
{
    Ui::DateTimeFields f;
    f.txtJour = input.field();
    f.txtMois = input.field();
    f.txtAnnee = input.field();
    f.txtHeure = input.field();
    f.txtMinute = input.field();
    return f;
}
inline QStringList Texts(const Ui::DateTimeFields& f)
{
    return { f.txtJour, f.txtMois, f.txtAnnee, f.txtHeure, f.txtMinute };
}

// Fails unless the press refused exactly the field expected (nullptr: none);
// gives the field refused.
template <typename Result>
const char* CheckRefusal(const char* expected, const Ui::Outcome<Result>& outcome, const QStringList& typed)
{
    const char* refused = RefusedField(outcome);
    if ((expected == nullptr) != (refused == nullptr) || (expected && std::strcmp(expected, refused) != 0))
        Fail("the press does not refuse the first field at fault", typed,
            { QString::fromUtf8(expected ? expected : "(none)"),
                QString::fromUtf8(refused ? refused : "(none)") });
    return refused;
}

// CheckRefusal for the satellites' presses, which also refuse the year, in
// words of their own, for an instant `fromEpoch` days from 1900 beyond the
// satellites' angle reduction (about 10.5 million days): a year refused
// there is no fault. Gives the field refused.
template <typename Result>
const char* CheckSatellitesRefusal(
    const char* expected, const Ui::Outcome<Result>& outcome, const QStringList& typed, double fromEpoch)
{
    const char* refused = RefusedField(outcome);
    const bool tooFar = !expected && refused && std::strcmp(refused, "txtAnnee") == 0 && fromEpoch > 1e7;
    if (!tooFar
        && ((expected == nullptr) != (refused == nullptr)
            || (expected && std::strcmp(expected, refused) != 0)))
        Fail("the press does not refuse the first field at fault", typed,
            { QString::fromUtf8(expected ? expected : "(none)"),
                QString::fromUtf8(refused ? refused : "(none)"), Number(fromEpoch) });
    return refused;
}

// The calendar fields of the shared record that a calendar window's results
// come from.
struct CalendarFields {
    std::optional<double> year, month, day, hour;
    std::int16_t minute;
    std::int32_t dayNumber;
    double fraction;
    bool operator==(const CalendarFields&) const = default;
};
inline CalendarFields ShownCalendar()
{
    const Proc::DataRecord& d = Proc::Data;
    return { d.CalYear, d.CalMonth, d.CalDay, d.CalHour, d.CalMinute, d.CalDayNumber, d.CalDayFraction };
}

// The largest and smallest day numbers that CalendarFromJulianDay converts,
// and half a second, the most its rounding moves a time (days).
inline constexpr double LargestDayNumber = 2147483646.0, SmallestDayNumber = -2147483648.0;
inline constexpr double HalfSecond = 0.5 / 86400.0;

// The first field of the reading order that cannot be read, or nullptr.
struct Read {
    const char* field;
    const QString& text;
};
inline const char* FirstUnreadable(std::initializer_list<Read> order)
{
    for (const Read& r : order)
        if (!Whole(r.text))
            return r.field;
    return nullptr;
}

// Whether hour x 60 + minute and the product alone fit 16 bits.
inline bool MinutesOfDayFit(int hour, int minute)
{
    const int product = hour * 60, sum = product + minute;
    return product >= -32768 && product <= 32767 && sum >= -32768 && sum <= 32767;
}

// The field that the Julian Day arithmetic of a date refuses: the year when
// January or February of -32768 has no year before it, the month when it
// has no month after it; nullptr when the date can be formed.
inline const char* JulianDayRefuses(int year, int month, const char* yearField, const char* monthField)
{
    if (month < 3)
        return year == -32768 ? yearField : nullptr;
    return month == 32767 ? monthField : nullptr;
}

// A year and month with a calendar meaning: months -9 to 14 of a year are
// the months of the years around it (0 is December of the year before, 13
// January of the next), which is what the program computes for them.
struct YearMonth {
    int year, month;
};
inline std::optional<YearMonth> CalendarMonth(int year, int month)
{
    if (month < -9 || month > 14)
        return std::nullopt;
    const int shift = month <= 0 ? -1 : month > 12 ? 1 : 0;
    return YearMonth { year + shift, month - 12 * shift };
}

// Integer calendars of their own: the classic day-number formulas (months
// counted from March, every division of a positive value), carried to any
// year by whole cycles of 400 Gregorian or 4 Julian years.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The day number (Julian Day at noon) of a date in the Gregorian or the
// Julian calendar; days beyond the month run on into the next ones.
inline std::int64_t DayNumber(YearMonth ym, int day, bool gregorian)
{
    // Bring the year to 1 or later by whole cycles: 400 Gregorian years are
    // 146,097 days, 4 Julian years 1,461.
    const std::int64_t cycleYears = gregorian ? 400 : 4, cycleDays = gregorian ? 146097 : 1461;
    const std::int64_t cycles = ym.year < 1 ? (1 - ym.year) / cycleYears + 1 : 0;
    const std::int64_t a = (14 - ym.month) / 12;
    const std::int64_t y = ym.year + cycleYears * cycles + 4800 - a;
    const std::int64_t m = ym.month + 12 * a - 3;
    const std::int64_t common = 1 + (153 * m + 2) / 5 + 365 * y + y / 4 + (day - 1) - cycleDays * cycles;
    return gregorian ? common - y / 100 + y / 400 - 32045 : common - 32083;
}
inline std::int64_t GregorianDayNumber(YearMonth ym, int day)
{
    return DayNumber(ym, day, true);
}

// The date of a day number as the program shows it: Gregorian from the
// reform (day number 2299161) on, Julian before.
struct CivilDate {
    int year, month, day;
};
inline CivilDate ShownDate(std::int64_t dayNumber)
{
    const bool gregorian = dayNumber >= 2299161;
    // Bring the day number to 0 or later by whole cycles: 400 Gregorian
    // years are 146,097 days, 4 Julian years 1,461.
    const std::int64_t cycleDays = gregorian ? 146097 : 1461, cycleYears = gregorian ? 400 : 4;
    const std::int64_t cycles = dayNumber < 0 ? FloorDiv(-dayNumber, cycleDays) + 1 : 0;
    const std::int64_t j = dayNumber + cycles * cycleDays;
    std::int64_t f = j + 1401;
    if (gregorian)
        f += (((4 * j + 274277) / 146097) * 3) / 4 - 38;
    const std::int64_t e = 4 * f + 3;
    const std::int64_t h = 5 * ((e % 1461) / 4) + 2;
    const std::int64_t day = (h % 153) / 5 + 1;
    const std::int64_t month = ((h / 153 + 2) % 12) + 1;
    const std::int64_t year = e / 1461 - 4716 + (14 - month) / 12 - cycles * cycleYears;
    return { static_cast<int>(year), static_cast<int>(month), static_cast<int>(day) };
}

// ERFA's day number of a Gregorian date, where ERFA defines one (from -4799
// on; days beyond the month run on, as ERFA computes them).
inline std::optional<std::int64_t> ErfaDayNumber(YearMonth ym, int day)
{
    double djm0 = 0, djm = 0;
    const int status = eraCal2jd(ym.year, ym.month, day, &djm0, &djm);
    if (status != 0 && status != -3)
        return std::nullopt;
    return static_cast<std::int64_t>(std::llround(djm0 + djm + 0.5));
}

// How far a Julian Day of a typed date may lie from its exact value once
// written: half a unit of its fifteenth significant digit, plus a few units
// in the last place of the sums that form it (as large as 2^24 for the
// years of 16 bits, whatever the result's own size).
inline double WrittenError(double value)
{
    const double magnitude = std::fabs(value);
    double lastDigit = 1e-14;
    for (double whole = 10; magnitude >= whole; whole *= 10)
        lastDigit *= 10;
    int exponent = 0;
    std::frexp(std::max(magnitude, 16777216.0), &exponent);
    return lastDigit / 2 + 4 * std::ldexp(1.0, exponent - 53);
}

// The theories count dynamical time, which runs ahead of Universal Time by
// ΔT, and a press hands them the typed instant plus ΔT. The most that can be
// at a Julian Day, in days: the long-term parabola 32 u^2 s (u in centuries
// from 1820), which every published model of ΔT follows within minutes, and
// 600 s to spare.
inline double LargestTimeScaleOffset(double julianDay)
{
    const double u = (2000 + (julianDay - 2451545.0) / 365.25 - 1820) / 100;
    return (32 * u * u + 600) / 86400;
}

inline QString SignedText(std::int64_t value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

} // namespace ModelFuzz
