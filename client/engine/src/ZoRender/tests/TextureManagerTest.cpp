/*
 * Checks how the texture manager ages textures by the windows that draw them, and which ones a
 * hidden window gives up. The tests drive it through a real palette: GetTexture reports each use,
 * and the palette's UpdateIdle lets the manager act on the shows and hides since the last update.
 * An age of 0 means drawn by the latest window, higher ages mean longer unused, and -1 means not
 * tracked.
 */
#include <string>

#include <gtest/gtest.h>

#include "TextureManager.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoImageLoader.h"
#include "ZoTexture.h"
#include "ZoTextureTestFiles.h"

using namespace zo_texture_test;

namespace {

// The sprite texture cache with named entries 0 to 5, of which 3 and 5 have image files.
class TextureManagerTest : public ImageFolderGLTest {
protected:
    // The managers are made anew for each test, so the six names get the indices 0 to 5 in order,
    // which the tests then use as plain numbers.
    void SetUp() override {
        ImageFolderGLTest::SetUp();
        Zo2DSTextureCache::Init();
        TextureManager::Init();
        mManager = TextureManager::sInstance;
        mCache = Zo2DSTextureCache::sInstance;
        mFolder = mTemp.Path() + "/";
        for (int i = 0; i < 6; ++i) {
            const std::string name = "t" + std::to_string(i);
            if (i == 3 || i == 5) {
                ASSERT_TRUE(WritePZD(mFolder + name, 4, 4, PositionPixel));
            }
            // Only reserves the entry; with load off, nothing is loaded until a test draws it.
            ASSERT_EQ(uint32_t(i), mCache->GetTextureID(mFolder, name, false, false));
        }
    }
    void TearDown() override {
        TextureManager::ShutDown();
        Zo2DSTextureCache::ShutDown();
        ImageFolderGLTest::TearDown();
    }

    // Shows a window and lets it draw the given textures, as the GUI desktop does.
    void ShowAndDraw(const std::string& window, std::initializer_list<uint32_t> textures) {
        mManager->OnShowWindow(window);
        mManager->SetRecording(true);
        mManager->SetCurrentRenderWindow(window);
        for (uint32_t index : textures) {
            // Loads the texture if needed and, through the palette's report, books the use on the
            // current window.
            mCache->GetTexture(index);
        }
        mManager->SetRecording(false);
        // Ages move in this update, not while drawing.
        mCache->UpdateIdle(false);
    }

    // Looks at the entry directly, because GetTexture would load the texture and count as a use.
    bool Loaded(uint32_t index) { return mCache->GetEntry(index)->mTexture != nullptr; }

    TextureManager* mManager = nullptr;
    ZoTexturePaletteEx* mCache = nullptr;
    std::string mFolder;
};

}  // namespace

// Texture 3 is drawn by the first show only, so its age goes 0, 1, 2 over the three shows, while 5
// is drawn each time and stays at 0. Hiding "first" with release then drops 3 but keeps 5,
// although "first" drew both.
TEST_F(TextureManagerTest, HidingReleasesTexturesThatRecentWindowsNoLongerUse) {
    ShowAndDraw("first", {3, 5});
    EXPECT_EQ(0, mManager->GetTextureAge(3));
    EXPECT_EQ(0, mManager->GetTextureAge(5));
    ShowAndDraw("second", {5});
    EXPECT_EQ(1, mManager->GetTextureAge(3));
    EXPECT_EQ(0, mManager->GetTextureAge(5));
    ShowAndDraw("second", {5});
    EXPECT_EQ(2, mManager->GetTextureAge(3));

    EXPECT_EQ(0, mManager->OnHideWindow("first", false));
    mCache->UpdateIdle(false);
    EXPECT_TRUE(Loaded(3)) << "a hide without release changes nothing";

    EXPECT_EQ(-1, mManager->OnHideWindow("nobody", true));
    EXPECT_EQ(1, mManager->OnHideWindow("first", true));
    mCache->UpdateIdle(false);
    EXPECT_FALSE(Loaded(3));
    EXPECT_TRUE(Loaded(5));
    EXPECT_EQ(-1, mManager->GetTextureAge(3));
    EXPECT_EQ("t3", mCache->GetFileName(3)) << "the name stays";
    // The released entry still has its index and name, so the next use loads the file again.
    ASSERT_NE(nullptr, mCache->GetTexture(3));
    EXPECT_NE(0u, mCache->GetTexture(3)->GetGLName());
}

// Goes through the same shows as the test above, where hiding "first" releases texture 3. With the
// ages forgotten in between, the same hide releases nothing.
TEST_F(TextureManagerTest, ResetForgetsEveryAge) {
    ShowAndDraw("first", {3, 5});
    ShowAndDraw("second", {5});
    ShowAndDraw("second", {5});
    mManager->Reset();
    mManager->OnHideWindow("first", true);
    mCache->UpdateIdle(false);
    EXPECT_TRUE(Loaded(3));
    EXPECT_TRUE(Loaded(5));
    EXPECT_FALSE(mManager->mWindowsHidden);
}

TEST_F(TextureManagerTest, WindowsThatHaveNotDrawnStayQueued) {
    mManager->OnShowWindow("late");
    mCache->UpdateIdle(false);
    EXPECT_TRUE(mManager->mWindowsShown);
    EXPECT_EQ(1u, mManager->mShownQueue.size());
    // Outside recording, or for an unknown window, nothing is recorded.
    mManager->SetCurrentRenderWindow("late");
    // These draws do load texture 5, yet its age stays -1: loading and tracking are separate.
    mCache->GetTexture(5);
    mManager->SetRecording(true);
    mManager->SetCurrentRenderWindow("unknown");
    mCache->GetTexture(5);
    mCache->UpdateIdle(false);
    EXPECT_EQ(-1, mManager->GetTextureAge(5));
    // Once it draws, the next update ages and empties the queue.
    mManager->SetCurrentRenderWindow("late");
    mCache->GetTexture(5);
    mManager->SetRecording(false);
    mCache->UpdateIdle(false);
    EXPECT_EQ(0, mManager->GetTextureAge(5));
    EXPECT_FALSE(mManager->mWindowsShown);
    EXPECT_TRUE(mManager->mShownQueue.empty());
}

// Names count from 0, so w0 up to w(kWindowCount - 1) fill the slots, and the last two windows
// shown find none. Hiding or drawing either of them is answered like an unknown window, with -1.
TEST_F(TextureManagerTest, WindowsBeyondTheSlotsAreNotTracked) {
    for (int i = 0; i < TextureManager::kWindowCount + 2; ++i) {
        mManager->OnShowWindow("w" + std::to_string(i));
    }
    EXPECT_EQ(size_t(TextureManager::kWindowCount), mManager->mWindowMap.size());
    EXPECT_EQ(-1, mManager->OnHideWindow("w" + std::to_string(TextureManager::kWindowCount), true));
    mManager->SetRecording(true);
    mManager->SetCurrentRenderWindow("w" + std::to_string(TextureManager::kWindowCount + 1));
    EXPECT_EQ(-1, mManager->mCurrentWindow);
}

// Values 0, 5, -1 and 2 come out as 5, 2, 0: the -1 is left out, while 0 is a real age and stays.
TEST(TextureManagerSort, OldestFirstWithoutUntracked) {
    TextureManager manager(4, 2);
    std::vector<std::pair<int32_t, int32_t>> sorted;
    manager.SortMapByValue({{1, 0}, {2, 5}, {3, -1}, {4, 2}}, sorted);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{2, 5}, {4, 2}, {1, 0}};
    EXPECT_EQ(expected, sorted);
}
