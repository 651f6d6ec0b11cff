// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painter of the phenomena table's cells. The toolkit's own item painting
// asks the model for a dozen roles of every cell and lays its text out more
// than once at every paint; here a row's texts are asked for once, laid
// out once (a QTextLayout each, as the style lays them out, so that they are
// drawn to the same pixels) when the row is first shown, and kept until the
// table shows other rows. A cell chosen or with the focus is painted by the
// toolkit, as before: its ground, its text and its focus frame are the
// style's.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Ui {

class PhenomenaCells : public QStyledItemDelegate {
public:
    // `texts` gives the five texts of a row, shown in `font`, `rowHeight`
    // pixels a row.
    using RowTexts = std::function<QStringList(int row)>;
    PhenomenaCells(RowTexts texts, const QFont& font, int rowHeight, QObject* parent);

    // The table shows `rows` other rows: none is laid out yet.
    void forget(int rows);
    // The table shows its rows and more after them, `rows` in all: those
    // laid out are kept.
    void keep(int rows);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Every row one line high; a cell as wide as its column.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int Columns = 5;
    using Row = std::array<const QTextLayout*, Columns>;
    const Row& laidOut(int row, const QStyleOptionViewItem& option, int width) const;

    RowTexts texts_;
    qreal lineHeight_;
    int rowHeight_;
    // Laid out on first paint, empty until then.
    mutable std::vector<Row> rows_;
    // The texts laid out, by column.
    mutable std::array<std::unordered_map<QString, std::unique_ptr<QTextLayout>>, Columns> shared_;
};

} // namespace Ui
