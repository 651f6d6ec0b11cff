// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthPage.h"

#include "DrawMoonPhase.h"
#include "Look.h"
#include "PainterCanvas.h"
#include "RecordedDrawing.h"
#include "ScaledSurface.h"
#include "ShapeCoverage.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace Ui::LunarMonthPage {

namespace {

// Logical pixels.
constexpr int Margin = 8;
constexpr int TitleHeight = 24;
constexpr int HeadingHeight = 16;
constexpr int CellWidth = 60;
constexpr int CellHeight = 58;
constexpr int Columns = 7;
constexpr int Rows = 6; // the most a month takes
constexpr int KeyLineHeight = 15;
constexpr int KeyHeight = 2 * KeyLineHeight + 2;
constexpr int GridTop = Margin + TitleHeight + HeadingHeight;
constexpr int Width = 2 * Margin + Columns * CellWidth;
// At a place, two lines more a cell: the moonrise, then the moonset.
constexpr int RiseSetLineHeight = 10;
constexpr int RiseSetHeight = 2 * RiseSetLineHeight;

bool WithRiseSet(const Almanac::LunarMonth& month)
{
    return !month.riseMarks.empty();
}
int CellHeightOf(bool riseSet)
{
    return CellHeight + (riseSet ? RiseSetHeight : 0);
}

// Within a cell: the day's number at the top left, the Moon's square under
// it, the phase time at the bottom.
constexpr int NumberInset = 4;
constexpr int NumberHeight = 12;
constexpr int MoonSide = 34;
constexpr int MoonTop = 12;
constexpr int MarkTop = 47;
constexpr int MarkHeight = 11;

// The square of the phase window's picture, its pixels: from (250, 10),
// 101 pixels a side, border included.
constexpr double PictureLeft = 250, PictureTop = 10, PictureSide = 101;
// The Moon is drawn this many times finer than shown, and shown with at most
// MaxMoonPixels a side (a printed page's Moon stays a small image).
constexpr int Supersampling = 2;
constexpr int MaxMoonPixels = 256;
constexpr qreal VectorMoonScale = 4;
// A shape painted more often than this on a page is traced once and painted
// again from the pixels it covered: finding them costs about two tracings.
constexpr int CoverageAfter = 2;

// Font sizes, logical pixels.
constexpr int TitleSize = 14;
constexpr int HeadingSize = 10;
constexpr int NumberSize = 10;
constexpr int MarkSize = 9;
constexpr int RiseSetSize = 9;
constexpr int KeySize = 10;

// The colours of a medium.
struct Palette {
    QColor ground, text, cellBorder;
    // The Moon: its dark part, and the square around the disc.
    QColor darkMoon, moonSquare;
};

const Palette ScreenPalette { Ui::Look::Background, Ui::Look::LabelText, QColor(72, 72, 72), Qt::black,
    Qt::black };
const Palette PaperPalette { Qt::white, Qt::black, QColor(150, 150, 150), QColor(72, 72, 72), Qt::white };

const Palette& PaletteOf(const Style& style)
{
    return style.medium == Medium::Paper ? PaperPalette : ScreenPalette;
}

QFont PageFont(int pixelSize, bool bold = false)
{
    QFont font = Ui::Look::ControlFont();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A font of `pixelSize` or smaller, so that `text` fits `width`.
QFont FittingFont(const QString& text, int pixelSize, bool bold, qreal width)
{
    QFont font = PageFont(pixelSize, bold);
    while (pixelSize > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font = PageFont(--pixelSize, bold);
    return font;
}

void PaintTitle(QPainter& painter, const Almanac::LunarMonth& month)
{
    const QString title = QString::fromStdString(Almanac::MonthTitle(month));
    const QRectF area(Margin, Margin, Width - 2 * Margin, TitleHeight);
    painter.setFont(FittingFont(title, TitleSize, true, area.width()));
    painter.drawText(area, Qt::AlignCenter, title);
}

void PaintHeadings(QPainter& painter)
{
    painter.setFont(PageFont(HeadingSize));
    for (int column = 0; column < Columns; ++column)
        painter.drawText(
            HeadingRect(column), Qt::AlignCenter, QString::fromStdString(Almanac::WeekdayHeading(column)));
}

// How many pixels a side the Moon's picture takes for `length` painter units:
// the device pixels it covers on a screen or an image; on a vector page (SVG,
// PDF, a printer), which may be enlarged, at least VectorMoonScale per unit.
// At most MaxMoonPixels.
int MoonPixels(const QPainter& painter, qreal length)
{
    qreal scale
        = painter.device()->devicePixelRatioF() * std::sqrt(std::abs(painter.worldTransform().determinant()));
    if (painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster)
        scale = std::max(scale, VectorMoonScale);
    return std::clamp(
        static_cast<int>(std::ceil(length * std::max(scale, 1.0))), static_cast<int>(length), MaxMoonPixels);
}

// The phase window's disc in its picture: centre (300, 60), radius 40, the
// rim one pixel wide, each pixel counted from its centre.
constexpr double DiscCentreX = 300.5 - PictureLeft, DiscCentreY = 60.5 - PictureTop, DiscRadius = 40.5;

// On paper the drawing's black becomes the dark grey of the Moon's dark part
// inside the disc and the paper's white around it. The drawing has only its
// two colours, sharp-edged, so each pixel is one or the other.
void ToPaper(QImage& picture, double scale, const Palette& palette)
{
    const QRgb black = qRgb(0, 0, 0), dark = palette.darkMoon.rgb(), around = palette.moonSquare.rgb();
    const double cx = DiscCentreX * scale, cy = DiscCentreY * scale,
                 r2 = DiscRadius * scale * DiscRadius * scale;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const double dy = y + 0.5 - cy;
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] != black)
                continue;
            const double dx = x + 0.5 - cx;
            line[x] = dx * dx + dy * dy <= r2 ? dark : around;
        }
    }
}

// The picture reduced Supersampling times in each direction, each pixel the
// average of the fine pixels it covers, into `shown`. The Moon's pictures
// hold greys only (black, white, the paper's dark grey): one channel is
// averaged.
void Reduce(const QImage& fine, QImage& shown)
{
    const int side = shown.width();
    constexpr int Samples = Supersampling * Supersampling;
    for (int y = 0; y < side; ++y) {
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const QRgb* rows[Supersampling];
        for (int j = 0; j < Supersampling; ++j)
            rows[j] = reinterpret_cast<const QRgb*>(fine.constScanLine(y * Supersampling + j));
        for (int x = 0; x < side; ++x) {
            int sum = 0;
            for (const QRgb* row : rows)
                for (int i = x * Supersampling; i < (x + 1) * Supersampling; ++i)
                    sum += qBlue(row[i]);
            const int grey = (sum + Samples / 2) / Samples;
            out[x] = qRgb(grey, grey, grey);
        }
    }
}

// How many shapes two drawings begin with in common.
std::size_t SharedShapes(const RecordedDrawing& a, const RecordedDrawing& b)
{
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

// A shape's place and size, whatever its colours.
RecordedShape Outline(RecordedShape shape)
{
    shape.outline = shape.fill = 0;
    return shape;
}

// A drawing's turn: from the picture kept after `start` of its shapes, its
// other shapes; the picture after `keep` of them kept for the next (none
// when 0).
struct Turn {
    std::size_t drawing = 0, start = 0, keep = 0;
};

// The drawings in the order of their shapes, each painted from where it
// parts from the one before: a shape that several begin with is painted once.
std::vector<Turn> Turns(const std::vector<RecordedDrawing>& drawings)
{
    std::vector<std::size_t> order(drawings.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return drawings[a] < drawings[b]; });
    std::vector<Turn> turns;
    // How many shapes each kept picture holds, the most last.
    std::vector<std::size_t> kept { 0 };
    for (std::size_t k = 0; k < order.size(); ++k) {
        const RecordedDrawing& drawing = drawings[order[k]];
        const std::size_t from = k == 0 ? 0 : SharedShapes(drawings[order[k - 1]], drawing);
        const std::size_t next = k + 1 < order.size() ? SharedShapes(drawing, drawings[order[k + 1]]) : 0;
        while (kept.back() > from)
            kept.pop_back();
        const std::size_t start = kept.back();
        const std::size_t keep = next > start ? next : 0;
        if (keep > 0)
            kept.push_back(keep);
        turns.push_back({ order[k], start, keep });
    }
    return turns;
}

// The Moons of the month's days, `side` pixels a side, each on its square:
// the phase window's own drawing of each, scaled, turned left to right for
// the southern hemisphere. Each is drawn sharp-edged, as on the window, at
// Supersampling times that size, then reduced by averaging: edges
// antialiased by the share of each pixel that is lit, and a new moon as black
// as on the window.
// What many Moons begin with (the square, the disc, the dark half) is painted
// once a page (Turns); a shape painted again in many of them (the rim) is
// traced once, and painted again from the pixels it covered.
void PaintMoons(QPainter& page, const Almanac::LunarMonth& month, int side, const Style& style)
{
    const int fine = side * Supersampling;
    const double scale = fine / PictureSide;
    std::vector<RecordedDrawing> drawings;
    for (const Almanac::LunarDay& day : month.days) {
        RecordingCanvas recording;
        Proc::ScaledSurface surface(recording, { PictureLeft, PictureTop, 0.0, 0.0, scale });
        double fraction = day.illuminatedFraction;
        Proc::DrawMoonPhase(surface, fraction, day.newMoonFirst);
        drawings.push_back(recording.drawing());
    }
    const std::vector<Turn> turns = Turns(drawings);
    std::map<RecordedShape, int> uses;
    for (const Turn& turn : turns)
        for (std::size_t s = turn.start; s < drawings[turn.drawing].size(); ++s)
            ++uses[Outline(drawings[turn.drawing][s])];

    QImage picture(fine, fine, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QImage shown(side, side, QImage::Format_RGB32);
    std::map<RecordedShape, ShapeCoverage> coverages;
    std::vector<std::pair<std::size_t, QImage>> kept { { 0, picture.copy() } };
    for (const Turn& turn : turns) {
        const RecordedDrawing& drawing = drawings[turn.drawing];
        while (kept.back().first > turn.start)
            kept.pop_back();
        std::copy_n(kept.back().second.constBits(), picture.sizeInBytes(), picture.bits());
        QPainter painter(&picture);
        PainterCanvas canvas(painter);
        for (std::size_t s = turn.start; s < drawing.size(); ++s) {
            const RecordedShape& shape = drawing[s];
            const RecordedShape outline = Outline(shape);
            if (uses[outline] > CoverageAfter) {
                auto known = coverages.find(outline);
                if (known == coverages.end())
                    known = coverages.emplace(outline, CoverageOf(outline, picture.size())).first;
                PaintCoverage(picture, shape, known->second);
            } else {
                Replay(shape, canvas);
            }
            if (s + 1 == turn.keep)
                kept.emplace_back(turn.keep, picture.copy());
        }
        painter.end();
        if (style.medium == Medium::Paper)
            ToPaper(picture, scale, PaletteOf(style));
        Reduce(picture, shown);
        const QRectF square = MoonSquare(month, turn.drawing);
        if (style.hemisphere == Hemisphere::South)
            page.drawImage(square, shown.mirrored(true, false));
        else
            page.drawImage(square, shown);
    }
}

// A day's number as a text laid out once in the run: each page writes the
// same thirty-one numbers in the same font (the painter lays a text out
// again only for another transformation). Drawn at the top left of the
// cell's text box, the pixels are those of drawing the text in that box.
const QStaticText& DayNumberText(int day)
{
    static std::array<QStaticText, 32> texts;
    QStaticText& text = texts.at(static_cast<std::size_t>(day));
    if (text.text().isEmpty()) {
        text.setText(QString::number(day));
        text.setTextFormat(Qt::PlainText);
    }
    return text;
}

// The days' numbers, at the top left of their cells.
void PaintNumbers(QPainter& painter, const Almanac::LunarMonth& month)
{
    painter.setFont(PageFont(NumberSize));
    for (std::size_t i = 0; i < month.days.size(); ++i) {
        const QRectF cell = CellRect(month, i);
        painter.drawStaticText(
            QPointF(cell.left() + NumberInset, cell.top() + 1), DayNumberText(month.days[i].day));
    }
}

// The moonrise and the moonset under the phase's line, one a line.
void PaintRisesAndSets(QPainter& painter, const Almanac::LunarMonth& month)
{
    painter.setFont(PageFont(RiseSetSize));
    for (std::size_t i = 0; i < month.days.size() && i < month.riseMarks.size(); ++i) {
        const QRectF cell = CellRect(month, i);
        const double top = cell.top() + CellHeight - 1;
        painter.drawText(QRectF(cell.left(), top, CellWidth, RiseSetLineHeight), Qt::AlignCenter,
            QString::fromStdString(month.riseMarks[i]));
        painter.drawText(QRectF(cell.left(), top + RiseSetLineHeight, CellWidth, RiseSetLineHeight),
            Qt::AlignCenter, QString::fromStdString(month.setMarks.at(i)));
    }
}

void PaintMarks(QPainter& painter, const Almanac::LunarMonth& month)
{
    painter.setFont(PageFont(MarkSize, true));
    // Two phases on one day cannot happen (a week apart); the last one
    // written would win.
    for (const Almanac::PhaseMark& mark : month.phases) {
        const QRectF cell = CellRect(month, mark.dayIndex);
        painter.drawText(QRectF(cell.left(), cell.top() + MarkTop, CellWidth, MarkHeight), Qt::AlignCenter,
            QString::fromStdString(Almanac::PhaseMarkText(mark)));
    }
}

// Two lines: what the marks stand for; the times' note, the hemisphere seen
// from when it is the southern one, and the page's number on the right.
void PaintKey(
    QPainter& painter, const Almanac::LunarMonth& month, const Style& style, const QString& pageNumber)
{
    const QRectF area(
        Margin, GridTop + Rows * CellHeightOf(WithRiseSet(month)), Width - 2 * Margin, KeyHeight);
    const QRectF first(area.left(), area.top() + 1, area.width(), KeyLineHeight);
    const QRectF second = first.translated(0, KeyLineHeight);
    const QString key = QString::fromStdString(Almanac::LunarMonthKey());
    painter.setFont(FittingFont(key, KeySize, false, first.width()));
    painter.drawText(first, Qt::AlignLeft | Qt::AlignVCenter, key);

    QString note
        = QString::fromStdString(month.timeNote.empty() ? Almanac::LunarMonthTimeNote() : month.timeNote);
    if (style.hemisphere == Hemisphere::South)
        note += QStringLiteral(" Lune vue de l'hémisphère sud.");
    const QFont font = PageFont(KeySize);
    const qreal numberWidth
        = pageNumber.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(pageNumber) + 8;
    painter.setFont(FittingFont(note, KeySize, false, second.width() - numberWidth));
    painter.drawText(second, Qt::AlignLeft | Qt::AlignVCenter, note);
    if (!pageNumber.isEmpty()) {
        painter.setFont(font);
        painter.drawText(second, Qt::AlignRight | Qt::AlignVCenter, pageNumber);
    }
}

} // namespace

QSize Size(bool riseSet)
{
    return { Width, GridTop + Rows * CellHeightOf(riseSet) + KeyHeight + Margin };
}

QSize Size(const Almanac::LunarMonth& month)
{
    return Size(WithRiseSet(month));
}

QRectF HeadingRect(int column)
{
    return { qreal(Margin + column * CellWidth), qreal(Margin + TitleHeight), qreal(CellWidth),
        qreal(HeadingHeight) };
}

QRectF CellRect(const Almanac::LunarMonth& month, std::size_t index)
{
    const int position = month.firstColumn + static_cast<int>(index);
    const int height = CellHeightOf(WithRiseSet(month));
    return { qreal(Margin + position % Columns * CellWidth), qreal(GridTop + position / Columns * height),
        qreal(CellWidth), qreal(height) };
}

QRectF MoonSquare(const Almanac::LunarMonth& month, std::size_t index)
{
    const QRectF cell = CellRect(month, index);
    return { cell.left() + (CellWidth - MoonSide) / 2.0, cell.top() + MoonTop, qreal(MoonSide),
        qreal(MoonSide) };
}

void Paint(QPainter& painter, const Almanac::LunarMonth& month, const Style& style, const QString& pageNumber)
{
    const Palette& palette = PaletteOf(style);
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), Size(month)), palette.ground);
    painter.setPen(palette.text);
    PaintTitle(painter, month);
    PaintHeadings(painter);
    painter.setPen(palette.cellBorder);
    for (std::size_t i = 0; i < month.days.size(); ++i)
        painter.drawRect(CellRect(month, i).adjusted(0.5, 0.5, -0.5, -0.5));
    PaintMoons(painter, month, MoonPixels(painter, MoonSide), style);
    painter.setPen(palette.text);
    PaintNumbers(painter, month);
    PaintMarks(painter, month);
    PaintRisesAndSets(painter, month);
    PaintKey(painter, month, style, pageNumber);
    painter.restore();
}

void PaintFitted(QPainter& painter, const QRectF& area, const Almanac::LunarMonth& month, const Style& style,
    const QString& pageNumber)
{
    const QSizeF page = Size(month);
    const qreal scale = std::min(area.width() / page.width(), area.height() / page.height());
    painter.save();
    painter.translate(area.left() + (area.width() - page.width() * scale) / 2,
        area.top() + (area.height() - page.height() * scale) / 2);
    painter.scale(scale, scale);
    Paint(painter, month, style, pageNumber);
    painter.restore();
}

} // namespace Ui::LunarMonthPage
