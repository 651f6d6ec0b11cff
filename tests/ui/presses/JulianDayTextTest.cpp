// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Julian Day written by "Date -> Jour Julien" and read back by "Jour Julien
// -> Date", without the windows: the text rules and the procedures alone, for
// every year that a 16-bit year field holds.
#include "Data.h"
#include "JulianDay.h"
#include "LocaleNumbers.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace Proc;

TEST(JulianDayText, EveryYearReadsBackToTheMinute)
{
    // Twenty-four minutes of 15 June of each year, one in each hour, the
    // minute moving on from year to year, so that every minute of the day
    // meets years of every magnitude. Qt's own day count gives the day.
    const QLocale french(QLocale::French, QLocale::France);
    for (int year = -32768; year <= 32767; ++year) {
        const QDate date(year <= 0 ? year - 1 : year, 6, 15); // Qt has no year 0
        const std::int64_t dayNumber = date.toJulianDay();
        for (int hour = 0; hour < 24; ++hour) {
            const int minute = ((year % 60) + 60 + hour * 7) % 60;
            const double jd = JulianDay(static_cast<std::int16_t>(year), 6,
                FractionalDay(15, static_cast<std::int16_t>(hour), static_cast<std::int16_t>(minute)));
            const QString text = Ui::LocaleNumberText(jd, french);
            const std::optional<double> back = Ui::ReadLocaleNumber(text, french);
            ASSERT_TRUE(back) << text.toStdString();
            CalendarFromJulianDay(*back);
            ASSERT_EQ(Data.CalDayNumber, dayNumber) << year << " " << text.toStdString();
            ASSERT_EQ(static_cast<int>(*Data.CalHour), hour) << year << " " << text.toStdString();
            ASSERT_EQ(Data.CalMinute, minute) << year << " " << text.toStdString();
        }
    }
}
