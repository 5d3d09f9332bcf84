#pragma once

#include <string>

#include "ZoFontDraw.h"
#include "ZoFontInfo.h"

class ZoGUIControl;
class ZoGUILabel;
class ZoGUIRichText;

namespace VeyGame {

// Width in pixels of text (UTF-8) on one line as the label would draw it: its tinted drawing
// settings and its font size resolved with its render scale. 0 without a font engine.
unsigned int GetStringWidth(ZoGUILabel* label, const std::string& text);
// The same with the drawing settings of the rich text's element index (none: the control's own).
unsigned int GetStringWidth(ZoGUIRichText* richText, int index, const std::string& text);

// text shortened to fit maxWidth pixels with dots full stops behind it; a text measuring
// strictly less than maxWidth comes back unchanged.
std::wstring AddDotStringSet(const ZoFontDraw& draw, const ZoFontInfo& info, const std::string& text,
                             unsigned int maxWidth, unsigned int dots);
std::wstring AddDotStringSet(ZoGUILabel* label, const std::string& text, unsigned int maxWidth, unsigned int dots);
std::wstring AddDotStringSet(ZoGUIRichText* richText, int index, const std::string& text, unsigned int maxWidth,
                             unsigned int dots);

// The label takes text cut with three dots to its own width; written only when the shown text
// changes. Null is ignored.
void SetDottedText(ZoGUILabel* label, const std::string& text);

// Moves control horizontally to where text ends when label draws it (by the label's alignment);
// returns that offset from the control's parent in pixels.
int SetToLabelEnd(ZoGUILabel* label, const std::wstring& text, ZoGUIControl* control);

// Puts control into the first key of its show animation, track by track (position, colour,
// alpha, scale, angle), each only when the track has keys and the value differs.
void ResetControlShowBeginState(ZoGUIControl* control);

}  // namespace VeyGame
