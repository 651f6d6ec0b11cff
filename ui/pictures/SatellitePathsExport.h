// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' paths written to an image file or printed, through the one
// painting of the chart: the whole chart as a PNG or SVG image, one page per
// month of 31 days in a PDF file or on paper.
#pragma once

#include "PictureFile.h"
#include "SatellitePaths.h"

class QPagedPaintDevice;
class QPainter;
class QSaveFile;

namespace Ui {

// Writes the whole chart into an open file in `format` (Ui::PictureFile::Save
// makes the file appear whole or not at all). False when the chart could not
// be written.
bool WriteSatellitePaths(
    const Almanac::SatellitePaths& paths, Ui::PictureFile::Format format, QSaveFile& file);

// Paints the chart on a paged device (a printer, a PDF writer) with `painter`,
// already begun on it: one page per month.
void PaintSatellitePathPages(
    QPainter& painter, QPagedPaintDevice& device, const Almanac::SatellitePaths& paths);

} // namespace Ui
