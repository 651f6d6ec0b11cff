// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' paths on the screen: the whole chart, painted from its
// geometry whenever it is exposed, as wide as the space it is given and with
// ten days in its height (a scroll area shows the part in view). Hovering a
// point tells the date and time at that height in the hours shown (Universal
// Time, or the zone's local time with its mark), each
// satellite's offsets and what it is doing.
#pragma once

#include "LocalTime.h"
#include "SatellitePaths.h"
#include "SatellitePathsPainter.h"

#include <QWidget>

#include <optional>

namespace Ui {

class SatellitePathsView : public QWidget {
    Q_OBJECT

public:
    explicit SatellitePathsView(QWidget* parent = nullptr);
    // What a screen reader hears of the chart: beyond the L1.2 theory's
    // years (not `precise`), « Précision réduite avant 1131 et après 2761 ».
    static QString Description(bool precise);

    // Shows a new chart at the scales that fill the space given.
    void setPaths(Almanac::SatellitePaths paths);
    // The whole of the chart shown, whose opening (the same days, the same
    // to `openingHours`) is shown: the view, the mark and the layout kept,
    // and only what lies beyond those hours painted again, where it is in view.
    void completePaths(Almanac::SatellitePaths whole, double openingHours);
    // The hours the tooltip tells the time in.
    void setHours(HoursZone hours) { hours_ = std::move(hours); }
    // The chart shown, none before the first.
    const std::optional<Almanac::SatellitePaths>& paths() const { return paths_; }
    // Turns the chart shown to `view`, without computing it again.
    void setView(Almanac::ChartView view);
    // The space the chart fills (the scroll area's viewport), logical pixels.
    void setSpace(const QSize& space);
    // The layout the chart is painted with.
    const PathsChartLayout& layout() const { return layout_; }
    // The height of the chart at an instant (hours since its start).
    int heightAt(double hours) const;
    // Marks an instant across the chart (hours since its start; none
    // clears the mark): the phenomenon chosen in the table. A new chart
    // has none.
    void markInstant(std::optional<double> hours);
    const std::optional<double>& markedInstant() const { return marked_; }

    // The tooltip's text at a height of the chart, empty without a chart.
    QString toolTipAt(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void lay();
    // The band of the chart the mark covers, empty without one.
    QRect markRect() const;

    std::optional<Almanac::SatellitePaths> paths_;
    HoursZone hours_;
    PathsChartLayout layout_;
    QSize space_;
    std::optional<double> marked_;
};

} // namespace Ui
