// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Calendrier lunaire": a month on one page, the Moon drawn for every day as
// the phase window draws it at 0 h UT, with the times of the new and full
// moons; saved as an image or printed.
#pragma once

#include "DrawingWindow.h"
#include "LunarMonth.h"

#include <optional>

namespace Ui {

class frmCalendrier : public DrawingWindow {
    Q_OBJECT

public:
    explicit frmCalendrier(QWidget* parent = nullptr);

    // The month shown, once "Tracer" has drawn one.
    const std::optional<Almanac::LunarMonth>& month() const { return month_; }
    // Where the page stands in the window, pixels.
    QRect pageRect() const;

    // Writes the month shown into `fileName`, in the format its extension
    // names; a warning names the file and the reason when it cannot. Returns
    // whether the file was written.
    bool saveImage(const QString& fileName);

private:
    void compute() override;
    // Paints the page of an accepted press and grows the window to show it.
    void showMonth(const Almanac::LunarMonth& month);
    void chooseImageFile();
    void print();

    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QPushButton* cmdEnregistrer;
    QPushButton* cmdImprimer;
    std::optional<Almanac::LunarMonth> month_;
};

} // namespace Ui
