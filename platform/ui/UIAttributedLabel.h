#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "UIView.h"

namespace ui {

// A one-line label whose characters each carry a font size and a colour, set per range. Indices
// and lengths count characters (UTF-8 code points); ranges past the end are cut. Main thread.
class AttributedLabel : public View {
public:
    // A stretch of characters with one font size and colour.
    struct Run {
        std::string text;
        float fontSize = 17.0f;
        Color color;
    };

    explicit AttributedLabel(const Rect& frame = Rect()) : View(frame) { userInteractionEnabled = false; }

    // New text in the label's font and colour; earlier ranges are dropped.
    void setText(const std::string& text);
    const std::string& text() const { return mText; }
    size_t length() const { return mChars.size(); }
    // The font and colour of ranges set later, and of the whole text when set.
    void setFont(float fontSize);
    void setTextColor(const Color& color);
    void setFont(float fontSize, size_t from, size_t length);
    void setColor(const Color& color, size_t from, size_t length);
    // The character's font size and colour; the label's own past the end.
    float fontSizeAt(size_t index) const;
    Color colorAt(size_t index) const;
    std::vector<Run> runs() const;
    TextAlignment textAlignment = kAlignLeft;

    // The size of the text on one line: the runs side by side, as high as the tallest.
    Size measure() const;
    // Resizes the bounds to measure().
    void sizeToFit();

protected:
    void drawContent(Renderer& renderer, const Transform& m, float alpha) override;

private:
    struct Char {
        std::string bytes;
        float fontSize;
        Color color;
    };
    std::string mText;
    std::vector<Char> mChars;
    float mFontSize = 17.0f;
    Color mColor = Color::Rgba(0, 0, 0, 1);
};

}  // namespace ui
