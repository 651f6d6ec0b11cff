// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a press of "Tracer" paints again. The Jupiter window resizes itself to
// its chart: its controls stand still, so only the frame and the uncovered part
// may be painted again, and the screen must then show what a full paint of the
// main window gives. And no label reaches under a button: a press draws the
// released button at once, and a label written by the same press that
// repainted part of it would make the toolkit wait for the display to finish
// drawing the button first.
#include "UiTestSupport.h"
#include "frmJupiter.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void PaintPending()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class ToolWindowRepaint : public testing::Test, public UiFixture {
protected:
    ToolWindowRepaint()
    {
        main->findChild<QAction*>("jupiter")->trigger();
        window = main->findChild<Ui::frmJupiter*>();
    }

    // What the screen shows of the main window, and what painting all of it
    // afresh gives.
    QImage screen() const
    {
        return main->screen()->grabWindow(main->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage fresh() const { return main->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Ui::frmJupiter* window = nullptr;
};

} // namespace

TEST_F(ToolWindowRepaint, ChartResizePaintsOnlyTheFrameAndTheUncoveredPart)
{
    ASSERT_NE(window, nullptr);
    // A main window large enough for every chart below, as after a first
    // chart has grown it: growing the main window paints all of it again.
    main->resize(main->size() + QSize(300, 120));
    // Each of these instants gives the window another size than the one before:
    // larger, then smaller, then larger again.
    const char* const instants[][2] = { { "16", "0" }, { "16", "12" }, { "17", "0" } };
    QSize before = window->size();
    for (const auto& [day, hour] : instants) {
        type(window, "txtJour", day);
        type(window, "txtHeure", hour);
        PaintPending();
        PaintCounter label, field;
        child<QLabel>(window, "Label1")->installEventFilter(&label);
        child(window, "txtMois")->installEventFilter(&field);

        press(window);
        // No caret blinking in a field while the pictures are compared.
        child<QPushButton>(window, "cmdOk")->setFocus();
        PaintPending();

        const QString instant = QStringLiteral("day %1, hour %2").arg(day, hour);
        ASSERT_NE(window->size(), before) << instant.toStdString();
        before = window->size();
        EXPECT_EQ(label.paints, 0) << instant.toStdString();
        EXPECT_EQ(field.paints, 0) << instant.toStdString();
        EXPECT_TRUE(screen() == fresh()) << instant.toStdString();
    }
}

TEST_F(ToolWindowRepaint, NoLabelReachesUnderAButton)
{
    for (const char* item : { "datejj", "jjdate", "nbjours", "datenbj", "phase", "calendrier", "jupiter" })
        main->findChild<QAction*>(QLatin1String(item))->trigger();
    const QList<Ui::ToolWindow*> windows = main->findChildren<Ui::ToolWindow*>();
    ASSERT_EQ(windows.size(), 7);
    for (Ui::ToolWindow* tool : windows)
        for (QLabel* label : tool->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            for (QPushButton* button : tool->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                EXPECT_FALSE(label->geometry().intersects(button->geometry()))
                    << tool->objectName().toStdString() << ": " << label->objectName().toStdString()
                    << " and " << button->objectName().toStdString();
}
