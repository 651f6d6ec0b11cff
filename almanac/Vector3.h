// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A position or a direction in space, rectangular coordinates.
#pragma once

#include <cmath>

namespace Almanac {

struct Vector3 {
    double x;
    double y;
    double z;
};

inline Vector3 operator+(const Vector3& a, const Vector3& b)
{
    return { a.x + b.x, a.y + b.y, a.z + b.z };
}

inline Vector3 operator-(const Vector3& a, const Vector3& b)
{
    return { a.x - b.x, a.y - b.y, a.z - b.z };
}

inline Vector3 operator*(double k, const Vector3& a)
{
    return { k * a.x, k * a.y, k * a.z };
}

inline Vector3 operator*(const Vector3& a, double k)
{
    return { a.x * k, a.y * k, a.z * k };
}

inline double Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double Norm(const Vector3& a)
{
    return std::sqrt(Dot(a, a));
}

// A vector's coordinates in the frame turned about its x axis by `angle`,
// radians (a positive angle turns the axes anticlockwise seen from the
// positive x, and so the vector clockwise).
inline Vector3 FrameAboutX(double angle, const Vector3& v)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return { v.x, c * v.y + s * v.z, -s * v.y + c * v.z };
}

// The same about the z axis.
inline Vector3 FrameAboutZ(double angle, const Vector3& v)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return { c * v.x + s * v.y, -s * v.x + c * v.y, v.z };
}

} // namespace Almanac
