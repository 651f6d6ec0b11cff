/*
 * Builds the French texts for a refused field: the static functions give the reason, which the
 * constructor stores and message() puts after the field's name.
 */
#include "FieldError.h"

QString FieldError::message() const
{
    return QStringLiteral("« %1 » : %2").arg(field_, expected_);
}

QString FieldError::ExpectedWholeNumber()
{
    return QStringLiteral("la valeur doit être un nombre compris entre -32768 et 32767.");
}

QString FieldError::ExpectedFor(Proc::Quantity quantity)
{
    using Proc::Quantity;
    switch (quantity) {
    case Quantity::MinutesOfDay:
        // 546 h is 32760 minutes and fits in 16 bits; 547 h would be 32820, past 32767.
        return QStringLiteral("l'heure et les minutes doivent rester entre -32768 et 32767 minutes "
                              "(de -546 h à 546 h).");
    case Quantity::Year:
        return QStringLiteral("en janvier et février, l'année doit être comprise entre -32767 et 32767.");
    case Quantity::Month:
        return QStringLiteral("le mois doit être compris entre -32768 et 32766.");
    case Quantity::DayNumber:
        return QStringLiteral("le jour obtenu sort de la plage calculable "
                              "(jours juliens de -2147483648,5 à 2147483646,5).");
    case Quantity::AngleReduction:
    case Quantity::LunationSearch:
        return QStringLiteral("la date est trop éloignée de 1900 pour ce calcul.");
    case Quantity::ArcSinArgument:
    case Quantity::ChartCoordinate:
        // Neither has a range of its own to quote, so both leave the switch for the general
        // message, as would a value outside the enumeration.
        break;
    }
    return QStringLiteral("la valeur sort des limites du calcul.");
}
