// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page of a month saved as a PNG image, an SVG drawing or a PDF document,
// and printed: the same painting as on screen.
#pragma once

#include "LunarMonth.h"

#include <QString>

#include <optional>

class QPrinter;

namespace LunarMonthExport {

enum class Format { Png, Svg, Pdf };

// The format that a file name's extension asks for (.png, .svg, .pdf, in
// any case); none for another extension or none.
std::optional<Format> FormatOf(const QString& fileName);

// A PNG holds the page at twice its logical size, sharp on a high-density
// screen and on paper.
inline constexpr int PngScale = 2;

// Writes the page into `fileName`: into a temporary file of the same folder
// first, which then replaces the file in one step, so that a failure leaves
// no partial file and an older file as it was. Returns the system's reason
// when the file cannot be written, an empty string when it was.
QString Save(const LunarMonth& month, const QString& fileName, Format format);

// Sets up an A4 page in portrait with margins of 15 mm.
void SetUpA4(QPrinter& printer);

// Prints the page as large as fits one page of `printer` inside its
// margins. Returns false when the printer cannot be painted on.
bool Print(const LunarMonth& month, QPrinter& printer);

} // namespace LunarMonthExport
