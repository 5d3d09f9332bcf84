/*
 * Measures text with the connected measurer or, while none is set, with an estimate that adds up
 * character widths and may wrap between any two characters.
 */
#include <mutex>

#include "UIRenderer.h"

namespace ui {

namespace {

TextMeasurer& Measurer() {
    static TextMeasurer measurer;
    return measurer;
}

// Without the engine: Latin characters half the font size wide, others (CJK) the full size.
Size Estimate(const std::string& text, float fontSize, float maxWidth) {
    float line = 0.0f, widest = 0.0f;
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        if (c == '\n') {
            widest = line > widest ? line : widest;
            line = 0.0f;
            ++lines;
            continue;
        }
        const float advance = c < 0x80 ? fontSize * 0.5f : fontSize;
        // At size 10 and a maxWidth of 12, "abc" wraps before the c (15 > 12), giving a size of 10
        // by 24. The last test keeps a character wider than maxWidth from leaving an empty line
        // before it.
        if (maxWidth > 0.0f && line + advance > maxWidth && line > 0.0f) {
            widest = line > widest ? line : widest;
            line = 0.0f;
            ++lines;
        }
        line += advance;
    }
    widest = line > widest ? line : widest;
    return Size{widest, float(lines) * fontSize * 1.2f};
}

}  // namespace

// Setting an empty function brings the estimate back.
void SetTextMeasurer(TextMeasurer measurer) { Measurer() = std::move(measurer); }

Size MeasureText(const std::string& text, float fontSize, float maxWidth) {
    if (Measurer()) return Measurer()(text, fontSize, maxWidth);
    return Estimate(text, fontSize, maxWidth);
}

}  // namespace ui
