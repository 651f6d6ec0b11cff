// The press of "Convertir" on "Jour Julien -> Date" with a random text in a
// random locale.
//
// What must hold: a text that ReadLocaleNumber reads as a Julian Day whose
// day number CalendarFromJulianDay can hold gives exactly the date, time and
// weekday of that Julian Day, written by SignedNumberText, with no warning;
// any other text shows one warning naming "Jour Julien" and leaves the five
// results and the weekday as they were.
#include "WindowFuzzSupport.h"

#include "LocaleNumbers.h"
#include "Oracle.h"
#include "Proc.h"

#include <cmath>

using namespace WindowFuzz;

namespace {
ToolWindow* window = nullptr;

const char* const WeekdayNames[]
    = { "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi" };

QString Signed(double wholeNumber)
{
    return QString::fromStdString(TextRules::SignedNumberText(wholeNumber));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    window = Open("jjdate", "frmJulienDate");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QLocale locale = UseLocale(input);
    const QStringList fields = FillFields(window, input, { "txtJulien" });
    const std::initializer_list<const char*> results
        = { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute", "lblJourSem" };
    const QStringList before = Texts(window, results);

    const Oracle::Outcome expected = Oracle::Run([&]() -> QStringList {
        const std::optional<double> jd = ReadLocaleNumber(fields[0], locale);
        if (!jd)
            throw Oracle::Refused { "txtJulien" };
        Oracle::Step("txtJulien", [&] { Proc::CalendarFromJulianDay(*jd); });
        const Proc::DataRecord& d = Proc::Data;
        return { Signed(*d.CalDay), Signed(*d.CalMonth), Signed(*d.CalYear), Signed(std::floor(*d.CalHour)),
            Signed(d.CalMinute), QString::fromLatin1(WeekdayNames[Proc::DayOfWeek(d.CalDayNumber)]) };
    });

    Press(window);
    const QStringList warnings = TakeWarnings();
    Oracle::Check(window, expected, warnings, fields, before, Texts(window, results));
    return 0;
}
