// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaTable.h"

#include "DeferredRest.h"
#include "Look.h"
#include "PhenomenaCells.h"
#include "PhenomenaVisibility.h"
#include "SatellitePhenomenaCalendar.h"
#include "SatellitePhenomenaTable.h"
#include "StillScrollBar.h"
#include "WholeFile.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>

#include <QSignalBlocker>

#include <set>
#include <utility>

namespace Ui {

namespace {

constexpr double HoursPerDay = 24.0;
constexpr int ButtonHeight = 17;
constexpr int ButtonGap = 4;
constexpr int RowPadding = 4;
constexpr int ColumnPadding = 8;
constexpr int Columns = 5;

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

// The table's view. Rows added below those listed lay the view out again,
// which paints every row in view again though none has changed: for them,
// only the scroll bar follows.
class RowsView : public QTableView {
public:
    using QTableView::QTableView;
    // The next layout is for rows added after the others (or, false, not).
    void layOutAddedRows(bool added) { added_ = added; }
    // The scroll bar's range for the rows, now.
    void rangeRows() { updateGeometries(); }
    void doItemsLayout() override
    {
        if (std::exchange(added_, false))
            updateGeometries();
        else
            QTableView::doItemsLayout();
    }

private:
    bool added_ = false;
};

} // namespace

// The rows, written when they are shown: a chart of 62 days has some 550.
class PhenomenaTable::Rows : public QAbstractTableModel {
public:
    explicit Rows(const PhenomenaTable& table)
        : QAbstractTableModel(nullptr)
        , table_(table)
    {
    }

    // Runs `change`, which replaces the phenomena, as a reset of the rows.
    template <typename Change> void replace(Change&& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    // Runs `change`, which adds `added` rows after the `rows` listed.
    template <typename Change> void append(int rows, int added, Change&& change)
    {
        beginInsertRows({}, rows, rows + added - 1);
        change();
        endInsertRows();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(table_.listed_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return table_.rowTexts(index.row()).at(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return PhenomenaHeaders(table_.seen_.hours.shown).at(section);
    }

private:
    const PhenomenaTable& table_;
};

const SaveDialog& PhenomenaTable::CsvDialog()
{
    return TableDialog;
}

PhenomenaTable::PhenomenaTable(QWidget* parent)
    : QWidget(parent)
    , cmdTableau(new QPushButton(QStringLiteral("Enregistrer le tableau…"), this))
    , rows_(new Rows(*this))
    , table_(new RowsView(this))
{
    rows_->setParent(this);
    table_->setVerticalScrollBar(new StillScrollBar(Qt::Vertical));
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
    table_->setItemDelegate(cells_ = new PhenomenaCells([this](int row) { return rowTexts(row); },
                                Look::ControlFont(), rowHeight, table_));
    // Columns as wide as their longest text, measured once rather than over
    // every row of every chart; the last reaches the table's right edge.
    const QFontMetrics metrics(Look::ControlFont());
    const QString widest[]
        = { QStringLiteral("00/00/0000"), QStringLiteral("00:00 HAEC"), QStringLiteral("Ganymède"),
              QStringLiteral("début d'occultation"), QStringLiteral("lieu non indiqué") };
    for (int c = 0; c < Columns; ++c) {
        widths_[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(widest[c]) + ColumnPadding;
        table_->setColumnWidth(c, widths_[static_cast<std::size_t>(c)]);
    }
    table_->setAccessibleName(QStringLiteral("Phénomènes"));
    table_->setAccessibleDescription(
        QStringLiteral("Passages, ombres, occultations et éclipses des satellites "
                       "pendant les jours tracés, et leur visibilité depuis le lieu ; heures à la "
                       "minute la plus proche : le centre du satellite, ou de son ombre, sur le bord "
                       "du disque vu de la Terre ; une ombre compte tant que la Terre la voit sur le "
                       "disque"));

    auto* copyAction = new QAction(table_);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table_->addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &PhenomenaTable::copy);
    connect(
        table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& at) {
            const int row = at.row();
            if (row >= 0 && row < static_cast<int>(listed_.size()))
                emit instantChosen((seen_.paths.phenomena[listed_[static_cast<std::size_t>(row)]].julianDay
                                       - seen_.paths.startJulianDay)
                    * HoursPerDay);
        });
    connect(cmdTableau, &QPushButton::clicked, this, &PhenomenaTable::saveAsked);
    // The style paints every pixel of the scroll bar: the widgets beneath it
    // are not painted first each time it changes.
    table_->verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (QObject* part :
        std::initializer_list<QObject*> { table_, table_->viewport(), table_->verticalScrollBar() })
        part->installEventFilter(this);
    setTabOrder(cmdTableau, table_);
}

void PhenomenaTable::setPhenomena(const SatellitePathsSeen& seen)
{
    // The chart's geometry is the chart view's: the table keeps what it lists.
    seen_.paths.startJulianDay = seen.paths.startJulianDay;
    seen_.paths.phenomena = seen.paths.phenomena;
    seen_.hours = seen.hours;
    seen_.place = seen.place;
    seen_.shown = seen.shown;
    list();
    cmdTableau->setEnabled(true);
}

void PhenomenaTable::completePhenomena(const SatellitePathsSeen& whole)
{
    // Painted now, once, as the rows make it.
    const auto release
        = qScopeGuard([this] { static_cast<StillScrollBar*>(table_->verticalScrollBar())->hold(false); });
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < whole.shown.size(); ++i)
        if (!visibleOnly_ || ShownWhenVisibleOnly(whole.shown[i].sky))
            listed.push_back(i);
    auto keep = [&] {
        seen_.paths.phenomena = whole.paths.phenomena;
        seen_.shown = whole.shown;
        listed_ = std::move(listed);
    };
    // The opening's rows are the first of the whole's, as they were: when
    // they fill the view (its scroll bar and columns then as they are), the
    // rows after them are added, and those in view are not painted again.
    const int rows = static_cast<int>(listed_.size());
    const int added = static_cast<int>(listed.size()) - rows;
    if (added > 0 && fillsView() && std::equal(listed_.begin(), listed_.end(), listed.begin())) {
        static_cast<RowsView*>(table_)->layOutAddedRows(true);
        rows_->append(rows, added, keep);
        cells_->keep(static_cast<int>(listed_.size()));
        static_cast<RowsView*>(table_)->rangeRows();
        return;
    }
    rows_->replace(keep);
    cells_->forget(static_cast<int>(listed_.size()));
    layTable();
}

void PhenomenaTable::holdScrollBar()
{
    // Before the rows change its range.
    static_cast<StillScrollBar*>(table_->verticalScrollBar())->hold(true);
}

void PhenomenaTable::keepHeldScrollBar(bool keep)
{
    if (!(keep && fillsView()))
        static_cast<StillScrollBar*>(table_->verticalScrollBar())->hold(false);
}

bool PhenomenaTable::fillsView() const
{
    const int room
        = table_->height() - 2 * table_->frameWidth() - table_->horizontalHeader()->sizeHint().height();
    return static_cast<int>(listed_.size()) * table_->verticalHeader()->defaultSectionSize() > room;
}

void PhenomenaTable::finishRest() const
{
    if (rest_)
        rest_->finish();
}

bool PhenomenaTable::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
        finishRest();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PhenomenaTable::setVisibleOnly(bool visibleOnly)
{
    if (visibleOnly == visibleOnly_)
        return;
    visibleOnly_ = visibleOnly;
    list();
}

void PhenomenaTable::list()
{
    static_cast<RowsView*>(table_)->layOutAddedRows(false);
    rows_->replace([&] {
        listed_.clear();
        for (std::size_t i = 0; i < seen_.shown.size(); ++i)
            if (!visibleOnly_ || ShownWhenVisibleOnly(seen_.shown[i].sky))
                listed_.push_back(i);
    });
    cells_->forget(static_cast<int>(listed_.size()));
    layTable();
}

QStringList PhenomenaTable::rowTexts(int row) const
{
    const std::size_t i = listed_.at(static_cast<std::size_t>(row));
    return PhenomenonRow(seen_.paths.phenomena[i], seen_.shown[i], seen_.hours.shown);
}

void PhenomenaTable::copy() const
{
    finishRest();
    std::set<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.insert(index.row());
    std::vector<std::size_t> chosen;
    for (std::size_t r = 0; r < listed_.size(); ++r)
        if (rows.empty() || rows.count(static_cast<int>(r)))
            chosen.push_back(listed_[r]);
    QApplication::clipboard()->setText(PhenomenaText(seen_, chosen));
}

std::optional<QString> PhenomenaTable::saveCsv(const QString& fileName) const
{
    finishRest();
    return WholeFile::Save(fileName, PhenomenaCsv(seen_, listed_).toUtf8());
}

std::optional<QByteArray> PhenomenaTable::agenda(
    const std::optional<NamedPlace>& place, std::time_t stamp) const
{
    finishRest();
    std::vector<std::optional<Almanac::PhenomenonSky>> skies;
    skies.reserve(seen_.shown.size());
    for (const ShownPhenomenon& shown : seen_.shown)
        skies.push_back(shown.sky);
    return PhenomenaCalendar(seen_.paths.phenomena, skies, place, visibleOnly_, stamp);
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
    const int rows = static_cast<int>(listed_.size());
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
