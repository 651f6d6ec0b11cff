// What a window's press should give, worked out from the field texts by
// calling the text rules and the procedures directly, and the check of the
// window against it.
#pragma once

#include "WindowFuzzSupport.h"

#include "Errors.h"
#include "JulianDay.h"
#include "TextRules.h"

#include <QString>
#include <QStringList>

#include <charconv>
#include <cstdint>
#include <functional>

namespace Oracle {

// A step that the window must refuse, with the field it must name.
struct Refused {
    const char* field;
};

// A date or time field: RoundToInteger(LeadingNumber(text)).
inline std::int16_t Whole(const QString& text, const char* field)
{
    try {
        return TextRules::RoundToInteger(TextRules::LeadingNumber(text.toStdString()));
    } catch (const TextRules::UnreadableNumber&) {
        throw Refused { field };
    }
}

// A field holding another quantity: LeadingNumber(text).
inline double Number(const QString& text, const char* field)
{
    try {
        return TextRules::LeadingNumber(text.toStdString());
    } catch (const TextRules::UnreadableNumber&) {
        throw Refused { field };
    }
}

// A step of the arithmetic whose overflow or domain error names `field`.
template <typename F> auto Step(const char* field, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const Proc::OverflowError&) {
        throw Refused { field };
    } catch (const Proc::DomainError&) {
        throw Refused { field };
    }
}

// JulianDay: a month that overflows names the month field, a year the year field.
inline double JulianDay(const char* yearField, const char* monthField, std::int16_t year, std::int16_t month,
    double fractionalDay)
{
    try {
        return Proc::JulianDay(year, month, fractionalDay);
    } catch (const Proc::OverflowError& e) {
        throw Refused { e.quantity == Proc::Quantity::Month ? monthField : yearField };
    }
}

// The double rounded to 15 significant digits. The C library's locale is
// the user's here (QApplication sets it), so the locale-free conversions
// of the standard library write and read the digits.
inline double FifteenDigits(double value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    double rounded = 0.0;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

// Either the texts the results must show, or the field to be named.
struct Outcome {
    QStringList results;
    const char* refusedField = nullptr;
};

inline Outcome Run(const std::function<QStringList()>& expected)
{
    try {
        return { expected(), nullptr };
    } catch (const Refused& r) {
        return { {}, r.field };
    }
}

// The press agrees with the outcome: the results written, with no warning;
// or one warning naming the refused field and every result as before.
inline void Check(const ToolWindow* window, const Outcome& expected, const QStringList& warnings,
    const QStringList& fields, const QStringList& before, const QStringList& after)
{
    using WindowFuzz::Fail;
    if (expected.refusedField) {
        if (warnings.size() != 1)
            Fail("a refused press must show exactly one warning", fields, warnings);
        const QString prefix = WindowFuzz::WarningPrefix(window, expected.refusedField);
        if (!warnings[0].startsWith(prefix))
            Fail("the warning does not name the field", fields, { prefix, warnings[0] });
        if (after != before)
            Fail("a refused press changed a result", fields, before + after);
    } else {
        if (!warnings.isEmpty())
            Fail("a press that the procedures accept showed a warning", fields, warnings);
        if (after != expected.results)
            Fail("the results differ from the procedures called directly", fields, expected.results + after);
    }
}

} // namespace Oracle
