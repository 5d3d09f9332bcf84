#pragma once

#include <string>
#include <vector>

#include "ZoColor.h"

class ZoGUIRichText;

// Fills a rich text from UTF-8 text with colour tags: "<", a letter, ">" (b, d, g, h, o, p, r,
// v, w, y in either case). Each run becomes one element in its tag's colour, and the control's
// height is fitted to the whole text. It sits with the toolkit because it drives a toolkit
// control.
class ZoRichTextHelper {
public:
    // control: not owned; nothing happens when it is null.
    static void SetRichEditControl(const std::string& text, ZoGUIRichText* control);
    // Cuts text in front of every tag; each part after the first begins with its tag.
    static void splitString(const std::string& text, std::vector<std::string>& parts);
    // Removes a leading tag from part and returns its letter; "D" when part starts with none.
    static std::string convertStr(std::string& part);
    // True when the three characters at pos form a tag.
    static bool IsTag(const std::string& text, size_t pos);
    // The colour of a tag letter; keep for "D" (and any other letter).
    static ZoColor TagColor(char letter, const ZoColor& keep);

    static const ZoColor sBlue;
    static const ZoColor sGreen;
    static const ZoColor sOrange;
    static const ZoColor sPink;
    static const ZoColor sViolet;
    static const ZoColor sYellow;
};
