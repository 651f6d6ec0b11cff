// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' paths as a picture to save and print, through the one
// painting of the chart: the whole chart as on screen for an image or a
// drawing, one page per month of 31 days on paper, every page at the scales
// of a full month.
#pragma once

#include "Picture.h"
#include "SatellitePaths.h"

namespace Ui {

class SatellitePathsPicture : public Picture {
public:
    explicit SatellitePathsPicture(Almanac::SatellitePaths paths);

    const Almanac::SatellitePaths& paths() const { return paths_; }

    QString title() const override;
    QSize size() const override;
    // The image is the screen's chart, pixel for pixel.
    int imageScale() const override { return 1; }
    void paint(QPainter& painter) const override;
    int pageCount(const PageArea& area) const override;
    void paintPage(QPainter& painter, int index, const PageArea& area) const override;

private:
    Almanac::SatellitePaths paths_;
};

} // namespace Ui
