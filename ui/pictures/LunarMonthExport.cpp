// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthExport.h"

#include "LunarMonthPage.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace Ui::LunarMonthExport {

namespace {

const QMarginsF PageMargins(15, 15, 15, 15); // millimetres

// Paints the page on `device`, as large as fits its paint area.
bool PaintOn(QPaintDevice& device, const Almanac::LunarMonth& month)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Ui::LunarMonthPage::PaintFitted(painter, QRectF(0, 0, device.width(), device.height()), month);
    return painter.end();
}

bool WritePng(QSaveFile& file, const Almanac::LunarMonth& month)
{
    QImage image(Ui::LunarMonthPage::Size() * PngScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PngScale);
    QPainter painter(&image);
    Ui::LunarMonthPage::Paint(painter, month);
    painter.end();
    return image.save(&file, "PNG");
}

bool WriteSvg(QSaveFile& file, const Almanac::LunarMonth& month)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(Ui::LunarMonthPage::Size());
    svg.setViewBox(QRect(QPoint(0, 0), Ui::LunarMonthPage::Size()));
    // One unit a CSS pixel: the drawing opens at the page's size.
    svg.setResolution(96);
    svg.setTitle(QString::fromStdString(Almanac::MonthTitle(month)));
    svg.setDescription(QStringLiteral("Calendrier lunaire de Caelix"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    Ui::LunarMonthPage::Paint(painter, month);
    return painter.end();
}

bool WritePdf(QSaveFile& file, const Almanac::LunarMonth& month)
{
    QPdfWriter pdf(&file);
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter));
    pdf.setTitle(QString::fromStdString(Almanac::MonthTitle(month)));
    pdf.setCreator(QStringLiteral("Caelix"));
    return PaintOn(pdf, month);
}

} // namespace

bool Write(const Almanac::LunarMonth& month, Ui::PictureFile::Format format, QSaveFile& file)
{
    switch (format) {
    case Ui::PictureFile::Format::Png:
        return WritePng(file, month);
    case Ui::PictureFile::Format::Svg:
        return WriteSvg(file, month);
    case Ui::PictureFile::Format::Pdf:
        return WritePdf(file, month);
    }
    return false;
}

void SetUpA4(QPagedPaintDevice& printer)
{
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter));
}

bool Print(const Almanac::LunarMonth& month, QPagedPaintDevice& printer)
{
    // The painter's origin is the corner of the paint area, inside the margins.
    return PaintOn(printer, month);
}

} // namespace Ui::LunarMonthExport
