/*
 * Takes a queued request through the message box until its answer is known. OnBound sorts the
 * bound controls into a table indexed by message type, and ShowMessage picks one entry as the
 * current panel and fills its texts, buttons, check box and extras. A press stores a result code
 * and raises mClosing; the code goes to PopupGUI when the panel's hide animation stops, or at once
 * if there is none. Clearing mClosing before each such report keeps one press from being answered
 * twice. OnBound must run before the first request, because InitShowMessage uses the panel
 * pointers without a null test.
 */
#include "MessageBoxGUIImpl.h"

#include <utility>

#include "ControlLookup.h"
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

// A panel whose user text reads so confirms without closing the box.
const char kStayOpen[] = "1";
// The message types whose panels have more than the three texts and buttons.
constexpr uint32_t kQuestionType = 0;
constexpr uint32_t kAvatarType = 1;
constexpr uint32_t kWrongIosType = 4;
constexpr uint32_t kPvpTipsType = 10;

// Tells whether hiding the control plays an animation whose end can be waited for. A null control
// or an empty list of hide frames gives false, and OnEventButtonClick then reports the result
// itself.
bool HasHideKeys(const ZoGUIControl* control) {
    return control != nullptr && !std::as_const(control->mAnimData)[ZoGUIControl::kAnimHide].mFrame.empty();
}

}  // namespace

// Type 0 is current from the start, but its table entry holds null pointers until OnBound, so
// GetCurrentPanel() gives null before that. mPressedGiftBox starts at -1 because 0 is the index of
// a real box.
MessageBoxGUIImpl::MessageBoxGUIImpl()
    : mConfirmBtn(nullptr),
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
    // Clearing mTextLabels drops plain pointers only; the labels themselves are not deleted here.
    mGiftBoxes.clear();
    mTextLabels.clear();
}

// Pages and boxes share the desktop's top layer, so a page that comes forward after a box opened
// (a scene switch building its pages, a window stack re-showing a map) would hide the question the
// player must answer. While the box is shown it steps back in front of any page standing before it.
void MessageBoxGUIImpl::UpdateSelf(float seconds) {
    VeyWindow::UpdateSelf(seconds);
    ShowTitleBand();
    // This call may close the box, so mVisible is read again below before the box is moved to the
    // front.
    if (mVisible && PopupGUI::self != nullptr) PopupGUI::self->CloseBoxOfHiddenPage();
    if (!mVisible || mParent == nullptr || PanelCenter::self == nullptr) return;
    const auto& pages = PanelCenter::self->GetPanels();
    for (ZoGUIControl* c : mParent->mChildren) {  // front first
        // Reaching the box itself means that no visible page stands before it, and the order is
        // left alone.
        if (c == this) return;
        if (!c->mVisible) continue;
        for (const auto& entry : pages) {
            if (entry.second == c) {
                // The loop ends right after the move, because the order of the children it was
                // walking may have changed.
                BringToFront();
                return;
            }
        }
    }
}

ZoGUIPanel* MessageBoxGUIImpl::GetMessagePanel(uint32_t type) const {
    // A type past the table gives null. That also covers a negative mCurrentType:
    // GetCurrentPanel() casts it to unsigned, so -1 becomes a huge number and fails the range
    // test.
    return type < kTypeCount ? mPanels[type].panel : nullptr;
}

// Tests the range only, so it answers true even before OnBound has filled the table.
bool MessageBoxGUIImpl::HasPanel(uint32_t type) const { return type < kTypeCount; }

void MessageBoxGUIImpl::OnBound() {
    const Vey_PopUpBoxBinder& u = mUi;
    // The panels with the three texts and the three buttons, by message type.
    auto standard = [](ZoGUIPanel* panel, ZoGUILabel* title, ZoGUILabel* text, ZoGUILabel* tips, ZoGUIButton* confirm,
                       ZoGUIButton* cancel, ZoGUIButton* single) {
        MessagePanel parts;
        parts.panel = panel;
        parts.title = title;
        parts.text = text;
        parts.tips = tips;
        parts.confirm = confirm;
        parts.cancel = cancel;
        parts.single = single;
        return parts;
    };
    // The panels that have just those six.
    auto same = [&standard](const Vey_PopUpBoxBinder::pan_LBSQueryShape& p) {
        return standard(p.self, p.lab_PopTitle, p.lab_PopQu, p.lab_PopQuTips, p.btn_ConfirmQu, p.btn_CancelQu,
                        p.btn_ConfirmCon);
    };
    // The position in this list is the message type, so entries must keep their order. For
    // example, pan_PVPTips is the eleventh entry, index 10, which is kPvpTipsType, and
    // pan_CollectstarDetail closes the list at 23, which is kCollectStarType. A null argument
    // marks a control that the panel lacks.
    mPanels = {
        standard(u.pan_PopUpQu, u.pan_PopUpQu_lab_PopTitle, u.pan_PopUpQu_lab_PopQu, u.pan_PopUpQu_lab_PopQuTips,
                 u.pan_PopUpQu_btn_ConfirmQu, u.pan_PopUpQu_btn_CancelQu, u.pan_PopUpQu_btn_ConfirmCon),
        standard(u.pan_PopUpHeart, u.pan_PopUpHeart_lab_PopTitle, u.pan_PopUpHeart_lab_PopQu,
                 u.pan_PopUpHeart_lab_PopQuTips, u.pan_PopUpHeart_btn_ConfirmQu, u.pan_PopUpHeart_btn_CancelQu,
                 u.pan_PopUpHeart_btn_ConfirmCon),
        same(u.pan_LBSQuery),
        standard(u.pan_LBSWrongAnd, u.pan_LBSWrongAnd_lab_PopTitle, nullptr, nullptr, nullptr, nullptr,
                 u.pan_LBSWrongAnd_btn_ConfirmCon),
        standard(u.pan_LBSWrongios, u.pan_LBSWrongios_lab_PopTitle, u.pan_LBSWrongios_lab_PopQu,
                 u.pan_LBSWrongios_lab_PopQuTips, u.pan_LBSWrongios_btn_ConfirmQu, u.pan_LBSWrongios_btn_CancelQu,
                 u.pan_LBSWrongios_btn_ConfirmCon),
        same(u.pan_KoShare),
        same(u.pan_CpShare),
        same(u.pan_Update),
        same(u.pan_NotEnough),
        same(u.pan_ChangeTask),
        standard(u.pan_PVPTips, u.pan_PVPTips_lab_PopTitle, u.pan_PVPTips_lab_PopQu, u.pan_PVPTips_lab_PopQuTips,
                 u.pan_PVPTips_btn_ConfirmQu, u.pan_PVPTips_btn_CancelQu, u.pan_PVPTips_btn_ConfirmCon),
        same(u.pan_SysMailDetail),
        same(u.pan_KoPVPQu),
        same(u.pan_CpPVPQu),
        standard(u.pan_PVENews, u.pan_PVENews_lab_PopTitle, u.pan_PVENews_lab_PopQu, u.pan_PVENews_lab_PopQuTips,
                 u.pan_PVENews_btn_ConfirmQu, u.pan_PVENews_btn_CancelQu, u.pan_PVENews_btn_ConfirmCon),
        same(u.pan_DiamondReward),
        standard(u.pan_ActiveGiftTips_new, u.pan_ActiveGiftTips_new_lab_PopTitle, u.pan_ActiveGiftTips_new_lab_PopQu,
                 u.pan_ActiveGiftTips_new_lab_PopQuTips, u.pan_ActiveGiftTips_new_btn_ConfirmQu,
                 u.pan_ActiveGiftTips_new_btn_CancelQu, u.pan_ActiveGiftTips_new_btn_ConfirmCon),
        same(u.pan_ActiveGiftTips),
        standard(u.pan_ActiveGiftListTips, u.pan_ActiveGiftListTips_lab_PopTitle, u.pan_ActiveGiftListTips_lab_PopQu,
                 u.pan_ActiveGiftListTips_lab_PopQuTips, u.pan_ActiveGiftListTips_btn_ConfirmQu,
                 u.pan_ActiveGiftListTips_btn_CancelQu, u.pan_ActiveGiftListTips_btn_ConfirmCon),
        standard(u.pan_BonusReceiveTip, nullptr, u.pan_BonusReceiveTip_lab_PopQu, nullptr,
                 u.pan_BonusReceiveTip_btn_ConfirmQu, u.pan_BonusReceiveTip_btn_CancelQu,
                 u.pan_BonusReceiveTip_btn_ConfirmCon),
        standard(u.pan_StageRes, u.pan_StageRes_lab_PopTitle, u.pan_StageRes_lab_PopQu, u.pan_StageRes_lab_PopQuTips,
                 u.pan_StageRes_btn_ConfirmQu, u.pan_StageRes_btn_CancelQu, u.pan_StageRes_btn_ConfirmCon),
        same(u.pan_CpReturn),
        same(u.pan_KoReturn),
        standard(u.pan_CollectstarDetail, u.pan_CollectstarDetail_lab_PopTitle, u.pan_CollectstarDetail_lab_PopQu,
                 u.pan_CollectstarDetail_lab_PopQuTips, u.pan_CollectstarDetail_btn_ConfirmQu,
                 u.pan_CollectstarDetail_btn_CancelQu, u.pan_CollectstarDetail_btn_ConfirmCon),
    };
    // What some panels have beyond the three texts and buttons.
    mPanels[kWrongIosType].setting = u.btn_Setting;
    mPanels[kWrongIosType].back = u.btn_Back;
    // No other entry gets a check box, so for the remaining types SetCheckBox leaves mCheckBox
    // null and presses give the plain result codes.
    mPanels[kQuestionType].checkBox = u.cb_checkbox;
    // The user picture and its placeholder are set as a pair. SetHeartImg relies on this: it tests
    // only the user picture before it uses both.
    mPanels[kAvatarType].user = u.pan_PopUpHeart_pic_User;
    mPanels[kAvatarType].placeholder = u.pan_PopUpHeart_pic_Defaule;
    mPanels[kPvpTipsType].user = u.pan_PVPTips_pic_User;
    mPanels[kPvpTipsType].placeholder = u.pan_PVPTips_pic_Defaule;

    ReadGiftBoxes();
    // The activity page reaches the boxes through the panel.
    u.pan_ActiveGiftTips_new->mUserPointer = &mGiftBoxes;
    // Deleting first keeps a second binding from leaking the helper; on the first one the pointer
    // is null and the delete does nothing.
    delete mMaxStarHelper;
    mMaxStarHelper = new MaxStarHelperController(u.pan_CollectstarDetail, nullptr);
}

void MessageBoxGUIImpl::ShowMessage(const MessageInfo& info) {
    // A result left over from a stay-open confirm belongs to the request before.
    mClosing = false;
    // Must come before SetButton, which works on the button pointers that this call takes from the
    // table.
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
    // Runs after the special panels, so that a title they set or clear is already counted.
    ShowTitleBand();
}

void MessageBoxGUIImpl::ShowTitleBand() {
    // A caller may fill or empty the title after the box is shown (GetMessageTextControl), so the frame
    // update asks again.
    const MessagePanel* parts = Parts(static_cast<uint32_t>(mCurrentType));
    const ZoGUILabel* title = parts != nullptr ? parts->title : nullptr;
    // A panel without a title label, a hidden title and an empty title all count as untitled.
    const bool titled = title != nullptr && title->mVisible && !title->GetTextA().empty();
    ZoGUIPicture* band = mUi.pic_BoxTitleBand;
    // Leaves early when the band already matches, so the call made in each frame shows or hides it
    // only on a change.
    if (band == nullptr || band->mVisible == titled) return;
    if (titled) {
        band->Show(false);
    } else {
        band->Hide(false);
    }
}

// Makes one panel current and hands out the texts by position. A type of kTypeCount or more hides
// the panels and leaves no buttons and no labels.
void MessageBoxGUIImpl::InitShowMessage(unsigned type, std::vector<std::string> texts) {
    for (uint32_t i = 0; i < kTypeCount; ++i) {
        ZoGUIPanel* panel = mPanels[i].panel;
        if (i == type) {
            panel->Show(false);
            panel->SetShowAnimPlay();
            // The derived panel plays its show animation along with the message panel;
            // OnEventButtonClick looks at this panel's animation to ignore early presses.
            mUi.DerivedPanel->SetShowAnimPlay();
        } else {
            panel->Hide(false);
        }
    }
    mCurrentType = int32_t(type);
    // Stands in for a type outside the table. It is static so that the reference below stays
    // valid, and its null pointers clear the buttons of the request before.
    static const MessagePanel kNone;
    const MessagePanel& current = type < kTypeCount ? mPanels[type] : kNone;
    mConfirmBtn = current.confirm;
    mCancelBtn = current.cancel;
    mSingleBtn = current.single;
    mSettingBtn = current.setting;
    mBackBtn = current.back;
    // The single button may still be disabled from earlier use. Setting the flag alone raises no
    // event, so OnActivate is called by hand to let the button react to being enabled.
    if (mSingleBtn != nullptr && !mSingleBtn->mEnable) {
        mSingleBtn->mEnable = true;
        ZoGUIEventArgs enabled(mSingleBtn, 0, 0);
        mSingleBtn->OnActivate(enabled);
    }
    mTextLabels.clear();
    // Texts are matched to the labels that exist, main text first, then title, then tips. Type 3
    // has only a title, so its first text becomes the title; type 19 has only the main text.
    for (ZoGUILabel* label : {current.text, current.title, current.tips}) {
        if (label != nullptr) {
            mTextLabels.push_back(label);
        }
    }
    // Labels without a text are hidden, and surplus texts are skipped. On a panel with all three
    // labels, two texts fill the main text and the title and hide the tips.
    for (size_t i = 0; i < mTextLabels.size(); ++i) {
        if (i < texts.size()) {
            mTextLabels[i]->SetTextA(texts[i]);
            mTextLabels[i]->Show(false);
        } else {
            mTextLabels[i]->Hide(false);
        }
    }
    // Needs the whole list, since the texts after the first have no label on this panel.
    if (type == kBonusTipType) {
        InitBonusTip(texts);
    }
}

// A kind of -1 means no button. Kinds (3, 4) show confirm and cancel, (3, -1) shows the single
// button, and (-1, -1) shows none of the three. The setting button is hidden in the two-button
// case and otherwise left as it is; the back button is not touched.
void MessageBoxGUIImpl::SetButton(int kind1, int kind2) {
    auto caption = [](ZoGUIButton* button, int kind) {
        // Some panels lack a button, as type 3 does with confirm and cancel, so null is skipped.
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

// Decides which result codes a press will give, because CheckResult looks only at mCheckBox.
// Without a check box in the panel, or with state -1, the pointer ends up null.
void MessageBoxGUIImpl::SetCheckBox(unsigned type, int state) {
    const MessagePanel* parts = Parts(type);
    mCheckBox = parts != nullptr ? parts->checkBox : nullptr;
    if (mCheckBox == nullptr) {
        return;
    }
    if (state == -1) {
        HideControl(mCheckBox);
        mCheckBox = nullptr;
    } else if (state == 0 || state == 1) {
        mCheckBox->Show(false);
        // The state is inverted: 0 shows the box ticked and 1 shows it unticked.
        mCheckBox->SetChecked(state == 0, true);
    }
}

void MessageBoxGUIImpl::SetHeartImg(unsigned type, const std::string&) {
    const MessagePanel* parts = Parts(type);
    // Only types 1 and 10 have a user picture; a request of another type that names an image
    // changes nothing here.
    if (parts == nullptr || parts->user == nullptr) {
        return;
    }
    // Only an avatar in the avatar cache is shown; without one the placeholder stands in.
    parts->user->Hide(false);
    parts->placeholder->Show(false);
}

// Counts only labels that exist, in the order InitShowMessage uses, so n is also the index of the
// request's text for that label. For type 3, n = 0 gives the title and n = 1 gives null. A
// negative n gives null too.
ZoGUILabel* MessageBoxGUIImpl::GetMessageTextControl(unsigned type, int n) {
    const MessagePanel* parts = Parts(type);
    if (parts == nullptr) {
        return nullptr;
    }
    int index = 0;
    for (ZoGUILabel* label : {parts->text, parts->title, parts->tips}) {
        if (label != nullptr) {
            if (index == n) {
                return label;
            }
            ++index;
        }
    }
    return nullptr;
}

// Leaves mClosing and mResult alone. A close that follows no press therefore ends without a report
// to the queue.
void MessageBoxGUIImpl::CloseMessageBox() {
    if (ZoGUIPanel* current = GetCurrentPanel()) {
        current->SetHideAnimPlay();
    }
    mUi.DerivedPanel->SetHideAnimPlay();
}

void MessageBoxGUIImpl::PlaySFX(int id) {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    // A missing sound never holds up the box: with no manager, with effects switched off or with
    // an empty file name the call just returns.
    if (audio == nullptr || !audio->mSFXEnable || audio->mSFXManager == nullptr) {
        return;
    }
    const std::string& file = SoundConfig::GetSfxSound(id);
    if (file.empty()) {
        return;
    }
    const int16_t handle = audio->mSFXManager->AddSFX(file, 0);
    // A negative handle means the effect was not added, so there is nothing to play.
    if (handle >= 0) {
        audio->mSFXManager->Play(handle, false);
    }
}

// Picks one of three codes. A confirm gives 0 without a check box, 10 when it is ticked and 11
// when it is not; a cancel gives 1, 12 or 13.
int MessageBoxGUIImpl::CheckResult(int plain, int checked, int unchecked) const {
    if (mCheckBox == nullptr) {
        return plain;
    }
    return mCheckBox->mChecked ? checked : unchecked;
}

void MessageBoxGUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // Presses while the box is still coming in or going out are ignored.
    if (mUi.DerivedPanel->mAnimKeyCtrl->WasPlay()) {
        return;
    }
    ZoGUIControl* sender = args.mSender;
    ZoGUIPanel* current = GetCurrentPanel();
    // Needed before the comparisons below: button pointers of controls the panel lacks are null,
    // so a null sender would match one of them and count as a press.
    if (sender == nullptr) {
        return;
    }
    if (sender == mConfirmBtn || sender == mSingleBtn) {
        PlaySFX(kSfxConfirm);
        mClosing = true;
        mResult = CheckResult(kResultConfirm, kResultConfirmChecked, kResultConfirmUnchecked);
        // On a stay-open panel the result goes out through OnNewConfirmClicked and nothing is
        // hidden. mClosing stays raised until ShowMessage or ForgetResult clears it.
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
        // A gift box press plays its animations inside the open box, so it must return before the
        // close below.
        OnGiftBoxPress(sender);
        return;
    }
    CloseMessageBox();
    // A panel without hide keys ends at once and raises no animation stop: report now, or the
    // queue would wait for it for ever.
    if (mClosing && !HasHideKeys(current)) {
        // Cleared before the call, so that a stop event or a new request coming from inside it
        // does not find this result still pending.
        mClosing = false;
        if (PopupGUI::self != nullptr) {
            PopupGUI::self->OnConfirmClicked(mResult);
        }
    }
}

void MessageBoxGUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    ZoGUIAnimEventArgs* anim = dynamic_cast<ZoGUIAnimEventArgs*>(&args);
    // An event that carries no animation data counts as kind 0.
    const uint32_t kind = anim ? anim->mEventID : 0;
    ZoGUIPanel* current = GetCurrentPanel();
    if (sender != current || current == nullptr) {
        // Stops of other controls, the derived panel's included, land here. Those that are not a
        // gift box's start animation have no effect on the boxes.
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
    // The queue hears of each stop, whichever control it came from, and only after a pending
    // result has been delivered.
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->OnAnimStop(sender);
    }
}

void MessageBoxGUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    // A hide event from another control must not tell the queue that the whole box has gone.
    if (args.mSender == this && PopupGUI::self != nullptr) {
        PopupGUI::self->OnHide();
    }
}

void MessageBoxGUIImpl::OnEventShow(ZoGUIEventArgs&) {}

void MessageBoxGUIImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    // The queue and the stage list both get the event; neither one's handling keeps it from the
    // other.
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->OnListBoxItemShow(args);
    }
    if (mMaxStarHelper != nullptr) {
        mMaxStarHelper->OnEventListBoxItemShow(args);
    }
}

}  // namespace VeyGame
