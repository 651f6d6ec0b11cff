// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCalendrier.h"
#include "LunarMonthPage.h"
#include "LunarMonthPicture.h"
#include "LunarMonthPress.h"
#include "LunarMonthView.h"
#include "PictureExport.h"
#include "UiTestSupport.h"

#include <libical/ical.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <optional>

namespace {

class Calendrier : public testing::Test, public UiFixture {
protected:
    Calendrier() { open(); }
    void open()
    {
        main->findChild<QAction*>("calendrier")->trigger();
        window = main->findChild<Ui::frmCalendrier*>();
    }
    void trace(const QString& month, const QString& year)
    {
        type(window, "txtMois", month);
        type(window, "txtAnnee", year);
        press(window);
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(window, name); }
    QRadioButton* option(const char* name) const { return child<QRadioButton>(window, name); }
    // Where the first page stands in the window, and as the window shows it.
    QRect pageRect() const
    {
        const QRect page = window->view()->pageRect(0);
        return { window->view()->viewport()->mapTo(window, page.topLeft()), page.size() };
    }
    QImage shownPage() const { return window->grab(pageRect()).toImage(); }
    const Almanac::LunarMonth& shownMonth() const { return window->months().front(); }

    Ui::frmCalendrier* window = nullptr;
};

// The month of a press that the model accepts.
Almanac::LunarMonth Accepted(const char* month, const char* year)
{
    const Ui::Outcome<Almanac::LunarMonth> outcome = Ui::PressLunarMonth(month, year);
    EXPECT_TRUE(std::holds_alternative<Almanac::LunarMonth>(outcome)) << month << "/" << year;
    return std::holds_alternative<Almanac::LunarMonth>(outcome) ? std::get<Almanac::LunarMonth>(outcome)
                                                                : Almanac::LunarMonth {};
}

// The page of a month painted directly, at the window's device pixel ratio.
QImage PaintedPage(const Almanac::LunarMonth& month, qreal ratio)
{
    QImage page(Ui::LunarMonthPage::Size() * ratio, QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(ratio);
    QPainter painter(&page);
    Ui::LunarMonthPage::Paint(painter, month);
    return page;
}

// The event loop run for `ms` as the program runs it, waiting for events
// between them: QTest's waits only poll, and never let it wait.
void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int PdfPageCount(const QByteArray& pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

} // namespace

TEST_F(Calendrier, OpensFromTheMoonMenuAfterThePhaseWithTheCurrentMonth)
{
    QStringList items;
    for (QAction* action : main->findChild<QMenu*>("lune")->actions())
        items << action->objectName() + " " + action->text();
    EXPECT_EQ(items, QStringList({ "phase &Phase de la lune", "calendrier &Calendrier lunaire" }));

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->subWindow()->windowTitle(), "Calendrier lunaire");
    EXPECT_EQ(window->size(), QSize(353, 196)); // 5295 x 2940 twips
    // 7 March 2001 at 09:05 UT.
    EXPECT_EQ(text(window, "txtMois") + "/" + text(window, "txtAnnee"), "3/2001");
    EXPECT_TRUE(child(window, "txtMois")->hasFocus());
    EXPECT_EQ(child(window, "txtMois")->selectedText(), "3");
    EXPECT_EQ(button("cmdOk")->text(), "Tracer");
    EXPECT_EQ(button("cmdQuit")->text(), "Quitter");
    EXPECT_EQ(button("cmdEnregistrer")->text(), QString::fromUtf8("Enregistrer l'image…"));
    EXPECT_EQ(button("cmdImprimer")->text(), QString::fromUtf8("Imprimer…"));
    EXPECT_EQ(button("cmdExporter")->text(), QString::fromUtf8("Exporter les phases…"));
    // A month seen from the north, to start with.
    EXPECT_EQ(option("optMois")->text(), "Mois");
    EXPECT_EQ(option("optAnnee")->text(), QString::fromUtf8("Année"));
    EXPECT_EQ(option("optNord")->text(), QString::fromUtf8("Hémisphère nord"));
    EXPECT_EQ(option("optSud")->text(), QString::fromUtf8("Hémisphère sud"));
    EXPECT_TRUE(option("optMois")->isChecked());
    EXPECT_TRUE(option("optNord")->isChecked());
    // Nothing to save, print or export before a month is drawn; Enter draws
    // nothing.
    EXPECT_FALSE(button("cmdEnregistrer")->isEnabled());
    EXPECT_FALSE(button("cmdImprimer")->isEnabled());
    EXPECT_FALSE(button("cmdExporter")->isEnabled());
    QTest::keyClick(child(window, "txtMois"), Qt::Key_Return);
    EXPECT_TRUE(window->months().empty());
    EXPECT_TRUE(window->view()->isHidden());
}

TEST_F(Calendrier, TheCurrentMonthIsThatOfUniversalTime)
{
    // 23:30 on 31 December 2001 an hour west of Greenwich is 00:30 UT on
    // 1 January 2002. The window takes the date when it opens.
    button("cmdQuit")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    now = QDateTime(QDate(2001, 12, 31), QTime(23, 30), Qt::OffsetFromUTC, -3600);
    open();
    EXPECT_EQ(text(window, "txtMois") + "/" + text(window, "txtAnnee"), "1/2002");
}

TEST_F(Calendrier, TabRunsThroughTheFieldsThenTheButtons)
{
    trace("12", "2026");
    QWidget* widget = child(window, "txtMois");
    widget->setFocus();
    QStringList order;
    for (int i = 0; i < 14; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Tab reaches the option chosen in each choice, the arrows the other.
    EXPECT_EQ(order,
        QStringList(
            { "txtMois", "txtAnnee", "optMois", "optNord", "optTU", "txtLatitude", "txtLongitude", "cmdOk",
                "cmdQuit", "cmdEnregistrer", "cmdImprimer", "cmdExporter", "chkLevers", "picCalendrier" }));
}

// The phases are marked on their day in UT: the theory's dynamical time runs
// Delta T ahead, 3 minutes in 2100 and 4 h 47 min in -500, which would put
// both new moons on the next day.
TEST_F(Calendrier, MarksThePhasesOnTheirDayInUniversalTime)
{
    struct Row {
        const char *month, *year;
        int day;
        const char* mark;
    };
    const Row rows[] = {
        { "12", "2100", 30, "NL 23 h 56" },
        { "3", "-500", 1, "NL 23 h 49" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mark);
        trace(row.month, row.year);
        ASSERT_EQ(window->months().size(), 1u);
        const Almanac::LunarMonth& month = shownMonth();
        const auto mark = std::find_if(month.phases.begin(), month.phases.end(),
            [&](const Almanac::PhaseMark& m) { return Almanac::PhaseMarkText(m) == row.mark; });
        ASSERT_NE(mark, month.phases.end());
        EXPECT_EQ(month.days[mark->dayIndex].day, row.day);
    }
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(Calendrier, TracerShowsThePageOfTheMonthUnderTheControls)
{
    trace("12", "2026");
    ASSERT_EQ(window->months().size(), 1u);
    EXPECT_EQ(shownMonth().days.size(), 31u);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(button("cmdEnregistrer")->isEnabled());
    EXPECT_TRUE(button("cmdImprimer")->isEnabled());
    // The whole page is in the window, under the controls, at its own size.
    const QRect page = pageRect();
    EXPECT_EQ(page.size(), Ui::LunarMonthPage::Size());
    EXPECT_EQ(page.top(), 196);
    EXPECT_TRUE(window->rect().contains(page)) << window->size().width() << "x" << window->size().height();
    // No larger than it needs: as wide as the page, down to its bottom.
    EXPECT_EQ(window->size(), QSize(page.right() + 1, page.bottom() + 1));
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != window->view()) {
            EXPECT_FALSE(control->geometry().intersects(page)) << control->objectName().toStdString();
        }
    }
    // The screen shows the page that the one painting routine paints.
    const Almanac::LunarMonth month = Accepted("12", "2026");
    QImage expected = PaintedPage(month, window->devicePixelRatioF()).convertToFormat(QImage::Format_RGB32);
    QImage shown = shownPage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(expected.devicePixelRatio());
    EXPECT_TRUE(shown == expected);
    // New moon on the 9th, full moon on the 24th: a dark and a lit Moon.
    const auto centre = [&](int day) {
        return shown.pixelColor((Ui::LunarMonthPage::MoonSquare(month, std::size_t(day - 1)).center()
            * window->devicePixelRatioF())
                                    .toPoint());
    };
    EXPECT_EQ(centre(9), QColor(Qt::black));
    EXPECT_EQ(centre(24), QColor(Qt::white));
}

// The page makes the window taller than the main window's client area at its
// start size: the main window grows, as for the Jupiter chart, so that the
// whole page is in view.
TEST_F(Calendrier, ThePageIsInViewAfterThePress)
{
    trace("12", "2026");
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QWidget* viewport = main->mdiArea()->viewport();
    const QRect page(window->mapTo(viewport, pageRect().topLeft()), pageRect().size());
    EXPECT_TRUE(viewport->rect().contains(page))
        << page.x() << ", " << page.y() << " " << page.width() << "x" << page.height() << " in "
        << viewport->width() << "x" << viewport->height();
}

TEST_F(Calendrier, RefusedFieldsWarnAndLeaveTheMonthShown)
{
    trace("12", "2026");
    const QImage before = shownPage();
    const QSize size = window->size();
    struct Row {
        const char *month, *year, *warning;
    };
    const Row rows[] = {
        { "0", "2026", "« Mois » : le mois doit être compris entre 1 et 12." },
        { "13", "2026", "« Mois » : le mois doit être compris entre 1 et 12." },
        { "", "2026", "« Mois » : le mois doit être compris entre 1 et 12." },
        // One range for the year, whichever side is exceeded.
        { "5", "40000", "« Année » : l'année doit être comprise entre -32767 et 32767." },
        { "5", "32768", "« Année » : l'année doit être comprise entre -32767 et 32767." },
        // Each day's press takes 1 January of the year, whatever the month.
        { "1", "-32768", "« Année » : l'année doit être comprise entre -32767 et 32767." },
        { "3", "-32768", "« Année » : l'année doit être comprise entre -32767 et 32767." },
        // The month is read first.
        { "13", "40000", "« Mois » : le mois doit être compris entre 1 et 12." },
        { "99999", "40000", "« Mois » : le mois doit être compris entre 1 et 12." },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.month) + "/" + row.year);
        warnings.clear();
        trace(row.month, row.year);
        EXPECT_EQ(warnings.join(u'\n').toStdString(), row.warning);
        EXPECT_EQ(shownMonth().month, 12);
        EXPECT_EQ(shownMonth().year, 2026);
        EXPECT_EQ(window->size(), size);
        EXPECT_TRUE(shownPage() == before);
    }
}

TEST_F(Calendrier, DrawsTheFarthestMonthsTheFieldsAllow)
{
    for (auto [month, year] : { std::pair { "12", "32767" }, { "3", "-32767" }, { "10", "1582" } }) {
        SCOPED_TRACE(std::string(month) + "/" + year);
        warnings.clear();
        trace(month, year);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
        EXPECT_EQ(shownMonth().month, QString(month).toInt());
    }
}

TEST_F(Calendrier, SavesThePageAsPngSvgAndPdfAndNothingElse)
{
    trace("2", "2024");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    ASSERT_TRUE(window->savePicture(dir.filePath("mois.png")));
    const QImage png(dir.filePath("mois.png"));
    EXPECT_EQ(png.size(), Ui::LunarMonthPage::Size() * Ui::LunarMonthPicture::ImageScale);
    // The saved picture is the page shown, at twice the size.
    const QImage half
        = png.scaled(Ui::LunarMonthPage::Size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(half.pixelColor(Ui::LunarMonthPage::MoonSquare(shownMonth(), 23).center().toPoint()),
        QColor(Qt::white)); // full moon on 24 February 2024

    ASSERT_TRUE(window->savePicture(dir.filePath("mois.SVG")));
    QSvgRenderer svg(dir.filePath("mois.SVG"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), Ui::LunarMonthPage::Size()));

    ASSERT_TRUE(window->savePicture(dir.filePath("mois.pdf")));
    QFile pdf(dir.filePath("mois.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(bytes), 1);

    // Another extension is refused, and writes nothing.
    warnings.clear();
    EXPECT_FALSE(window->savePicture(dir.filePath("mois.jpg")));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains("mois.jpg")) << warnings.front().toStdString();
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, QStringList({ "mois.SVG", "mois.pdf", "mois.png" }));
}

TEST_F(Calendrier, AFileThatCannotBeWrittenWarnsWithItsNameAndTheReasonAndLeavesNoFile)
{
    trace("2", "2024");
    QTemporaryDir dir;
    // A folder that does not exist, and one that is a file: refused even to
    // the system's administrator.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const QString& name : { dir.filePath("missing/mois.png"), dir.filePath("plain/mois.pdf") }) {
        SCOPED_TRACE(name.toStdString());
        warnings.clear();
        EXPECT_FALSE(window->savePicture(name));
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings.front().startsWith(QString::fromUtf8("« ") + QDir::toNativeSeparators(name)
            + QString::fromUtf8(" » : le fichier n'a pas pu être enregistré (")))
            << warnings.front().toStdString();
        EXPECT_FALSE(warnings.front().endsWith("()."));
        EXPECT_FALSE(QFile::exists(name));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({ "plain" }));
}

TEST_F(Calendrier, SavingAgainReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("mois.png");
    trace("2", "2024");
    ASSERT_TRUE(window->savePicture(name));
    trace("3", "2024");
    ASSERT_TRUE(window->savePicture(name));
    const QImage saved(name);
    QImage expected = PaintedPage(Accepted("3", "2024"), Ui::LunarMonthPicture::ImageScale);
    expected.setDevicePixelRatio(1);
    EXPECT_TRUE(
        saved.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "mois.png" }));
}

TEST(LunarMonthPrint, OneA4PageInsideTheMargins)
{
    const Almanac::LunarMonth month = Accepted("10", "1582");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("print.pdf"));
    printer.setPageLayout(Ui::PictureExport::PageLayout());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    ASSERT_TRUE(Ui::PictureExport::PaintPages(
        Ui::LunarMonthPicture({ month }, Ui::LunarMonthPage::Hemisphere::North), printer));
    QFile pdf(dir.filePath("print.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(bytes), 1);
}

TEST(LunarMonthPage, FitsTheAreaItIsGivenAndPaintsNothingOutside)
{
    // A paint area of A4's proportions inside a larger picture.
    const Almanac::LunarMonth month = Accepted("8", "2026");
    QImage picture(800, 1000, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QRect area(50, 40, 700, 890);
    QPainter painter(&picture);
    Ui::LunarMonthPage::PaintFitted(painter, area, month);
    painter.end();
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).alpha() != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The page's proportions: as wide as the area, centred in its height.
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)).intersected(area),
        QRect(QPoint(left, top), QPoint(right, bottom)));
    EXPECT_EQ(left, area.left());
    EXPECT_EQ(right, area.right());
    const double height = 700.0 * Ui::LunarMonthPage::Size().height() / Ui::LunarMonthPage::Size().width();
    EXPECT_NEAR(bottom - top + 1, height, 1.0);
    EXPECT_NEAR(top - area.top(), area.bottom() - bottom, 1.0);
}

TEST(LunarMonthPage, MoonsAreWhiteWhereLitAndBlackWhereDarkAtEitherPixelRatio)
{
    // One day per picture: new, full, half lit on either side, a hair more
    // than half lit (drawn half lit), gibbous and crescent.
    struct Row {
        double fraction;
        std::int16_t side;
        // Lit at three points of the centre line: the left limb, the
        // centre (unless the terminator passes there), the right limb.
        bool left;
        std::optional<bool> centre;
        bool right;
    };
    const Row rows[] = {
        { 0.0, 0, false, false, false },
        { 1.0, 0, true, true, true },
        { 0.5, 1, true, std::nullopt, false },
        { 0.5, 0, false, std::nullopt, true },
        { 0.500004, 1, true, std::nullopt, false },
        { 0.75, 0, false, true, true },
        { 0.25, 0, false, false, true },
    };
    Almanac::LunarMonth month;
    month.year = 2026;
    month.month = 1;
    for (const Row& row : rows)
        month.days.push_back({ std::int16_t(month.days.size() + 1), 0, row.fraction, row.side });

    for (qreal ratio : { 1.0, 2.0 }) {
        const QImage page = PaintedPage(month, ratio);
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE(
                testing::Message() << "k " << row.fraction << ", side " << row.side << ", ratio " << ratio);
            const QRectF square = Ui::LunarMonthPage::MoonSquare(month, i);
            // The window's disc: centre (300.5, 60.5), radius 40, in a
            // square of 101 pixels from (250, 10).
            const double scale = square.width() / 101;
            const QPointF centre(square.left() + 50.5 * scale, square.top() + 50.5 * scale);
            const double limb = 0.8 * 40 * scale;
            const auto at = [&](QPointF p) { return page.pixelColor((p * ratio).toPoint()); };
            const auto expected = [](bool lit) { return lit ? QColor(Qt::white) : QColor(Qt::black); };
            EXPECT_EQ(at(centre - QPointF(limb, 0)), expected(row.left));
            if (row.centre) {
                EXPECT_EQ(at(centre), expected(*row.centre));
            }
            EXPECT_EQ(at(centre + QPointF(limb, 0)), expected(row.right));
            EXPECT_EQ(at(square.topLeft() + QPointF(1, 1)), QColor(Qt::black));
        }
        // A new moon is black to the last pixel, as on the phase window; the
        // band a hair above half is the half-lit picture.
        const auto squareImage = [&](std::size_t i) {
            const QRectF device(Ui::LunarMonthPage::MoonSquare(month, i).topLeft() * ratio,
                Ui::LunarMonthPage::MoonSquare(month, i).size() * ratio);
            return page.copy(device.toAlignedRect());
        };
        const QImage newMoon = squareImage(0);
        for (int y = 0; y < newMoon.height(); ++y)
            for (int x = 0; x < newMoon.width(); ++x)
                ASSERT_EQ(newMoon.pixelColor(x, y), QColor(Qt::black)) << x << ", " << y;
        EXPECT_TRUE(squareImage(4) == squareImage(2));
    }
}

TEST_F(Calendrier, KeepsItsFieldsChoicesAndPagesWhileOtherToolsAreUsed)
{
    trace("3", "2020");
    option("optSud")->click();
    type(window, "txtMois", "5");
    const QSize size = window->size();
    // Another tool, then back to the calendar, from the menu and by a click.
    main->findChild<QAction*>("phase")->trigger();
    main->findChild<QAction*>("calendrier")->trigger();
    main->mdiArea()->setActiveSubWindow(window->subWindow());
    EXPECT_EQ(text(window, "txtMois") + "/" + text(window, "txtAnnee"), "5/2020");
    EXPECT_TRUE(option("optSud")->isChecked());
    ASSERT_EQ(window->months().size(), 1u);
    EXPECT_EQ(shownMonth().month, 3);
    EXPECT_TRUE(window->view()->isVisible());
    EXPECT_EQ(window->size(), size);
}

TEST_F(Calendrier, ThePageGrowsWithTheWindowAndScrollsWhereItCannotFit)
{
    trace("8", "2026"); // six week rows
    QMdiSubWindow* sub = window->subWindow();
    const auto wholeInView = [&] {
        const QRect page = pageRect();
        return window->view()->viewport()->rect().contains(window->view()->pageRect(0))
            && window->rect().contains(page);
    };
    // At the start size the page is shown whole, at its own size.
    EXPECT_TRUE(wholeInView());
    EXPECT_EQ(window->view()->scale(), 1.0);

    // Maximised: larger, whole, no scroll bar.
    main->resize(1200, 1000);
    sub->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_GT(window->view()->scale(), 1.0);
    EXPECT_TRUE(wholeInView());
    EXPECT_EQ(window->view()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window->view()->horizontalScrollBar()->maximum(), 0);

    // Restored: as before, the page shown.
    sub->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->view()->scale(), 1.0);
    EXPECT_TRUE(window->view()->isVisible());
    EXPECT_TRUE(wholeInView());

    // Made smaller than the page: the page keeps its size and scrolls, by
    // the wheel too.
    sub->resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->view()->scale(), 1.0);
    QScrollBar* vertical = window->view()->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    QWheelEvent wheel(QPointF(10, 10), window->view()->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->view()->viewport(), &wheel);
    EXPECT_GT(vertical->value(), 0);
}

TEST_F(Calendrier, AYearShowsTwelvePagesSavesOnePictureAndTwelvePdfPages)
{
    option("optAnnee")->click();
    EXPECT_FALSE(child(window, "txtMois")->isEnabled());
    type(window, "txtAnnee", "2026");
    press(window);
    ASSERT_EQ(window->months().size(), 12u);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(window->months()[month - 1].month, month);
    // One under the other: the last page reached by scrolling.
    QScrollBar* vertical = window->view()->verticalScrollBar();
    vertical->setValue(vertical->maximum());
    EXPECT_TRUE(window->view()->viewport()->rect().contains(window->view()->pageRect(11)));

    QTemporaryDir dir;
    ASSERT_TRUE(window->savePicture(dir.filePath("annee.png")));
    EXPECT_EQ(QImage(dir.filePath("annee.png")).size(),
        Ui::LunarMonthPicture::PictureSize(12) * Ui::LunarMonthPicture::ImageScale);
    ASSERT_TRUE(window->savePicture(dir.filePath("annee.pdf")));
    QFile pdf(dir.filePath("annee.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(pdf.readAll()), 12);
}

TEST(LunarMonthPrint, AYearPrintsAllItsPagesOrTheRangeChosen)
{
    const auto outcome = Ui::PressLunarYear("2026");
    ASSERT_TRUE(std::holds_alternative<std::vector<Almanac::LunarMonth>>(outcome));
    const auto& months = std::get<std::vector<Almanac::LunarMonth>>(outcome);
    QTemporaryDir dir;
    struct Row {
        int first, last, pages;
    };
    // All; March to May; a range past the end is kept within the year.
    for (const Row& row : { Row { 1, 0, 12 }, Row { 3, 5, 3 }, Row { 11, 20, 2 } }) {
        SCOPED_TRACE(testing::Message() << row.first << "-" << row.last);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("print.pdf"));
        printer.setPageLayout(Ui::PictureExport::PageLayout());
        if (row.last > 0)
            printer.setFromTo(row.first, row.last);
        ASSERT_TRUE(Ui::PictureExport::PaintPages(
            Ui::LunarMonthPicture(months, Ui::LunarMonthPage::Hemisphere::North), printer));
        QFile pdf(dir.filePath("print.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_EQ(PdfPageCount(pdf.readAll()), row.pages);
    }
}

TEST(LunarMonthPage, TheSouthernMoonsAreTheNorthernMirroredAndPaperIsWhiteWithDarkGreyShadow)
{
    const Almanac::LunarMonth month = Accepted("12", "2026");
    const auto painted = [&](const Ui::LunarMonthPage::Style& style) {
        QImage page(Ui::LunarMonthPage::Size(), QImage::Format_RGB32);
        QPainter painter(&page);
        Ui::LunarMonthPage::Paint(painter, month, style);
        return page;
    };
    using Ui::LunarMonthPage::Hemisphere;
    using Ui::LunarMonthPage::Medium;
    const QImage north = painted({ Hemisphere::North, Medium::Screen });
    const QImage south = painted({ Hemisphere::South, Medium::Screen });
    for (std::size_t i = 0; i < month.days.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QRect square = Ui::LunarMonthPage::MoonSquare(month, i).toAlignedRect();
        EXPECT_TRUE(south.copy(square) == north.copy(square).mirrored(true, false));
    }
    // Paper: white ground; the new moon of the 9th dark grey inside its rim
    // and white around it, the full moon of the 24th white.
    const QImage paper = painted({ Hemisphere::North, Medium::Paper });
    EXPECT_EQ(paper.pixelColor(1, 1), QColor(Qt::white));
    const QRectF newMoon = Ui::LunarMonthPage::MoonSquare(month, 8);
    EXPECT_EQ(paper.pixelColor(newMoon.center().toPoint()), QColor(72, 72, 72));
    EXPECT_EQ(paper.pixelColor((newMoon.topLeft() + QPointF(1, 1)).toPoint()), QColor(Qt::white));
    EXPECT_EQ(
        paper.pixelColor(Ui::LunarMonthPage::MoonSquare(month, 23).center().toPoint()), QColor(Qt::white));
}

TEST_F(Calendrier, ThePageIsATableOfDaysForScreenReaders)
{
    trace("12", "2026");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->view());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->childCount(), 1);
    QAccessibleInterface* table = view->child(0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QString::fromUtf8("Décembre 2026"));
    EXPECT_EQ(table->parent(), view);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 7);
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->columnDescription(1), "mardi");
    // Monday 30 November is not in the month; Tuesday the 1st is.
    EXPECT_EQ(grid->cellAt(0, 0)->text(QAccessible::Name), "");
    const QString first = grid->cellAt(0, 1)->text(QAccessible::Name);
    EXPECT_TRUE(first.startsWith(QString::fromUtf8("mardi 1 : éclairée à "))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QString::fromUtf8(" %, décroissante, dernier quartier à 6 h 09 TU")))
        << first.toStdString();
    // Wednesday the 9th, new moon in the night; Thursday the 24th, full moon.
    EXPECT_EQ(grid->cellAt(1, 2)->text(QAccessible::Name),
        QString::fromUtf8("mercredi 9 : éclairée à 0 %, décroissante, nouvelle lune à 0 h 52 TU"));
    EXPECT_EQ(grid->cellAt(3, 3)->text(QAccessible::Name),
        QString::fromUtf8("jeudi 24 : éclairée à 100 %, croissante, pleine lune à 1 h 28 TU"));
    QAccessibleInterface* cell = grid->cellAt(3, 3);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 3);
    // Where the day stands on the screen.
    const QRect day = cell->rect();
    const QRectF onPage = Ui::LunarMonthPage::CellRect(shownMonth(), 23);
    EXPECT_EQ(day.topLeft(), window->mapToGlobal(pageRect().topLeft() + onPage.topLeft().toPoint()));

    // A year: twelve tables, one a month.
    option("optAnnee")->click();
    press(window);
    ASSERT_EQ(view->childCount(), 12);
    EXPECT_EQ(view->child(11)->text(QAccessible::Name), QString::fromUtf8("Décembre 2026"));
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), QString::fromUtf8("Janvier 2026"));
}

// Each weekday column has its heading as its header, as a screen reader asks
// for it from any of its cells; the headings come first among the table's
// children, where they stand on the page.
TEST_F(Calendrier, TheWeekdayHeadingsAreTheColumnsHeaders)
{
    trace("12", "2026");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->view())->child(0);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* grid = table->tableInterface();
    const char* const names[7] = { "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche" };
    EXPECT_EQ(table->childCount(), 7 + grid->rowCount() * 7);
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(names[column]);
        QAccessibleInterface* heading = table->child(column);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(heading->text(QAccessible::Name), QString::fromLatin1(names[column]));
        EXPECT_EQ(heading->parent(), table);
        EXPECT_EQ(table->indexOfChild(heading), column);
        EXPECT_EQ(grid->columnDescription(column), QString::fromLatin1(names[column]));
        const QRectF onPage = Ui::LunarMonthPage::HeadingRect(column);
        EXPECT_EQ(heading->rect().topLeft(),
            window->mapToGlobal(pageRect().topLeft() + onPage.topLeft().toPoint()));
        for (int row = 0; row < grid->rowCount(); ++row) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(
                cell->tableCellInterface()->columnHeaderCells(), QList<QAccessibleInterface*> { heading });
            EXPECT_EQ(table->indexOfChild(cell), 7 + row * 7 + column);
            EXPECT_EQ(table->child(7 + row * 7 + column), cell);
        }
    }
}

TEST_F(Calendrier, ExportsThePhasesAsAnICalendarFileWholeOrNotAtAll)
{
    trace("12", "2026");
    QTemporaryDir dir;
    const QString name = dir.filePath("phases.ics");
    ASSERT_TRUE(window->exportPhases(name));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    ASSERT_NE(calendar, nullptr);
    std::vector<std::string> summaries;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        summaries.push_back(icalcomponent_get_summary(event));
    icalcomponent_free(calendar);
    EXPECT_EQ(summaries,
        std::vector<std::string>(
            { "Dernier quartier", "Nouvelle lune", "Premier quartier", "Pleine lune", "Dernier quartier" }));
    EXPECT_TRUE(text.contains("X-WR-CALNAME:Phases de la Lune 12/2026\r\n"));

    // A folder that does not exist: a warning with the system's reason, no file.
    warnings.clear();
    const QString missing = dir.filePath("missing/phases.ics");
    EXPECT_FALSE(window->exportPhases(missing));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().startsWith(QString::fromUtf8("« ") + QDir::toNativeSeparators(missing)
        + QString::fromUtf8(" » : le fichier n'a pas pu être enregistré (")))
        << warnings.front().toStdString();
    // A year beyond those a calendar file holds: nothing written.
    trace("12", "32767");
    warnings.clear();
    EXPECT_FALSE(window->exportPhases(dir.filePath("far.ics")));
    EXPECT_EQ(warnings.join("\n"),
        QString::fromUtf8(
            "« Exporter les phases » : un calendrier iCalendar ne tient que les années 1 à 9999."));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "phases.ics" }));
}

// A year's press computes January, the page in view, before its frame, and
// the eleven other months once that frame is on the screen: the view is laid
// out for the twelve pages at once (its scroll bar does not change when they
// come), and anything that reads the months (a save, a print, the export, a
// screen reader) has the twelve, the same as the whole year computed at once.
TEST_F(Calendrier, AYearShowsJanuaryAtOnceAndItsOtherMonthsWhenTheFrameIsShown)
{
    option("optAnnee")->click();
    type(window, "txtAnnee", "2027");
    Ui::LunarMonthView* view = window->view();
    // The toolkit makes the view's accessible interface whenever the view is
    // shown, a screen reader listening or not: it waits like the rest.
    ASSERT_NE(QAccessible::queryAccessibleInterface(view), nullptr);
    QSignalSpy changes(view, &Ui::LunarMonthView::monthsChanged);
    QSignalSpy completed(view, &Ui::LunarMonthView::monthsCompleted);
    press(window);
    EXPECT_EQ(view->pages(), 12u);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(completed.count(), 0);
    const int range = view->verticalScrollBar()->maximum();
    // Painted, then the event loop free.
    RunEventLoop(50);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), range);
    const auto year = Ui::PressLunarYear("2027");
    ASSERT_TRUE(std::holds_alternative<std::vector<Almanac::LunarMonth>>(year));
    const auto& whole = std::get<std::vector<Almanac::LunarMonth>>(year);
    ASSERT_EQ(window->months().size(), whole.size());
    for (std::size_t m = 0; m < whole.size(); ++m) {
        EXPECT_EQ(window->months()[m].month, whole[m].month);
        EXPECT_EQ(window->months()[m].days.size(), whole[m].days.size());
        EXPECT_EQ(window->months()[m].phases.size(), whole[m].phases.size());
    }
    // Asked for before the frame, they are there as well.
    type(window, "txtAnnee", "2028");
    press(window);
    EXPECT_EQ(window->months().size(), 12u);
    EXPECT_EQ(window->months().back().year, 2028);
}
// A year's pages are painted where they stand in the press's frame; as the
// view scrolls only the rows it uncovers are painted, from pictures of the
// pages then kept. What the screen shows, scrolled by steps of every size,
// in the window's view and in one taller than a page, is what painting the
// view afresh shows, and nothing is left of a page that has passed.
TEST_F(Calendrier, AYearScrolledShowsWhatAFreshPaintShows)
{
    for (const int height : { 0, 1500 }) {
        SCOPED_TRACE(height);
        option("optAnnee")->click();
        if (height > 0) {
            // Narrow and tall: two pages in view at once.
            main->resize(500, height);
            window->subWindow()->resize(480, height - 60);
        }
        type(window, "txtAnnee", "2026");
        press(window);
        RunEventLoop(50);
        Ui::LunarMonthView* view = window->view();
        ASSERT_EQ(view->months().size(), 12u);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->viewport()->rect().intersects(view->pageRect(1)), height > 0);
        const auto screen = [&] {
            const QRect area(view->viewport()->mapTo(main.get(), QPoint(0, 0)), view->viewport()->size());
            return main->screen()
                ->grabWindow(main->winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto fresh = [&] {
            view->viewport()->repaint();
            return screen();
        };
        QScrollBar* bar = view->verticalScrollBar();
        const QImage first = screen();
        EXPECT_EQ(first, fresh());
        for (const int step : { 7, 120, 333, 1, -250, 600 }) {
            bar->setValue(bar->value() + step);
            QCoreApplication::processEvents();
            const QImage scrolled = screen();
            EXPECT_EQ(scrolled, fresh()) << "at " << bar->value();
        }
        bar->setValue(0);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen(), first);
    }
}

namespace {

// At a place each day's cell holds the day's moonrise and moonset, a line
// each, the page taller for them; a screen reader hears them after the
// Moon's phase, and « pas de lever ce jour-là » on the day the Moon, rising
// some 50 minutes later each day, passes over midnight. Near the pole the
// Moon stays up, or down, for days.
TEST_F(Calendrier, EachDayHasItsMoonriseAndMoonsetAtThePlace)
{
    type(window, "txtLatitude", "48° 51′ N");
    type(window, "txtLongitude", "2° 21′ E");
    trace("12", "2026");
    ASSERT_TRUE(warnings.isEmpty());
    const Almanac::LunarMonth& month = shownMonth();
    ASSERT_EQ(month.riseMarks.size(), month.days.size());
    ASSERT_EQ(month.setMarks.size(), month.days.size());
    EXPECT_EQ(pageRect().size(), Ui::LunarMonthPage::Size(true));
    EXPECT_GT(Ui::LunarMonthPage::Size(true).height(), Ui::LunarMonthPage::Size().height());
    const QRegularExpression rise(QString::fromUtf8("^↑ (\\d{1,2} h \\d\\d|—)$"));
    const QRegularExpression set(QString::fromUtf8("^↓ (\\d{1,2} h \\d\\d|—)$"));
    int noRise = 0, noSet = 0;
    QAccessibleTableInterface* grid
        = QAccessible::queryAccessibleInterface(window->view())->child(0)->tableInterface();
    for (std::size_t i = 0; i < month.days.size(); ++i) {
        const QString r = QString::fromStdString(month.riseMarks[i]);
        const QString s = QString::fromStdString(month.setMarks[i]);
        EXPECT_TRUE(rise.match(r).hasMatch()) << r.toStdString();
        EXPECT_TRUE(set.match(s).hasMatch()) << s.toStdString();
        const int cell = month.firstColumn + static_cast<int>(i);
        const QString heard = grid->cellAt(cell / 7, cell % 7)->text(QAccessible::Name);
        if (r.endsWith(QString::fromUtf8("—"))) {
            ++noRise;
            EXPECT_TRUE(heard.contains(QString::fromUtf8("pas de lever ce jour-là"))) << heard.toStdString();
        } else {
            EXPECT_TRUE(heard.contains(QString::fromUtf8("lever de la Lune à ") + r.mid(2)))
                << heard.toStdString();
        }
        if (s.endsWith(QString::fromUtf8("—")))
            ++noSet;
        else
            EXPECT_TRUE(heard.endsWith(QString::fromUtf8("coucher de la Lune à ") + s.mid(2)))
                << heard.toStdString();
    }
    // Once a lunar month (twice when one begins at the month's start).
    EXPECT_GE(noRise, 1);
    EXPECT_LE(noRise, 2);
    EXPECT_GE(noSet, 1);
    EXPECT_LE(noSet, 2);
    // A day without a rise: the Moon rose late the day before, and rises
    // early the day after.
    auto hourOf = [](const std::string& mark) {
        return QString::fromStdString(mark).mid(2).section(' ', 0, 0).toInt();
    };
    for (std::size_t i = 1; i + 1 < month.days.size(); ++i)
        if (QString::fromStdString(month.riseMarks[i]).endsWith(QString::fromUtf8("—"))) {
            EXPECT_GE(hourOf(month.riseMarks[i - 1]), 22) << i;
            EXPECT_LE(hourOf(month.riseMarks[i + 1]), 1) << i;
        }

    // In the Arctic the Moon circles without setting near its northernmost.
    type(window, "txtLatitude", "78° 13′ N");
    type(window, "txtLongitude", "15° 39′ E");
    press(window);
    int neither = 0;
    for (std::size_t i = 0; i < shownMonth().days.size(); ++i)
        neither += QString::fromStdString(shownMonth().riseMarks[i]).endsWith(QString::fromUtf8("—"))
            && QString::fromStdString(shownMonth().setMarks[i]).endsWith(QString::fromUtf8("—"));
    EXPECT_GT(neither, 5);

    // Asked for, the rises and sets go into the iCalendar file after the
    // phases, one event each, at the place of the pages.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto summaries = [](const QString& name) {
        QStringList found;
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return found;
        icalcomponent* calendar = icalparser_parse_string(file.readAll().constData());
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            found << QString::fromUtf8(icalcomponent_get_summary(e));
        icalcomponent_free(calendar);
        return found;
    };
    ASSERT_TRUE(window->exportPhases(dir.filePath("phases.ics"), 1767225600));
    const QStringList phasesOnly = summaries(dir.filePath("phases.ics"));
    QTest::mouseClick(child<QCheckBox>(window, "chkLevers"), Qt::LeftButton);
    ASSERT_TRUE(window->exportPhases(dir.filePath("levers.ics"), 1767225600));
    const QStringList withRises = summaries(dir.filePath("levers.ics"));
    EXPECT_EQ(withRises.mid(0, phasesOnly.size()), phasesOnly);
    int rises = 0;
    for (const std::string& mark : shownMonth().riseMarks)
        rises += !QString::fromStdString(mark).endsWith(QString::fromUtf8("—"));
    EXPECT_EQ(withRises.count("Lever de la Lune"), rises);
    EXPECT_GT(withRises.count("Coucher de la Lune"), 0);

    // No place, no rise or set, and the page of its own size.
    type(window, "txtLatitude", "");
    type(window, "txtLongitude", "");
    press(window);
    EXPECT_TRUE(shownMonth().riseMarks.empty());
    EXPECT_EQ(pageRect().size(), Ui::LunarMonthPage::Size());
}

// In local time each phase stands on the day and at the hour of the zone,
// named in its words: a phase late in the evening UT moves to the next day
// (in the next month when that day is the 1st), at the hour of winter or
// summer time; the note under the grid names the zone and its hours.
TEST(LunarCalendarHours, MarksThePhasesOnTheirLocalDays)
{
    const Ui::HoursZone paris { Ui::HoursShown::Local, QTimeZone("Europe/Paris") };
    const auto ut = std::get<std::vector<Almanac::LunarMonth>>(Ui::PressLunarYear("2026"));
    const auto local
        = std::get<std::vector<Almanac::LunarMonth>>(Ui::PressLunarYear("2026", { "", "", paris }));
    int moved = 0;
    for (std::size_t m = 0; m < ut.size(); ++m)
        for (const Almanac::PhaseMark& mark : ut[m].phases) {
            const int offset = paris.zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(
                                   std::llround((mark.julianDay - 2440587.5) * 86400), QTimeZone::utc()))
                / 3600;
            const int hour = mark.hour + offset;
            std::size_t month = m, day = mark.dayIndex;
            if (hour >= 24 && ++day == ut[m].days.size()) {
                day = 0;
                if (++month == ut.size())
                    continue;
            }
            moved += hour >= 24;
            const auto found = std::find_if(local[month].phases.begin(), local[month].phases.end(),
                [&](const Almanac::PhaseMark& p) { return p.julianDay == mark.julianDay; });
            ASSERT_NE(found, local[month].phases.end()) << m << " " << mark.dayIndex;
            EXPECT_EQ(found->dayIndex, day);
            EXPECT_EQ(found->hour, hour % 24);
            EXPECT_EQ(found->minute, mark.minute);
            EXPECT_EQ(found->zone, offset == 1 ? "HNEC" : "HAEC");
        }
    EXPECT_GT(moved, 0);
    EXPECT_EQ(local[0].timeNote, "Heures locales, Europe/Paris (HNEC).");
    EXPECT_EQ(local[2].timeNote, "Heures locales, Europe/Paris (HNEC, HAEC).");
    EXPECT_EQ(ut[2].timeNote, "Heures en temps universel (TU).");
}

// The year's months after the page shown first are computed on from it:
// the twelve, the first kept as it was given, are those of the year pressed
// whole, rises, sets and notes included, at a place in local hours.
TEST(LunarCalendarHours, TheYearGoesOnFromTheMonthsGiven)
{
    const Ui::LunarObserverFields paris { QString::fromUtf8("48° 51′ N"), QString::fromUtf8("2° 21′ E"),
        { Ui::HoursShown::Local, QTimeZone("Europe/Paris") } };
    const auto whole = std::get<std::vector<Almanac::LunarMonth>>(Ui::PressLunarYear("2026", paris));
    const auto january = std::get<Almanac::LunarMonth>(Ui::PressLunarMonth("1", "2026", paris));
    const auto onFrom
        = std::get<std::vector<Almanac::LunarMonth>>(Ui::PressLunarYear("2026", paris, { january }));
    ASSERT_EQ(whole.size(), 12u);
    ASSERT_EQ(onFrom.size(), 12u);
    for (std::size_t m = 0; m < whole.size(); ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(onFrom[m].month, whole[m].month);
        EXPECT_EQ(onFrom[m].days.size(), whole[m].days.size());
        EXPECT_EQ(onFrom[m].riseMarks.size(), whole[m].days.size());
        EXPECT_EQ(onFrom[m].riseMarks, whole[m].riseMarks);
        EXPECT_EQ(onFrom[m].setMarks, whole[m].setMarks);
        EXPECT_EQ(onFrom[m].riseSetWords, whole[m].riseSetWords);
        EXPECT_EQ(onFrom[m].timeNote, whole[m].timeNote);
        ASSERT_EQ(onFrom[m].phases.size(), whole[m].phases.size());
        for (std::size_t p = 0; p < whole[m].phases.size(); ++p)
            EXPECT_EQ(onFrom[m].phases[p].julianDay, whole[m].phases[p].julianDay);
    }
}

} // namespace
