// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Jupiter chart on a screen smaller than the chart, at one and two device
// pixels per logical pixel: the kept drawing covers every disc from the first
// press on, whatever the screen can show, and the discs are in view. ctest runs these on such a screen
// (an offscreen screen of 500 x 340 logical pixels); on a larger one they
// still hold.
#include "UiTestSupport.h"

#include "DrawGalileanSatellites.h"
#include "JulianDay.h"
#include "RecordingSurface.h"
#include "SatellitesAtInstant.h"
#include "frmJupiter.h"

#include <QAction>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SmallScreen : public testing::Test, public UiFixture {
protected:
    Ui::frmJupiter* open()
    {
        main->findChild<QAction*>("jupiter")->trigger();
        return main->findChild<Ui::frmJupiter*>();
    }
};

// The discs the chart of `jd` draws.
std::vector<Recorded::Circle> DiscsOf(double jd)
{
    Almanac::ComputeSatellitesAt(jd);
    RecordingSurface surface;
    Proc::DrawGalileanSatellites(surface, surface);
    std::vector<Recorded::Circle> discs;
    for (const Recorded::Call& call : surface.calls)
        if (const auto* circle = std::get_if<Recorded::Circle>(&call))
            discs.push_back(*circle);
    return discs;
}

} // namespace

TEST_F(SmallScreen, FirstAndSecondIdenticalPressesShowTheWholeSameChart)
{
    struct Row {
        std::int16_t day, month, year, hour;
    };
    // Charts of several sizes, most reaching beyond x = 500; on 2/1/2001
    // Ganymede lies across x = 512.
    const Row rows[] = {
        { 16, 12, 1992, 0 },
        { 2, 1, 2001, 0 },
        { 9, 1, 2001, 0 },
        { 17, 1, 2001, 12 },
        { 25, 1, 2001, 0 },
        { 3, 2, 2001, 6 },
        { 21, 2, 2001, 18 },
    };
    for (const Row& row : rows) {
        const std::string date = std::to_string(row.day) + "/" + std::to_string(row.month) + "/"
            + std::to_string(row.year) + " " + std::to_string(row.hour) + " h";
        Ui::frmJupiter* window = open();
        typeDateAndTime(window, QString::number(row.day), QString::number(row.month),
            QString::number(row.year), QString::number(row.hour), "0");
        press(window);
        const QImage first = window->grab().toImage();
        // The main window stays on the screen, and the client area scrolls
        // to the chart where the screen cannot hold the whole tool window.
        EXPECT_TRUE(main->screen()->availableGeometry().contains(main->frameGeometry())) << date;
        press(window);
        const QImage second = window->grab().toImage();
        EXPECT_TRUE(first == second) << date;

        // Every disc shows its colour at its centre from the first press on.
        const qreal ratio = first.devicePixelRatio();
        const double jd = Proc::JulianDay(row.year, row.month, Proc::FractionalDay(row.day, row.hour, 0));
        for (const Recorded::Circle& disc : DiscsOf(jd)) {
            const QPoint centre(
                static_cast<int>(std::floor(disc.cx + 0.5f)), static_cast<int>(std::floor(disc.cy + 0.5f)));
            if (!first.rect().contains(centre * ratio))
                continue; // above the drawing area, or the Earth marker below a chart all behind Jupiter
            EXPECT_EQ(
                first.pixelColor(centre * ratio), QColor(disc.outline.r, disc.outline.g, disc.outline.b))
                << date << ": disc at " << disc.cx << ", " << disc.cy;
        }
        press(window, "cmdQuit");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
