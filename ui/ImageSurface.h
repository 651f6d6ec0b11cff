// The persistent drawing surface of a tool window.
//
// Drawings go into a kept image in the window's logical pixels, with the origin
// at the top left corner of the client area, and the window paints that image
// behind its controls whenever it is exposed: a drawing survives being covered,
// hidden or resized, and what was drawn outside the current client area
// appears when the window is enlarged. Shapes are drawn opaquely, with lines
// one pixel wide and no antialiasing; the image holds as many device pixels as
// the screen shows per logical pixel, so that the drawing stays sharp on a
// high-density screen.
#pragma once

#include "DrawingSurface.h"

#include <QImage>
#include <QObject>

class ToolWindow;

class ImageSurface : public QObject, public Proc::DrawingSurface {
public:
    // Draws on `window`, which must outlive the surface (a window holds its
    // surface as a member). The image is made at `devicePixelRatio` device
    // pixels per logical pixel, or at the window's own ratio when it is 0.
    explicit ImageSurface(ToolWindow& window, qreal devicePixelRatio = 0);

    // The kept drawing: transparent where nothing has been drawn. It covers
    // every shape drawn so far, clipped to the largest window the screens can
    // show; its device pixel ratio is the one it was made with.
    const QImage& image() const { return image_; }

    // The colour of a logical pixel (the device pixel at its top left corner);
    // transparent where nothing has been drawn.
    QColor pixel(int x, int y) const;

    void FilledBox(int x1, int y1, int x2, int y2, Proc::Rgb colour) override;
    void Circle(float cx, float cy, double radius, Proc::Rgb outline) override;
    void Ellipse(float cx, float cy, double radius, Proc::Rgb outline, float aspect) override;
    void SetLineStyle(Proc::LineStyle style) override;
    void SetFillStyle(Proc::FillStyle style) override;
    void SetFillColour(Proc::Rgb colour) override;
    // Through ToolWindow::setOuterSizeTwips: the client area becomes the outer
    // size less the standard frame.
    void SetOuterSizeTwips(std::int16_t width, std::int16_t height) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An ellipse with semi-axes rx and ry, outlined and filled as the settings say.
    void drawEllipse(float cx, float cy, double rx, double ry, Proc::Rgb outline);
    // Makes the image cover `area` (logical pixels) as far as it may grow.
    void cover(const QRect& area);

    ToolWindow& window_;
    qreal devicePixelRatio_;
    QImage image_;
    Proc::LineStyle lineStyle_ = Proc::LineStyle::Solid;
    Proc::FillStyle fillStyle_ = Proc::FillStyle::Transparent;
    Proc::Rgb fillColour_ { 0, 0, 0 };
};
