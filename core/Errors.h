// Typed errors of the computation procedures.
//
// The formulas fix 16-bit and 32-bit integer steps; a value that does not fit
// raises OverflowError naming the quantity instead of wrapping. The angle
// functions raise DomainError outside the arguments they are defined for.
// Windows turn both into one French message naming the field.
#pragma once

#include <stdexcept>
#include <string>

namespace Proc {

enum class Quantity {
    MinutesOfDay, // hour x 60 + minute, 16-bit
    Year, // year - 1 for January and February, 16-bit
    Month, // month + 12 or month + 1, 16-bit
    DayNumber, // whole part of Julian Day + 0.5, or Z + 1, 32-bit
    Minute, // the minute stored as a 16-bit integer
    AngleReduction, // floor of an angle to reduce, 32-bit
    ArcSinArgument, // |x| >= 1 for the arcsine
    ChartCoordinate, // a 16-bit pixel or twip value of the satellite chart
    LunationSearch, // lunations stepped from the estimate to the phase sought
};

// English description of the quantity, for logs and test messages.
const char* QuantityName(Quantity q);

class OverflowError : public std::range_error {
public:
    explicit OverflowError(Quantity q)
        : std::range_error(std::string("integer overflow: ") + QuantityName(q))
        , quantity(q)
    {
    }
    Quantity quantity;
};

class DomainError : public std::domain_error {
public:
    explicit DomainError(Quantity q)
        : std::domain_error(std::string("argument out of domain: ") + QuantityName(q))
        , quantity(q)
    {
    }
    Quantity quantity;
};

} // namespace Proc
