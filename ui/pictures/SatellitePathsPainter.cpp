// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPainter.h"

#include "DrawGalileanSatellites.h"
#include "GalileanL12.h"
#include "Look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace Ui {

namespace {

QColor ToColour(Proc::Rgb c)
{
    return { c.r, c.g, c.b };
}

// The colours of one ground: the screen's black, or paper's white, where the
// satellites' light colours would not read and darker ones of the same hue
// stand for them.
struct Palette {
    QColor ground, text, dayLine, band, bandEdge;
    std::array<QColor, 4> satellites;
    // At an observer's place: the night's ground, and the band while Jupiter
    // is under the horizon.
    QColor night, bandDown;
};

Palette PaletteFor(bool paper)
{
    if (paper)
        return { Qt::white, Qt::black, QColor(176, 176, 176), QColor(255, 208, 208),
            ToColour(Proc::JupiterColour),
            { QColor(64, 64, 64), QColor(0, 130, 150), QColor(0, 140, 0), QColor(175, 130, 0) },
            QColor(228, 232, 244), QColor(255, 240, 240) };
    return { Qt::black, Look::LabelText, QColor(96, 96, 96), ToColour(Proc::JupiterColour),
        ToColour(Proc::JupiterColour),
        { ToColour(Proc::SatelliteColours[0]), ToColour(Proc::SatelliteColours[1]),
            ToColour(Proc::SatelliteColours[2]), ToColour(Proc::SatelliteColours[3]) },
        QColor(18, 26, 64), QColor(96, 0, 0) };
}

// A shadow: its satellite's colour darkened this much (percent), on the band.
constexpr int ShadowDarkness = 300;

// Printed pages: margins, the width of a line and the text, in inches and points.
constexpr double PageDayLabelWidth = 0.6;
constexpr double PageMargin = 0.1;
constexpr double PageLineWidth = 1.0 / 96;
constexpr int PageFontPoints = 8;
constexpr double PageLineSpacing = 1.3;
constexpr double PointsPerInch = 72;

// The whole picture: its scale across.
constexpr double PicturePixelsPerRadius = 8;
constexpr double PictureDayLabelWidth = 52;

// The window's chart: its smallest scales.
constexpr double ViewMinPixelsPerRadius = 5;
constexpr double ViewMinPixelsPerHour = 1.5;

// The scale of X above the chart, every ten radii.
constexpr int ScaleStep = 10;
// Hour ticks: a short one each hour when there is room, a longer one every six.
constexpr double HourTickMinSpacing = 2.5;
constexpr int LongTickHours = 6;

const char* const MonthAbbreviations[]
    = { "janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc." };

QString Month(int month)
{
    return QString::fromUtf8(MonthAbbreviations[std::clamp(month, 1, 12) - 1]);
}

// The rows above the chart: the title and the key when titled, then the
// scale's row.
double HeaderHeight(double lineHeight, bool titled)
{
    return lineHeight * (titled ? 4.6 : 1.3);
}

// The screen's fonts: a line's height in logical pixels.
void SetScreenFont(PathsChartLayout& layout)
{
    layout.font = Look::ControlFont();
    layout.lineHeight = QFontMetricsF(layout.font).height();
}

// The days from index `first` to `last` of the chart, with their lines'
// hours.
void ShowDays(PathsChartLayout& layout, const Almanac::SatellitePaths& paths, int first, int last)
{
    layout.firstDay = first;
    layout.lastDay = last;
    auto hoursOf = [&](int d) {
        const auto index = static_cast<std::size_t>(d);
        return index < paths.dayLines.size() ? paths.dayLines[index].hours : d * Almanac::HoursPerDay;
    };
    layout.firstHours = hoursOf(first);
    layout.lastHours = hoursOf(last);
}

// The hours by which the days shown are longer than 24 hours a day (fewer
// when shorter).
double ExtraHours(const PathsChartLayout& layout)
{
    return layout.lastHours - layout.firstHours - (layout.lastDay - layout.firstDay) * Almanac::HoursPerDay;
}

// The part of a run within the hours shown, with one point beyond each end
// so that the line reaches the edge; mirrored left to right when `sign` is -1.
QPolygonF VisiblePart(
    const Almanac::PathSegment& run, const PathsChartLayout& layout, double sign, double from, double to)
{
    if (run.points.back().hours < from || run.points.front().hours > to)
        return {};
    QPolygonF line;
    const std::size_t n = run.points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const bool after = k + 1 < n && run.points[k + 1].hours >= from;
        const bool before = k > 0 && run.points[k - 1].hours <= to;
        const double h = run.points[k].hours;
        if ((h >= from && h <= to) || (h < from && after) || (h > to && before))
            line << layout.toPainter({ sign * run.points[k].x, h });
    }
    return line;
}

void PaintHeader(QPainter& painter, const Almanac::SatellitePaths& paths, const PathsChartLayout& layout,
    const Palette& colours, double left, double right)
{
    const double line = layout.lineHeight;
    const bool direct = paths.view == Almanac::ChartView::Direct;
    painter.setPen(colours.text);
    double top = 0;
    if (layout.titled) {
        QFont bold = layout.font;
        bold.setBold(true);
        painter.setFont(bold);
        const QRectF row(layout.margin, 0, right - layout.margin, line);
        QString title = PathsTitle(paths) + QStringLiteral(", ") + PathsViewName(paths.view)
            + QStringLiteral(", ") + QString::fromStdString(paths.hoursName);
        if (!paths.samples.precise)
            title += QStringLiteral(" — ") + ReducedPrecisionWords();
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(layout.font);
        if (layout.pages > 0)
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                QStringLiteral("page %1 / %2").arg(layout.page).arg(layout.pages));
        // The key: a stroke of each satellite's colour before its name, then
        // Jupiter's band and a shadow.
        const double y = line * 1.6;
        double x = layout.margin;
        const double stroke = line * 0.9;
        auto entry = [&](const QColor& colour, double width, const QString& name) {
            painter.setPen(QPen(colour, width));
            painter.drawLine(QPointF(x, y), QPointF(x + stroke, y));
            x += stroke + line * 0.3;
            painter.setPen(colours.text);
            const double w = painter.fontMetrics().horizontalAdvance(name);
            painter.drawText(QRectF(x, y - line / 2, w + 1, line), Qt::AlignLeft | Qt::AlignVCenter, name);
            x += w + line * 0.7;
        };
        static const char* const Names[] = { "Io", "Europe", "Ganymède", "Callisto" };
        for (int i = 0; i < 4; ++i)
            entry(colours.satellites[i], 2 * layout.lineWidth, QString::fromUtf8(Names[i]));
        entry(colours.band, line * 0.6, QStringLiteral("Jupiter"));
        entry(colours.satellites[1].darker(ShadowDarkness), 2 * layout.lineWidth, QStringLiteral("ombre"));
        // The unit of the scale, on its own row above it.
        painter.drawText(QRectF(left, line * 2.3, right - left, line), Qt::AlignCenter,
            QStringLiteral("X en rayons de Jupiter"));
        top = line * 3.3;
    }
    // The scale's row: E and O at the sides, X in radii between.
    const QRectF row(left, top, right - left, line);
    painter.setPen(colours.text);
    painter.drawText(
        row, Qt::AlignLeft | Qt::AlignVCenter, direct ? QStringLiteral("E") : QStringLiteral("O"));
    painter.drawText(
        row, Qt::AlignRight | Qt::AlignVCenter, direct ? QStringLiteral("O") : QStringLiteral("E"));
    // On the window, beyond the precise theory's years, the words that say
    // so in place of the unit.
    const QString unit = !layout.titled && !paths.samples.precise ? ReducedPrecisionWords()
                                                                  : QStringLiteral("X en rayons de Jupiter");
    const double unitWidth = painter.fontMetrics().horizontalAdvance(unit);
    const double centre = layout.toPainter({ 0, 0 }).x();
    const double sign = direct ? 1 : -1;
    const double bottom = layout.headerHeight;
    for (int r = -20; r <= 20; r += ScaleStep) {
        const double x = layout.toPainter({ sign * r, 0 }).x();
        painter.setPen(QPen(colours.dayLine, layout.lineWidth));
        painter.drawLine(QPointF(x, bottom - line * 0.25), QPointF(x, bottom));
        if (r == 0)
            continue;
        painter.setPen(colours.text);
        painter.drawText(
            QRectF(x - line * 1.5, top, line * 3, line), Qt::AlignCenter, QString::number(std::abs(r)));
    }
    // The unit about 0, where the figures leave room for it (a picture that
    // stands alone has it in its key).
    if (!layout.titled
        && unitWidth < std::fabs(layout.toPainter({ ScaleStep, 0 }).x() - centre) * 2 - line * 2)
        painter.drawText(QRectF(centre - unitWidth / 2, top, unitWidth, line), Qt::AlignCenter, unit);
}

} // namespace

QSizeF PathsChartLayout::size() const
{
    return { dayLabelWidth + 2 * HalfWidthRadii * pixelsPerRadius + margin,
        headerHeight + (daysHeld * Almanac::HoursPerDay + extraHoursHeld) * pixelsPerHour + margin };
}

QPointF PathsChartLayout::toPainter(Almanac::PathPoint point) const
{
    const double centre = dayLabelWidth + HalfWidthRadii * pixelsPerRadius;
    return { centre + point.x * pixelsPerRadius, headerHeight + (point.hours - firstHours) * pixelsPerHour };
}

double PathsChartLayout::hoursAt(double y) const
{
    const double hours = firstHours + (y - headerHeight) / pixelsPerHour;
    return std::clamp(hours, firstHours, lastHours);
}

PathsChartLayout ViewLayout(const Almanac::SatellitePaths& paths, const QSizeF& viewport)
{
    PathsChartLayout layout;
    SetScreenFont(layout);
    layout.headerHeight = HeaderHeight(layout.lineHeight, false);
    ShowDays(layout, paths, 0, paths.days);
    layout.daysHeld = paths.days;
    layout.extraHoursHeld = ExtraHours(layout);
    layout.pixelsPerRadius = std::max(ViewMinPixelsPerRadius,
        (viewport.width() - layout.dayLabelWidth - layout.margin) / (2 * PathsChartLayout::HalfWidthRadii));
    // The whole chart, when short, with its days' hours as they are.
    const int shown = std::min(paths.days, DaysInView);
    const double extra = paths.days <= DaysInView ? layout.extraHoursHeld : 0;
    layout.pixelsPerHour = std::max(ViewMinPixelsPerHour,
        (viewport.height() - layout.headerHeight - layout.margin) / (shown * Almanac::HoursPerDay + extra));
    return layout;
}

PathsChartLayout ScreenLayout(const Almanac::SatellitePaths& paths)
{
    PathsChartLayout layout;
    SetScreenFont(layout);
    layout.titled = true;
    layout.headerHeight = HeaderHeight(layout.lineHeight, true);
    layout.dayLabelWidth = PictureDayLabelWidth;
    layout.pixelsPerRadius = PicturePixelsPerRadius;
    ShowDays(layout, paths, 0, paths.days);
    layout.daysHeld = paths.days;
    layout.extraHoursHeld = ExtraHours(layout);
    return layout;
}

std::vector<PathsChartLayout> PageLayouts(
    const Almanac::SatellitePaths& paths, const QRectF& page, double dotsPerInch)
{
    PathsChartLayout layout;
    layout.font = Look::ControlFont();
    layout.font.setPointSizeF(PageFontPoints);
    layout.titled = true;
    layout.paper = true;
    // A line of text in the device's units: the points at its resolution,
    // with the font's spacing.
    layout.lineHeight = PageFontPoints * PageLineSpacing / PointsPerInch * dotsPerInch;
    layout.headerHeight = HeaderHeight(layout.lineHeight, true);
    layout.dayLabelWidth = PageDayLabelWidth * dotsPerInch;
    layout.margin = PageMargin * dotsPerInch;
    layout.lineWidth = PageLineWidth * dotsPerInch;
    // Every page has the scales of a full month, the last one too.
    layout.daysHeld = std::min(paths.days, DaysPerPage);
    layout.pixelsPerRadius
        = (page.width() - layout.dayLabelWidth - layout.margin) / (2 * PathsChartLayout::HalfWidthRadii);

    std::vector<PathsChartLayout> pages;
    for (int first = 0; first < paths.days; first += DaysPerPage) {
        ShowDays(layout, paths, first, std::min(first + DaysPerPage, paths.days));
        pages.push_back(layout);
    }
    // A page whose days are longer than 24 hours a day (one where the
    // clocks go back) sets the scale of all.
    for (const PathsChartLayout& p : pages)
        layout.extraHoursHeld = std::max(layout.extraHoursHeld, ExtraHours(p));
    layout.pixelsPerHour = (page.height() - layout.headerHeight - layout.margin)
        / (layout.daysHeld * Almanac::HoursPerDay + layout.extraHoursHeld);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i].extraHoursHeld = layout.extraHoursHeld;
        pages[i].pixelsPerHour = layout.pixelsPerHour;
        pages[i].page = static_cast<int>(i) + 1;
        pages[i].pages = static_cast<int>(pages.size());
    }
    return pages;
}

QString PathsTitle(const Almanac::SatellitePaths& paths)
{
    auto date = [](const Almanac::DayLine& d) {
        return QStringLiteral("%1 %2 %3").arg(d.day).arg(Month(d.month)).arg(d.year);
    };
    const Almanac::DayLine& first = paths.dayLines.front();
    const Almanac::DayLine& last = paths.dayLines.at(static_cast<std::size_t>(std::max(0, paths.days - 1)));
    if (paths.days == 1)
        return QStringLiteral("Satellites de Jupiter — le %1").arg(date(first));
    return QStringLiteral("Satellites de Jupiter — du %1 au %2").arg(date(first), date(last));
}

QString ReducedPrecisionWords()
{
    return QStringLiteral("précision réduite avant %1 et après %2")
        .arg(Almanac::L12PreciseFirstYear)
        .arg(Almanac::L12PreciseLastYear);
}

QString PathsViewName(Almanac::ChartView view)
{
    return view == Almanac::ChartView::Direct ? QStringLiteral("vue directe")
                                              : QStringLiteral("vue télescope (inversée)");
}

QColor NightColour(bool paper)
{
    return PaletteFor(paper).night;
}

void PaintSatellitePathsHeader(
    QPainter& painter, const Almanac::SatellitePaths& paths, const PathsChartLayout& layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const Palette colours = PaletteFor(layout.paper);
    const QSizeF size = layout.size();
    painter.fillRect(QRectF(0, 0, size.width(), layout.headerHeight), colours.ground);
    painter.setFont(layout.font);
    PaintHeader(painter, paths, layout, colours, layout.dayLabelWidth, size.width() - layout.margin);
    painter.restore();
}

void PaintSatellitePaths(
    QPainter& painter, const Almanac::SatellitePaths& paths, const PathsChartLayout& layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const Palette colours = PaletteFor(layout.paper);
    const QSizeF size = layout.size();
    painter.fillRect(QRectF(QPointF(0, 0), size), colours.ground);
    painter.setFont(layout.font);

    const double top = layout.headerHeight;
    const double bottom = layout.toPainter({ 0, layout.lastHours }).y();
    const double left = layout.dayLabelWidth;
    const double right = size.width() - layout.margin;
    PaintHeader(painter, paths, layout, colours, left, right);

    // A line and the date at each 0 h: the day of the month, with the month
    // at the first line shown and wherever it changes.
    const double line = layout.lineHeight;
    const double from = layout.firstHours, to = layout.lastHours;
    // A line or a label at `y` reaches less than a line of text above and
    // below it: those wholly outside the part exposed are not drawn.
    double exposedTop = 0, exposedBottom = size.height();
    if (painter.hasClipping()) {
        const QRectF clip = painter.clipBoundingRect();
        exposedTop = clip.top() - line;
        exposedBottom = clip.bottom() + line;
    }
    auto exposed = [&](double y) { return y >= exposedTop && y <= exposedBottom; };
    // At an observer's place, the night's hours under the lines.
    auto hoursRect = [&](const Almanac::HourSpan& span, double x0, double x1) {
        const double y0 = layout.toPainter({ 0, std::max(span.from, from) }).y();
        const double y1 = layout.toPainter({ 0, std::min(span.to, to) }).y();
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    };
    if (paths.sky)
        for (const Almanac::HourSpan& dark : paths.sky->dark)
            if (dark.to > from && dark.from < to)
                painter.fillRect(hoursRect(dark, left, right), colours.night);
    int shownMonth = 0;
    for (const Almanac::DayLine& day : paths.dayLines) {
        if (day.hours < from || day.hours > to)
            continue;
        const double y = layout.toPainter({ 0, day.hours }).y();
        if (!exposed(y)) {
            shownMonth = day.month;
            continue;
        }
        painter.setPen(QPen(colours.dayLine, layout.lineWidth));
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        painter.setPen(colours.text);
        const QString label = day.month != shownMonth
            ? QStringLiteral("%1 %2").arg(day.day).arg(Month(day.month))
            : QString::number(day.day);
        shownMonth = day.month;
        painter.drawText(QRectF(0, y - line / 2, left - layout.lineWidth * 4, line),
            Qt::AlignRight | Qt::AlignVCenter, label);
    }

    // Ticks at the hours on both edges, longer every six hours, with the
    // hour written at 12 h where there is room: at the hours the clock
    // reads (in local time, none at the hour skipped when the clocks go
    // forward, two at the one read twice when they go back).
    const bool everyHour = layout.pixelsPerHour >= HourTickMinSpacing * layout.lineWidth;
    for (const Almanac::HourTick& tick : paths.hourTicks) {
        if (tick.hours <= from || tick.hours >= to || (!everyHour && tick.hour % LongTickHours != 0))
            continue;
        const double y = layout.toPainter({ 0, tick.hours }).y();
        if (!exposed(y))
            continue;
        const double length = (tick.hour % LongTickHours == 0 ? 0.6 : 0.3) * line;
        painter.setPen(QPen(colours.dayLine, layout.lineWidth));
        painter.drawLine(QPointF(left, y), QPointF(left + length, y));
        painter.drawLine(QPointF(right - length, y), QPointF(right, y));
        if (tick.hour == 12 && layout.pixelsPerHour * 12 >= line * 1.5) {
            painter.setPen(colours.dayLine);
            painter.drawText(QRectF(0, y - line / 2, left - layout.lineWidth * 4, line),
                Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("12 h"));
        }
    }

    // Jupiter, a band two radii wide. At an observer's place the night's
    // hours are marked across the chart, and the band is lit only while
    // Jupiter stands above the horizon.
    const double west = layout.toPainter({ 1, 0 }).x(), east = layout.toPainter({ -1, 0 }).x();
    const QRectF band(QPointF(std::min(west, east), top), QPointF(std::max(west, east), bottom));
    if (paths.sky) {
        painter.fillRect(band, colours.bandDown);
        for (const Almanac::HourSpan& up : paths.sky->jupiterUp)
            if (up.to > from && up.from < to)
                painter.fillRect(hoursRect(up, band.left(), band.right()), colours.band);
    } else {
        painter.fillRect(band, colours.band);
    }
    if (colours.band != colours.bandEdge) {
        painter.setPen(QPen(colours.bandEdge, layout.lineWidth));
        painter.drawLine(band.topLeft(), band.bottomLeft());
        painter.drawLine(band.topRight(), band.bottomRight());
    }

    // The shadows on the band, darker and wider than the lines; then the
    // satellites' lines, those in front of the planet over the band.
    painter.setClipRect(QRectF(QPointF(0, top), QPointF(size.width(), bottom)), Qt::IntersectClip);
    const double sign = paths.view == Almanac::ChartView::Direct ? 1.0 : -1.0;
    // Only the hours the painter may paint: the part of the window exposed.
    double shownFrom = from, shownTo = to;
    if (painter.hasClipping()) {
        const QRectF clip = painter.clipBoundingRect();
        shownFrom = std::max(from, layout.hoursAt(clip.top()) - 1);
        shownTo = std::min(to, layout.hoursAt(clip.bottom()) + 1);
    }
    auto draw = [&](const Almanac::PathSegment& run, const QColor& colour, double width) {
        const QPolygonF points = VisiblePart(run, layout, sign, shownFrom, shownTo);
        if (points.size() < 2)
            return;
        QPen pen(colour, width);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawPolyline(points);
    };
    std::array<QColor, 4> shadowColours;
    for (std::size_t i = 0; i < shadowColours.size(); ++i)
        shadowColours[i] = colours.satellites[i].darker(ShadowDarkness);
    for (const Almanac::PathSegment& run : paths.shadows)
        draw(run, shadowColours[static_cast<std::size_t>(run.satellite)], 2 * layout.lineWidth);
    for (const Almanac::PathSegment& run : paths.segments)
        draw(run, colours.satellites[run.satellite], layout.lineWidth);
    painter.restore();
}

} // namespace Ui
