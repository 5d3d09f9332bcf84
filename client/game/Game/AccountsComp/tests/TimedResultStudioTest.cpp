/*
 * Exercises the photo studio behind the score page's share button: taking or picking a picture,
 * choosing a frame, saving the photo to the album and sending it. The fixture goes through a
 * result to the share stage, from which the tests open the source chooser and move between the
 * share, camera and preview stages. The page, the camera manager and the camera settings have to
 * agree along the way, so stage checks look at the stage number and at the visible bars together.
 * Two further tests, without the studio, cover the polaroid that shows the monster map's capture.
 */
#include <filesystem>
#include <vector>

#include "CameraSettings.h"
#include "CameraUtilsWrapper.h"
#include "CvPlatformUtil.h"
#include "PhotoAlbum.h"
#include "PhotoCreator.h"
#include "Picture.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUIListBox.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUISwiper.h"
#include "ZoGUITouchProc.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// The share page of a new best's result, opened by a chat log-in, with both cameras on the device
// and the camera stand-in's small frames; the settings and the log-in are put back when it ends.
class ResultStudio : public ResultScene {
protected:
    void SetUp() override {
        ResultScene::SetUp();
        if (HasFatalFailure()) return;
        keptPlatform = CvPlatformUtil::GetIns()->mAuthData.platform;
        // The cameras and their frame size are set up before the result is entered, well ahead of
        // the first time a test opens a camera.
        CameraSettings::Get()->setCameras(true, true);
        CameraSettings::Get()->setFrameSize(64, 48);
        CameraSettings::Get()->setPhotoPick("");
        ASSERT_TRUE(EnterResult(300000));
        ASSERT_TRUE(LeaveTheMap());
        ASSERT_TRUE(Settle());
        page = ScorePage();
        Accounts()->mResultState = 99;
        // The platform and the switch come before SetButtonState, which reads them to decide that
        // btn_CpShare is there for the press below.
        CvPlatformUtil::GetIns()->mAuthData.platform = 1;
        VeyGame::SignedInPlayer()->mLoginSwitch8 = false;
        page->SetButtonState(ScoreAccountsImpl::BtnRestartShare);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_CpShare"));
        ASSERT_TRUE(Settle());
        ASSERT_EQ(ScoreAccountsImpl::kStageShare, page->mShareStage);
    }
    void TearDown() override {
        // The camera is reset while its settings still hold; the settings, the platform and the
        // base fixture follow in that order.
        if (ZoGUICameraManager::sInstance != nullptr) ZoGUICameraManager::sInstance->ResetCamera();
        CameraSettings::Get()->reset();
        CvPlatformUtil::GetIns()->mAuthData.platform = keptPlatform;
        ResultScene::TearDown();
    }
    // Needs a living camera manager, as the pointer is followed without a check.
    static ZoGUICameraManager& Cameras() { return *ZoGUICameraManager::sInstance; }
    // The source chooser, shown as the layout's own trigger shows it.
    ::testing::AssertionResult OpenChooser() {
        ScoreUi(page).pan_Select->Show(true);
        return Settle();
    }
    // The live camera's next frame handed to the page.
    ::testing::AssertionResult NextCameraFrame() {
        if (gCameraUtilsWrapper == nullptr || !gCameraUtilsWrapper->WaitForFrame())
            return ::testing::AssertionFailure() << "no camera frame";
        Frames(1);
        return ::testing::AssertionSuccess();
    }
    // The bars of a stage are shown, every other stage's hidden.
    ::testing::AssertionResult AtStage(std::int32_t stage) {
        if (page->mShareStage != stage) return ::testing::AssertionFailure() << "at stage " << page->mShareStage;
        for (const auto* bars : {&page->mTopSharePanels, &page->mBottomSharePanels}) {
            // The maps are keyed by stage, so a panel must be visible exactly when its key is the
            // stage asked for. Empty entries are skipped, and it is the panel's own flag that
            // counts, whatever its parents show.
            for (const auto& [key, panel] : *bars) {
                if (panel != nullptr && panel->mVisible != (key == stage))
                    return ::testing::AssertionFailure() << panel->mControl << " shown " << panel->mVisible;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Counts all entries in the folder, whatever their kind. A folder that has not been created
    // yet counts as 0, and the error code keeps that check from throwing.
    static std::size_t AlbumPictures() {
        const std::filesystem::path folder(PhotoAlbum::Folder());
        std::error_code ignored;
        if (!std::filesystem::is_directory(folder, ignored)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
    // A finger down or up on the count-up's tap area, which lies under the share page.
    static void Finger(bool down) {
        // Down and up share one fixed point, so the lift ends the touch where it began.
        const std::int32_t x = 320;
        const std::int32_t y = 130;
        if (down) {
            ZoGUITouchProc::sInstance->OnTouchDown(1, x, y, x, y);
        } else {
            ZoGUITouchProc::sInstance->OnTouchRise(1, x, y, x, y);
        }
    }

    ScoreAccountsImpl* page = nullptr;
    std::int32_t keptPlatform = 0;
};

TEST_F(ResultStudio, ACameraShotIsPreviewedUsedAndKeptInTheAlbum) {
    ASSERT_TRUE(OpenChooser());
    EXPECT_TRUE(Shown("btn_photoDown"));
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_photoDown"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStageCamera));
    EXPECT_FALSE(Shown("pan_Select"));
    EXPECT_TRUE(Shown("pic_PhotoExtent"));
    EXPECT_TRUE(Shown("swip_picSelect"));
    EXPECT_FALSE(Shown("pan_Photo"));
    // Opening the camera from the chooser starts with the front one; btn_CameraChan then switches
    // to the back.
    EXPECT_EQ(ZoGUICameraManager::kEnvFront, Cameras().mCameraEnv) << "the front camera first";
    ASSERT_TRUE(NextCameraFrame());
    EXPECT_TRUE(Cameras().mImageArrived);

    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_CameraChan"));
    EXPECT_EQ(ZoGUICameraManager::kEnvBack, Cameras().mCameraEnv);
    // The page keeps its own copy of the camera in use, and a switch has to change it together
    // with the manager's.
    EXPECT_EQ(ZoGUICameraManager::kEnvBack, page->mCameraEnv);
    ASSERT_TRUE(NextCameraFrame());
    EXPECT_TRUE(ScoreUi(page).btn_CameraChan->mEnable) << "the next picture enables the switch again";
    ASSERT_TRUE(Snapshot("timed_result_studio_camera"));

    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_PressCa"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStagePreview));
    EXPECT_EQ(ZoGUICameraManager::kEnvNone, Cameras().mCameraEnv) << "closed with its last picture kept";
    // The live camera is closed, but its last picture has to survive for the preview to show and
    // for btn_Use to compose the photo from it.
    EXPECT_TRUE(Cameras().mKeepImage);
    // A shot is taken again with btn_ReCap; btn_ReChoose belongs to a picture picked from the
    // device.
    EXPECT_TRUE(Shown("btn_ReCap"));
    EXPECT_FALSE(Shown("btn_ReChoose"));

    const std::size_t before = AlbumPictures();
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Use"));
    // Checked without settling first: the saved note shows for a limited time, and Settle below
    // runs until it has gone.
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStageShare));
    EXPECT_TRUE(ScoreUi(page).lab_SaveTips->mVisible) << "the saved note";
    EXPECT_EQ(before + 1, AlbumPictures()) << "the composed photo went to the album";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ScoreUi(page).lab_SaveTips->mVisible) << "the note goes once it has shown";
    EXPECT_TRUE(Shown("btn_CpFriendShare"));
}

TEST_F(ResultStudio, ACancelledPickGoesBackToTheCameraInUseElseToTheShareStage) {
    // Nothing to pick: the picker is cancelled.
    ASSERT_TRUE(OpenChooser());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_picDown"));
    ASSERT_TRUE(Settle());
    // The picker's answer arrives some frames after the press, so the stage is judged only after
    // these.
    Frames(3);
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStageShare)) << "no camera was in use";
    EXPECT_FALSE(Shown("pic_PhotoExtent"));
    EXPECT_TRUE(Shown("pan_Photo"));

    ASSERT_TRUE(OpenChooser());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_photoDown"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(NextCameraFrame());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_choose"));
    // The page goes to the preview as soon as picking starts. When the cancellation arrives a few
    // frames later it returns to the camera, because one was live.
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStagePreview));
    Frames(3);
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStageCamera)) << "back to the live camera";
    EXPECT_EQ(ZoGUICameraManager::kEnvFront, Cameras().mCameraEnv);

    // Cancelling from the camera stage leaves the studio for the share stage and closes the camera
    // as well.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_CancelCa"));
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStageShare));
    EXPECT_EQ(ZoGUICameraManager::kEnvNone, Cameras().mCameraEnv);
}

TEST_F(ResultStudio, APickedPictureFillsThePhoto) {
    // Width and height differ so that a mix-up of the two would show in the size checks below.
    Picture picked(40, 30);
    // Steps through the buffer at four bytes a pixel, 1200 pixels for 40 by 30, and sets the first
    // and the fourth byte of each. The two between stay as the picture was made.
    for (std::size_t i = 0; i < picked.pixels().size(); i += 4) {
        picked.pixels()[i] = 200;
        picked.pixels()[i + 3] = 255;
    }
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(picked.EncodePNG(&png));
    // Placed beside the album folder and not inside it, so the source file does not count as an
    // album picture.
    const std::filesystem::path file = std::filesystem::path(PhotoAlbum::Folder()).parent_path() / "picked.png";
    // Opening a file for writing does not create missing folders, so they are made first.
    std::filesystem::create_directories(file.parent_path());
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        std::fwrite(png.data(), 1, png.size(), out);
        // Closing flushes the bytes to disk, which has to happen before the page reads the file
        // back.
        std::fclose(out);
    }
    CameraSettings::Get()->setPhotoPick(file.string());

    ASSERT_TRUE(OpenChooser());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_picDown"));
    ASSERT_TRUE(Settle());
    Frames(3);
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStagePreview));
    // The picked picture arrives at its own size, not at the 64 by 48 of the camera's frames.
    EXPECT_EQ(40u, Cameras().mImageWidth);
    EXPECT_EQ(30u, Cameras().mImageHeight);
    EXPECT_TRUE(Shown("pic_PhotoExtent"));
    EXPECT_TRUE(ScoreUi(page).pic_PhotoExtent->mAcceptHits) << "a picked picture is moved with the fingers";
    // Choosing again without a camera in use goes back to the share stage.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_ReChoose"));
    ASSERT_TRUE(AtStage(ScoreAccountsImpl::kStageShare));
}

TEST_F(ResultStudio, AFrameIsChosenFromTheIconRowButNeverTheLastOrTheOneChosen) {
    ASSERT_TRUE(OpenChooser());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_photoDown"));
    ASSERT_TRUE(Settle());
    ZoGUIListBoxRow* icons = ScoreUi(page).LBR_iconSelect;
    ASSERT_EQ(3u, icons->GetItemCount()) << "one icon a frame";
    // Tells whether an icon carries the visible highlight. Items count from 0 but their panels
    // from 1, so item 0 holds pan_icon1. The walk goes from the mark up to the item, because a
    // hidden panel in between hides the mark too; a missing item, panel or mark counts as not
    // selected.
    const auto selected = [icons](unsigned long index) {
        ZoGUIListBoxAdvItem* item = icons->GetItem(index);
        ZoGUIControl* own = item != nullptr ? item->RecChildByName("pan_icon" + std::to_string(index + 1)) : nullptr;
        ZoGUIControl* mark = own != nullptr ? own->RecChildByName("pic_higtlight") : nullptr;
        for (ZoGUIControl* c = mark; c != nullptr && c != item; c = c->mParent) {
            if (!c->mVisible) return false;
        }
        return mark != nullptr;
    };
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    // The cases build on one another, starting from frame 0. Tapping 1 chooses it, tapping it
    // again changes nothing, tapping 2, the last, is refused and leaves 1, and tapping 0 goes back
    // to the first.
    struct Case {
        unsigned long tapped;
        std::int32_t chosen;
    } cases[] = {{1, 1}, {1, 1}, {2, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        PageTest::Tap(icons->GetItem(c.tapped));
        Frames(1);
        EXPECT_EQ(c.chosen, page->mSelectedFrame);
        // The large preview has to follow the icon row, so the swiper's page and the chosen frame
        // are compared with the same number.
        EXPECT_EQ(c.chosen, ScoreUi(page).swip_picSelect->mCurrPage);
        EXPECT_TRUE(selected(static_cast<unsigned long>(c.chosen)));
        EXPECT_FALSE(selected(c.chosen == 0 ? 1u : 0u));
    }
    ASSERT_TRUE(Snapshot("timed_result_studio_frames"));
}

TEST_F(ResultStudio, TheCameraBarHidesFourSecondsAfterTheFingerLifts) {
    ASSERT_TRUE(OpenChooser());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_photoDown"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(NextCameraFrame());
    // A frame counts at most a quarter of a second.
    Finger(true);
    // 24 steps of 250 ms hold the finger down for 6 s, longer than the 4 s after which the bar
    // would hide.
    for (int i = 0; i < 24; ++i) Advance(250);
    EXPECT_TRUE(ScoreUi(page).pan_DownAni->mVisible) << "a finger on the screen keeps the bar";
    Finger(false);
    // 15 steps of 250 ms and one of 150 make 3.9 s, just short of the limit. The 200 ms after the
    // check bring it to 4.1 s and start the hiding.
    for (int i = 0; i < 15; ++i) Advance(250);
    Advance(150);
    EXPECT_TRUE(ScoreUi(page).pan_DownAni->mVisible) << "3.9 s after the finger lifted";
    Advance(200);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ScoreUi(page).pan_DownAni->mVisible);
    EXPECT_TRUE(Shown("btn_Album"));
    // Reads the bar's drawn position anew at each call, so the same helper serves for the bar slid
    // down and for the bar brought back to 0.
    const auto barY = [this] {
        return static_cast<int>(ScoreUi(page).pan_DownAni->mRenderPT.ToReal(ScoreUi(page).pan_DownAni->mAcceptPTLS).y);
    };
    ZoGUIControl* bottom = Find(PanelType_ScoreAccounts, "pan_DownBG");
    ASSERT_NE(nullptr, bottom);
    EXPECT_EQ(static_cast<int>(bottom->mRenderPT.ToReal(bottom->mAcceptPTLS).y), barY())
        << "slid down to its background's edge";

    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Album"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ScoreUi(page).pan_DownAni->mVisible) << "the album button brings the bar back";
    EXPECT_EQ(0, barY());
    EXPECT_FALSE(Shown("btn_Album"));
}

TEST_F(ResultStudio, AnImShareWithoutPhotoSupportCapturesNoPhoto) {
    // Leaves the share stage that SetUp opened, as the loop opens it again for each platform.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Back"));
    ASSERT_TRUE(Settle());
    // A reference to the creator's own photo, whose content changes when a share captures a new
    // one. That is why the bytes are copied before and after the press and the copies compared.
    const DataContainer& photo = PhotoCreator::sInstance->GetPhoto();
    struct Case {
        const char* name;
        std::int32_t platform;
        bool photographed;
    } cases[] = {{"no photo messages without a platform", 0, false}, {"the IM log-in sends the photo", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform decides whether photo messages are supported: 0 has none, so the bytes must
        // stay the same, while 2 has them and the bytes must change.
        CvPlatformUtil::GetIns()->mAuthData.platform = c.platform;
        ASSERT_EQ(c.photographed, CvPlatformUtil::GetIns()->SupportPhotoMsg());
        page->SetButtonState(ScoreAccountsImpl::BtnRestartShare);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_KoShare"));
        ASSERT_TRUE(Settle());
        // The monster map's capture is the photo so far; a share's photo replaces it.
        const std::vector<unsigned char> before(photo.GetData(), photo.GetData() + photo.GetLength());
        ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_KoFriendShare"));
        const std::vector<unsigned char> after(photo.GetData(), photo.GetData() + photo.GetLength());
        EXPECT_EQ(c.photographed, before != after);
        ASSERT_TRUE(Settle());
        while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
        // Returns to the strip so that the next platform starts from the same place.
        ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Back"));
        ASSERT_TRUE(Settle());
    }
}

// The monster map's capture on the polaroid, and without a photo creator its placeholder.
TEST_F(ResultScene, TheMonsterMapsCaptureShowsOnThePolaroidAndNoCaptureKeepsThePlaceholder) {
    ASSERT_TRUE(EnterResult(300000));
    PhotoCreator* creator = PhotoCreator::sInstance;
    // Taken away just while the map is left, so that no capture can be made, and put back straight
    // after because the replay below needs it.
    PhotoCreator::sInstance = nullptr;
    ASSERT_TRUE(LeaveTheMap());
    PhotoCreator::sInstance = creator;
    EXPECT_EQ(ZoGUIRemotePicture::kNoTexture, ScoreUi().remotepic_Polaroid->mTextureID);
    // The map's button is offered even without a capture, and pressing it replays the map, this
    // time with the creator in place.
    EXPECT_TRUE(Shown("PVEMap_Button"));

    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "PVEMap_Button"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ReplayRunsOut());
    ASSERT_TRUE(Settle());
    EXPECT_NE(ZoGUIRemotePicture::kNoTexture, ScoreUi().remotepic_Polaroid->mTextureID);
    // Both rectangles need a real width: the part of the screen the photo is taken from and the
    // part of the texture that is drawn.
    EXPECT_GT(ScorePage()->GetMonsterPhotoFrameRect().Width(), 0);
    EXPECT_GT(ScoreUi().remotepic_Polaroid->mSrcRT.Width(), 0);
    ASSERT_TRUE(Snapshot("timed_result_polaroid"));
}

TEST_F(ResultScene, BytesThatDoNotDecodeLeaveThePolaroidAsItWas) {
    ASSERT_TRUE(EnterResult(300000));
    ScoreAccountsImpl* page = ScorePage();
    // Two kinds of unusable input: a short one that carries the JFIF letters but ends before any
    // picture, and one of 64 equal bytes. Both must be refused before a texture is made.
    const std::vector<unsigned char> damaged = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01};
    const std::vector<unsigned char> noise(64, 0x5A);
    for (const auto* bytes : {&damaged, &noise}) {
        EXPECT_FALSE(page->ShowPolaroid(bytes->data(), bytes->size()));
        EXPECT_EQ(ZoGUIRemotePicture::kNoTexture, ScoreUi(page).remotepic_Polaroid->mTextureID) << "no texture is made";
    }
    // No data at all is refused in the same way, with false as the answer.
    EXPECT_FALSE(page->ShowPolaroid(nullptr, 0));
}

}  // namespace
