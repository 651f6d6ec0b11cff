// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of phenomena beside the satellite paths chart: a row for each
// start and end of a transit, a shadow, an occultation or an eclipse (date,
// time in UT, satellite, phenomenon), the chart's accessible form. A row
// chosen asks the chart to show its instant; Ctrl+C copies the rows chosen
// (all of them when none is); « Enregistrer le tableau… » asks the window to
// save them all as CSV.
#pragma once

#include "SatellitePaths.h"
#include "SaveDialog.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QPushButton;
class QTableView;

namespace Ui {

class PhenomenaCells;

class PhenomenaTable : public QWidget {
    Q_OBJECT

public:
    explicit PhenomenaTable(QWidget* parent = nullptr);

    // The phenomena of a new chart.
    void setPhenomena(const Almanac::SatellitePaths& paths);
    const QTableView& table() const { return *table_; }

    // The rows chosen, or all of them, as text with tabs, on the clipboard.
    void copy() const;
    // The whole table as CSV into `fileName`, written whole or not at all.
    // The warning to show when it could not be saved, naming the file.
    std::optional<QString> saveCsv(const QString& fileName) const;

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

private:
    // The scroll bar and the last column's width for the rows and the size.
    void layTable();

    class Rows;
    std::vector<Almanac::ListedPhenomenon> phenomena_;
    QPushButton* cmdTableau;
    Rows* rows_;
    QTableView* table_;
    PhenomenaCells* cells_ = nullptr;
    // The columns' widths for their widest texts; the last column takes at
    // least its own.
    std::array<int, 4> widths_ {};
    double startJulianDay_ = 0;
};

} // namespace Ui
