// Numbers written with the user's decimal separator.
#pragma once

#include <QLocale>
#include <QString>

// At most 15 significant digits, rounded to nearest, no trailing zeros and no
// separator when nothing follows it, ASCII digits without grouping, a "-"
// before negative values, and the decimal separator of the locale (a comma in
// a French setting). Very large or very small magnitudes take an exponent.
QString LocaleNumberText(double value, const QLocale& locale = QLocale());
