// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the observer probably is, from what the system already says: the
// reference place of its time zone in the time-zone database.
#pragma once

#include "ObserverSky.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Ui {

// The time-zone database's table of zones with their reference places
// (tzdata's zone1970.tab: country codes, ISO 6709 coordinates, zone name).
inline constexpr const char* ZoneTablePath = "/usr/share/zoneinfo/zone1970.tab";

struct NamedPlace {
    Almanac::ObserverPlace place;
    QString name; // « Paris, d'après le fuseau horaire »
};

// The reference place of the zone `zoneId` (« Europe/Paris »), named after
// the zone's city part with spaces for its underscores (America/New_York:
// « New York, d'après le fuseau horaire »). A zone the table leaves out is
// looked for in zone.tab beside it (a zone per country: Europe/Monaco). None
// when neither has it (UTC, Etc/GMT+3, an old name such as Europe/Kiev) or
// they cannot be read.
std::optional<NamedPlace> PlaceOfZone(
    const QByteArray& zoneId, const QString& table = QString::fromUtf8(ZoneTablePath));

// The reference place of the system's time zone (QTimeZone::systemTimeZone).
std::optional<NamedPlace> PlaceOfSystemZone();

} // namespace Ui
