// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTrajectoires.h"
#include "UiTestSupport.h"

#include "Data.h"
#include "JulianDay.h"
#include "SatellitePaths.h"
#include "SatellitePathsPainter.h"
#include "SatellitePathsPicture.h"
#include "SatellitePhenomenaTable.h"
#include "SatellitesAtInstant.h"
#include "frmJupiter.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QToolTip>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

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
        // The window grows after the press; the chart fills what it is given.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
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
        { "II : Europe", { 0, 255, 255 } }, { "III : Ganymède", { 0, 255, 0 } },
        { "IV : Callisto", { 255, 255, 0 } }, { "Jupiter", { 255, 0, 0 } } };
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

// The table of phenomena is made by the first chart: none before, whatever
// asks for it, and the same table after each chart.
TEST_F(Trajectoires, TheTableOfPhenomenaIsNoneBeforeTheFirstChart)
{
    EXPECT_EQ(window->phenomena(), nullptr);
    EXPECT_EQ(window->findChild<QTableView*>(), nullptr);
    chart("24", "1", "2015", "2");
    const Ui::PhenomenaTable* table = window->phenomena();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_GT(table->table().model()->rowCount(), 0);
    chart("1", "1", "2001", "3");
    EXPECT_EQ(window->phenomena(), table);
}

// The chart of the typed days, as the geometry gives it, and at every 0 h
// the satellites near where the Jupiter window puts them for that date at
// 0:00.
TEST_F(Trajectoires, ChartsTheTypedDaysAsTheJupiterWindowDoesAtEachMidnight)
{
    chart("1", "12", "1992", "31");
    EXPECT_TRUE(warnings.isEmpty());
    const SatellitePaths& shown = shownPaths();
    const SatellitePaths expected = Almanac::ComputeSatellitePaths(StartOf(1992, 12, 1), 31);
    EXPECT_EQ(shown.samples.julianDays, expected.samples.julianDays);
    EXPECT_EQ(shown.samples.fromEarth.x, expected.samples.fromEarth.x);
    // As wide as its scroll area, less the scroll bar.
    EXPECT_LE(window->chart().width(), window->chartArea().viewport()->width());
    EXPECT_GE(window->chart().width() + window->chartArea().verticalScrollBar()->width() + 2,
        window->chartArea().width());
    EXPECT_TRUE(child<QPushButton>(window, "cmdEnregistrer")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window, "cmdImprimer")->isEnabled());
    // Tab goes in reading order, then through the buttons, then to the chart.
    child<QLineEdit>(window, "txtJour")->setFocus(Qt::OtherFocusReason);
    const char* const order[] = { "txtMois", "txtAnnee", "txtNbJours", "optDirecte", "optTU", "txtLatitude",
        "txtLongitude", "chkVisibles", "cmdOk", "cmdQuit", "cmdEnregistrer", "cmdImprimer", "cmdAgenda",
        "scrChart", "cmdTableau", "tblPhenomenes", "txtJour" };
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
        // The chart from the L1.2 theory, the Jupiter window from its short
        // theory, which places the satellites within 0.14 radius.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(shown.samples.fromEarth.x[i][k], x[i], 0.15)
                << day << "/12/1992, satellite " << i + 1;
    }

    // Painted antialiased: Jupiter's band in red across the chart, black
    // beside it where no line passes.
    const QImage image = shownChart();
    const Ui::PathsChartLayout layout = window->chart().layout();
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

// Hovering the chart tells the date and time in UT at that height, then each
// satellite's X and Y in radii with the side they are on, and what it is
// doing: the words a user reads, at the instant of a phenomenon of the table.
TEST_F(Trajectoires, HoverTellsTheInstantTheOffsetsAndThePhenomenaUnderWay)
{
    chart("24", "1", "2015", "2");
    const Ui::PathsChartLayout& layout = window->chart().layout();
    // 6:40 UT on 24 January 2015: the shadows of Io, Europa and Callisto on
    // the disc together.
    const int y = static_cast<int>(std::ceil(layout.toPainter({ 0, 6 + 40 / 60.0 }).y()));
    const QString tip = window->chart().toolTipAt(y);
    const QStringList lines = tip.split('\n');
    ASSERT_EQ(lines.size(), 5) << tip.toStdString();
    const QRegularExpression when(QStringLiteral("^24/01/2015 06:4\\d TU$"));
    EXPECT_TRUE(when.match(lines[0]).hasMatch()) << lines[0].toStdString();
    const QRegularExpression satellite(
        QString::fromUtf8("^(Io|Europe|Ganymède|Callisto) : X \\d+[,.]\\d\\d rayons? "
                          "à l'(est|ouest), Y \\d[,.]\\d\\d rayon au (nord|sud)"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(satellite.match(lines[i]).hasMatch()) << lines[i].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QString::fromUtf8("ombre sur le disque"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QString::fromUtf8("ombre sur le disque"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[4].contains(QString::fromUtf8("ombre sur le disque"))) << lines[4].toStdString();
    EXPECT_FALSE(lines[3].contains(QString::fromUtf8("—"))) << lines[3].toStdString();
    // East or west as the sky shows it, whichever way the chart faces; the
    // tooltip's X is the sample's where the chart has one.
    const QString direct = tip;
    QTest::mouseClick(child<QRadioButton>(window, "optTelescope"), Qt::LeftButton);
    EXPECT_EQ(window->chart().toolTipAt(y), direct);
    const std::size_t k = 13; // 6:30
    const double x = shownPaths().samples.fromEarth.x[0][k];
    const int top = static_cast<int>(std::ceil(layout.toPainter({ 0, 6.5 }).y()));
    EXPECT_TRUE(window->chart().toolTipAt(top).split('\n')[1].contains(
        QString::fromUtf8(x < 0 ? "à l'est" : "à l'ouest")));
    // Through the toolkit, as a pointer resting on the chart.
    QWidget* view = window->findChild<QWidget*>("picTrajectoires");
    const QPoint at(100, y);
    QHelpEvent hover(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &hover);
    EXPECT_EQ(QToolTip::text(), direct);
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
    // The picture stands alone: titled, with its key, whatever the window's size.
    const QSize size = Ui::ScreenLayout(shownPaths()).size().toSize();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    window->savePicture(dir.filePath("mois.png"));
    const QImage png(dir.filePath("mois.png"));
    // Twice the screen's scale or more.
    EXPECT_EQ(png.size(), size * window->picture()->imageScale());
    EXPECT_GE(window->picture()->imageScale(), 2);
    std::printf("PNG of 62 days: %d x %d pixels\n", png.width(), png.height());
    // 62 days of paths as a PNG stay well under a megabyte.
    EXPECT_LT(QFileInfo(dir.filePath("mois.png")).size(), 1'000'000);

    window->savePicture(dir.filePath("mois.SVG"));
    QSvgRenderer svg(dir.filePath("mois.SVG"));
    EXPECT_TRUE(svg.isValid());
    const QByteArray svgText = Contents(dir.filePath("mois.SVG"));
    EXPECT_TRUE(svgText.contains("<title>Satellites de Jupiter — du 1 janv. 2001 au 3 mars 2001</title>"));
    EXPECT_TRUE(svgText.contains("<desc>Trajectoires des quatre grands satellites de Jupiter"));
    EXPECT_FALSE(svgText.contains("Generated with Qt"));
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

// After "Tracer" at the start size the main window grows to show ten days of
// the chart beside the table, within the screen's available height.
TEST_F(Trajectoires, GrowsToShowTenDaysBesideTheTable)
{
    chart("25", "12", "2026", "31");
    const QScrollArea& area = window->chartArea();
    const Ui::PathsChartLayout& layout = window->chart().layout();
    const double tenDays = Ui::DaysInView * 24 * layout.pixelsPerHour;
    EXPECT_GE(area.viewport()->height(), tenDays - 1);
    EXPECT_LE(area.viewport()->height(), tenDays + layout.headerHeight + layout.margin + 1);
    EXPECT_GE(layout.pixelsPerRadius, 5.0);
    EXPECT_TRUE(window->phenomena()->isVisible());
    // The main window holds it, within the screen.
    EXPECT_TRUE(main->mdiArea()->viewport()->rect().contains(window->subWindow()->geometry()));
    EXPECT_TRUE(main->screen()->availableGeometry().contains(main->frameGeometry()));
    // Maximised, the chart fills the space: wider, the same ten days taller.
    const int before = window->chart().width();
    window->subWindow()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_GE(window->chart().width(), before);
    EXPECT_GE(area.viewport()->height(), Ui::DaysInView * 24 * window->chart().layout().pixelsPerHour - 1);
}

// The table lists the phenomena of the days drawn, in time order, as the
// chart's accessible form: a table with its headers. A row chosen scrolls the
// chart to its instant; Ctrl+C copies the rows chosen; the CSV file reads
// back as the rows, UTF-8, with ISO 8601 times in UTC.
TEST_F(Trajectoires, TableOfPhenomenaScrollsCopiesAndSaves)
{
    chart("24", "1", "2015", "31");
    const SatellitePaths& paths = shownPaths();
    const QTableView& table = window->phenomena()->table();
    const QAbstractItemModel& model = *table.model();
    auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    const int rowCount = model.rowCount();
    ASSERT_EQ(rowCount, static_cast<int>(paths.phenomena.size()));
    ASSERT_GT(rowCount, 200);
    // The triple shadow transit of that morning, in the table's words.
    QStringList morning;
    for (int r = 0; r < rowCount && cell(r, 0) == "24/01/2015"; ++r)
        if (cell(r, 3).endsWith("d'ombre"))
            morning << cell(r, 2) + " " + cell(r, 3);
    EXPECT_EQ(morning,
        QStringList({ "Callisto début d'ombre", "Io début d'ombre", "Europe début d'ombre", "Io fin d'ombre",
            "Callisto fin d'ombre", "Europe fin d'ombre" }));

    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(const_cast<QTableView*>(&table));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Table);
    EXPECT_EQ(access->text(QAccessible::Name), QString::fromUtf8("Phénomènes"));
    QAccessibleTableInterface* cells = access->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), rowCount);
    EXPECT_EQ(cells->columnCount(), 5);
    EXPECT_EQ(cells->columnDescription(1), "Heure (TU)");
    EXPECT_EQ(cells->columnDescription(4), "Visibilité");
    EXPECT_EQ(cells->cellAt(0, 3)->text(QAccessible::Name), cell(0, 3));
    QAccessibleInterface* chartAccess
        = QAccessible::queryAccessibleInterface(const_cast<Ui::SatellitePathsView*>(&window->chart()));
    EXPECT_EQ(chartAccess->text(QAccessible::Name), "Trajectoires des satellites");
    EXPECT_FALSE(chartAccess->text(QAccessible::Description).isEmpty());

    // A row late in the month brings its instant into view.
    QTableView* rows = const_cast<QTableView*>(&table);
    const int last = rowCount - 1;
    rows->setCurrentIndex(model.index(last, 0));
    const double hours = (paths.phenomena.back().julianDay - paths.startJulianDay) * 24;
    const int y = window->chart().heightAt(hours);
    const QScrollBar* bar = window->chartArea().verticalScrollBar();
    EXPECT_GE(y, bar->value());
    EXPECT_LT(y, bar->value() + window->chartArea().viewport()->height());

    rows->clearSelection();
    rows->selectRow(2);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied,
        "Date\tHeure (TU)\tSatellite\tPhénomène\tVisibilité\n" + cell(2, 0) + "\t" + cell(2, 1) + "\t"
            + cell(2, 2) + "\t" + cell(2, 3) + "\t" + cell(2, 4) + "\n");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(window->phenomena()->saveCsv(dir.filePath("phenomenes.csv")), std::nullopt);
    QFile csv(dir.filePath("phenomenes.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), rowCount + 1);
    EXPECT_EQ(lines[0], "instant (UTC),satellite,phénomène,visibilité");
    for (int r = 0; r < rowCount; r += 17) {
        const QStringList fields = lines[r + 1].split(',');
        ASSERT_EQ(fields.size(), 4);
        const QStringList date = cell(r, 0).split('/');
        EXPECT_EQ(fields[0], date[2] + "-" + date[1] + "-" + date[0] + "T" + cell(r, 1) + "Z");
        EXPECT_EQ(fields[1], cell(r, 2));
        EXPECT_EQ(fields[2], cell(r, 3));
        EXPECT_EQ(fields[3], cell(r, 4));
    }
    EXPECT_NE(window->phenomena()->saveCsv(dir.filePath("absent/phenomenes.csv")), std::nullopt);
}

// From a place typed, each row says whether it can be seen there: at night
// with Jupiter up, « visible »; Jupiter below the horizon, « Jupiter couché »;
// without a place, « lieu non indiqué ». « Visibles seulement » keeps the
// visible rows at once, and the agenda then takes their events only: one
// VEVENT a phenomenon from its start to its end, in UTC, with the place in
// its description, read back with libical.
TEST_F(Trajectoires, SaysWhatCanBeSeenFromThePlaceFiltersAndExportsToAnAgenda)
{
    type(window, "txtLatitude", "48° 51′ N");
    type(window, "txtLongitude", "2° 21′ E");
    EXPECT_EQ(child<QLabel>(window, "lblLieu")->text(), "lieu saisi");
    chart("24", "1", "2015", "31");
    ASSERT_TRUE(warnings.isEmpty());
    const QTableView& table = window->phenomena()->table();
    const QAbstractItemModel& model = *table.model();
    auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), "Visibilité");
    // Two weeks from opposition Jupiter is up all night and under the
    // horizon from mid-morning to mid-afternoon.
    int night = 0, afternoon = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QString hour = cell(r, 1).left(2);
        const std::string row = (cell(r, 0) + " " + cell(r, 1)).toStdString();
        if (hour >= "01" && hour < "05") {
            EXPECT_EQ(cell(r, 4), "visible") << row;
            ++night;
        } else if (hour >= "10" && hour < "15") {
            EXPECT_EQ(cell(r, 4), "Jupiter couché") << row;
            ++afternoon;
        }
    }
    EXPECT_GT(night, 10);
    EXPECT_GT(afternoon, 10);
    // The chart marks the nights on its ground, with their key.
    ASSERT_TRUE(shownPaths().sky.has_value());
    EXPECT_FALSE(shownPaths().sky->dark.empty());
    EXPECT_FALSE(shownPaths().sky->jupiterUp.empty());
    auto hasNight = [&] {
        const QImage image = shownChart();
        for (int y = 0; y < image.height(); y += 3)
            if (QColor(image.pixel(image.width() * 3 / 10, y)) == Ui::NightColour())
                return true;
        return false;
    };
    EXPECT_TRUE(hasNight());
    EXPECT_TRUE(child<QLabel>(window, "lblNuit")->isVisibleTo(window));
    int visible = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        EXPECT_TRUE(QStringList({ "visible", "Jupiter couché", "jour" }).contains(cell(r, 4))) << r;
        visible += cell(r, 4) == "visible";
    }
    const int all = model.rowCount();
    ASSERT_GT(visible, 0);
    ASSERT_LT(visible, all);

    QCheckBox* only = child<QCheckBox>(window, "chkVisibles");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(only)->text(QAccessible::Name), "Visibles seulement");
    QTest::mouseClick(only, Qt::LeftButton);
    ASSERT_EQ(model.rowCount(), visible);
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_EQ(cell(r, 4), "visible") << r;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto events = [&](const QString& name) {
        std::vector<QString> uids;
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return uids;
        icalcomponent* calendar = icalparser_parse_string(file.readAll().constData());
        if (!calendar)
            return uids;
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            EXPECT_TRUE(icaltime_is_utc(icalcomponent_get_dtstart(e)));
            EXPECT_TRUE(QString::fromUtf8(icalcomponent_get_description(e)).contains("48° 51′ N"));
            uids.push_back(QString::fromUtf8(icalcomponent_get_uid(e)));
        }
        icalcomponent_free(calendar);
        return uids;
    };
    auto* agenda = child<QPushButton>(window, "cmdAgenda");
    EXPECT_EQ(agenda->text(), "Exporter vers l'agenda…");
    ASSERT_TRUE(agenda->isEnabled());
    ASSERT_TRUE(window->exportAgenda(dir.filePath("visibles.ics"), 1767225600));
    const std::vector<QString> seen = events(dir.filePath("visibles.ics"));
    QTest::mouseClick(only, Qt::LeftButton);
    EXPECT_EQ(model.rowCount(), all);
    ASSERT_TRUE(window->exportAgenda(dir.filePath("tous.ics"), 1767225600));
    const std::vector<QString> every = events(dir.filePath("tous.ics"));
    // A transit or a shadow is one event from its start to its end; a mutual
    // phenomenon one from its first contact to its last, its maximum within.
    std::size_t mutualRows = 0;
    for (const Almanac::ListedPhenomenon& p : shownPaths().phenomena)
        mutualRows += p.other >= 0;
    EXPECT_GE(every.size(), (static_cast<std::size_t>(all) - mutualRows) / 2 + mutualRows / 3);
    EXPECT_LT(every.size(), static_cast<std::size_t>(all));
    EXPECT_GT(seen.size(), 0u);
    EXPECT_LT(seen.size(), every.size());
    EXPECT_EQ(std::set<QString>(every.begin(), every.end()).size(), every.size());
    for (const QString& uid : seen)
        EXPECT_NE(std::find(every.begin(), every.end(), uid), every.end()) << uid.toStdString();

    // No place: the rows say so, and none is visible.
    type(window, "txtLatitude", "");
    type(window, "txtLongitude", "");
    EXPECT_EQ(child<QLabel>(window, "lblLieu")->text(), "lieu non indiqué");
    press(window);
    EXPECT_EQ(cell(0, 4), "lieu non indiqué");
    EXPECT_FALSE(shownPaths().sky.has_value());
    EXPECT_FALSE(hasNight());
    EXPECT_FALSE(child<QLabel>(window, "lblNuit")->isVisibleTo(window));
    QTest::mouseClick(only, Qt::LeftButton);
    EXPECT_EQ(model.rowCount(), 0);
}

// The place's fields refused in reading order, after the days.
TEST_F(Trajectoires, RefusesAPlaceOutOfRangeNamingItsField)
{
    type(window, "txtLatitude", "91 N");
    type(window, "txtLongitude", "200 E");
    chart("24", "1", "2015", "31");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("« Latitude » : ")) << warnings[0].toStdString();
    EXPECT_EQ(window->phenomena(), nullptr);
    warnings.clear();
    type(window, "txtLatitude", "45 N");
    press(window);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("« Longitude » : ")) << warnings[0].toStdString();
}

// In local time the typed date begins at its local midnight and every row
// is in the zone's time, named at each row (winter and summer time in
// Paris); the place starts from the zone's, named after it. The CSV stays in UTC.
TEST_F(Trajectoires, ShowsLocalTimeOfTheSystemZoneAndStartsFromItsPlace)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Paris");
    press(window, "cmdQuit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(main->findChild<Ui::frmTrajectoires*>(), nullptr);
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window, "txtLatitude"), "48° 52′ N");
    EXPECT_EQ(text(window, "txtLongitude"), "2° 20′ E");
    EXPECT_EQ(child<QLabel>(window, "lblLieu")->text(), "Paris, d'après le fuseau horaire");
    auto* hours = window->findChild<QGroupBox*>("grpHeures");
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(hours)->text(QAccessible::Name), "Heures");
    auto* local = window->findChild<QRadioButton*>("optLocale");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(local)->text(QAccessible::Name), "Heure locale");
    EXPECT_TRUE(window->findChild<QRadioButton*>("optTU")->isChecked());
    QTest::mouseClick(local, Qt::LeftButton);
    ASSERT_TRUE(local->isChecked());

    struct Case {
        const char* day;
        const char* month;
        double offsetHours;
        const char* mark;
    };
    for (const Case& c : { Case { "24", "1", 1, "HNEC" }, Case { "10", "7", 2, "HAEC" } }) {
        SCOPED_TRACE(c.mark);
        chart(c.day, c.month, "2015", "2");
        ASSERT_TRUE(warnings.isEmpty());
        const SatellitePaths& paths = shownPaths();
        EXPECT_NEAR(paths.startJulianDay,
            StartOf(2015, QString(c.month).toInt(), QString(c.day).toInt()) - c.offsetHours / 24, 1e-9);
        EXPECT_EQ(paths.dayLines.front().day, QString(c.day).toInt());
        const QAbstractItemModel& model = *window->phenomena()->table().model();
        EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Heure locale");
        // The pictures saved and printed name their hours.
        EXPECT_EQ(paths.hoursName, "heure locale (Europe/Paris)");
        EXPECT_TRUE(window->picture()->description().contains("(heures : heure locale (Europe/Paris))"));
        const Almanac::ListedPhenomenon& first = paths.phenomena.front();
        const QTime ut(first.at.hour, first.at.minute);
        const QString expected
            = ut.addSecs(static_cast<int>(c.offsetHours * 3600)).toString("hh:mm") + " " + c.mark;
        EXPECT_EQ(model.index(0, 1).data().toString(), expected);
        // The pointer on the chart tells the time in the same hours (to the
        // chart's pixel, some minutes an hour).
        const QString tip = window->chart().toolTipAt(window->chart().heightAt(6.0));
        const QString date
            = QStringLiteral("%1/%2/2015 ")
                  .arg(QString(c.day).rightJustified(2, '0'), QString(c.month).rightJustified(2, '0'));
        EXPECT_TRUE(tip.startsWith(date + "05:") || tip.startsWith(date + "06:")) << tip.toStdString();
        EXPECT_TRUE(tip.section('\n', 0, 0).endsWith(c.mark)) << tip.toStdString();
        QTemporaryDir dir;
        ASSERT_EQ(window->phenomena()->saveCsv(dir.filePath("p.csv")), std::nullopt);
        QFile csv(dir.filePath("p.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n');
        EXPECT_TRUE(lines[1].contains(ut.toString("hh:mm") + "Z")) << lines[1].toStdString();
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
}

// The window keeps what the user typed and drew while other tools are used:
// only its opening writes today's date.
// In Paris local time the ticks stand at the hours the clock reads, as the
// time-zone database sets it: on 29 March 2026 the clocks go from 2 h to
// 3 h (no tick at 2 h, a day of 23 hours), on 25 October 2026 from 3 h back
// to 2 h (2 h read twice, a day of 25 hours). The chart spans the local days
// typed, to the midnight after the last; the pointer on a tick reads its hour.
TEST_F(Trajectoires, LocalHourTicksAndTheChartsEndOnTheDaysTheClocksChange)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Paris");
    press(window, "cmdQuit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = open();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(child<QRadioButton>(window, "optLocale"), Qt::LeftButton);

    enum Kind { Winter, Summer, Forward, Back };
    struct Case {
        int day, month, days;
        std::vector<Kind> kinds; // of each day
    };
    const Case cases[] = {
        { 29, 3, 1, { Forward } },
        { 25, 10, 1, { Back } },
        { 28, 3, 3, { Winter, Forward, Summer } },
        { 24, 10, 3, { Summer, Back, Winter } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        chart(QString::number(c.day), QString::number(c.month), "2026", QString::number(c.days));
        ASSERT_TRUE(warnings.isEmpty());
        const SatellitePaths& paths = shownPaths();
        // The first local midnight: UT+1 in winter, UT+2 in summer.
        const double firstOffset = c.kinds.front() == Summer || c.kinds.front() == Back ? 2 : 1;
        EXPECT_NEAR(paths.startJulianDay, StartOf(2026, c.month, c.day) - firstOffset / 24, 1e-9);
        // The ticks a clock reads, with the hours each instant is named in.
        struct Expected {
            double hours;
            int hour, day;
            const char* mark;
        };
        std::vector<Expected> expected;
        double base = 0;
        for (int d = 0; d < c.days; ++d) {
            const int date = c.day + d;
            const Kind kind = c.kinds[static_cast<std::size_t>(d)];
            switch (kind) {
            case Winter:
            case Summer:
                for (int h = 1; h < 24; ++h)
                    expected.push_back({ base + h, h, date, kind == Winter ? "HNEC" : "HAEC" });
                base += 24;
                break;
            case Forward:
                expected.push_back({ base + 1, 1, date, "HNEC" });
                for (int h = 3; h < 24; ++h)
                    expected.push_back({ base + h - 1, h, date, "HAEC" });
                base += 23;
                break;
            case Back:
                expected.push_back({ base + 1, 1, date, "HAEC" });
                expected.push_back({ base + 2, 2, date, "HAEC" });
                for (int h = 2; h < 24; ++h)
                    expected.push_back({ base + h + 1, h, date, "HNEC" });
                base += 25;
                break;
            }
        }
        ASSERT_EQ(paths.hourTicks.size(), expected.size());
        const Ui::PathsChartLayout& layout = window->chart().layout();
        // A pixel row's worth of minutes, at the chart's scale.
        const double rowMinutes = 60 / layout.pixelsPerHour;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Almanac::HourTick& tick = paths.hourTicks[i];
            EXPECT_NEAR(tick.hours, expected[i].hours, 1e-6) << i;
            EXPECT_EQ(tick.hour, expected[i].hour) << i;
            const int y = static_cast<int>(std::ceil(layout.toPainter({ 0, tick.hours }).y()));
            const QString when = window->chart().toolTipAt(y).section('\n', 0, 0);
            const QString hour = QStringLiteral("%1/%2/2026 %3:")
                                     .arg(expected[i].day, 2, 10, QLatin1Char('0'))
                                     .arg(c.month, 2, 10, QLatin1Char('0'))
                                     .arg(expected[i].hour, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(when.startsWith(hour)) << i << " " << when.toStdString();
            EXPECT_LE(when.mid(hour.size(), 2).toInt(), rowMinutes + 1) << when.toStdString();
            EXPECT_TRUE(when.endsWith(expected[i].mark)) << when.toStdString();
        }
        // The last day line, the chart's end, at the midnight after the last
        // day: the chart, its picture and the pointer at its foot end there.
        ASSERT_EQ(paths.dayLines.size(), static_cast<std::size_t>(c.days) + 1);
        EXPECT_NEAR(paths.dayLines.back().hours, base, 1e-6);
        EXPECT_EQ(paths.dayLines.back().day, c.day + c.days);
        EXPECT_NEAR(layout.toPainter({ 0, base }).y() + layout.margin, layout.size().height(), 1e-6);
        // A chart of a few days fits its space whole, its last date in view.
        EXPECT_EQ(window->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
        const Ui::PathsChartLayout picture = Ui::ScreenLayout(paths);
        EXPECT_NEAR(picture.toPainter({ 0, base }).y() + picture.margin, picture.size().height(), 1e-6);
        const QString foot = window->chart().toolTipAt(window->chart().height()).section('\n', 0, 0);
        const bool winterAtEnd = c.kinds.back() == Winter || c.kinds.back() == Back;
        EXPECT_EQ(foot,
            QStringLiteral("%1/%2/2026 00:00 %3")
                .arg(c.day + c.days)
                .arg(c.month, 2, 10, QLatin1Char('0'))
                .arg(winterAtEnd ? "HNEC" : "HAEC"));
        EXPECT_NEAR(paths.startJulianDay + base / 24,
            StartOf(2026, c.month, c.day + c.days) - (winterAtEnd ? 1.0 : 2.0) / 24, 1e-9);
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
}

TEST_F(Trajectoires, KeepsItsDaysViewAndChartAcrossActivations)
{
    chart("10", "6", "2008", "5", 1);
    const SatellitePaths before = shownPaths();
    main->findChild<QAction*>("jupiter")->trigger();
    ASSERT_NE(main->mdiArea()->activeSubWindow(), window->subWindow());
    main->mdiArea()->setActiveSubWindow(window->subWindow());
    ASSERT_EQ(main->mdiArea()->activeSubWindow(), window->subWindow());
    EXPECT_EQ(text(window, "txtJour"), "10");
    EXPECT_EQ(text(window, "txtMois"), "6");
    EXPECT_EQ(text(window, "txtAnnee"), "2008");
    EXPECT_EQ(text(window, "txtNbJours"), "5");
    EXPECT_TRUE(child<QRadioButton>(window, "optTelescope")->isChecked());
    EXPECT_EQ(shownPaths().startJulianDay, before.startJulianDay);
    EXPECT_EQ(shownPaths().view, ChartView::Telescope);
    EXPECT_TRUE(child<QPushButton>(window, "cmdEnregistrer")->isEnabled());
}

// Choosing the view turns the chart shown and the picture saved round at
// once, without computing the chart again.
TEST_F(Trajectoires, ViewSwitchTurnsTheSavedPictureWithoutAPress)
{
    chart("10", "6", "2008", "5");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    window->savePicture(dir.filePath("directe.png"));
    const std::vector<double> samples = shownPaths().samples.fromEarth.x[3];
    QTest::mouseClick(child<QRadioButton>(window, "optTelescope"), Qt::LeftButton);
    EXPECT_EQ(shownPaths().view, ChartView::Telescope);
    EXPECT_EQ(shownPaths().samples.fromEarth.x[3], samples);
    window->savePicture(dir.filePath("telescope.png"));
    const QImage direct(dir.filePath("directe.png")), telescope(dir.filePath("telescope.png"));
    ASSERT_EQ(direct.size(), telescope.size());
    EXPECT_NE(direct, telescope);
    // Callisto's line at the first 0 h: on the other side of the band.
    const Ui::PathsChartLayout layout = Ui::ScreenLayout(shownPaths());
    const double scale = window->picture()->imageScale();
    auto yellowAt = [&](const QImage& image, double x) {
        const QPointF p = layout.toPainter({ x, 0.25 }) * scale;
        const QColor c = image.pixelColor(p.toPoint());
        return c.red() > 128 && c.green() > 128 && c.blue() < 96;
    };
    const double x = samples[0];
    EXPECT_TRUE(yellowAt(direct, x) || yellowAt(direct, samples[1] * 0.5 + x * 0.5));
    EXPECT_TRUE(yellowAt(telescope, -x) || yellowAt(telescope, -(samples[1] * 0.5 + x * 0.5)));
}

// A print of 62 days on two pages, with the print dialog's range set to the
// second: one page.
TEST_F(Trajectoires, PrintHonoursThePageRange)
{
    chart("1", "1", "2001", "62");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page2.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    window->printPicture(printer);
    EXPECT_EQ(PdfPages(Contents(dir.filePath("page2.pdf"))), 1);
}

// The table paints its cells with a painter of its own, which keeps each
// row's texts laid out: the rows look exactly as the toolkit's own item
// painting paints them, two rows chosen and the cell with the focus
// included, the columns reach the table's right edge with or without a
// scroll bar, and what a screen reader reads of every cell is the row's text.
TEST_F(Trajectoires, TheTablesCellsLookAndReadAsTheToolkitPaintsThem)
{
    bool first = true;
    for (const char* days : { "31", "1" }) {
        SCOPED_TRACE(days);
        chart("24", "1", "2015", days);
        auto* table = const_cast<QTableView*>(&window->phenomena()->table());
        const QAbstractItemModel& model = *table->model();
        int columns = 0;
        for (int c = 0; c < model.columnCount(); ++c)
            columns += table->columnWidth(c);
        EXPECT_EQ(columns, table->viewport()->width());

        // (Without a screen reader the toolkit keeps the cells it was asked
        // for across a new set of rows: read them on the first.)
        if (first) {
            QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
            ASSERT_EQ(cells->rowCount(), static_cast<int>(shownPaths().phenomena.size()));
            ASSERT_EQ(cells->columnCount(), 5);
            for (int r = 0; r < cells->rowCount(); ++r)
                for (int c = 0; c < cells->columnCount(); ++c)
                    ASSERT_EQ(
                        cells->cellAt(r, c)->text(QAccessible::Name), model.index(r, c).data().toString())
                        << r << " " << c;
            first = false;
        }

        table->setFocus();
        table->setCurrentIndex(model.index(3, 1));
        table->selectionModel()->select(
            model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ASSERT_EQ(table->selectionModel()->selectedRows().size(), 2);
        QCoreApplication::processEvents();
        const QImage ours = table->grab().toImage();
        QAbstractItemDelegate* own = table->itemDelegate();
        QStyledItemDelegate toolkit;
        table->setItemDelegate(&toolkit);
        const QImage theirs = table->grab().toImage();
        table->setItemDelegate(own);
        EXPECT_EQ(ours, theirs);
    }
}

// A row chosen in the table marks its instant across the chart, in the
// colour of the row chosen, and a new chart has no mark; E and O stay above
// the chart while its days scroll, as the chart shows them at its top.
TEST_F(Trajectoires, TheChosenInstantIsMarkedAndTheAxisStaysInView)
{
    chart("24", "1", "2015", "31");
    const SatellitePaths& paths = shownPaths();
    auto* table = const_cast<QTableView*>(&window->phenomena()->table());
    const QWidget& axis = window->chartAxis();
    const QScrollBar* bar = window->chartArea().verticalScrollBar();
    const Ui::PathsChartLayout& layout = window->chart().layout();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(axis.isVisible());
    // (Right of the dates' column, where the first day's date reaches up.)
    const int left = static_cast<int>(layout.dayLabelWidth);
    const QImage top = shownChart().copy(left, 0, window->chart().width() - left, axis.height());

    const int row = static_cast<int>(paths.phenomena.size()) * 2 / 3;
    table->setCurrentIndex(table->model()->index(row, 0));
    QCoreApplication::processEvents();
    const double hours
        = (paths.phenomena[static_cast<std::size_t>(row)].julianDay - paths.startJulianDay) * 24;
    ASSERT_TRUE(window->chart().markedInstant().has_value());
    EXPECT_DOUBLE_EQ(*window->chart().markedInstant(), hours);
    const QColor chosen = table->palette().color(QPalette::Active, QPalette::Highlight);
    const int y = window->chart().heightAt(hours);
    const QImage marked = shownChart();
    // Across the chart, from the left edge to the right, over the band too.
    for (double x : { -20.0, -1.0, 0.0, 20.0 }) {
        const int at = static_cast<int>(layout.toPainter({ x, hours }).x());
        EXPECT_EQ(marked.pixelColor(at, y), chosen) << x;
    }

    // Scrolled down to it, the axis is over the chart's top, painted as the
    // chart paints its own row.
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(axis.isVisible());
    EXPECT_EQ(axis.geometry().top(), 0);
    EXPECT_EQ(const_cast<QWidget&>(axis).grab().toImage().copy(left, 0, top.width(), top.height()), top);
    // And it is what the view shows there, over the chart.
    QWidget* viewport = window->chartArea().viewport();
    EXPECT_EQ(viewport->grab(QRect(axis.x() + left, 0, top.width(), top.height())).toImage(), top);
    // Back at the top, the chart's own row shows.
    const_cast<QScrollBar*>(bar)->setValue(0);
    EXPECT_FALSE(axis.isVisible());

    chart("24", "1", "2015", "8");
    EXPECT_FALSE(window->chart().markedInstant().has_value());
}

// Beyond the L1.2 theory's years the chart says so, on the window (above
// its scale and to a screen reader) and on its pages: « précision réduite
// avant 1131 et après 2761 »; within them it says nothing of the kind.
TEST_F(Trajectoires, SaysItsPrecisionIsReducedBeyondTheYearsOfItsTheory)
{
    const QString words = "précision réduite avant 1131 et après 2761";
    for (const char* year : { "1000", "2001", "3000" }) {
        SCOPED_TRACE(year);
        const bool precise = QString(year) == "2001";
        chart("1", "6", year, "2");
        EXPECT_EQ(shownPaths().samples.precise, precise);
        EXPECT_EQ(
            window->chart().accessibleDescription().contains("Précision réduite avant 1131 et après 2761"),
            !precise);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        window->savePicture(dir.filePath("page.svg"));
        EXPECT_EQ(QString::fromUtf8(Contents(dir.filePath("page.svg"))).contains(words), !precise);
    }
}
