// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The size a drawing gives the window it is drawn on: the satellite chart
// makes its window as large as the chart. Apart from the drawing surface, so
// that a drawing that sizes nothing cannot do so.
#pragma once

#include <cstdint>

namespace Proc {

class WindowSize {
public:
    virtual ~WindowSize() = default;

    // Sets the window's outer width and height, in twips (1/1440 inch).
    virtual void SetOuterSizeTwips(std::int16_t width, std::int16_t height) = 0;
};

} // namespace Proc
