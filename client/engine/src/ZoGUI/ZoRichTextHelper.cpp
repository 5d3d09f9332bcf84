/*
 * Turns tagged UTF-8 text into coloured runs of a rich text control and fits the control's height
 * to them. splitString cuts the text before each tag, convertStr strips the tag and yields its
 * letter, and TagColor maps that letter to a colour. The control's first element supplies the
 * style of the new ones. A tag's colour lasts until the next tag, as there are no closing tags.
 */
#include "ZoRichTextHelper.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "ZoConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUIRichText.h"
#include "ZoStringUtil.h"

namespace {

constexpr uint32_t kStrokeBit = 2;
// Every letter here except d has its own case in TagColor; d falls through to the default and so
// returns to the normal colour.
const char kTagLetters[] = "bdghoprvwy";

}  // namespace

const ZoColor ZoRichTextHelper::sBlue(0.1171875f, 0.1171875f, 0.52734375f, 1.0f);
const ZoColor ZoRichTextHelper::sGreen(0.7578125f, 0.99609375f, 0.50390625f, 1.0f);
const ZoColor ZoRichTextHelper::sOrange(0.9765625f, 0.859375f, 0.0f, 1.0f);
const ZoColor ZoRichTextHelper::sPink(0.859375f, 0.546875f, 0.5078125f, 1.0f);
const ZoColor ZoRichTextHelper::sViolet(0.64453125f, 0.0f, 0.5078125f, 1.0f);
const ZoColor ZoRichTextHelper::sYellow(0.9765625f, 0.9609375f, 0.48828125f, 1.0f);

bool ZoRichTextHelper::IsTag(const std::string& text, size_t pos) {
    if (pos + 2 >= text.size() || text[pos] != '<' || text[pos + 2] != '>') {
        return false;
    }
    // The cast matters for UTF-8 text: bytes above 0x7F can be negative as char, and tolower is
    // undefined for those.
    const char letter = char(std::tolower(static_cast<unsigned char>(text[pos + 1])));
    // strchr also finds the terminating zero, so a zero byte between the brackets has to be
    // excluded separately.
    return letter != '\0' && std::strchr(kTagLetters, letter) != nullptr;
}

ZoColor ZoRichTextHelper::TagColor(char letter, const ZoColor& keep) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'b':
            return sBlue;
        case 'g':
            return sGreen;
        case 'h':
            return ZoColor::Black;
        case 'o':
            return sOrange;
        case 'p':
            return sPink;
        case 'r':
            return ZoColor::Red;
        case 'v':
            return sViolet;
        case 'w':
            return ZoColor::White;
        case 'y':
            return sYellow;
        default:
            return keep;
    }
}

void ZoRichTextHelper::splitString(const std::string& text, std::vector<std::string>& parts) {
    size_t start = 0;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        // Requiring pos > start stops a tag at the head of a part from cutting off an empty one.
        // "ab<r>cd<g>" gives "ab", "<r>cd" and "<g>"; empty text gives no parts.
        if (pos > start && IsTag(text, pos)) {
            parts.push_back(text.substr(start, pos - start));
            start = pos;
        }
    }
    if (start < text.size()) {
        parts.push_back(text.substr(start));
    }
}

std::string ZoRichTextHelper::convertStr(std::string& part) {
    if (!IsTag(part, 0)) {
        return "D";
    }
    const std::string letter(1, part[1]);
    part.erase(0, 3);
    return letter;
}

void ZoRichTextHelper::SetRichEditControl(const std::string& text, ZoGUIRichText* control) {
    if (!control) {
        return;
    }
    ZoGUIRichText::RichElem style;
    if (!control->mRichElemList.empty()) {
        // Copied before DelRichElemAll, which removes the element it comes from.
        style = control->mRichElemList.front();
    }
    style.mText.clear();
    style.mTextKey.clear();
    style.mIcon = ZoGUIFrameRef::Invalid;
    control->DelRichElemAll();
    // This element has no text. It keeps the uncoloured style at the front of the list, where the
    // next call picks it up again.
    control->AddRichElem(style);

    std::vector<std::string> parts;
    splitString(text, parts);
    std::wstring whole;
    for (std::string& part : parts) {
        const std::string letter = convertStr(part);
        // A tag directly followed by another tag or by the end of the text leaves nothing to show,
        // as the red tag in "<r><g>hi".
        if (part.empty()) {
            continue;
        }
        ZoGUIRichText::RichElem elem = style;
        elem.mTextDraw.mNormalColor = TagColor(letter[0], style.mTextDraw.mNormalColor);
        elem.mText = ZoStringUtil::UTF8ToUnicode(part);
        whole += elem.mText;
        control->AddRichElem(elem);
    }

    // The height of the whole text wrapped into the padded client area.
    ZoFontInfo info = control->mTextFontInfo;
    // The font unit is measured against the desktop height, then scaled with the control. With k
    // 0.025, b 0, a height of 900 and scale 1, 22.5 rounds to size 23.
    const float design = control->mTextFontUnit.k * ZoConfig::mGUIDesktop.y + control->mTextFontUnit.b;
    const float pixels = control->GetRenderRealScale().y * design;
    info.mSize = int32_t(pixels > 0.0f ? pixels + 0.5f : pixels - 0.5f);
    info.mOutline = (style.mTextDraw.mDrawFlag & kStrokeBit) ? int32_t(style.mTextDraw.mStrokeWidth) : 0;
    const int32_t height = ZoFontImpl::sInstance ? ZoFontImpl::sInstance->MearsureSizeH(whole, info, style.mTextDraw,
                                                                                        control->ClientRect(), false)
                                                 : 0;
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
    ZoGUIUnitVec2 fitted;
    fitted.ToUnit(control->mAcceptSZLS, ZoVector2(size.x, float(height)));
    // The width passes through as whole pixels, but ToUnit turns offsets into fractions. A size
    // given with a pixel offset therefore counts as changed even when its height already fits.
    if (fitted != control->mRenderSZ) {
        control->mRenderSZ = fitted;
        ZoGUIEventArgs args(control, 0, 0);
        control->OnRenderSZChanged(args);
    }
    if (control->mParent) {
        control->mParent->Refresh();
    }
}
