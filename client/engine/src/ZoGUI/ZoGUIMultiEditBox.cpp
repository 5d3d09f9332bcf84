/*
 * Edits text over several lines by cutting mText into consecutive pieces that fit the client
 * width. SplitText stores them in mLines as a start and a count, and caret placement, hit testing
 * and drawing all read that table with one common line height. The table goes stale when the text,
 * font or width changes, so PerformLayout must run before it is used again. OnTextChanged keeps a
 * line break at the end of the text, which drawing relies on.
 */
#include "ZoGUIMultiEditBox.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSRenderUtil.h"
#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUICaret.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIMultiEditBox::sRTTI("ZoGUIMultiEditBox", &ZoGUIEditBox::sRTTI);

namespace {

const std::string kLineHeight("LineHeight");
const std::string kUnitHeight("UnitHeight");

constexpr int32_t kDefaultLineHeight = 20;
constexpr int32_t kCaretWidth = 5;

// Touching edges count as overlap.
bool Overlap(const ZoRect& a, const ZoRect& b) {
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

// Rectangles that only touch give a result of zero width or height rather than ZoRect::Empty, so a
// caller has to test the size, as RenderFore does.
ZoRect Clip(const ZoRect& a, const ZoRect& b) {
    return Overlap(a, b) ? ZoRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                                  std::min(a.bottom, b.bottom))
                         : ZoRect::Empty;
}

}  // namespace

// The pixel height and its unit form are set together. Layout and drawing use only the unit form,
// through LineHeight.
ZoGUIMultiEditBox::ZoGUIMultiEditBox()
    : mLineHeight(kDefaultLineHeight), mUnitHeight(ZoGUILabel::FontUnit(float(kDefaultLineHeight))) {}

ZoGUIMultiEditBox::~ZoGUIMultiEditBox() = default;

const ZoRTTI* ZoGUIMultiEditBox::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIMultiEditBox::NewControl() { return new ZoGUIMultiEditBox(); }

ZoGUITemplateStore& ZoGUIMultiEditBox::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIMultiEditBox", &ZoGUIMultiEditBox::NewControl);
    return store;
}

void ZoGUIMultiEditBox::Convert() {
    ZoGUIEditBox::Convert();
    // A desktop without height keeps the plain pixels rather than dividing by 0.
    mUnitHeight = ZoGUILabel::FontUnit(float(mLineHeight));
}

void ZoGUIMultiEditBox::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIEditBox::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kLineHeight, mLineHeight);
    ZoXmlHelper::ImportValue(node, kUnitHeight, mUnitHeight);
}

void ZoGUIMultiEditBox::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIEditBox::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kLineHeight, mLineHeight);
    ZoXmlHelper::ExportValue(node, kUnitHeight, mUnitHeight);
}

bool ZoGUIMultiEditBox::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIEditBox::LoadBinProperty(stream)) {
        return false;
    }
    // A linked control succeeds without reading more, matching SaveBinProperty, which writes
    // nothing more for it. The two heights are read in the order they are written.
    return mTemplateLink ||
           (ZoBinHelper::ImportValue(stream, mLineHeight) && ZoBinHelper::ImportValue(stream, mUnitHeight));
}

void ZoGUIMultiEditBox::SaveBinProperty(ZoStream* stream) {
    ZoGUIEditBox::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mLineHeight);
    ZoBinHelper::ExportValue(stream, mUnitHeight);
}

void ZoGUIMultiEditBox::CloningProperty(ZoGUIControl* control) {
    ZoGUIEditBox::CloningProperty(control);
    if (const ZoGUIMultiEditBox* source = ZoDynamicCast<ZoGUIMultiEditBox>(control)) {
        mLineHeight = source->mLineHeight;
        mUnitHeight = source->mUnitHeight;
    }
}

void ZoGUIMultiEditBox::OnLoadProperty(ZoGUIEventArgs& args) {
    ZoGUIEditBox::OnLoadProperty(args);
    // Sends loaded text through the same path as edited text, so it also gets its closing line
    // break.
    OnTextChanged(args);
}

void ZoGUIMultiEditBox::OnTextChanged(ZoGUIEventArgs& args) {
    // "ab" becomes "ab\n", an empty text becomes "\n", and text that already ends in a break is
    // unchanged. This comes first so that Refresh and the base handler see the final text.
    if (mText.empty() || mText.back() != L'\n') {
        mText.push_back(L'\n');
    }
    Refresh();
    ZoGUIEditBox::OnTextChanged(args);
}

void ZoGUIMultiEditBox::OnRenderSZChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnRenderSZChanged(args);
    // The client width decides where lines break, so a new size needs a new split.
    PerformLayout();
}

void ZoGUIMultiEditBox::PerformLayout() { SplitText(); }

int32_t ZoGUIMultiEditBox::LineHeight() const { return ZoGUILabel::UnitPixels(mUnitHeight); }

// Each pass takes the part of the remaining text that fits the width and starts the next line
// right after it. If 12 characters split after 6, the lines are {0, 6} and {6, 6}, and the loop
// ends as start reaches 12. Empty text leaves no lines at all.
void ZoGUIMultiEditBox::SplitText() {
    mLines.clear();
    ZoFontImpl* font = ZoFontImpl::sInstance;
    if (mText.empty()) {
        return;
    }
    const int32_t width = ClientRect().Width();
    const ZoFontInfo info = GetRealFontInfo();
    const ZoFontDraw draw = GetRealFontDraw();
    const bool noFonts = info.IsArt() ? ZoConfig::mArtFontVec.empty() : ZoConfig::mSysFontVec.empty();
    uint32_t start = 0;
    const uint32_t length = uint32_t(mText.size());
    while (true) {
        const std::wstring rest = mText.substr(start);
        const uint32_t count = font ? uint32_t(font->GetWidthText(rest, info, draw, width).size()) : 0;
        mLines.push_back({start, count});
        // Without this exit the loop would never advance when there is no font or nothing fits.
        // The line with count 0 stays in the table as the last one.
        if (count == 0) {
            break;
        }
        start += count;
        if (start >= length || noFonts) {
            break;
        }
    }
}

uint32_t ZoGUIMultiEditBox::GetLineIndexByIndex(uint32_t index) const {
    if (mLines.empty()) {
        return 0;
    }
    if (index >= mText.size()) {
        return uint32_t(mLines.size() - 1);
    }
    uint32_t sum = 0;
    for (size_t i = 0; i < mLines.size(); ++i) {
        sum += mLines[i].count;
        if (sum > index) {
            return uint32_t(i);
        }
    }
    return uint32_t(mLines.size());
}

void ZoGUIMultiEditBox::SetCaretVisible() {}

void ZoGUIMultiEditBox::SetCaretRT() {
    const ZoRect area = ClientRect();
    const int32_t lh = LineHeight();
    int32_t x = area.left;
    int32_t top = area.top;
    if (!mLines.empty()) {
        const uint32_t line = std::min<uint32_t>(GetLineIndexByIndex(mCaretIndex), uint32_t(mLines.size() - 1));
        const uint32_t start = std::min<uint32_t>(mLines[line].start, uint32_t(mText.size()));
        // The lines may be older than the text, so both ends are limited to its length, and end is
        // never below start; the unsigned difference would otherwise wrap around.
        const uint32_t end = std::max(start, std::min<uint32_t>(mCaretIndex, uint32_t(mText.size())));
        ZoFontImpl* font = ZoFontImpl::sInstance;
        x += font ? font->MearsureSizeW(mText.substr(start, end - start), GetRealFontInfo(), GetRealFontDraw()) : 0;
        top += int32_t(line) * lh;
    }
    const ZoVector2& abs = GetRenderRealPTAbs();
    const int32_t ax = int32_t(abs.x);
    const int32_t ay = int32_t(abs.y);
    mCaret->SetCaretRT(ZoRect(x + ax, top + ay, x + kCaretWidth + ax, top + lh + ay));
}

uint32_t ZoGUIMultiEditBox::GetTextIndexByPosition(const ZoVector2& point) const {
    if (mLines.empty()) {
        return 0;
    }
    const int32_t lh = LineHeight();
    // With a top padding of 4 and height 20, y 47 gives 43 / 20 = row 2. The row is signed so that
    // points above the text can be clamped to the first line; points below go to the last.
    long row = lh > 0 ? (long(point.y) - mClientPD.top) / lh : 0;
    row = std::max(0L, std::min(row, long(mLines.size()) - 1));
    const LineInfo& line = mLines[size_t(row)];
    ZoFontImpl* font = ZoFontImpl::sInstance;
    const int index = font ? font->GetCharIndex(mText.substr(line.start, line.count), GetRealFontInfo(),
                                                GetRealFontDraw(), int32_t(point.x) - mClientPD.left)
                           : 0;
    return line.start + uint32_t(std::max(0, index));
}

void ZoGUIMultiEditBox::RenderFore() {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    ZoFontImpl* font = ZoFontImpl::sInstance;
    // One character is just the closing line break, so there is nothing to draw.
    if (mText.size() < 2 || !util || !font) {
        return;
    }
    const ZoRect saved = util->GetClipRT();
    const ZoRect area = ClientRect();
    const ZoVector2 scale = GetRenderRealScale();
    const ZoVector2& abs = GetRenderRealPTAbs();
    const ZoRect screen(int32_t(float(area.left) * scale.x + abs.x), int32_t(float(area.top) * scale.y + abs.y),
                        int32_t(float(area.right) * scale.x + abs.x), int32_t(float(area.bottom) * scale.y + abs.y));
    util->SetClipRT(Clip(GetClipedRealRTAbs(), screen));
    const ZoFontInfo info = GetRealFontInfo();
    const ZoFontDraw draw = GetRealFontDraw();
    const int32_t lh = LineHeight();
    int32_t y = area.top;
    for (const LineInfo& line : mLines) {
        const ZoRect rect(area.left, y, area.right, y + lh);
        const ZoRect shown = Clip(rect, area);
        // y moves on before the visibility test, so a skipped line still takes up its height.
        y += lh;
        if (shown.Width() <= 0 || shown.Height() <= 0) {
            continue;
        }
        if (mSelStart != mSelEnd) {
            // Cuts the selection down to this line: 4..8 over lines {0, 6} and {6, 6} paints 4..6
            // and then 6..8. It needs mSelStart below mSelEnd; a reversed range never passes s <
            // e. The colour is painted before the text so that the text stays readable on top.
            const uint32_t s = std::max(mSelStart, line.start);
            const uint32_t e = std::min(mSelEnd, line.start + line.count);
            if (s < e) {
                const int32_t left =
                    area.left + font->MearsureSizeW(mText.substr(line.start, s - line.start), info, draw);
                const int32_t right = left + font->MearsureSizeW(mText.substr(s, e - s), info, draw);
                DrawColor(ZoRect(left, rect.top, right, rect.bottom), ZoColor::Blue);
            }
        }
        DrawText(mText.substr(line.start, line.count), rect, info, draw, 3, true);
    }
    util->SetClipRT(saved);
}
