// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of the Moon's phase as it comes out on a window's image.
#include "DrawMoonPhase.h"
#include "ImageSurface.h"
#include "KeptPixel.h"
#include "TestCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The runs of white (W) and black (B) pixels along a row or a column of the
// square, as "B250-279 W280-339 B340-350"; any other colour is "?".
std::string Runs(const Ui::ImageSurface& surface, bool row, int at)
{
    std::string runs;
    char current = 0;
    int start = 0;
    auto close = [&](int end) {
        if (current)
            runs += (runs.empty() ? "" : " ") + std::string(1, current) + std::to_string(start) + "-"
                + std::to_string(end);
    };
    const int first = row ? 250 : 10, last = row ? 350 : 110;
    for (int i = first; i <= last; ++i) {
        const QColor c = row ? KeptPixel(surface, i, at) : KeptPixel(surface, at, i);
        const char kind = c == QColor(255, 255, 255) ? 'W' : c == QColor(0, 0, 0) ? 'B' : '?';
        if (kind != current) {
            close(i - 1);
            current = kind;
            start = i;
        }
    }
    close(last);
    return runs;
}

std::string CentreRow(const Ui::ImageSurface& surface)
{
    return Runs(surface, true, 60);
}

std::string CentreColumn(const Ui::ImageSurface& surface, int x)
{
    return Runs(surface, false, x);
}

class MoonPicture : public testing::TestWithParam<qreal> {
protected:
    void draw(double k, std::int16_t flag) { Proc::DrawMoonPhase(surface, k, flag); }
    TestCanvas window;
    Ui::ImageSurface surface { window, GetParam() };
};

} // namespace

TEST_P(MoonPicture, LitAndDarkRegionsFollowTheFraction)
{
    struct Row {
        double k;
        std::int16_t flag;
        const char* centreRow; // y = 60
        const char* column; // x = 300, through the poles
    };
    const Row rows[] = {
        // Whole disc lit inside a black rim one pixel wide.
        { 1, 1, "B250-260 W261-339 B340-350", "B10-20 W21-99 B100-110" },
        // Right half lit and a bulge 20 pixels into the left half.
        { 0.75, 0, "B250-279 W280-339 B340-350", "B10-20 W21-99 B100-110" },
        // Exactly half, lit on the left; the terminator at x = 300.
        { 0.5, 1, "B250-260 W261-299 B300-350", "B10-110" },
        // Exactly half, lit on the right.
        { 0.5, 0, "B250-300 W301-339 B340-350", "B10-110" },
        // A crescent on the right, 20 pixels wide with the rim.
        { 0.25, 0, "B250-320 W321-339 B340-350", "B10-110" },
        // New moon: the square is black.
        { 0, 0, "B250-350", "B10-110" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "k " << row.k << ", flag " << row.flag);
        draw(row.k, row.flag);
        EXPECT_EQ(CentreRow(surface), row.centreRow);
        EXPECT_EQ(CentreColumn(surface, 300), row.column);
    }
}

TEST_P(MoonPicture, TheSecondDrawingReplacesTheFirst)
{
    draw(1, 1);
    draw(0, 1);
    for (int x = 250; x <= 350; x += 10)
        EXPECT_EQ(CentreColumn(surface, x), "B10-110") << x;
    draw(0.5, 1);
    draw(0.5, 0);
    EXPECT_EQ(CentreRow(surface), "B250-300 W301-339 B340-350");
    // Nothing is drawn outside the square.
    EXPECT_EQ(KeptPixel(surface, 249, 60), QColor(Qt::transparent));
    EXPECT_EQ(KeptPixel(surface, 300, 111), QColor(Qt::transparent));
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, MoonPicture, testing::Values(1.0, 2.0));
