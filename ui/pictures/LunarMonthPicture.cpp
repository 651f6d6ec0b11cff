// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthPicture.h"

#include <QPainter>

#include <algorithm>

namespace Ui {

// Lays months out as one tall picture in the screen's look, or as one sheet per month in paper's
// look. Both ways leave the drawing of a month to LunarMonthPage. The stacked height and the
// offsets in paint both come from this function, so they agree.
QSize LunarMonthPicture::PictureSize(std::size_t pages, bool riseSet)
{
    const QSize page = LunarMonthPage::Size(riseSet);
    return { page.width(), page.height() * static_cast<int>(pages) };
}

LunarMonthPicture::LunarMonthPicture(
    std::vector<Almanac::LunarMonth> months, LunarMonthPage::Hemisphere hemisphere)
    : months_(std::move(months))
    , hemisphere_(hemisphere)
{
}

QString LunarMonthPicture::title() const
{
    // Needs at least one month; several are named by the first one's year.
    if (months_.size() == 1)
        return QString::fromStdString(Almanac::MonthTitle(months_.front()));
    return QStringLiteral("Calendrier lunaire %1").arg(months_.front().year);
}

QString LunarMonthPicture::description() const
{
    return QStringLiteral("Calendrier lunaire de Caelix");
}

QSize LunarMonthPicture::size() const
{
    // The first month decides the page height for all, so either all or none should carry rise
    // marks.
    return PictureSize(months_.size(), !months_.empty() && !months_.front().riseMarks.empty());
}

void LunarMonthPicture::paint(QPainter& painter) const
{
    // One page's height: twelve months without rise marks give 5232 / 12 = 436, so the third
    // starts at 872. With no months, max keeps the divisor at 1.
    const int height = size().height() / std::max<int>(1, static_cast<int>(months_.size()));
    for (std::size_t i = 0; i < months_.size(); ++i) {
        painter.save();
        painter.translate(0, static_cast<qreal>(i) * height);
        LunarMonthPage::Paint(painter, months_[i], { hemisphere_, LunarMonthPage::Medium::Screen });
        painter.restore();
    }
}

int LunarMonthPicture::pageCount(const PageArea&) const
{
    return static_cast<int>(months_.size());
}

void LunarMonthPicture::paintPage(QPainter& painter, int index, const PageArea& area) const
{
    const int count = static_cast<int>(months_.size());
    // Index 2 of 12 reads "page 3 / 12"; a single month gets no number.
    const QString number = count > 1 ? QStringLiteral("page %1 / %2").arg(index + 1).arg(count) : QString();
    LunarMonthPage::PaintFitted(painter, area.rect, months_.at(static_cast<std::size_t>(index)),
        { hemisphere_, LunarMonthPage::Medium::Paper }, number);
}

} // namespace Ui
