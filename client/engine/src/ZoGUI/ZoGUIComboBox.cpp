#include "ZoGUIComboBox.h"

#include <algorithm>

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITemplateStore.h"
#include "ZoGUIToggle.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIComboBoxDropList::sRTTI("ZoGUIComboBoxDropList", &ZoGUIListBoxCol::sRTTI);
const ZoRTTI ZoGUIComboBox::sRTTI("ZoGUIComboBox", &ZoGUILabel::sRTTI);

namespace {

const std::string kMaxDropItem("MaxDropItem");
const std::string kDropListBoxTemplate("DropListBoxTemplate");
const std::string kDropPushBtnTemplate("DropPushBtnTemplate");

}  // namespace

// ---- Drop list ----

ZoGUIComboBoxDropList::ZoGUIComboBoxDropList() : mMaxDropItem(8) { mAcceptClip = false; }

ZoGUIComboBoxDropList::ZoGUIComboBoxDropList(ZoGUIWindow* window) : ZoGUITemplated(window), mMaxDropItem(8) {
    mAcceptClip = false;
}

ZoGUIComboBoxDropList::~ZoGUIComboBoxDropList() = default;

const ZoRTTI* ZoGUIComboBoxDropList::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIComboBoxDropList::NewControl() { return new ZoGUIComboBoxDropList(); }

ZoGUITemplateStore& ZoGUIComboBoxDropList::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIComboBoxDropList", &ZoGUIComboBoxDropList::NewControl);
    return store;
}

void ZoGUIComboBoxDropList::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxCol::LoadXmlProperty(node);
    if (!mTemplateLink) {
        ZoXmlHelper::ImportValue(node, kMaxDropItem, mMaxDropItem);
    }
}

void ZoGUIComboBoxDropList::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxCol::SaveXmlProperty(node);
    if (!mTemplateLink) {
        ZoXmlHelper::ExportValue(node, kMaxDropItem, mMaxDropItem);
    }
}

bool ZoGUIComboBoxDropList::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIListBoxCol::LoadBinProperty(stream)) {
        return false;
    }
    return mTemplateLink || ZoBinHelper::ImportValue(stream, mMaxDropItem);
}

void ZoGUIComboBoxDropList::SaveBinProperty(ZoStream* stream) {
    ZoGUIListBoxCol::SaveBinProperty(stream);
    if (!mTemplateLink) {
        ZoBinHelper::ExportValue(stream, mMaxDropItem);
    }
}

void ZoGUIComboBoxDropList::CloningProperty(ZoGUIControl* control) {
    ZoGUIListBoxCol::CloningProperty(control);
    if (const ZoGUIComboBoxDropList* source = ZoDynamicCast<ZoGUIComboBoxDropList>(control)) {
        mMaxDropItem = source->mMaxDropItem;
    }
}

void ZoGUIComboBoxDropList::OnLoadProperty(ZoGUIEventArgs& args) {
    ZoGUIListBoxCol::OnLoadProperty(args);
    Hide(true);
}

void ZoGUIComboBoxDropList::OnEventMouseClick(ZoGUIEventArgs& args) {
    ZoGUIListBoxCol::OnEventMouseClick(args);
    if (ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(nullptr, ZoGUIMsg::kFocus, 0, 0));
    }
}

void ZoGUIComboBoxDropList::RenderTail() {
    ZoGUIScrollable::RenderTail();
    RenderHighlight(true);
}

// ---- Combo box ----

ZoGUIComboBox::ZoGUIComboBox() {
    mAutoChildren = true;
    mDropList = new ZoGUIComboBoxDropList(mWindow);
    mDropPushBtn = new ZoGUIToggle(mWindow);
    AddChild(mDropList, true);
    AddChild(mDropPushBtn, true);
}

ZoGUIComboBox::~ZoGUIComboBox() = default;

const ZoRTTI* ZoGUIComboBox::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIComboBox::NewControl() { return new ZoGUIComboBox(); }

ZoGUITemplateStore& ZoGUIComboBox::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIComboBox", &ZoGUIComboBox::NewControl);
    return store;
}

void ZoGUIComboBox::LoadXmlProperty(TiXmlNode* node) {
    ZoGUILabel::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kDropListBoxTemplate, mDropListBoxTemplate);
    ZoXmlHelper::ImportValue(node, kDropPushBtnTemplate, mDropPushBtnTemplate);
}

void ZoGUIComboBox::SaveXmlProperty(TiXmlNode* node) {
    ZoGUILabel::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kDropListBoxTemplate, mDropListBoxTemplate);
    ZoXmlHelper::ExportValue(node, kDropPushBtnTemplate, mDropPushBtnTemplate);
}

bool ZoGUIComboBox::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUILabel::LoadBinProperty(stream)) {
        return false;
    }
    return mTemplateLink || (ZoBinHelper::ImportValue(stream, mDropListBoxTemplate) &&
                             ZoBinHelper::ImportValue(stream, mDropPushBtnTemplate));
}

void ZoGUIComboBox::SaveBinProperty(ZoStream* stream) {
    ZoGUILabel::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mDropListBoxTemplate);
    ZoBinHelper::ExportValue(stream, mDropPushBtnTemplate);
}

void ZoGUIComboBox::CloningProperty(ZoGUIControl* control) {
    ZoGUILabel::CloningProperty(control);
    if (const ZoGUIComboBox* source = ZoDynamicCast<ZoGUIComboBox>(control)) {
        mDropListBoxTemplate = source->mDropListBoxTemplate;
        mDropPushBtnTemplate = source->mDropPushBtnTemplate;
    }
}

void ZoGUIComboBox::OnLoadProperty(ZoGUIEventArgs& args) {
    ZoGUILabel::OnLoadProperty(args);
    if (ZoGUIToggle* toggle = ZoDynamicCast<ZoGUIToggle>(ZoGUIToggle::sGetTemplate(mDropPushBtnTemplate))) {
        mDropPushBtn->CloneFrom(toggle);
    }
    if (ZoGUIComboBoxDropList* list =
            ZoDynamicCast<ZoGUIComboBoxDropList>(ZoGUIComboBoxDropList::sGetTemplate(mDropListBoxTemplate))) {
        mDropList->CloneFrom(list);
    }
}

void ZoGUIComboBox::PerformLayout() {
    if (mDropPushBtn->mAlignHorz != 3) {
        mDropPushBtn->mAlignHorz = 3;
        LayoutAlignHorz();
    }
    if (mDropPushBtn->mAlignVert != 2) {
        mDropPushBtn->mAlignVert = 2;
        LayoutAlignVert();
    }
    ZoGUILabel::PerformLayout();
}

void ZoGUIComboBox::OnRenderSZChanged(ZoGUIEventArgs& args) {
    ZoGUILabel::OnRenderSZChanged(args);
    PerformLayout();
}

void ZoGUIComboBox::OnEventToggleClick(ZoGUIEventArgs& args) {
    if (args.mSender != mDropPushBtn) {
        return;
    }
    if (!mDropPushBtn->mPushed) {
        mDropList->Hide(true);
        return;
    }
    const ZoVector2& abs = GetRenderRealPTAbs();
    const float comboH = mRenderSZ.ToReal(mAcceptSZLS).y;
    const float listH = mDropList->mRenderSZ.ToReal(mDropList->mAcceptSZLS).y;
    const float deskH = ZoGUIDesktop::sInstance
                            ? ZoGUIDesktop::sInstance->mRenderSZ.ToReal(ZoGUIDesktop::sInstance->mAcceptSZLS).y
                            : 0.0f;
    const ZoVector2 absolute(abs.x, abs.y + comboH + listH <= deskH ? abs.y + comboH : abs.y - listH);
    const ZoVector2 relative = absolute - abs;
    ZoGUIUnitVec2 position = mDropList->mRenderPT;
    position.ToUnit(mDropList->mAcceptPTLS, relative);
    if (!(position == mDropList->mRenderPT)) {
        mDropList->mRenderPT = position;
        ZoGUIEventArgs moved(mDropList, 0, 0);
        mDropList->OnRenderPTChanged(moved);
    }
    mDropList->Show(true);
    mDropList->ReqFocus();
}

void ZoGUIComboBox::OnEventLostFocus(ZoGUIEventArgs& args) {
    // The focus notice names the control that receives the focus.
    const ZoGUIFocusEventArgs* focus = dynamic_cast<const ZoGUIFocusEventArgs*>(&args);
    ZoGUIControl* receiver = focus ? focus->mOther : nullptr;
    if (receiver && WasDescendant(receiver)) {
        return;
    }
    mDropList->Hide(true);
}

void ZoGUIComboBox::OnEventHide(ZoGUIEventArgs& args) {
    if (args.mSender == mDropList && mDropPushBtn->mPushed) {
        mDropPushBtn->SetPushed(false, false);
    }
}

void ZoGUIComboBox::OnEventListBoxSelection(ZoGUIEventArgs& args) {
    if (args.mSender != mDropList) {
        return;
    }
    ZoGUIListBoxAdvItem* item = mDropList->GetItem(static_cast<unsigned long>(args.mParam1));
    if (!item) {
        return;
    }
    for (ZoGUIControl* child : item->mChildren) {
        if (child->GetRTTI() != &ZoGUILabel::sRTTI) {
            continue;
        }
        const ZoGUILabel* label = static_cast<const ZoGUILabel*>(child);
        if (label->mText != mText) {
            mText = label->mText;
            mTextKey.clear();
            ZoGUIEventArgs changed(this, 0, 0);
            OnTextChanged(changed);
        }
        return;
    }
}
