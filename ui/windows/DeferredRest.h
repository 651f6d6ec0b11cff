// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rest of a press's work, left for after the frame that shows its first
// part: a year's months after January, a chart's days after those in view.
// The frame reaches the screen as the event loop is about to wait (the
// display's connection sends it then), so the rest is done at that moment,
// once a paint of the frame has armed it; or at once, whenever something
// needs the whole (a file, the clipboard, the scrolling).
#pragma once

#include <QObject>

#include <functional>

namespace Ui {

class DeferredRest : public QObject {
public:
    using QObject::QObject;

    // The work now due, replacing any still due; none: nothing is.
    void set(std::function<void()> work);
    bool due() const { return static_cast<bool>(work_); }
    // From a paint of the frame that shows the first part: the work is done
    // once the event loop is free.
    void afterFrame();
    // Does the work now, when some is still due.
    void finish();

private:
    void disarm();

    std::function<void()> work_;
};

} // namespace Ui
