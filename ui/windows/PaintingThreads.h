// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The threads the toolkit's painting starts. Qt's raster painter hands the
// rows of a tall fill (a scroll bar's gradient, a scaled image) to the
// application's global thread pool, which starts up to a thread a core and
// keeps them 30 s. Measured against that at scale 2 (12 presses each, the
// lunar year, the 62-day satellite paths, the Jupiter chart), one thread
// that leaves as soon as it is idle paints as fast; the program then waits
// with the bare toolkit's three threads.
#pragma once

namespace Ui {

// One painting thread at most, gone PaintingThreadIdleMs after its last
// fill. Before any window is painted.
void LimitPaintingThreads();

inline constexpr int PaintingThreadIdleMs = 500;

} // namespace Ui
