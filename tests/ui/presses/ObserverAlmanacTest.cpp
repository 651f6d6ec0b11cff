// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The observer's almanac below the widgets: the place from the time zone and
// from the fields, local time through the days when summer time starts and
// ends (against the C library's reading of the same time-zone database),
// the visibility of the phenomena and its filter, the lunar calendar's
// moonrises and moonsets in local days, and the phenomena's iCalendar
// document read back with libical.
#include "LocalTime.h"
#include "MoonRiseSetDays.h"
#include "ObserverPlaceFields.h"
#include "PhaseCalendar.h"
#include "PhenomenaVisibility.h"
#include "SatellitePhenomenaCalendar.h"
#include "ZonePlace.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double JulianDayOfUnixEpoch = 2440587.5;
constexpr double JulianDayOf2026Jan1 = 2461041.5;
// Summer time in central Europe, 2026: from 29 March 1 h UT to 25 October 1 h UT.
constexpr double SummerTimeStarts = 2461128.5 + 1.0 / 24.0;
constexpr double SummerTimeEnds = 2461338.5 + 1.0 / 24.0;

const Ui::HoursZone Paris { Ui::HoursShown::Local, QTimeZone("Europe/Paris") };

TEST(ZonePlace, ReferencePlacesOfZones)
{
    struct Case {
        const char* zone;
        double latitude, longitude;
        const char* name;
    };
    const Case cases[] = {
        { "Europe/Paris", 48 + 52 / 60.0, 2 + 20 / 60.0, "Paris, d'après le fuseau horaire" },
        { "America/New_York", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 0 / 60.0 + 23 / 3600.0),
            "New York, d'après le fuseau horaire" },
        { "Australia/Sydney", -(33 + 52 / 60.0), 151 + 13 / 60.0, "Sydney, d'après le fuseau horaire" },
        // Not in zone1970.tab (Paris's clocks since 1970): its own place from zone.tab.
        { "Europe/Monaco", 43 + 42 / 60.0, 7 + 23 / 60.0, "Monaco, d'après le fuseau horaire" },
    };
    for (const Case& c : cases) {
        const std::optional<Ui::NamedPlace> place = Ui::PlaceOfZone(c.zone);
        ASSERT_TRUE(place) << c.zone;
        EXPECT_NEAR(place->place.latitude, c.latitude, 1e-9) << c.zone;
        EXPECT_NEAR(place->place.longitude, c.longitude, 1e-9) << c.zone;
        EXPECT_EQ(place->name, QString::fromUtf8(c.name));
    }
    // UTC and the fixed offsets have no place; nor has a table that cannot be read.
    EXPECT_FALSE(Ui::PlaceOfZone("UTC"));
    EXPECT_FALSE(Ui::PlaceOfZone("Etc/GMT+3"));
    EXPECT_FALSE(Ui::PlaceOfZone("Europe/Paris", QStringLiteral("/nonexistent/zone1970.tab")));
}

TEST(ObserverPlaceFields, ReadsDegreesMinutesSidesAndRefusesWithTheField)
{
    const QLocale french(QLocale::French, QLocale::France), english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char *latitude, *longitude;
        double expectedLatitude, expectedLongitude;
    };
    const Case cases[] = {
        { "48,85 N", "2,35 E", 48.85, 2.35 },
        { "48.85N", "2.35e", 48.85, 2.35 },
        { "48° 51′ N", "2° 21′ E", 48.85, 2.35 },
        { "33°52'S", "151°13' E", -(33 + 52 / 60.0), 151 + 13 / 60.0 },
        { "40 42,85 N", "74 0,4 O", 40 + 42.85 / 60.0, -(74 + 0.4 / 60.0) },
        { "-33,87", "−70,5", -33.87, -70.5 },
        { "90 S", "180 W", -90.0, -180.0 },
        { "0", "0", 0.0, 0.0 },
    };
    for (const Case& c : cases) {
        const auto outcome
            = Ui::ReadPlaceFields(QString::fromUtf8(c.latitude), QString::fromUtf8(c.longitude), french);
        ASSERT_TRUE(std::holds_alternative<std::optional<Almanac::ObserverPlace>>(outcome)) << c.latitude;
        const auto& place = std::get<std::optional<Almanac::ObserverPlace>>(outcome);
        ASSERT_TRUE(place);
        EXPECT_NEAR(place->latitude, c.expectedLatitude, 1e-12) << c.latitude;
        EXPECT_NEAR(place->longitude, c.expectedLongitude, 1e-12) << c.longitude;
    }
    // Both empty: no place.
    const auto none = Ui::ReadPlaceFields(QStringLiteral(" "), QString(), french);
    ASSERT_TRUE(std::holds_alternative<std::optional<Almanac::ObserverPlace>>(none));
    EXPECT_FALSE(std::get<std::optional<Almanac::ObserverPlace>>(none));

    struct Refused {
        const char *latitude, *longitude, *field;
    };
    const Refused refused[] = {
        { "91 N", "2 E", "txtLatitude" },
        { "48 60 N", "2 E", "txtLatitude" },
        { "-48 S", "2 E", "txtLatitude" },
        { "48 E", "2 E", "txtLatitude" },
        { "Paris", "2 E", "txtLatitude" },
        { "", "2 E", "txtLatitude" },
        { "48,5 30 N", "2 E", "txtLatitude" },
        { "48 N", "180,5 E", "txtLongitude" },
        { "48 N", "2 N", "txtLongitude" },
        { "48 N", "", "txtLongitude" },
    };
    for (const Refused& r : refused) {
        const auto outcome
            = Ui::ReadPlaceFields(QString::fromUtf8(r.latitude), QString::fromUtf8(r.longitude), french);
        ASSERT_TRUE(std::holds_alternative<Ui::Refusal>(outcome)) << r.latitude << " " << r.longitude;
        EXPECT_STREQ(std::get<Ui::Refusal>(outcome).field, r.field) << r.latitude << " " << r.longitude;
    }
    // The locale's own digits and separator; the degree mark alone.
    const auto egyptian = Ui::ReadPlaceFields(QString::fromUtf8("٤٨٫٨٥ N"), QString::fromUtf8("\u061c-٢٫٣٥"),
        QLocale(QLocale::Arabic, QLocale::Egypt));
    ASSERT_TRUE(std::holds_alternative<std::optional<Almanac::ObserverPlace>>(egyptian));
    EXPECT_NEAR(std::get<std::optional<Almanac::ObserverPlace>>(egyptian)->latitude, 48.85, 1e-12);
    EXPECT_NEAR(std::get<std::optional<Almanac::ObserverPlace>>(egyptian)->longitude, -2.35, 1e-12);
    const auto marked = Ui::ReadPlaceFields(QString::fromUtf8("48,85°N"), QString::fromUtf8("2°E"), french);
    ASSERT_TRUE(std::holds_alternative<std::optional<Almanac::ObserverPlace>>(marked));
    EXPECT_NEAR(std::get<std::optional<Almanac::ObserverPlace>>(marked)->latitude, 48.85, 1e-12);
    for (const char* bad : { "48′ 51° N", "48° 51′ 30″ N", "48 51 30 N", "48°°N" })
        EXPECT_TRUE(
            std::holds_alternative<Ui::Refusal>(Ui::ReadPlaceFields(QString::fromUtf8(bad), "2 E", french)))
            << bad;
    // A comma is this locale's separator, not the American's.
    EXPECT_TRUE(std::holds_alternative<Ui::Refusal>(Ui::ReadPlaceFields("48,85 N", "2 E", english)));
    EXPECT_EQ(Ui::ExpectedLatitude(french),
        QString::fromUtf8(
            "la latitude doit être comprise entre 0 et 90 degrés, suivie de N ou S, par exemple "
            "48,85 N ou 48° 51′ N."));
    // The fields' texts read back to the minute.
    EXPECT_EQ(Ui::LatitudeText(48 + 52 / 60.0), QString::fromUtf8("48° 52′ N"));
    EXPECT_EQ(Ui::LongitudeText(-(74 + 0.4 / 60.0)), QString::fromUtf8("74° 0′ O"));
    EXPECT_EQ(Ui::LatitudeText(-(33 + 52 / 60.0)), QString::fromUtf8("33° 52′ S"));
}

// The C library's reading of the zone at a UT instant: its local date, hour,
// minute and abbreviation.
struct LibcLocal {
    std::tm tm;
    std::string abbreviation;
};
LibcLocal LibcLocalOf(double julianDayUT, const char* zone)
{
    const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
    const bool had = std::getenv("TZ") != nullptr;
    setenv("TZ", zone, 1);
    tzset();
    const auto seconds
        = static_cast<std::time_t>(std::llround((julianDayUT - JulianDayOfUnixEpoch) * 86400.0));
    LibcLocal local {};
    localtime_r(&seconds, &local.tm);
    local.abbreviation = local.tm.tm_zone;
    if (had)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    return local;
}

TEST(LocalTime, EveryHalfHourOfTheYearAsTheTimeZoneDatabaseGivesIt)
{
    const char* zones[] = { "Europe/Paris", "America/New_York", "Australia/Sydney", "Asia/Kolkata" };
    for (const char* zone : zones) {
        const Ui::HoursZone hours { Ui::HoursShown::Local, QTimeZone(zone) };
        for (double t = JulianDayOf2026Jan1; t < JulianDayOf2026Jan1 + 365.0; t += 1.0 / 48.0) {
            const Almanac::CivilMinute shown = Ui::ShownMinute(hours, t);
            const LibcLocal local = LibcLocalOf(t, zone);
            ASSERT_EQ(shown.year, local.tm.tm_year + 1900) << zone << " " << t;
            ASSERT_EQ(shown.month, local.tm.tm_mon + 1) << zone << " " << t;
            ASSERT_EQ(shown.day, local.tm.tm_mday) << zone << " " << t;
            ASSERT_EQ(shown.hour, local.tm.tm_hour) << zone << " " << t;
            ASSERT_EQ(shown.minute, local.tm.tm_min) << zone << " " << t;
            ASSERT_EQ(Ui::OffsetSeconds(hours, t), local.tm.tm_gmtoff) << zone << " " << t;
        }
    }
}

TEST(LocalTime, TheSkippedAndTheRepeatedHour)
{
    // 29 March 2026: 1 h 59 HNEC, then 3 h 00 HAEC; 2 h 30 is never shown.
    const Almanac::CivilMinute before = Ui::ShownMinute(Paris, SummerTimeStarts - 1.0 / 1440.0);
    const Almanac::CivilMinute after = Ui::ShownMinute(Paris, SummerTimeStarts);
    EXPECT_EQ(before, (Almanac::CivilMinute { 2026, 3, 29, 1, 59 }));
    EXPECT_EQ(after, (Almanac::CivilMinute { 2026, 3, 29, 3, 0 }));
    EXPECT_EQ(Ui::ZoneMark(Paris, SummerTimeStarts - 1.0 / 1440.0), QStringLiteral("HNEC"));
    EXPECT_EQ(Ui::ZoneMark(Paris, SummerTimeStarts), QStringLiteral("HAEC"));
    // 25 October 2026: 2 h 30 twice, HAEC then HNEC, an hour apart.
    const double first = SummerTimeEnds - 0.5 / 24.0, second = SummerTimeEnds + 0.5 / 24.0;
    EXPECT_EQ(Ui::ShownMinute(Paris, first), (Almanac::CivilMinute { 2026, 10, 25, 2, 30 }));
    EXPECT_EQ(Ui::ShownMinute(Paris, second), (Almanac::CivilMinute { 2026, 10, 25, 2, 30 }));
    EXPECT_EQ(Ui::ZoneMark(Paris, first), QStringLiteral("HAEC"));
    EXPECT_EQ(Ui::ZoneMark(Paris, second), QStringLiteral("HNEC"));
    // The local days of those dates last 23 and 25 hours.
    const double march29 = 2461128.5, october25 = 2461338.5;
    EXPECT_NEAR((Ui::DayStartUT(Paris, march29 + 1) - Ui::DayStartUT(Paris, march29)) * 24.0, 23.0, 1e-6);
    EXPECT_NEAR((Ui::DayStartUT(Paris, october25 + 1) - Ui::DayStartUT(Paris, october25)) * 24.0, 25.0, 1e-6);
    EXPECT_NEAR(Ui::DayStartUT(Paris, march29), march29 - 1.0 / 24.0, 1e-9);
    // A zone whose clocks went forward at midnight: the day began at 1 h
    // (America/Santiago, 12 August 2018, 0 h local = 4 h UT).
    const Ui::HoursZone santiago { Ui::HoursShown::Local, QTimeZone("America/Santiago") };
    const double august12 = 2458342.5;
    EXPECT_NEAR(Ui::DayStartUT(santiago, august12), august12 + 4.0 / 24.0, 1e-9);
    // A zone whose clocks went back to midnight: the day began at the first
    // midnight and lasted 25 hours (America/Havana, 13 October 1991, 0 h
    // CDT = 4 h UT, then 1 h CDT = 0 h CST).
    const Ui::HoursZone havana { Ui::HoursShown::Local, QTimeZone("America/Havana") };
    const double october13 = 2448542.5;
    EXPECT_NEAR(Ui::DayStartUT(havana, october13), october13 + 4.0 / 24.0, 1e-9);
    EXPECT_NEAR(
        (Ui::DayStartUT(havana, october13 + 1) - Ui::DayStartUT(havana, october13)) * 24.0, 25.0, 1e-6);
    EXPECT_EQ(Ui::ShownMinute(santiago, Ui::DayStartUT(santiago, august12)),
        (Almanac::CivilMinute { 2018, 8, 12, 1, 0 }));
}

// The whole hours a clock reads through a year, day by day, are those at
// which the C library's reading of the zone shows minute 0: every quarter
// hour of UT is a candidate (the offsets are whole quarter hours). Paris
// skips 2 h in March and reads it twice in October; Lord Howe Island's
// clocks move by half an hour; India's stand half an hour off UT.
TEST(LocalTime, TheWholeHoursTheClockReadsDayByDay)
{
    for (const char* zone : { "Europe/Paris", "Australia/Lord_Howe", "Asia/Kolkata" }) {
        SCOPED_TRACE(zone);
        const Ui::HoursZone hours { Ui::HoursShown::Local, QTimeZone(zone) };
        std::vector<Ui::ClockHour> read;
        double first = 0, last = 0;
        for (int d = 0; d < 365; ++d) {
            const double from = Ui::DayStartUT(hours, JulianDayOf2026Jan1 + d);
            const double to = Ui::DayStartUT(hours, JulianDayOf2026Jan1 + d + 1);
            if (d == 0)
                first = from;
            last = to;
            for (const Ui::ClockHour& h : Ui::ClockHours(hours, from, to))
                read.push_back(h);
            read.push_back({ to, 0 });
        }
        read.pop_back();
        std::size_t next = 0;
        for (int k = 1; first + k / 96.0 < last - 1.0 / 192; ++k) {
            const double t = first + k / 96.0;
            const LibcLocal local = LibcLocalOf(t, zone);
            if (local.tm.tm_min != 0)
                continue;
            ASSERT_LT(next, read.size()) << t;
            EXPECT_NEAR(read[next].julianDayUT, t, 1e-8) << t;
            EXPECT_EQ(read[next].hour, local.tm.tm_hour) << t;
            ++next;
        }
        EXPECT_EQ(next, read.size());
    }
    // The two days of 2026 whose clocks change in Paris: no 2 h on 29 March,
    // 2 h twice on 25 October, HAEC then HNEC.
    std::vector<int> spring, autumn;
    for (const Ui::ClockHour& h : Ui::ClockHours(Paris, 2461128.5 - 1.0 / 24, 2461129.5 - 2.0 / 24))
        spring.push_back(h.hour);
    const std::vector<Ui::ClockHour> back = Ui::ClockHours(Paris, 2461338.5 - 2.0 / 24, 2461339.5 - 1.0 / 24);
    for (const Ui::ClockHour& h : back)
        autumn.push_back(h.hour);
    EXPECT_EQ(spring,
        (std::vector<int> {
            1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 }));
    EXPECT_EQ(autumn,
        (std::vector<int> {
            1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 }));
    EXPECT_EQ(Ui::ZoneMark(Paris, back[1].julianDayUT), QStringLiteral("HAEC"));
    EXPECT_EQ(Ui::ZoneMark(Paris, back[2].julianDayUT), QStringLiteral("HNEC"));
    EXPECT_NEAR(back[2].julianDayUT - back[1].julianDayUT, 1.0 / 24, 1e-9);
}

TEST(LocalTime, NamesOfTheHours)
{
    const Ui::HoursZone universal;
    EXPECT_EQ(Ui::HoursTitle(universal), QStringLiteral("TU"));
    EXPECT_EQ(Ui::HoursTitle(Paris), QStringLiteral("heure locale (Europe/Paris)"));
    EXPECT_EQ(Ui::ZoneMark(universal, JulianDayOf2026Jan1), QStringLiteral("TU"));
    const Ui::HoursZone sydney { Ui::HoursShown::Local, QTimeZone("Australia/Sydney") };
    const Ui::HoursZone kolkata { Ui::HoursShown::Local, QTimeZone("Asia/Kolkata") };
    const Ui::HoursZone newfoundland { Ui::HoursShown::Local, QTimeZone("America/St_Johns") };
    EXPECT_EQ(Ui::ZoneMark(sydney, JulianDayOf2026Jan1), QStringLiteral("UTC+11"));
    EXPECT_EQ(Ui::ZoneMark(kolkata, JulianDayOf2026Jan1), QStringLiteral("UTC+5:30"));
    EXPECT_EQ(Ui::ZoneMark(newfoundland, JulianDayOf2026Jan1), QString::fromUtf8("UTC−3:30"));
    EXPECT_EQ(Ui::ZoneMark({ Ui::HoursShown::Local, QTimeZone::utc() }, JulianDayOf2026Jan1),
        QStringLiteral("UTC"));
    EXPECT_EQ(Ui::HourMinuteText({ 2026, 1, 1, 7, 2 }), QStringLiteral("7 h 02"));
}

Almanac::ListedPhenomenon PhenomenonAt(
    double julianDay, int satellite, Almanac::PhenomenonKind kind, bool start)
{
    Almanac::ListedPhenomenon p {};
    p.julianDay = julianDay;
    p.satellite = satellite;
    p.kind = kind;
    p.start = start;
    p.at = Ui::ShownMinute({}, julianDay);
    return p;
}

// Paris, 1 January 2026: Jupiter high at midnight, set at noon; at 7 h 30 UT
// it stands at 12 deg in the morning twilight, the Sun at 2 deg below the horizon.
TEST(PhenomenaVisibility, ARowVisibleAndRowsNotWithTheirReasonsAndTheFilter)
{
    const Almanac::ObserverPlace paris { 48.85, 2.35 };
    const std::vector<Almanac::ListedPhenomenon> phenomena {
        PhenomenonAt(JulianDayOf2026Jan1, 0, Almanac::PhenomenonKind::Transit, true),
        PhenomenonAt(JulianDayOf2026Jan1 + 7.5 / 24.0, 0, Almanac::PhenomenonKind::Transit, false),
        PhenomenonAt(JulianDayOf2026Jan1 + 0.5, 1, Almanac::PhenomenonKind::Eclipse, true),
    };
    const auto skies = Ui::PhenomenaSkies(phenomena, paris);
    ASSERT_EQ(skies.size(), 3u);
    EXPECT_EQ(Ui::VisibilityWords(skies[0]), QStringLiteral("visible"));
    EXPECT_EQ(Ui::VisibilityWords(skies[1]), QStringLiteral("jour"));
    EXPECT_EQ(Ui::VisibilityWords(skies[2]), QString::fromUtf8("Jupiter couché"));
    EXPECT_NEAR(skies[0]->jupiterAltitude, 61.9, 0.1);
    EXPECT_GT(skies[1]->jupiterAltitude, Almanac::JupiterLowestAltitude);
    EXPECT_GT(skies[1]->sunAltitude, Almanac::SunHighestAltitude);
    EXPECT_TRUE(Ui::ShownWhenVisibleOnly(skies[0]));
    EXPECT_FALSE(Ui::ShownWhenVisibleOnly(skies[1]));
    EXPECT_FALSE(Ui::ShownWhenVisibleOnly(skies[2]));

    const auto unplaced = Ui::PhenomenaSkies(phenomena, std::nullopt);
    ASSERT_EQ(unplaced.size(), 3u);
    EXPECT_EQ(Ui::VisibilityWords(unplaced[0]), QString::fromUtf8("lieu non indiqué"));
    EXPECT_FALSE(Ui::ShownWhenVisibleOnly(unplaced[0]));
    EXPECT_EQ(Ui::VisibilityHeader(), QString::fromUtf8("Visibilité"));
}

TEST(MoonRiseSetDays, LocalDaysOfTheMonthAndTheirWords)
{
    const Almanac::ObserverPlace paris { 48.85, 2.35 };
    const Almanac::LunarMonth march = Almanac::ComputeLunarMonth(2026, 3);
    const std::vector<Ui::MoonDay> local = Ui::MoonDaysOf(march, paris, Paris);
    const std::vector<Ui::MoonDay> universal = Ui::MoonDaysOf(march, paris, {});
    ASSERT_EQ(local.size(), 31u);
    ASSERT_EQ(universal.size(), 31u);
    int withoutRise = 0;
    for (std::size_t d = 0; d < local.size(); ++d) {
        // Every event on its own local date, in the hours of that instant.
        for (const auto& [at, jd] : { std::pair(local[d].rise, local[d].riseJulianDay),
                 std::pair(local[d].set, local[d].setJulianDay) }) {
            ASSERT_EQ(at.has_value(), jd.has_value());
            if (!at)
                continue;
            EXPECT_EQ(at->day, static_cast<int>(d) + 1);
            EXPECT_EQ(*at, Ui::ShownMinute(Paris, *jd));
        }
        if (!local[d].rise) {
            ++withoutRise;
            EXPECT_TRUE(
                Ui::MoonDayAccessibleText(local[d]).startsWith(QString::fromUtf8("pas de lever ce jour-là")));
            EXPECT_TRUE(Ui::MoonDayCellText(local[d]).startsWith(QString::fromUtf8("↑ — ↓ ")));
        }
    }
    EXPECT_EQ(withoutRise, 1);
    // Samoa went from 29 to 31 December 2011: its 30th has no length, no rise, no set.
    const Ui::HoursZone apia { Ui::HoursShown::Local, QTimeZone("Pacific/Apia") };
    const std::vector<Ui::MoonDay> samoa
        = Ui::MoonDaysOf(Almanac::ComputeLunarMonth(2011, 12), { -13.83, -171.77 }, apia);
    ASSERT_EQ(samoa.size(), 31u);
    EXPECT_FALSE(samoa[29].rise || samoa[29].set);
    EXPECT_TRUE(samoa[28].rise || samoa[28].set);
    const Ui::MoonDay day { Almanac::CivilMinute { 2026, 3, 5, 7, 12 },
        Almanac::CivilMinute { 2026, 3, 5, 16, 40 }, std::nullopt, std::nullopt };
    EXPECT_EQ(Ui::MoonDayCellText(day), QString::fromUtf8("↑ 7 h 12 ↓ 16 h 40"));
    EXPECT_EQ(Ui::MoonDayAccessibleText(day),
        QString::fromUtf8("lever de la Lune à 7 h 12, coucher de la Lune à 16 h 40"));
}

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

TEST(SatellitePhenomenaCalendar, OneEventAPhenomenonFromStartToEndInUtcReadBack)
{
    const Almanac::SatellitePaths paths = Almanac::ComputeSatellitePaths(JulianDayOf2026Jan1, 4);
    const auto place = Ui::PlaceOfZone("Europe/Paris");
    ASSERT_TRUE(place);
    const auto skies = Ui::PhenomenaSkies(paths.phenomena, place->place);
    const std::optional<QByteArray> document
        = Ui::PhenomenaCalendar(paths.phenomena, skies, place, false, 1767225600);
    ASSERT_TRUE(document);
    EXPECT_EQ(*document, *Ui::PhenomenaCalendar(paths.phenomena, skies, place, false, 1767225600));
    const Component calendar(icalparser_parse_string(document->constData()));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);

    // Every start and end is in one event, an event's end after its start.
    std::size_t edges = 0, visible = 0, events = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        ++events;
        const icaltimetype start = icalcomponent_get_dtstart(e);
        EXPECT_TRUE(icaltime_is_utc(start));
        EXPECT_EQ(start.second, 0); // the minute the table shows
        const QString description = QString::fromUtf8(icalcomponent_get_description(e));
        EXPECT_TRUE(description.contains(
            QString::fromUtf8("Lieu : 48° 52′ N, 2° 20′ E (Paris, d'après le fuseau horaire)")));
        EXPECT_TRUE(description.contains(QString::fromUtf8("Jupiter à ")));
        EXPECT_TRUE(QString::fromUtf8(icalcomponent_get_uid(e)).endsWith(QStringLiteral("@caelix.jupiter")));
        icalproperty* end = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY);
        edges += end ? 2 : 1;
        if (end) {
            EXPECT_TRUE(icaltime_is_utc(icalcomponent_get_dtend(e)));
            EXPECT_GT(icaltime_compare(icalcomponent_get_dtend(e), start), 0);
        }
        visible += description.contains(QStringLiteral(": visible"));
    }
    EXPECT_EQ(edges, paths.phenomena.size());
    EXPECT_GT(events, 10u);
    EXPECT_TRUE(document->contains("\r\nDTSTART:2026"));
    EXPECT_TRUE(document->contains("Z\r\n"));

    // Only the visible: fewer events, each with a visible edge.
    const std::optional<QByteArray> onlyVisible
        = Ui::PhenomenaCalendar(paths.phenomena, skies, place, true, 1767225600);
    ASSERT_TRUE(onlyVisible);
    const Component filtered(icalparser_parse_string(onlyVisible->constData()));
    const int kept = icalcomponent_count_components(filtered.get(), ICAL_VEVENT_COMPONENT);
    EXPECT_GT(kept, 0);
    EXPECT_LE(static_cast<std::size_t>(kept), visible);
    EXPECT_LT(static_cast<std::size_t>(kept), events);
}

// The lunar calendar's file with the month's rises and sets after its phases.
TEST(MoonRiseSetDays, RisesAndSetsIntoTheCalendarFileReadBack)
{
    const Almanac::ObserverPlace paris { 48 + 52 / 60.0, 2 + 20 / 60.0 };
    const Almanac::LunarMonth march = Almanac::ComputeLunarMonth(2026, 3);
    const std::vector<Ui::MoonDay> days = Ui::MoonDaysOf(march, paris, Paris);
    const auto events
        = Ui::MoonRiseSetEvents(days, paris, QString::fromUtf8("Paris, d'après le fuseau horaire"));
    std::size_t rises = 0, sets = 0;
    for (const Ui::MoonDay& day : days) {
        rises += day.riseJulianDay.has_value();
        sets += day.setJulianDay.has_value();
    }
    ASSERT_EQ(events.size(), rises + sets);
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(events[i - 1].start, events[i].start);
    const std::optional<std::string> document
        = Almanac::PhaseCalendar::Write(march.phases, "3/2026", 0, events);
    ASSERT_TRUE(document);
    const Component calendar(icalparser_parse_string(document->c_str()));
    ASSERT_TRUE(calendar);
    std::set<std::string> uids;
    std::size_t risesRead = 0, phases = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        uids.insert(icalcomponent_get_uid(e));
        const std::string summary = icalcomponent_get_summary(e);
        if (summary != "Lever de la Lune" && summary != "Coucher de la Lune") {
            ++phases;
            continue;
        }
        risesRead += summary == "Lever de la Lune";
        EXPECT_TRUE(icaltime_is_utc(icalcomponent_get_dtstart(e)));
        EXPECT_EQ(icalcomponent_get_dtstart(e).second, 0); // the minute the cell shows
        EXPECT_EQ(std::string(icalcomponent_get_description(e)),
            "Lieu : 48° 52′ N, 2° 20′ E (Paris, d'après le fuseau horaire)");
    }
    EXPECT_EQ(phases, march.phases.size());
    EXPECT_EQ(risesRead, rises);
    EXPECT_EQ(uids.size(), events.size() + march.phases.size());
    // The first rise to the second, in UTC, with a UID of its minute and place.
    const Almanac::CalendarEvent& first
        = events.front().summary == "Lever de la Lune" ? events[0] : events[1];
    const Almanac::CivilMinute utc = Ui::ShownMinute({}, first.start);
    EXPECT_TRUE(first.uid.starts_with("lever-"));
    EXPECT_NE(first.uid.find(QStringLiteral("%1%2%3T%4%5Z-4852N00220E@caelix.lune")
                                 .arg(utc.year)
                                 .arg(utc.month, 2, 10, QLatin1Char('0'))
                                 .arg(utc.day, 2, 10, QLatin1Char('0'))
                                 .arg(utc.hour, 2, 10, QLatin1Char('0'))
                                 .arg(utc.minute, 2, 10, QLatin1Char('0'))
                                 .toStdString()),
        std::string::npos)
        << first.uid;
}

} // namespace
