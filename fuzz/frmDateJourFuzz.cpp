// The press of "Calculer" on "Date + nombre de jours" with random field
// texts.
//
// What must hold: the date shown is the calendar date of JulianDay(origin at
// 0 h) + LeadingNumber(number of days), written by SignedNumberText, with no
// warning; or one warning naming the first field that cannot be read (or, for
// the number of days, that carries the result beyond the 32-bit day numbers),
// with the three results left as they were.
#include "WindowFuzzSupport.h"

#include "Oracle.h"
#include "Proc.h"

using namespace WindowFuzz;

namespace {
ToolWindow* window = nullptr;

QString Signed(double wholeNumber)
{
    return QString::fromStdString(TextRules::SignedNumberText(wholeNumber));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    window = Open("datenbj", "frmDateJour");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour1", "txtMois1", "txtAnnee1", "txtNbJour" });
    const std::initializer_list<const char*> results = { "txtJour2", "txtMois2", "txtAnnee2" };
    const QStringList before = Texts(window, results);

    const Oracle::Outcome expected = Oracle::Run([&]() -> QStringList {
        using Oracle::Whole;
        const auto day = Whole(fields[0], "txtJour1");
        const double midnight = Proc::FractionalDay(day, 0, 0);
        const auto year = Whole(fields[2], "txtAnnee1");
        const auto month = Whole(fields[1], "txtMois1");
        const double origin = Oracle::JulianDay("txtAnnee1", "txtMois1", year, month, midnight);
        const double result = origin + Oracle::Number(fields[3], "txtNbJour");
        Oracle::Step("txtNbJour", [&] { Proc::CalendarFromJulianDay(result); });
        return { Signed(*Proc::Data.CalDay), Signed(*Proc::Data.CalMonth), Signed(*Proc::Data.CalYear) };
    });

    Press(window);
    const QStringList warnings = TakeWarnings();
    Oracle::Check(window, expected, warnings, fields, before, Texts(window, results));
    return 0;
}
