// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of a month or of a year as a picture to save and print. The
// whole picture (PNG, SVG) keeps the screen's look, a year's months one under
// the other; its pages (PDF, paper) are a page a month in paper's look, each
// as large as fits the paper inside its margins, numbered when there are
// several.
#pragma once

#include "LunarMonth.h"
#include "LunarMonthPage.h"
#include "Picture.h"

#include <vector>

namespace Ui {

class LunarMonthPicture : public Picture {
public:
    // A PNG holds the pages at twice their logical size, sharp on a
    // high-density screen and on paper.
    static constexpr int ImageScale = 2;

    // The whole picture of `pages` pages, logical pixels (taller pages at a
    // place).
    static QSize PictureSize(std::size_t pages, bool riseSet = false);

    // `months`: one or more, in the order of their pages.
    LunarMonthPicture(std::vector<Almanac::LunarMonth> months, LunarMonthPage::Hemisphere hemisphere);

    const std::vector<Almanac::LunarMonth>& months() const { return months_; }

    QString title() const override;
    QString description() const override;
    QSize size() const override;
    int imageScale() const override { return ImageScale; }
    void paint(QPainter& painter) const override;
    int pageCount(const PageArea& area) const override;
    void paintPage(QPainter& painter, int index, const PageArea& area) const override;

private:
    std::vector<Almanac::LunarMonth> months_;
    LunarMonthPage::Hemisphere hemisphere_;
};

} // namespace Ui
