// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthExport.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace Ui::LunarMonthExport {

namespace {

using Ui::LunarMonthPage::Hemisphere;
using Ui::LunarMonthPage::Medium;

// Shared by the PDF writer and SetUpA4, so a saved page and a printed one have the same 180 by 267
// mm to fill.
const QMarginsF PageMargins(15, 15, 15, 15); // millimetres

// Needs at least one month, because front() on an empty vector is undefined; Write turns an empty
// list away first.
QString Title(const std::vector<Almanac::LunarMonth>& months)
{
    if (months.size() == 1)
        return QString::fromStdString(Almanac::MonthTitle(months.front()));
    // Several months are named by the year of the first one.
    return QStringLiteral("Calendrier lunaire %1").arg(months.front().year);
}

// The pages one under the other, in the screen's look.
void PaintPicture(QPainter& painter, const std::vector<Almanac::LunarMonth>& months, Hemisphere hemisphere)
{
    const int height = Ui::LunarMonthPage::Size().height();
    for (std::size_t i = 0; i < months.size(); ++i) {
        // Saving and restoring keeps each shift relative to the top of the picture. Otherwise the
        // shifts would add up, and the third page would start at 3 page heights instead of 2.
        painter.save();
        painter.translate(0, static_cast<qreal>(i) * height);
        Ui::LunarMonthPage::Paint(painter, months[i], { hemisphere, Medium::Screen });
        painter.restore();
    }
}

// Pages `first` to `last` (from 1) on a paged device, each as large as fits
// its paint area, in paper's look; numbered when there are several months.
bool PaintPages(QPagedPaintDevice& device, const std::vector<Almanac::LunarMonth>& months,
    Hemisphere hemisphere, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF area(0, 0, device.width(), device.height());
    const int count = static_cast<int>(months.size());
    for (int page = first; page <= last; ++page) {
        // The device starts on a page of its own, so a new one is asked for only after the first
        // page painted, whatever its number.
        if (page > first && !device.newPage())
            return false;
        // The total is that of all the months, not of the range printed: pages 3 to 4 of twelve
        // read "page 3 / 12" and "page 4 / 12".
        const QString number = count > 1 ? QStringLiteral("page %1 / %2").arg(page).arg(count) : QString();
        Ui::LunarMonthPage::PaintFitted(
            painter, area, months[static_cast<std::size_t>(page - 1)], { hemisphere, Medium::Paper }, number);
    }
    return painter.end();
}

bool WritePng(QSaveFile& file, const std::vector<Almanac::LunarMonth>& months, Hemisphere hemisphere)
{
    // Height grows with the number of months, and the scale of 2 makes four times as many pixels;
    // the image is null when that memory cannot be had.
    QImage image(PictureSize(months.size()) * PngScale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    // Lets the painting keep its logical coordinates while filling every pixel. Without it the
    // pages would cover only the top left quarter.
    image.setDevicePixelRatio(PngScale);
    QPainter painter(&image);
    PaintPicture(painter, months, hemisphere);
    // Painting must be over before the image is encoded.
    painter.end();
    return image.save(&file, "PNG");
}

bool WriteSvg(QSaveFile& file, const std::vector<Almanac::LunarMonth>& months, Hemisphere hemisphere)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(PictureSize(months.size()));
    // The view box has the same size as the drawing, so its units are the page's logical pixels.
    svg.setViewBox(QRect(QPoint(0, 0), PictureSize(months.size())));
    // One unit a CSS pixel: the drawing opens at the page's size.
    svg.setResolution(96);
    svg.setTitle(Title(months));
    svg.setDescription(QStringLiteral("Calendrier lunaire de Caelix"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintPicture(painter, months, hemisphere);
    return painter.end();
}

bool WritePdf(QSaveFile& file, const std::vector<Almanac::LunarMonth>& months, Hemisphere hemisphere)
{
    QPdfWriter pdf(&file);
    // Set before PaintPages begins its painter, which takes the paint area from the device's width
    // and height.
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter));
    pdf.setTitle(Title(months));
    pdf.setCreator(QStringLiteral("Caelix"));
    return PaintPages(pdf, months, hemisphere, 1, static_cast<int>(months.size()));
}

} // namespace

// Size of the pages stacked in one column: the width stays that of one page, and twelve pages are
// twelve times as high.
QSize PictureSize(std::size_t pages)
{
    const QSize page = Ui::LunarMonthPage::Size();
    return { page.width(), page.height() * static_cast<int>(pages) };
}

// PNG and SVG hold all the months in one tall picture, a PDF one month per page. The file must
// already be open for writing, and it is not committed here: on false the caller can still drop
// what was written.
bool Write(const std::vector<Almanac::LunarMonth>& months, Hemisphere hemisphere,
    Ui::PictureFile::Format format, QSaveFile& file)
{
    if (months.empty())
        return false;
    switch (format) {
    case Ui::PictureFile::Format::Png:
        return WritePng(file, months, hemisphere);
    case Ui::PictureFile::Format::Svg:
        return WriteSvg(file, months, hemisphere);
    case Ui::PictureFile::Format::Pdf:
        return WritePdf(file, months, hemisphere);
    }
    return false;
}

void SetUpA4(QPagedPaintDevice& printer)
{
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter));
}

// Pages count from 1, and a `last` of 0 or less means up to the end.
bool Print(const std::vector<Almanac::LunarMonth>& months, Hemisphere hemisphere, QPagedPaintDevice& printer,
    int first, int last)
{
    if (months.empty())
        return false;
    const int count = static_cast<int>(months.size());
    // The order matters: `first` is brought into 1 to count, then serves as the lower bound for
    // `last`. With twelve months, 5 to 3 prints page 5 alone, 0 to 0 prints all twelve, and 10 to
    // 40 prints 10 to 12. The empty check above ensures that count is at least 1, as clamp needs a
    // lower bound not above the upper one.
    first = std::clamp(first, 1, count);
    last = last > 0 ? std::clamp(last, first, count) : count;
    // The painter's origin is the corner of the paint area, inside the margins.
    return PaintPages(printer, months, hemisphere, first, last);
}

} // namespace Ui::LunarMonthExport
