// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTestSupport.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

class MenuItems : public testing::Test, public UiFixture { };

} // namespace

TEST_F(MenuItems, EveryToolItemOpensItsOwnWindowOnce)
{
    // The action's object name, then the exact title its window must bear; as the titles all
    // differ, two items cannot share a window.
    const std::pair<const char*, const char*> tools[] = {
        { "datejj", "Conversion : Date en Jour Julien" },
        { "jjdate", "Conversion : Jour Julien en Date" },
        { "nbjours", "Nombre de jours entre 2 dates" },
        { "datenbj", "Date plus nombre de jours" },
        { "phase", "Phase de la Lune" },
        { "calendrier", "Calendrier lunaire" },
        { "jupiter", "Satellites de Jupiter" },
        { "trajectoires", "Trajectoires des satellites" },
    };
    for (auto [item, caption] : tools) {
        auto* action = main->findChild<QAction*>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        // The second trigger must bring back the window already open, not add another.
        action->trigger();
        QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr) << item;
        EXPECT_EQ(sub->windowTitle(), QString::fromUtf8(caption)) << item;
    }
    // The windows stay open through the loop, so sixteen triggers must leave eight; a duplicate
    // would raise the count.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), int(std::size(tools)));
    // Checked as enabled but not triggered, so it plays no part in the count above.
    EXPECT_TRUE(main->findChild<QAction*>("about")->isEnabled());
}
