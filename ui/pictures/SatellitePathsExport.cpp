// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsExport.h"

#include "SatellitePathsPainter.h"

#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

const QString Title = QStringLiteral("Trajectoires des satellites");

// A PDF page: A4 with a 10 mm margin, at the resolution of a good printer.
constexpr int PdfDotsPerInch = 300;
constexpr double PdfMarginMillimetres = 10;

} // namespace

// PNG and SVG share one layout of the whole chart, while the PDF ignores it and computes a layout
// for each page from the device.
bool Ui::WriteSatellitePaths(
    const Almanac::SatellitePaths& paths, Ui::PictureFile::Format format, QSaveFile& file)
{
    const PathsChartLayout layout = Ui::ScreenLayout(paths);
    // Rounded to whole pixels, as images and the SVG's size need integers.
    const QSize size = layout.size().toSize();
    switch (format) {
    case Ui::PictureFile::Format::Png: {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        Ui::PaintSatellitePaths(painter, paths, layout);
        // Painting must be finished before the image is read for encoding.
        painter.end();
        QImageWriter writer(&file, "png");
        return writer.write(image);
    }
    case Ui::PictureFile::Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        // With the view box equal to the size, the layout's coordinates serve unchanged as the
        // drawing's units.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(Title);
        QPainter painter(&svg);
        Ui::PaintSatellitePaths(painter, paths, layout);
        // The generator writes its document when painting ends, so the result is known only from
        // this call.
        return painter.end();
    }
    case Ui::PictureFile::Format::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setTitle(Title);
        pdf.setCreator(QStringLiteral("Caelix"));
        // Resolution and margins must be set before painting, since the page layouts are computed
        // from the device's size in dots: at 300 to the inch, a 10 mm margin takes about 118.
        pdf.setResolution(PdfDotsPerInch);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres),
            QPageLayout::Millimeter));
        QPainter painter(&pdf);
        Ui::PaintSatellitePathPages(painter, pdf, paths);
        return painter.end();
    }
    }
    // Reached only by a value outside the enumeration, as each case returns.
    return false;
}

void Ui::PaintSatellitePathPages(
    QPainter& painter, QPagedPaintDevice& device, const Almanac::SatellitePaths& paths)
{
    // Width and height cover the area inside the margins, where the painter's origin also lies.
    const QRectF page(0, 0, device.width(), device.height());
    const std::vector<PathsChartLayout> pages = Ui::PageLayouts(paths, page, device.logicalDpiY());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Beginning the painter already opened the first page, so three layouts need two new
        // pages.
        if (i > 0)
            device.newPage();
        Ui::PaintSatellitePaths(painter, paths, pages[i]);
    }
}
