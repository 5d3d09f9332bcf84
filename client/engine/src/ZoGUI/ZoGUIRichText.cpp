/*
 * Lays out a list of icon and text elements into lines of equal height and draws them; a second,
 * smaller class keeps a label's text equal to its joined entries. RenderFore has SplitElem rebuild
 * mLineList from mRichElemList on each call, and SplitElem places pieces through AddLineIcon and
 * AddLineText at the x that GetLineReal returns. Edits to the elements go through Retext, which
 * resolves text keys and asks for a redraw, so the layout itself stays stale until the next
 * render. XML and binary storage hold the elements, not the laid-out lines.
 */
#include "ZoGUIRichText.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUIKey.h"
#include "ZoGUILanguage.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

namespace {

const std::string kLineHeight("LineHeight");
const std::string kUnitHeight("UnitHeight");
const std::string kRichElemList("RichElemList");
const std::string kRichElem("RichElem");
// Tested in an element's mDrawFlag by SplitElem; without this bit the stroke width is left out of
// the font info, so measuring assumes no outline.
constexpr uint32_t kStrokeBit = 2;
constexpr uint32_t kDefaultLineHeight = 20;

}  // namespace

const ZoRTTI ZoGUIRichText::sRTTI("ZoGUIRichText", &ZoGUILabel::sRTTI);
const ZoRTTI ZoGUIRichLabel::sRTTI("ZoGUIRichLabel", &ZoGUILabelCondition::sRTTI);

ZoGUIRichText::ZoGUIRichText() : mLineHeight(kDefaultLineHeight), mUnitHeight(FontUnit(float(kDefaultLineHeight))) {}

ZoGUIRichText::~ZoGUIRichText() = default;

const ZoRTTI* ZoGUIRichText::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIRichText::NewControl() { return new ZoGUIRichText(); }

// The function-local static is built on the first call, so callers do not depend on the order in
// which static objects of different files are constructed.
ZoGUITemplateStore& ZoGUIRichText::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIRichText", &ZoGUIRichText::NewControl);
    return store;
}

// Retext visits the whole list, so adding ten keyed elements one by one costs 55 key lookups in
// all, not ten.
void ZoGUIRichText::AddRichElem(const RichElem& elem) {
    mRichElemList.push_back(elem);
    Retext();
}

void ZoGUIRichText::SetRichElem(unsigned long index, const RichElem& elem) {
    // An index equal to the size is refused too, so this cannot append: with three elements, index
    // 3 changes nothing and causes no redraw.
    if (index >= mRichElemList.size()) {
        return;
    }
    mRichElemList[index] = elem;
    Retext();
}

void ZoGUIRichText::DelRichElemAll() {
    mRichElemList.clear();
    Retext();
}

void ZoGUIRichText::Retext() {
    for (RichElem& elem : mRichElemList) {
        // A keyed element gets its text overwritten on each pass; text set by hand lasts only
        // while the key is empty.
        if (!elem.mTextKey.empty()) {
            // With no language instance a keyed element ends up with empty text rather than
            // keeping its previous one.
            elem.mText = ZoGUILanguage::sInstance ? ZoGUILanguage::sInstance->GetText(elem.mTextKey) : std::wstring();
        }
    }
    Redraw();
}

void ZoGUIRichText::LoadXmlProperty(TiXmlNode* node) {
    ZoGUILabel::LoadXmlProperty(node);
    // With a linked template only the base label's part is read. The save methods stop at the same
    // point, so reader and writer agree on what is present.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kLineHeight, mLineHeight);
    ZoXmlHelper::ImportValue(node, kUnitHeight, mUnitHeight);
    if (TiXmlElement* list = ZoXmlHelper::ImportValue(node, kRichElemList)) {
        // Child elements are taken in document order whatever their tag name.
        for (TiXmlElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement()) {
            RichElem elem;
            ZoXmlHelper::ImportValue(item, ZoGUIKey::Icon, elem.mIcon);
            ZoXmlHelper::ImportValue(item, ZoGUIKey::Text, elem.mText);
            ZoXmlHelper::ImportValue(item, ZoGUIKey::TextKey, elem.mTextKey);
            ZoXmlHelper::ImportValue(item, ZoGUIKey::TextDraw, elem.mTextDraw);
            // Pushed directly rather than through AddRichElem, so no key is looked up here; the
            // text from the file stands until Retext runs.
            mRichElemList.push_back(elem);
        }
    }
}

void ZoGUIRichText::SaveXmlProperty(TiXmlNode* node) {
    ZoGUILabel::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kLineHeight, mLineHeight);
    ZoXmlHelper::ExportValue(node, kUnitHeight, mUnitHeight);
    // The list node is written even for an empty list.
    TiXmlElement* list = ZoXmlHelper::ExportValue(node, kRichElemList);
    for (const RichElem& elem : mRichElemList) {
        TiXmlElement* item = ZoXmlHelper::ExportValue(list, kRichElem);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::Icon, elem.mIcon);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::Text, elem.mText);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::TextKey, elem.mTextKey);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::TextDraw, elem.mTextDraw);
    }
}

// The read order must match SaveBinProperty exactly: both heights, the count, then icon, text, key
// and drawing for each element. The stream carries no field names to recover from a mismatch.
bool ZoGUIRichText::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUILabel::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    uint32_t count = 0;
    if (!ZoBinHelper::ImportValue(stream, mLineHeight) || !ZoBinHelper::ImportValue(stream, mUnitHeight) ||
        !ZoBinHelper::ImportValue(stream, count)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        RichElem elem;
        // The chain stops at the first failed read. Elements completed before it stay in the list
        // although the method returns false.
        if (!ZoBinHelper::ImportValue(stream, elem.mIcon) || !ZoBinHelper::ImportValue(stream, elem.mText) ||
            !ZoBinHelper::ImportValue(stream, elem.mTextKey) || !ZoBinHelper::ImportValue(stream, elem.mTextDraw)) {
            return false;
        }
        mRichElemList.push_back(elem);
    }
    return true;
}

void ZoGUIRichText::SaveBinProperty(ZoStream* stream) {
    ZoGUILabel::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mLineHeight);
    ZoBinHelper::ExportValue(stream, mUnitHeight);
    // The cast fixes the count at 32 bits whatever the width of size_t, which is what
    // LoadBinProperty reads.
    ZoBinHelper::ExportValue(stream, uint32_t(mRichElemList.size()));
    for (const RichElem& elem : mRichElemList) {
        ZoBinHelper::ExportValue(stream, elem.mIcon);
        ZoBinHelper::ExportValue(stream, elem.mText);
        ZoBinHelper::ExportValue(stream, elem.mTextKey);
        ZoBinHelper::ExportValue(stream, elem.mTextDraw);
    }
}

void ZoGUIRichText::CloningProperty(ZoGUIControl* control) {
    ZoGUILabel::CloningProperty(control);
    // A source of another type yields null, and then only the base label's properties are copied.
    // mLineList is not copied because the next render rebuilds it.
    if (const ZoGUIRichText* source = ZoDynamicCast<ZoGUIRichText>(control)) {
        mLineHeight = source->mLineHeight;
        mUnitHeight = source->mUnitHeight;
        mRichElemList = source->mRichElemList;
    }
}

// The layout takes its line spacing from mUnitHeight, so changing mLineHeight alone does not move
// any line.
int32_t ZoGUIRichText::LineHeight() const { return UnitPixels(mUnitHeight); }

int32_t ZoGUIRichText::GetLineReal() {
    // This makes the method more than a getter: after it returns, mLineList has at least one line,
    // so the callers may use back() and count on a size of 1 or more.
    if (mLineList.empty()) {
        mLineList.emplace_back();
    }
    int32_t width = 0;
    for (const LineElem& piece : mLineList.back()) {
        width += piece.mRect.right - piece.mRect.left;
    }
    return width;
}

void ZoGUIRichText::AddLineIcon(unsigned long index, const ZoGUIFrameRef& frame) {
    // Must run before the line count is taken, as it may create the first line. With the two
    // swapped, n would be 0 and the first piece would sit one line above the block.
    const int32_t x = GetLineReal();
    const int32_t n = int32_t(mLineList.size());
    const int32_t lineHeight = LineHeight();
    LineElem piece;
    piece.mIndex = uint32_t(index);
    piece.mIcon = frame;
    // The piece spans the full line height whatever the frame's own height. On the second line
    // with a line height of 20, a 16 pixel wide icon at x = 30 gets the rectangle (30, 20, 46,
    // 40).
    piece.mRect = ZoRect(x, (n - 1) * lineHeight, x + frame.GetFrameBounding().Width(), n * lineHeight);
    mLineList.back().push_back(piece);
}

void ZoGUIRichText::AddLineText(unsigned long index, const std::wstring& text, const ZoFontInfo& info,
                                const ZoFontDraw& draw) {
    const int32_t x = GetLineReal();
    const int32_t n = int32_t(mLineList.size());
    const int32_t lineHeight = LineHeight();
    // Without a font instance the piece is still added, with zero width.
    const int32_t w = ZoFontImpl::sInstance ? ZoFontImpl::sInstance->MearsureSizeW(text, info, draw) : 0;
    LineElem piece;
    piece.mIndex = uint32_t(index);
    piece.mText = text;
    piece.mFontInfo = info;
    piece.mFontDraw = draw;
    piece.mRect = ZoRect(x, (n - 1) * lineHeight, x + w, n * lineHeight);
    mLineList.back().push_back(piece);
}

// Fills lines greedily in element order. Icons move whole to the next line, while text is cut
// wherever the width runs out, so one text element can yield several pieces that share its index.
void ZoGUIRichText::SplitElem() {
    mLineList.clear();
    const ZoRect own = OwnRect();
    // Only the right edge of the own rectangle is used, so its left edge is taken to be 0.
    const int32_t clientWidth = own.right - mClientPD.right - mClientPD.left;
    ZoFontImpl* font = ZoFontImpl::sInstance;
    for (size_t i = 0; i < mRichElemList.size(); ++i) {
        const RichElem& elem = mRichElemList[i];
        // The icon takes precedence: an element with a frame never has its text laid out.
        if (elem.mIcon.GetFrame()) {
            const int32_t w = elem.mIcon.GetFrameBounding().Width();
            // An exact fit stays on the line. With a width of 100 and 90 used, a 10 pixel icon
            // stays and a 16 pixel one opens a new line.
            if (clientWidth - GetLineReal() < w) {
                mLineList.emplace_back();
            }
            AddLineIcon(i, elem.mIcon);
            continue;
        }
        ZoFontInfo info;
        info.mFace = 0;
        info.mArtFile = 0;
        info.mSize = UnitPixels(mTextFontUnit);
        info.mOutline = (elem.mTextDraw.mDrawFlag & kStrokeBit) ? int32_t(elem.mTextDraw.mStrokeWidth) : 0;
        const ZoFontDraw draw = Tinted(elem.mTextDraw);
        std::wstring rest = elem.mText;
        // The first part continues the current line behind earlier pieces: with a width of 100 and
        // 70 used, it may take 30 pixels. If nothing fits, no piece is added here and the loop
        // below starts on a fresh line.
        const int32_t room = clientWidth - GetLineReal();
        std::wstring part = font ? font->GetWidthText(rest, info, draw, room) : std::wstring();
        rest.erase(0, part.size());
        if (!part.empty()) {
            AddLineText(i, part, info, draw);
        }
        while (!rest.empty()) {
            part = font ? font->GetWidthText(rest, info, draw, clientWidth) : std::wstring();
            if (part.empty()) {
                // Not one character fits a whole line: the rest of this element cannot be laid out.
                break;
            }
            // Each pass removes at least one character, so the loop ends. The new line is opened
            // only now, after the part is known not to be empty, so giving up leaves no blank line
            // behind.
            rest.erase(0, part.size());
            mLineList.emplace_back();
            AddLineText(i, part, info, draw);
        }
    }
}

void ZoGUIRichText::RenderFore() {
    // Laying out afresh here means a changed font, size or element needs no separate invalidation
    // of mLineList.
    SplitElem();
    if (mLineList.empty()) {
        return;
    }
    const ZoRect client = ClientRect();
    const int32_t lineHeight = LineHeight();
    // Values 0 to 8 form a grid: the remainder by 3 picks left, centre or right, the quotient top,
    // middle or bottom. So 5 means right and middle, and anything above 8 falls back to top left.
    const uint8_t align = mTextAlign > 8 ? 0 : mTextAlign;
    int32_t x0 = mClientPD.left;
    int32_t y0 = mClientPD.top;
    // Horizontal alignment applies to a single line only; with two or more, all lines start at the
    // left padding. GetLineReal measures the last line, which here is the only one.
    if (mLineList.size() == 1) {
        const int32_t w1 = GetLineReal();
        if (align % 3 == 1) {
            x0 += (client.right - w1 - client.left) / 2;
        } else if (align % 3 == 2) {
            x0 = client.right - w1;
        }
    }
    const int32_t total = lineHeight * int32_t(mLineList.size());
    // Tested before the middle case, as these values also satisfy align >= 3.
    if (align >= 6) {
        y0 = client.bottom - total;
    } else if (align >= 3) {
        // A block taller than the client gets a negative shift and sticks out equally at both
        // ends: 80 pixels of text in 60 start 10 pixels above the top padding.
        y0 += (client.bottom - client.top - total) / 2;
    }
    for (const std::vector<LineElem>& line : mLineList) {
        for (const LineElem& piece : line) {
            const ZoRect rect(piece.mRect.left + x0, piece.mRect.top + y0, piece.mRect.right + x0,
                              piece.mRect.bottom + y0);
            if (piece.mIcon.GetFrame()) {
                DrawFrame(rect, ZoColor::White, piece.mIcon, 0);
            } else {
                DrawText(piece.mText, rect, piece.mFontInfo, piece.mFontDraw, 3, true);
            }
        }
    }
}

ZoGUIRichLabel::ZoGUIRichLabel() = default;

ZoGUIRichLabel::~ZoGUIRichLabel() = default;

const ZoRTTI* ZoGUIRichLabel::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIRichLabel::NewControl() { return new ZoGUIRichLabel(); }

ZoGUITemplateStore& ZoGUIRichLabel::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIRichLabel", &ZoGUIRichLabel::NewControl);
    return store;
}

void ZoGUIRichLabel::UpdateSelf(float seconds) {
    ZoGUILabelCondition::UpdateSelf(seconds);
    std::wstring joined;
    // Entries are joined without a separator, so "ab" and "cd" give "abcd".
    for (const RenderText& entry : mRenderTextList) {
        joined += entry.mText;
    }
    // This runs on every update, so the comparison keeps an unchanged text from raising the change
    // event each time.
    if (joined == mText) {
        return;
    }
    mText.swap(joined);
    // The text no longer stems from a key. Both fields are settled before OnTextChanged, so its
    // handlers see the final state.
    mTextKey.clear();
    ZoGUIEventArgs args(this, 0, 0);
    OnTextChanged(args);
}

// The empty override keeps the base class from drawing here.
void ZoGUIRichLabel::RenderFore() {}

// The index is ignored because the text is built from all entries, not from a chosen one.
void ZoGUIRichLabel::SetIndex(unsigned long) {}
