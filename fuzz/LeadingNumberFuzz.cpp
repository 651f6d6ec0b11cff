// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LeadingNumber and RoundToInteger on arbitrary bytes.
//
// What must hold for every text:
// - blanks, tabs and line feeds play no part: the text reads exactly as the
//   same text with them removed (same value, same sign of zero, or the same
//   refusal);
// - the value is the correctly rounded value of the longest number at the
//   start of the blank-free text, as the C library's strtod reads it, 0 when
//   there is none; a number beyond the doubles is refused, one below the
//   smallest double reads as zero or as that tiny value;
// - RoundToInteger gives the nearest 16-bit integer, halves to even, or
//   refuses a value outside -32768..32767.
#include "TextRules.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "LeadingNumber property failed: %s\ntext (%zu bytes): \"%.*s\"\n", what, text.size(),
        static_cast<int>(text.size() < 200 ? text.size() : 200), text.data());
    std::abort();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (!IsBlank(c))
            out.push_back(c);
    return out;
}

// The longest prefix of the form [sign] digits [. digits] [e [sign] digits]
// with at least one mantissa digit; empty when the text starts otherwise.
std::string NumberPrefix(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false;
    while (i < s.size() && IsDigit(s[i]))
        ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, digits = true;
    }
    if (!digits)
        return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return s.substr(0, i);
}

std::optional<double> Read(std::string_view text)
{
    try {
        return Ui::TextRules::LeadingNumber(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    } catch (const Ui::TextRules::UnreadableNumber&) {
        return std::nullopt;
    }
}

bool SameReading(std::optional<double> a, std::optional<double> b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (*a == *b && std::signbit(*a) == std::signbit(*b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = Read(text);
    const std::string bare = WithoutBlanks(text);
    if (!SameReading(value, Read(bare)))
        Fail("the text reads otherwise without its blanks", text);

    const std::string prefix = NumberPrefix(bare);
    if (prefix.empty()) {
        if (!value || *value != 0.0 || std::signbit(*value))
            Fail("text without a leading number must read 0", text);
    } else {
        errno = 0;
        const double expected = std::strtod(prefix.c_str(), nullptr);
        const bool outOfRange = errno == ERANGE;
        if (outOfRange && std::isinf(expected)) {
            if (value)
                Fail("a number beyond the doubles must be refused", text);
        } else if (!value) {
            Fail("a number within the doubles was refused", text);
        } else if (outOfRange && std::fabs(expected) < 1e-300) {
            if (*value != expected && *value != 0.0)
                Fail("an underflow must read as zero or the tiny value", text);
        } else if (*value != expected || std::signbit(*value) != std::signbit(expected)) {
            Fail("the value is not the correctly rounded number", text);
        }
    }

    if (value) {
        const double v = *value;
        try {
            const std::int16_t r = Ui::TextRules::RoundToInteger(v);
            const double gap = std::fabs(v - r);
            if (gap > 0.5 || (gap == 0.5 && r % 2 != 0))
                Fail("RoundToInteger is not the nearest integer with halves to even", text);
        } catch (const Ui::TextRules::UnreadableNumber&) {
            if (v > -32768.5 && v < 32767.5)
                Fail("RoundToInteger refused a value within the 16-bit range", text);
            if (v == -32768.5)
                Fail("RoundToInteger refused -32768.5, which goes to the even -32768", text);
        }
    }
    return 0;
}
