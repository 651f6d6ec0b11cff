// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixels that a recorded shape covers on an image when PainterCanvas
// paints it there, kept to paint the same shape again without tracing its
// outline anew. Shapes are painted opaque and sharp-edged, so a pixel is
// covered or not whatever was under it, and painting the covered pixels in
// the shape's colours is the same picture.
#pragma once

#include "RecordedDrawing.h"

#include <QSize>

#include <vector>

class QImage;

namespace Ui {

// A run of covered pixels: row y, columns `from` up to `to` (excluded).
struct PixelRun {
    int y = 0, from = 0, to = 0;
};

struct ShapeCoverage {
    // The pixels in the shape's fill colour (an ellipse's inside, left
    // alone by its outline), and those in its outline colour (an ellipse's
    // rim, a whole rectangle).
    std::vector<PixelRun> inside, outline;
};

// What `shape` covers on an image of `size`.
ShapeCoverage CoverageOf(const RecordedShape& shape, QSize size);

// Paints `shape` on `image` (Format_RGB32, of the size its coverage was
// found on) from its coverage.
void PaintCoverage(QImage& image, const RecordedShape& shape, const ShapeCoverage& coverage);

} // namespace Ui
