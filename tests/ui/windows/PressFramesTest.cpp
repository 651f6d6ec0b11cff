// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How many frames a press of "Tracer" takes to reach the screen. The
// satellites' paths and the lunar calendar show a press's results in one
// frame: each of the table, the chart and the pages is painted once, and
// nothing the press changed asks for a second frame after the first (a size
// hint, a layout, the window growing, a scroll bar appearing).
#include "LunarMonthView.h"
#include "UiTestSupport.h"
#include "frmCalendrier.h"
#include "frmTrajectoires.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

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
            counter.watch(window->phenomena()->table().viewport(), "table");
            counter.watch(&window->chart(), "chart");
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
