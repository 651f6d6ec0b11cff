// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of phenomena beside the satellite paths chart: a row for each
// start and end of a transit, a shadow, an occultation or an eclipse (date,
// time in UT, satellite, phenomenon), the chart's accessible form. A row
// chosen asks the chart to show its instant; Ctrl+C copies the rows chosen
// (all of them when none is), « Enregistrer le tableau… » saves them all as
// CSV.
#pragma once

#include "SatellitePaths.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QTableView;

namespace Ui {

class PhenomenaTable : public QWidget {
    Q_OBJECT

public:
    explicit PhenomenaTable(QWidget* parent = nullptr);

    // The phenomena of a new chart, and the dates a file's name gives them.
    void setPhenomena(const Almanac::SatellitePaths& paths, const QString& fileDates);
    const QTableView& table() const { return *table_; }

    // The rows chosen, or all of them, as text with tabs, on the clipboard.
    void copy() const;
    // The whole table as CSV into `fileName`, written whole or not at all.
    // The warning to show when it could not be saved, naming the file.
    std::optional<QString> saveCsv(const QString& fileName) const;

    // Asks for the CSV file's name, starting from `suggested`; empty when the
    // user cancels. The save dialog, unless a test answers instead.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
    static void SetFileNameAsker(FileNameAsker asker);

signals:
    // A row was chosen: its instant, hours since 0 h UT of the chart's first day.
    void instantChosen(double hours);
    // A warning of the table's own, for the window to show.
    void warning(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void chooseFileAndSave();

    class Rows;
    std::vector<Almanac::ListedPhenomenon> phenomena_;
    QPushButton* cmdTableau;
    Rows* rows_;
    QTableView* table_;
    double startJulianDay_ = 0;
    QString fileDates_;
};

} // namespace Ui
