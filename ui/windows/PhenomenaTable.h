// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of phenomena beside the satellite paths chart: a row for each
// start and end of a transit, a shadow, an occultation or an eclipse (date,
// time in the hours shown, satellite, phenomenon, visibility from the
// place), the chart's accessible form. « Visibles seulement » keeps the rows
// seen from the place. A row chosen asks the chart to show its instant;
// Ctrl+C copies the rows chosen (all those listed when none is);
// « Enregistrer le tableau… » asks the window to save those listed as CSV.
#pragma once

#include "SatellitePathsPress.h"
#include "SaveDialog.h"
#include "ZonePlace.h"

#include <QString>
#include <QWidget>

#include <array>
#include <ctime>
#include <optional>
#include <vector>

class QPushButton;
class QTableView;

namespace Ui {

class DeferredRest;
class PhenomenaCells;

class PhenomenaTable : public QWidget {
    Q_OBJECT

public:
    explicit PhenomenaTable(QWidget* parent = nullptr);

    // The phenomena of a new chart.
    void setPhenomena(const SatellitePathsSeen& seen);
    // Those of the whole chart, whose opening is listed: the rows after
    // those listed are added, the rows shown and the one chosen kept.
    void completePhenomena(const SatellitePathsSeen& whole);
    // The rest of the press still due, done before the whole is read (the
    // clipboard, the files, the rows reached by the mouse or the keyboard).
    void setRest(DeferredRest* rest) { rest_ = rest; }
    // Whether the rows listed reach below the table's view.
    bool fillsView() const;
    // For a press whose rows come in two parts: the scroll bar's handle is
    // not moved until keepHeldScrollBar says whether the rows fill the view;
    // then, if they do, until the whole chart's rows are listed (its state,
    // the number of rows, is known only then): the press's frame shows the
    // handle as the last press left it.
    void holdScrollBar();
    void keepHeldScrollBar(bool keep);
    // Lists only the phenomena seen from the place, or all of them.
    void setVisibleOnly(bool visibleOnly);
    bool visibleOnly() const { return visibleOnly_; }
    const QTableView& table() const { return *table_; }
    // The rows listed, as indices into the press's phenomena.
    const std::vector<std::size_t>& listed() const { return listed_; }

    // The rows chosen, or all of them, as text with tabs, on the clipboard.
    void copy() const;
    // The whole table as CSV into `fileName`, written whole or not at all.
    // The warning to show when it could not be saved, naming the file.
    std::optional<QString> saveCsv(const QString& fileName) const;

    // The phenomena listed as an iCalendar file's bytes, seen from `place`,
    // made at `stamp`; nothing when an instant lies outside the years
    // 1..9999.
    std::optional<QByteArray> agenda(const std::optional<NamedPlace>& place, std::time_t stamp) const;

    // The save dialog of « Enregistrer le tableau… ».
    static const SaveDialog& CsvDialog();

signals:
    // « Enregistrer le tableau… » was pressed: the window asks for the
    // file's name, as for its other files, and saves with saveCsv.
    void saveAsked();
    // A row was chosen: its instant, hours since 0 h UT of the chart's first day.
    void instantChosen(double hours);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The mouse or the keyboard on the table: every row, first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The scroll bar and the last column's width for the rows and the size.
    void layTable();
    // The rows listed for the filter, the table shown afresh.
    void list();
    QStringList rowTexts(int row) const;
    // The whole listed, with the rest of the press done when it is due.
    void finishRest() const;

    class Rows;
    SatellitePathsSeen seen_;
    std::vector<std::size_t> listed_;
    bool visibleOnly_ = false;
    QPushButton* cmdTableau;
    Rows* rows_;
    QTableView* table_;
    PhenomenaCells* cells_ = nullptr;
    DeferredRest* rest_ = nullptr;
    // The columns' widths for their widest texts; the last column takes at
    // least its own.
    std::array<int, 5> widths_ {};
};

} // namespace Ui
