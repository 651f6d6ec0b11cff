// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalTime.h"

#include "Data.h"
#include "JulianDay.h"

#include <QDateTime>

#include <cmath>

namespace Ui {

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr double MinutesPerDay = 1440.0;
// The Julian Day of 1970 January 1, 0 h UT: the epoch of Qt's instants.
constexpr double JulianDayOfUnixEpoch = 2440587.5;

qint64 MillisecondsOf(double julianDayUT)
{
    return static_cast<qint64>(std::llround((julianDayUT - JulianDayOfUnixEpoch) * SecondsPerDay * 1000.0));
}

// The French abbreviations of the European zones' times, by the time-zone
// database's own.
QString FrenchAbbreviation(const QString& database)
{
    struct Pair {
        const char* database;
        const char* french;
    };
    static constexpr Pair pairs[] = {
        { "CET", "HNEC" },
        { "CEST", "HAEC" },
        { "WET", "HNEO" },
        { "WEST", "HAEO" },
        { "EET", "HNEE" },
        { "EEST", "HAEE" },
    };
    for (const Pair& p : pairs)
        if (database == QLatin1String(p.database))
            return QString::fromUtf8(p.french);
    return {};
}

QString OffsetText(int seconds)
{
    if (seconds == 0)
        return QStringLiteral("UTC");
    const int minutes = std::abs(seconds) / 60;
    QString text = QStringLiteral("UTC") + (seconds < 0 ? QChar(0x2212) : QLatin1Char('+'))
        + QString::number(minutes / 60);
    if (minutes % 60 != 0)
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace

HoursZone SystemLocalHours()
{
    return { HoursShown::Local, QTimeZone::systemTimeZone() };
}

QString HoursTitle(const HoursZone& hours)
{
    if (hours.shown == HoursShown::Universal)
        return QStringLiteral("TU");
    return QStringLiteral("heure locale (%1)").arg(QString::fromUtf8(hours.zone.id()));
}

int OffsetSeconds(const HoursZone& hours, double julianDayUT)
{
    if (hours.shown == HoursShown::Universal || !hours.zone.isValid())
        return 0;
    return hours.zone.offsetFromUtc(
        QDateTime::fromMSecsSinceEpoch(MillisecondsOf(julianDayUT), QTimeZone::utc()));
}

QString ZoneMark(const HoursZone& hours, double julianDayUT)
{
    if (hours.shown == HoursShown::Universal)
        return QStringLiteral("TU");
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(MillisecondsOf(julianDayUT), QTimeZone::utc());
    const QString french = FrenchAbbreviation(hours.zone.abbreviation(at));
    return french.isEmpty() ? OffsetText(hours.zone.offsetFromUtc(at)) : french;
}

double MinuteInstant(double julianDayUT)
{
    return std::round((julianDayUT + 0.5) * MinutesPerDay) / MinutesPerDay - 0.5;
}

Almanac::CivilMinute ShownMinute(const HoursZone& hours, double julianDayUT)
{
    const double minute = std::round((julianDayUT + 0.5) * MinutesPerDay);
    const double roundedUT = minute / MinutesPerDay - 0.5;
    const double shown = (minute + OffsetSeconds(hours, roundedUT) / 60.0) / MinutesPerDay - 0.5;
    Proc::CalendarFromJulianDay(shown);
    return { static_cast<int>(*Proc::Data.CalYear), static_cast<int>(*Proc::Data.CalMonth),
        static_cast<int>(*Proc::Data.CalDay), static_cast<int>(std::floor(*Proc::Data.CalHour)),
        Proc::Data.CalMinute };
}

double DayStartUT(const HoursZone& hours, double dayStartShown)
{
    if (hours.shown == HoursShown::Universal)
        return dayStartShown;
    // The offsets in force a day either side bound the UT of the local
    // midnight; the one that maps back onto it is the day's start.
    const int before = OffsetSeconds(hours, dayStartShown - 1.0);
    const int after = OffsetSeconds(hours, dayStartShown + 1.0);
    for (const int offset : { before, after }) {
        const double ut = dayStartShown - offset / SecondsPerDay;
        if (OffsetSeconds(hours, ut) == offset)
            return ut;
    }
    // Midnight falls in the gap when the clocks go forward: the day begins
    // at the transition, where the later offset starts.
    const QDateTime transition
        = hours.zone
              .nextTransition(QDateTime::fromMSecsSinceEpoch(
                  MillisecondsOf(dayStartShown - before / SecondsPerDay - 1.0), QTimeZone::utc()))
              .atUtc;
    return JulianDayOfUnixEpoch + transition.toMSecsSinceEpoch() / (SecondsPerDay * 1000.0);
}

std::vector<ClockHour> ClockHours(const HoursZone& hours, double fromUT, double toUT)
{
    constexpr qint64 MillisecondsPerHour = 3600 * 1000;
    constexpr qint64 MillisecondsPerDay = 24 * MillisecondsPerHour;
    // A second clear of each end, so that the instants' rounding keeps out
    // the midnights that bound a day.
    constexpr qint64 Clear = 1000;
    const qint64 from = MillisecondsOf(fromUT) + Clear, to = MillisecondsOf(toUT) - Clear;
    // The clock's offset is constant between its transitions: the pieces
    // from one to the next, each read at its own offset.
    const bool zoned = hours.shown == HoursShown::Local && hours.zone.isValid();
    std::vector<qint64> edges { from };
    if (zoned)
        for (const QTimeZone::OffsetData& t :
            hours.zone.transitions(QDateTime::fromMSecsSinceEpoch(from, QTimeZone::utc()),
                QDateTime::fromMSecsSinceEpoch(to, QTimeZone::utc())))
            if (const qint64 at = t.atUtc.toMSecsSinceEpoch(); at > edges.back() && at < to)
                edges.push_back(at);
    edges.push_back(to);
    std::vector<ClockHour> read;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // Read at the piece's first millisecond itself: a transition's
        // instant carries the offset that starts there.
        const qint64 offset = zoned
            ? hours.zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(edges[i], QTimeZone::utc()))
                * qint64 { 1000 }
            : 0;
        // The first whole hour of the clock in the piece, then each after.
        const qint64 local = edges[i] + offset;
        qint64 hour = local / MillisecondsPerHour * MillisecondsPerHour;
        if (hour < local)
            hour += MillisecondsPerHour;
        for (; hour - offset < edges[i + 1]; hour += MillisecondsPerHour) {
            const qint64 ofDay = ((hour % MillisecondsPerDay) + MillisecondsPerDay) % MillisecondsPerDay;
            read.push_back({ JulianDayOfUnixEpoch + (hour - offset) / (SecondsPerDay * 1000.0),
                static_cast<int>(ofDay / MillisecondsPerHour) });
        }
    }
    return read;
}

QString HourMinuteText(const Almanac::CivilMinute& at)
{
    return QStringLiteral("%1 h %2").arg(at.hour).arg(at.minute, 2, 10, QLatin1Char('0'));
}

} // namespace Ui
