// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row above the satellite paths chart, E and O with the scale of X, kept
// at the top of the view while the chart scrolls down its days: a strip over
// the chart's own row, shown once that row has scrolled out of sight.
#pragma once

#include <QWidget>

namespace Ui {

class SatellitePathsView;

class SatellitePathsAxis : public QWidget {
    Q_OBJECT

public:
    // Over `chart`, in the scroll area's viewport `viewport`.
    SatellitePathsAxis(const SatellitePathsView& chart, QWidget* viewport);

    // Follows the chart's place, size and scroll: shown while the chart's own
    // row is scrolled up out of the view. (A new chart or view asks for
    // update() besides.)
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SatellitePathsView& chart_;
};

} // namespace Ui
