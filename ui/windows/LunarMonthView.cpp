// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthView.h"

#include "DeferredRest.h"
#include "Look.h"
#include "LunarMonthAccessible.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ui {

namespace {

// Between the pages of a year, page pixels.
constexpr int PageGap = 8;

} // namespace

LunarMonthView::LunarMonthView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , rest_(new DeferredRest(this))
{
    setFrameShape(QFrame::NoFrame);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Ui::Look::Background);
    palette.setColor(QPalette::Base, Ui::Look::Background);
    setPalette(palette);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setFocusPolicy(Qt::StrongFocus);
    InstallLunarMonthAccessibility();
}

LunarMonthView::~LunarMonthView() = default;

void LunarMonthView::setMonths(std::vector<Almanac::LunarMonth> months, LunarMonthPage::Hemisphere hemisphere,
    std::size_t pages, Rest rest)
{
    months_ = std::move(months);
    pages_ = rest ? std::max(pages, months_.size()) : months_.size();
    if (rest)
        rest_->set([this, rest = std::move(rest)] { complete(rest()); });
    else
        rest_->set({});
    hemisphere_ = hemisphere;
    pictures_.assign(pages_, QPixmap());
    layOut();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit monthsChanged();
}

const std::vector<Almanac::LunarMonth>& LunarMonthView::months() const
{
    rest_->finish();
    return months_;
}

void LunarMonthView::complete(std::vector<Almanac::LunarMonth> all)
{
    if (all.size() <= months_.size())
        return;
    // The pages in view that were left to the ground (a view taller than a
    // page) are painted now.
    for (std::size_t i = months_.size(); i < all.size() && i < pages_; ++i)
        if (const QRect at = pageRect(i); at.intersects(viewport()->rect()))
            viewport()->update(at);
    months_ = std::move(all);
    pages_ = std::max(pages_, months_.size());
    pictures_.resize(pages_);
    emit monthsCompleted();
    // Later for those that read the months on this signal: this may run
    // inside one of them, asking for months().
    QMetaObject::invokeMethod(this, &LunarMonthView::monthsChanged, Qt::QueuedConnection);
}

void LunarMonthView::layOut()
{
    const QSize page = pageSize();
    const int pages = static_cast<int>(pages_);
    // A year has its vertical scroll bar from the start: the scale does not
    // then change when it appears.
    const bool year = pages > 1;
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    QSize room = contentsRect().size();
    if (year)
        room.rwidth() -= barWidth;
    const qreal fit = std::min(qreal(room.width()) / page.width(), qreal(room.height()) / page.height());
    const qreal scale = std::max<qreal>(1, fit);
    if (scale != scale_) {
        scale_ = scale;
        pictures_.assign(pages_, QPixmap());
    }
    const int width = static_cast<int>(std::ceil(page.width() * scale_));
    const int height = pages == 0
        ? 0
        : static_cast<int>(std::ceil((pages * page.height() + (pages - 1) * PageGap) * scale_));
    // The scroll bars that are needed, each taking room from the other's
    // direction; set here rather than left to the scroll area, which decides
    // only after the events pending.
    bool vertical = year || height > room.height();
    const bool horizontal = width > room.width() - (vertical && !year ? barWidth : 0);
    vertical = vertical || height > room.height() - (horizontal ? barHeight : 0);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QSize shown = contentsRect().size();
    if (vertical)
        shown.rwidth() -= barWidth;
    if (horizontal)
        shown.rheight() -= barHeight;
    horizontalScrollBar()->setRange(0, std::max(0, width - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, std::max(0, height - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setSingleStep(static_cast<int>(page.height() * scale_ / 10));
}

QSize LunarMonthView::pageSize() const
{
    return months_.empty() ? LunarMonthPage::Size() : LunarMonthPage::Size(months_.front());
}

QRect LunarMonthView::pageRect(std::size_t index) const
{
    const QSize page = pageSize();
    const int width = static_cast<int>(std::ceil(page.width() * scale_));
    const int height = static_cast<int>(std::ceil(page.height() * scale_));
    // Centred across a wider view.
    const int left = std::max(0, (viewport()->width() - width) / 2) - horizontalScrollBar()->value();
    const int top = static_cast<int>(std::floor(index * (page.height() + PageGap) * scale_))
        - verticalScrollBar()->value();
    return { left, top, width, height };
}

const QPixmap& LunarMonthView::pagePicture(std::size_t index)
{
    QPixmap& picture = pictures_[index];
    if (picture.isNull()) {
        const qreal ratio = devicePixelRatioF();
        const QSize size = pageRect(index).size();
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        // The last row and column the page covers in part show the ground,
        // as where the page is painted in the view.
        picture.fill(Ui::Look::Background);
        QPainter painter(&picture);
        painter.scale(scale_, scale_);
        LunarMonthPage::Paint(painter, months_[index], { hemisphere_, LunarMonthPage::Medium::Screen });
    }
    return picture;
}

void LunarMonthView::paintEvent(QPaintEvent* event)
{
    // The rest of the months once this frame is on the screen.
    rest_->afterFrame();
    QPainter painter(viewport());
    if (pages_ == 1) {
        // A month is painted where it stands, and kept by the screen alone.
        const QRect at = pageRect(0);
        painter.translate(at.topLeft());
        painter.scale(scale_, scale_);
        LunarMonthPage::Paint(painter, months_.front(), { hemisphere_, LunarMonthPage::Medium::Screen });
        return;
    }
    // A year's pages painted whole (a press, a new size) are painted where
    // they stand; once the view scrolls, which paints only the rows it
    // uncovers, the pages in view are kept as pictures, each painted once.
    // Those not computed yet are left to the ground.
    const QRect shown = viewport()->rect();
    for (std::size_t i = 0; i < pages_; ++i) {
        const QRect at = pageRect(i);
        if (i >= months_.size() || !at.intersects(shown)) {
            pictures_[i] = QPixmap();
            continue;
        }
        if (!at.intersects(event->rect()))
            continue;
        if (pictures_[i].isNull() && event->rect().contains(at.intersected(shown))) {
            painter.save();
            painter.translate(at.topLeft());
            painter.scale(scale_, scale_);
            LunarMonthPage::Paint(painter, months_[i], { hemisphere_, LunarMonthPage::Medium::Screen });
            painter.restore();
        } else {
            painter.drawPixmap(at.topLeft(), pagePicture(i));
        }
    }
}

void LunarMonthView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // layOut measures contentsRect, which the scroll bars do not shrink, so the resize caused by a
    // bar appearing gives the same answer and the layout settles.
    layOut();
}

void LunarMonthView::scrollContentsBy(int dx, int dy)
{
    // What stays in view moves with the pages; the rows uncovered are painted.
    viewport()->scroll(dx, dy);
}

} // namespace Ui
