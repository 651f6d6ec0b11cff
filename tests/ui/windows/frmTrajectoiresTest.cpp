// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTrajectoires.h"
#include "UiTestSupport.h"

#include "Data.h"
#include "JulianDay.h"
#include "SatellitePaths.h"
#include "SatellitePathsPainter.h"
#include "SatellitesAtInstant.h"
#include "frmJupiter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Almanac::ChartView;
using Almanac::SatellitePaths;

class Trajectoires : public testing::Test, public UiFixture {
protected:
    Trajectoires() { window = open(); }

    Ui::frmTrajectoires* open()
    {
        main->findChild<QAction*>("trajectoires")->trigger();
        return main->findChild<Ui::frmTrajectoires*>();
    }

    void chart(
        const QString& day, const QString& month, const QString& year, const QString& days, int view = 0)
    {
        type(window, "txtJour", day);
        type(window, "txtMois", month);
        type(window, "txtAnnee", year);
        type(window, "txtNbJours", days);
        QTest::mouseClick(
            child<QRadioButton>(window, view == 1 ? "optTelescope" : "optDirecte"), Qt::LeftButton);
        press(window);
    }

    const SatellitePaths& shownPaths() const
    {
        EXPECT_TRUE(window->chart().paths().has_value());
        return *window->chart().paths();
    }

    QImage shownChart() const
    {
        return const_cast<Ui::SatellitePathsView&>(window->chart()).grab().toImage();
    }

    // The bytes of a file, empty when it cannot be read.
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The pages of a PDF file written by Qt: one page object each.
    static int PdfPages(const QByteArray& pdf)
    {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        int pages = 0;
        for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
            ++pages;
        return pages;
    }

    Ui::frmTrajectoires* window = nullptr;
};

double StartOf(int year, int month, int day)
{
    return Proc::JulianDay(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), day);
}

} // namespace

TEST_F(Trajectoires, OpensFromThePlanetsMenuAfterJupiterAndInView)
{
    const QList<QAction*> items = main->findChild<QMenu*>("planete")->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "&Jupiter");
    EXPECT_EQ(items[1]->text(), "&Trajectoires des satellites");

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->subWindow()->windowTitle(), "Trajectoires des satellites");
    // Today's date in UT at activation, a month of days, the direct view.
    EXPECT_EQ(text(window, "txtJour"), "7");
    EXPECT_EQ(text(window, "txtMois"), "3");
    EXPECT_EQ(text(window, "txtAnnee"), "2001");
    EXPECT_EQ(text(window, "txtNbJours"), "31");
    EXPECT_EQ(child<QLabel>(window, "Label5")->text(), "Vue :");
    EXPECT_EQ(child<QRadioButton>(window, "optDirecte")->text(), "Directe");
    EXPECT_EQ(child<QRadioButton>(window, "optTelescope")->text(), "Télescope (inversée)");
    EXPECT_TRUE(child<QRadioButton>(window, "optDirecte")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(window, "optTelescope")->isChecked());
    // The key of the Jupiter window, without the Earth that this chart lacks.
    const std::pair<const char*, QColor> key[] = { { "I : Io", { 255, 255, 255 } },
        { "II : Europe", { 0, 255, 255 } }, { "III : Ganimede", { 0, 255, 0 } },
        { "IV : Calipso", { 255, 255, 0 } }, { "Jupiter", { 255, 0, 0 } } };
    const char* const labels[] = { "lblio", "lblEurope", "lblGanimede", "lblCalipso", "lblJupiter" };
    for (int i = 0; i < 5; ++i) {
        auto* label = child<QLabel>(window, labels[i]);
        EXPECT_EQ(label->text(), QString::fromUtf8(key[i].first));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), key[i].second) << labels[i];
    }
    EXPECT_EQ(window->findChild<QLabel*>("lblTerre"), nullptr);
    // Nothing to save or print yet.
    EXPECT_FALSE(child<QPushButton>(window, "cmdEnregistrer")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(window, "cmdImprimer")->isEnabled());
    // The whole window lies in the main window's client area at its start size.
    EXPECT_TRUE(main->mdiArea()->viewport()->rect().contains(window->subWindow()->geometry()))
        << window->subWindow()->geometry().width() << " x " << window->subWindow()->geometry().height();
}

// The chart of the typed days, as the geometry gives it, and at every 0 h
// the satellites the Jupiter window puts on its chart for that date at 0:00.
TEST_F(Trajectoires, ChartsTheTypedDaysAsTheJupiterWindowDoesAtEachMidnight)
{
    chart("1", "12", "1992", "31");
    EXPECT_TRUE(warnings.isEmpty());
    const SatellitePaths& shown = shownPaths();
    const SatellitePaths expected = Almanac::ComputeSatellitePaths(StartOf(1992, 12, 1), 31);
    EXPECT_EQ(shown.samples.julianDays, expected.samples.julianDays);
    EXPECT_EQ(shown.samples.fromEarth.x, expected.samples.fromEarth.x);
    EXPECT_EQ(window->chart().size(), Ui::ScreenLayout(expected).size().toSize());
    EXPECT_TRUE(child<QPushButton>(window, "cmdEnregistrer")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window, "cmdImprimer")->isEnabled());
    // Tab goes in reading order, then through the buttons, then to the chart.
    child<QLineEdit>(window, "txtJour")->setFocus(Qt::OtherFocusReason);
    const char* const order[] = { "txtMois", "txtAnnee", "txtNbJours", "optDirecte", "cmdOk", "cmdQuit",
        "cmdEnregistrer", "cmdImprimer", "scrChart", "txtJour" };
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window, next)) << next;
    }
    // Longer than the window: the chart scrolls.
    EXPECT_GT(window->findChild<QScrollArea*>("scrChart")->verticalScrollBar()->maximum(), 0);

    main->findChild<QAction*>("jupiter")->trigger();
    auto* jupiter = main->findChild<Ui::frmJupiter*>();
    ASSERT_NE(jupiter, nullptr);
    for (int day : { 1, 16, 31 }) {
        typeDateAndTime(jupiter, QString::number(day), "12", "1992", "0", "0");
        press(jupiter);
        const double x[4] = { *Proc::Data.SatelliteX1, *Proc::Data.SatelliteX2, *Proc::Data.SatelliteX3,
            *Proc::Data.SatelliteX4 };
        const std::size_t k = static_cast<std::size_t>(day - 1) * 48;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shown.samples.fromEarth.x[i][k], x[i]) << day << "/12/1992, satellite " << i + 1;
    }

    // Painted antialiased: Jupiter's band in red across the chart, black
    // beside it where no line passes.
    const QImage image = shownChart();
    const PathsChartLayout layout = Ui::ScreenLayout(expected);
    const QPoint band = layout.toPainter({ 0, 12.25 }).toPoint();
    const QColor inBand = image.pixelColor(band);
    if (inBand != QColor(255, 0, 0)) {
        // A transit crosses there; a little later the band shows.
        EXPECT_EQ(image.pixelColor(layout.toPainter({ 0, 100.25 }).toPoint()), QColor(255, 0, 0));
    }
    EXPECT_EQ(image.pixelColor(QPoint(2, image.height() / 2)), QColor(0, 0, 0));
}

TEST_F(Trajectoires, TelescopeViewMirrorsTheChartLeftToRight)
{
    chart("10", "6", "2008", "5", 1);
    const SatellitePaths direct = Almanac::ComputeSatellitePaths(StartOf(2008, 6, 10), 5);
    const SatellitePaths& shown = shownPaths();
    EXPECT_EQ(shown.view, ChartView::Telescope);
    // The same geometry, turned round when painted.
    EXPECT_EQ(shown.samples.fromEarth.x, direct.samples.fromEarth.x);
    // The image is the direct one turned left to right about the band.
    chart("10", "6", "2008", "5", 0);
    const QImage directImage = shownChart();
    chart("10", "6", "2008", "5", 1);
    const QImage mirroredImage = shownChart();
    EXPECT_NE(directImage, mirroredImage);
}

// A refused press names the field, first in reading order, and leaves the
// chart, its image and the buttons as they were.
TEST_F(Trajectoires, RefusedPressesLeaveTheChartAsItWas)
{
    chart("16", "12", "1992", "31");
    const SatellitePaths before = shownPaths();
    const QImage imageBefore = shownChart();

    struct Case {
        const char *day, *month, *year, *days;
        const char* field;
    };
    const Case cases[] = {
        { "16", "12", "1992", "0", "« Nombre de jours »" },
        { "16", "12", "1992", "63", "« Nombre de jours »" },
        { "16", "12", "1992", "", "« Nombre de jours »" },
        { "16", "12", "1992", "-5", "« Nombre de jours »" },
        { "16", "12", "40000", "31", "« Année »" },
        { "16", "12", "30806", "31", "« Année »" }, // beyond the satellites' reduction
        { "16", "12", "30805", "62", "« Année »" }, // reaches beyond it in October
        { "16", "99999", "1992", "31", "« Mois »" },
        { "1e9", "12", "1992", "31", "« Jour »" },
        // Two fields refused: the first one read.
        { "16", "12", "40000", "0", "« Année »" },
        { "1e9", "99999", "1992", "0", "« Jour »" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year << ", " << c.days);
        warnings.clear();
        chart(c.day, c.month, c.year, c.days);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(c.field))) << warnings[0].toStdString();
        EXPECT_EQ(shownPaths().samples.julianDays, before.samples.julianDays);
        EXPECT_EQ(shownPaths().samples.fromEarth.x, before.samples.fromEarth.x);
        EXPECT_EQ(shownChart(), imageBefore);
    }
}

// Hovering the chart tells the date and time in UT at that height and the
// four X there, to two decimals.
TEST_F(Trajectoires, HoverShowsTheInstantAndTheFourX)
{
    chart("16", "12", "1992", "31");
    const PathsChartLayout layout = Ui::ScreenLayout(shownPaths());
    // The line of 0 h on 31 December, and 20 minutes lower.
    const int midnight = static_cast<int>(layout.toPainter({ 0, 15 * 24.0 }).y());
    struct Case {
        int y;
        const char* when;
        double minutes;
    };
    const Case cases[] = { { midnight, "31/12/1992 00:00 (TU)", 0 },
        { midnight + 1, "31/12/1992 00:20 (TU)", 20 }, { 0, "16/12/1992 00:00 (TU)", -15 * 1440 } };
    for (const Case& c : cases) {
        const QStringList lines = window->chart().toolTipAt(c.y).split('\n');
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], c.when);
        Almanac::ComputeSatellitesAt(StartOf(1992, 12, 31) + c.minutes / 1440);
        const double x[4] = { *Proc::Data.SatelliteX1, *Proc::Data.SatelliteX2, *Proc::Data.SatelliteX3,
            *Proc::Data.SatelliteX4 };
        const char* const names[4] = { "I : Io", "II : Europe", "III : Ganimede", "IV : Calipso" };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lines[i + 1], QString("%1 : %2").arg(names[i]).arg(x[i], 0, 'f', 2)) << c.when;
    }
    // Through the toolkit, as a pointer resting on the chart.
    QWidget* view = window->findChild<QWidget*>("picTrajectoires");
    const QPoint at(100, midnight);
    QHelpEvent hover(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &hover);
    EXPECT_TRUE(QToolTip::text().startsWith("31/12/1992 00:00 (TU)")) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

// Hovering reads nothing from, and writes nothing into, the shared record:
// what the Jupiter window's last press left there stays.
TEST_F(Trajectoires, HoverLeavesTheSharedRecordAsItWas)
{
    chart("16", "12", "1992", "31");
    main->findChild<QAction*>("jupiter")->trigger();
    auto* jupiter = main->findChild<Ui::frmJupiter*>();
    ASSERT_NE(jupiter, nullptr);
    typeDateAndTime(jupiter, "1", "5", "2010", "3", "0");
    press(jupiter);
    const Proc::DataRecord before = Proc::Data;
    for (int y : { 0, 100, 2000 })
        EXPECT_FALSE(window->chart().toolTipAt(y).isEmpty());
    EXPECT_EQ(Proc::Data.SatelliteX1, before.SatelliteX1);
    EXPECT_EQ(Proc::Data.SatelliteX2, before.SatelliteX2);
    EXPECT_EQ(Proc::Data.SatelliteX3, before.SatelliteX3);
    EXPECT_EQ(Proc::Data.SatelliteX4, before.SatelliteX4);
    EXPECT_EQ(Proc::Data.SatelliteAngle1, before.SatelliteAngle1);
    EXPECT_EQ(Proc::Data.CalDay, before.CalDay);
    EXPECT_EQ(Proc::Data.CalYear, before.CalYear);
}

// The whole chart into each format, read back by Qt; PDF and paper carry one
// page per month; nothing but the file is left in the folder.
TEST_F(Trajectoires, SavesEachFormatAndPrintsAPagePerMonth)
{
    chart("1", "1", "2001", "62");
    const QSize size = window->chart().size();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    window->savePicture(dir.filePath("mois.png"));
    const QImage png(dir.filePath("mois.png"));
    EXPECT_EQ(png.size(), size);
    // 62 days of paths as a PNG stay well under a megabyte.
    EXPECT_LT(QFileInfo(dir.filePath("mois.png")).size(), 1'000'000);

    window->savePicture(dir.filePath("mois.SVG"));
    QSvgRenderer svg(dir.filePath("mois.SVG"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), size));

    window->savePicture(dir.filePath("mois.pdf"));
    const QByteArray pdf = Contents(dir.filePath("mois.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PdfPages(pdf), 2);

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("imprime.pdf"));
    window->printPicture(printer);
    const QByteArray printed = Contents(dir.filePath("imprime.pdf"));
    EXPECT_TRUE(printed.startsWith("%PDF"));
    EXPECT_EQ(PdfPages(printed), 2);

    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList({ "imprime.pdf", "mois.pdf", "mois.png", "mois.SVG" }));
}

// A file that cannot be written: a warning naming it with the system's
// reason, and no file, whole or partial, left behind.
TEST_F(Trajectoires, UnwritableFolderWarnsAndLeavesNoFile)
{
    chart("1", "1", "2001", "31");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile notAFolder(dir.filePath("texte"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    QStringList unwritable = { dir.filePath("absent/mois.png"), dir.filePath("texte/mois.svg") };
    if (geteuid() != 0) {
        // Permissions hold for every user but the superuser.
        ASSERT_TRUE(QDir(dir.path()).mkdir("lecture"));
        QFile::setPermissions(dir.filePath("lecture"), QFile::ReadOwner | QFile::ExeOwner);
        unwritable << dir.filePath("lecture/mois.pdf");
    }
    for (const QString& path : unwritable) {
        warnings.clear();
        window->savePicture(path);
        ASSERT_EQ(warnings.size(), 1) << path.toStdString();
        EXPECT_TRUE(warnings[0].startsWith("« " + path + " » : le fichier n'a pas pu être enregistré ("))
            << warnings[0].toStdString();
        EXPECT_GT(
            warnings[0].size(), ("« " + path + " » : le fichier n'a pas pu être enregistré ().").size());
    }
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({ "texte" }));
    EXPECT_EQ(Contents(dir.filePath("texte")), QByteArray());
    if (geteuid() != 0) {
        EXPECT_TRUE(QDir(dir.filePath("lecture")).isEmpty());
    }

    // An extension of no known format is refused before anything is written.
    warnings.clear();
    window->savePicture(dir.filePath("mois.jpg"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("« " + dir.filePath("mois.jpg") + " » : "));
    EXPECT_FALSE(QFile::exists(dir.filePath("mois.jpg")));
}
