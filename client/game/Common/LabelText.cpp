/*
 * Measures text in the font a label or rich text draws with, and uses the widths to shorten text
 * with dots or to place a control after a label's text. The public functions first take the
 * control's current draw settings, then resolve the font size, then measure, so a width holds only
 * for the scale at the time of the call. Another function puts a control at the first key of its
 * show animation. Null controls are accepted throughout and lead to an early return.
 */
#include "LabelText.h"

#include <cmath>
#include <utility>

#include "ZoConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUIActorKeyData.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIRichText.h"
#include "ZoStringUtil.h"

namespace VeyGame {
namespace {

constexpr std::uint32_t kStrokeBit = 2;

// The label's font choice with the size resolved as it draws: its size unit in pixels, rounded
// half away from zero, times the vertical render scale, cut to an integer.
ZoFontInfo ResolvedInfo(const ZoGUILabel* label, const ZoFontDraw& draw) {
    // A copy, so the resolved size and outline stay out of the label's own settings.
    ZoFontInfo info = label->mTextFontInfo;
    const float pixels = label->mTextFontUnit.k * ZoConfig::mGUIDesktop.y + label->mTextFontUnit.b;
    // Rounding before scaling matters: k 0.03 on a desktop 720 high with b 0 is 21.6, which rounds
    // to 22 and at scale 1.5 gives 33, where the unrounded value would be cut to 32.
    const float rounded = std::round(pixels);
    info.mSize = static_cast<int32_t>(rounded * label->GetRenderRealScale().y);
    info.mOutline = (draw.mDrawFlag & kStrokeBit) ? static_cast<int32_t>(draw.mStrokeWidth) : 0;
    return info;
}

// Gives 0 for an empty text and also while there is no font instance, so a width of 0 does not
// prove that the text is empty.
unsigned int Measure(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw) {
    ZoFontImpl* font = ZoFontImpl::sInstance;
    if (font == nullptr || text.empty()) {
        return 0;
    }
    const int32_t width = font->MearsureSizeW(text, info, draw);
    // A negative width would wrap to a huge unsigned number and make any text seem too wide.
    return width > 0 ? static_cast<unsigned int>(width) : 0u;
}

// An index outside the element list falls back to the rich text's own draw settings. The element
// supplies only these; the font and its size still come from the rich text through ResolvedInfo.
ZoFontDraw ElementDraw(ZoGUIRichText* richText, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < richText->mRichElemList.size()) {
        return richText->Tinted(richText->mRichElemList[static_cast<std::size_t>(index)].mTextDraw);
    }
    return richText->GetRealFontDraw();
}

}  // namespace

unsigned int GetStringWidth(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) {
        return 0;
    }
    const ZoFontDraw draw = label->GetRealFontDraw();
    return Measure(ZoStringUtil::UTF8ToUnicode(text), ResolvedInfo(label, draw), draw);
}

unsigned int GetStringWidth(ZoGUIRichText* richText, int index, const std::string& text) {
    if (richText == nullptr) {
        return 0;
    }
    const ZoFontDraw draw = ElementDraw(richText, index);
    return Measure(ZoStringUtil::UTF8ToUnicode(text), ResolvedInfo(richText, draw), draw);
}

// Keeps the longest beginning that fits together with the dots. With letters 10 wide, three dots
// 15 wide in all and maxWidth 100, a text of 12 letters keeps 8, since 80 + 15 fits and 90 + 15
// does not.
std::wstring AddDotStringSet(const ZoFontDraw& draw, const ZoFontInfo& info, const std::string& text,
                             unsigned int maxWidth, unsigned int dots) {
    const std::wstring wide = ZoStringUtil::UTF8ToUnicode(text);
    if (Measure(wide, info, draw) < maxWidth) {
        return wide;
    }
    const std::wstring ending(dots, L'.');
    const unsigned int endingWidth = Measure(ending, info, draw);
    // Stays 0 when not even one character fits; the result is then the dots alone, which are not
    // checked against maxWidth.
    std::size_t best = 0;
    for (std::size_t length = 1; length < wide.size(); ++length) {
        // The beginning is measured as a whole each time, not summed from single characters, and
        // the search ends at the first length that is too wide.
        if (Measure(wide.substr(0, length), info, draw) + endingWidth > maxWidth) {
            break;
        }
        best = length;
    }
    return wide.substr(0, best) + ending;
}

std::wstring AddDotStringSet(ZoGUILabel* label, const std::string& text, unsigned int maxWidth, unsigned int dots) {
    if (label == nullptr) {
        return ZoStringUtil::UTF8ToUnicode(text);
    }
    const ZoFontDraw draw = label->GetRealFontDraw();
    return AddDotStringSet(draw, ResolvedInfo(label, draw), text, maxWidth, dots);
}

// Fits the text to the label's present width, so it has to be called again after the label is
// resized. The label is left alone if it already shows the result.
void SetDottedText(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) {
        return;
    }
    const ZoVector2 size = label->mRenderSZ.ToReal(label->mAcceptSZLS);
    const std::wstring shown = AddDotStringSet(label, text, static_cast<unsigned int>(size.x), 3);
    if (shown != label->mText) {
        label->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
    }
}

std::wstring AddDotStringSet(ZoGUIRichText* richText, int index, const std::string& text, unsigned int maxWidth,
                             unsigned int dots) {
    if (richText == nullptr) {
        return ZoStringUtil::UTF8ToUnicode(text);
    }
    const ZoFontDraw draw = ElementDraw(richText, index);
    return AddDotStringSet(draw, ResolvedInfo(richText, draw), text, maxWidth, dots);
}

// Moves the control horizontally to where the given text ends in the label, and returns the new x
// relative to the control's parent. The text is measured as passed, not read from the label.
int SetToLabelEnd(ZoGUILabel* label, const std::wstring& text, ZoGUIControl* control) {
    if (label == nullptr || control == nullptr) {
        return 0;
    }
    const ZoFontDraw draw = label->GetRealFontDraw();
    const int w = static_cast<int>(Measure(text, ResolvedInfo(label, draw), draw));
    const int width = static_cast<int>(label->mRenderSZ.ToReal(label->mAcceptSZLS).x);
    const int x = static_cast<int>(label->GetRenderRealPTAbs().x);
    int end = x;
    // The alignments form three columns: left, centre and right. For a label at 100 that is 200
    // wide and a text 80 wide, the ends are 180, 240 and 300. Another value leaves the label's
    // left edge.
    switch (label->mTextAlign) {
        case 0:
        case 3:
        case 6:
            end = x + w;
            break;
        case 1:
        case 4:
        case 7:
            end = x + (width + w) / 2;
            break;
        case 2:
        case 5:
        case 8:
            end = x + width;
            break;
        default:
            break;
    }
    // Label positions are absolute while the control's is relative to its parent, so the parent's
    // x is taken off; with no parent it counts as 0.
    const int parentX = control->mParent != nullptr ? static_cast<int>(control->mParent->GetRenderRealPTAbs().x) : 0;
    const int offset = end - parentX;
    const ZoVector2 current = control->mRenderPT.ToReal(control->mAcceptPTLS);
    ZoGUIUnitVec2 position;
    position.ToUnit(control->mAcceptPTLS, ZoVector2(static_cast<float>(offset), current.y));
    if (position != control->mRenderPT) {
        control->mRenderPT = position;
        // The position is written straight to the field, so the change event is raised here by
        // hand, and only for a real change.
        ZoGUIEventArgs args(control, 0, 0);
        control->OnRenderPTChanged(args);
    }
    return offset;
}

// Applies the first key of each track of the show animation without playing it. A track without
// keys leaves its value as it is, and the emptiness test has to come before front().
void ResetControlShowBeginState(ZoGUIControl* control) {
    if (control == nullptr) {
        return;
    }
    const ZoGUIActorKeyData& keys = std::as_const(control->mAnimData)[ZoGUIControl::kAnimShow];
    if (!keys.mTrans.empty()) {
        ZoGUIUnitVec2 position = keys.mTrans.front();
        // An axis the control aligns by itself keeps its value.
        if (control->mAlignHorz != 0) {
            position.x = control->mRenderPT.x;
        }
        if (control->mAlignVert != 0) {
            position.y = control->mRenderPT.y;
        }
        if (position != control->mRenderPT) {
            control->mRenderPT = position;
            ZoGUIEventArgs args(control, 0, 0);
            control->OnRenderPTChanged(args);
        }
    }
    if (!keys.mColor.empty() && keys.mColor.front() != control->mColor) {
        control->mColor = keys.mColor.front();
        // Colour, alpha, scale and angle each trigger their own recalculation, and only if the
        // value differs, so a control already at its first keys costs none.
        control->RecalcRecur();
    }
    if (!keys.mAlpha.empty() && keys.mAlpha.front() != control->mAlpha) {
        control->mAlpha = keys.mAlpha.front();
        control->RecalcRecur();
    }
    if (!keys.mScale.empty() && keys.mScale.front() != control->mScale) {
        control->mScale = keys.mScale.front();
        control->RecalcRecur();
    }
    if (!keys.mAngle.empty() && keys.mAngle.front() != control->mAngle) {
        control->mAngle = keys.mAngle.front();
        control->RecalcRecur();
    }
}

}  // namespace VeyGame
