// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListViewAccessible.h"

#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

#include <vector>

namespace Ui {

namespace {

// Presents a QListView to assistive technology as a one-column table of the rows under the view's
// root. The factory gives Qt a ListAccessible, which makes a ListItem when a row is first asked
// for, registers it with QAccessible and keeps its id by row. An item holds a persistent index, so
// a later request can tell whether the row still has the same entry. Text, place and selection are
// read from the view and its model at the time of the call, not stored.
class ListAccessible;

// One row of the list.
class ListItem : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ListItem(QListView* view, const QModelIndex& index)
        : view_(view)
        , index_(index)
    {
    }

    const QPersistentModelIndex& index() const { return index_; }

    // View and entry can go separately: the QPointer turns null with the view, the persistent
    // index invalid with the row. text(), rect() and state() test this before they read either.
    bool isValid() const override { return view_ && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            // An accessible text given by the model wins over the displayed one; without it, a row
            // displaying notes.txt is read as notes.txt.
            return index_.data(Qt::AccessibleTextRole).toString().isEmpty()
                ? index_.data(Qt::DisplayRole).toString()
                : index_.data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description:
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() answers in viewport coordinates, clients expect screen ones: a row at 0, 40
        // in a viewport whose corner is at 100, 200 on the screen is reported at 100, 240.
        const QRect inViewport = view_->visualRect(index_);
        return { view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size() };
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = view_->selectionMode() != QAbstractItemView::NoSelection;
        state.selected = isSelected();
        state.focusable = true;
        state.focused = view_->hasFocus() && view_->currentIndex() == QModelIndex(index_);
        // Rows scrolled out of the viewport remain children of the list and are marked invisible
        // instead of being left out.
        state.invisible = !view_->viewport()->rect().intersects(view_->visualRect(index_));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a void pointer, so it must first be cast to the cell base; with
        // two bases, a bare this would not point to that part of the object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<QListView> view_;
    QPersistentModelIndex index_;
};

// The list: its rows under the view's root, one column, the one the view shows.
class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListAccessible(QListView* view)
        : QAccessibleWidget(view, QAccessible::List)
    {
    }
    // The registered items live in QAccessible's cache and would stay there after the list unless
    // deleted by id.
    ~ListAccessible() override { forget(); }

    QListView* view() const { return static_cast<QListView*>(widget()); }

    // The model's index of a row under the root; invalid beyond the rows.
    QModelIndex rowIndex(int row) const
    {
        const QAbstractItemModel* model = view()->model();
        return model ? model->index(row, view()->modelColumn(), view()->rootIndex()) : QModelIndex();
    }

    int childCount() const override
    {
        const QAbstractItemModel* model = view()->model();
        return model ? model->rowCount(view()->rootIndex()) : 0;
    }
    // The item of a row, made again when the row now holds another entry
    // (the view shows another folder, or the rows moved).
    QAccessibleInterface* child(int row) const override
    {
        // Rows without a valid index return here, so the unsigned casts below see just rows the
        // model accepts.
        const QModelIndex wanted = rowIndex(row);
        if (!wanted.isValid())
            return nullptr;
        // Grows to the row asked for and no further: a first request for row 5 gives six slots,
        // five of them 0.
        if (static_cast<std::size_t>(row) >= items_.size())
            items_.resize(static_cast<std::size_t>(row) + 1, 0);
        QAccessible::Id& id = items_[static_cast<std::size_t>(row)];
        if (id) {
            auto* item = static_cast<ListItem*>(QAccessible::accessibleInterface(id));
            // After an insertion at the top, the item in slot 0 has followed its entry to row 1;
            // it no longer equals the index wanted for row 0 and is replaced.
            if (item && item->index() == wanted)
                return item;
            QAccessible::deleteAccessibleInterface(id);
        }
        id = QAccessible::registerAccessibleInterface(new ListItem(view(), wanted));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Checked before the cast, since the pointer may be to an interface of another kind.
        if (!child || child->role() != QAccessible::ListItem || child->object())
            return -1;
        const QPersistentModelIndex& index = static_cast<const ListItem*>(child)->index();
        if (!index.isValid() || index.parent() != view()->rootIndex())
            return -1;
        // The pointer must be the very item kept for that row. The lookup may itself make or
        // replace the row's item.
        return this->child(index.row()) == child ? index.row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() && index.parent() == view()->rootIndex() ? child(index.row()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return column == 0 ? child(row) : nullptr;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            if (QAccessibleInterface* cell = child(row))
                cells.append(cell);
        return cells;
    }
    QString columnDescription(int column) const override
    {
        const QAbstractItemModel* model = view()->model();
        // Column 0 of this table stands for the view's model column: a view showing model column 2
        // takes the heading of section 2.
        return column == 0 && model ? model->headerData(view()->modelColumn(), Qt::Horizontal).toString()
                                    : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return view()->model() ? 1 : 0; }
    int rowCount() const override { return childCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        const QItemSelectionModel* selection = view()->selectionModel();
        if (!selection)
            return rows;
        // The selection covers the whole model: indexes under other parents are dropped, and a row
        // selected across four columns counts once, by its shown column. The rows keep the
        // selection's order, which need not be ascending.
        for (const QModelIndex& index : selection->selectedIndexes())
            if (index.parent() == view()->rootIndex() && index.column() == view()->modelColumn())
                rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override
    {
        const QModelIndex index = rowIndex(row);
        return index.isValid() && view()->selectionModel() && view()->selectionModel()->isSelected(index);
    }
    bool selectRow(int row) override { return select(row, QItemSelectionModel::Select); }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override { return select(row, QItemSelectionModel::Deselect); }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { forget(); }

private:
    bool select(int row, QItemSelectionModel::SelectionFlag how)
    {
        const QModelIndex index = rowIndex(row);
        if (!index.isValid() || !view()->selectionModel()
            || view()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        const bool single = view()->selectionMode() == QAbstractItemView::SingleSelection;
        // The selection model does not enforce the view's mode, so single selection is kept here:
        // with row 1 selected, selecting row 3 clears row 1. Deselecting passes through unchanged.
        view()->selectionModel()->select(
            index, how == QItemSelectionModel::Select && single ? QItemSelectionModel::ClearAndSelect : how);
        return true;
    }
    void forget() const
    {
        for (QAccessible::Id id : items_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        items_.clear();
    }

    // Mutable because child(), const in Qt's interface, fills it.
    mutable std::vector<QAccessible::Id> items_; // by row; 0 where none was asked for
};

// Qt tries an object's class names from the most derived upwards, so a class derived from
// QListView reaches this name too unless a factory answered for it before. Null leaves the object
// to the other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QListView") && object && object->isWidgetType())
        return new ListAccessible(static_cast<QListView*>(object));
    return nullptr;
}

} // namespace

void InstallListViewAccessibility()
{
    // A function-local static is initialised once, so further calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace Ui
