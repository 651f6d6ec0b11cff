// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The observer's controls of the two almanac tools, from the rows HoursRow
// and PlaceRows of their tables: the hours shown, « TU » or « Heure locale »
// (the system's time zone), one group that a screen reader names « Heures »;
// the fields « Latitude » and « Longitude », filled when the window opens
// with the reference place of the system's time zone, and under them the
// place's name: « Paris, d'après le fuseau horaire » while the fields hold
// that place, « lieu saisi » once the user has typed another, « lieu non
// indiqué » when both are empty (a zone such as UTC has no place).
#pragma once

#include "LocalTime.h"
#include "ZonePlace.h"

#include <QObject>

#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace Ui {

class ObserverControls : public QObject {
    Q_OBJECT

public:
    // Finds the rows' controls among `window`'s children, groups the two
    // hours, chooses « TU », and fills the place from `zonePlace`.
    ObserverControls(QWidget* window, std::optional<NamedPlace> zonePlace = PlaceOfSystemZone());

    // The hours chosen, with the system's time zone for local time.
    HoursZone hours() const;
    QRadioButton* universal() const { return optTU; }
    QRadioButton* local() const { return optLocale; }
    QLineEdit* latitude() const { return txtLatitude; }
    QLineEdit* longitude() const { return txtLongitude; }
    QLabel* placeName() const { return lblLieu; }
    // A place read from the fields, named after the time zone while they
    // hold its place, otherwise unnamed.
    std::optional<NamedPlace> named(const std::optional<Almanac::ObserverPlace>& place) const;

signals:
    // The choice of the hours has changed.
    void hoursChanged();

private:
    void namePlace();

    QRadioButton* optTU;
    QRadioButton* optLocale;
    QLineEdit* txtLatitude;
    QLineEdit* txtLongitude;
    QLabel* lblLieu;
    std::optional<NamedPlace> zonePlace_;
    QString zoneLatitude_, zoneLongitude_;
};

} // namespace Ui
