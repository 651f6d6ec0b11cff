// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaVisibility.h"

#include <algorithm>

namespace Ui {

// Works out the sky over an observer at the instant of each listed phenomenon, then turns each
// result into the words of a column and into a yes or no for filtering rows. Results match
// phenomena by index, and an empty one stands for a place not given.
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
    std::vector<std::optional<Almanac::PhenomenonSky>> skies(phenomena.size());
    // Both tests guard what follows: the place is dereferenced below, and on an empty list
    // minmax_element gives end iterators, which must not be read.
    if (!place || phenomena.empty())
        return skies;
    // The list need not be in time order: days 12.0, 10.2 and 11.5 give a span from 10.2 to 12.0.
    const auto [first, last] = std::minmax_element(phenomena.begin(), phenomena.end(),
        [](const Almanac::ListedPhenomenon& a, const Almanac::ListedPhenomenon& b) {
            return a.julianDay < b.julianDay;
        });
    return PhenomenaSkies(phenomena, *place, Almanac::SkySpan(first->julianDay, last->julianDay));
}

std::vector<std::optional<Almanac::PhenomenonSky>> PhenomenaSkies(
    const std::vector<Almanac::ListedPhenomenon>& phenomena, const Almanac::ObserverPlace& place,
    const Almanac::SkySpan& span)
{
    std::vector<std::optional<Almanac::PhenomenonSky>> skies(phenomena.size());
    for (std::size_t i = 0; i < phenomena.size(); ++i)
        skies[i] = span.SkyAt(phenomena[i].julianDay, place);
    return skies;
}

bool ShownWhenVisibleOnly(const std::optional<Almanac::PhenomenonSky>& sky)
{
    return sky && sky->visibility == Almanac::Visibility::Visible;
}

} // namespace Ui
