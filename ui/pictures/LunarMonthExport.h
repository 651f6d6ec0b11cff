// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of a month or of a year saved as a PNG image, an SVG drawing or a
// PDF document, and printed. PNG and SVG keep the screen's look, a year's
// months one under the other in one picture; PDF and the printer have a page
// a month in paper's look, numbered when there are several.
#pragma once

#include "LunarMonth.h"
#include "LunarMonthPage.h"
#include "PictureFile.h"

#include <vector>

class QPagedPaintDevice;
class QSaveFile;

namespace Ui::LunarMonthExport {

// A PNG holds the pages at twice their logical size, sharp on a high-density
// screen and on paper.
inline constexpr int PngScale = 2;

// The picture of PNG and SVG, logical pixels: the pages one under the other.
QSize PictureSize(std::size_t pages);

// Writes the pages of `months` into an open file in `format`
// (Ui::PictureFile::Save makes the file appear whole or not at all). False
// when the pages cannot be produced.
bool Write(const std::vector<Almanac::LunarMonth>& months, Ui::LunarMonthPage::Hemisphere hemisphere,
    Ui::PictureFile::Format format, QSaveFile& file);

// Sets up an A4 page in portrait with margins of 15 mm.
void SetUpA4(QPagedPaintDevice& printer);

// Prints pages `first` to `last` of `months` (counted from 1, kept within
// the months; 0 as `last` is the last month), each as large as fits one page
// of `printer` inside its margins. Returns false when the printer cannot be
// painted on.
bool Print(const std::vector<Almanac::LunarMonth>& months, Ui::LunarMonthPage::Hemisphere hemisphere,
    QPagedPaintDevice& printer, int first = 1, int last = 0);

} // namespace Ui::LunarMonthExport
