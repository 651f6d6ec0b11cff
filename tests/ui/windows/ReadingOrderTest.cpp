// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which field a warning names when two fields are bad: the first that the
// press reads, or the first whose step of the arithmetic fails, in the order
// of each window's press. A value that cannot be read (40000 beyond 16 bits)
// is refused when its field is read; an hour that takes the minutes of the
// day beyond 16 bits (547) when the fractional day is formed; a month or a
// year that overflows JulianDay (32767, or -32768 in January) when the Julian
// Day is formed, after every field has been read.
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Case {
    std::vector<std::pair<const char*, const char*>> bad; // field, text
    const char* named; // the field the warning names
};

class ReadingOrder : public testing::Test, public UiFixture {
protected:
    // Each case on its own: the fields of `good`, then the two bad texts,
    // one press, one warning naming the field by its accessible name.
    void expectNamed(const char* menuItem, const std::vector<std::pair<const char*, const char*>>& good,
        const std::vector<Case>& cases)
    {
        Ui::ToolWindow* window = open(menuItem);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.bad[0].first) + "=" + c.bad[0].second + ", " + c.bad[1].first + "="
                + c.bad[1].second);
            for (const auto& [field, value] : good)
                child(window, field)->setText(QString::fromLatin1(value));
            for (const auto& [field, value] : c.bad)
                child(window, field)->setText(QString::fromLatin1(value));
            warnings.clear();
            press(window);
            ASSERT_EQ(warnings.size(), 1);
            const QString prefix = QStringLiteral("« %1 »").arg(child(window, c.named)->accessibleName());
            EXPECT_TRUE(warnings[0].startsWith(prefix))
                << warnings[0].toStdString() << " names not " << c.named;
        }
    }
};

const std::vector<std::pair<const char*, const char*>> Instant = { { "txtJour", "10" }, { "txtMois", "4" },
    { "txtAnnee", "2001" }, { "txtHeure", "14" }, { "txtMinute", "30" } };

} // namespace

// Day, hour and minute, the fractional day, then year and month.
TEST_F(ReadingOrder, DateToJulianDay)
{
    expectNamed("datejj", Instant,
        {
            { { { "txtJour", "40000" }, { "txtHeure", "40000" } }, "txtJour" },
            { { { "txtHeure", "40000" }, { "txtMinute", "40000" } }, "txtHeure" },
            { { { "txtMinute", "40000" }, { "txtAnnee", "40000" } }, "txtMinute" },
            { { { "txtAnnee", "40000" }, { "txtMois", "40000" } }, "txtAnnee" },
            { { { "txtHeure", "547" }, { "txtAnnee", "40000" } }, "txtHeure" },
            { { { "txtMinute", "40000" }, { "txtHeure", "547" } }, "txtMinute" },
            { { { "txtMois", "32767" }, { "txtAnnee", "40000" } }, "txtAnnee" },
        });
}

// All five fields first (day, hour, minute, year, month), then the arithmetic.
TEST_F(ReadingOrder, MoonPhase)
{
    expectNamed("phase", Instant,
        {
            { { { "txtJour", "40000" }, { "txtHeure", "40000" } }, "txtJour" },
            { { { "txtHeure", "40000" }, { "txtMinute", "40000" } }, "txtHeure" },
            { { { "txtMinute", "40000" }, { "txtAnnee", "40000" } }, "txtMinute" },
            { { { "txtAnnee", "40000" }, { "txtMois", "40000" } }, "txtAnnee" },
            { { { "txtHeure", "547" }, { "txtAnnee", "40000" } }, "txtAnnee" },
            { { { "txtHeure", "547" }, { "txtMois", "32767" } }, "txtHeure" },
            { { { "txtMois", "40000" }, { "txtHeure", "547" } }, "txtMois" },
        });
}

// Minute, hour and day, the fractional day, then month and year, the Julian
// Day, and the satellites.
TEST_F(ReadingOrder, Jupiter)
{
    expectNamed("jupiter", Instant,
        {
            { { { "txtMinute", "40000" }, { "txtHeure", "40000" } }, "txtMinute" },
            { { { "txtHeure", "40000" }, { "txtJour", "40000" } }, "txtHeure" },
            { { { "txtJour", "40000" }, { "txtMois", "40000" } }, "txtJour" },
            { { { "txtMois", "40000" }, { "txtAnnee", "40000" } }, "txtMois" },
            { { { "txtHeure", "547" }, { "txtMois", "40000" } }, "txtHeure" },
            { { { "txtJour", "40000" }, { "txtHeure", "547" } }, "txtJour" },
            { { { "txtMois", "32767" }, { "txtAnnee", "40000" } }, "txtAnnee" },
            // A year beyond the satellites' is refused as it is read.
            { { { "txtMois", "32767" }, { "txtAnnee", "31000" } }, "txtAnnee" },
            { { { "txtMois", "32767" }, { "txtAnnee", "30000" } }, "txtMois" },
        });
}

// The first date (day, year, month, its Julian Day), then the second.
TEST_F(ReadingOrder, DaysBetweenTwoDates)
{
    expectNamed("nbjours",
        { { "txtJour1", "1" }, { "txtMois1", "3" }, { "txtAnnee1", "2001" }, { "txtJour2", "1" },
            { "txtMois2", "3" }, { "txtAnnee2", "2002" } },
        {
            { { { "txtJour1", "40000" }, { "txtAnnee1", "40000" } }, "txtJour1" },
            { { { "txtAnnee1", "40000" }, { "txtMois1", "40000" } }, "txtAnnee1" },
            { { { "txtMois1", "40000" }, { "txtJour2", "40000" } }, "txtMois1" },
            { { { "txtMois1", "32767" }, { "txtJour2", "40000" } }, "txtMois1" },
            { { { "txtAnnee1", "-32768" }, { "txtMois1", "1" } }, "txtAnnee1" },
            { { { "txtJour2", "40000" }, { "txtAnnee2", "40000" } }, "txtJour2" },
            { { { "txtAnnee2", "40000" }, { "txtMois2", "40000" } }, "txtAnnee2" },
        });
}

// The origin date (day, year, month, its Julian Day), then the number of
// days and the date it gives.
TEST_F(ReadingOrder, DatePlusDays)
{
    expectNamed("datenbj",
        { { "txtJour1", "1" }, { "txtMois1", "3" }, { "txtAnnee1", "2001" }, { "txtNbJour", "10" } },
        {
            { { { "txtJour1", "40000" }, { "txtAnnee1", "40000" } }, "txtJour1" },
            { { { "txtAnnee1", "40000" }, { "txtMois1", "40000" } }, "txtAnnee1" },
            { { { "txtMois1", "40000" }, { "txtNbJour", "1e400" } }, "txtMois1" },
            { { { "txtMois1", "32767" }, { "txtNbJour", "1e400" } }, "txtMois1" },
            { { { "txtAnnee1", "40000" }, { "txtNbJour", "1e10" } }, "txtAnnee1" },
        });
}
