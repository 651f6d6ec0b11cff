// The press of "Calculer" on "Nombre de jours entre deux dates" with random
// field texts.
//
// What must hold: the count shown is |JulianDay(second date at noon) -
// JulianDay(first date at noon)| written by SignedNumberText, a whole number,
// with no warning; or one warning naming the first field (in the order of
// reading) that cannot be read or makes JulianDay overflow, with the count
// left as it was.
#include "WindowFuzzSupport.h"

#include "Oracle.h"
#include "Proc.h"

#include <cmath>

using namespace WindowFuzz;

namespace {
ToolWindow* window = nullptr;
constexpr std::int16_t Noon = 12;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    window = Open("nbjours", "frmNbJour");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields = FillFields(
        window, input, { "txtJour1", "txtMois1", "txtAnnee1", "txtJour2", "txtMois2", "txtAnnee2" });
    const QStringList before = Texts(window, { "txtNbJour" });

    const Oracle::Outcome expected = Oracle::Run([&]() -> QStringList {
        using Oracle::Whole;
        const auto day1 = Whole(fields[0], "txtJour1");
        const double noon1 = Proc::FractionalDay(day1, Noon, 0);
        const auto year1 = Whole(fields[2], "txtAnnee1");
        const auto month1 = Whole(fields[1], "txtMois1");
        const double first = Oracle::JulianDay("txtAnnee1", "txtMois1", year1, month1, noon1);
        const auto day2 = Whole(fields[3], "txtJour2");
        const double noon2 = Proc::FractionalDay(day2, Noon, 0);
        const auto year2 = Whole(fields[5], "txtAnnee2");
        const auto month2 = Whole(fields[4], "txtMois2");
        const double second = Oracle::JulianDay("txtAnnee2", "txtMois2", year2, month2, noon2);
        const double count = std::fabs(second - first);
        if (count != std::floor(count))
            Fail("two dates at noon are not a whole number of days apart", fields);
        return { QString::fromStdString(TextRules::SignedNumberText(count)) };
    });

    Press(window);
    const QStringList warnings = TakeWarnings();
    Oracle::Check(window, expected, warnings, fields, before, Texts(window, { "txtNbJour" }));
    return 0;
}
