#include <gtest/gtest.h>

#include "GameUITestSupport.h"
#include "VeyWindow.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIPicture.h"

namespace {

constexpr const char* kLayout = "UI/Layout/Main/MainWindowBG.zoLayout";

ZoGUIWindow* MakePage() { return new VeyGame::VeyWindow(); }

using LobbyBackgroundArtTest = PhoneScene;

// The written background layout with the build's sky-over-hills art: the picture fills the screen
// under the fitted area, and the cat waits hidden.
TEST_F(LobbyBackgroundArtTest, TheBackgroundPictureFillsTheScreenAndTheCatStartsHidden) {
    ZoGUIWindow* page = ZoGUIDesktop::sInstance->AddWindowFromFile(kLayout, &MakePage);
    ASSERT_NE(nullptr, page);
    ZoGUIControl* cat = page->RecChildByName("pic_cats");
    ASSERT_NE(nullptr, ZoDynamicCast<ZoGUIPicture>(cat));
    EXPECT_FALSE(cat->mVisible);
    // The cat's frame is as large as its box: its picture is drawn 1:1, not stretched.
    ASSERT_EQ(1u, cat->mBackFrames.size());
    const ZoRect drawn = cat->mBackFrames[0].mFrame.GetFrameBounding();
    EXPECT_EQ(cat->GetOwnRealRTAbs().Width(), drawn.Width());
    EXPECT_EQ(cat->GetOwnRealRTAbs().Height(), drawn.Height());
    page->Show(false);
    Frames(2);

    const ZoTestPixel sky = mGL.ReadPixel2D(320, 20);
    EXPECT_GT(sky.b, 150);
    EXPECT_GT(sky.b, sky.r);
    const ZoTestPixel hills = mGL.ReadPixel2D(320, 940);
    EXPECT_GT(hills.g, hills.r);
    EXPECT_GT(hills.g, hills.b);
    SaveViewForPeople("lobby_background");
    ZoGUIDesktop::sInstance->DelChild(page, true);
}

}  // namespace
