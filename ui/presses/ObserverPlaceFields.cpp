// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ObserverPlaceFields.h"

#include "LocaleNumbers.h"

#include <QStringList>

#include <cmath>

namespace Ui {

namespace {

const QChar Minus(0x2212);

// Degrees and minutes of arc, the minutes rounded, « 48° 52′ » and the
// letter of the side.
QString DegreesMinutes(double value, QChar positive, QChar negative)
{
    const long minutes = std::lround(std::fabs(value) * 60.0);
    return QString::fromUtf8("%1° %2′ %3")
        .arg(minutes / 60)
        .arg(minutes % 60)
        .arg(value < 0.0 && minutes != 0 ? negative : positive);
}

// A count of degrees or minutes as the locale writes numbers (its decimal
// separator or a point, its own digits): none unless it starts with a digit.
std::optional<double> Count(const QString& text, const QLocale& locale)
{
    if (text.isEmpty() || !text.front().isDigit())
        return std::nullopt;
    const std::optional<double> value = ReadLocaleNumber(text, locale);
    if (!value || !(*value >= 0.0))
        return std::nullopt;
    return value;
}

// Degrees, or degrees and minutes, then the letter of a side or a sign in
// front; none when the text is not of that form, the minutes reach 60 (or
// follow degrees that are not whole) or the value passes `limit`.
std::optional<double> Angle(const QString& text, double limit, const QString& positive,
    const QString& negative, const QLocale& locale)
{
    QString t = text;
    // The invisible direction marks some locales write around a sign.
    for (const QChar mark : { QChar(0x200E), QChar(0x200F), QChar(0x061C) })
        t.remove(mark);
    t = t.trimmed().toUpper();
    int sign = 1;
    bool signed_ = false;
    const QString minus = locale.negativeSign(), plus = locale.positiveSign();
    for (const QString& m : { QStringLiteral("-"), QString(Minus), minus })
        if (!signed_ && !m.isEmpty() && t.startsWith(m)) {
            sign = -1;
            signed_ = true;
            t = t.mid(m.size()).trimmed();
        }
    for (const QString& p : { QStringLiteral("+"), plus })
        if (!signed_ && !p.isEmpty() && t.startsWith(p)) {
            signed_ = true;
            t = t.mid(p.size()).trimmed();
        }
    if (!t.isEmpty()) {
        const QString last = t.right(1);
        if (positive.contains(last) || negative.contains(last)) {
            if (signed_)
                return std::nullopt;
            sign = negative.contains(last) ? -1 : 1;
            t.chop(1);
            t = t.trimmed();
        }
    }
    // « 48° 51,5′ », « 48 51,5 », « 48,85° », « 48,85 »: the degree mark after
    // the degrees, the minute mark at the end, after the minutes.
    const QChar degree(0x00B0), prime(0x2032), apostrophe(QLatin1Char('\''));
    const bool minuteMark = t.endsWith(prime) || t.endsWith(apostrophe);
    if (minuteMark)
        t.chop(1);
    if (t.contains(prime) || t.contains(apostrophe) || t.count(degree) > 1)
        return std::nullopt;
    const qsizetype degreeAt = t.indexOf(degree);
    QStringList parts;
    if (degreeAt >= 0)
        parts = { t.left(degreeAt).trimmed(), t.mid(degreeAt + 1).trimmed() };
    else
        parts = t.simplified().split(QLatin1Char(' '));
    if (parts.size() == 2 && parts[1].isEmpty() && !minuteMark)
        parts.removeLast();
    if (parts.isEmpty() || parts.size() > 2 || (minuteMark && parts.size() != 2)
        || parts[0].contains(QLatin1Char(' ')))
        return std::nullopt;
    const std::optional<double> degrees = Count(parts[0], locale);
    if (!degrees)
        return std::nullopt;
    double value = *degrees;
    if (parts.size() == 2) {
        const std::optional<double> minutes = Count(parts[1], locale);
        if (!minutes || *minutes >= 60.0 || *degrees != std::floor(*degrees))
            return std::nullopt;
        value += *minutes / 60.0;
    }
    if (value > limit)
        return std::nullopt;
    return sign * value;
}

QString Example(double value, const QLocale& locale)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), locale.decimalPoint());
}

} // namespace

QString LatitudeText(double latitude)
{
    return DegreesMinutes(latitude, QLatin1Char('N'), QLatin1Char('S'));
}

QString LongitudeText(double longitude)
{
    return DegreesMinutes(longitude, QLatin1Char('E'), QLatin1Char('O'));
}

QString ExpectedLatitude(const QLocale& locale)
{
    return QString::fromUtf8("la latitude doit être comprise entre 0 et 90 degrés, suivie de N ou S, par "
                             "exemple %1 N ou 48° 51′ N.")
        .arg(Example(48.85, locale));
}

QString ExpectedLongitude(const QLocale& locale)
{
    return QString::fromUtf8("la longitude doit être comprise entre 0 et 180 degrés, suivie de E ou O, par "
                             "exemple %1 E ou 2° 21′ E.")
        .arg(Example(2.35, locale));
}

Outcome<std::optional<Almanac::ObserverPlace>> ReadPlaceFields(
    const QString& txtLatitude, const QString& txtLongitude, const QLocale& locale)
{
    if (txtLatitude.trimmed().isEmpty() && txtLongitude.trimmed().isEmpty())
        return std::optional<Almanac::ObserverPlace>();
    const std::optional<double> latitude
        = Angle(txtLatitude, 90.0, QStringLiteral("N"), QStringLiteral("S"), locale);
    if (!latitude)
        return Refusal { "txtLatitude", ExpectedLatitude(locale) };
    const std::optional<double> longitude
        = Angle(txtLongitude, 180.0, QStringLiteral("E"), QStringLiteral("OW"), locale);
    if (!longitude)
        return Refusal { "txtLongitude", ExpectedLongitude(locale) };
    return std::optional<Almanac::ObserverPlace>(Almanac::ObserverPlace { *latitude, *longitude });
}

} // namespace Ui
