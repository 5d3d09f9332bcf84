// The result page's photo studio on its share page: from the source chooser the player takes a
// camera shot or picks a picture from the album, chooses a frame for it and keeps the composed
// photo in the album. The camera's lower bar slides away four seconds after the finger lifts.
#include <cstddef>
#include <iterator>
#include <string>

#include "AccountsComp.h"
#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "PhotoCreator.h"
#include "PhotoStudio.h"
#include "ResultShareSteps.h"
#include "ScoreAccountsImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace VeyGame {

namespace {

// The instance can be null, which is why Save2Album and BackToShare test it before use.
ZoGUICameraManager* StudioCameras() { return ZoGUICameraManager::sInstance; }

bool StudioCameraAvailable(std::int32_t env) { return PhotoStudio::CameraAvailable(env); }

void ShowStudioControl(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

bool StudioVisible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }

}  // namespace

// The choose-source and preview stages have no top bar, so ChangeSharePanel hides both top bars
// there. The maps only point at the bound controls and must be filled again when the binding
// changes.
void ScoreAccountsImpl::InitSharePanelMap() {
    mTopSharePanels.clear();
    mBottomSharePanels.clear();
    mTopSharePanels[kStageShare] = mUi.pan_ShareUP;
    mTopSharePanels[kStageCamera] = mUi.pan_PhotoUP;
    mBottomSharePanels[kStageShare] = mUi.pan_ShareDown;
    mBottomSharePanels[kStageChooseSource] = mUi.pan_Select;
    mBottomSharePanels[kStageCamera] = mUi.pan_PhotoDown;
    mBottomSharePanels[kStagePreview] = mUi.pan_PreviewDown;
}

// The target is the bar's top plus its height: a bar at y 600 that is 200 tall gets 800. It is
// worked out once, from the layout at the time of the call, so position and size have to be
// settled before.
void ScoreAccountsImpl::SetSelectPanelAnim() {
    const ZoVector2 at = mUi.pan_Opiton->mRenderPT.ToReal(mUi.pan_Opiton->mAcceptPTLS);
    const ZoVector2 size = mUi.pan_Opiton->mRenderSZ.ToReal(mUi.pan_Opiton->mAcceptSZLS);
    PhotoStudio::SetSlideKeys(mUi.pan_Opiton, 7, at.y + size.y);
}

void ScoreAccountsImpl::SetDownPanelAnim() {
    const ZoGUIPanel* bottom = mUi.pan_DownBG;
    // The target is the background's own y, with no height added, unlike the option bar's.
    PhotoStudio::SetSlideKeys(mUi.pan_DownAni, 15, bottom->mRenderPT.ToReal(bottom->mAcceptPTLS).y);
}

// Callers set mShareStage first. A stage without an entry in a map hides all of that map's bars:
// at stage 2 both top bars go and pan_Select is the one bar left.
void ScoreAccountsImpl::ChangeSharePanel() {
    for (auto* panels : {&mTopSharePanels, &mBottomSharePanels}) {
        for (const auto& [stage, panel] : *panels) ShowStudioControl(panel, stage == mShareStage);
    }
}

void ScoreAccountsImpl::SetControlAcceptHits(ZoGUIControl* control, bool accept) {
    PhotoStudio::SetAcceptHitsRecur(control, accept);
}

// The icon row is switched through its parent, so whatever surrounds the list comes and goes with
// it.
void ScoreAccountsImpl::ShowFramePicker(bool show) {
    ShowStudioControl(mUi.swip_picSelect, show);
    ShowStudioControl(mUi.LBR_iconSelect->mParent, show);
}

// Puts the share page into its starting state whatever the last visit left behind: share stage,
// first frame, default photo, no picture area. The frame index, the swiper's page and the icon
// marks must agree, so all three start from 0.
void ScoreAccountsImpl::OpenStudio() {
    ShowStudioControl(mUi.pic_PhotoExtent, false);
    ShowStudioControl(mUi.pan_TopBG, true);
    mSelectedFrame = 0;
    ShowStudioControl(mUi.btn_Album, false);
    mShareStage = kStageShare;
    ChangeSharePanel();
    ShowFramePicker(false);
    mUi.swip_picSelect->SetCurrPage(0, false);
    ShowStudioControl(mUi.pan_Photo, true);
    ShowStudioControl(mUi.pan_share, false);
    // The list is emptied first, or each opening would add another set of icons. It then gets one
    // row per swiper page, and none when the swiper has no pages.
    mUi.LBR_iconSelect->DelItemAll();
    const long frames = mUi.swip_picSelect->GetPageCount();
    if (frames > 0) mUi.LBR_iconSelect->AddItem(0, static_cast<unsigned long>(frames));
    // The frames are chosen from the icon row; the swiper itself takes no finger.
    SetControlAcceptHits(mUi.swip_picSelect, false);
}

void ScoreAccountsImpl::CreatePhoto(int) { ResultShareSteps::CreatePhoto(this, mUi.pan_Photo); }

void ScoreAccountsImpl::Save2Album() {
    // The photo has to be composed first, as the bytes saved below are read from the photo
    // creator. An empty photo is not passed to the album.
    CreatePhoto(0);
    PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo != nullptr && StudioCameras() != nullptr && photo->GetPhoto().GetLength() > 0) {
        StudioCameras()->Save2Album(photo->GetPhoto().GetData(),
                                    static_cast<std::uint32_t>(photo->GetPhoto().GetLength()));
    }
    mUi.lab_SaveTips->Hide(false);
    mUi.lab_SaveTips->Show(false);
    mUi.lab_SaveTips->SetShowAnimPlay();
}

// Only remembers the source; OnOptionBarHidden opens it once the option bar has gone.
void ScoreAccountsImpl::SetCameraType() { mCameraEnv = PhotoStudio::FirstCameraSource(); }

void ScoreAccountsImpl::SwitchCamera() {
    mCameraEnv = PhotoStudio::SwitchCameraSource(mUi.pic_PhotoExtent, mCameraEnv);
}

// The index picks both the row and the icon within it, since row n shows only its child n: index 1
// means the second row's pan_icon2.
void ScoreAccountsImpl::SetSmallIconbyIndex(int index, bool selected) {
    if (index < 0) return;
    ZoGUIListBoxAdvItem* item = mUi.LBR_iconSelect->GetItem(static_cast<unsigned long>(index));
    // A row that is not showing can be skipped, because OnEventListBoxItemShow sets its mark when
    // it appears.
    if (item == nullptr || !item->mVisible) return;
    tpl_FrameIconBinder row;
    if (!row.Bind(item)) return;
    const tpl_FrameIconBinder::pan_icon1Shape* icons[] = {&row.pan_icon1, &row.pan_icon2, &row.pan_icon3};
    // There are three icons, so a row at index 3 or above has nothing to mark.
    if (static_cast<std::size_t>(index) >= std::size(icons)) return;
    const tpl_FrameIconBinder::pan_icon1Shape& icon = *icons[index];
    ShowStudioControl(icon.pic_higtlight, selected);
    ShowStudioControl(icon.pic_iconL, selected);
    ShowStudioControl(icon.pic_iconS, !selected);
    icon.labc_title->SetIndex(selected ? 1 : 0);
}

void ScoreAccountsImpl::OpenPhotoSource(std::int32_t env) { PhotoStudio::OpenSource(mUi.pic_PhotoExtent, env); }

// Hiding the album button matters beyond its looks: UpdateAutoHide does not count while that
// button is visible.
void ScoreAccountsImpl::RestoreCameraBar() {
    ShowStudioControl(mUi.btn_Album, false);
    PhotoStudio::ShowBarAtTop(mUi.pan_DownAni);
}

// Sets the stage but leaves the bars alone, so callers follow it with ChangeSharePanel.
void ScoreAccountsImpl::BackToShare() {
    if (StudioCameras() != nullptr) StudioCameras()->ResetCamera();
    ShowStudioControl(mUi.pic_PhotoExtent, false);
    ShowStudioControl(mUi.pan_Photo, true);
    ShowStudioControl(mUi.pan_TopBG, true);
    ShowFramePicker(false);
    ShowPlayerAction(true);
    mShareStage = kStageShare;
}

// Second half of a choice in the source chooser. The tap stored the stage and started the bar's
// hide animation; the bar's hide event leads here through OnStudioHide, and only now is a camera
// or the album opened.
void ScoreAccountsImpl::OnOptionBarHidden() {
    switch (mShareStage) {
        case kStageShare:
            ShowStudioControl(mUi.pic_PhotoExtent, false);
            ShowStudioControl(mUi.pan_Photo, true);
            ShowStudioControl(mUi.pan_TopBG, true);
            ShowFramePicker(false);
            ShowPlayerAction(true);
            break;
        case kStagePreview:
            // The picture area must be visible before the source opens, since OnEventCameraDone
            // ignores results that arrive while it is hidden.
            ShowStudioControl(mUi.pic_PhotoExtent, true);
            OpenPhotoSource(ZoGUICameraManager::kEnvLibrary);
            SetControlAcceptHits(mUi.pic_PhotoExtent, true);
            ShowStudioControl(mUi.pan_TopBG, false);
            ChangeSharePanel();
            // A picture from the album can only be chosen again; btn_ReCap is for a shot, and the
            // shutter button shows it instead.
            ShowStudioControl(mUi.btn_ReCap, false);
            ShowStudioControl(mUi.btn_ReChoose, true);
            ShowStudioControl(mUi.pan_Photo, false);
            ShowFramePicker(true);
            ShowPlayerAction(false);
            break;
        case kStageCamera:
            ChangeSharePanel();
            ShowStudioControl(mUi.pic_PhotoExtent, true);
            // mCameraEnv was set by SetCameraType when btn_photoDown was tapped.
            OpenPhotoSource(mCameraEnv);
            SetControlAcceptHits(mUi.pic_PhotoExtent, false);
            ShowStudioControl(mUi.pan_TopBG, false);
            ShowStudioControl(mUi.pan_Photo, false);
            ShowFramePicker(true);
            ShowPlayerAction(false);
            // The tap had stopped the countdown, so the bar gets its full delay from this moment.
            mAutoHideRunning = true;
            mAutoHideTime = 0.0f;
            break;
        default:
            break;
    }
    // With pan_Select hidden, its next showing makes OnStudioShow slide the option bar in again.
    ShowStudioControl(mUi.pan_Select, false);
}

void ScoreAccountsImpl::OnStudioShow(ZoGUIControl* sender) {
    if ((sender == mUi.btn_CpShare || sender == mUi.btn_KoShare) && sender->mEnable) {
        ShowStudioControl(mUi.pic_AniShare, true);
    } else if (sender == mUi.pan_Select && !mUi.pan_Opiton->mVisible) {
        // The chooser comes with its option bar sliding in.
        mUi.pan_Opiton->Show(true);
    } else {
        PhotoStudio::EnableShownBar(mUi, sender);
    }
}

void ScoreAccountsImpl::OnStudioHide(ZoGUIControl* sender) {
    if (sender == mUi.pan_Opiton) {
        OnOptionBarHidden();
    } else if (sender == mUi.pan_DownAni) {
        // The album button stands in for the hidden bar: tapping it brings the bar back, and while
        // it shows the countdown rests.
        ShowStudioControl(mUi.btn_Album, true);
    } else if (sender == mUi.pan_shareto) {
        // Covers every way the share page gets hidden, not just HideShareToPanel.
        ShowStudioControl(mUi.pan_bonus, true);
    }
}

bool ScoreAccountsImpl::HandleStudioClick(ZoGUIControl* sender) {
    // The stage changes at once, but the bars and the photo source wait for OnOptionBarHidden.
    auto slideOptionsAway = [this](std::int32_t stage) {
        mShareStage = stage;
        mUi.pan_Opiton->SetHideAnimPlay();
    };
    if (sender == mUi.btn_cancel) {
        slideOptionsAway(kStageShare);
    } else if (sender == mUi.btn_picDown) {
        slideOptionsAway(kStagePreview);
    } else if (sender == mUi.btn_photoDown) {
        SetCameraType();
        // The stage becomes the camera's before the option bar has gone, so a running countdown
        // would already use up the lower bar's time during the slide.
        mAutoHideRunning = false;
        mAutoHideTime = 0.0f;
        slideOptionsAway(kStageCamera);
    } else if (sender == mUi.btn_CameraChan) {
        // Stays off until OnEventCameraDone turns it on again, so a second switch cannot start
        // during the first.
        SetControlActive(mUi.btn_CameraChan, false);
        SwitchCamera();
    } else if (sender == mUi.btn_PressCa) {
        RestoreCameraBar();
        if (StudioCameras() != nullptr) StudioCameras()->CloseCamera(true);
        mShareStage = kStagePreview;
        ChangeSharePanel();
        SetControlAcceptHits(mUi.pic_PhotoExtent, true);
        ShowStudioControl(mUi.btn_ReCap, true);
        ShowStudioControl(mUi.btn_ReChoose, false);
        // Hiding first makes the show a real change even if the flash of the previous shot is
        // still up.
        mUi.pic_AniCaremeShine->Hide(false);
        mUi.pic_AniCaremeShine->Show(true);
        if (mAccountsComp != nullptr && mAccountsComp->GetEntity() != nullptr) {
            Talum::Event shot(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
            mAccountsComp->GetEntity()->OnEvent(&shot);
        }
    } else if (sender == mUi.btn_CancelCa || sender == mUi.btn_AndroidCancel) {
        RestoreCameraBar();
        BackToShare();
        ChangeSharePanel();
    } else if (sender == mUi.btn_Androidchoose) {
        if (StudioCameraAvailable(ZoGUICameraManager::kEnvLibrary))
            StudioCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
        // Retaking, choosing again and a cancelled pick all reopen mCameraEnv, so from here on
        // they lead to the library.
        mCameraEnv = ZoGUICameraManager::kEnvLibrary;
    } else if (sender == mUi.btn_AndroidOk || sender == mUi.btn_Use) {
        // The buttons go off before saving, so that a second tap does not store the photo twice.
        if (sender == mUi.btn_AndroidOk) {
            SetControlActive(mUi.btn_AndroidOk, false);
            SetControlActive(mUi.btn_AndroidCancel, false);
            SetControlActive(mUi.btn_Androidchoose, false);
            RestoreCameraBar();
        } else {
            SetControlActive(mUi.btn_Use, false);
            SetControlActive(mUi.btn_ReCap, false);
        }
        mShareStage = kStageShare;
        ChangeSharePanel();
        ShowStudioControl(mUi.pan_TopBG, true);
        // Only the icon row goes; the swiper with the chosen frame stays, which
        // ShowFramePicker(false) would also hide.
        ShowStudioControl(mUi.LBR_iconSelect->mParent, false);
        SetControlAcceptHits(mUi.pic_PhotoExtent, false);
        Save2Album();
    } else if (sender == mUi.btn_ReCap || (sender == mUi.btn_ReChoose && mCameraEnv != ZoGUICameraManager::kEnvNone)) {
        OpenPhotoSource(mCameraEnv);
        SetControlAcceptHits(mUi.pic_PhotoExtent, false);
        mShareStage = kStageCamera;
        ChangeSharePanel();
        mAutoHideRunning = true;
        mAutoHideTime = 0.0f;
    } else if (sender == mUi.btn_ReChoose) {
        BackToShare();
        ChangeSharePanel();
    } else if (sender == mUi.btn_choose) {
        RestoreCameraBar();
        SetControlAcceptHits(mUi.pic_PhotoExtent, true);
        mShareStage = kStagePreview;
        ChangeSharePanel();
        ShowStudioControl(mUi.btn_ReCap, false);
        ShowStudioControl(mUi.btn_ReChoose, true);
        ShowStudioControl(mUi.pan_TopBG, false);
        if (StudioCameraAvailable(ZoGUICameraManager::kEnvLibrary))
            StudioCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
    } else if (sender == mUi.btn_Album) {
        ShowStudioControl(mUi.btn_Album, false);
        mUi.pan_DownAni->Show(false);
        mUi.pan_DownAni->SetShowAnimPlay();
        // Starting below zero gives the returning bar 4.5 seconds with the 4 second delay, unless
        // a finger lift sets the count back to 0.
        mAutoHideTime = -0.5f;
    } else {
        return false;
    }
    return true;
}

// Any tap inside the icon list counts as handled, even one that changes nothing.
bool ScoreAccountsImpl::HandleFrameClick(ZoGUIControl* sender) {
    if (sender == nullptr || !IsWithin(sender, mUi.LBR_iconSelect)) return false;
    ZoGUIListBoxAdvItem* item = mUi.LBR_iconSelect->GetItem(sender);
    if (item == nullptr) return true;
    const int index = item->mIndex;
    const int last = static_cast<int>(mUi.LBR_iconSelect->GetItemCount()) - 1;
    // The last row cannot be chosen: of four rows, 0 to 2 react and 3 does not.
    if (index == mSelectedFrame || index == last) return true;
    // The old mark is removed while mSelectedFrame still holds its index.
    SetSmallIconbyIndex(mSelectedFrame, false);
    mSelectedFrame = index;
    SetSmallIconbyIndex(index, true);
    mUi.swip_picSelect->SetCurrPage(index, false);
    return true;
}

void ScoreAccountsImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.LBR_iconSelect) return;
    const auto index = static_cast<int>(args.mParam1);
    // The second parameter carries the row's address as a number.
    auto* item = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (item == nullptr) return;
    int position = 0;
    // Each row is built with the whole set of icons and keeps the one at its own index: row 2
    // shows child 2 and hides the others. The children's order therefore has to match pan_icon1 to
    // pan_icon3.
    for (ZoGUIControl* child : item->mChildren) {
        ShowStudioControl(child, position == index);
        ++position;
    }
    SetSmallIconbyIndex(index, index == mSelectedFrame);
}

// A cancel returns to the camera in mCameraEnv, or to the share stage when there is none. For
// example, a player who left the front camera for the album and cancels there is back at the front
// camera. Other results keep the stage.
void ScoreAccountsImpl::OnEventCameraDone(ZoGUIEventArgs& args) {
    BoundPage::OnEventCameraDone(args);
    if (args.mSender != mUi.pic_PhotoExtent || !StudioVisible(mUi.pic_PhotoExtent)) return;
    const auto* done = dynamic_cast<const ZoGUICameraEventArgs*>(&args);
    if (done != nullptr && done->mErrCode == ZoGUICameraManager::kErrCancel) {
        if (mCameraEnv != ZoGUICameraManager::kEnvNone) {
            OpenPhotoSource(mCameraEnv);
            SetControlAcceptHits(mUi.pic_PhotoExtent, false);
            mShareStage = kStageCamera;
        } else {
            BackToShare();
        }
        ChangeSharePanel();
    }
    SetControlActive(mUi.btn_CameraChan, true);
    // The count is not reset here, so it goes on from where it stood.
    mAutoHideRunning = true;
}

void ScoreAccountsImpl::UpdateAutoHide(float seconds) {
    // A visible album button means that the bar has already slid away.
    if (mShareStage != kStageCamera || StudioVisible(mUi.btn_Album)) return;
    PhotoStudio::AdvanceBarCountdown(mUi.pan_DownAni, seconds, mAutoHideDelay, mAutoHideTime, mAutoHideRunning);
}

void ScoreAccountsImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDown(args);
    mAutoHideRunning = false;
}

// Lifting the finger starts the delay afresh: a touch three seconds into the count gives the bar
// another full four. It runs on every stage, but UpdateAutoHide uses it only in the camera stage.
void ScoreAccountsImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseRise(args);
    mAutoHideRunning = true;
    mAutoHideTime = 0.0f;
}

}  // namespace VeyGame
