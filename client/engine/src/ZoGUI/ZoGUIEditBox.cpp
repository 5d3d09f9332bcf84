/*
 * Implements text input on top of the label by keeping a caret, a selection and a scroll position
 * as indices into mText. Touches and drags turn a pixel position into an index, then
 * SetCaretVisible scrolls and SetCaretRT places the bar; the order matters, because the bar is
 * measured from mShowStart. Measuring, hit testing and text drawing share the same masking and
 * font choice, so what is touched matches what is seen. The text-input manager is attached on a
 * touch and detached when the focus goes or the box is destroyed.
 */
#include "ZoGUIEditBox.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSRenderUtil.h"
#include "ZoBinHelper.h"
#include "ZoFontImpl.h"
#include "ZoGUICaret.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIImeManager.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIEditBox::sRTTI("ZoGUIEditBox", &ZoGUILabel::sRTTI);

namespace {

const std::string kMaxLength("MaxLength");
const std::string kPassword("Password");
const std::string kReadOnly("ReadOnly");
const std::string kNumberOnly("NumberOnly");
const std::string kHintText("HintText");
const std::string kHintTextDraw("HintTextDraw");

uint32_t Length(const std::wstring& text) { return uint32_t(text.size()); }

}  // namespace

ZoGUIEditBox::ZoGUIEditBox() { Initialize(nullptr); }

void ZoGUIEditBox::Initialize(ZoGUIWindow*) {
    mMaxLength = 1024;
    mPassword = false;
    mReadOnly = false;
    mNumberOnly = false;
    mHintTextDraw = ZoFontDraw::Default;
    mSelStart = 0;
    mSelEnd = 0;
    mCaret = new ZoGUICaret();
    mCaretIndex = 0;
    mShowStart = 0;
    mSelAnchor = 0;
    mTextAlign = 3;
}

ZoGUIEditBox::~ZoGUIEditBox() {
    // The manager must not hand text to a destroyed box.
    if (ZoGUIImeManager::sInstance) {
        ZoGUIImeManager::sInstance->ForgetEditBox(this);
    }
    delete mCaret;
}

const ZoRTTI* ZoGUIEditBox::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIEditBox::NewControl() { return new ZoGUIEditBox(); }

ZoGUITemplateStore& ZoGUIEditBox::sTemplateStore() {
    // Built on first use, so the store does not depend on the order in which static objects of
    // other source files are set up.
    static ZoGUITemplateStore store("ZoGUIEditBox", &ZoGUIEditBox::NewControl);
    return store;
}

void ZoGUIEditBox::LoadXmlProperty(TiXmlNode* node) {
    ZoGUILabel::LoadXmlProperty(node);
    // A box linked to a template skips its own values here, and SaveXmlProperty makes the same
    // test.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kMaxLength, mMaxLength);
    ZoXmlHelper::ImportValue(node, kPassword, mPassword);
    ZoXmlHelper::ImportValue(node, kReadOnly, mReadOnly);
    ZoXmlHelper::ImportValue(node, kNumberOnly, mNumberOnly);
    ZoXmlHelper::ImportValue(node, kHintText, mHintText);
    ZoXmlHelper::ImportValue(node, kHintTextDraw, mHintTextDraw);
}

void ZoGUIEditBox::SaveXmlProperty(TiXmlNode* node) {
    ZoGUILabel::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kMaxLength, mMaxLength);
    ZoXmlHelper::ExportValue(node, kPassword, mPassword);
    ZoXmlHelper::ExportValue(node, kReadOnly, mReadOnly);
    ZoXmlHelper::ExportValue(node, kNumberOnly, mNumberOnly);
    ZoXmlHelper::ExportValue(node, kHintText, mHintText);
    ZoXmlHelper::ExportValue(node, kHintTextDraw, mHintTextDraw);
}

bool ZoGUIEditBox::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUILabel::LoadBinProperty(stream)) {
        return false;
    }
    // Must mirror the test in SaveBinProperty: the values carry no names, so reading something
    // that was not written would shift everything after it.
    if (mTemplateLink) {
        return true;
    }
    // Same order as in SaveBinProperty. The chain stops at the first failed read, and the values
    // after it keep what they had.
    return ZoBinHelper::ImportValue(stream, mMaxLength) && ZoBinHelper::ImportValue(stream, mPassword) &&
           ZoBinHelper::ImportValue(stream, mReadOnly) && ZoBinHelper::ImportValue(stream, mNumberOnly) &&
           ZoBinHelper::ImportValue(stream, mHintText) && ZoBinHelper::ImportValue(stream, mHintTextDraw);
}

void ZoGUIEditBox::SaveBinProperty(ZoStream* stream) {
    ZoGUILabel::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mMaxLength);
    ZoBinHelper::ExportValue(stream, mPassword);
    ZoBinHelper::ExportValue(stream, mReadOnly);
    ZoBinHelper::ExportValue(stream, mNumberOnly);
    ZoBinHelper::ExportValue(stream, mHintText);
    ZoBinHelper::ExportValue(stream, mHintTextDraw);
}

void ZoGUIEditBox::CloningProperty(ZoGUIControl* control) {
    ZoGUILabel::CloningProperty(control);
    // A source that is no edit box gives just its label part. Text settings are copied, while
    // caret, selection and scroll position stay this box's own.
    if (const ZoGUIEditBox* source = ZoDynamicCast<ZoGUIEditBox>(control)) {
        mMaxLength = source->mMaxLength;
        mPassword = source->mPassword;
        mReadOnly = source->mReadOnly;
        mNumberOnly = source->mNumberOnly;
        mHintText = source->mHintText;
        mHintTextDraw = source->mHintTextDraw;
    }
}

// The choice rests on mText, not on the string being measured, so widths follow the style
// currently on screen.
ZoFontInfo ZoGUIEditBox::GetRealFontInfo() const { return FontFor(mText.empty() ? mHintTextDraw : mTextBackDraw); }

ZoFontDraw ZoGUIEditBox::GetRealFontDraw() const { return Tinted(mText.empty() ? mHintTextDraw : mTextBackDraw); }

std::wstring ZoGUIEditBox::Masked(const std::wstring& text) const {
    // The mask keeps the length, so an index found in the masked string is valid in mText too:
    // three characters give "***".
    return mPassword ? std::wstring(text.size(), L'*') : text;
}

int ZoGUIEditBox::GetTextWidth(const std::wstring& text) const {
    ZoFontImpl* font = ZoFontImpl::sInstance;
    return font ? font->MearsureSizeW(Masked(text), GetRealFontInfo(), GetRealFontDraw()) : 0;
}

uint32_t ZoGUIEditBox::GetShowCount() const {
    ZoFontImpl* font = ZoFontImpl::sInstance;
    // Besides answering that nothing is shown, this protects the substr below, which throws when
    // it starts beyond the end.
    if (!font || mShowStart >= Length(mText)) {
        return 0;
    }
    const std::wstring shown = font->GetWidthText(Masked(mText.substr(mShowStart)), GetRealFontInfo(),
                                                  GetRealFontDraw(), ClientRect().Width());
    return Length(shown);
}

int ZoGUIEditBox::GetCharIndex(const std::wstring& text, long x) const {
    ZoFontImpl* font = ZoFontImpl::sInstance;
    return font ? font->GetCharIndex(Masked(text), GetRealFontInfo(), GetRealFontDraw(), int32_t(x)) : 0;
}

uint32_t ZoGUIEditBox::GetTextIndexByPosition(const ZoVector2& point) const {
    if (mText.empty()) {
        return 0;
    }
    const std::wstring shown = mShowStart < Length(mText) ? mText.substr(mShowStart, GetShowCount()) : std::wstring();
    // The padding is taken off to get an offset within the text: with padding 4, x = 30 gives 26
    // pixels. If that hits character 2 of the shown part and mShowStart is 5, the result is 7. A
    // negative index counts as 0, as it would otherwise wrap to a huge unsigned number.
    const int index = GetCharIndex(shown, long(point.x - float(mClientPD.left)));
    return mShowStart + uint32_t(std::max(0, index));
}

void ZoGUIEditBox::SetCaretVisible() {
    if (mCaretIndex < mShowStart) {
        mShowStart = mCaretIndex;
    }
    // Scrolls one character at a time, since the count that fits changes with the characters'
    // widths. If 4 always fit and the caret is at 8, mShowStart goes from 0 to 4, where 4 + 4
    // reaches the caret. When nothing fits, the first condition ends the loop at the caret.
    while (mShowStart < mCaretIndex && mShowStart + GetShowCount() < mCaretIndex) {
        ++mShowStart;
    }
    Redraw();
}

void ZoGUIEditBox::SetCaretRT() {
    const uint32_t from = std::min(mShowStart, Length(mText));
    // Kept at or above from, so the length below cannot wrap under zero. A caret left of the shown
    // part gives width 0 and a bar at the left edge.
    const uint32_t to = std::max(from, std::min(mCaretIndex, Length(mText)));
    const int w = GetTextWidth(mText.substr(from, to - from));
    const ZoRect area = ClientRect();
    const ZoVector2& abs = GetRenderRealPTAbs();
    const int32_t x = int32_t(abs.x);
    const int32_t y = int32_t(abs.y);
    // ClientRect is local, so the absolute position is added. With area.left 2, text width 26 and
    // abs.x 100, the bar spans 128 to 131.
    mCaret->SetCaretRT(ZoRect(area.left + w + x, area.top + y, area.left + w + 3 + x, area.bottom + y));
}

void ZoGUIEditBox::OnTextChanged(ZoGUIEventArgs&) {
    // The old indices refer to the previous text, so the selection is dropped.
    if (mSelStart != mSelEnd) {
        mSelStart = 0;
        mSelEnd = 0;
        Redraw();
    }
    // Just a text shorter than the caret index moves the caret: at 5, a text of 3 characters pulls
    // it to 3. Longer text leaves it where it is.
    if (Length(mText) < mCaretIndex) {
        mCaretIndex = Length(mText);
        SetCaretVisible();
        SetCaretRT();
    }
    Redraw();
    ZoGUIEventArgs args(this, 0, 0);
    HandleEvent(ZoGUIEvent_EditBoxTextChanged, args);
}

void ZoGUIEditBox::OnMouseDown(ZoGUIMouseEventArgs& args) {
    ZoGUILabel::OnMouseDown(args);
    if (mSelStart != mSelEnd) {
        mSelStart = 0;
        mSelEnd = 0;
        Redraw();
    }
    const uint32_t index = GetTextIndexByPosition(args.mLocalPoint);
    // The anchor is the fixed end of a selection, and OnMouseDrag moves the other end. It is
    // clamped there, against the text's length at that moment.
    mSelAnchor = index;
    mCaretIndex = std::min(index, Length(mText));
    SetCaretVisible();
    SetCaretRT();
    if (ZoGUIImeManager::sInstance) {
        ZoGUIImeManager::sInstance->AttachWithIME(this);
    }
    mCaret->Reset();
}

void ZoGUIEditBox::OnMouseDrag(ZoGUIMouseEventArgs& args) {
    ZoGUILabel::OnMouseDrag(args);
    if (!mDragHorz) {
        return;
    }
    const uint32_t index = std::min(GetTextIndexByPosition(args.mLocalPoint), Length(mText));
    if (index != mCaretIndex) {
        mCaretIndex = index;
        SetCaretVisible();
        SetCaretRT();
    }
    const uint32_t a = std::min(mSelAnchor, Length(mText));
    const uint32_t c = std::min(mCaretIndex, Length(mText));
    // Ordered, so a drag to the left works like one to the right: anchor 6 and caret 2 select from
    // 2 up to, but not including, 6. Equal ends mean no selection.
    mSelStart = std::min(a, c);
    mSelEnd = std::max(a, c);
    Redraw();
}

void ZoGUIEditBox::OnLostFocus(ZoGUIEventArgs& args) {
    ZoGUILabel::OnLostFocus(args);
    if (ZoGUIImeManager::sInstance) {
        ZoGUIImeManager::sInstance->DetachWithIME(this);
    }
}

bool ZoGUIEditBox::WasFocused() const {
    return ZoGUIDesktop::sInstance && ZoGUIDesktop::sInstance->GetFocusCtrl() == this;
}

void ZoGUIEditBox::Update(float seconds) {
    ZoGUILabel::Update(seconds);
    if (WasFocused()) {
        mCaret->Update(seconds);
    }
}

void ZoGUIEditBox::RenderCaret(const ZoRect& area) {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    // The caret rectangle is set in screen pixels without regard to scale or angle, so it would be
    // misplaced on a scaled or rotated box.
    if (!util || !WasFocused() || !(GetRenderRealScale() == ZoVector2(1, 1)) ||
        !(GetRenderRealAngle() == ZoVector3(0, 0, 0))) {
        return;
    }
    // The clipping flag is remembered here and put back after the caret is drawn.
    const bool clipped = util->WasCliped();
    util->SetCliped(true);
    const ZoVector2 scale = GetRenderRealScale();
    const ZoVector2& abs = GetRenderRealPTAbs();
    const ZoRect text(int32_t(float(area.left) * scale.x + abs.x), int32_t(float(area.top) * scale.y + abs.y),
                      int32_t(float(area.right) * scale.x + abs.x), int32_t(float(area.bottom) * scale.y + abs.y));
    const ZoRect& own = GetClipedRealRTAbs();
    // Touching edges still overlap.
    const bool overlap =
        !(own.right < text.left || text.right < own.left || own.bottom < text.top || text.bottom < own.top);
    util->SetClipRT(overlap ? ZoRect(std::max(own.left, text.left), std::max(own.top, text.top),
                                     std::min(own.right, text.right), std::min(own.bottom, text.bottom))
                            : ZoRect::Empty);
    mCaret->Render();
    util->SetCliped(clipped);
}

void ZoGUIEditBox::Render() {
    ZoGUILabel::Render();
    // Comes after the label's drawing, so the caret lies on top.
    RenderCaret(ClientRect());
}

void ZoGUIEditBox::RenderFore() {
    const ZoRect area = ClientRect();
    const uint32_t length = Length(mText);
    const uint32_t start = std::min(mShowStart, length);
    const uint32_t count = GetShowCount();
    if (mSelStart != mSelEnd) {
        // The selection is cut to the shown characters. With start 3, count 5 and length 12, a
        // selection of 1 to 6 is drawn from 3 to 6; one of 9 to 11 gives s = 9 and e = 8 and is
        // left out, which also keeps e - s from wrapping. The bar is drawn before the text, so it
        // lies behind it.
        const uint32_t s = std::min(std::max(mSelStart, start), length);
        const uint32_t e = std::min(std::min(mSelEnd, start + count), length);
        if (s < e) {
            const int left = area.left + GetTextWidth(mText.substr(start, s - start));
            const int right = left + GetTextWidth(mText.substr(s, e - s));
            DrawColor(ZoRect(left, area.top, right, area.bottom), ZoColor::Blue);
        }
    }
    if (!mText.empty()) {
        DrawText(Masked(mText.substr(start, count)), area);
    } else if (!mHintText.empty()) {
        // The hint is drawn as it is, unmasked even in a password box.
        DrawText(mHintText, area);
    }
}
