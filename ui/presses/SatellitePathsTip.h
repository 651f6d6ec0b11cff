// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What hovering the satellite paths chart tells: the date and time in UT,
// then each satellite with its offsets from Jupiter's centre and the
// phenomenon under way, if any.
#pragma once

#include "LocalTime.h"
#include "SatellitePaths.h"

#include <QLocale>
#include <QString>

namespace Ui {

// The text at `minutes` after the chart's start (0 to the chart's end),
// computed apart from the chart's samples and leaving Data as it was, the
// date and time in the hours shown, named:
//   « 26/12/2026 11:00 TU », « 26/12/2026 12:00 HNEC »
//   « Io : X 2,31 rayons à l'ouest, Y 0,12 rayon au nord — passage »
// one line a satellite, X along Jupiter's equator and Y across it in radii
// of Jupiter, with the locale's decimal separator.
QString SatellitePathsTip(const Almanac::SatellitePaths& paths, int minutes, const QLocale& locale = {},
    const HoursZone& hours = {});

} // namespace Ui
