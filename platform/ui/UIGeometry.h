/*
 * Plain value types for layout and drawing, with the affine maths that maps points between
 * coordinate spaces. Transforms compose right to left, and equality compares floats exactly,
 * without a tolerance.
 */
#pragma once

#include <cmath>

// Geometry and colours of the views stand-in. Units are points, y downwards.
namespace ui {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The right and bottom edges are excluded, so a point on the border of two adjoining rects
    // belongs to one of them, and an empty rect contains nothing.
    bool contains(const Point& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Components 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static Color Clear() { return Color(); }
    static Color Rgba(float r, float g, float b, float a) { return Color{r, g, b, a}; }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Transform Identity() { return Transform(); }
    static Transform Translation(float x, float y) { return Transform{1, 0, 0, 1, x, y}; }
    static Transform Scale(float sx, float sy) { return Transform{sx, 0, 0, sy, 0, 0}; }
    // With y downwards, a positive angle turns clockwise on screen: a quarter turn takes (1, 0) to
    // about (0, 1).
    static Transform Rotation(float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return Transform{cs, sn, -sn, cs, 0, 0};
    }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Transform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    bool operator!=(const Transform& o) const { return !(*this == o); }

    Point apply(const Point& p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after inner: (this * inner)(p) = this(inner(p)).
    Transform operator*(const Transform& inner) const {
        // Order matters: Translation(10, 0) * Scale(2, 2) takes x = 3 to 16, while the reverse
        // product gives 26.
        return Transform{a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                         b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // The inverse; the identity for a transform that has none.
    Transform inverted() const {
        const float det = a * d - b * c;
        // A scale of 0 on either axis flattens the plane and has no inverse; this also avoids
        // dividing by a determinant near zero.
        if (std::fabs(det) < 1e-12f) return Transform();
        // Scale 2 with tx 10 has determinant 4 and inverts to scale 0.5 with tx -20 / 4 = -5, so
        // 16 goes back to 3.
        return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

// The axis-aligned box around rect under m.
inline Rect BoundingBox(const Rect& rect, const Transform& m) {
    // Rotation can make any corner the extreme one, so all four are mapped. A 10 by 20 rect at the
    // origin, turned a quarter, gives a box about 20 by 10 starting at x = -20.
    const Point corners[4] = {m.apply({rect.x, rect.y}), m.apply({rect.x + rect.width, rect.y}),
                              m.apply({rect.x, rect.y + rect.height}),
                              m.apply({rect.x + rect.width, rect.y + rect.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace ui
