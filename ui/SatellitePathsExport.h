// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' paths written to an image file or printed, through the one
// painting of the chart: the whole chart as a PNG or SVG image, one page per
// month of 31 days in a PDF file or on paper.
#pragma once

#include "SatellitePaths.h"

#include <QString>

#include <optional>

class QPagedPaintDevice;
class QPainter;

enum class ChartFileFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension (.png, .svg, .pdf, in any
// case); none for another extension or none at all.
std::optional<ChartFileFormat> ChartFileFormatOf(const QString& fileName);

// Writes the chart into `fileName` in `format`. The file appears whole or not
// at all: the chart goes into a temporary file of the same folder, which then
// takes the file's name. Returns the system's reason when the file cannot be
// written, nothing when it was.
std::optional<QString> SaveSatellitePaths(
    const Proc::SatellitePaths& paths, const QString& fileName, ChartFileFormat format);

// Paints the chart on a paged device (a printer, a PDF writer) with `painter`,
// already begun on it: one page per month.
void PaintSatellitePathPages(QPainter& painter, QPagedPaintDevice& device, const Proc::SatellitePaths& paths);
