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

#include <vector>

namespace Ui {

class LunarMonthView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LunarMonthView(QWidget* parent = nullptr);
    ~LunarMonthView() override;

    // Shows `months`, the view scrolled back to the first.
    void setMonths(std::vector<Almanac::LunarMonth> months, LunarMonthPage::Hemisphere hemisphere);
    const std::vector<Almanac::LunarMonth>& months() const { return months_; }
    LunarMonthPage::Hemisphere hemisphere() const { return hemisphere_; }

    // The scale of the pages: logical pixels of the screen per pixel of a page.
    qreal scale() const { return scale_; }
    // Where page `index` stands in the viewport, pixels.
    QRect pageRect(std::size_t index) const;

signals:
    // The months shown have changed: the accessible tables follow.
    void monthsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The scale and the scroll bars' ranges for the size of the view.
    void layOut();
    // A year's page as painted at the scale, kept until the scale or the
    // months change.
    const QPixmap& pagePicture(std::size_t index);

    std::vector<Almanac::LunarMonth> months_;
    LunarMonthPage::Hemisphere hemisphere_ = LunarMonthPage::Hemisphere::North;
    qreal scale_ = 1;
    std::vector<QPixmap> pictures_;
};

} // namespace Ui
