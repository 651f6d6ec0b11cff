// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' paths on the screen: the whole chart, painted from its
// geometry whenever it is exposed, as large as the chart (a scroll area shows
// the part in view). Hovering a point shows the date and time in Universal
// Time at that height and the four satellites' X there.
#pragma once

#include "SatellitePaths.h"
#include "SatellitePathsPainter.h"

#include <QWidget>

#include <optional>

namespace Ui {

class SatellitePathsView : public QWidget {
    Q_OBJECT

public:
    explicit SatellitePathsView(QWidget* parent = nullptr);

    // Shows a new chart; the widget takes the chart's size.
    void setPaths(Almanac::SatellitePaths paths);
    // The chart shown, none before the first.
    const std::optional<Almanac::SatellitePaths>& paths() const { return paths_; }

    // The tooltip's text at a height of the chart, empty without a chart:
    // "16/12/1992 05:40 (TU)", then the X of I to IV to two decimals with the
    // locale's decimal separator, each after its name in the key.
    QString toolTipAt(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<Almanac::SatellitePaths> paths_;
    PathsChartLayout layout_;
};

} // namespace Ui
