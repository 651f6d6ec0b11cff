// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column « Visibilité » of the satellites' phenomena: whether each can
// be seen from the observer's place, and otherwise why not.
#pragma once

#include "PhenomenonVisibility.h"
#include "SatellitePaths.h"

#include <QString>

#include <optional>
#include <vector>

namespace Ui {

// The column's header.
QString VisibilityHeader();

// « visible », « Jupiter couché », « jour »; « lieu non indiqué » without a place.
QString VisibilityWords(const std::optional<Almanac::PhenomenonSky>& sky);

// The sky at each phenomenon seen from `place`; none for each without a place.
std::vector<std::optional<Almanac::PhenomenonSky>> PhenomenaSkies(
    const std::vector<Almanac::ListedPhenomenon>& phenomena,
    const std::optional<Almanac::ObserverPlace>& place);
// The same read from `span`, a span of skies that holds every phenomenon.
std::vector<std::optional<Almanac::PhenomenonSky>> PhenomenaSkies(
    const std::vector<Almanac::ListedPhenomenon>& phenomena, const Almanac::ObserverPlace& place,
    const Almanac::SkySpan& span);

// Whether a row stays when « Visibles seulement » is ticked: only a
// phenomenon seen from the place (none without a place).
bool ShownWhenVisibleOnly(const std::optional<Almanac::PhenomenonSky>& sky);

} // namespace Ui
