// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stage.h"

namespace {

std::vector<const Scene*>& Registry()
{
    // Built on the first call, so that scenes defined in other files can register during static
    // initialisation, whatever order those files are initialised in.
    static std::vector<const Scene*> scenes;
    return scenes;
}

} // namespace

Scene::Scene(const char* name, std::function<void(Stage&)> play)
    : name(name)
    , play(std::move(play))
{
    Registry().push_back(this);
}

const std::vector<const Scene*>& Scene::All()
{
    return Registry();
}
