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

} // namespace Almanac
