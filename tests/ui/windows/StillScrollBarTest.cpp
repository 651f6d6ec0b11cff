// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scroll bar painted again only when what it shows changes: a range or a
// value that leaves the handle and the arrows as they were paints nothing,
// and what it paints is what the toolkit's own scroll bar paints, pixel for
// pixel at one, two and a fractional number of device pixels a pixel, its
// looks copied from those it kept or painted afresh.
#include "StillScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the paint events a widget receives.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

QImage Rendered(QScrollBar& bar, qreal ratio = 1)
{
    QImage image(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    bar.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

TEST(StillScrollBar, PaintsAgainOnlyWhenItLooksOtherwise)
{
    Ui::StillScrollBar bar(Qt::Vertical);
    QScrollBar plain(Qt::Vertical);
    for (QScrollBar* b : { static_cast<QScrollBar*>(&bar), &plain }) {
        b->resize(14, 600);
        b->setRange(0, 10000);
        b->setPageStep(600);
        // Away from the screen's corner, where its pointer rests: a bar the
        // mouse is on is painted by the toolkit itself.
        b->move(200, 0);
        b->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    ASSERT_FALSE(bar.underMouse());
    // Painted once the second window has taken the focus, which the bar's
    // look (an inactive window's) follows at its next paint.
    QApplication::processEvents();
    bar.repaint();
    Paints paints(&bar);
    struct Step {
        const char* what;
        std::function<void(QScrollBar&)> change;
        bool paints;
    };
    const Step steps[] = {
        { "a few rows more, the handle as long to the pixel", [](QScrollBar& b) { b.setMaximum(10010); },
            false },
        { "a range a third as long", [](QScrollBar& b) { b.setMaximum(3000); }, true },
        { "the handle moved", [](QScrollBar& b) { b.setValue(1500); }, true },
        { "less than a pixel's worth", [](QScrollBar& b) { b.setValue(1501); }, false },
        { "at the end: its arrow greyed", [](QScrollBar& b) { b.setValue(b.maximum()); }, true },
        { "the range back where the value stays at the end", [](QScrollBar& b) { b.setMaximum(3000); },
            false },
        { "a longer handle", [](QScrollBar& b) { b.setPageStep(2000); }, true },
        { "back to the start", [](QScrollBar& b) { b.setValue(0); }, true },
        { "a shorter handle from the start", [](QScrollBar& b) { b.setPageStep(100); }, true },
        { "no range left", [](QScrollBar& b) { b.setMaximum(0); }, true },
        // Looks the bar had before, which it may copy rather than paint.
        { "the shorter handle again", [](QScrollBar& b) { b.setMaximum(3000); }, true },
        { "the handle back where it was", [](QScrollBar& b) { b.setValue(1500); }, true },
        { "the other span again", [](QScrollBar& b) { b.setMaximum(0); }, true },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        paints.count = 0;
        step.change(bar);
        step.change(plain);
        QApplication::processEvents();
        EXPECT_EQ(paints.count > 0, step.paints);
        // What it shows is the toolkit's own scroll bar's, painted whole: on
        // the screen, where only a part may have been painted again, and
        // painted afresh.
        QImage screen = bar.screen()->grabWindow(bar.winId()).toImage();
        screen = screen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(bar.devicePixelRatioF());
        // (The offscreen screen is read back in its logical pixels.)
        if (bar.devicePixelRatioF() == 1) {
            EXPECT_EQ(screen, Rendered(plain));
        }
        for (const qreal ratio : { 1.0, 2.0, 1.5, 2.0, 1.0 }) {
            SCOPED_TRACE(ratio);
            EXPECT_EQ(Rendered(bar, ratio), Rendered(plain, ratio));
        }
    }
    // Held, a new range paints nothing; let go, the handle is painted where
    // it now is, as the toolkit's own bar shows it.
    bar.setMaximum(10000);
    plain.setMaximum(10000);
    QApplication::processEvents();
    bar.hold(true);
    paints.count = 0;
    bar.setMaximum(2000);
    plain.setMaximum(2000);
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    bar.hold(false);
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    if (bar.devicePixelRatioF() == 1) {
        QImage screen = bar.screen()->grabWindow(bar.winId()).toImage();
        screen = screen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(screen, Rendered(plain));
    }
}
