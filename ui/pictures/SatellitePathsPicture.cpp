// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPicture.h"

#include "SatellitePathsPainter.h"

namespace Ui {

SatellitePathsPicture::SatellitePathsPicture(Almanac::SatellitePaths paths)
    : paths_(std::move(paths))
{
}

QString SatellitePathsPicture::title() const
{
    return QStringLiteral("Trajectoires des satellites");
}

QSize SatellitePathsPicture::size() const
{
    return ScreenLayout(paths_).size().toSize();
}

void SatellitePathsPicture::paint(QPainter& painter) const
{
    PaintSatellitePaths(painter, paths_, ScreenLayout(paths_));
}

int SatellitePathsPicture::pageCount(const PageArea& area) const
{
    return static_cast<int>(PageLayouts(paths_, area.rect, area.dotsPerInch).size());
}

void SatellitePathsPicture::paintPage(QPainter& painter, int index, const PageArea& area) const
{
    const std::vector<PathsChartLayout> pages = PageLayouts(paths_, area.rect, area.dotsPerInch);
    PaintSatellitePaths(painter, paths_, pages.at(static_cast<std::size_t>(index)));
}

} // namespace Ui
