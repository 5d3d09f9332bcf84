/*
 * Keeps a caption with its font settings and draws it in the foreground pass. RenderFore passes
 * the padded client rectangle to DrawText, which takes font and colours from the virtual getters,
 * measures the text and draws it at the measured place. The text is either set directly or looked
 * up by mTextKey in the language table. The font size is stored as a unit and turned into pixels
 * whenever the font is requested, so the size inside mTextFontInfo is not what gets drawn.
 */
#include "ZoGUILabel.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUIKey.h"
#include "ZoGUILanguage.h"
#include "ZoGUITemplateStore.h"
#include "ZoMathWrap.h"
#include "ZoStringUtil.h"
#include "ZoXmlHelper.h"

namespace {

// The bit of mDrawFlag that makes FontFor use the stroke width as outline.
constexpr uint32_t kStrokeBit = 2;
constexpr float kDefaultFontSize = 12.0f;

}  // namespace

const ZoRTTI ZoGUILabel::sRTTI("ZoGUILabel", &ZoGUIControl::sRTTI);

ZoGUILabel::ZoGUILabel() { Initialize(nullptr); }

ZoGUILabel::ZoGUILabel(ZoGUIWindow* window) : ZoGUITemplated(window) { Initialize(window); }

ZoGUILabel::~ZoGUILabel() = default;

// Both constructors rely on this for mTextSL and mTextAlign, which have no initialisers in the
// class. The window is not used here.
void ZoGUILabel::Initialize(ZoGUIWindow*) {
    mText.clear();
    mTextSL = true;
    mTextKey.clear();
    mTextAlign = 0;
    mTextBackDraw = ZoFontDraw::Default;
    mTextFontInfo = ZoFontInfo::Default;
    mTextFontUnit = FontUnit(kDefaultFontSize);
}

const ZoRTTI* ZoGUILabel::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUILabel::NewControl() { return new ZoGUILabel(); }

// The store is built on the first call, so it does not depend on the order in which static objects
// of different source files are constructed.
ZoGUITemplateStore& ZoGUILabel::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUILabel", &ZoGUILabel::NewControl);
    return store;
}

// On a desktop 600 pixels high, 12 pixels become the fraction 12 / 600 = 0.02.
ZoGUIUnit ZoGUILabel::FontUnit(float pixels) {
    const float height = ZoConfig::mGUIDesktop.y;
    // A desktop not sized yet keeps the plain pixels rather than an infinite fraction.
    return height != 0.0f ? ZoGUIUnit(pixels / height, 0.0f) : ZoGUIUnit(0.0f, pixels);
}

// The conversion works on a pair of units, so the unit goes into the y half, next to a zero x, and
// only y is read back.
int32_t ZoGUILabel::UnitPixels(const ZoGUIUnit& unit) {
    return ZoMathWrap::ToPixel(ZoGUIUnitVec2(ZoGUIUnit::Zero, unit).ToReal(ZoConfig::mGUIAdapter == 0).y);
}

ZoRect ZoGUILabel::OwnRect() const {
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    return ZoRect(0, 0, ZoMathWrap::ToPixel(size.x), ZoMathWrap::ToPixel(size.y));
}

// Right and bottom padding count inwards from the far edges: a 200 by 50 control with padding 4,
// 2, 4, 2 gives the rectangle 4, 2, 196, 48.
ZoRect ZoGUILabel::ClientRect() const {
    const ZoRect own = OwnRect();
    return ZoRect(mClientPD.left, mClientPD.top, own.right - mClientPD.right, own.bottom - mClientPD.bottom);
}

// Works on a copy, so the stored colours stay untinted and repeated draws do not multiply the
// tint.
ZoFontDraw ZoGUILabel::Tinted(const ZoFontDraw& draw) const {
    const ZoColor real = GetRenderRealColor();
    ZoFontDraw out = draw;
    out.mNormalColor = out.mNormalColor * real;
    out.mShadowColor = out.mShadowColor * real;
    out.mStrokeColor = out.mStrokeColor * real;
    return out;
}

// Size and outline are always replaced: the size comes from mTextFontUnit, and without the stroke
// bit the outline is 0 whatever mTextFontInfo holds.
ZoFontInfo ZoGUILabel::FontFor(const ZoFontDraw& draw) const {
    ZoFontInfo info = mTextFontInfo;
    info.mSize = UnitPixels(mTextFontUnit);
    info.mOutline = (draw.mDrawFlag & kStrokeBit) ? int32_t(draw.mStrokeWidth) : 0;
    return info;
}

ZoFontInfo ZoGUILabel::GetRealFontInfo() const { return FontFor(mTextBackDraw); }

ZoFontDraw ZoGUILabel::GetRealFontDraw() const { return Tinted(mTextBackDraw); }

void ZoGUILabel::OnTextChanged(ZoGUIEventArgs&) { Redraw(); }

std::string ZoGUILabel::GetTextA() const { return ZoStringUtil::UnicodeToUTF8(mText); }

void ZoGUILabel::SetTextA(const std::string& utf8) {
    std::wstring text = ZoStringUtil::UTF8ToUnicode(utf8);
    // An equal text returns before the key is cleared, so a caption bound to a key stays bound.
    if (text == mText) {
        return;
    }
    mText.swap(text);
    mTextKey.clear();
    ZoGUIEventArgs args(this, 0, 0);
    OnTextChanged(args);
}

// Text without a key is left as it is. With a key, a missing language table empties the text.
// OnTextChanged is not called, so a language switch only redraws.
void ZoGUILabel::Retext() {
    if (mTextKey.empty()) {
        return;
    }
    mText = ZoGUILanguage::sInstance ? ZoGUILanguage::sInstance->GetText(mTextKey) : std::wstring();
    Redraw();
}

void ZoGUILabel::Convert() {
    ZoGUIControl::Convert();
    // Rebuilds the unit from the whole-pixel size in mTextFontInfo and overwrites any unit loaded
    // earlier; it uses the desktop height of this moment.
    mTextFontUnit = FontUnit(float(mTextFontInfo.mSize));
}

void ZoGUILabel::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIControl::LoadXmlProperty(node);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Text, mText);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextKey, mTextKey);
    // A template-linked control keeps only its own text and key in the file. The style fields
    // below are skipped under the same test in all four load and save methods.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextSL, mTextSL);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextAlign, mTextAlign);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextBackDraw, mTextBackDraw);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextFontInfo, mTextFontInfo);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextFontUnit, mTextFontUnit);
}

void ZoGUILabel::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIControl::SaveXmlProperty(node);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Text, mText);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextKey, mTextKey);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextSL, mTextSL);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextAlign, mTextAlign);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextBackDraw, mTextBackDraw);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextFontInfo, mTextFontInfo);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextFontUnit, mTextFontUnit);
}

bool ZoGUILabel::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIControl::LoadBinProperty(stream)) {
        return false;
    }
    if (!ZoBinHelper::ImportValue(stream, mText) || !ZoBinHelper::ImportValue(stream, mTextKey)) {
        return false;
    }
    // The binary form has no field names, so the link state must be the same as when the data was
    // saved, or later reads start at the wrong place.
    if (mTemplateLink) {
        return true;
    }
    // The order must match SaveBinProperty. Reading stops at the first failure, and fields read
    // before it keep their new values.
    return ZoBinHelper::ImportValue(stream, mTextSL) && ZoBinHelper::ImportValue(stream, mTextAlign) &&
           ZoBinHelper::ImportValue(stream, mTextBackDraw) && ZoBinHelper::ImportValue(stream, mTextFontInfo) &&
           ZoBinHelper::ImportValue(stream, mTextFontUnit);
}

void ZoGUILabel::SaveBinProperty(ZoStream* stream) {
    ZoGUIControl::SaveBinProperty(stream);
    ZoBinHelper::ExportValue(stream, mText);
    ZoBinHelper::ExportValue(stream, mTextKey);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mTextSL);
    ZoBinHelper::ExportValue(stream, mTextAlign);
    ZoBinHelper::ExportValue(stream, mTextBackDraw);
    ZoBinHelper::ExportValue(stream, mTextFontInfo);
    ZoBinHelper::ExportValue(stream, mTextFontUnit);
}

void ZoGUILabel::CloningProperty(ZoGUIControl* control) {
    ZoGUIControl::CloningProperty(control);
    const ZoGUILabel* source = ZoDynamicCast<ZoGUILabel>(control);
    // A source that is not a label contributes only the base control's properties.
    if (!source) {
        return;
    }
    mText = source->mText;
    mTextSL = source->mTextSL;
    mTextKey = source->mTextKey;
    mTextAlign = source->mTextAlign;
    mTextBackDraw = source->mTextBackDraw;
    mTextFontInfo = source->mTextFontInfo;
    mTextFontUnit = source->mTextFontUnit;
}

void ZoGUILabel::RenderFore() {
    if (mText.empty()) {
        return;
    }
    DrawText(mText, ClientRect());
}

void ZoGUILabel::DrawText(const std::wstring& text, const ZoRect& rect) {
    // The getters are virtual, so a subclass can change the font and colours by overriding them
    // without its own drawing code.
    DrawText(text, rect, GetRealFontInfo(), GetRealFontDraw(), mTextAlign, mTextSL);
}

void ZoGUILabel::DrawText(const std::wstring& text, const ZoRect& rect, const ZoFontInfo& info, const ZoFontDraw& draw,
                          uint8_t align, bool singleLine) {
    ZoFontImpl* font = ZoFontImpl::sInstance;
    if (!font) {
        return;
    }
    // The alignment is passed only to the measuring step, so the draw call must use the measured
    // rectangle, not rect. Both are in local pixels; the matrix places them at draw time.
    const ZoRect measured = font->MearsureRect(text, info, draw, rect, singleLine, align);
    font->DrawTextTrans(text, info, draw, measured, singleLine, LocalMatrix());
}
