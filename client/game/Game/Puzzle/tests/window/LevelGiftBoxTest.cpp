// The level map's gift-box page in the whole game: each of its six box buttons opens the gift
// boxes in the message box, and the map's lock covers it.
#include <string>

#include <gtest/gtest.h>

#include "CommonEvent.h"
#include "CommonGiftBoxImpl.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GiftController.h"
#include "LevelCommon_GiftBinder.h"
#include "LevelModeTestSupport.h"
#include "PageTouch.h"
#include "ZoGUIButton.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

class LevelGiftBox : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        ASSERT_TRUE(EnterLevelMode());
        mPage = Page<VeyGame::CommonGiftBoxImpl>(VeyGame::PanelType_CommonGiftBox);
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mShown.Bind(mPage));
        // In front of the map's stages, as a swipe to another small map leaves it.
        mPage->Show();
        ASSERT_TRUE(Settle());
    }
    void TearDown() override {
        EXPECT_TRUE(
            Snapshot(std::string("LevelGiftBox_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        LevelMode::TearDown();
    }
    VeyGame::CommonGiftBoxImpl* mPage = nullptr;
    // What the page shows, read through its own binder.
    VeyGame::LevelCommon_GiftBinder mShown;
};

TEST_F(LevelGiftBox, EveryBoxButtonOpensTheGiftBoxes) {
    ASSERT_NE(nullptr, mPage->mGift);
    EXPECT_TRUE(mPage->mVisible);
    ZoGUIButton* buttons[] = {mShown.btn_gift,       mShown.btn_gift_no, mShown.btn_giftLV2,
                              mShown.btn_giftLV2_no, mShown.btn_giftLV3, mShown.btn_giftLV3_no};
    for (ZoGUIButton* button : buttons) {
        ASSERT_NE(nullptr, button);
        SCOPED_TRACE(button->mName);
        EXPECT_TRUE(mPage->mGift->CheckGiftBoxClicked(button));
        // Only one look shows at a time: show this one alone.
        for (ZoGUIButton* other : buttons) other->mVisible = other == button;
        ClearEvents();
        ASSERT_TRUE(Press(button->mName));
        Frames(3);
        ASSERT_FALSE(Boxes().empty());
        // The sample has a box ready: the opening panel.
        EXPECT_EQ(VeyGame::GiftController::kOpenPanel, Boxes().front().type);
        VeyGame::PopupGUI::self->Exit();
        Frames(10);
    }
    EXPECT_FALSE(mPage->mGift->CheckGiftBoxClicked(mShown.pic_Passuntouch));
}

TEST_F(LevelGiftBox, TheMapLockCoversTheCard) {
    EXPECT_FALSE(mShown.pic_Passuntouch->mVisible);
    bool locked = true;
    VeyGame::CommonEvent lock(Talum::kEventTypeEntity, 456, &locked, false);
    Talum::GUIManager::self->OnEvent(&lock);
    EXPECT_TRUE(mShown.pic_Passuntouch->mVisible);
    EXPECT_FALSE(Press("btn_gift_no")) << "the cover takes the touch";
    // Locking again keeps the card covered.
    Talum::GUIManager::self->OnEvent(&lock);
    EXPECT_TRUE(mShown.pic_Passuntouch->mVisible);
    EXPECT_FALSE(Press("btn_gift_no"));
    locked = false;
    VeyGame::CommonEvent unlock(Talum::kEventTypeEntity, 456, &locked, false);
    Talum::GUIManager::self->OnEvent(&unlock);
    EXPECT_FALSE(mShown.pic_Passuntouch->mVisible);
    EXPECT_TRUE(Press("btn_gift_no"));
}

}  // namespace
}  // namespace LevelModeTest
