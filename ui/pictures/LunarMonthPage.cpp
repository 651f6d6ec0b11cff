// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthPage.h"

#include "DrawMoonPhase.h"
#include "Look.h"
#include "PainterCanvas.h"
#include "ScaledSurface.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
constexpr int KeyHeight = 20;
constexpr int GridTop = Margin + TitleHeight + HeadingHeight;
constexpr int Width = 2 * Margin + Columns * CellWidth;
constexpr int Height = GridTop + Rows * CellHeight + KeyHeight + Margin;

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
constexpr int Supersampling = 3;
constexpr int MaxMoonPixels = 256;
constexpr qreal VectorMoonScale = 4;

// Font sizes, logical pixels.
constexpr int TitleSize = 14;
constexpr int HeadingSize = 10;
constexpr int NumberSize = 10;
constexpr int MarkSize = 9;
constexpr int KeySize = 10;

const QColor CellBorder(72, 72, 72);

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

QRectF CellRect(const Almanac::LunarMonth& month, std::size_t index)
{
    const int position = month.firstColumn + static_cast<int>(index);
    return { qreal(Margin + position % Columns * CellWidth), qreal(GridTop + position / Columns * CellHeight),
        qreal(CellWidth), qreal(CellHeight) };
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
        painter.drawText(QRectF(Margin + column * CellWidth, Margin + TitleHeight, CellWidth, HeadingHeight),
            Qt::AlignCenter, QString::fromStdString(Almanac::WeekdayHeading(column)));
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

// The Moon of a day, `side` pixels a side: the phase window's own drawing,
// scaled. It is drawn sharp-edged, as on the window, at Supersampling times
// that size, then reduced by averaging: edges antialiased by the share of
// each pixel that is lit, and a new moon as black as on the window.
QImage MoonPicture(const Almanac::LunarDay& day, int side)
{
    const int fine = side * Supersampling;
    QImage picture(fine, fine, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    PainterCanvas canvas(painter);
    Proc::ScaledSurface surface(canvas, { PictureLeft, PictureTop, 0.0, 0.0, fine / PictureSide });
    double fraction = day.illuminatedFraction;
    Proc::DrawMoonPhase(surface, fraction, day.newMoonFirst);
    painter.end();
    return picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PaintCell(QPainter& painter, const Almanac::LunarMonth& month, std::size_t index)
{
    const QRectF cell = CellRect(month, index);
    const Almanac::LunarDay& day = month.days[index];

    painter.setPen(CellBorder);
    painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));

    painter.setPen(Ui::Look::LabelText);
    painter.setFont(PageFont(NumberSize));
    painter.drawText(QRectF(cell.left() + NumberInset, cell.top() + 1, CellWidth, NumberHeight),
        Qt::AlignLeft | Qt::AlignTop, QString::number(day.day));

    const QRectF square = MoonSquare(month, index);
    painter.drawImage(square, MoonPicture(day, MoonPixels(painter, square.width())));
}

void PaintMarks(QPainter& painter, const Almanac::LunarMonth& month)
{
    painter.setPen(Ui::Look::LabelText);
    painter.setFont(PageFont(MarkSize, true));
    // Two phases on one day cannot happen (half a lunation apart); the last
    // one written would win.
    for (const Almanac::PhaseMark& mark : month.phases) {
        const QRectF cell = CellRect(month, mark.dayIndex);
        painter.drawText(QRectF(cell.left(), cell.top() + MarkTop, CellWidth, MarkHeight), Qt::AlignCenter,
            QString::fromStdString(Almanac::PhaseMarkText(mark)));
    }
}

void PaintKey(QPainter& painter)
{
    const QString key = QString::fromStdString(Almanac::LunarMonthKey());
    const QRectF area(Margin, GridTop + Rows * CellHeight, Width - 2 * Margin, KeyHeight);
    painter.setFont(FittingFont(key, KeySize, false, area.width()));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, key);
}

} // namespace

QSize Size()
{
    return { Width, Height };
}

QRectF MoonSquare(const Almanac::LunarMonth& month, std::size_t index)
{
    const QRectF cell = CellRect(month, index);
    return { cell.left() + (CellWidth - MoonSide) / 2.0, cell.top() + MoonTop, qreal(MoonSide),
        qreal(MoonSide) };
}

void Paint(QPainter& painter, const Almanac::LunarMonth& month)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), Size()), Ui::Look::Background);
    painter.setPen(Ui::Look::LabelText);
    PaintTitle(painter, month);
    PaintHeadings(painter);
    for (std::size_t i = 0; i < month.days.size(); ++i)
        PaintCell(painter, month, i);
    PaintMarks(painter, month);
    painter.setPen(Ui::Look::LabelText);
    PaintKey(painter);
    painter.restore();
}

void PaintFitted(QPainter& painter, const QRectF& area, const Almanac::LunarMonth& month)
{
    const QSizeF page = Size();
    const qreal scale = std::min(area.width() / page.width(), area.height() / page.height());
    painter.save();
    painter.translate(area.left() + (area.width() - page.width() * scale) / 2,
        area.top() + (area.height() - page.height() * scale) / 2);
    painter.scale(scale, scale);
    Paint(painter, month);
    painter.restore();
}

} // namespace Ui::LunarMonthPage
