// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' paths as a picture to save and print, through the one
// painting of the chart: the whole chart, titled with its dates and view and
// with its key, for an image or a drawing; one page per month of 31 days on
// paper, every page at the scales of a full month, titled and numbered.
#pragma once

#include "Picture.h"
#include "SatellitePaths.h"

namespace Ui {

class SatellitePathsPicture : public Picture {
public:
    explicit SatellitePathsPicture(Almanac::SatellitePaths paths);

    const Almanac::SatellitePaths& paths() const { return paths_; }

    // « Satellites de Jupiter — du 25 déc. 2026 au 24 janv. 2027 »
    QString title() const override;
    QString description() const override;
    QSize size() const override;
    // Twice the screen's scale, so that the image stays sharp when it is
    // shown larger or printed.
    int imageScale() const override;
    void paint(QPainter& painter) const override;
    int pageCount(const PageArea& area) const override;
    void paintPage(QPainter& painter, int index, const PageArea& area) const override;

private:
    Almanac::SatellitePaths paths_;
};

} // namespace Ui
