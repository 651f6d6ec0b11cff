// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture saved and printed by the same rules:
//   - PNG: the whole picture at imageScale() device pixels per logical pixel;
//   - SVG: the whole picture, one unit a CSS pixel (it opens at its size);
//   - PDF and paper: A4 in portrait with margins of 15 mm, the picture's
//     pages painted inside the margins; PDF at PdfDotsPerInch.
// A file is written whole or not at all (WholeFile); the print dialog and
// its printer belong to the windows, which hand the printer over as a paged
// device.
#pragma once

#include "Picture.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace Ui::PictureExport {

enum class Format { Png, Svg, Pdf };

// The format that a file name's extension asks for (.png, .svg, .pdf, in
// any case); none for another extension or none.
std::optional<Format> FormatOf(const QString& fileName);

// The page of every PDF document and every print.
QPageLayout PageLayout();
inline constexpr int PdfDotsPerInch = 1200;

// How a PDF document is paged: the page, its resolution, and the pages
// painted (those of the ranges, all of them when there are none). A print
// into a file takes those of the print dialog.
struct Paging {
    QPageLayout layout = PageLayout();
    int dotsPerInch = PdfDotsPerInch;
    QPageRanges ranges;
};

// The picture's file in `format`; none when it cannot be produced.
std::optional<QByteArray> Encode(const Picture& picture, Format format);

// The picture's pages as a PDF document; none when it cannot be produced.
std::optional<QByteArray> EncodePdf(const Picture& picture, const Paging& paging);

// Saves the picture into `fileName` in the format its extension names.
// Returns the warning to show (the name refused, or the file not saved with
// the system's reason), nothing once saved. `finalStep` as WholeFile::Save.
std::optional<QString> Save(
    const Picture& picture, const QString& fileName, const WholeFile::FinalStep& finalStep = {});

// Saves the picture's pages into `fileName` as a PDF document paged by
// `paging`, whatever the name's extension (the print dialog's file). The
// warning as Save's.
std::optional<QString> SavePdf(const Picture& picture, const QString& fileName, const Paging& paging);

// The pages of the picture on `device`'s paint area.
int PageCount(const Picture& picture, const QPagedPaintDevice& device);

// Paints the picture's pages on `device` (a printer, a PDF writer), whose
// page layout the caller has set: the pages of its page ranges, all of them
// when it has none. False when the device cannot be painted on.
bool PaintPages(const Picture& picture, QPagedPaintDevice& device);

} // namespace Ui::PictureExport
