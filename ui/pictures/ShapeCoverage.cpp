// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShapeCoverage.h"

#include "PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace Ui {

namespace {

// The shape painted on black in two marking colours: its outline white, its
// inside the darkest grey that is not black.
constexpr std::uint32_t OutlineMark = 0xffffff;
constexpr std::uint32_t InsideMark = 0x010101;

QRgb Opaque(std::uint32_t rgb)
{
    return 0xff000000u | rgb;
}

// The runs of the two marks on a line of the marked image.
void AddRuns(ShapeCoverage& coverage, const QRgb* line, int y, int width)
{
    for (int x = 0; x < width;) {
        const QRgb mark = line[x];
        const int from = x;
        while (x < width && line[x] == mark)
            ++x;
        if (mark == Opaque(InsideMark))
            coverage.inside.push_back({ y, from, x });
        else if (mark == Opaque(OutlineMark))
            coverage.outline.push_back({ y, from, x });
    }
}

void Fill(QImage& image, const std::vector<PixelRun>& runs, std::uint32_t rgb)
{
    const QRgb colour = Opaque(rgb);
    for (const PixelRun& run : runs) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(run.y));
        std::fill(line + run.from, line + run.to, colour);
    }
}

} // namespace

ShapeCoverage CoverageOf(const RecordedShape& shape, QSize size)
{
    QImage marks(size, QImage::Format_RGB32);
    marks.fill(Qt::black);
    RecordedShape marked = shape;
    marked.outline = OutlineMark;
    marked.fill = InsideMark;
    QPainter painter(&marks);
    PainterCanvas canvas(painter);
    Replay(marked, canvas);
    painter.end();
    ShapeCoverage coverage;
    for (int y = 0; y < marks.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
        AddRuns(coverage, line, y, marks.width());
    }
    return coverage;
}

void PaintCoverage(QImage& image, const RecordedShape& shape, const ShapeCoverage& coverage)
{
    Fill(image, coverage.inside, shape.fill);
    Fill(image, coverage.outline, shape.outline);
}

} // namespace Ui
