#include "MessageBoxGUIImpl.h"

#include <utility>

#include "ControlLookup.h"
#include "GameNetHandlerSession.h"
#include "MaxStarHelperController.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "SoundConfig.h"
#include "ZoAudioManager.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIToggle.h"
#include "ZoSFXManagerNew.h"

namespace VeyGame {

const ZoRTTI MessageBoxGUIImpl::sRTTI("MessageBoxGUIImpl", &VeyWindow::sRTTI);

namespace {

const char* const kPanelNames[MessageBoxGUIImpl::kTypeCount] = {
    "pan_PopUpQu",
    "pan_PopUpHeart",
    "pan_LBSQuery",
    "pan_LBSWrongAnd",
    "pan_LBSWrongios",
    "pan_KoShare",
    "pan_CpShare",
    "pan_Update",
    "pan_NotEnough",
    "pan_ChangeTask",
    "pan_PVPTips",
    "pan_SysMailDetail",
    "pan_KoPVPQu",
    "pan_CpPVPQu",
    "pan_PVENews",
    "pan_DiamondReward",
    "pan_ActiveGiftTips_new",
    "pan_ActiveGiftTips",
    "pan_ActiveGiftListTips",
    "pan_BonusReceiveTip",
    "pan_StageRes",
    "pan_CpReturn",
    "pan_KoReturn",
    "pan_CollectstarDetail",
};

const char* const kTextLabelNames[] = {"lab_PopQu", "lab_PopTitle", "lab_PopQuTips"};
const char* const kGiftBoxPanels[] = {"pan_box_left", "pan_box_middle", "pan_box_right"};
// A panel whose user text reads so confirms without closing the box.
const char kStayOpen[] = "1";

bool HasHideKeys(const ZoGUIControl* control) {
    return control != nullptr && !std::as_const(control->mAnimData)[ZoGUIControl::kAnimHide].mFrame.empty();
}

}  // namespace

MessageBoxGUIImpl::MessageBoxGUIImpl()
    : mDerivedPanel(nullptr),
      mConfirmBtn(nullptr),
      mCancelBtn(nullptr),
      mSingleBtn(nullptr),
      mSettingBtn(nullptr),
      mBackBtn(nullptr),
      mCheckBox(nullptr),
      mMaxStarHelper(nullptr),
      mClosing(false),
      mResult(0),
      mCurrentType(0),
      mPressedGiftBox(-1) {}

MessageBoxGUIImpl::~MessageBoxGUIImpl() {
    delete mMaxStarHelper;
    mMaxStarHelper = nullptr;
    mGiftBoxes.clear();
    mMessagePanels.clear();
    mTextLabels.clear();
}

ZoGUIWindow* MessageBoxGUIImpl::Create() { return new MessageBoxGUIImpl(); }

// Pages and boxes share the desktop's top layer, so a page that comes forward after a box opened
// (a scene switch building its pages, a window stack re-showing a map) would hide the question the
// player must answer. While the box is shown it steps back in front of any page standing before it.
void MessageBoxGUIImpl::UpdateSelf(float seconds) {
    VeyWindow::UpdateSelf(seconds);
    if (mVisible && PopupGUI::self != nullptr) PopupGUI::self->CloseBoxOfHiddenPage();
    if (!mVisible || mParent == nullptr || PanelCenter::self == nullptr) return;
    const auto& pages = PanelCenter::self->GetPanels();
    for (ZoGUIControl* c : mParent->mChildren) {  // front first
        if (c == this) return;
        if (!c->mVisible) continue;
        for (const auto& entry : pages) {
            if (entry.second == c) {
                BringToFront();
                return;
            }
        }
    }
}

ZoGUIWindow* MessageBoxGUIImpl::CreateInstance() { return LoadTopWindow(kLayout, &MessageBoxGUIImpl::Create); }

const char* MessageBoxGUIImpl::PanelName(uint32_t type) { return type < kTypeCount ? kPanelNames[type] : ""; }

ZoGUIPanel* MessageBoxGUIImpl::GetMessagePanel(uint32_t type) const {
    return type < mMessagePanels.size() ? mMessagePanels[type] : nullptr;
}

bool MessageBoxGUIImpl::HasPanel(uint32_t type) const { return GetMessagePanel(type) != nullptr; }

void MessageBoxGUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    mDerivedPanel = FindControl<ZoGUIPanel>(this, "DerivedPanel");
    mMessagePanels.clear();
    for (uint32_t type = 0; type < kTypeCount; ++type) {
        ZoGUIPanel* panel = FindControl<ZoGUIPanel>(this, kPanelNames[type]);
        mMessagePanels.push_back(panel);
        if (type != kGiftBoxType) {
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            ZoGUIPanel* box = FindControl<ZoGUIPanel>(FindControl<ZoGUIPanel>(panel, kGiftBoxPanels[i]), "pan_box");
            if (box != nullptr) {
                box->mUserText = std::to_string(i);
            }
            GetGiftBoxInfo(box, i);
        }
        if (panel != nullptr) {
            // The activity page reaches the boxes through the panel.
            panel->mUserPointer = &mGiftBoxes;
        }
    }
    delete mMaxStarHelper;
    mMaxStarHelper = new MaxStarHelperController(GetMessagePanel(kCollectStarType), nullptr);
}

void MessageBoxGUIImpl::ShowMessage(const MessageInfo& info) {
    // A result left over from a stay-open confirm belongs to the request before.
    mClosing = false;
    InitShowMessage(info.type, info.texts);
    SetButton(info.kind1, info.kind2);
    SetCheckBox(info.type, info.checkState);
    if (!info.imageName.empty()) {
        SetHeartImg(info.type, info.imageName);
    }
    // The special panels run last: they may hide or replace what the general steps showed.
    if (info.type == kBossMapType) {
        InitPVEMonsterInfo(info);
    } else if (info.type == kStageResType) {
        InitNewPVEMonsterInfo(info);
    } else if (info.type == kGiftBoxType) {
        InitGiftBoxReward(info);
    } else if (info.type == kCollectStarType) {
        InitStarCollectTip(info);
    }
}

void MessageBoxGUIImpl::InitShowMessage(unsigned type, std::vector<std::string> texts) {
    for (uint32_t i = 0; i < mMessagePanels.size(); ++i) {
        ZoGUIPanel* panel = mMessagePanels[i];
        if (panel == nullptr) {
            continue;
        }
        if (i == type) {
            panel->Show(false);
            panel->SetShowAnimPlay();
            if (mDerivedPanel != nullptr) {
                mDerivedPanel->SetShowAnimPlay();
            }
        } else {
            panel->Hide(false);
        }
    }
    mCurrentType = int32_t(type);
    ZoGUIPanel* current = GetCurrentPanel();
    mConfirmBtn = FindControl<ZoGUIButton>(current, "btn_ConfirmQu");
    mCancelBtn = FindControl<ZoGUIButton>(current, "btn_CancelQu");
    mSingleBtn = FindControl<ZoGUIButton>(current, "btn_ConfirmCon");
    mSettingBtn = FindControl<ZoGUIButton>(current, "btn_Setting");
    mBackBtn = FindControl<ZoGUIButton>(current, "btn_Back");
    if (mSingleBtn != nullptr && !mSingleBtn->mEnable) {
        mSingleBtn->mEnable = true;
        ZoGUIEventArgs enabled(mSingleBtn, 0, 0);
        mSingleBtn->OnActivate(enabled);
    }
    mTextLabels.clear();
    for (const char* name : kTextLabelNames) {
        if (ZoGUILabel* label = FindControl<ZoGUILabel>(current, name)) {
            mTextLabels.push_back(label);
        }
    }
    for (size_t i = 0; i < mTextLabels.size(); ++i) {
        if (i < texts.size()) {
            mTextLabels[i]->SetTextA(texts[i]);
            mTextLabels[i]->Show(false);
        } else {
            mTextLabels[i]->Hide(false);
        }
    }
    if (type == kBonusTipType) {
        InitBonusTip(texts);
    }
}

void MessageBoxGUIImpl::SetButton(int kind1, int kind2) {
    auto caption = [](ZoGUIButton* button, int kind) {
        if (button != nullptr) {
            button->SetTextA(PopupGUI::GetButtonTypeStr(kind));
            button->Show(false);
        }
    };
    if (kind2 != -1) {
        // Two buttons; with no first kind the confirm button gets the empty caption of -1.
        caption(mConfirmBtn, kind1);
        caption(mCancelBtn, kind2);
        HideControl(mSettingBtn);
        HideControl(mSingleBtn);
    } else if (kind1 != -1) {
        caption(mSingleBtn, kind1);
        HideControl(mConfirmBtn);
        HideControl(mCancelBtn);
    } else {
        HideControl(mConfirmBtn);
        HideControl(mCancelBtn);
        HideControl(mSingleBtn);
    }
}

void MessageBoxGUIImpl::SetCheckBox(unsigned type, int state) {
    mCheckBox = FindControl<ZoGUICheckBox>(GetMessagePanel(type), "cb_checkbox");
    if (mCheckBox == nullptr) {
        return;
    }
    if (state == -1) {
        HideControl(mCheckBox);
        mCheckBox = nullptr;
    } else if (state == 0 || state == 1) {
        mCheckBox->Show(false);
        mCheckBox->SetChecked(state == 0, true);
    }
}

void MessageBoxGUIImpl::SetHeartImg(unsigned type, const std::string&) {
    ZoGUIPanel* panel = GetMessagePanel(type);
    ZoGUIRemotePicture* user = FindControl<ZoGUIRemotePicture>(panel, "pic_User");
    ZoGUIPicture* placeholder = FindControl<ZoGUIPicture>(panel, "pic_Defaule");
    if (user == nullptr || placeholder == nullptr) {
        return;
    }
    // Only an avatar in the avatar cache is shown; without one the placeholder stands in.
    user->Hide(false);
    placeholder->Show(false);
}

ZoGUILabel* MessageBoxGUIImpl::GetMessageTextControl(unsigned type, int n) {
    ZoGUIPanel* panel = GetMessagePanel(type);
    int index = 0;
    for (const char* name : kTextLabelNames) {
        if (ZoGUILabel* label = FindControl<ZoGUILabel>(panel, name)) {
            if (index == n) {
                return label;
            }
            ++index;
        }
    }
    return nullptr;
}

void MessageBoxGUIImpl::CloseMessageBox() {
    if (ZoGUIPanel* current = GetCurrentPanel()) {
        current->SetHideAnimPlay();
    }
    if (mDerivedPanel != nullptr) {
        mDerivedPanel->SetHideAnimPlay();
    }
}

void MessageBoxGUIImpl::PlaySFX(int id) {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    if (audio == nullptr || !audio->mSFXEnable || audio->mSFXManager == nullptr) {
        return;
    }
    const std::string& file = SoundConfig::GetSfxSound(id);
    if (file.empty()) {
        return;
    }
    const int16_t handle = audio->mSFXManager->AddSFX(file, 0);
    if (handle >= 0) {
        audio->mSFXManager->Play(handle, false);
    }
}

int MessageBoxGUIImpl::CheckResult(int plain, int checked, int unchecked) const {
    if (mCheckBox == nullptr) {
        return plain;
    }
    return mCheckBox->mChecked ? checked : unchecked;
}

void MessageBoxGUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // Presses while the box is still coming in or going out are ignored.
    if (mDerivedPanel != nullptr && mDerivedPanel->mAnimKeyCtrl->WasPlay()) {
        return;
    }
    ZoGUIControl* sender = args.mSender;
    ZoGUIPanel* current = GetCurrentPanel();
    if (sender == nullptr) {
        return;
    }
    if (sender == mConfirmBtn || sender == mSingleBtn) {
        PlaySFX(kSfxConfirm);
        mClosing = true;
        mResult = CheckResult(kResultConfirm, kResultConfirmChecked, kResultConfirmUnchecked);
        if (current != nullptr && current->mUserText == kStayOpen) {
            if (PopupGUI::self != nullptr) {
                PopupGUI::self->OnNewConfirmClicked(mResult);
            }
            return;
        }
    } else if (sender == mCancelBtn) {
        PlaySFX(kSfxCancel);
        mClosing = true;
        mResult = CheckResult(kResultCancel, kResultCancelChecked, kResultCancelUnchecked);
    } else if (sender == mSettingBtn) {
        PlaySFX(kSfxConfirm);
        mClosing = true;
        mResult = kResultSetting;
    } else if (sender == mBackBtn) {
        PlaySFX(kSfxConfirm);
        mClosing = true;
        mResult = kResultBack;
    } else if (mMaxStarHelper != nullptr && mMaxStarHelper->CheckMouseClick(sender)) {
        // A stage picked in the collect-star list closes the box; its page starts the stage.
        mClosing = true;
        mResult = kResultCancel;
    } else {
        OnGiftBoxPress(sender);
        return;
    }
    CloseMessageBox();
    // A panel without hide keys ends at once and raises no animation stop: report now, or the
    // queue would wait for it for ever.
    if (mClosing && !HasHideKeys(current)) {
        mClosing = false;
        if (PopupGUI::self != nullptr) {
            PopupGUI::self->OnConfirmClicked(mResult);
        }
    }
}

void MessageBoxGUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    ZoGUIAnimEventArgs* anim = dynamic_cast<ZoGUIAnimEventArgs*>(&args);
    const uint32_t kind = anim ? anim->mEventID : 0;
    ZoGUIPanel* current = GetCurrentPanel();
    if (sender != current || current == nullptr) {
        OnGiftAnimStop(sender);
    } else if (current->mUserText != kStayOpen && kind != ZoGUIEvent_Show) {
        if (mClosing) {
            mClosing = false;
            if (PopupGUI::self != nullptr) {
                PopupGUI::self->OnConfirmClicked(mResult);
            }
        }
        mClosing = false;
    }
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->OnAnimStop(sender);
    }
}

void MessageBoxGUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    if (args.mSender == this && PopupGUI::self != nullptr) {
        PopupGUI::self->OnHide();
    }
}

void MessageBoxGUIImpl::OnEventShow(ZoGUIEventArgs&) {}

void MessageBoxGUIImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->OnListBoxItemShow(args);
    }
    if (mMaxStarHelper != nullptr) {
        mMaxStarHelper->OnEventListBoxItemShow(args);
    }
}

}  // namespace VeyGame
