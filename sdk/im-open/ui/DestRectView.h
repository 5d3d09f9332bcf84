#pragma once

#include "UIView.h"

// The square crop frame: its bounds stroked in white, 1 point wide.
class DestRectView : public ui::View {
public:
    explicit DestRectView(const ui::Rect& frame) : ui::View(frame) {
        borderWidth = 1.0f;
        borderColor = ui::Color::Rgba(1, 1, 1, 1);
    }
};

// Angles of the head-picture kit.
inline float DegreesToRadians(float degrees) { return degrees * 3.14159265358979f / 180.0f; }
inline float RadiansToDegrees(float radians) { return radians * 180.0f / 3.14159265358979f; }
