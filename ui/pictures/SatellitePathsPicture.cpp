// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPicture.h"

#include "SatellitePathsPainter.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Ui {

// Takes the paths over by move; the picture keeps no layout, so the sizing and painting methods
// each work theirs out again from these paths.
SatellitePathsPicture::SatellitePathsPicture(Almanac::SatellitePaths paths)
    : paths_(std::move(paths))
{
}

QString SatellitePathsPicture::title() const
{
    return PathsTitle(paths_);
}

QString SatellitePathsPicture::description() const
{
    // The number fills %1 first; the two texts then fill %2 and %3 in a single pass, so a percent
    // sign inside either is not taken for a placeholder.
    return QStringLiteral(
        "Trajectoires des quatre grands satellites de Jupiter (Io, Europe, Ganymède, Callisto) "
        "sur %1 jour(s), %2 : le temps descend depuis 0 h du premier jour (heures : %3), X en rayons de "
        "Jupiter en travers, Jupiter en bande au milieu ; les lignes s'interrompent derrière la "
        "planète et dans son ombre, les ombres des satellites passent sur la bande.")
        .arg(paths_.days)
        .arg(PathsViewName(paths_.view), QString::fromStdString(paths_.hoursName));
}

int SatellitePathsPicture::imageScale() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Rounded up before doubling: a ratio of 1.25 gives 2, so 4; a ratio of 1, or no screen, gives
    // 2.
    return 2 * std::max(1, static_cast<int>(std::ceil(ratio)));
}

QSize SatellitePathsPicture::size() const
{
    // Must use the same layout as paint(), or the drawing would not fit its image.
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
    // Index counts from 0, within pageCount() for the same area; at() throws beyond it, and for a
    // negative index, which converts to a huge one.
    PaintSatellitePaths(painter, paths_, pages.at(static_cast<std::size_t>(index)));
}

} // namespace Ui
