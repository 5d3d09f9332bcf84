/*
 * Implements three two-state buttons: a toggle that stays pressed, a check box, and a radio box
 * built on the check box. A click goes through SetPushed or SetChecked, which change the state,
 * ask for a redraw and raise the event. Toggles in a group and radio boxes are made exclusive by
 * walking the parent's children, so a group reaches no further than one parent. The load and save
 * methods mirror each other field by field.
 */
#include "ZoGUIToggle.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIKey.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIToggle::sRTTI("ZoGUIToggle", &ZoGUIButton::sRTTI);
// The check box descends from ZoGUIButton, not ZoGUIToggle, so the group loop in
// ZoGUIToggle::SetPushed passes over check and radio boxes.
const ZoRTTI ZoGUICheckBox::sRTTI("ZoGUICheckBox", &ZoGUIButton::sRTTI);
const ZoRTTI ZoGUIRadioBox::sRTTI("ZoGUIRadioBox", &ZoGUICheckBox::sRTTI);

// ---- Toggle ----

ZoGUIToggle::ZoGUIToggle() : mPushed(false), mGroup(kNoGroup) {}

ZoGUIToggle::ZoGUIToggle(ZoGUIWindow* window) : ZoGUITemplated(window), mPushed(false), mGroup(kNoGroup) {}

ZoGUIToggle::~ZoGUIToggle() = default;

const ZoRTTI* ZoGUIToggle::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIToggle::NewControl() { return new ZoGUIToggle(); }

ZoGUITemplateStore& ZoGUIToggle::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIToggle", &ZoGUIToggle::NewControl);
    return store;
}

ZoGUIControl::ControlList ZoGUIToggle::sGetTemplateList() { return sTemplateStore().mSPList; }

// The event is raised only on a change and only if asked for, but releasing the group also happens
// when the toggle was already pushed. Releasing a toggle leaves its siblings alone, so a group can
// end up with none pushed through code.
void ZoGUIToggle::SetPushed(bool pushed, bool raise) {
    if (pushed != mPushed) {
        mPushed = pushed;
        Redraw();
        if (raise) {
            // Handlers run before the siblings are released, so they may still see the previously
            // pushed toggle of the group as pushed.
            ZoGUIEventArgs args(this, 0, 0);
            HandleEvent(ZoGUIEvent_ToggleClick, args);
        }
    }
    if (!mParent || !pushed) {
        return;
    }
    for (ZoGUIControl* child : mParent->mChildren) {
        ZoGUIToggle* other = ZoDynamicCast<ZoGUIToggle>(child);
        // An ungrouped toggle matches nothing here. If a toggle of group 1 is pushed, another
        // pushed one of group 1 is released, while one of group 2 stays.
        if (other && other != this && other->mGroup != kNoGroup && other->mGroup == mGroup && other->mPushed) {
            // Written directly rather than through SetPushed, so a released sibling raises no
            // ToggleClick.
            other->mPushed = false;
            other->Redraw();
        }
    }
}

// Without a group a click flips the state. In a group it can only push, and clicking the pushed
// toggle does nothing, so the user cannot leave the group empty. The base call goes to
// ZoGUIControl, bypassing ZoGUIButton.
void ZoGUIToggle::OnMouseClick(ZoGUIMouseEventArgs& args) {
    ZoGUIControl::OnMouseClick(args);
    if (mGroup != kNoGroup && mPushed) {
        return;
    }
    SetPushed(mGroup != kNoGroup ? true : !mPushed, true);
}

// The pressed look serves both for a button being held and for one that stays pushed.
void ZoGUIToggle::RenderBack() {
    if (!IsHeld() && !mPushed) {
        ZoGUIControl::RenderBack();
        return;
    }
    RenderDownFrames();
}

// The font follows mPushed alone, so holding an unpushed toggle changes its frames but not its
// text style.
ZoFontInfo ZoGUIToggle::GetRealFontInfo() const { return FontFor(mPushed ? mTextDownDraw : mTextBackDraw); }

ZoFontDraw ZoGUIToggle::GetRealFontDraw() const { return Tinted(mPushed ? mTextDownDraw : mTextBackDraw); }

void ZoGUIToggle::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIButton::LoadXmlProperty(node);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Group, mGroup);
}

void ZoGUIToggle::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIButton::SaveXmlProperty(node);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Group, mGroup);
}

// The group is in the stream even for a linked toggle, unlike the check box's fields, which depend
// on mTemplateLink.
bool ZoGUIToggle::LoadBinProperty(ZoStream* stream) {
    return ZoGUIButton::LoadBinProperty(stream) && ZoBinHelper::ImportValue(stream, mGroup);
}

void ZoGUIToggle::SaveBinProperty(ZoStream* stream) {
    ZoGUIButton::SaveBinProperty(stream);
    ZoBinHelper::ExportValue(stream, mGroup);
}

void ZoGUIToggle::CloningProperty(ZoGUIControl* control) {
    ZoGUIButton::CloningProperty(control);
    if (const ZoGUIToggle* source = ZoDynamicCast<ZoGUIToggle>(control)) {
        mGroup = source->mGroup;
        // The pushed state passes to clones but is not written to XML or binary, so a loaded
        // toggle starts out released.
        mPushed = source->mPushed;
    }
}

// ---- Check box ----

ZoGUICheckBox::ZoGUICheckBox() : mChecked(false), mCheckFrame(ZoGUIFrameRef::Invalid) {}

ZoGUICheckBox::~ZoGUICheckBox() = default;

const ZoRTTI* ZoGUICheckBox::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUICheckBox::NewControl() { return new ZoGUICheckBox(); }

ZoGUITemplateStore& ZoGUICheckBox::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUICheckBox", &ZoGUICheckBox::NewControl);
    return store;
}

// Setting the present state again does nothing: no redraw and no event.
void ZoGUICheckBox::SetChecked(bool checked, bool raise) {
    if (checked == mChecked) {
        return;
    }
    mChecked = checked;
    Redraw();
    if (raise) {
        ZoGUIEventArgs args(this, 0, 0);
        HandleEvent(ZoGUIEvent_CheckBoxChanged, args);
    }
}

void ZoGUICheckBox::OnMouseClick(ZoGUIMouseEventArgs& args) {
    ZoGUIControl::OnMouseClick(args);
    SetChecked(!mChecked, true);
}

// The check mark is laid over the finished button background, and mDrawFrame can switch it off.
void ZoGUICheckBox::RenderBack() {
    ZoGUIButton::RenderBack();
    if (mChecked && mDrawFrame) {
        DrawFrame(FrameRect(), ZoColor::White, mCheckFrame, 0);
    }
}

// The caption stands outside the box, starting at its right edge: for a box 20 wide it runs from x
// 20 to 20 + kTextStrip, at the box's height.
void ZoGUICheckBox::RenderFore() {
    if (mText.empty()) {
        return;
    }
    const ZoRect own = OwnRect();
    DrawText(mText, ZoRect(own.right, 0, own.right + kTextStrip, own.bottom));
}

void ZoGUICheckBox::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIButton::LoadXmlProperty(node);
    // A linked check box keeps neither its checked state nor its check frame in the file. All four
    // load and save methods share this test so that the binary layout stays in step.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Checked, mChecked);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::CheckFrame, mCheckFrame);
}

void ZoGUICheckBox::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIButton::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Checked, mChecked);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::CheckFrame, mCheckFrame);
}

bool ZoGUICheckBox::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIButton::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    return ZoBinHelper::ImportValue(stream, mChecked) && ZoBinHelper::ImportValue(stream, mCheckFrame);
}

void ZoGUICheckBox::SaveBinProperty(ZoStream* stream) {
    ZoGUIButton::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mChecked);
    ZoBinHelper::ExportValue(stream, mCheckFrame);
}

void ZoGUICheckBox::CloningProperty(ZoGUIControl* control) {
    ZoGUIButton::CloningProperty(control);
    if (const ZoGUICheckBox* source = ZoDynamicCast<ZoGUICheckBox>(control)) {
        mChecked = source->mChecked;
        mCheckFrame = source->mCheckFrame;
    }
}

// ---- Radio box ----

ZoGUIRadioBox::ZoGUIRadioBox() : mGroup(0) {}

ZoGUIRadioBox::~ZoGUIRadioBox() = default;

const ZoRTTI* ZoGUIRadioBox::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIRadioBox::NewControl() { return new ZoGUIRadioBox(); }

ZoGUITemplateStore& ZoGUIRadioBox::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIRadioBox", &ZoGUIRadioBox::NewControl);
    return store;
}

// Checking a box unchecks the others of its group under the same parent and then raises the event.
// Groups start at 0, not at a "no group" value, so boxes without a Group setting exclude one
// another. Checking a box that is already checked still clears the others and, if raise is set,
// raises the event again.
void ZoGUIRadioBox::SetChecked(bool checked, bool raise) {
    if (checked != mChecked) {
        mChecked = checked;
        Redraw();
    }
    // Unchecking ends here without an event. This also stops the calls made on the siblings below
    // from looping back.
    if (!mParent || !checked) {
        return;
    }
    for (ZoGUIControl* child : mParent->mChildren) {
        ZoGUIRadioBox* other = ZoDynamicCast<ZoGUIRadioBox>(child);
        if (other && other != this && other->mGroup == mGroup) {
            other->SetChecked(false, raise);
        }
    }
    // Raised after the loop, so handlers find the group settled, unlike with
    // ZoGUIToggle::SetPushed.
    if (raise) {
        ZoGUIEventArgs args(this, 0, 0);
        HandleEvent(ZoGUIEvent_RadioBoxChanged, args);
    }
}

void ZoGUIRadioBox::OnMouseClick(ZoGUIMouseEventArgs& args) {
    ZoGUIControl::OnMouseClick(args);
    // A click can check a box but not uncheck it; that happens when another box of the group is
    // chosen.
    if (!mChecked) {
        SetChecked(true, true);
    }
}

void ZoGUIRadioBox::LoadXmlProperty(TiXmlNode* node) {
    ZoGUICheckBox::LoadXmlProperty(node);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Group, mGroup);
}

void ZoGUIRadioBox::SaveXmlProperty(TiXmlNode* node) {
    ZoGUICheckBox::SaveXmlProperty(node);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Group, mGroup);
}

// The group follows the check box part even for a linked box, where that part holds neither
// checked state nor frame. SaveBinProperty writes it under the same rule.
bool ZoGUIRadioBox::LoadBinProperty(ZoStream* stream) {
    return ZoGUICheckBox::LoadBinProperty(stream) && ZoBinHelper::ImportValue(stream, mGroup);
}

void ZoGUIRadioBox::SaveBinProperty(ZoStream* stream) {
    ZoGUICheckBox::SaveBinProperty(stream);
    ZoBinHelper::ExportValue(stream, mGroup);
}

void ZoGUIRadioBox::CloningProperty(ZoGUIControl* control) {
    ZoGUICheckBox::CloningProperty(control);
    if (const ZoGUIRadioBox* source = ZoDynamicCast<ZoGUIRadioBox>(control)) {
        mGroup = source->mGroup;
    }
}
