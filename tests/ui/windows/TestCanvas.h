// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest drawing window, to draw on in tests: its two buttons and
// nothing to compute.
#pragma once

#include "DrawingWindow.h"

class TestCanvas : public Ui::DrawingWindow {
public:
    TestCanvas()
        : Ui::DrawingWindow(CanvasKind, Layout)
    {
    }
    using Ui::DrawingWindow::draw;

private:
    static constexpr Ui::ToolWindow::Kind CanvasKind { "TestCanvas", "Canvas", 4080, 2445, 3960, 2040 };
    static constexpr ControlSpec Layout[] = {
        { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
        { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
    };
    void compute() override { }
};
