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

// Both camera setters only record the source that PhotoStudio picks; neither assigns any other
// member. SetCameraType starts from the default source, while SwitchCamera hands the current one
// over and stores whatever comes back.
void AchievementSpecialShowImpl::SetCameraType() { mCameraSource = PhotoStudio::FirstCameraSource(); }

void AchievementSpecialShowImpl::SwitchCamera() {
    mCameraSource = PhotoStudio::SwitchCameraSource(mUi.pic_PhotoExtent, mCameraSource);
}

int AchievementSpecialShowImpl::GetShareType(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return 0;
    // Indexed directly by client type: type 3 gives 19 and type 13 gives 22. Slot 12 is never
    // read, because type 12 is answered by the variant test first, but it must stay so that the
    // later types keep their places. Types past 16 and negative ones give 0.
    static constexpr int kKinds[] = {6, 17, 18, 19, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23, 24, 25};
    const std::int32_t type = mSpecials[index].clientType;
    if (type == 12) return IsFemaleVariant(index) ? 16 : 15;
    return type >= 0 && type < static_cast<std::int32_t>(std::size(kKinds)) ? kKinds[type] : 0;
}

// Rearranges the live page into the photo's layout, renders once between Begin and End, then puts
// the controls back. Without a photo creator it returns before touching any control, so the page
// stays as it was.
void AchievementSpecialShowImpl::CreateSharePhoto() {
    PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo == nullptr) {
        ubxDebug("AchievementSpecialShowImpl: no photo creator or photo frame; no photo made\n");
        return;
    }
    photo->Begin();
    HideControl(mUi.pan_ShareUP);
    HideControl(mUi.pan_ShareDown);
    HideControl(mUi.pan_TopBG);
    // The title and description block sits on top of the photo frame while the photo is taken.
    ZoGUIControl* block = mUi.lab_Des->mParent;
    const ZoVector2 blockAt = block != nullptr ? block->mRenderPT.ToReal(block->mAcceptPTLS) : ZoVector2(0.0f, 0.0f);
    // Converts a real position back to the units of the block's own area. The position field is
    // written directly, so the change handler is called by hand to announce the move.
    const auto moveBlock = [block](float x, float y) {
        if (block == nullptr) return;
        ZoGUIUnitVec2 at;
        at.ToUnit(block->mAcceptPTLS, ZoVector2(x, y));
        block->mRenderPT = at;
        ZoGUIEventArgs moved(block, 0, 0);
        block->OnRenderPTChanged(moved);
    };
    if (block != nullptr) {
        const float frameY = mUi.pan_Photo->mRenderPT.ToReal(mUi.pan_Photo->mAcceptPTLS).y;
        // Puts the block's bottom edge on the frame's top edge: with the frame at 300 and a block
        // 120 high, the block goes to 180.
        moveBlock(blockAt.x, frameY - block->mRenderSZ.ToReal(block->mAcceptSZLS).y);
    }
    ZoGUIControl* icons = mUi.LBR_iconSelect->mParent;
    HideControl(icons);
    ShowControlIf(mUi.pan_Photo, true);
    // The moves above must be in place before this call, since it draws the frame that End
    // captures.
    Render();
    const ZoVector2 scale = mUi.pan_Photo->GetRenderRealScale();
    const ZoVector2 size = mUi.pan_Photo->mRenderSZ.ToReal(mUi.pan_Photo->mAcceptSZLS);
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    const ZoVector2& at = mUi.pan_Photo->GetRenderRealPTAbs();
    const int ax = static_cast<int>(at.x);
    const int ay = static_cast<int>(at.y);
    // The rectangle starts at the top of the screen, not at the frame, so it takes in the title
    // block above. Its right and bottom edges are the frame's scaled ones: at y 300 with height
    // 400 and scale 0.5, the bottom is 500.
    photo->End(ZoRect(ax, 0, ax + static_cast<int>(scale.x * static_cast<float>(w)),
                      ay + static_cast<int>(scale.y * static_cast<float>(h))));
    photo->ReleaseProcessor();
    // The two share panels return only in share mode, so callers that leave the preview must set
    // mShowState before composing the photo.
    ShowControlIf(mUi.pan_ShareUP, mShowState == kShowShare);
    ShowControlIf(mUi.pan_ShareDown, mShowState == kShowShare);
    ShowControlIf(mUi.pan_TopBG, true);
    // The block's place is the top of the panel it shares with the frame.
    if (block != nullptr) moveBlock(blockAt.x, 0.0f);
    ShowControlIf(icons, true);
    HideControl(mUi.pan_Photo);
}

void AchievementSpecialShowImpl::Save2Album() {
    PhotoCreator* photo = PhotoCreator::sInstance;
    // Without a frame nothing is captured, and an earlier photo must not pass for this one.
    CreateSharePhoto();
    // Tested after composing because CreateSharePhoto also returns quietly when there is no
    // creator. The null test comes first, so the buffer is read only when the creator exists.
    if (photo == nullptr || photo->GetPhoto().GetLength() == 0 || SpecialCameras() == nullptr) {
        ubxDebug("AchievementSpecialShowImpl: nothing captured; nothing saved\n");
        return;
    }
    SpecialCameras()->Save2Album(photo->GetPhoto().GetData(),
                                 static_cast<std::uint32_t>(photo->GetPhoto().GetLength()));
    mUi.lab_SaveTips->Hide(false);
    mUi.lab_SaveTips->Show(false);
    mUi.lab_SaveTips->SetShowAnimPlay();
}

// The source is only borrowed here: SetCameraType fills it to decide whether the camera button is
// enabled, then it goes back to none. That none matters later, as it marks a picture taken
// straight from the library, with no live camera to return to.
void AchievementSpecialShowImpl::OpenSourceChoice() {
    mCameraSource = ZoGUICameraManager::kEnvNone;
    SetCameraType();
    SetControlActive(mUi.btn_photoDown, mCameraSource != ZoGUICameraManager::kEnvNone);
    SetControlActive(mUi.btn_picDown, PhotoStudio::CameraAvailable(ZoGUICameraManager::kEnvLibrary));
    mShowState = kShowSourceChoice;
    mCameraSource = ZoGUICameraManager::kEnvNone;
    ShowControlIf(mUi.pan_Select, true);
    PlayShowKeys(mUi.pan_Opiton);
}

void AchievementSpecialShowImpl::SetPhotoTouches(bool accept) { mUi.pic_PhotoExtent->mAcceptHits = accept; }

void AchievementSpecialShowImpl::OpenSource(std::int32_t source) {
    PhotoStudio::OpenSource(mUi.pic_PhotoExtent, source);
}

void AchievementSpecialShowImpl::BackToShareMode() {
    HideControl(mUi.pic_PhotoExtent);
    ShowControlIf(mUi.pan_TopBG, true);
    ShowControlIf(mUi.swip_bigpicSelect, true);
    HideControl(mUi.swip_FrameSelect);
    mShowState = kShowShare;
    ChangeShowPanel();
}

void AchievementSpecialShowImpl::BarAtTop() { PhotoStudio::ShowBarAtTop(mUi.pan_DownAni); }

// Second half of a choice in the options panel. HandlePhotoClick has already stored the chosen
// state and started the hide animation; this applies the state by swapping swipers and panels and
// opening the source. The selection panel is hidden whatever the state.
void AchievementSpecialShowImpl::OnOptionsHidden() {
    switch (mShowState) {
        case kShowShare:
            HideControl(mUi.pic_PhotoExtent);
            ShowControlIf(mUi.swip_bigpicSelect, true);
            HideControl(mUi.swip_FrameSelect);
            break;
        case kShowPreview:
            ShowControlIf(mUi.pic_PhotoExtent, true);
            // mCameraSource stays none although the library is opened, so choosing again or
            // cancelling leads back to share mode instead of to a camera.
            OpenSource(ZoGUICameraManager::kEnvLibrary);
            SetPhotoTouches(true);
            HideControl(mUi.pan_TopBG);
            HideControl(mUi.swip_bigpicSelect);
            ShowControlIf(mUi.swip_FrameSelect, true);
            ChangeShowPanel();
            HideControl(mUi.btn_ReCap);
            ShowControlIf(mUi.btn_ReChoose, true);
            break;
        case kShowPhoto:
            ChangeShowPanel();
            ShowControlIf(mUi.pic_PhotoExtent, true);
            OpenSource(mCameraSource);
            SetPhotoTouches(false);
            HideControl(mUi.pan_TopBG);
            HideControl(mUi.swip_bigpicSelect);
            ShowControlIf(mUi.swip_FrameSelect, true);
            mCountdownRunning = true;
            mCountdown = 0.0f;
            break;
        default:
            break;
    }
    HideControl(mUi.pan_Select);
}

// The controller receives only the kind and a flag, not the picture, so the photo has to be
// composed before either share call. Where photo messages are unsupported, the IM shares still go
// out, but no new photo is made.
void AchievementSpecialShowImpl::Share(ZoGUIControl* sender) {
    const int kind = GetShareType(mCurrentIndex);
    // Blocks a second feed share while this one is pending; Notify enables the button again.
    if (sender == mUi.btn_CpZoneShare) SetControlActive(mUi.btn_CpZoneShare, false);
    const bool im = sender == mUi.btn_KoFriendShare || sender == mUi.btn_LumeoShare;
    // The IM service takes a photo only where the platform sends photo messages.
    if (!im || SpecialPhotoSupported()) CreateSharePhoto();
    if (mMainWindowComp == nullptr) return;
    if (im) {
        mMainWindowComp->Share2Ko(kind, sender == mUi.btn_KoFriendShare);
    } else {
        mMainWindowComp->Share2Chirpy(kind, sender == mUi.btn_CpFriendShare);
    }
}

bool AchievementSpecialShowImpl::HandlePhotoClick(ZoGUIControl* sender) {
    // The state is stored before the animation starts, because OnOptionsHidden reads it to decide
    // what to open.
    const auto slideOptionsAway = [this](std::int32_t state) {
        mShowState = state;
        mUi.pan_Opiton->SetHideAnimPlay();
    };
    if (sender == mUi.pan_ShareUP_btn_Camera) {
        OpenSourceChoice();
    } else if (sender == mUi.btn_CpFriendShare || sender == mUi.btn_CpZoneShare || sender == mUi.btn_KoFriendShare ||
               sender == mUi.btn_LumeoShare) {
        Share(sender);
    } else if (sender == mUi.btn_cancel) {
        slideOptionsAway(kShowShare);
    } else if (sender == mUi.btn_picDown) {
        slideOptionsAway(kShowPreview);
    } else if (sender == mUi.btn_photoDown) {
        // Needed again because OpenSourceChoice reset the source to none. The countdown stays
        // stopped while the options slide away, and OnOptionsHidden starts it from zero.
        SetCameraType();
        mCountdownRunning = false;
        mCountdown = 0.0f;
        slideOptionsAway(kShowPhoto);
    } else if (sender == mUi.btn_CameraChan) {
        // Stays disabled until OnEventCameraDone, so a second tap can't switch again while the
        // camera is still changing.
        SetControlActive(mUi.btn_CameraChan, false);
        SwitchCamera();
    } else if (sender == mUi.btn_PressCa) {
        HideControl(mUi.btn_Album);
        BarAtTop();
        if (SpecialCameras() != nullptr) SpecialCameras()->CloseCamera(true);
        // mCameraSource is left alone, so btn_ReCap can reopen the same camera.
        mShowState = kShowPreview;
        ChangeShowPanel();
        SetPhotoTouches(true);
        ShowControlIf(mUi.btn_ReCap, true);
        HideControl(mUi.btn_ReChoose);
        mUi.pic_AniCaremeShine->Hide(false);
        mUi.pic_AniCaremeShine->Show(false);
        mUi.pic_AniCaremeShine->SetShowAnimPlay();
        if (mMainWindowComp != nullptr && mMainWindowComp->GetEntity() != nullptr) {
            Talum::Event shutter(Talum::kEventTypeEntity, GameEvent_ShareShutterSound);
            mMainWindowComp->GetEntity()->OnEvent(&shutter);
        }
    } else if (sender == mUi.btn_CancelCa || sender == mUi.btn_AndroidCancel) {
        HideControl(mUi.btn_Album);
        BarAtTop();
        if (SpecialCameras() != nullptr) SpecialCameras()->ResetCamera();
        BackToShareMode();
    } else if (sender == mUi.btn_choose) {
        HideControl(mUi.btn_Album);
        BarAtTop();
        // The library is opened from the live camera here, and mCameraSource still names that
        // camera. Choosing again or cancelling therefore returns to the live view.
        SetPhotoTouches(true);
        if (PhotoStudio::CameraAvailable(ZoGUICameraManager::kEnvLibrary))
            SpecialCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
        HideControl(mUi.pan_TopBG);
        HideControl(mUi.swip_bigpicSelect);
        ShowControlIf(mUi.swip_FrameSelect, true);
        mShowState = kShowPreview;
        ChangeShowPanel();
        HideControl(mUi.btn_ReCap);
        ShowControlIf(mUi.btn_ReChoose, true);
    } else if (sender == mUi.btn_Album) {
        HideControl(mUi.btn_Album);
        mUi.pan_DownAni->Show(false);
        mUi.pan_DownAni->SetShowAnimPlay();
        // Starting below zero gives the reopened bar half a second more: 4.5 seconds to the
        // default limit of 4.
        mCountdown = -0.5f;
    } else if (sender == mUi.btn_Androidchoose) {
        if (PhotoStudio::CameraAvailable(ZoGUICameraManager::kEnvLibrary))
            SpecialCameras()->OpenCamera(ZoGUICameraManager::kEnvLibrary, false);
        mCameraSource = ZoGUICameraManager::kEnvLibrary;
    } else if (sender == mUi.btn_AndroidOk) {
        SetControlActive(mUi.btn_AndroidOk, false);
        SetControlActive(mUi.btn_AndroidCancel, false);
        SetControlActive(mUi.btn_Androidchoose, false);
        HideControl(mUi.btn_Album);
        BarAtTop();
        // Share mode is set before saving because CreateSharePhoto reads the state to decide
        // whether the share panels come back.
        mShowState = kShowShare;
        ChangeShowPanel();
        ShowControlIf(mUi.pan_TopBG, true);
        SetPhotoTouches(false);
        Save2Album();
    } else if (sender == mUi.btn_Use) {
        SetControlActive(mUi.btn_Use, false);
        SetControlActive(mUi.btn_ReCap, false);
        mShowState = kShowShare;
        ChangeShowPanel();
        ShowControlIf(mUi.pan_TopBG, true);
        SetPhotoTouches(false);
        Save2Album();
    } else if (sender == mUi.btn_ReCap ||
               (sender == mUi.btn_ReChoose && mCameraSource != ZoGUICameraManager::kEnvNone)) {
        // Reached by a retake, or by choosing again when a camera source is recorded. With none
        // recorded, btn_ReChoose falls to the next branch and leaves photo mode.
        OpenSource(mCameraSource);
        SetPhotoTouches(false);
        mShowState = kShowPhoto;
        ChangeShowPanel();
        mCountdownRunning = true;
        mCountdown = 0.0f;
    } else if (sender == mUi.btn_ReChoose) {
        BackToShareMode();
    } else {
        return false;
    }
    return true;
}

// Handles both success and cancel for the photo picture, and ignores events from other senders or
// while that picture is hidden. A cancel reopens the recorded source, or returns to share mode
// when there is none.
void AchievementSpecialShowImpl::OnEventCameraDone(ZoGUIEventArgs& args) {
    BoundPage::OnEventCameraDone(args);
    if (args.mSender != mUi.pic_PhotoExtent || !mUi.pic_PhotoExtent->mVisible) return;
    // Arguments of another type give null here and are treated as a normal finish, not as a
    // cancel.
    const auto* done = dynamic_cast<const ZoGUICameraEventArgs*>(&args);
    if (done != nullptr && done->mErrCode == ZoGUICameraManager::kErrCancel) {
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
    // Runs after a cancel too, so a cancelled camera switch also gets its button back.
    SetControlActive(mUi.pan_ShareUP_btn_Camera, true);
    SetControlActive(mUi.btn_CameraChan, true);
    ShowCameraShine();
    mCountdownRunning = true;
}

}  // namespace VeyGame
