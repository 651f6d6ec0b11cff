// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Calendrier lunaire": a month, or the twelve months of a year, a page a
// month with the Moon drawn for every day as the phase window draws it at
// 0 h UT and the times of the four phases, in UT or in local time; at the
// observer's place each day's moonrise and moonset; seen from either
// hemisphere; saved as an image, printed, and its phases exported as an
// iCalendar file.
// Not under the activation rule: it keeps its fields, choices and pages
// while the user works in other tools.
#pragma once

#include "LunarMonth.h"
#include "LunarMonthView.h"
#include "PictureWindow.h"

#include "LocalTime.h"
#include "ZonePlace.h"

#include <QCheckBox>
#include <QRadioButton>

#include <ctime>
#include <optional>

#include <vector>

namespace Ui {

class ObserverControls;

class frmCalendrier : public PictureWindow {
    Q_OBJECT

public:
    explicit frmCalendrier(QWidget* parent = nullptr);

    // The months shown, once "Tracer" has drawn some: one, or twelve.
    const std::vector<Almanac::LunarMonth>& months() const;
    // The view of the pages, under the controls.
    LunarMonthView* view() const { return view_; }

    // Writes the phases of the months shown into `fileName` as an iCalendar
    // file made at `stamp`, with the moonrises and moonsets of the place when
    // « avec levers et couchers » is ticked; warns as savePicture does.
    // Returns whether the file was written.
    bool exportPhases(const QString& fileName, std::time_t stamp = std::time(nullptr));

protected:
    void resizeEvent(QResizeEvent* event) override;
    void completePicture() override;

private:
    void compute() override;
    // Shows the pages of an accepted press; at a size too small to show a
    // page whole, grows the window to show one.
    // With `rest`, the pages' months after those given come later (see
    // LunarMonthView::setMonths).
    void showMonths(
        std::vector<Almanac::LunarMonth> months, std::size_t pages, LunarMonthView::Rest rest = {});
    // The picture saved and printed: the months shown.
    void showPicture();
    void choosePhasesFile();

    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QRadioButton* optMois;
    QRadioButton* optAnnee;
    QRadioButton* optNord;
    QRadioButton* optSud;
    QPushButton* cmdExporter;
    LunarMonthView* view_;
    ObserverControls* observer_;
    QCheckBox* chkLevers;
    // The place and the hours of the pages shown.
    std::optional<NamedPlace> pressPlace_;
    HoursZone pressHours_;
};

} // namespace Ui
