// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page of a month of Moon phases, painted by one routine for the screen,
// the saved images and the printer: the month's name and year, the weekday
// headings from Monday, a cell per day with its number, the Moon as the phase
// window draws it at 0 h UT, and the time of a new or full moon that falls on
// that day; a key under the grid.
#pragma once

#include "LunarMonth.h"

#include <QRectF>
#include <QSize>

class QPainter;

namespace Ui::LunarMonthPage {

// The page, in logical pixels: the same for every month (six week rows).
QSize Size();

// Paints the page with its top left corner at the painter's origin, one unit
// a logical pixel; the painter's own transformation scales it.
void Paint(QPainter& painter, const Almanac::LunarMonth& month);

// Paints the page as large as fits `area` (painter coordinates), centred and
// in its proportions.
void PaintFitted(QPainter& painter, const QRectF& area, const Almanac::LunarMonth& month);

// Where the Moon of day `index` is drawn on the page: the square of the phase
// window's picture, from (250, 10) to (350, 110) there.
QRectF MoonSquare(const Almanac::LunarMonth& month, std::size_t index);

} // namespace Ui::LunarMonthPage
