// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZonePlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTimeZone>

namespace Ui {

namespace {

// An ISO 6709 coordinate as the table writes it: a sign, then degrees,
// minutes and optionally seconds (±DDMM[SS] for latitude, ±DDDMM[SS] for
// longitude). None when malformed.
std::optional<double> Iso6709(const QByteArray& text, int degreeDigits)
{
    if (text.size() != 1 + degreeDigits + 2 && text.size() != 1 + degreeDigits + 4)
        return std::nullopt;
    if (text[0] != '+' && text[0] != '-')
        return std::nullopt;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const double degrees = text.mid(1, degreeDigits).toInt();
    const double minutes = text.mid(1 + degreeDigits, 2).toInt();
    const double seconds = text.size() > 1 + degreeDigits + 2 ? text.mid(3 + degreeDigits, 2).toInt() : 0;
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    return text[0] == '-' ? -value : value;
}

QString CityName(const QByteArray& zoneId)
{
    QString city = QString::fromUtf8(zoneId.mid(zoneId.lastIndexOf('/') + 1));
    city.replace(QLatin1Char('_'), QLatin1Char(' '));
    return city;
}

} // namespace

namespace {

std::optional<NamedPlace> PlaceInTable(const QByteArray& zoneId, const QString& table)
{
    QFile file(table);
    if (zoneId.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> columns = line.split('\t');
        if (columns.size() < 3 || columns[2] != zoneId)
            continue;
        // The coordinates: the latitude then the longitude, each with its sign.
        const QByteArray& both = columns[1];
        const qsizetype split = std::max(both.lastIndexOf('+'), both.lastIndexOf('-'));
        if (split <= 0)
            return std::nullopt;
        const std::optional<double> latitude = Iso6709(both.left(split), 2);
        const std::optional<double> longitude = Iso6709(both.mid(split), 3);
        if (!latitude || !longitude)
            return std::nullopt;
        return NamedPlace { { *latitude, *longitude },
            QString::fromUtf8("%1, d'après le fuseau horaire").arg(CityName(zoneId)) };
    }
    return std::nullopt;
}

} // namespace

std::optional<NamedPlace> PlaceOfZone(const QByteArray& zoneId, const QString& table)
{
    if (std::optional<NamedPlace> place = PlaceInTable(zoneId, table))
        return place;
    // zone1970.tab leaves out the zones that have kept the clocks of
    // another since 1970 (Europe/Monaco, Europe/Vatican); zone.tab beside it
    // keeps one zone a country, each with its own place.
    const QString countries = QFileInfo(table).dir().filePath(QStringLiteral("zone.tab"));
    if (countries == QFileInfo(table).filePath())
        return std::nullopt;
    return PlaceInTable(zoneId, countries);
}

std::optional<NamedPlace> PlaceOfSystemZone()
{
    return PlaceOfZone(QTimeZone::systemTimeZoneId());
}

} // namespace Ui
