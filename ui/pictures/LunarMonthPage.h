// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page of a month of Moon phases, painted by one routine for the screen,
// the saved images and the printer: the month's name and year, the weekday
// headings from Monday, a cell per day with its number, the Moon as the phase
// window draws it at 0 h UT, and the time of a phase that falls on that day
// (in the hours shown), at a place the day's moonrise and moonset
// (« ↑ 7 h 12 », « ↓ 16 h 40 »); a key under the grid.
#pragma once

#include "LunarMonth.h"

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace Ui::LunarMonthPage {

// Where the Moon is seen from. From the southern hemisphere the Moon stands
// upside down against the northern view: a waxing Moon is lit on the left.
enum class Hemisphere { North, South };

// The screen's look (the phase window's: light on black), or paper's: a
// white ground, the Moon's lit part white and its dark part dark grey, so
// that every phase reads in black ink.
enum class Medium { Screen, Paper };

struct Style {
    Hemisphere hemisphere = Hemisphere::North;
    Medium medium = Medium::Screen;
};

// The page, in logical pixels: the same for every month (six week rows),
// taller at an observer's place, whose cells hold the moonrise and the
// moonset.
QSize Size(bool riseSet = false);
QSize Size(const Almanac::LunarMonth& month);

// Paints the page with its top left corner at the painter's origin, one unit
// a logical pixel; the painter's own transformation scales it.
// `pageNumber` ("page 3 / 12"), when not empty, is written under the key.
void Paint(QPainter& painter, const Almanac::LunarMonth& month, const Style& style = {},
    const QString& pageNumber = {});

// Paints the page as large as fits `area` (painter coordinates), centred and
// in its proportions.
void PaintFitted(QPainter& painter, const QRectF& area, const Almanac::LunarMonth& month,
    const Style& style = {}, const QString& pageNumber = {});

// The cell of day `index` on the page.
QRectF CellRect(const Almanac::LunarMonth& month, std::size_t index);

// The heading of weekday column `column` (0 Monday .. 6 Sunday) on the page.
QRectF HeadingRect(int column);

// Where the Moon of day `index` is drawn on the page: the square of the phase
// window's picture, from (250, 10) to (350, 110) there.
QRectF MoonSquare(const Almanac::LunarMonth& month, std::size_t index);

} // namespace Ui::LunarMonthPage
