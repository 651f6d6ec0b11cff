// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How many frames a press of "Tracer" takes to reach the screen. The
// satellites' paths and the lunar calendar show a press's results in one
// frame: each of the table, the chart and the pages is painted once, and
// nothing the press changed asks for a second frame after the first (a size
// hint, a layout, the window growing, a scroll bar appearing).
#include "LunarMonthView.h"
#include "SatellitePathsView.h"
#include "SatellitePhenomenaTable.h"
#include "UiTestSupport.h"
#include "frmCalendrier.h"
#include "frmTrajectoires.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// Counts, from its installation, the frames of the main window (the update
// requests it handles that paint something) and the paint events of each
// widget watched.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWidget* main)
        : main_(main)
    {
        qApp->installEventFilter(this);
    }
    ~FrameCounter() override { qApp->removeEventFilter(this); }

    void watch(const QWidget* widget, const char* name) { names_[widget] = name; }
    // Paints of `widget` alone make no frame: the button pressed repaints
    // itself (and the window behind it) as soon as it is released, before
    // the press's work, as in any program.
    void pass(const QWidget* widget) { passed_.insert(widget); }
    int frames() const { return framesPainted_; }
    int paints(const char* name) const
    {
        const auto found = paints_.find(name);
        return found == paints_.end() ? 0 : found->second;
    }
    // What was painted, for a failure's message.
    std::string story() const
    {
        std::string text;
        for (const auto& [name, count] : paints_)
            text += name + " " + std::to_string(count) + "; ";
        return text + std::to_string(framesPainted_) + " frames";
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && object == main_)
            ++requests_;
        // Widgets only: a window of the platform may be sent a paint event too.
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            if (!passed_.count(object) && requests_ != lastPaintedRequest_) {
                lastPaintedRequest_ = requests_;
                ++framesPainted_;
            }
            const auto found = names_.find(object);
            if (found != names_.end())
                ++paints_[found->second];
        }
        return false;
    }

private:
    QWidget* main_;
    std::map<const QObject*, std::string> names_;
    std::set<const QObject*> passed_;
    std::map<std::string, int> paints_;
    int requests_ = 0;
    int lastPaintedRequest_ = -1;
    int framesPainted_ = 0;
};

void Settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class PressFrames : public testing::Test, public UiFixture {
protected:
    template <typename Window> Window* open(const char* action)
    {
        main->findChild<QAction*>(action)->trigger();
        Settle();
        return main->findChild<Window*>();
    }
};

} // namespace

// Every span, pressed after a first chart has grown the window and then
// from the same size: the table's rows, the chart and the window once.
TEST_F(PressFrames, SatellitePathsPaintTheTableAndTheChartOnce)
{
    auto* window = open<Ui::frmTrajectoires>("trajectoires");
    type(window, "txtJour", "1");
    type(window, "txtMois", "1");
    type(window, "txtAnnee", "2015");
    type(window, "txtNbJours", "62");
    press(window);
    for (const char* days : { "62", "1", "8", "31", "62" }) {
        for (const char* day : { "7", "21" }) {
            type(window, "txtNbJours", days);
            type(window, "txtJour", day);
            Settle();
            QPushButton* tracer = child<QPushButton>(window, "cmdOk");
            QTest::mousePress(tracer, Qt::LeftButton);
            Settle();
            FrameCounter counter(main.get());
            // The widgets themselves: the window's accessors would have the
            // rest of the days computed.
            counter.watch(window->findChild<QTableView*>("tblPhenomenes")->viewport(), "table");
            counter.watch(window->findChild<Ui::SatellitePathsView*>(), "chart");
            counter.pass(tracer);
            counter.pass(window);
            QTest::mouseRelease(tracer, Qt::LeftButton);
            Settle();
            SCOPED_TRACE(std::string(days) + " days, day " + day + ": " + counter.story());
            EXPECT_EQ(counter.frames(), 1);
            EXPECT_EQ(counter.paints("table"), 1);
            EXPECT_EQ(counter.paints("chart"), 1);
        }
    }
}

// The days after those in view come once the press's frame is on the
// screen, as the event loop waits: the chart and the table's rows in view
// are not painted again (the table's scroll bar is, once, for its rows
// more), and what the window then shows is the whole press's.
TEST_F(PressFrames, TheDaysAfterThoseInViewComeWithoutPaintingThoseInView)
{
    auto* window = open<Ui::frmTrajectoires>("trajectoires");
    type(window, "txtJour", "1");
    type(window, "txtMois", "12");
    type(window, "txtAnnee", "2026");
    type(window, "txtNbJours", "62");
    type(window, "txtLatitude", "48.85N");
    type(window, "txtLongitude", "2.35E");
    press(window);
    Settle();
    auto* view = window->findChild<Ui::SatellitePathsView*>();
    auto* table = window->findChild<QTableView*>("tblPhenomenes");
    for (const char* day : { "7", "21" }) {
        type(window, "txtJour", day);
        Settle();
        // The press's frame leaves the table's scroll bar as it was, its
        // state known with the rest of the rows.
        {
            FrameCounter pressed(main.get());
            pressed.watch(table->verticalScrollBar(), "scroll bar");
            pressed.watch(view, "chart");
            press(window);
            Settle();
            SCOPED_TRACE(pressed.story());
            EXPECT_EQ(pressed.paints("chart"), 1);
            EXPECT_EQ(pressed.paints("scroll bar"), 0);
        }
        SCOPED_TRACE(day);
        ASSERT_TRUE(window->restDue());
        ASSERT_TRUE(view->paths());
        EXPECT_LT(view->paths()->samples.hours.size(), 62u * 48 / 2);
        const int openingRows = table->model()->rowCount();
        EXPECT_GT(openingRows, table->viewport()->height() / table->verticalHeader()->defaultSectionSize());
        const QImage before = table->viewport()->grab().toImage();
        const int range = table->verticalScrollBar()->maximum();
        FrameCounter counter(main.get());
        counter.watch(table->viewport(), "table");
        counter.watch(view, "chart");
        counter.watch(table->verticalScrollBar(), "scroll bar");
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        SCOPED_TRACE(counter.story());
        EXPECT_FALSE(window->restDue());
        EXPECT_EQ(counter.paints("chart"), 0);
        EXPECT_EQ(counter.paints("table"), 0);
        // (Once, if its handle has moved.)
        EXPECT_LE(counter.paints("scroll bar"), 1);
        EXPECT_LE(counter.frames(), 1);
        EXPECT_EQ(table->viewport()->grab().toImage(), before);
        EXPECT_GT(table->verticalScrollBar()->maximum(), range);
        // The whole press's chart and rows.
        const auto whole = Ui::PressSatellitePaths({ day, "12", "2026", "62", Almanac::ChartView::Direct,
            "48.85N", "2.35E", window->observer().hours() });
        ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(whole));
        const Ui::SatellitePathsSeen& seen = std::get<Ui::SatellitePathsSeen>(whole);
        EXPECT_EQ(view->paths()->samples.fromEarth.x, seen.paths.samples.fromEarth.x);
        EXPECT_EQ(view->paths()->segments.size(), seen.paths.segments.size());
        EXPECT_EQ(view->paths()->sky->dark, seen.paths.sky->dark);
        ASSERT_EQ(table->model()->rowCount(), static_cast<int>(seen.shown.size()));
        EXPECT_GT(table->model()->rowCount(), openingRows);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QStringList texts = Ui::PhenomenonRow(seen.paths.phenomena[static_cast<std::size_t>(row)],
                seen.shown[static_cast<std::size_t>(row)], seen.hours.shown);
            for (int column = 0; column < texts.size(); ++column)
                ASSERT_EQ(table->model()->index(row, column).data().toString(), texts[column]) << row;
        }
        // Scrolled to its end, the table shows the last row.
        table->scrollToBottom();
        Settle();
        EXPECT_EQ(table->rowAt(table->viewport()->height() - 1), table->model()->rowCount() - 1);
        table->scrollToTop();
    }
}

// What reads the whole chart has its days computed first: the clipboard,
// the table's file, the agenda, the picture's file.
TEST_F(PressFrames, WhatReadsTheWholeChartWaitsForItsDays)
{
    auto* window = open<Ui::frmTrajectoires>("trajectoires");
    type(window, "txtJour", "1");
    type(window, "txtMois", "12");
    type(window, "txtAnnee", "2026");
    type(window, "txtNbJours", "62");
    press(window);
    Settle();
    const auto whole = Ui::PressSatellitePaths(
        { "1", "12", "2026", "62", Almanac::ChartView::Direct, "", "", window->observer().hours() });
    ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(whole));
    const std::size_t rows = std::get<Ui::SatellitePathsSeen>(whole).shown.size();
    auto* table = window->findChild<Ui::PhenomenaTable*>();
    auto* view = window->findChild<QTableView*>("tblPhenomenes");
    QTemporaryDir folder;
    auto lines = [](const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(); };
    auto readFile = [](const QString& name) {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    };
    const std::function<void()> readers[] = {
        [&] {
            view->setFocus();
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(lines(QApplication::clipboard()->text()), static_cast<qsizetype>(rows) + 1);
        },
        [&] {
            const QString name = folder.filePath("phenomenes.csv");
            EXPECT_FALSE(table->saveCsv(name));
            EXPECT_EQ(lines(readFile(name)), static_cast<qsizetype>(rows) + 1);
        },
        [&] {
            // The same file as once every day is computed.
            const QString name = folder.filePath("agenda.ics");
            EXPECT_TRUE(window->exportAgenda(name, 0));
            const QString first = readFile(name);
            EXPECT_TRUE(window->exportAgenda(name, 0));
            EXPECT_EQ(first, readFile(name));
        },
        [&] {
            const QString name = folder.filePath("trajectoires.svg");
            EXPECT_TRUE(window->savePicture(name));
            // The last day's line is drawn whatever is computed: the 62nd
            // day's paths, only once they are.
            EXPECT_TRUE(readFile(name).size() > 0);
            EXPECT_EQ(window->findChild<Ui::SatellitePathsView*>()->paths()->samples.hours.size(),
                std::get<Ui::SatellitePathsSeen>(whole).paths.samples.hours.size());
        },
    };
    for (const auto& read : readers) {
        type(window, "txtJour", "1");
        press(window);
        Settle();
        ASSERT_TRUE(window->restDue());
        read();
        EXPECT_FALSE(window->restDue());
        EXPECT_EQ(view->model()->rowCount(), static_cast<int>(rows));
    }
}

// The scroll bars of the chart and of the table are painted alone, the
// window not beneath them: the style paints every pixel of theirs, at both
// ends and at any position.
TEST_F(PressFrames, TheScrollBarsPaintEveryPixelOfTheirs)
{
    auto* window = open<Ui::frmTrajectoires>("trajectoires");
    type(window, "txtNbJours", "62");
    press(window);
    Settle();
    const QScrollBar* bars[] = { window->findChild<QTableView*>("tblPhenomenes")->verticalScrollBar(),
        window->findChild<QScrollArea*>("scrChart")->verticalScrollBar() };
    for (const QScrollBar* constBar : bars) {
        auto* bar = const_cast<QScrollBar*>(constBar);
        ASSERT_TRUE(bar->isVisible());
        EXPECT_TRUE(bar->testAttribute(Qt::WA_OpaquePaintEvent));
        for (const int value : { bar->minimum(), (bar->minimum() + bar->maximum()) / 2, bar->maximum() }) {
            bar->setValue(value);
            for (const qreal ratio : { 1.0, 2.0 }) {
                QImage image(bar->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::magenta);
                bar->render(&image, {}, {}, QWidget::DrawChildren);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        ASSERT_NE(image.pixelColor(x, y), QColor(Qt::magenta))
                            << x << ", " << y << " at " << value;
            }
        }
    }
}

TEST_F(PressFrames, TheLunarCalendarPaintsItsPagesOnce)
{
    auto* window = open<Ui::frmCalendrier>("calendrier");
    for (bool year : { false, true }) {
        if (year)
            QTest::mouseClick(child<QRadioButton>(window, "optAnnee"), Qt::LeftButton);
        for (const char* text : { "3", "9", "3" }) {
            if (year)
                type(window, "txtAnnee", text == std::string("9") ? "2027" : "2026");
            else
                type(window, "txtMois", text);
            Settle();
            QPushButton* tracer = child<QPushButton>(window, "cmdOk");
            QTest::mousePress(tracer, Qt::LeftButton);
            Settle();
            FrameCounter counter(main.get());
            counter.watch(window->view()->viewport(), "pages");
            counter.pass(tracer);
            counter.pass(window);
            QTest::mouseRelease(tracer, Qt::LeftButton);
            Settle();
            SCOPED_TRACE(std::string(year ? "year " : "month ") + text + ": " + counter.story());
            EXPECT_EQ(counter.frames(), 1);
            EXPECT_EQ(counter.paints("pages"), 1);
        }
    }
}
