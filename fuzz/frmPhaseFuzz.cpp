// The press of "Tracer" on "Phase de la Lune" with random field texts.
//
// What must hold: when the fields read by the text rules give an instant the
// procedures can hold, the press writes the lines of the next full and new
// moon exactly as the procedures called directly give them (composed with
// SignedNumberText) and hides the photograph, with no warning; otherwise one
// warning names the first field that cannot be read or takes the arithmetic
// out of range, and the lines, the photograph and the drawing are as they
// were.
#include "WindowFuzzSupport.h"

#include "Oracle.h"
#include "Proc.h"

#include <QImage>
#include <QLabel>

#include <cmath>

using namespace WindowFuzz;

namespace {

ToolWindow* window = nullptr;

QString N(double wholeNumber)
{
    return QString::fromStdString(TextRules::SignedNumberText(wholeNumber));
}

// The line of a phase from the calendar fields that CalendarFromJulianDay
// has just written.
QString Line(const char* prefix)
{
    const Proc::DataRecord& d = Proc::Data;
    return QString::fromUtf8(prefix) + N(*d.CalDay) + u'/' + N(*d.CalMonth) + u'/' + N(*d.CalYear)
        + QString::fromUtf8(" à ") + N(std::floor(*d.CalHour)) + u':' + N(d.CalMinute)
        + QStringLiteral(" (TU)");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    window = Open("phase", "frmPhase");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" });
    auto* picture = window->findChild<QLabel*>(QStringLiteral("Picture1"));
    auto state = [&] {
        return Texts(window, { "lblPLune", "lblNLune" })
            << (picture->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    };
    const QStringList before = state();

    const Oracle::Outcome expected = Oracle::Run([&]() -> QStringList {
        using Oracle::Step;
        using Oracle::Whole;
        using Proc::Data;
        const auto day = Whole(fields[0], "txtJour");
        const auto hour = Whole(fields[3], "txtHeure");
        const auto minute = Whole(fields[4], "txtMinute");
        const auto year = Whole(fields[2], "txtAnnee");
        const auto month = Whole(fields[1], "txtMois");
        const double fd = Step("txtHeure", [&] { return Proc::FractionalDay(day, hour, minute); });
        const double jd = Oracle::JulianDay("txtAnnee", "txtMois", year, month, fd);
        Data.JulianCenturies = Proc::CenturiesSince1900(jd);
        Step("txtAnnee", [] {
            Proc::ComputeSun();
            Proc::ComputeMoon();
        });
        const double dateJulianDay
            = Oracle::JulianDay("txtAnnee", "txtMois", year, month, Proc::FractionalDay(day, 0, 0));
        Data.YearStartJulianDay = Oracle::JulianDay("txtAnnee", "txtMois", year, 1, 1.0);
        Step("txtAnnee", [&] { Proc::ComputeMoonPhase(year, dateJulianDay, Data.YearStartJulianDay); });
        Step("txtAnnee", [] { Proc::CalendarFromJulianDay(Data.FullMoonJulianDay); });
        const QString fullMoon = Line("Pleine lune le : ");
        Step("txtAnnee", [] { Proc::CalendarFromJulianDay(*Data.NewMoonJulianDay); });
        const QString newMoon = Line("Nouvelle lune le : ");
        return { fullMoon, newMoon, QStringLiteral("hidden") };
    });
    const QImage shownBefore = expected.refusedField ? window->grab().toImage() : QImage();

    Press(window);
    const QStringList warnings = TakeWarnings();
    Oracle::Check(window, expected, warnings, fields, before, state());
    if (expected.refusedField && window->grab().toImage() != shownBefore)
        Fail("a refused press changed the drawing", fields);
    return 0;
}
