// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Trajectoires des satellites": from 0 h UT of a first day, for 1 to 62 days,
// the paths of Jupiter's four great satellites across the sky against time,
// with the planet as a band down the middle, in the direct view or mirrored
// as a telescope shows it. The chart scrolls in the window and can be saved
// as an image (PNG, SVG, PDF) or printed, one page per month.
#pragma once

#include "PictureWindow.h"
#include "SatellitePathsView.h"

#include <QRadioButton>
#include <QScrollArea>

namespace Ui {

class frmTrajectoires : public PictureWindow {
    Q_OBJECT

public:
    explicit frmTrajectoires(QWidget* parent = nullptr);

    // The chart on the window.
    const SatellitePathsView& chart() const { return *chart_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void compute() override;

    QLineEdit* txtJour;
    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QLineEdit* txtNbJours;
    // « Vue »: the direct view, or the view mirrored as a telescope shows it.
    QRadioButton* optDirecte;
    QRadioButton* optTelescope;
    QScrollArea* scroll_;
    SatellitePathsView* chart_;
};

} // namespace Ui
