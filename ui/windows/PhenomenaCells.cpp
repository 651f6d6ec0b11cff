// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaCells.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace Ui {

namespace {

// The height of a line of text in a font.
qreal LineHeight(const QFont& font)
{
    QTextLayout layout(QStringLiteral("0"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.height();
}

} // namespace

PhenomenaCells::PhenomenaCells(RowTexts texts, const QFont& font, int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , texts_(std::move(texts))
    , lineHeight_(LineHeight(font))
    , rowHeight_(rowHeight)
{
}

void PhenomenaCells::forget(int rows)
{
    rows_.clear();
    rows_.resize(static_cast<std::size_t>(rows));
    for (auto& column : shared_)
        column.clear();
}

void PhenomenaCells::keep(int rows)
{
    rows_.resize(static_cast<std::size_t>(rows));
}

const PhenomenaCells::Row& PhenomenaCells::laidOut(
    int row, const QStyleOptionViewItem& option, int width) const
{
    const auto at = static_cast<std::size_t>(row);
    Row& laid = rows_[at];
    if (!laid[0]) {
        // As the style lays an item's text out: one line, no wrapping, in
        // the option's direction and alignment.
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
        const QStringList texts = texts_(row);
        for (int c = 0; c < Columns; ++c) {
            // Many rows share a date, a satellite or a phenomenon: each text
            // of a column is laid out once.
            const QString text = texts.value(c);
            std::unique_ptr<QTextLayout>& layout = shared_[static_cast<std::size_t>(c)][text];
            if (!layout) {
                layout = std::make_unique<QTextLayout>(text, option.font);
                layout->setTextOption(textOption);
                layout->setCacheEnabled(true);
                layout->beginLayout();
                QTextLine line = layout->createLine();
                line.setLineWidth(width);
                line.setPosition(QPointF(0, 0));
                layout->endLayout();
            }
            laid[static_cast<std::size_t>(c)] = layout.get();
        }
    }
    return laid;
}

void PhenomenaCells::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus) || row < 0
        || static_cast<std::size_t>(row) >= rows_.size() || column < 0 || column >= Columns) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Where the style puts a cell's one line of text: inside the focus
    // frame's margin, centred down the row.
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    const QTextLayout& text = *laidOut(row, option, room.width())[static_cast<std::size_t>(column)];
    // A text wider than its cell the style elides: painted as it paints it.
    if (text.lineAt(0).naturalTextWidth() > room.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The style centres the text's rectangle (its height rounded up) in the
    // cell, then the line (its height rounded) in that rectangle, each as
    // QStyle::alignedRect does: half the room less half the height.
    const int outer = static_cast<int>(std::ceil(lineHeight_));
    const int inner = static_cast<int>(std::lround(lineHeight_));
    const int top = room.top() + room.height() / 2 - outer / 2 + outer / 2 - inner / 2;
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setPen(option.palette.color(group, QPalette::Text));
    text.lineAt(0).draw(painter, QPointF(room.left(), top));
    painter->restore();
}

QSize PhenomenaCells::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { option.rect.width(), rowHeight_ };
}

} // namespace Ui
