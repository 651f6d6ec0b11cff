// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of the lunar calendar on screen: a month, or the twelve months of
// a year one under the other. The pages grow with the space the window gives
// them, in their proportions; below their own size they keep it and the view
// scrolls. Each page is read by a screen reader as a table of its days
// (LunarMonthAccessible).
#pragma once

#include "LunarMonth.h"
#include "LunarMonthPage.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <functional>
#include <vector>

namespace Ui {

class DeferredRest;

class LunarMonthView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LunarMonthView(QWidget* parent = nullptr);
    ~LunarMonthView() override;

    // All the months of the pages, the first ones those shown already.
    using Rest = std::function<std::vector<Almanac::LunarMonth>()>;
    // Shows `months`, the view scrolled back to the first. With `rest`, the
    // view has room for `pages` pages and the months after those given are
    // computed by `rest` once the frame showing the first is on the screen,
    // or as soon as anyone asks for months(): nothing moves then, and
    // nothing in view is painted again.
    void setMonths(std::vector<Almanac::LunarMonth> months, LunarMonthPage::Hemisphere hemisphere,
        std::size_t pages = 0, Rest rest = {});
    // Every month of the pages (the rest computed first, when it is due).
    const std::vector<Almanac::LunarMonth>& months() const;
    std::size_t pages() const { return pages_; }
    LunarMonthPage::Hemisphere hemisphere() const { return hemisphere_; }

    // The scale of the pages: logical pixels of the screen per pixel of a page.
    qreal scale() const { return scale_; }
    // A page's size, logical pixels of the page (taller at a place).
    QSize pageSize() const;
    // Where page `index` stands in the viewport, pixels.
    QRect pageRect(std::size_t index) const;

signals:
    // The months due after the first ones are there: every page has its
    // month (monthsChanged follows).
    void monthsCompleted();
    // The months shown have changed: the accessible tables follow.
    void monthsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The scale and the scroll bars' ranges for the size of the view.
    void layOut();
    // A year's page as painted at the scale, made once the view scrolls and
    // kept while the page is in view, until the scale or the months change.
    const QPixmap& pagePicture(std::size_t index);

    std::vector<Almanac::LunarMonth> months_;
    // Shows all the months, the rest computed.
    void complete(std::vector<Almanac::LunarMonth> all);

    std::size_t pages_ = 0;
    // The months after the first, while they are due.
    DeferredRest* rest_;
    LunarMonthPage::Hemisphere hemisphere_ = LunarMonthPage::Hemisphere::North;
    qreal scale_ = 1;
    std::vector<QPixmap> pictures_;
};

} // namespace Ui
