// The result page's photo studio on its share page: from the source chooser the player takes a
// camera shot or picks a picture from the album, chooses a frame for it and keeps the composed
// photo in the album. The camera's lower bar slides away four seconds after the finger lifts.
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

// May be null, so callers test it or ask StudioCameraAvailable first.
ZoGUICameraManager* StudioCameras() { return ZoGUICameraManager::sInstance; }

// Callers take a true result as leave to use StudioCameras() without a null test of their own.
bool StudioCameraAvailable(std::int32_t env) { return PhotoStudio::CameraAvailable(env); }

void ShowStudioControl(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

bool StudioVisible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }

}  // namespace

// Ties each stage to its panels. The top map has no entry for choosing a source or for the
// preview, so ChangeSharePanel shows no top panel at those stages. Clearing first drops old
// pointers when this runs again.
void ScoreAccountsImpl::InitSharePanelMap() {
    mTopSharePanels.clear();
    mBottomSharePanels.clear();
    mTopSharePanels[kStageShare] = m_pan_ShareUP;
    mTopSharePanels[kStageCamera] = m_pan_PhotoUP;
    mBottomSharePanels[kStageShare] = m_pan_ShareDown;
    mBottomSharePanels[kStageChooseSource] = m_pan_Select;
    mBottomSharePanels[kStageCamera] = m_pan_PhotoDown;
    mBottomSharePanels[kStagePreview] = m_pan_PreviewDown;
}

// Passes the bar's own bottom edge as the slide position: a bar at y 700 with height 200 gives
// 900. Both values are resolved to real coordinates first.
void ScoreAccountsImpl::SetSelectPanelAnim() {
    if (m_pan_Opiton == nullptr) return;
    const ZoVector2 at = m_pan_Opiton->mRenderPT.ToReal(m_pan_Opiton->mAcceptPTLS);
    const ZoVector2 size = m_pan_Opiton->mRenderSZ.ToReal(m_pan_Opiton->mAcceptSZLS);
    PhotoStudio::SetSlideKeys(m_pan_Opiton, 7, at.y + size.y);
}

// Here the slide position is the top of pan_DownBG, not an edge of the moving bar itself.
void ScoreAccountsImpl::SetDownPanelAnim() {
    auto* bottom = FindControl<ZoGUIPanel>(this, "pan_DownBG");
    if (m_pan_DownAni == nullptr || bottom == nullptr) return;
    PhotoStudio::SetSlideKeys(m_pan_DownAni, 15, bottom->mRenderPT.ToReal(bottom->mAcceptPTLS).y);
}

// Shows the panels registered for mShareStage and hides the rest, so the stage has to be set
// before the call.
void ScoreAccountsImpl::ChangeSharePanel() {
    for (auto* panels : {&mTopSharePanels, &mBottomSharePanels}) {
        for (const auto& [stage, panel] : *panels) ShowStudioControl(panel, stage == mShareStage);
    }
}

// Reaches the control's children as well, so one call covers everything inside it.
void ScoreAccountsImpl::SetControlAcceptHits(ZoGUIControl* control, bool accept) {
    PhotoStudio::SetAcceptHitsRecur(control, accept);
}

// The icon list is switched through its parent, so whatever surrounds the list appears and goes
// with it.
void ScoreAccountsImpl::ShowFramePicker(bool show) {
    ShowStudioControl(m_swip_picSelect, show);
    if (m_LBR_iconSelect != nullptr) ShowStudioControl(m_LBR_iconSelect->mParent, show);
}

// Puts the studio back to its start: share stage, first frame, photo panel visible, frame picker
// hidden.
void ScoreAccountsImpl::OpenStudio() {
    ShowStudioControl(m_pic_PhotoExtent, false);
    ShowStudioControl(m_pan_TopBG, true);
    // Reset before the icon row is rebuilt, because OnEventListBoxItemShow compares each item with
    // mSelectedFrame to decide which one is highlighted.
    mSelectedFrame = 0;
    ShowStudioControl(m_btn_Album, false);
    mShareStage = kStageShare;
    ChangeSharePanel();
    ShowFramePicker(false);
    if (m_swip_picSelect != nullptr) m_swip_picSelect->SetCurrPage(0, false);
    ShowStudioControl(m_pan_Photo, true);
    ShowStudioControl(m_pan_share, false);
    if (m_LBR_iconSelect != nullptr) {
        // Emptied first, so that opening the studio again does not add a second set of icons. The
        // new row has one item per swiper page, and none if there is no swiper.
        m_LBR_iconSelect->DelItemAll();
        const long frames = m_swip_picSelect != nullptr ? m_swip_picSelect->GetPageCount() : 0;
        if (frames > 0) m_LBR_iconSelect->AddItem(0, static_cast<unsigned long>(frames));
    }
    // The frames are chosen from the icon row; the swiper itself takes no finger.
    SetControlAcceptHits(m_swip_picSelect, false);
}

// The argument is ignored; the photo is composed from m_pan_Photo as it stands at the call.
void ScoreAccountsImpl::CreatePhoto(int) { ResultShareSteps::CreatePhoto(this, m_pan_Photo); }

// Composes the photo first, so the bytes read from PhotoCreator afterwards belong to the current
// picture and frame.
void ScoreAccountsImpl::Save2Album() {
    CreatePhoto(0);
    PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo != nullptr && StudioCameras() != nullptr && photo->GetPhoto().GetLength() > 0) {
        StudioCameras()->Save2Album(photo->GetPhoto().GetData(),
                                    static_cast<std::uint32_t>(photo->GetPhoto().GetLength()));
    }
    if (m_lab_SaveTips != nullptr) {
        // Hidden and shown again so that a second save replays the note. OnEventAnimStop hides it
        // at the end, and until then OnEventButtonClick ignores clicks.
        m_lab_SaveTips->Hide(false);
        m_lab_SaveTips->Show(false);
        m_lab_SaveTips->SetShowAnimPlay();
    }
}

void ScoreAccountsImpl::SetCameraType() { mCameraEnv = PhotoStudio::FirstCameraSource(); }

// The helper returns the source now in use, which is kept so that a later retake opens the same
// one.
void ScoreAccountsImpl::SwitchCamera() { mCameraEnv = PhotoStudio::SwitchCameraSource(m_pic_PhotoExtent, mCameraEnv); }

// Updates one frame icon. An index below zero, a missing item or a hidden one is skipped; a hidden
// item gets its look from OnEventListBoxItemShow when it appears.
void ScoreAccountsImpl::SetSmallIconbyIndex(int index, bool selected) {
    if (m_LBR_iconSelect == nullptr || index < 0) return;
    ZoGUIListBoxAdvItem* item = m_LBR_iconSelect->GetItem(static_cast<unsigned long>(index));
    if (item == nullptr || !item->mVisible) return;
    // Icon names count from 1 while indexes count from 0, so index 2 looks for "pan_icon3".
    ZoGUIControl* icon = FindControl<ZoGUIPanel>(item, "pan_icon" + std::to_string(index + 1));
    if (icon == nullptr) return;
    // The highlight and pic_iconL go with the selected state and pic_iconS with the other, so the
    // two icon pictures never show together.
    ShowStudioControl(FindControl<ZoGUIPicture>(icon, "pic_higtlight"), selected);
    ShowStudioControl(FindControl<ZoGUIPicture>(icon, "pic_iconL"), selected);
    ShowStudioControl(FindControl<ZoGUIPicture>(icon, "pic_iconS"), !selected);
    if (auto* title = FindControl<ZoGUILabelCondition>(icon, "labc_title")) title->SetIndex(selected ? 1 : 0);
}

void ScoreAccountsImpl::OpenPhotoSource(std::int32_t env) { PhotoStudio::OpenSource(m_pic_PhotoExtent, env); }

// Hiding the album button also lets UpdateAutoHide count again, since it waits while that button
// is visible.
void ScoreAccountsImpl::RestoreCameraBar() {
    ShowStudioControl(m_btn_Album, false);
    PhotoStudio::ShowBarAtTop(m_pan_DownAni);
}

// Sets the stage but does not switch the panels; each caller follows up with ChangeSharePanel.
void ScoreAccountsImpl::BackToShare() {
    if (StudioCameras() != nullptr) StudioCameras()->ResetCamera();
    ShowStudioControl(m_pic_PhotoExtent, false);
    ShowStudioControl(m_pan_Photo, true);
    ShowStudioControl(m_pan_TopBG, true);
    ShowFramePicker(false);
    ShowPlayerAction(true);
    mShareStage = kStageShare;
}

// Runs when the option bar has finished hiding. The clicked option stored its stage in mShareStage
// beforehand, and that stage decides what opens now.
void ScoreAccountsImpl::OnOptionBarHidden() {
    switch (mShareStage) {
        // The chooser was cancelled, so the plain share page returns.
        case kStageShare:
            ShowStudioControl(m_pic_PhotoExtent, false);
            ShowStudioControl(m_pan_Photo, true);
            ShowStudioControl(m_pan_TopBG, true);
            ShowFramePicker(false);
            ShowPlayerAction(true);
            break;
        case kStagePreview:
            ShowStudioControl(m_pic_PhotoExtent, true);
            // This stage is reached here through the album option, so the library is opened
            // whatever mCameraEnv holds.
            OpenPhotoSource(ZoGUICameraManager::kEnvLibrary);
            // An album picture takes touches, while the live camera below does not.
            SetControlAcceptHits(m_pic_PhotoExtent, true);
            ShowStudioControl(m_pan_TopBG, false);
            ChangeSharePanel();
            // A picture from the album is chosen again rather than taken again, so only
            // m_btn_ReChoose fits.
            ShowStudioControl(m_btn_ReCap, false);
            ShowStudioControl(m_btn_ReChoose, true);
            ShowStudioControl(m_pan_Photo, false);
            ShowFramePicker(true);
            ShowPlayerAction(false);
            break;
        case kStageCamera:
            ChangeSharePanel();
            ShowStudioControl(m_pic_PhotoExtent, true);
            // Uses the source that SetCameraType picked when the camera option was clicked.
            OpenPhotoSource(mCameraEnv);
            SetControlAcceptHits(m_pic_PhotoExtent, false);
            ShowStudioControl(m_pan_TopBG, false);
            ShowStudioControl(m_pan_Photo, false);
            ShowFramePicker(true);
            ShowPlayerAction(false);
            // The countdown starts only now that the camera view is open, and from zero.
            mAutoHideRunning = true;
            mAutoHideTime = 0.0f;
            break;
        default:
            break;
    }
    // The chooser goes at every stage once its bar has slid away.
    ShowStudioControl(m_pan_Select, false);
}

// Sets up whatever belongs to a control that has just appeared. Enabling the buttons here undoes
// the disabling done when a photo was accepted, so they work on the next visit.
void ScoreAccountsImpl::OnStudioShow(ZoGUIControl* sender) {
    if ((sender == m_btn_CpShare || sender == m_btn_KoShare) && sender->mEnable) {
        // The animated picture accompanies a share button only while that button is enabled.
        ShowStudioControl(m_pic_AniShare, true);
    } else if (sender == m_pan_PhotoDown) {
        SetControlActive(m_btn_AndroidOk, true);
        SetControlActive(m_btn_AndroidCancel, true);
        SetControlActive(m_btn_Androidchoose, true);
    } else if (sender == m_pan_PreviewDown) {
        SetControlActive(m_btn_Use, true);
        SetControlActive(m_btn_ReCap, true);
    } else if (sender == m_pan_Select && m_pan_Opiton != nullptr && !m_pan_Opiton->mVisible) {
        // The chooser comes with its option bar sliding in.
        m_pan_Opiton->Show(true);
    }
}

void ScoreAccountsImpl::OnStudioHide(ZoGUIControl* sender) {
    if (sender == m_pan_Opiton) {
        // The chosen stage opens only here, after the slide, and not at the click.
        OnOptionBarHidden();
    } else if (sender == m_pan_DownAni) {
        // With the lower bar gone, the album button is what brings it back.
        ShowStudioControl(m_btn_Album, true);
    } else if (sender == m_pan_shareto) {
        ShowStudioControl(m_pan_bonus, true);
    }
}

// Maps each studio button to a stage change and returns true. Any other sender gives false, which
// leaves the click to the page's own buttons.
bool ScoreAccountsImpl::HandleStudioClick(ZoGUIControl* sender) {
    // The stage must be stored before the slide starts, because OnOptionBarHidden reads it when
    // the bar has gone.
    auto slideOptionsAway = [this](std::int32_t stage) {
        mShareStage = stage;
        if (m_pan_Opiton != nullptr) m_pan_Opiton->SetHideAnimPlay();
    };
    if (sender == m_btn_cancel) {
        slideOptionsAway(kStageShare);
    } else if (sender == m_btn_picDown) {
        slideOptionsAway(kStagePreview);
    } else if (sender == m_btn_photoDown) {
        SetCameraType();
        // The countdown stays off during the slide; OnOptionBarHidden starts it with the camera
        // view.
        mAutoHideRunning = false;
        mAutoHideTime = 0.0f;
        slideOptionsAway(kStageCamera);
    } else if (sender == m_btn_CameraChan) {
        // Disabled until OnEventCameraDone, so a second switch cannot begin while the first is
        // still under way.
        SetControlActive(m_btn_CameraChan, false);
        SwitchCamera();
    } else if (sender == m_btn_PressCa) {
        // Puts the bar back while its panel is still on screen, so that the next camera stage
        // starts with it in place.
        RestoreCameraBar();
        if (StudioCameras() != nullptr) StudioCameras()->CloseCamera(true);
        mShareStage = kStagePreview;
        ChangeSharePanel();
        // The picture is now still, so it takes touches again, unlike the live view.
        SetControlAcceptHits(m_pic_PhotoExtent, true);
        // This picture came from the camera, so the player is offered a retake instead of a new
        // choice from the album.
        ShowStudioControl(m_btn_ReCap, true);
        ShowStudioControl(m_btn_ReChoose, false);
        if (m_pic_AniCaremeShine != nullptr) {
            // Hidden first so that the flash replays for every shot.
            m_pic_AniCaremeShine->Hide(false);
            m_pic_AniCaremeShine->Show(true);
        }
        if (mAccountsComp != nullptr && mAccountsComp->GetEntity() != nullptr) {
            Talum::Event shot(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
            mAccountsComp->GetEntity()->OnEvent(&shot);
        }
    } else if (sender == m_btn_CancelCa || sender == m_btn_AndroidCancel) {
        RestoreCameraBar();
        BackToShare();
        ChangeSharePanel();
    } else if (sender == m_btn_Androidchoose) {
        if (StudioCameraAvailable(ZoGUICameraManager::kEnvLibrary))
            StudioCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
        // The library becomes the current source, so m_btn_ReCap and a cancelled pick both reopen
        // it.
        mCameraEnv = ZoGUICameraManager::kEnvLibrary;
    } else if (sender == m_btn_AndroidOk || sender == m_btn_Use) {
        if (sender == m_btn_AndroidOk) {
            // Disabled before saving, so a quick second tap cannot save the photo twice.
            // OnStudioShow enables them when the panel appears again.
            SetControlActive(m_btn_AndroidOk, false);
            SetControlActive(m_btn_AndroidCancel, false);
            SetControlActive(m_btn_Androidchoose, false);
            RestoreCameraBar();
        } else {
            SetControlActive(m_btn_Use, false);
            SetControlActive(m_btn_ReCap, false);
        }
        mShareStage = kStageShare;
        ChangeSharePanel();
        ShowStudioControl(m_pan_TopBG, true);
        // Only the icon row is hidden. The swiper stays visible, so the chosen frame is still on
        // the page when the photo is composed.
        if (m_LBR_iconSelect != nullptr) ShowStudioControl(m_LBR_iconSelect->mParent, false);
        SetControlAcceptHits(m_pic_PhotoExtent, false);
        // Comes last, after the icon row and the stage panels have been switched.
        Save2Album();
    } else if (sender == m_btn_ReCap || (sender == m_btn_ReChoose && mCameraEnv != ZoGUICameraManager::kEnvNone)) {
        // Returns to the live source, where the picture takes no touches and the bar's countdown
        // starts anew.
        OpenPhotoSource(mCameraEnv);
        SetControlAcceptHits(m_pic_PhotoExtent, false);
        mShareStage = kStageCamera;
        ChangeSharePanel();
        mAutoHideRunning = true;
        mAutoHideTime = 0.0f;
    } else if (sender == m_btn_ReChoose) {
        // There is no camera source to go back to, so choosing again leads to the share page.
        BackToShare();
        ChangeSharePanel();
    } else if (sender == m_btn_choose) {
        // Leaves the camera for the album in one step, without passing through the source chooser.
        RestoreCameraBar();
        SetControlAcceptHits(m_pic_PhotoExtent, true);
        mShareStage = kStagePreview;
        ChangeSharePanel();
        ShowStudioControl(m_btn_ReCap, false);
        ShowStudioControl(m_btn_ReChoose, true);
        ShowStudioControl(m_pan_TopBG, false);
        if (StudioCameraAvailable(ZoGUICameraManager::kEnvLibrary))
            StudioCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
    } else if (sender == m_btn_Album) {
        ShowStudioControl(m_btn_Album, false);
        if (m_pan_DownAni != nullptr) {
            m_pan_DownAni->Show(false);
            m_pan_DownAni->SetShowAnimPlay();
        }
        // Starting below zero gives the bar half a second more than a count from 0 before it hides
        // again.
        mAutoHideTime = -0.5f;
    } else {
        return false;
    }
    return true;
}

// Returns true for any click inside the icon row, even when the frame does not change, and false
// for the rest.
bool ScoreAccountsImpl::HandleFrameClick(ZoGUIControl* sender) {
    if (m_LBR_iconSelect == nullptr || sender == nullptr || !IsWithin(sender, m_LBR_iconSelect)) return false;
    ZoGUIListBoxAdvItem* item = m_LBR_iconSelect->GetItem(sender);
    if (item == nullptr) return true;
    const int index = item->mIndex;
    const int last = static_cast<int>(m_LBR_iconSelect->GetItemCount()) - 1;
    // The current frame and the last item are not selectable: in a row of 6 items, index 5 does
    // nothing.
    if (index == mSelectedFrame || index == last) return true;
    // The old icon is reset while mSelectedFrame still holds its index.
    SetSmallIconbyIndex(mSelectedFrame, false);
    mSelectedFrame = index;
    SetSmallIconbyIndex(index, true);
    // Icon and swiper page share one index, which is why the row is built from the page count.
    if (m_swip_picSelect != nullptr) m_swip_picSelect->SetCurrPage(index, false);
    return true;
}

void ScoreAccountsImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventListBoxItemShow(args);
    if (args.mSender != m_LBR_iconSelect || m_LBR_iconSelect == nullptr) return;
    // The event carries the item's index in mParam1 and a pointer to the item in mParam2.
    const auto index = static_cast<int>(args.mParam1);
    auto* item = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (item == nullptr) return;
    int position = 0;
    // An item holds one child per frame, and only the child at the item's own position may show:
    // item 2 shows its third child.
    for (ZoGUIControl* child : item->mChildren) {
        ShowStudioControl(child, position == index);
        ++position;
    }
    // Sets the highlight as the item appears, which covers a selection made while it was hidden.
    SetSmallIconbyIndex(index, index == mSelectedFrame);
}

void ScoreAccountsImpl::OnEventCameraDone(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventCameraDone(args);
    // An answer that arrives after the photo area was hidden is ignored, so it cannot reopen a
    // stage the player has left.
    if (args.mSender != m_pic_PhotoExtent || !StudioVisible(m_pic_PhotoExtent)) return;
    // The cast gives null for another argument type, and the event is then handled as not
    // cancelled.
    const auto* done = dynamic_cast<const ZoGUICameraEventArgs*>(&args);
    // After a cancelled pick the player returns to the source in mCameraEnv, or to the share page
    // if there is none.
    if (done != nullptr && done->mErrCode == ZoGUICameraManager::kErrCancel) {
        if (mCameraEnv != ZoGUICameraManager::kEnvNone) {
            OpenPhotoSource(mCameraEnv);
            SetControlAcceptHits(m_pic_PhotoExtent, false);
            mShareStage = kStageCamera;
        } else {
            BackToShare();
        }
        ChangeSharePanel();
    }
    // Ends the lock that the switch button set on itself when it was clicked.
    SetControlActive(m_btn_CameraChan, true);
    mAutoHideRunning = true;
}

// Counts only at the camera stage, and pauses while the album button is visible, since the bar is
// then already away.
void ScoreAccountsImpl::UpdateAutoHide(float seconds) {
    if (mShareStage != kStageCamera || StudioVisible(m_btn_Album)) return;
    PhotoStudio::AdvanceBarCountdown(m_pan_DownAni, seconds, mAutoHideDelay, mAutoHideTime, mAutoHideRunning);
}

void ScoreAccountsImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventMouseDown(args);
    // A finger on the screen holds the bar in place.
    mAutoHideRunning = false;
}

void ScoreAccountsImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventMouseRise(args);
    // Lifting the finger restarts the count from zero. At other stages this has no visible effect,
    // as UpdateAutoHide returns early.
    mAutoHideRunning = true;
    mAutoHideTime = 0.0f;
}

}  // namespace VeyGame
