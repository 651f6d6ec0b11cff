// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tool window that keeps what is drawn on it: the Moon phase and Jupiter
// windows, whose drawing procedures draw on the window itself.
//
// The window owns the kept image (its canvas), paints it behind its controls
// in paintEvent, and has static contents: everything on it stands at a fixed
// place from its top left corner, so that a resize paints only what it
// uncovers. A drawing procedure runs on the canvas through draw(), after
// which the window paints what it drew; the satellite chart also sets the
// window's outer size, through the window's WindowSize side.
#pragma once

#include "ImageSurface.h"
#include "ToolWindow.h"
#include "WindowSize.h"

namespace Ui {

class DrawingWindow : public ToolWindow, public Proc::WindowSize {
    Q_OBJECT

public:
    // The kept drawing.
    const ImageSurface& drawing() const { return canvas_; }

    // The outer size that a drawing asks for: the kept drawing grows to
    // cover it and the window resizes (resizeToOuterTwips); once the drawing
    // is done the window announces it (drawingResized, the part drawn).
    void SetOuterSizeTwips(std::int16_t width, std::int16_t height) override;

protected:
    DrawingWindow(const Kind& kind, std::span<const ControlSpec> layout, QWidget* parent = nullptr);

    // Runs `drawing` on the canvas, then paints what it drew; returns the
    // part of the client area drawn on (logical pixels).
    template <typename Drawing> QRect draw(Drawing&& drawing)
    {
        resizedByDrawing_ = false;
        drawing(static_cast<Proc::DrawingSurface&>(canvas_));
        const QRect drawn = canvas_.takeDrawn();
        showDrawn(drawn);
        return drawn;
    }

    // Forgets every drawing kept: the window shows what it showed before the
    // first.
    void clearDrawing();

    bool event(QEvent* event) override;
    // The window has painted its background; the drawing goes over it, and
    // the controls, painted afterwards, over the drawing.
    void paintEvent(QPaintEvent* event) override;

private:
    // Paints the part drawn, and announces the size the drawing set.
    void showDrawn(const QRect& drawn);

    ImageSurface canvas_;
    bool resizedByDrawing_ = false;
};

} // namespace Ui
