// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scroll bar painted again only where what it shows changes. The toolkit's
// own paints the whole bar again at every change of its range or value; a
// press that lists a few rows more or less, or scrolls back to the top where
// the view already is, leaves its handle where it was, to the pixel, and a
// tall bar costs the frame most of a millisecond to paint (several at twice
// the scale). When the handle alone moves, only where it was and where it
// is are painted again. What the style paints is kept in a few pictures, one
// for each look the bar has had lately: a press that brings back a look the
// bar had (the same span paged through, the handle where it was two presses
// ago) copies its pixels rather than having the style trace and fill them
// again.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QScrollBar>

#include <vector>

namespace Ui {

class StillScrollBar : public QScrollBar {
public:
    explicit StillScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Held, a change of the range or the value paints nothing: the bar shows
    // what it showed (a resize or a change of the style's state still paints
    // it). Let go, what has changed since is painted.
    void hold(bool held);
    bool held() const { return held_; }

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What a paint shows: the bar's size and state, the handle's place, and
    // whether each arrow can still move it.
    struct Shown {
        QRect rect, handle;
        int state = 0;
        bool atStart = false, atEnd = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown shown() const;
    // Paints again what differs from the last paint.
    void paintChanged();
    // The picture of the bar as it looks now, from the kept ones or painted
    // by the style; null where it could not be copied to the pixel (the
    // mouse on the bar or a button held, whose hovered or pressed part a
    // subclass cannot read), at so many device pixels a pixel.
    QPixmap picture(const Shown& now, qreal ratio);

    // One look of the bar: what it shows, its palette, its style, its
    // direction and its pixel ratio.
    struct Look {
        Shown shown;
        qint64 palette = 0;
        const void* style = nullptr;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal ratio = 1;
        QPixmap picture;
    };
    std::vector<Look> looks_; // the most recent first

    Shown painted_;
    bool paintedOnce_ = false;
    bool held_ = false;
};

} // namespace Ui
