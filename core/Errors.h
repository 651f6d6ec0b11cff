// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed errors of the computation procedures.
//
// The formulas fix 16-bit and 32-bit integer steps; a value that does not fit
// raises OverflowError naming the quantity instead of wrapping. The angle
// functions raise DomainError outside the arguments they are defined for.
// Both are ComputationErrors carrying the quantity, so that a press catches
// one type and turns it into one French message naming the field.
#pragma once

#include <stdexcept>
#include <string>

namespace Proc {

enum class Quantity {
    MinutesOfDay, // hour x 60 + minute, 16-bit
    Year, // year - 1 for January and February, 16-bit
    Month, // month + 12 or month + 1, 16-bit
    DayNumber, // whole part of Julian Day + 0.5, or Z + 1, 32-bit
    AngleReduction, // floor of an angle to reduce, 32-bit
    ArcSinArgument, // |x| >= 1 for the arcsine
    ChartCoordinate, // a 16-bit pixel or twip value of the satellite chart
    LunationSearch, // lunations stepped from the estimate to the phase sought
};

// English description of the quantity, for logs and test messages.
const char* QuantityName(Quantity q);

// A step of the arithmetic that cannot be carried out, and the quantity that
// stopped it.
class ComputationError : public std::runtime_error {
public:
    Quantity quantity;

protected:
    ComputationError(const char* what, Quantity q)
        : std::runtime_error(std::string(what) + QuantityName(q))
        , quantity(q)
    {
    }
};

// A 16-bit or 32-bit step whose result does not fit.
class OverflowError : public ComputationError {
public:
    explicit OverflowError(Quantity q)
        : ComputationError("integer overflow: ", q)
    {
    }
};

// An argument outside the domain of a function (a floor beyond 32 bits, a
// value that is not finite, an arcsine of 1 or more).
class DomainError : public ComputationError {
public:
    explicit DomainError(Quantity q)
        : ComputationError("argument out of domain: ", q)
    {
    }
};

} // namespace Proc
