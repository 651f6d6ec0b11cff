// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painting of a tall gradient, as a tall scroll bar's, and of a scaled
// image: at most one thread more than before while it paints, and none once
// that thread has been idle a while.
#include "PaintingThreads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The threads of this process.
int Threads()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void PaintTallFills()
{
    QImage bar(16, 1200, QImage::Format_RGB32);
    QPainter painter(&bar);
    QLinearGradient gradient(0, 0, 16, 0);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Qt::darkGray);
    painter.fillRect(bar.rect(), gradient);
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QImage page(900, 900, QImage::Format_RGB32);
    QPainter scaled(&page);
    scaled.setRenderHint(QPainter::SmoothPixmapTransform);
    scaled.scale(2.7, 2.9);
    scaled.drawImage(0, 0, picture);
}

TEST(PaintingThreads, AtMostOneWhilePaintingAndNoneOnceIdle)
{
    Ui::LimitPaintingThreads();
    const int before = Threads();
    for (int i = 0; i < 20; ++i) {
        PaintTallFills();
        EXPECT_LE(Threads(), before + 1);
    }
    QElapsedTimer waited;
    waited.start();
    while (Threads() > before && waited.elapsed() < 10 * Ui::PaintingThreadIdleMs)
        QTest::qWait(20);
    EXPECT_LE(Threads(), before);
}

} // namespace
