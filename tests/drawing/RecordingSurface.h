// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing surface that keeps every call it receives, with its arguments and,
// for the shapes that fill, the fill style and colour in force at the call, so
// that a test compares a drawing with the exact list of operations it makes.
// It stands for the window's size as well, so that the size a drawing sets
// takes its place in the same list.
//
// Like a fresh window, a new surface has a solid line style, a transparent
// fill style and a black fill colour.
#pragma once

#include "DrawingSurface.h"
#include "WindowSize.h"

#include <cstdint>
#include <ostream>
#include <variant>
#include <vector>

// Readable failure messages: every value at full precision.
namespace Proc {

inline std::ostream& operator<<(std::ostream& os, Proc::Rgb c)
{
    return os << "Rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
inline std::ostream& operator<<(std::ostream& os, Proc::FillStyle s)
{
    return os << (s == Proc::FillStyle::Solid ? "Solid" : "Transparent");
}
inline std::ostream& operator<<(std::ostream& os, Proc::LineStyle)
{
    return os << "Solid";
}
} // namespace Proc

namespace Recorded {

struct FilledBox {
    int x1, y1, x2, y2;
    Proc::Rgb colour;
    friend bool operator==(const FilledBox&, const FilledBox&) = default;
};

struct Circle {
    float cx, cy;
    double radius;
    Proc::Rgb outline;
    Proc::FillStyle fillStyle; // in force at the call
    Proc::Rgb fillColour; // in force at the call
    friend bool operator==(const Circle&, const Circle&) = default;
};

struct Ellipse {
    float cx, cy;
    double radius;
    Proc::Rgb outline;
    float aspect;
    Proc::FillStyle fillStyle; // in force at the call
    Proc::Rgb fillColour; // in force at the call
    friend bool operator==(const Ellipse&, const Ellipse&) = default;
};

struct LineStyle {
    Proc::LineStyle style;
    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

struct FillStyle {
    Proc::FillStyle style;
    friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

struct FillColour {
    Proc::Rgb colour;
    friend bool operator==(const FillColour&, const FillColour&) = default;
};

struct OuterSizeTwips {
    std::int16_t width, height;
    friend bool operator==(const OuterSizeTwips&, const OuterSizeTwips&) = default;
};

using Call = std::variant<FilledBox, Circle, Ellipse, LineStyle, FillStyle, FillColour, OuterSizeTwips>;

inline std::ostream& operator<<(std::ostream& os, const FilledBox& b)
{
    return os << "FilledBox(" << b.x1 << ", " << b.y1 << ", " << b.x2 << ", " << b.y2 << ", " << b.colour
              << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Circle& c)
{
    os.precision(17);
    return os << "Circle(" << c.cx << ", " << c.cy << ", r " << c.radius << ", " << c.outline << "; fill "
              << c.fillStyle << " " << c.fillColour << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Ellipse& e)
{
    os.precision(17);
    return os << "Ellipse(" << e.cx << ", " << e.cy << ", r " << e.radius << ", " << e.outline << ", aspect "
              << e.aspect << "; fill " << e.fillStyle << " " << e.fillColour << ")";
}
inline std::ostream& operator<<(std::ostream& os, const LineStyle& l)
{
    return os << "LineStyle(" << l.style << ")";
}
inline std::ostream& operator<<(std::ostream& os, const FillStyle& f)
{
    return os << "FillStyle(" << f.style << ")";
}
inline std::ostream& operator<<(std::ostream& os, const FillColour& f)
{
    return os << "FillColour(" << f.colour << ")";
}
inline std::ostream& operator<<(std::ostream& os, const OuterSizeTwips& s)
{
    return os << "OuterSizeTwips(" << s.width << ", " << s.height << ")";
}

} // namespace Recorded

class RecordingSurface : public Proc::DrawingSurface, public Proc::WindowSize {
public:
    void FilledBox(int x1, int y1, int x2, int y2, Proc::Rgb colour) override
    {
        calls.emplace_back(Recorded::FilledBox { x1, y1, x2, y2, colour });
    }
    void Circle(float cx, float cy, double radius, Proc::Rgb outline) override
    {
        calls.emplace_back(Recorded::Circle { cx, cy, radius, outline, fillStyle, fillColour });
    }
    void Ellipse(float cx, float cy, double radius, Proc::Rgb outline, float aspect) override
    {
        calls.emplace_back(Recorded::Ellipse { cx, cy, radius, outline, aspect, fillStyle, fillColour });
    }
    void SetLineStyle(Proc::LineStyle style) override
    {
        lineStyle = style;
        calls.emplace_back(Recorded::LineStyle { style });
    }
    void SetFillStyle(Proc::FillStyle style) override
    {
        fillStyle = style;
        calls.emplace_back(Recorded::FillStyle { style });
    }
    void SetFillColour(Proc::Rgb colour) override
    {
        fillColour = colour;
        calls.emplace_back(Recorded::FillColour { colour });
    }
    void SetOuterSizeTwips(std::int16_t width, std::int16_t height) override
    {
        calls.emplace_back(Recorded::OuterSizeTwips { width, height });
    }

    std::vector<Recorded::Call> calls;
    // The settings in force.
    Proc::LineStyle lineStyle = Proc::LineStyle::Solid;
    Proc::FillStyle fillStyle = Proc::FillStyle::Transparent;
    Proc::Rgb fillColour { 0, 0, 0 };
};
