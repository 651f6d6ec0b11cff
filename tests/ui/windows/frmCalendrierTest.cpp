// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCalendrier.h"
#include "LunarMonthExport.h"
#include "LunarMonthPage.h"
#include "LunarMonthPress.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    // The page as the window shows it.
    QImage shownPage() const { return window->grab(window->pageRect()).toImage(); }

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
    EXPECT_EQ(window->size(), QSize(353, 136)); // 5295 x 2040 twips
    // 7 March 2001 at 09:05 UT.
    EXPECT_EQ(text(window, "txtMois") + "/" + text(window, "txtAnnee"), "3/2001");
    EXPECT_TRUE(child(window, "txtMois")->hasFocus());
    EXPECT_EQ(child(window, "txtMois")->selectedText(), "3");
    EXPECT_EQ(button("cmdOk")->text(), "Tracer");
    EXPECT_EQ(button("cmdQuit")->text(), "Quitter");
    EXPECT_EQ(button("cmdEnregistrer")->text(), QString::fromUtf8("Enregistrer l'image…"));
    EXPECT_EQ(button("cmdImprimer")->text(), QString::fromUtf8("Imprimer…"));
    // Nothing to save or print before a month is drawn; Enter draws nothing.
    EXPECT_FALSE(button("cmdEnregistrer")->isEnabled());
    EXPECT_FALSE(button("cmdImprimer")->isEnabled());
    QTest::keyClick(child(window, "txtMois"), Qt::Key_Return);
    EXPECT_FALSE(window->month().has_value());
    EXPECT_TRUE(window->drawing().image().isNull());
}

TEST_F(Calendrier, TheCurrentMonthIsThatOfUniversalTime)
{
    // 23:30 on 31 December 2001 an hour west of Greenwich is 00:30 UT on
    // 1 January 2002. Coming back from another tool is an activation.
    now = QDateTime(QDate(2001, 12, 31), QTime(23, 30), Qt::OffsetFromUTC, -3600);
    main->findChild<QAction*>("phase")->trigger();
    main->findChild<QAction*>("calendrier")->trigger();
    EXPECT_EQ(text(window, "txtMois") + "/" + text(window, "txtAnnee"), "1/2002");
}

TEST_F(Calendrier, TabRunsThroughTheFieldsThenTheButtons)
{
    trace("12", "2026");
    QWidget* widget = child(window, "txtMois");
    widget->setFocus();
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(
        order, QStringList({ "txtMois", "txtAnnee", "cmdOk", "cmdQuit", "cmdEnregistrer", "cmdImprimer" }));
}

TEST_F(Calendrier, TracerShowsThePageOfTheMonthUnderTheControls)
{
    trace("12", "2026");
    ASSERT_TRUE(window->month().has_value());
    EXPECT_EQ(window->month()->days.size(), 31u);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(button("cmdEnregistrer")->isEnabled());
    EXPECT_TRUE(button("cmdImprimer")->isEnabled());
    // The whole page is in the window, under the controls.
    const QRect page = window->pageRect();
    EXPECT_EQ(page.top(), 136);
    EXPECT_TRUE(window->rect().contains(page)) << window->size().width() << "x" << window->size().height();
    // No larger than it needs: as wide as the page, down to its bottom.
    EXPECT_EQ(window->size(), QSize(page.right() + 1, page.bottom() + 1));
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(control->geometry().intersects(page)) << control->objectName().toStdString();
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
    const QRect page(window->mapTo(viewport, window->pageRect().topLeft()), window->pageRect().size());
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
        { "5", "40000",
            "« Année » : la valeur arrondie à l'entier doit être comprise entre -32768 et 32767." },
        // Each day's press takes 1 January of the year, whatever the month.
        { "1", "-32768", "« Année » : l'année doit être comprise entre -32767 et 32767." },
        { "3", "-32768", "« Année » : l'année doit être comprise entre -32767 et 32767." },
        // The month is read first.
        { "13", "40000", "« Mois » : le mois doit être compris entre 1 et 12." },
        { "99999", "40000",
            "« Mois » : la valeur arrondie à l'entier doit être comprise entre -32768 et 32767." },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.month) + "/" + row.year);
        warnings.clear();
        trace(row.month, row.year);
        EXPECT_EQ(warnings.join(u'\n').toStdString(), row.warning);
        EXPECT_EQ(window->month()->month, 12);
        EXPECT_EQ(window->month()->year, 2026);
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
        EXPECT_EQ(window->month()->month, QString(month).toInt());
    }
}

TEST_F(Calendrier, SavesThePageAsPngSvgAndPdfAndNothingElse)
{
    trace("2", "2024");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    ASSERT_TRUE(window->saveImage(dir.filePath("mois.png")));
    const QImage png(dir.filePath("mois.png"));
    EXPECT_EQ(png.size(), Ui::LunarMonthPage::Size() * Ui::LunarMonthExport::PngScale);
    // The saved picture is the page shown, at twice the size.
    const QImage half
        = png.scaled(Ui::LunarMonthPage::Size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(half.pixelColor(Ui::LunarMonthPage::MoonSquare(*window->month(), 23).center().toPoint()),
        QColor(Qt::white)); // full moon on 24 February 2024

    ASSERT_TRUE(window->saveImage(dir.filePath("mois.SVG")));
    QSvgRenderer svg(dir.filePath("mois.SVG"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), Ui::LunarMonthPage::Size()));

    ASSERT_TRUE(window->saveImage(dir.filePath("mois.pdf")));
    QFile pdf(dir.filePath("mois.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(bytes), 1);

    // Another extension is refused, and writes nothing.
    warnings.clear();
    EXPECT_FALSE(window->saveImage(dir.filePath("mois.jpg")));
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
        EXPECT_FALSE(window->saveImage(name));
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
    ASSERT_TRUE(window->saveImage(name));
    trace("3", "2024");
    ASSERT_TRUE(window->saveImage(name));
    const QImage saved(name);
    QImage expected = PaintedPage(Accepted("3", "2024"), Ui::LunarMonthExport::PngScale);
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
    Ui::LunarMonthExport::SetUpA4(printer);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    ASSERT_TRUE(Ui::LunarMonthExport::Print(month, printer));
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
