// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Trajectoires des satellites": from 0 h of a first day, in Universal Time
// or in local time, for 1 to 62 days, the paths of Jupiter's four great
// satellites across the sky against time, with the planet as a band down the
// middle, in the direct view or mirrored as a telescope shows it. The chart
// scrolls in the window and can be saved as an image (PNG, SVG, PDF) or
// printed, one page per month. Beside it the table of the phenomena says
// which can be seen from the observer's place; they go into a calendar
// program through « Exporter vers l'agenda… ».
#pragma once

#include "DeferredRest.h"
#include "ObserverControls.h"
#include "PhenomenaTable.h"
#include "PictureWindow.h"
#include "SatellitePathsView.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollArea>

#include <ctime>

namespace Ui {

class SatellitePathsAxis;

class frmTrajectoires : public PictureWindow {
    Q_OBJECT

public:
    explicit frmTrajectoires(QWidget* parent = nullptr);

    // The chart on the window, whole (the days after those in view computed
    // first when they are still due).
    const SatellitePathsView& chart() const;
    // The table of phenomena beside it, every row listed; none before the
    // first chart, which makes it.
    const PhenomenaTable* phenomena() const;
    // The observer's hours and place.
    const ObserverControls& observer() const { return *observer_; }

    // « Exporter vers l'agenda… » once the name is chosen: the phenomena
    // listed (only the visible ones while « Visibles seulement » is ticked)
    // as an iCalendar file, made at `stamp`; warns as savePicture does.
    // Returns whether the file was written.
    bool exportAgenda(const QString& fileName, std::time_t stamp = std::time(nullptr));

    // The chart's scroll area.
    const QScrollArea& chartArea() const { return *scroll_; }
    // The row of E and O kept above the chart while it scrolls.
    const QWidget& chartAxis() const;

    // The days after those in view, when their computation is still due.
    bool restDue() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void completePicture() override;

private:
    void compute() override;
    // The table of phenomena, at the first chart.
    void addTable();
    // The chart and the table below the controls, side by side.
    void layChart();
    // The space the chart fills beside the table.
    QSize chartSpace() const;
    // Whether the chart has more days than the view shows.
    bool chartScrolls() const;
    // Scrolls the chart to an instant, hours since its start.
    void showInstant(double hours);
    // Grows the window after a press to show DaysInView days of the chart
    // beside the table, within the screen.
    void growForChart();
    // The whole chart and its phenomena, whose opening is shown.
    void showWhole(const SatellitePathsFields& fields, double openingHours);

    QLineEdit* txtJour;
    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QLineEdit* txtNbJours;
    QCheckBox* chkVisibles;
    QPushButton* cmdAgenda;
    ObserverControls* observer_;
    // « Vue »: the direct view, or the view mirrored as a telescope shows it.
    QRadioButton* optDirecte;
    QRadioButton* optTelescope;
    QScrollArea* scroll_;
    SatellitePathsView* chart_;
    SatellitePathsAxis* axis_;
    PhenomenaTable* phenomena_ = nullptr;
    // The chart's days after those in view, computed once the frame that
    // shows these is on the screen.
    DeferredRest* rest_;
    // The place of the last press, for the agenda's events.
    std::optional<NamedPlace> place_;
};

} // namespace Ui
