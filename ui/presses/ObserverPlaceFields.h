// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The observer's place as the fields « Latitude » and « Longitude » hold it:
// read from what the user typed, written for the fields to show.
#pragma once

#include "ObserverSky.h"
#include "PressSteps.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace Ui {

// The fields' texts of a place, degrees and minutes to the minute of arc:
// « 48° 52′ N », « 2° 20′ E », « 74° 0′ O », « 33° 52′ S ».
QString LatitudeText(double latitude);
QString LongitudeText(double longitude);

// Reads the two fields: degrees (as the locale writes numbers: its decimal
// separator or a point, its own digits; invisible direction marks dropped)
// or degrees and minutes (« 48° 51,5′ », « 48 51 »), then N or S
// (E or O; W read as O), or a sign in front instead of the letter; a
// number without letter or sign is north, east. Both fields empty: no
// place. Refuses txtLatitude beyond 90 degrees, txtLongitude beyond 180,
// minutes of 60 or more, and any other text, in words that give examples.
Outcome<std::optional<Almanac::ObserverPlace>> ReadPlaceFields(
    const QString& txtLatitude, const QString& txtLongitude, const QLocale& locale = QLocale());

// What each field must hold, as its refusal says it.
QString ExpectedLatitude(const QLocale& locale = QLocale());
QString ExpectedLongitude(const QLocale& locale = QLocale());

} // namespace Ui
