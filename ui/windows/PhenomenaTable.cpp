// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaTable.h"

#include "Look.h"
#include "PhenomenaCells.h"
#include "SatellitePhenomenaTable.h"
#include "WholeFile.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <QSignalBlocker>

#include <set>

namespace Ui {

namespace {

constexpr double HoursPerDay = 24.0;
constexpr int ButtonHeight = 17;
constexpr int ButtonGap = 4;
constexpr int RowPadding = 4;
constexpr int ColumnPadding = 12;
constexpr int Columns = 4;

const SaveDialog TableDialog { QStringLiteral("Enregistrer le tableau des phénomènes"),
    QStringLiteral("Tableau CSV (*.csv)") };

// The column headers, measured once: their texts and font never change,
// where the toolkit measures them again at every new set of rows.
class Headers : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    QSize sizeHint() const override
    {
        if (height_ < 0)
            height_ = QHeaderView::sizeHint().height();
        return { length(), height_ };
    }

private:
    mutable int height_ = -1;
};

} // namespace

// The rows, written when they are shown: a chart of 62 days has some 550.
class PhenomenaTable::Rows : public QAbstractTableModel {
public:
    Rows(const std::vector<Almanac::ListedPhenomenon>& phenomena, QObject* parent)
        : QAbstractTableModel(parent)
        , phenomena_(phenomena)
    {
    }

    // Runs `change`, which replaces the phenomena, as a reset of the rows.
    template <typename Change> void replace(Change&& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(phenomena_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return PhenomenonRow(phenomena_[static_cast<std::size_t>(index.row())]).at(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return PhenomenaHeaders().at(section);
    }

private:
    const std::vector<Almanac::ListedPhenomenon>& phenomena_;
};

const SaveDialog& PhenomenaTable::CsvDialog()
{
    return TableDialog;
}

PhenomenaTable::PhenomenaTable(QWidget* parent)
    : QWidget(parent)
    , cmdTableau(new QPushButton(QStringLiteral("Enregistrer le tableau…"), this))
    , rows_(new Rows(phenomena_, this))
    , table_(new QTableView(this))
{
    table_->setModel(rows_);
    auto* headers = new Headers(Qt::Horizontal, table_);
    headers->setFont(Look::ControlFont());
    headers->setHighlightSections(table_->horizontalHeader()->highlightSections());
    headers->setSectionsClickable(table_->horizontalHeader()->sectionsClickable());
    table_->setHorizontalHeader(headers);
    cmdTableau->setObjectName(QStringLiteral("cmdTableau"));
    cmdTableau->setFont(Look::ControlFont());
    cmdTableau->setEnabled(false);
    table_->setObjectName(QStringLiteral("tblPhenomenes"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setWordWrap(false);
    // Tab leaves the table for the next control; the arrows go from row to row.
    table_->setTabKeyNavigation(false);
    table_->setFont(Look::ControlFont());
    // One line of text a row, every row the same height.
    const int rowHeight = QFontMetrics(Look::ControlFont()).height() + RowPadding;
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->setItemDelegate(
        cells_ = new PhenomenaCells(
            [this](int row) { return PhenomenonRow(phenomena_[static_cast<std::size_t>(row)]); },
            Look::ControlFont(), rowHeight, table_));
    // Columns as wide as their longest text, measured once rather than over
    // every row of every chart; the last reaches the table's right edge.
    const QFontMetrics metrics(Look::ControlFont());
    const QString widest[] = { QStringLiteral("00/00/0000"), QStringLiteral("Heure (TU)"),
        QStringLiteral("Ganymède"), QStringLiteral("début d'occultation") };
    for (int c = 0; c < Columns; ++c) {
        widths_[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(widest[c]) + ColumnPadding;
        table_->setColumnWidth(c, widths_[static_cast<std::size_t>(c)]);
    }
    table_->setAccessibleName(QStringLiteral("Phénomènes"));
    table_->setAccessibleDescription(
        QStringLiteral("Passages, ombres, occultations et éclipses des satellites "
                       "pendant les jours tracés, heures en temps universel"));

    auto* copyAction = new QAction(table_);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table_->addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &PhenomenaTable::copy);
    connect(
        table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& at) {
            const int row = at.row();
            if (row >= 0 && row < static_cast<int>(phenomena_.size()))
                emit instantChosen(
                    (phenomena_[static_cast<std::size_t>(row)].julianDay - startJulianDay_) * HoursPerDay);
        });
    connect(cmdTableau, &QPushButton::clicked, this, &PhenomenaTable::saveAsked);
    setTabOrder(cmdTableau, table_);
}

void PhenomenaTable::setPhenomena(const Almanac::SatellitePaths& paths)
{
    rows_->replace([&] { phenomena_ = paths.phenomena; });
    cells_->forget(static_cast<int>(phenomena_.size()));
    layTable();
    startJulianDay_ = paths.startJulianDay;
    cmdTableau->setEnabled(true);
}

void PhenomenaTable::copy() const
{
    std::set<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.insert(index.row());
    std::vector<Almanac::ListedPhenomenon> chosen;
    for (std::size_t r = 0; r < phenomena_.size(); ++r)
        if (rows.empty() || rows.count(static_cast<int>(r)))
            chosen.push_back(phenomena_[r]);
    QApplication::clipboard()->setText(PhenomenaText(chosen));
}

std::optional<QString> PhenomenaTable::saveCsv(const QString& fileName) const
{
    return WholeFile::Save(fileName, PhenomenaCsv(phenomena_).toUtf8());
}

void PhenomenaTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cmdTableau->setGeometry(0, 0, width(), ButtonHeight);
    table_->setGeometry(
        0, ButtonHeight + ButtonGap, width(), std::max(0, height() - ButtonHeight - ButtonGap));
    layTable();
}

void PhenomenaTable::layTable()
{
    // Whether the rows need the vertical scroll bar, and the last column to
    // the table's right edge, decided here and now. Left to the view, each is
    // found only once the rows are shown, a column resized and a scroll bar
    // shown a moment later, each painting the rows again in a frame of its
    // own.
    const int rows = static_cast<int>(phenomena_.size());
    const int frame = 2 * table_->frameWidth();
    const int room = table_->height() - frame - table_->horizontalHeader()->sizeHint().height();
    const bool scrolls = rows * table_->verticalHeader()->defaultSectionSize() > room;
    table_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    int left = table_->width() - frame - (scrolls ? table_->verticalScrollBar()->sizeHint().width() : 0);
    for (int c = 0; c + 1 < Columns; ++c)
        left -= widths_[static_cast<std::size_t>(c)];
    {
        // The table's own answer to a column resized is a later repaint.
        const QSignalBlocker quiet(table_->horizontalHeader());
        table_->horizontalHeader()->resizeSection(Columns - 1, std::max(widths_.back(), left));
    }
    table_->doItemsLayout();
}

} // namespace Ui
