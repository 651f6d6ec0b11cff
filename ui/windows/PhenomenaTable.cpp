// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaTable.h"

#include "Look.h"
#include "SatellitePhenomenaTable.h"
#include "WholeFile.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <set>

namespace Ui {

namespace {

constexpr double HoursPerDay = 24.0;
constexpr int ButtonHeight = 17;
constexpr int ButtonGap = 4;
constexpr int RowPadding = 4;
constexpr int ColumnPadding = 12;

const SaveDialog TableDialog { QStringLiteral("Enregistrer le tableau des phénomènes"),
    QStringLiteral("Tableau CSV (*.csv)") };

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
    cmdTableau->setObjectName(QStringLiteral("cmdTableau"));
    cmdTableau->setFont(Look::ControlFont());
    cmdTableau->setEnabled(false);
    table_->setObjectName(QStringLiteral("tblPhenomenes"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    // Tab leaves the table for the next control; the arrows go from row to row.
    table_->setTabKeyNavigation(false);
    table_->setFont(Look::ControlFont());
    table_->horizontalHeader()->setFont(Look::ControlFont());
    // One line of text a row.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(Look::ControlFont()).height() + RowPadding);
    // Columns as wide as their longest text, measured once rather than over
    // every row of every chart.
    const QFontMetrics metrics(Look::ControlFont());
    const QString widest[] = { QStringLiteral("00/00/0000"), QStringLiteral("Heure (TU)"),
        QStringLiteral("Ganymède"), QStringLiteral("début d'occultation") };
    for (int c = 0; c < 4; ++c)
        table_->setColumnWidth(c, metrics.horizontalAdvance(widest[c]) + ColumnPadding);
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
}

} // namespace Ui
