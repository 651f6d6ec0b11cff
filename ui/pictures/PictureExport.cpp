// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace Ui::PictureExport {

namespace {

// Turns a picture into PNG, SVG or PDF bytes in memory, then hands them to WholeFile to become a
// file. Save takes the format from the name and goes through Encode, while SavePdf ignores the
// extension and goes through EncodePdf. PDF bytes come from PaintPages, which also paints on a
// paged device handed in from outside. PNG and SVG paint the whole picture once; PDF and paper
// paint it page by page.
const QMarginsF PageMargins(15, 15, 15, 15); // millimetres

// An SVG unit is a CSS pixel: 96 to the inch.
constexpr int SvgDotsPerInch = 96;

// The default PDF paging gives a width of 210 - 2 x 15 = 180 mm, about 8504 units at 1200 to the
// inch.
PageArea AreaOf(const QPagedPaintDevice& device)
{
    // The painter's origin is the corner of the paint area, inside the margins.
    return { QRectF(0, 0, device.width(), device.height()), double(device.logicalDpiY()) };
}

bool WritePng(const Picture& picture, QIODevice& out)
{
    // The pictures are opaque: no alpha channel in the file.
    const int scale = picture.imageScale();
    // At scale 2, a picture of 400 x 300 logical pixels takes 800 x 600 here; an empty size or a
    // failed allocation gives a null image.
    QImage image(picture.size() * scale, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    // Set before the painter begins, so that the picture paints in logical pixels and fills the
    // enlarged image.
    image.setDevicePixelRatio(scale);
    // A new image holds whatever memory it was given: a picture that leaves
    // some pixels unpainted must not carry it into the file.
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paint(painter);
    painter.end();
    QImageWriter writer(&out, "png");
    return writer.write(image);
}

bool WriteSvg(const Picture& picture, QIODevice& out)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(picture.size());
    svg.setViewBox(QRect(QPoint(0, 0), picture.size()));
    svg.setResolution(SvgDotsPerInch);
    svg.setTitle(picture.title());
    if (const QString description = picture.description(); !description.isEmpty())
        svg.setDescription(description);
    // The generator's size, resolution and title are settled before begin, which starts the
    // drawing.
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    picture.paint(painter);
    // The document reaches the device only when painting ends, so this result decides success.
    return painter.end();
}

bool WritePdf(const Picture& picture, const Paging& paging, QIODevice& out)
{
    // Layout, resolution and ranges must be set before PaintPages, which reads all three back from
    // the device.
    QPdfWriter pdf(&out);
    pdf.setPageLayout(paging.layout);
    pdf.setResolution(paging.dotsPerInch);
    pdf.setPageRanges(paging.ranges);
    pdf.setTitle(picture.title());
    pdf.setCreator(QStringLiteral("Caelix"));
    return PaintPages(picture, pdf);
}

// Produced in memory, so that only the copy into the file can meet the
// system's errors, and meets them the same way in every format.
template <typename Write> std::optional<QByteArray> InMemory(Write&& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool produced = write(buffer);
    buffer.close();
    // A writer that reports success but leaves no bytes counts as a failure too.
    if (!produced || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<QString> SaveEncoded(
    const std::optional<QByteArray>& bytes, const QString& fileName, const WholeFile::FinalStep& finalStep)
{
    if (!bytes)
        return WholeFile::NotSaved(fileName, QStringLiteral("l'image n'a pas pu être produite"));
    return WholeFile::Save(fileName, *bytes, finalStep);
}

} // namespace

std::optional<Format> FormatOf(const QString& fileName)
{
    // Only what follows the last dot counts: "lune.2026.PNG" gives "png".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

QPageLayout PageLayout()
{
    return { QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter };
}

std::optional<QByteArray> Encode(const Picture& picture, Format format)
{
    return InMemory([&](QIODevice& out) {
        switch (format) {
        case Format::Png:
            return WritePng(picture, out);
        case Format::Svg:
            return WriteSvg(picture, out);
        case Format::Pdf:
            return WritePdf(picture, Paging {}, out);
        }
        // Reached only by a value outside the enumeration.
        return false;
    });
}

std::optional<QByteArray> EncodePdf(const Picture& picture, const Paging& paging)
{
    return InMemory([&](QIODevice& out) { return WritePdf(picture, paging, out); });
}

std::optional<QString> Save(
    const Picture& picture, const QString& fileName, const WholeFile::FinalStep& finalStep)
{
    const std::optional<Format> format = FormatOf(fileName);
    if (!format)
        return WholeFile::Refused(
            fileName, QStringLiteral("le nom du fichier doit finir par .png, .svg ou .pdf."));
    return SaveEncoded(Encode(picture, *format), fileName, finalStep);
}

std::optional<QString> SavePdf(const Picture& picture, const QString& fileName, const Paging& paging)
{
    return SaveEncoded(EncodePdf(picture, paging), fileName, {});
}

int PageCount(const Picture& picture, const QPagedPaintDevice& device)
{
    return picture.pageCount(AreaOf(device));
}

bool PaintPages(const Picture& picture, QPagedPaintDevice& device)
{
    const PageArea area = AreaOf(device);
    // Ranges count pages from 1, the loop from 0.
    const QPageRanges ranges = device.pageRanges();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Beginning the painter already opens a page, so newPage is called only before the second page
    // painted and later ones. With range 2-3 of five pages, page 2 goes on the opened page and one
    // newPage precedes page 3.
    bool first = true;
    for (int page = 0, count = picture.pageCount(area); page < count; ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page + 1))
            continue;
        if (!first && !device.newPage())
            return false;
        first = false;
        picture.paintPage(painter, page, area);
    }
    return painter.end();
}

} // namespace Ui::PictureExport
