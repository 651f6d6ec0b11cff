// A field that cannot be read, or whose value makes the arithmetic overflow.
#pragma once

#include "Errors.h"

#include <QString>

class FieldError {
public:
    FieldError(QString field, QString expected)
        : field_(std::move(field))
        , expected_(std::move(expected))
    {
    }

    // The French message shown to the user: « Année » : ...
    QString message() const;

    const QString& field() const { return field_; }

    // What a field's value must satisfy for a computation step not to overflow.
    static QString ExpectedFor(Proc::Quantity quantity);
    // What a field read as a 16-bit whole number must hold.
    static QString ExpectedWholeNumber();

private:
    QString field_;
    QString expected_;
};
