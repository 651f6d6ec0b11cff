// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas of a drawing window: the kept image that the drawing procedures
// draw on.
//
// Drawings go into the image in the window's logical pixels, with the origin
// at the top left corner of the client area; the window paints the image
// behind its controls (DrawingWindow), so that a drawing survives being
// covered, hidden or resized, and what was drawn outside the current client
// area appears when the window is enlarged. Shapes are drawn opaquely, with
// lines one pixel wide and no antialiasing; the image holds as many device
// pixels as the screen shows per logical pixel, so that the drawing stays
// sharp on a high-density screen.
#pragma once

#include "DrawingSurface.h"

#include <QImage>
#include <QRect>

class QWidget;

namespace Ui {

class ImageSurface : public Proc::DrawingSurface {
public:
    // The canvas of `window`, which must outlive it (a window holds its canvas
    // as a member) and which it only measures: its size and its device pixel
    // ratio. The image is made at `devicePixelRatio` device pixels
    // per logical pixel, or at the window's own ratio when it is 0.
    explicit ImageSurface(const QWidget& window, qreal devicePixelRatio = 0);

    // The kept drawing: transparent where nothing has been drawn. It covers
    // every shape drawn so far and the client area the drawing last asked
    // for, whatever the screen's size, up to the largest client area a drawing
    // can ask for; its device pixel ratio is the one it was made with.
    const QImage& image() const { return image_; }

    void FilledBox(int x1, int y1, int x2, int y2, Proc::Rgb colour) override;
    void Circle(float cx, float cy, double radius, Proc::Rgb outline) override;
    void Ellipse(float cx, float cy, double radius, Proc::Rgb outline, float aspect) override;
    void SetLineStyle(Proc::LineStyle style) override;
    void SetFillStyle(Proc::FillStyle style) override;
    void SetFillColour(Proc::Rgb colour) override;

    // Makes the image cover a client area of `clientArea` (logical pixels):
    // the one a drawing gives its window.
    void reserve(const QSize& clientArea);

    // The part of the image drawn on since the last call, logical pixels.
    QRect takeDrawn();

    // Forgets every drawing: the image is empty, as before the first.
    void clear();

private:
    // An ellipse with semi-axes rx and ry, outlined and filled as the settings say.
    void drawEllipse(float cx, float cy, double rx, double ry, Proc::Rgb outline);
    // Makes the image cover `area` (logical pixels) as far as it may grow.
    void cover(const QRect& area);

    const QWidget& window_;
    qreal devicePixelRatio_;
    QImage image_;
    QRect drawn_;
    Proc::LineStyle lineStyle_ = Proc::LineStyle::Solid;
    Proc::FillStyle fillStyle_ = Proc::FillStyle::Transparent;
    Proc::Rgb fillColour_ { 0, 0, 0 };
};

} // namespace Ui
