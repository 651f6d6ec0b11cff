// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaVisibility.h"

namespace Ui {

QString VisibilityHeader()
{
    return QString::fromUtf8("Visibilité");
}

QString VisibilityWords(const std::optional<Almanac::PhenomenonSky>& sky)
{
    if (!sky)
        return QString::fromUtf8("lieu non indiqué");
    switch (sky->visibility) {
    case Almanac::Visibility::Visible:
        return QStringLiteral("visible");
    case Almanac::Visibility::JupiterSet:
        return QString::fromUtf8("Jupiter couché");
    case Almanac::Visibility::Daylight:
        return QStringLiteral("jour");
    }
    return {};
}

std::vector<std::optional<Almanac::PhenomenonSky>> PhenomenaSkies(
    const std::vector<Almanac::ListedPhenomenon>& phenomena,
    const std::optional<Almanac::ObserverPlace>& place)
{
    std::vector<std::optional<Almanac::PhenomenonSky>> skies;
    skies.reserve(phenomena.size());
    for (const Almanac::ListedPhenomenon& p : phenomena)
        skies.push_back(place ? std::optional(Almanac::SkyAt(p.julianDay, *place)) : std::nullopt);
    return skies;
}

bool ShownWhenVisibleOnly(const std::optional<Almanac::PhenomenonSky>& sky)
{
    return sky && sky->visibility == Almanac::Visibility::Visible;
}

} // namespace Ui
