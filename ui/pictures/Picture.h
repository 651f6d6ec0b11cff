// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture that a window saves and prints: the month page, the satellites'
// paths. It is one whole picture (an image or a drawing: PNG, SVG) and a
// sequence of pages (a PDF document, paper), painted by the picture itself
// on any QPainter. PictureExport writes and prints every picture by the same
// rules; the picture decides only what goes where.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace Ui {

// The paint area of one page: where the picture may paint, in the device's
// units, and how many of them make an inch (a picture sets its margins,
// lines and fonts in inches or points from it).
struct PageArea {
    QRectF rect;
    double dotsPerInch = 72;
};

class Picture {
public:
    virtual ~Picture() = default;

    // The title of a saved file or a print job, in French.
    virtual QString title() const = 0;
    // The description an SVG drawing carries; none by default.
    virtual QString description() const { return {}; }

    // The whole picture, in logical pixels (one unit a CSS pixel in SVG).
    virtual QSize size() const = 0;
    // Device pixels per logical pixel of a PNG image.
    virtual int imageScale() const = 0;
    // Paints the whole picture with its top left corner at the painter's
    // origin, one unit a logical pixel; the painter's own transformation
    // scales it.
    virtual void paint(QPainter& painter) const = 0;

    // How many pages the picture takes on pages of `area` (at least one).
    virtual int pageCount(const PageArea& area) const = 0;
    // Paints page `index` (0 to pageCount - 1) inside `area`.
    virtual void paintPage(QPainter& painter, int index, const PageArea& area) const = 0;
};

} // namespace Ui
