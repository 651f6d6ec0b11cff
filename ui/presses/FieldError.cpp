// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldError.h"

#include "JulianDay.h"
#include "LocaleNumbers.h"
#include "SatellitesAtInstant.h"

#include <cstdint>
#include <limits>

namespace Ui {

namespace {

constexpr double Smallest16 = std::numeric_limits<std::int16_t>::min();
constexpr double Largest16 = std::numeric_limits<std::int16_t>::max();
// Hours whose minutes still fit 16 bits: 546 h is 32,760 minutes.
constexpr double LargestHours = 546;
// A Julian Day to show as an example: 2 January 2000 at 0 h.
constexpr double ExampleJulianDay = 2451545.5;

// "entre <first> et <last>", both accepted.
QString Between(double first, double last, const QLocale& locale)
{
    return QStringLiteral("entre %1 et %2")
        .arg(Ui::LocaleNumberText(first, locale), Ui::LocaleNumberText(last, locale));
}

} // namespace

QString FieldError::message() const
{
    return QString::fromUtf8("« %1 » : %2").arg(field_, expected_);
}

QString FieldError::ExpectedWholeNumber(const QLocale& locale)
{
    return QString::fromUtf8("la valeur arrondie à l'entier doit être comprise %1.")
        .arg(Between(Smallest16, Largest16, locale));
}

QString FieldError::ExpectedYearOfEveryMonth(const QLocale& locale)
{
    return QString::fromUtf8("l'année doit être comprise %1.")
        .arg(Between(Smallest16 + 1, Largest16, locale));
}

QString FieldError::ExpectedSatelliteYear(const QLocale& locale)
{
    return QString::fromUtf8("l'année doit être comprise %1.")
        .arg(Between(Almanac::FirstSatelliteYear, Almanac::LastSatelliteYear, locale));
}

QString FieldError::ExpectedDaysFrom(double origin, const QLocale& locale)
{
    // Exact: the origin is a whole day plus one half, far below 2^31, so the
    // first bound is a whole number, and the last keeps the five decimals of
    // the last convertible Julian Day (both have ten whole digits).
    return QString::fromUtf8("avec cette date origine, le nombre de jours doit être compris %1.")
        .arg(Between(
            Proc::FirstConvertibleJulianDay - origin, Proc::LastConvertibleJulianDay - origin, locale));
}

QString FieldError::ExpectedDecimalNumber(const QLocale& locale)
{
    return ExpectedDecimalNumber(ExampleJulianDay, locale);
}

QString FieldError::ExpectedDecimalNumber(double value, const QLocale& locale)
{
    QString example = Ui::LocaleNumberText(value, locale);
    const QString withPoint = Ui::LocaleNumberText(value, QLocale::c());
    if (example != withPoint)
        example += QStringLiteral(" ou ") + withPoint;
    return QString::fromUtf8("la valeur doit être un nombre décimal, par exemple %1.").arg(example);
}

QString FieldError::ExpectedFor(Proc::Quantity quantity, const QLocale& locale)
{
    using Proc::Quantity;
    switch (quantity) {
    case Quantity::MinutesOfDay:
        return QString::fromUtf8("les heures doivent être comprises %1, et heures × 60 + minutes %2.")
            .arg(Between(-LargestHours, LargestHours, locale), Between(Smallest16, Largest16, locale));
    case Quantity::Year:
        // January, February and every month below 3 count as months 13 and
        // 14 of the year before.
        return QString::fromUtf8("l'année doit être comprise %1, et %2 pour un mois inférieur à 3.")
            .arg(Between(Smallest16, Largest16, locale), Between(Smallest16 + 1, Largest16, locale));
    case Quantity::Month:
        return QString::fromUtf8("le mois doit être compris %1.")
            .arg(Between(Smallest16, Largest16 - 1, locale));
    case Quantity::DayNumber:
        return QString::fromUtf8("le jour julien doit être compris %1.")
            .arg(Between(Proc::FirstConvertibleJulianDay, Proc::LastConvertibleJulianDay, locale));
    case Quantity::AngleReduction:
    case Quantity::LunationSearch:
        return QString::fromUtf8("la date est trop éloignée de 1900 pour ce calcul.");
    case Quantity::ArcSinArgument:
    case Quantity::ChartCoordinate:
        break;
    }
    return QString::fromUtf8("la valeur sort des limites du calcul.");
}

} // namespace Ui
