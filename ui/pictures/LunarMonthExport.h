// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page of a month saved as a PNG image, an SVG drawing or a PDF document,
// and printed: the same painting as on screen.
#pragma once

#include "LunarMonth.h"
#include "PictureFile.h"

class QPagedPaintDevice;
class QSaveFile;

namespace Ui::LunarMonthExport {

// A PNG holds the page at twice its logical size, sharp on a high-density
// screen and on paper.
inline constexpr int PngScale = 2;

// Writes the page into an open file in `format` (Ui::PictureFile::Save makes the
// file appear whole or not at all). False when the page cannot be produced.
bool Write(const Almanac::LunarMonth& month, Ui::PictureFile::Format format, QSaveFile& file);

// Sets up an A4 page in portrait with margins of 15 mm.
void SetUpA4(QPagedPaintDevice& printer);

// Prints the page as large as fits one page of `printer` inside its
// margins. Returns false when the printer cannot be painted on.
bool Print(const Almanac::LunarMonth& month, QPagedPaintDevice& printer);

} // namespace Ui::LunarMonthExport
