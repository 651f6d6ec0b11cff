// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ObserverPlaceFields.h"

#include <QRegularExpression>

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

// The number in `text` with the locale's decimal separator or a point.
std::optional<double> Decimal(QString text, const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    if (separator != QStringLiteral("."))
        text.replace(separator, QStringLiteral("."));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Degrees, or degrees and minutes, then the letter of a side or a sign in
// front; none when the text is not of that form, the minutes reach 60 or
// the value passes `limit`.
std::optional<double> Angle(const QString& text, double limit, const QString& positive,
    const QString& negative, const QLocale& locale)
{
    QString t = text.trimmed().toUpper();
    t.replace(Minus, QLatin1Char('-'));
    int sign = 1;
    bool signed_ = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        sign = t.startsWith(QLatin1Char('-')) ? -1 : 1;
        signed_ = true;
        t = t.mid(1).trimmed();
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
    static const QRegularExpression form(QString::fromUtf8(
        "^([0-9]+(?:[.,][0-9]*)?)\\s*(?:°\\s*)?(?:([0-9]+(?:[.,][0-9]*)?)\\s*(?:['′]\\s*)?)?$"));
    const QRegularExpressionMatch match = form.match(t);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<double> degrees = Decimal(match.captured(1), locale);
    if (!degrees)
        return std::nullopt;
    double value = *degrees;
    if (match.hasCaptured(2) && !match.captured(2).isEmpty()) {
        const std::optional<double> minutes = Decimal(match.captured(2), locale);
        // Minutes after whole degrees only.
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
