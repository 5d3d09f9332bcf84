#pragma once

#include <functional>
#include <string>

#include "UIGeometry.h"

class Picture;

namespace ui {

enum TextAlignment { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

// What draws the views: the shell implements it with the engine's 2D drawing and fonts, tests
// with a recorder. Rectangles are in the drawn view's own units; m takes them to screen points.
class Renderer {
public:
    virtual ~Renderer() {}
    virtual void fillRect(const Rect& rect, const Transform& m, const Color& color, float cornerRadius) = 0;
    // source in the picture's pixels, dest in view units.
    virtual void drawPicture(const Picture& picture, const Rect& source, const Rect& dest, const Transform& m,
                             float alpha) = 0;
    // Text wrapped into rect (one line when singleLine), UTF-8.
    virtual void drawText(const std::string& text, float fontSize, const Color& color, const Rect& rect,
                          TextAlignment alignment, bool singleLine, const Transform& m) = 0;
    // Limits drawing to a rectangle of screen points (nested clips intersect).
    virtual void pushClip(const Rect& screenRect) = 0;
    virtual void popClip() = 0;
};

// Measures text for labels and buttons: the size of text at fontSize wrapped to maxWidth (0 for
// one line). The shell and tests connect the engine's measuring; without one an estimate serves.
using TextMeasurer = std::function<Size(const std::string& text, float fontSize, float maxWidth)>;
void SetTextMeasurer(TextMeasurer measurer);
Size MeasureText(const std::string& text, float fontSize, float maxWidth);

}  // namespace ui
