#include "ZoGUIButton.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIKey.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIButton::sRTTI("ZoGUIButton", &ZoGUILabel::sRTTI);

ZoGUIButton::ZoGUIButton() { Initialize(nullptr); }

ZoGUIButton::ZoGUIButton(ZoGUIWindow* window) : ZoGUITemplated(window) { Initialize(window); }

ZoGUIButton::~ZoGUIButton() = default;

void ZoGUIButton::Initialize(ZoGUIWindow*) {
    mDownFrames.clear();
    mTextDownDist = ZoVector2::Zero;
    mTextDownDraw = ZoFontDraw::Default;
}

const ZoRTTI* ZoGUIButton::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIButton::NewControl() { return new ZoGUIButton(); }

ZoGUITemplateStore& ZoGUIButton::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIButton", &ZoGUIButton::NewControl);
    return store;
}

const ZoGUIFrameRef& ZoGUIButton::GetDownFrame() const {
    return mDownFrames.empty() ? ZoGUIFrameRef::Invalid : mDownFrames.front().mFrame;
}

void ZoGUIButton::SetDownFrame(const ZoGUIFrameRef& frame) {
    mDownFrames.clear();
    mDownFrames.push_back(ZoGUIFrameRefWrap(frame, ZoColor::White));
    Redraw();
}

bool ZoGUIButton::IsHeld() const { return ZoGUIDesktop::sInstance && ZoGUIDesktop::sInstance->GetCatchCtrl() == this; }

bool ZoGUIButton::LooksPressed() const { return IsHeld() && HitTest(mCurrPoint); }

ZoRect ZoGUIButton::FrameRect() const { return mDrawInner ? ClientRect() : OwnRect(); }

void ZoGUIButton::LoadXmlProperty(TiXmlNode* node) {
    ZoGUILabel::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportArray(node, ZoGUIKey::DownFrame, mDownFrames);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextDownDist, mTextDownDist);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::TextDownDraw, mTextDownDraw);
    // The single-frame form of older layouts.
    ZoGUIFrameRef single;
    if (ZoXmlHelper::ImportValue(node, ZoGUIKey::DownFrame, single) && single.GetFrame()) {
        mDownFrames.push_back(ZoGUIFrameRefWrap(single, ZoColor::White));
    }
    if (mDownFrames.empty()) {
        for (const ZoGUIFrameRefWrap& back : mBackFrames) {
            mDownFrames.push_back(ZoGUIFrameRefWrap(back.mFrame, ZoColor::Gray));
        }
    }
}

void ZoGUIButton::SaveXmlProperty(TiXmlNode* node) {
    ZoGUILabel::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportArray(node, ZoGUIKey::DownFrame, mDownFrames);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextDownDist, mTextDownDist);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::TextDownDraw, mTextDownDraw);
}

bool ZoGUIButton::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUILabel::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    return ZoBinHelper::ImportArray(stream, mDownFrames) && ZoBinHelper::ImportValue(stream, mTextDownDist) &&
           ZoBinHelper::ImportValue(stream, mTextDownDraw);
}

void ZoGUIButton::SaveBinProperty(ZoStream* stream) {
    ZoGUILabel::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportArray(stream, mDownFrames);
    ZoBinHelper::ExportValue(stream, mTextDownDist);
    ZoBinHelper::ExportValue(stream, mTextDownDraw);
}

void ZoGUIButton::CloningProperty(ZoGUIControl* control) {
    ZoGUILabel::CloningProperty(control);
    if (const ZoGUIButton* source = ZoDynamicCast<ZoGUIButton>(control)) {
        mDownFrames = source->mDownFrames;
        mTextDownDist = source->mTextDownDist;
        mTextDownDraw = source->mTextDownDraw;
    }
}

void ZoGUIButton::OnMouseDown(ZoGUIMouseEventArgs& args) {
    ZoGUILabel::OnMouseDown(args);
    Redraw();
}

void ZoGUIButton::OnMouseRise(ZoGUIMouseEventArgs& args) {
    ZoGUILabel::OnMouseRise(args);
    Redraw();
}

void ZoGUIButton::OnMouseDrag(ZoGUIMouseEventArgs& args) {
    ZoGUILabel::OnMouseDrag(args);
    Redraw();
}

void ZoGUIButton::OnMouseClick(ZoGUIMouseEventArgs& args) {
    ZoGUILabel::OnMouseClick(args);
    HandleEvent(ZoGUIEvent_ButtonClick, args);
}

void ZoGUIButton::RenderDownFrames() {
    if (!mDrawFrame) {
        return;
    }
    const ZoRect rect = FrameRect();
    for (const ZoGUIFrameRefWrap& frame : mDownFrames) {
        DrawFrame(rect, frame.mColor, frame.mFrame, mDrawAlign);
    }
}

void ZoGUIButton::RenderBack() {
    if (!LooksPressed()) {
        ZoGUILabel::RenderBack();
        return;
    }
    RenderDownFrames();
}

void ZoGUIButton::RenderFore() {
    if (!LooksPressed()) {
        ZoGUILabel::RenderFore();
        return;
    }
    if (mText.empty()) {
        return;
    }
    const ZoRect client = ClientRect();
    const int32_t dx = int32_t(mTextDownDist.x);
    const int32_t dy = int32_t(mTextDownDist.y);
    DrawText(mText, ZoRect(client.left + dx, client.top + dy, client.right + dx, client.bottom + dy));
}

ZoFontInfo ZoGUIButton::GetRealFontInfo() const { return FontFor(IsHeld() ? mTextDownDraw : mTextBackDraw); }

ZoFontDraw ZoGUIButton::GetRealFontDraw() const { return Tinted(IsHeld() ? mTextDownDraw : mTextBackDraw); }
