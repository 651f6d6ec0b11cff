// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureExport.h"
#include "JulianDay.h"
#include "LunarMonth.h"
#include "LunarMonthPicture.h"
#include "SatellitePaths.h"
#include "SatellitePathsPicture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The two pictures of the program: February 2024, and 62 days of paths
// from 1 January 2001 (two pages).
struct Pictures {
    Ui::LunarMonthPicture month { { Almanac::ComputeLunarMonth(2024, 2) },
        Ui::LunarMonthPage::Hemisphere::North };
    Ui::SatellitePathsPicture paths { Almanac::ComputeSatellitePaths(Proc::JulianDay(2001, 1, 1), 62) };
    std::vector<const Ui::Picture*> all() const { return { &month, &paths }; }
};

const Pictures& Both()
{
    static const Pictures pictures;
    return pictures;
}

int PdfPages(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++pages;
    return pages;
}

// A PDF of the picture's pages, through the same routine as a printer.
QByteArray PagesOf(const Ui::Picture& picture, const QPageRanges& ranges = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(Ui::PictureExport::PageLayout());
    pdf.setPageRanges(ranges);
    EXPECT_TRUE(Ui::PictureExport::PaintPages(picture, pdf));
    return bytes;
}

// A picture that paints only one pixel of its ground.
struct OnePixel : Ui::Picture {
    QString title() const override { return QStringLiteral("Un point"); }
    QSize size() const override { return { 64, 48 }; }
    int imageScale() const override { return 2; }
    void paint(QPainter& painter) const override { painter.fillRect(QRectF(3, 4, 0.5, 0.5), Qt::black); }
    int pageCount(const Ui::PageArea&) const override { return 1; }
    void paintPage(QPainter& painter, int, const Ui::PageArea&) const override { paint(painter); }
};

} // namespace

// What a picture leaves unpainted is white in its PNG, never the image's
// uninitialised memory.
TEST(PictureExport, PngOfAPictureThatPaintsLittleIsWhiteElsewhere)
{
    const std::optional<QByteArray> png
        = Ui::PictureExport::Encode(OnePixel(), Ui::PictureExport::Format::Png);
    ASSERT_TRUE(png.has_value());
    const QImage image = QImage::fromData(*png, "PNG");
    ASSERT_EQ(image.size(), QSize(128, 96));
    int black = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            black += pixel == qRgb(0, 0, 0);
            other += pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255);
        }
    EXPECT_EQ(black, 1);
    EXPECT_EQ(other, 0);
}

// Each picture in each format by the same rules: the PNG at its scale
// without an alpha channel, the SVG opening at its size in CSS pixels with
// its title, the PDF on A4 with a page per page of the picture.
TEST(PictureExport, EveryPictureInEveryFormatByTheSameRules)
{
    for (const Ui::Picture* picture : Both().all()) {
        SCOPED_TRACE(picture->title().toStdString());
        const std::optional<QByteArray> png
            = Ui::PictureExport::Encode(*picture, Ui::PictureExport::Format::Png);
        ASSERT_TRUE(png.has_value());
        const QImage image = QImage::fromData(*png, "PNG");
        EXPECT_EQ(image.size(), picture->size() * picture->imageScale());
        EXPECT_FALSE(image.hasAlphaChannel());

        const std::optional<QByteArray> svg
            = Ui::PictureExport::Encode(*picture, Ui::PictureExport::Format::Svg);
        ASSERT_TRUE(svg.has_value());
        QSvgRenderer renderer(*svg);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), picture->size()));
        const QRegularExpressionMatch width
            = QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\"")).match(QString::fromUtf8(*svg));
        ASSERT_TRUE(width.hasMatch());
        EXPECT_NEAR(width.captured(1).toDouble(), picture->size().width() * 25.4 / 96, 0.01);
        EXPECT_TRUE(svg->contains(("<title>" + picture->title() + "</title>").toUtf8()));

        const std::optional<QByteArray> pdf
            = Ui::PictureExport::Encode(*picture, Ui::PictureExport::Format::Pdf);
        ASSERT_TRUE(pdf.has_value());
        EXPECT_TRUE(pdf->startsWith("%PDF"));
        EXPECT_TRUE(pdf->contains("/MediaBox [0 0 595.000000 842.000000]"));
    }
    EXPECT_EQ(PdfPages(*Ui::PictureExport::Encode(Both().month, Ui::PictureExport::Format::Pdf)), 1);
    EXPECT_EQ(PdfPages(*Ui::PictureExport::Encode(Both().paths, Ui::PictureExport::Format::Pdf)), 2);
    const QPageLayout page = Ui::PictureExport::PageLayout();
    EXPECT_EQ(page.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(page.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(page.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
}

// A print of some pages: those of the range, in order; none outside the
// picture's pages.
TEST(PictureExport, PrintsThePagesOfTheRange)
{
    const Ui::Picture& paths = Both().paths;
    EXPECT_EQ(PdfPages(PagesOf(paths)), 2);
    QPageRanges second;
    second.addPage(2);
    const QByteArray onlySecond = PagesOf(paths, second);
    EXPECT_EQ(PdfPages(onlySecond), 1);
    QPageRanges first;
    first.addPage(1);
    EXPECT_NE(PagesOf(paths, first).size(), onlySecond.size());
    QPageRanges beyond;
    beyond.addRange(2, 9);
    EXPECT_EQ(PdfPages(PagesOf(paths, beyond)), 1);
    EXPECT_EQ(PdfPages(PagesOf(Both().month, beyond)), 1); // a blank page: nothing of the month
}

// A save of any format whose last step fails is a warning with a reason,
// never a success, and leaves no file; a name of no known format is refused
// before anything is written.
TEST(PictureExport, ASaveWhoseLastStepFailsIsAWarningInEveryFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : { "image.png", "dessin.svg", "document.pdf" }) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        bool reached = false;
        const std::optional<QString> warning
            = Ui::PictureExport::Save(Both().month, path, [&](QSaveFile& file) {
                  reached = true;
                  EXPECT_GT(file.size(), 0);
                  file.cancelWriting();
                  return false;
              });
        EXPECT_TRUE(reached);
        ASSERT_TRUE(warning.has_value());
        EXPECT_TRUE(warning->startsWith(QStringLiteral("« %1 » : le fichier n'a pas pu être enregistré (")
                                            .arg(QDir::toNativeSeparators(path))))
            << warning->toStdString();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(Ui::PictureExport::Save(Both().month, path).has_value());
        EXPECT_TRUE(QFile::exists(path));
    }
    const QString jpeg = dir.filePath("photo.jpg");
    const std::optional<QString> refused = Ui::PictureExport::Save(Both().month, jpeg, [](QSaveFile&) {
        ADD_FAILURE() << "nothing is written for a name refused";
        return false;
    });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused,
        QStringLiteral("« %1 » : le nom du fichier doit finir par .png, .svg ou .pdf.")
            .arg(QDir::toNativeSeparators(jpeg)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "dessin.svg", "document.pdf", "image.png" }));
}
