// The special-achievement show's photo mode: the source choice, the live camera with its
// auto-hiding lower bar, the preview, the composed photo kept in the album, and the shares that
// the lobby's controller makes of it.
#include <string>

#include "AchievementSpecialShowImpl.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "MainWindowComp.h"
#include "PhotoCreator.h"
#include "PhotoStudio.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The shutter sound of the lobby scene.

ZoGUICameraManager* SpecialCameras() { return ZoGUICameraManager::sInstance; }

bool SpecialPhotoSupported() { return CvPlatformUtil::GetIns()->SupportPhotoMsg(); }

}  // namespace

// The result can be kEnvNone when there is no camera source to offer, which OpenSourceChoice tests
// for before it enables m_btn_photoDown.
void AchievementSpecialShowImpl::SetCameraType() { mCameraSource = PhotoStudio::FirstCameraSource(); }

// Stores the source that PhotoStudio hands back, so a later OpenSource(mCameraSource), as after a
// retake or a cancelled pick, reopens the camera last switched to.
void AchievementSpecialShowImpl::SwitchCamera() {
    mCameraSource = PhotoStudio::SwitchCameraSource(m_pic_PhotoExtent, mCameraSource);
}

// Maps the clientType of the special at index to the kind number passed to the lobby's share
// calls. An index outside mSpecials or a type outside the table gives 0.
int AchievementSpecialShowImpl::GetShareType(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return 0;
    static constexpr int kKinds[] = {6, 17, 18, 19, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23, 24, 25};
    const std::int32_t type = mSpecials[index].clientType;
    // Type 12 is the one type with two kinds, 16 for the female variant and 15 otherwise, so it is
    // settled before the table is read.
    if (type == 12) return IsFemaleVariant(index) ? 16 : 15;
    // The table is indexed by type: 0 gives 6, 3 gives 19, 13 gives 22 and the last entry, 16,
    // gives 25. Type 17 or a negative type gives 0. A new type needs its entry at exactly its own
    // position.
    return type >= 0 && type < static_cast<std::int32_t>(std::size(kKinds)) ? kKinds[type] : 0;
}

// Rearranges the live page into the photo's layout, renders it between Begin and End, then puts
// the page back. It returns nothing, so a caller that needs the picture checks the length of
// PhotoCreator's GetPhoto, as Save2Album does.
void AchievementSpecialShowImpl::CreateSharePhoto() {
    PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo == nullptr || m_pan_Photo == nullptr) {
        ubxDebug("AchievementSpecialShowImpl: no photo creator or photo frame; no photo made\n");
        return;
    }
    photo->Begin();
    HideControl(m_pan_ShareUP);
    HideControl(m_pan_ShareDown);
    HideControl(m_pan_TopBG);
    // The title and description block sits on top of the photo frame while the photo is taken.
    ZoGUIControl* block = m_lab_Des != nullptr ? m_lab_Des->mParent : nullptr;
    const ZoVector2 blockAt = block != nullptr ? block->mRenderPT.ToReal(block->mAcceptPTLS) : ZoVector2(0.0f, 0.0f);
    // Positions are stored in units relative to the accepting size, so the pixel position is
    // converted first. The field is assigned directly, hence the explicit OnRenderPTChanged call
    // to tell the control that it moved.
    const auto moveBlock = [block](float x, float y) {
        if (block == nullptr) return;
        ZoGUIUnitVec2 at;
        at.ToUnit(block->mAcceptPTLS, ZoVector2(x, y));
        block->mRenderPT = at;
        ZoGUIEventArgs moved(block, 0, 0);
        block->OnRenderPTChanged(moved);
    };
    if (block != nullptr) {
        // Puts the block's bottom edge on the frame's top edge. With the frame at y 300 and a
        // block 120 high, the block goes to y 180.
        const float frameY = m_pan_Photo->mRenderPT.ToReal(m_pan_Photo->mAcceptPTLS).y;
        moveBlock(blockAt.x, frameY - block->mRenderSZ.ToReal(block->mAcceptSZLS).y);
    }
    ZoGUIControl* icons = m_LBR_iconSelect != nullptr ? m_LBR_iconSelect->mParent : nullptr;
    HideControl(icons);
    ShowControlIf(m_pan_Photo, true);
    // The frame must be shown and the block moved before this call, because this is the drawing
    // that belongs to the capture opened by Begin.
    Render();
    const ZoVector2 scale = m_pan_Photo->GetRenderRealScale();
    const ZoVector2 size = m_pan_Photo->mRenderSZ.ToReal(m_pan_Photo->mAcceptSZLS);
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    const ZoVector2& at = m_pan_Photo->GetRenderRealPTAbs();
    const int ax = static_cast<int>(at.x);
    const int ay = static_cast<int>(at.y);
    // The area starts at y 0 rather than at the frame's top, so the block above the frame is part
    // of the photo. The size is scaled to real pixels, the position is already real: a 640 by 480
    // frame at (40, 300) with scale 0.5 gives right edge 360 and bottom edge 540.
    photo->End(ZoRect(ax, 0, ax + static_cast<int>(scale.x * static_cast<float>(w)),
                      ay + static_cast<int>(scale.y * static_cast<float>(h))));
    photo->ReleaseProcessor();
    // The share panels come back only in share mode, so a caller that wants them visible
    // afterwards has to set mShowState to kShowShare before the capture.
    ShowControlIf(m_pan_ShareUP, mShowState == kShowShare);
    ShowControlIf(m_pan_ShareDown, mShowState == kShowShare);
    ShowControlIf(m_pan_TopBG, true);
    // The block's place is the top of the panel it shares with the frame.
    if (block != nullptr) moveBlock(blockAt.x, 0.0f);
    ShowControlIf(icons, true);
    HideControl(m_pan_Photo);
}

void AchievementSpecialShowImpl::Save2Album() {
    PhotoCreator* photo = PhotoCreator::sInstance;
    // Without a frame nothing is captured, and an earlier photo must not pass for this one.
    if (m_pan_Photo != nullptr) CreateSharePhoto();
    if (photo == nullptr || m_pan_Photo == nullptr || photo->GetPhoto().GetLength() == 0 ||
        SpecialCameras() == nullptr) {
        ubxDebug("AchievementSpecialShowImpl: nothing captured; nothing saved\n");
        return;
    }
    // The bytes stay owned by PhotoCreator; the album gets a pointer and a 32-bit length.
    SpecialCameras()->Save2Album(photo->GetPhoto().GetData(),
                                 static_cast<std::uint32_t>(photo->GetPhoto().GetLength()));
    if (m_lab_SaveTips != nullptr) {
        m_lab_SaveTips->Hide(false);
        m_lab_SaveTips->Show(false);
        m_lab_SaveTips->SetShowAnimPlay();
    }
}

// Opens the panel where the player picks camera or library, enabling each button according to
// whether its source is available.
void AchievementSpecialShowImpl::OpenSourceChoice() {
    mCameraSource = ZoGUICameraManager::kEnvNone;
    SetCameraType();
    SetControlActive(m_btn_photoDown, mCameraSource != ZoGUICameraManager::kEnvNone);
    SetControlActive(m_btn_picDown, PhotoStudio::CameraAvailable(ZoGUICameraManager::kEnvLibrary));
    mShowState = kShowSourceChoice;
    // The first source was looked up just to set the camera button. Resetting it records that no
    // live camera is in use, and that is what later sends a cancelled library pick or
    // m_btn_ReChoose back to share mode.
    mCameraSource = ZoGUICameraManager::kEnvNone;
    ShowControlIf(m_pan_Select, true);
    PlayShowKeys(m_pan_Opiton);
}

void AchievementSpecialShowImpl::SetPhotoTouches(bool accept) {
    if (m_pic_PhotoExtent != nullptr) m_pic_PhotoExtent->mAcceptHits = accept;
}

void AchievementSpecialShowImpl::OpenSource(std::int32_t source) { PhotoStudio::OpenSource(m_pic_PhotoExtent, source); }

// Leaves mCameraSource as it is; OpenSourceChoice clears it the next time the player picks a
// source.
void AchievementSpecialShowImpl::BackToShareMode() {
    HideControl(m_pic_PhotoExtent);
    ShowControlIf(m_pan_TopBG, true);
    ShowControlIf(m_swip_bigpicSelect, true);
    HideControl(m_swip_FrameSelect);
    // The state is stored before ChangeShowPanel here and on the other paths in this file; keep
    // that order when adding one.
    mShowState = kShowShare;
    ChangeShowPanel();
}

void AchievementSpecialShowImpl::BarAtTop() { PhotoStudio::ShowBarAtTop(m_pan_DownAni); }

// Second half of a choice made on the options panel: slideOptionsAway in HandlePhotoClick has
// already stored the target state, and this switches the controls to it. Other states just hide
// the panel.
void AchievementSpecialShowImpl::OnOptionsHidden() {
    switch (mShowState) {
        case kShowShare:
            HideControl(m_pic_PhotoExtent);
            ShowControlIf(m_swip_bigpicSelect, true);
            HideControl(m_swip_FrameSelect);
            break;
        case kShowPreview:
            ShowControlIf(m_pic_PhotoExtent, true);
            // Opens the library without touching mCameraSource, which is still kEnvNone on this
            // path, so cancelling the pick leads back to share mode.
            OpenSource(ZoGUICameraManager::kEnvLibrary);
            SetPhotoTouches(true);
            HideControl(m_pan_TopBG);
            HideControl(m_swip_bigpicSelect);
            ShowControlIf(m_swip_FrameSelect, true);
            ChangeShowPanel();
            HideControl(m_btn_ReCap);
            ShowControlIf(m_btn_ReChoose, true);
            break;
        case kShowPhoto:
            ChangeShowPanel();
            ShowControlIf(m_pic_PhotoExtent, true);
            OpenSource(mCameraSource);
            SetPhotoTouches(false);
            HideControl(m_pan_TopBG);
            HideControl(m_swip_bigpicSelect);
            ShowControlIf(m_swip_FrameSelect, true);
            mCountdownRunning = true;
            mCountdown = 0.0f;
            break;
        default:
            break;
    }
    HideControl(m_pan_Select);
}

// The sender selects both the service and the audience: the last argument of either share call is
// true for the friend button and false for the other one. An IM share still goes out without a new
// photo where photo messages are unsupported.
void AchievementSpecialShowImpl::Share(ZoGUIControl* sender) {
    const int kind = GetShareType(mCurrentIndex);
    if (sender == m_btn_CpZoneShare) SetControlActive(m_btn_CpZoneShare, false);
    const bool im = sender == m_btn_KoFriendShare || sender == m_btn_LumeoShare;
    // The IM service takes a photo only where the platform sends photo messages.
    if (!im || SpecialPhotoSupported()) CreateSharePhoto();
    if (mMainWindowComp == nullptr) return;
    if (im) {
        mMainWindowComp->Share2Ko(kind, sender == m_btn_KoFriendShare);
    } else {
        mMainWindowComp->Share2Chirpy(kind, sender == m_btn_CpFriendShare);
    }
}

// Returns true when the sender is one of the photo mode's buttons and false otherwise, so the
// caller can handle the click itself.
bool AchievementSpecialShowImpl::HandlePhotoClick(ZoGUIControl* sender) {
    // The state is set before the hide animation starts, because OnOptionsHidden reads it to
    // decide what to open.
    const auto slideOptionsAway = [this](std::int32_t state) {
        mShowState = state;
        if (m_pan_Opiton != nullptr) m_pan_Opiton->SetHideAnimPlay();
    };
    if (sender == m_btn_Camera) {
        OpenSourceChoice();
    } else if (sender == m_btn_CpFriendShare || sender == m_btn_CpZoneShare || sender == m_btn_KoFriendShare ||
               sender == m_btn_LumeoShare) {
        Share(sender);
    } else if (sender == m_btn_cancel) {
        slideOptionsAway(kShowShare);
    } else if (sender == m_btn_picDown) {
        slideOptionsAway(kShowPreview);
    } else if (sender == m_btn_photoDown) {
        // OpenSourceChoice left the source at kEnvNone, so it has to be picked again before
        // OnOptionsHidden opens it.
        SetCameraType();
        mCountdownRunning = false;
        mCountdown = 0.0f;
        slideOptionsAway(kShowPhoto);
    } else if (sender == m_btn_CameraChan) {
        // Stays disabled until OnEventCameraDone enables it again, which keeps a second switch
        // from starting while the first is under way.
        SetControlActive(m_btn_CameraChan, false);
        SwitchCamera();
    } else if (sender == m_btn_PressCa) {
        HideControl(m_btn_Album);
        BarAtTop();
        if (SpecialCameras() != nullptr) SpecialCameras()->CloseCamera(true);
        mShowState = kShowPreview;
        ChangeShowPanel();
        SetPhotoTouches(true);
        // A picture taken with the camera offers a retake, while one from the library offers
        // another choice; the two buttons swap places in the preview.
        ShowControlIf(m_btn_ReCap, true);
        HideControl(m_btn_ReChoose);
        if (m_pic_AniCaremeShine != nullptr) {
            m_pic_AniCaremeShine->Hide(false);
            m_pic_AniCaremeShine->Show(false);
            m_pic_AniCaremeShine->SetShowAnimPlay();
        }
        if (mMainWindowComp != nullptr && mMainWindowComp->GetEntity() != nullptr) {
            Talum::Event shutter(Talum::kEventTypeEntity, GameEvent_ShareShutterSound);
            mMainWindowComp->GetEntity()->OnEvent(&shutter);
        }
    } else if (sender == m_btn_CancelCa || sender == m_btn_AndroidCancel) {
        HideControl(m_btn_Album);
        BarAtTop();
        if (SpecialCameras() != nullptr) SpecialCameras()->ResetCamera();
        BackToShareMode();
    } else if (sender == m_btn_choose) {
        HideControl(m_btn_Album);
        BarAtTop();
        SetPhotoTouches(true);
        // The library is opened from the live camera and mCameraSource keeps the camera, so
        // cancelling the pick or pressing m_btn_ReChoose returns to the live view.
        if (PhotoStudio::CameraAvailable(ZoGUICameraManager::kEnvLibrary))
            SpecialCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
        HideControl(m_pan_TopBG);
        HideControl(m_swip_bigpicSelect);
        ShowControlIf(m_swip_FrameSelect, true);
        mShowState = kShowPreview;
        ChangeShowPanel();
        HideControl(m_btn_ReCap);
        ShowControlIf(m_btn_ReChoose, true);
    } else if (sender == m_btn_Album) {
        HideControl(m_btn_Album);
        if (m_pan_DownAni != nullptr) {
            m_pan_DownAni->Show(false);
            m_pan_DownAni->SetShowAnimPlay();
        }
        // Starts the count below the 0.0f used when the camera opens.
        mCountdown = -0.5f;
    } else if (sender == m_btn_Androidchoose) {
        if (PhotoStudio::CameraAvailable(ZoGUICameraManager::kEnvLibrary))
            SpecialCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
        // Unlike m_btn_choose, this makes the library the current source, so later reopening goes
        // to the library.
        mCameraSource = ZoGUICameraManager::kEnvLibrary;
    } else if (sender == m_btn_AndroidOk) {
        SetControlActive(m_btn_AndroidOk, false);
        SetControlActive(m_btn_AndroidCancel, false);
        SetControlActive(m_btn_Androidchoose, false);
        HideControl(m_btn_Album);
        BarAtTop();
        // Share mode is set before Save2Album because the capture inside it restores the share
        // panels according to mShowState.
        mShowState = kShowShare;
        ChangeShowPanel();
        ShowControlIf(m_pan_TopBG, true);
        SetPhotoTouches(false);
        Save2Album();
    } else if (sender == m_btn_Use) {
        SetControlActive(m_btn_Use, false);
        SetControlActive(m_btn_ReCap, false);
        mShowState = kShowShare;
        ChangeShowPanel();
        ShowControlIf(m_pan_TopBG, true);
        SetPhotoTouches(false);
        Save2Album();
    } else if (sender == m_btn_ReCap || (sender == m_btn_ReChoose && mCameraSource != ZoGUICameraManager::kEnvNone)) {
        // Both buttons return to the live view when a source is set. With kEnvNone, m_btn_ReChoose
        // falls through to the next branch and leaves for share mode.
        OpenSource(mCameraSource);
        SetPhotoTouches(false);
        mShowState = kShowPhoto;
        ChangeShowPanel();
        mCountdownRunning = true;
        mCountdown = 0.0f;
    } else if (sender == m_btn_ReChoose) {
        BackToShareMode();
    } else {
        return false;
    }
    return true;
}

// Reacts to events from the page's own photo control while it is visible. An event that is not a
// ZoGUICameraEventArgs counts as not cancelled and goes straight to the steps at the end.
void AchievementSpecialShowImpl::OnEventCameraDone(ZoGUIEventArgs& args) {
    AchievementSpecialShow::OnEventCameraDone(args);
    if (m_pic_PhotoExtent == nullptr || args.mSender != m_pic_PhotoExtent || !m_pic_PhotoExtent->mVisible) return;
    const auto* done = dynamic_cast<const ZoGUICameraEventArgs*>(&args);
    if (done != nullptr && done->mErrCode == ZoGUICameraManager::kErrCancel) {
        // A source other than kEnvNone means that the cancelled pick began from a running source,
        // which is reopened. Otherwise it began from the options panel and there is no view to
        // return to.
        if (mCameraSource != ZoGUICameraManager::kEnvNone) {
            OpenSource(mCameraSource);
            SetPhotoTouches(false);
            mShowState = kShowPhoto;
            ChangeShowPanel();
            mCountdown = 0.0f;
        } else {
            BackToShareMode();
        }
    }
    SetControlActive(m_btn_Camera, true);
    SetControlActive(m_btn_CameraChan, true);
    ShowCameraShine();
    mCountdownRunning = true;
}

}  // namespace VeyGame
