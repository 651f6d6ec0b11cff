// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsView.h"

#include "SatellitePathsPainter.h"
#include "SatellitePathsTip.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace Ui {

namespace {

constexpr double MinutesPerHour = 60.0;
// The mark of the instant chosen: a line this wide, logical pixels.
constexpr int MarkWidth = 2;

} // namespace

SatellitePathsView::SatellitePathsView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Trajectoires des satellites"));
    setAccessibleDescription(Description(true));
}

QString SatellitePathsView::Description(bool precise)
{
    QString text = QStringLiteral("Tracé des trajectoires des quatre grands satellites de Jupiter : "
                                  "le temps descend, X en rayons de Jupiter en travers ; depuis un lieu, "
                                  "la nuit sur fond bleu et Jupiter en rouge vif tant qu'il est levé. Le "
                                  "tableau des phénomènes en donne les passages, ombres, occultations et "
                                  "éclipses.");
    // Beyond the L1.2 theory's years, what the chart says above its scale.
    if (!precise)
        text += QLatin1Char(' ') + ReducedPrecisionWords().replace(0, 1, QStringLiteral("P"))
            + QLatin1Char('.');
    return text;
}

void SatellitePathsView::setPaths(Almanac::SatellitePaths paths)
{
    paths_ = std::move(paths);
    marked_.reset();
    setAccessibleDescription(Description(paths_->samples.precise));
    lay();
}

void SatellitePathsView::completePaths(Almanac::SatellitePaths whole, double openingHours)
{
    if (!paths_)
        return;
    whole.view = paths_->view;
    paths_ = std::move(whole);
    // The opening's lines stop a day past its hours, its phenomena and its
    // night at them: above, the same pixels.
    const int from = std::max(0, heightAt(openingHours) - 1);
    update(0, from, width(), height() - from);
}

void SatellitePathsView::markInstant(std::optional<double> hours)
{
    if (hours == marked_)
        return;
    update(markRect());
    marked_ = hours;
    update(markRect());
}

QRect SatellitePathsView::markRect() const
{
    if (!paths_ || !marked_)
        return {};
    const int y = heightAt(*marked_);
    const int left = static_cast<int>(std::floor(layout_.dayLabelWidth));
    const int right = static_cast<int>(std::ceil(layout_.size().width() - layout_.margin));
    return { left, y - MarkWidth / 2, right - left, MarkWidth };
}

void SatellitePathsView::setView(Almanac::ChartView view)
{
    // A view set before the first chart is dropped, not remembered.
    if (!paths_ || paths_->view == view)
        return;
    paths_->view = view;
    update();
}

void SatellitePathsView::setSpace(const QSize& space)
{
    if (space == space_)
        return;
    space_ = space;
    lay();
}

void SatellitePathsView::lay()
{
    if (!paths_)
        return;
    layout_ = ViewLayout(*paths_, space_);
    setFixedSize(layout_.size().toSize());
    // An unchanged size brings no repaint of its own, yet the chart may be new.
    update();
}

int SatellitePathsView::heightAt(double hours) const
{
    // Floor gives the pixel row holding the point: 41.7 gives 41, and -0.3 gives -1 where a bare
    // cast gives 0.
    return static_cast<int>(std::floor(layout_.toPainter({ 0, hours }).y()));
}

void SatellitePathsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!paths_) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    painter.setClipRegion(event->region());
    // The chart ends within the widget's last row and column of pixels,
    // which its ground covers only in part: black beneath, as the rest.
    const QSizeF drawn = layout_.size();
    const int fullWidth = static_cast<int>(std::floor(drawn.width()));
    const int fullHeight = static_cast<int>(std::floor(drawn.height()));
    painter.fillRect(QRect(fullWidth, 0, width() - fullWidth, height()), Qt::black);
    painter.fillRect(QRect(0, fullHeight, fullWidth, height() - fullHeight), Qt::black);
    PaintSatellitePaths(painter, *paths_, layout_);
    // The instant chosen in the table, in the colour that marks its row.
    const QRect mark = markRect();
    if (!mark.isEmpty() && event->region().intersects(mark))
        painter.fillRect(mark, palette().color(QPalette::Active, QPalette::Highlight));
}

QString SatellitePathsView::toolTipAt(int y) const
{
    if (!paths_)
        return {};
    // The time at the top of the pixel row, to the minute.
    const double minutes = std::round(layout_.hoursAt(y) * MinutesPerHour);
    return SatellitePathsTip(*paths_, static_cast<int>(minutes), QLocale(), hours_);
}

bool SatellitePathsView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos().y());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Handled even without text, so QWidget's own tooltip handling does not run.
        return true;
    }
    return QWidget::event(event);
}

} // namespace Ui
