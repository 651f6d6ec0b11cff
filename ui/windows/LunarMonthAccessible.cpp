// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthAccessible.h"

#include "LunarMonthView.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace Ui {

namespace {

// Describes a LunarMonthView to screen readers as a pane of month tables, each with weekday
// headings and day cells. The factory builds a ViewAccessible, which makes its MonthTable objects
// when a client first asks for them; a table makes its headings and cells in the same way. Owners
// keep QAccessible ids and delete through them, while the parts point back to their table, which
// must outlive them. Cells store their position alone and read the month through the table at each
// question. When the view signals that its months changed, the tables are dropped and made again
// on the next request.
constexpr int Columns = 7;
// The position is the column, Monday first. The names are read with fromLatin1(), so they must
// stay within ASCII in a UTF-8 source.
const char* const ColumnNames[Columns]
    = { "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche" };

class MonthTable;

// What a heading and a day's cell share: a read-only leaf of a month's
// table, in one of its columns, valid while the table has its month.
class GridPart : public QAccessibleInterface {
public:
    GridPart(MonthTable* table, int column)
        : table_(table)
        , column_(column)
    {
    }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

protected:
    // A plain pointer, not owned: the table deletes its parts in its destructor, so it is there as
    // long as they are.
    MonthTable* table_;
    int column_;
};

// The heading of a weekday column, read as the column's header.
class HeadingCell : public GridPart {
public:
    using GridPart::GridPart;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromLatin1(ColumnNames[column_]) : QString();
    }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
};

// One cell of a month's grid.
class DayCell : public GridPart, public QAccessibleTableCellInterface {
public:
    DayCell(MonthTable* table, int row, int column)
        : GridPart(table, column)
        , row_(row)
    {
    }

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    int row_;
};

// One month's page: its children are the seven weekday headings, then the
// cells row by row, as in the toolkit's own tables. They are made when a
// client first asks for them: the toolkit asks for the view's interface
// whenever the view is shown, screen reader or not.
class MonthTable : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    MonthTable(LunarMonthView* view, std::size_t index)
        : view_(view)
        , index_(index)
    {
    }
    ~MonthTable() override
    {
        // Walks cells_ itself, not cells(), which would make the parts of an unread table just to
        // delete them.
        for (QAccessible::Id id : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The heading of a column.
    QAccessibleInterface* heading(int column) const
    {
        // The column is checked here because child(7) would be the first day cell, not a heading.
        return column >= 0 && column < Columns ? child(column) : nullptr;
    }

    // months() completes the months still due, so this test can set off that computing the first
    // time.
    bool hasMonth() const { return view_ && index_ < view_->months().size(); }
    // To be called after hasMonth(): neither the view nor the index is checked here. The reference
    // points into the view's own vector and lasts until the months are replaced.
    const Almanac::LunarMonth& month() const { return view_->months()[index_]; }
    LunarMonthView* view() const { return view_; }
    std::size_t index() const { return index_; }
    // The day shown in a cell; none before the 1st and after the last day.
    std::optional<std::size_t> dayAt(int row, int column) const
    {
        // Signed, so that cells before the 1st come out negative. With firstColumn 2, row 0 column
        // 1 gives -1 and no day, row 0 column 2 gives 0, the 1st, and row 1 column 0 gives 5, the
        // 6th.
        const long day = static_cast<long>(row) * Columns + column - month().firstColumn;
        if (day < 0 || day >= static_cast<long>(month().days.size()))
            return std::nullopt;
        return static_cast<std::size_t>(day);
    }
    // The screen rectangle of a part of the page (page pixels).
    QRect screenRect(const QRectF& onPage) const
    {
        // pageRect() already counts the scroll position and the scale, so just the part's place
        // and size are scaled here: with the page at 10 and a scale of 1.5, a part at 20 starts at
        // 10 + 30 = 40.
        const QRect page = view_->pageRect(index_);
        const qreal scale = view_->scale();
        const QRect inView(page.left() + qRound(onPage.left() * scale),
            page.top() + qRound(onPage.top() * scale), qRound(onPage.width() * scale),
            qRound(onPage.height() * scale));
        return QRect(view_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    bool isValid() const override { return hasMonth(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessible::Id id : cells()) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(id);
            if (cell && cell->rect().contains(x, y))
                return cell;
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < static_cast<int>(cells().size())
            ? QAccessible::accessibleInterface(cells()[index])
            : nullptr;
    }
    int childCount() const override { return static_cast<int>(cells().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < cells().size(); ++i)
            if (QAccessible::accessibleInterface(cells()[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !hasMonth())
            return {};
        return QString::fromStdString(Almanac::MonthTitle(month()));
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!hasMonth())
            return {};
        return screenRect(QRectF(QPointF(0, 0), LunarMonthPage::Size(month())));
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Without this check a column of 7 would slide into the next row's first cell.
        if (row < 0 || row >= rowCount() || column < 0 || column >= Columns)
            return nullptr;
        // The headings take the first seven places: row 1, column 2 is child 7 + 7 + 2 = 16.
        return child(Columns + row * Columns + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < Columns ? QString::fromLatin1(ColumnNames[column]) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return hasMonth() ? Almanac::WeekRows(month()) : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The view's interface drops whole tables when the months change, so there is nothing to
    // update here.
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    // The headings and the cells, made on the first call.
    const std::vector<QAccessible::Id>& cells() const
    {
        // The parts are made together and their number is then fixed, which holds because the
        // tables are dropped on a change of months. Without a month there are no rows, and the
        // headings alone are made.
        if (!made_) {
            made_ = true;
            auto* self = const_cast<MonthTable*>(this);
            for (int column = 0; column < Columns; ++column)
                cells_.push_back(QAccessible::registerAccessibleInterface(new HeadingCell(self, column)));
            const int cells = rowCount() * Columns;
            // Counts the cells row by row, the order cellAt() relies on: 9 becomes row 1, column
            // 2.
            for (int i = 0; i < cells; ++i)
                cells_.push_back(
                    QAccessible::registerAccessibleInterface(new DayCell(self, i / Columns, i % Columns)));
        }
        return cells_;
    }

    // Turns null when the view is destroyed, which hasMonth() then reports.
    QPointer<LunarMonthView> view_;
    std::size_t index_;
    mutable bool made_ = false;
    mutable std::vector<QAccessible::Id> cells_;
};

bool GridPart::isValid() const
{
    return table_->hasMonth();
}

QWindow* GridPart::window() const
{
    return table_->window();
}

QAccessibleInterface* GridPart::parent() const
{
    return table_;
}

QRect HeadingCell::rect() const
{
    return table_->hasMonth() ? table_->screenRect(LunarMonthPage::HeadingRect(column_)) : QRect();
}

QList<QAccessibleInterface*> DayCell::columnHeaderCells() const
{
    return { table_->heading(column_) };
}

QAccessibleInterface* DayCell::table() const
{
    return table_;
}

QString DayCell::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !table_->hasMonth())
        return {};
    // A cell outside the month is still a valid cell, with an empty name, so the grid stays
    // complete.
    const std::optional<std::size_t> day = table_->dayAt(row_, column_);
    return day ? QString::fromStdString(Almanac::DayDescription(table_->month(), *day)) : QString();
}

QRect DayCell::rect() const
{
    if (!table_->hasMonth())
        return {};
    const Almanac::LunarMonth& month = table_->month();
    // The cell of the day that would stand there, also before the 1st.
    const QRectF first = LunarMonthPage::CellRect(month, 0);
    // With firstColumn 2, row 1 column 0 gives 5: the cell lies two widths left of the 1st and (5
    // + 2) / 7 = 1 height below it. The dividend is a multiple of 7, so the integer division is
    // exact.
    const int offset = row_ * Columns + column_ - month.firstColumn;
    return table_->screenRect(first.translated((column_ - month.firstColumn) * first.width(),
        (offset - (column_ - month.firstColumn)) / Columns * first.height()));
}

// The view: its tables, one a month, in place of the scroll area's parts.
// They are made when a client first asks for them, after each change of the
// months: a year's months still due are then computed, not in every press.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(LunarMonthView* view)
        : QAccessibleWidget(view, QAccessible::Pane)
    {
        // The slot looks the interface up by the view instead of capturing this, since the
        // interface can be deleted before the view. With the view as context, the connection ends
        // with it.
        QObject::connect(view, &LunarMonthView::monthsChanged, view, [view] {
            if (auto* self = static_cast<ViewAccessible*>(QAccessible::queryAccessibleInterface(view)))
                self->clear();
        });
    }
    ~ViewAccessible() override { clear(); }

    int childCount() const override { return static_cast<int>(tables().size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(tables()[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < tables().size(); ++i)
            if (QAccessible::accessibleInterface(tables()[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessible::Id id : tables()) {
            QAccessibleInterface* table = QAccessible::accessibleInterface(id);
            if (table && table->rect().contains(x, y))
                return table;
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Calendrier lunaire");
        return QAccessibleWidget::text(t);
    }

private:
    // Deleting a table deletes its parts as well, so pointers to tables or cells obtained before
    // are dead afterwards. Resetting made_ leaves the making to the next question.
    void clear()
    {
        for (QAccessible::Id id : tables_)
            QAccessible::deleteAccessibleInterface(id);
        tables_.clear();
        made_ = false;
    }
    // A table a month, made on the first call after a change.
    const std::vector<QAccessible::Id>& tables() const
    {
        // Calling months() may complete the months; the view then sends monthsChanged later,
        // through the event queue, so the tables are not cleared while the loop fills them.
        if (!made_) {
            made_ = true;
            auto* view = static_cast<LunarMonthView*>(widget());
            const std::size_t months = view->months().size();
            for (std::size_t i = 0; i < months; ++i)
                tables_.push_back(QAccessible::registerAccessibleInterface(new MonthTable(view, i)));
        }
        return tables_;
    }

    // Kept apart from tables_, which is also empty for a view with no months.
    mutable bool made_ = false;
    mutable std::vector<QAccessible::Id> tables_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // The meta-object's name includes the namespace. If the class is renamed or moved, this string
    // must follow, or this factory no longer answers for the view.
    if (className == QLatin1String("Ui::LunarMonthView") && object && object->isWidgetType())
        return new ViewAccessible(static_cast<LunarMonthView*>(object));
    return nullptr;
}

} // namespace

void InstallLunarMonthAccessibility()
{
    // The view's constructor calls this; the static lets the first call alone install the factory,
    // however many views are made.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace Ui
