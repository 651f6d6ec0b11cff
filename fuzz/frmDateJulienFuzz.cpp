// The press of "Convertir" on "Date -> Jour Julien" with random field texts
// in a random locale.
//
// What must hold: a press either writes into txtJulien exactly the Julian Day
// that the procedures give for the fields read by the text rules, written
// with LocaleNumberText in the locale of the moment, with no warning; or, when
// a field cannot be read or makes a step overflow, shows one warning naming
// that field (the first in the order of reading) and leaves txtJulien as it was.
// What it writes reads back through ReadLocaleNumber, in the same locale, as
// the Julian Day rounded to 15 significant digits.
#include "WindowFuzzSupport.h"

#include "JulianDay.h"
#include "LocaleNumbers.h"
#include "Oracle.h"

#include <optional>

using namespace WindowFuzz;

namespace {
ToolWindow* window = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    window = Open("datejj", "frmDateJulien");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QLocale locale = UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" });
    const QString before = Texts(window, { "txtJulien" })[0];

    double jd = 0.0;
    const Oracle::Outcome expected = Oracle::Run([&]() -> QStringList {
        using Oracle::Whole;
        const auto day = Whole(fields[0], "txtJour");
        const auto hour = Whole(fields[3], "txtHeure");
        const auto minute = Whole(fields[4], "txtMinute");
        const double dayValue
            = Oracle::Step("txtHeure", [&] { return Proc::FractionalDay(day, hour, minute); });
        const auto year = Whole(fields[2], "txtAnnee");
        const auto month = Whole(fields[1], "txtMois");
        jd = Oracle::JulianDay("txtAnnee", "txtMois", year, month, dayValue);
        return { LocaleNumberText(jd, locale) };
    });

    Press(window);
    const QStringList warnings = TakeWarnings();
    const QString after = Texts(window, { "txtJulien" })[0];
    Oracle::Check(window, expected, warnings, fields, { before }, { after });
    if (!expected.refusedField) {
        const std::optional<double> back = ReadLocaleNumber(after, locale);
        if (!back || *back != Oracle::FifteenDigits(jd))
            Fail("the Julian Day written does not read back", fields, { after });
    }
    return 0;
}
