// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Errors.h"

namespace Proc {

// Turns a Quantity into a fixed English phrase that the ComputationError constructor appends to
// its prefix, so OverflowError(Quantity::Year) reads "integer overflow: year".
const char* QuantityName(Quantity q)
{
    switch (q) {
    case Quantity::MinutesOfDay:
        return "minutes of the day (hour x 60 + minute)";
    case Quantity::Year:
        return "year";
    case Quantity::Month:
        return "month";
    case Quantity::DayNumber:
        return "day number";
    case Quantity::AngleReduction:
        return "angle to reduce";
    case Quantity::ArcSinArgument:
        return "arcsine argument";
    case Quantity::ChartCoordinate:
        return "chart coordinate";
    case Quantity::LunationSearch:
        return "lunations searched";
    }
    // Reached when no case matches, such as an enumerator added without one; the constructor
    // appends the result to a std::string, so it must not be null.
    return "unknown quantity";
}

} // namespace Proc
