#pragma once

namespace Talum {

// A 2D value: positions and scales in game points (float) or touch points (int).
template <class T>
struct Vec2D {
    T x;
    T y;

    constexpr Vec2D() : x(0), y(0) {}
    constexpr Vec2D(T ax, T ay) : x(ax), y(ay) {}

    constexpr bool operator==(const Vec2D& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2D& o) const { return !(*this == o); }
    constexpr Vec2D operator+(const Vec2D& o) const { return Vec2D(x + o.x, y + o.y); }
    constexpr Vec2D operator-(const Vec2D& o) const { return Vec2D(x - o.x, y - o.y); }
};

}  // namespace Talum
