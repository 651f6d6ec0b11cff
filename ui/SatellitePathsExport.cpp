// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsExport.h"

#include "SatellitePathsPainter.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Goes into the SVG and PDF files; the PNG branch writes no title.
const QString Title = QStringLiteral("Trajectoires des satellites");

// A PDF page: A4 with a 10 mm margin, at the resolution of a good printer.
constexpr int PdfDotsPerInch = 300;
// Applied to all four sides, which leaves 190 by 277 mm of an A4 page for the chart.
constexpr double PdfMarginMillimetres = 10;

// Paints the chart into `file`; false when the image could not be written.
bool WriteChart(QSaveFile& file, const Proc::SatellitePaths& paths, ChartFileFormat format)
{
    // The screen layout gives the PNG and SVG their size, rounded to whole pixels. The PDF branch
    // does not use it, as its pages are laid out from the paper's size.
    const PathsChartLayout layout = ScreenLayout(paths);
    const QSize size = layout.size().toSize();
    switch (format) {
    case ChartFileFormat::Png: {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        PaintSatellitePaths(painter, paths, layout);
        // The painter has to finish with the image before the writer reads it.
        painter.end();
        QImageWriter writer(&file, "png");
        return writer.write(image);
    }
    case ChartFileFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        // The view box equals the size, so one drawing unit is one pixel of the layout.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(Title);
        QPainter painter(&svg);
        PaintSatellitePaths(painter, paths, layout);
        // The generator completes the drawing when painting ends, so the result of end() is the
        // one to report.
        return painter.end();
    }
    case ChartFileFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setTitle(Title);
        pdf.setCreator(QStringLiteral("Caelix"));
        // Resolution and page layout must be set before the painter begins: the page's width and
        // height in dots follow from them.
        pdf.setResolution(PdfDotsPerInch);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres),
            QPageLayout::Millimeter));
        QPainter painter(&pdf);
        PaintSatellitePathPages(painter, pdf, paths);
        return painter.end();
    }
    }
    // Reached only by a value outside the enumeration, since each case returns.
    return false;
}

} // namespace

std::optional<ChartFileFormat> ChartFileFormatOf(const QString& fileName)
{
    // Only the part after the last dot counts: "paths.svg.PNG" gives "png", and a name without a
    // dot gives an empty suffix that matches nothing.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartFileFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartFileFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartFileFormat::Pdf;
    return std::nullopt;
}

std::optional<QString> SaveSatellitePaths(
    const Proc::SatellitePaths& paths, const QString& fileName, ChartFileFormat format)
{
    // Until commit() succeeds the data stays in the temporary file; leaving early discards it and
    // keeps any older file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!WriteChart(file, paths, format)) {
        // A device error (a full disc) says more than the painter's failure.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("échec de l'écriture");
        file.cancelWriting();
        return reason;
    }
    // The rename happens here and can fail even after all the painting succeeded, so its error is
    // reported too.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void PaintSatellitePathPages(QPainter& painter, QPagedPaintDevice& device, const Proc::SatellitePaths& paths)
{
    // The paint area inside the margins, in device dots: about 2244 by 3271 for the PDF set up
    // above. The vertical resolution goes along with it, as dots alone say nothing of physical
    // size.
    const QRectF page(0, 0, device.width(), device.height());
    const std::vector<PathsChartLayout> pages = PageLayouts(paths, page, device.logicalDpiY());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The device already stands on its first page when painting begins; a new page before the
        // first chart would leave a blank sheet.
        if (i > 0)
            device.newPage();
        PaintSatellitePaths(painter, paths, pages[i]);
    }
}
