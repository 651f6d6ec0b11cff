// The press of "Tracer" on "Satellites de Jupiter" with random field texts.
//
// What must hold: when the fields read by the text rules give a Julian Day
// whose satellite angles can be reduced, the press shows the legend, hides
// the picture, and gives the window the size that DrawGalileanSatellites
// sets for the positions that ComputeGalileanSatellites gives, with no
// warning; otherwise one warning names the first field that cannot be read
// or that takes the arithmetic out of range (the year, for dates too far
// from 1900), and the legend, the picture, the chart and the size are as
// they were.
#include "WindowFuzzSupport.h"

#include "DrawGalileanSatellites.h"
#include "Oracle.h"
#include "Proc.h"
#include "Twips.h"

#include <QImage>
#include <QLabel>

using namespace WindowFuzz;

namespace {

ToolWindow* window = nullptr;

// Keeps only the outer size that the chart asks for.
class SizeOnly : public Proc::DrawingSurface {
public:
    void FilledBox(int, int, int, int, Proc::Rgb) override { }
    void Circle(float, float, double, Proc::Rgb) override { }
    void Ellipse(float, float, double, Proc::Rgb, float) override { }
    void SetLineStyle(Proc::LineStyle) override { }
    void SetFillStyle(Proc::FillStyle) override { }
    void SetFillColour(Proc::Rgb) override { }
    void SetOuterSizeTwips(std::int16_t width, std::int16_t height) override
    {
        size = Twips::ClientSizeForOuter(width, height);
    }
    QSize size;
};

QString SizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    window = Open("jupiter", "frmJupiter");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" });
    const std::initializer_list<const char*> legend
        = { "lblio", "lblEurope", "lblGanimede", "lblCalipso", "lblJupiter", "lblTerre" };
    auto* picture = window->findChild<QLabel*>(QStringLiteral("Picture1"));
    // The state a press may change: legend, picture, window size.
    auto state = [&] {
        return Texts(window, legend) << (picture->isHidden() ? QStringLiteral("hidden")
                                                             : QStringLiteral("shown"))
                                     << SizeText(window->size());
    };
    const QStringList before = state();

    const Oracle::Outcome expected = Oracle::Run([&]() -> QStringList {
        using Oracle::Whole;
        const auto minute = Whole(fields[4], "txtMinute");
        const auto hour = Whole(fields[3], "txtHeure");
        const auto day = Whole(fields[0], "txtJour");
        const double dayWithFraction
            = Oracle::Step("txtHeure", [&] { return Proc::FractionalDay(day, hour, minute); });
        const auto month = Whole(fields[1], "txtMois");
        const auto year = Whole(fields[2], "txtAnnee");
        const double jd = Oracle::JulianDay("txtAnnee", "txtMois", year, month, dayWithFraction);
        Oracle::Step("txtAnnee", [&] { Proc::ComputeGalileanSatellites(jd); });
        SizeOnly chart;
        Proc::DrawGalileanSatellites(chart);
        return { QStringLiteral("I : Io"), QStringLiteral("II : Europe"), QStringLiteral("III : Ganimede"),
            QStringLiteral("IV : Calipso"), QStringLiteral("Jupiter"), QStringLiteral("Terre"),
            QStringLiteral("hidden"), SizeText(chart.size) };
    });
    // A refused press must leave the chart too: compare what the window shows.
    const QImage shownBefore = expected.refusedField ? window->grab().toImage() : QImage();

    Press(window);
    const QStringList warnings = TakeWarnings();
    Oracle::Check(window, expected, warnings, fields, before, state());
    if (expected.refusedField && window->grab().toImage() != shownBefore)
        Fail("a refused press changed the chart", fields);
    return 0;
}
