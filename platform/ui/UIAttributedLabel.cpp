/*
 * Splits the text into UTF-8 characters that each hold their own font size and colour, then groups
 * equal neighbours back into runs for measuring and drawing. The label's own font and colour are
 * defaults, stamped on new characters and overwritten per range. Runs are rebuilt on each call, so
 * measure and drawContent see the latest ranges.
 */
#include "UIAttributedLabel.h"

#include <algorithm>

namespace ui {

void AttributedLabel::setText(const std::string& text) {
    mText = text;
    mChars.clear();
    for (size_t i = 0; i < text.size();) {
        // Takes the lead byte unconditionally, then its continuation bytes (10xxxxxx). The bytes
        // C3 A9 become one character, and a stray continuation byte at the start still moves the
        // loop on.
        size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        mChars.push_back(Char{text.substr(i, next - i), mFontSize, mColor});
        i = next;
    }
}

void AttributedLabel::setFont(float fontSize) {
    mFontSize = fontSize;
    setFont(fontSize, 0, mChars.size());
}

void AttributedLabel::setTextColor(const Color& color) {
    mColor = color;
    setColor(color, 0, mChars.size());
}

void AttributedLabel::setFont(float fontSize, size_t from, size_t length) {
    // Comparing i - from, not i with from + length, keeps a huge length from wrapping around.
    for (size_t i = from; i < mChars.size() && i - from < length; ++i) mChars[i].fontSize = fontSize;
}

void AttributedLabel::setColor(const Color& color, size_t from, size_t length) {
    for (size_t i = from; i < mChars.size() && i - from < length; ++i) mChars[i].color = color;
}

float AttributedLabel::fontSizeAt(size_t index) const {
    return index < mChars.size() ? mChars[index].fontSize : mFontSize;
}

Color AttributedLabel::colorAt(size_t index) const { return index < mChars.size() ? mChars[index].color : mColor; }

std::vector<AttributedLabel::Run> AttributedLabel::runs() const {
    std::vector<Run> result;
    for (const Char& c : mChars) {
        // The empty test must come first, since back() needs an element.
        if (result.empty() || result.back().fontSize != c.fontSize || !(result.back().color == c.color)) {
            result.push_back(Run{std::string(), c.fontSize, c.color});
        }
        result.back().text += c.bytes;
    }
    return result;
}

Size AttributedLabel::measure() const {
    Size size;
    for (const Run& run : runs()) {
        const Size part = MeasureText(run.text, run.fontSize, 0.0f);
        size.width += part.width;
        size.height = std::max(size.height, part.height);
    }
    return size;
}

void AttributedLabel::sizeToFit() {
    const Size size = measure();
    Rect b = bounds();
    b.width = size.width;
    b.height = size.height;
    setBounds(b);
}

void AttributedLabel::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    const Rect b = bounds();
    const Size total = measure();
    float x = b.x;
    // With bounds 100 wide and text 60 wide, centring starts 20 in and right alignment 40 in.
    if (textAlignment == kAlignCenter) x += (b.width - total.width) / 2;
    if (textAlignment == kAlignRight) x += b.width - total.width;
    for (const Run& run : runs()) {
        const Size part = MeasureText(run.text, run.fontSize, 0.0f);
        Color color = run.color;
        color.a *= alpha;
        // Runs of different heights are centred one by one, not set on a shared baseline.
        renderer.drawText(run.text, run.fontSize, color,
                          Rect{x, b.y + (b.height - part.height) / 2, part.width, part.height}, kAlignLeft, true, m);
        x += part.width;
    }
}

}  // namespace ui
