// The master list in the whole game: opened as a profile page opens it, its ten achievements
// with their leaders from the fake server's push, hidden values, icons and closing back.

#include <string>

#include <gtest/gtest.h>

#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "ControlLookup.h"
#include "IconId.h"
#include "LobbyTestSupport.h"
#include "MasterListBinder.h"
#include "MasterWindowImpl.h"
#include "PageTouch.h"
#include "ScoreRecords.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"

namespace LobbyTest {
namespace Masters {
namespace {

using namespace VeyGame;

class LobbyMasterListTest : public LobbyScene {
protected:
    // Opened from the nearby profile, as a profile page opens it.
    void Open(UIStatus from) {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        ASSERT_NE(nullptr, mLobby->mMasterWindow);
        mLobby->PushUIStatus(from);
        mLobby->PushUIStatus(kUIStatusMasterFromProfile);
        Page().Show(true);
        Page().RefreshInfo();
        ASSERT_TRUE(Settle());
    }
    MasterWindowImpl& Page() const { return *mLobby->mMasterWindow; }
    // What the page shows, read through its own binder.
    MasterListBinder Shown() const {
        MasterListBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, mLobby->mMasterWindow));
        return shown;
    }
    ZoGUIListBoxAdvItem* Row(unsigned i) {
        Shown().ListCol_Mail->SetVScrollValue(static_cast<long>(i) * 100);
        Frames(1);
        return Shown().ListCol_Mail->GetItem(static_cast<unsigned long>(i));
    }
    static std::string TextOf(ZoGUIControl* row, const char* name) {
        auto* label = ZoDynamicCast<ZoGUILabel>(FindControl<ZoGUIControl>(row, name));
        return label != nullptr ? label->GetTextA() : std::string("<none>");
    }
    static unsigned long Frame(ZoGUIControl* row, const char* name) {
        auto* picture = ZoDynamicCast<ZoGUIPictureCondition>(FindControl<ZoGUIControl>(row, name));
        return picture != nullptr ? picture->mIndex : 99;
    }
};

TEST(MasterValues, TextsGradesAndHideMasks) {
    EXPECT_EQ("0.1", MainWindowComp::GetAchievementValueStr(15, 99, 0));
    EXPECT_EQ("0", MainWindowComp::GetAchievementValueStr(15, 100, 1));
    EXPECT_EQ("2.5", MainWindowComp::GetAchievementValueStr(15, 2500, 0));
    EXPECT_EQ("10,000", MainWindowComp::GetAchievementValueStr(3, 10000, 0));
    EXPECT_EQ("123,456", MainWindowComp::GetAchievementValueStr(3, 123456, 1));
    EXPECT_EQ(0u, MainWindowComp::GetAchievementValueStr(3, 10001, 0).find("1.0"));
    PkgCS::achievementdata record{};
    record.valuesCount = 3;
    record.values[0] = 1;
    record.values[2] = 1;
    EXPECT_EQ(2, MainWindowComp::GetAchievementUnlockLevel(record));
    record.values[0] = record.values[2] = 0;
    EXPECT_EQ(-1, MainWindowComp::GetAchievementUnlockLevel(record));
    EXPECT_TRUE(MainWindowComp::CheckAchievementHideFlag(1, 10));
    EXPECT_FALSE(MainWindowComp::CheckAchievementHideFlag(1 << 9, 9));
    // A grade index beyond the icon's frames would show another achievement's icon.
    EXPECT_EQ(48, MasterWindowImpl::IconFrame(16, 2));
    EXPECT_EQ(5 * 9 + 1 + 3, MasterWindowImpl::IconFrame(16, 4));
    EXPECT_EQ(0, MasterWindowImpl::IconFrame(7, -1));
}

TEST_F(LobbyMasterListTest, TheTenAchievementsWithTheirLeaders) {
    Open(kUIStatusNearby);
    EXPECT_TRUE(Page().mVisible);
    ASSERT_TRUE(PageTest::Binds<MasterListBinder>(mLobby->mMasterWindow));
    EXPECT_EQ(10ul, Shown().ListCol_Mail->GetItemCount());
    // Achievement 7: nobody leads.
    ZoGUIListBoxAdvItem* unled = Row(0);
    ASSERT_NE(nullptr, unled);
    EXPECT_EQ("", unled->mUserText);
    EXPECT_EQ(Text(100118), TextOf(unled, "lab_name"));
    EXPECT_EQ(0ul, Frame(unled, "picc_icon"));
    EXPECT_EQ(0ul, Frame(unled, "picc_medalname"));
    EXPECT_EQ("0", TextOf(unled, "lab_medalnum"));
    // Each row's tip comes from the achievement table's row of that achievement.
    EXPECT_EQ("Most gems broken", TextOf(unled, "lab_medaltips"));
    // Achievement 8: the player's own row, his real value though he hides it.
    ZoGUIListBoxAdvItem* own = Row(1);
    EXPECT_EQ(Sample().openId, own->mUserText);
    EXPECT_EQ(1ul, Frame(own, "PicCon_BG"));
    EXPECT_EQ("1,200", TextOf(own, "lab_medalnum"));
    // A leader's default head and landlord's crown are drawn at the 72 and 22 pixels of their places.
    EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIPicture>(own, "pic_Defaule"), VeyGame::kIconDefaultHead72));
    EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIPicture>(own, "pic_RichSelfIcon"), VeyGame::kIconLandlordCrown22));
    // Achievement 9: another leader who hides it.
    EXPECT_EQ(Text(100116), TextOf(Row(2), "lab_medalnum"));
    // Achievement 10: a leader without a hide mask (mask 1) shows his value.
    EXPECT_EQ("800", TextOf(Row(3), "lab_medalnum"));
    // Achievement 16 at grade index 2.
    ZoGUIListBoxAdvItem* last = Row(9);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(48ul, Frame(last, "picc_icon"));
    EXPECT_TRUE(PageTest::ShowsListedIcon(FindControl<ZoGUIPictureCondition>(last, "picc_icon"), 48u))
        << "the medal is drawn at the row's size";
    EXPECT_EQ(9ul, Frame(last, "picc_medalname"));
    EXPECT_EQ("Most days played", TextOf(last, "lab_medaltips"));
    // Medals, icons and texts stay on the row's background band, which leaves 36 of the row's 580
    // units at either side, 8 of its 100 at the top and 4 at the bottom.
    const ZoVector2 rowSize = last->mRenderSZ.ToReal(last->mAcceptSZLS);
    const float side = rowSize.x * 36.0f / 580.0f;
    for (const char* name : {"picc_medalname", "picc_icon", "lab_medaltips", "lab_name", "lab_medalnum"}) {
        SCOPED_TRACE(name);
        ZoGUIControl* control = FindControl<ZoGUIControl>(last, name);
        ASSERT_NE(nullptr, control);
        const ZoVector2 at = control->GetRenderRealPTAbs() - last->GetRenderRealPTAbs();
        const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
        EXPECT_GE(at.x + 0.5f, side);
        EXPECT_GE(at.y + 0.5f, rowSize.y * 0.08f);
        EXPECT_LE(at.x + size.x, rowSize.x - side + 0.5f);
        EXPECT_LE(at.y + size.y, rowSize.y * 0.96f + 0.5f);
    }
    EXPECT_TRUE(Snapshot("lobby-master-list"));
}

TEST_F(LobbyMasterListTest, ClosingReturnsToTheProfileItCameFrom) {
    Open(kUIStatusNearby);
    auto* nearby = LobbyScene::Page<AchievementImplLBS>(PanelType_AchievementLBS);
    auto* own = LobbyScene::Page<AchievementImpl>(PanelType_Achievement);
    ASSERT_NE(nullptr, nearby);
    ASSERT_NE(nullptr, own);
    for (UIStatus from : {kUIStatusNearby, kUIStatusFriendRank}) {
        SCOPED_TRACE(from);
        if (from == kUIStatusFriendRank) {
            mLobby->PushUIStatus(from);
            mLobby->PushUIStatus(kUIStatusMasterFromProfile);
            Page().Show(true);
            ASSERT_TRUE(Settle());
        }
        nearby->Hide(false);
        ASSERT_TRUE(PageTest::Binds<MasterListBinder>(mLobby->mMasterWindow));
        ZoGUIEventArgs args(Shown().btn_Closed, 0, 0);
        Page().OnEventButtonClick(args);
        EXPECT_EQ(from, mLobby->TopUIStatus());
        EXPECT_EQ(from == kUIStatusNearby, nearby->mVisible);
        EXPECT_EQ(from == kUIStatusFriendRank, own->mVisible);
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Page().mVisible);
        mLobby->PopUIStatus();
    }
}

}  // namespace
}  // namespace Masters
}  // namespace LobbyTest
