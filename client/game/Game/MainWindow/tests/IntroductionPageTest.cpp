// The opening introduction in the world-introduction world (which nothing in the game's flow enters:
// the test loads it through the world loader), played to its end for the signed-in sample player.
#include <string>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "IconId.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "WorldIntruductionComp.h"
#include "WorldIntruductionImpl.h"
#include "WorldLoader.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

class IntroductionPageTest : public PageHarness {
protected:
    static WorldIntruductionImpl* Introduction() {
        return ZoDynamicCast<WorldIntruductionImpl>(PanelCenter::self->GetPanel(PanelType_WorldIntruduction, false));
    }
    // The opening picture the page shows, read through its own binder.
    static ZoGUIPicture* Picture(WorldIntruductionImpl* page) {
        VeyGame::OPBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, page));
        return shown.pic_op_anim;
    }
    static bool Playing(const ZoGUIControl* control) {
        return control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
    }
    // Frames until the level-map world has been entered (at most n).
    bool LevelMapEnteredWithin(int n) {
        for (int i = 0; i < n && Loader().GetCurrentType() != LOAD_PUZZLEWINDOW; ++i) Frames(1);
        return Loader().GetCurrentType() == LOAD_PUZZLEWINDOW;
    }
    static std::string Mark() {
        Player* player = SignedInPlayer();
        return player != nullptr ? player->GetPlayerPersistentInfoByKey(WorldIntruductionImpl::kPlayedKey) : "(none)";
    }
};

TEST_F(IntroductionPageTest, TheOpeningPlaysThenMarksItselfPlayedAndEntersTheLevelMap) {
    ASSERT_TRUE(SignIn());
    ASSERT_EQ("", Mark());
    ASSERT_TRUE(EnterWorld(LOAD_WORLDINTRUD));
    WorldIntruductionImpl* page = Introduction();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::OPBinder>(page));
    ASSERT_NE(nullptr, Picture(page));
    EXPECT_TRUE(page->mVisible);
    EXPECT_TRUE(Picture(page)->mVisible);
    EXPECT_TRUE(Playing(Picture(page))) << "the page's own show starts the picture";
    Frames(20);
    EXPECT_EQ(LOAD_WORLDINTRUD, Loader().GetCurrentType()) << "the picture is still playing";
    EXPECT_EQ("", Mark());
    // Its picture once the fade has brought it in whole.
    for (int i = 0; i < 300 && Playing(Picture(page)); ++i) Frames(1);
    EXPECT_FALSE(Playing(Picture(page)));
    EXPECT_TRUE(Snapshot("introduction"));
    // The valley's gem of the story is the board's gem, drawn at the size of its picture.
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(page, "pic_Gem"), VeyGame::kIconOpeningGem));

    ASSERT_TRUE(LevelMapEnteredWithin(300)) << "the end of the picture's animation leads on";
    EXPECT_EQ(WorldIntruductionImpl::kPlayedValue, Mark());
}

TEST_F(IntroductionPageTest, OnlyThePagesOwnShowStartsThePictureAndEveryEndRepeatsBoth) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(LOAD_WORLDINTRUD));
    WorldIntruductionImpl* page = Introduction();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::OPBinder>(page));
    ZoGUIPicture* picture = Picture(page);
    ASSERT_NE(nullptr, picture);
    // A child's show event does not restart the picture.
    SetVisibleAtOnce(picture, false);
    ZoGUIEventArgs childShown(picture->RecChildByName("lab_Title"), 0, 0);
    page->OnEventShow(childShown);
    EXPECT_FALSE(picture->mVisible);
    Frames(1);
    EXPECT_FALSE(picture->mVisible);
    EXPECT_TRUE(Snapshot("introduction-child-shown"));

    // An animation end from any control marks and asks for the level map; a second one again.
    ZoGUIEventArgs stopped(picture, 0, 0);
    page->OnEventAnimStop(stopped);
    EXPECT_EQ(WorldIntruductionImpl::kPlayedValue, Mark());
    EXPECT_EQ(LOAD_PUZZLEWINDOW, Loader().GetPendingType());
    SignedInPlayer()->SavePlayerPersistentInfo(WorldIntruductionImpl::kPlayedKey, "");
    page->OnEventAnimStop(stopped);
    EXPECT_EQ(WorldIntruductionImpl::kPlayedValue, Mark());
    EXPECT_EQ(LOAD_PUZZLEWINDOW, Loader().GetPendingType());
}

TEST_F(IntroductionPageTest, WithoutAPlayerTheLevelMapStillFollows) {
    ASSERT_TRUE(EnterWorld(LOAD_WORLDINTRUD));
    WorldIntruductionImpl* page = Introduction();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(nullptr, SignedInPlayer());
    for (int i = 0; i < 300 && Playing(Picture(page)); ++i) Frames(1);
    EXPECT_TRUE(Snapshot("introduction-without-player"));
    EXPECT_TRUE(LevelMapEnteredWithin(300)) << "the end of the picture's animation leads on";
}

}  // namespace
