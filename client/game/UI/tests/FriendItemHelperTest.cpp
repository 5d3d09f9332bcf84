#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "FriendItemHelper.h"
#include "PlayerUrlUtil.h"
#include "RankTestSupport.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoStringUtil.h"

namespace {

using VeyGame::FriendItemData;
using VeyGame::FriendItemHelper;

class FriendItemHelperTest : public RankStripScene {
protected:
    void SetUp() override {
        RankStripScene::SetUp();
        mRow = mHelper.ParseFriendItemData(mTemplate);
    }
    FriendItemHelper mHelper;
    FriendItemData mRow;
};

TEST_F(FriendItemHelperTest, ParseFindsEveryControlOfTheRow) {
    const void* fields[] = {mRow.name,     mRow.npcName1,    mRow.npcName2, mRow.rank,     mRow.rankBg,
                            mRow.richIcon, mRow.border,      mRow.score,    mRow.npcPic1,  mRow.npcPic2,
                            mRow.user,     mRow.placeholder, mRow.top3,     mRow.giveHeart};
    for (const void* field : fields) {
        EXPECT_NE(nullptr, field);
    }
    // A control of another class is not bound.
    EXPECT_EQ(nullptr, mHelper.ParseFriendItemData(mPage->RecChildByName("btn_gotofirst")).name);
}

TEST_F(FriendItemHelperTest, LandlordMarkAndBorderByListAndOwnRow) {
    VeyGame::LocalPlayerInfo me = Friend("me000001", "Me");
    MakeLandlord(me);
    mPlayer->AddFriend(me);
    VeyGame::LocalPlayerInfo lord = Friend("lord0001");
    MakeLandlord(lord);
    mPlayer->AddFriend(lord);
    mPlayer->AddFriend(Friend("plain001"));
    // An expired mark is no mark.
    VeyGame::LocalPlayerInfo former = Friend("former01");
    MakeLandlord(former);
    former.pvp.landlordEndTime = std::uint64_t(kNow - 1);
    mPlayer->AddFriend(former);
    VeyGame::LocalPlayerInfo weeklyMe = me;
    weeklyMe.SetWeekScore(10);
    mPlayer->GetWeekGameSystem().AddRank(weeklyMe);

    struct Case {
        const char* openId;
        bool weekly;
        bool mark;
        unsigned long border;
    } cases[] = {
        {"me000001", false, true, 2},  {"me000001", true, false, 2},  {"lord0001", false, true, 1},
        {"plain001", false, false, 0}, {"former01", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openId);
        mHelper.SetFriendItemBaseInfoByUni(c.openId, mRow, nullptr, c.weekly);
        EXPECT_EQ(c.mark, mRow.richIcon->mVisible);
        EXPECT_EQ(c.border, mRow.border->mIndex);
    }
}

TEST_F(FriendItemHelperTest, RealPlayerAsksForTheAvatarAndShowsTheName) {
    mPlayer->AddFriend(Friend("pal00001", "Pal"));
    static std::vector<std::string> ready;
    ready.clear();
    ASSERT_TRUE(AvatarInMemory("pal00001"));
    mHelper.SetFriendItemBaseInfoByUni(
        "pal00001", mRow, [](const char* key, int) { ready.push_back(key); }, false);

    ASSERT_EQ(1u, VeyGame::UserImageMgr::self->GetTaskList().size());
    const UserImageTask& request = *VeyGame::UserImageMgr::self->GetTaskList().front();
    EXPECT_EQ("pal00001", request.key);
    EXPECT_EQ(VeyGame::PlayerUrlUtil::GetPlayerUrl("http://127.0.0.1:1/pal00001", false, false), request.url);
    EXPECT_EQ(std::vector<std::string>{"pal00001"}, ready);  // cached: answered at once
    EXPECT_EQ("Pal", mRow.name->GetTextA());
    EXPECT_TRUE(mRow.name->mVisible);
    EXPECT_FALSE(mRow.npcName1->mVisible);
    EXPECT_FALSE(mRow.npcPic1->mVisible);
    EXPECT_FALSE(mRow.npcPic2->mVisible);
    EXPECT_FALSE(mRow.user->mVisible);
    EXPECT_TRUE(mRow.placeholder->mVisible);

    // The downloaded avatar replaces the placeholder.
    mHelper.SetRankImageContent("pal00001", mRow);
    EXPECT_TRUE(mRow.user->mVisible);
    EXPECT_FALSE(mRow.placeholder->mVisible);
    mHelper.SetRankImageContent("unknown1", mRow);
    EXPECT_FALSE(mRow.user->mVisible);
    EXPECT_TRUE(mRow.placeholder->mVisible);
}

TEST_F(FriendItemHelperTest, BuiltInRivalsShowTheirPictureWithoutAnAvatarRequest) {
    mPlayer->AddPuzzleFriend(Friend("1"));
    mPlayer->AddPuzzleFriend(Friend("22"));
    mHelper.SetFriendItemBaseInfoByUni("1", mRow, nullptr, false);
    EXPECT_TRUE(mRow.npcPic1->mVisible);
    EXPECT_FALSE(mRow.npcPic2->mVisible);
    EXPECT_TRUE(mRow.npcName1->mVisible);
    EXPECT_FALSE(mRow.npcName2->mVisible);
    EXPECT_FALSE(mRow.name->mVisible);
    EXPECT_FALSE(mRow.user->mVisible);
    EXPECT_FALSE(mRow.placeholder->mVisible);

    mHelper.SetFriendItemBaseInfoByUni("22", mRow, nullptr, false);
    EXPECT_FALSE(mRow.npcPic1->mVisible);
    EXPECT_TRUE(mRow.npcPic2->mVisible);
    EXPECT_FALSE(mRow.npcName1->mVisible);
    EXPECT_TRUE(mRow.npcName2->mVisible);
    EXPECT_TRUE(VeyGame::UserImageMgr::self->GetTaskList().empty());
}

TEST_F(FriendItemHelperTest, UnknownPlayerLeavesTheRowAlone) {
    mRow.name->SetTextA("before");
    mRow.border->SetIndex(7);
    mHelper.SetFriendItemBaseInfoByUni("nobody01", mRow, nullptr, false);
    mHelper.SetFriendItemBaseInfoByUni("nobody01", mRow, nullptr, true);
    EXPECT_EQ("before", mRow.name->GetTextA());
    EXPECT_EQ(7u, mRow.border->mIndex);
}

TEST_F(FriendItemHelperTest, RankStyleBadgeAndHeartButton) {
    mHelper.SetRank(mRow, 2, true, true);
    EXPECT_EQ(1u, mRow.rank->mIndex);
    EXPECT_EQ(1u, mRow.rankBg->mIndex);
    EXPECT_EQ(L"2", mRow.rank->mRenderTextList[1].mText);
    EXPECT_TRUE(mRow.top3->mVisible);
    EXPECT_EQ(1u, mRow.top3->mIndex);
    EXPECT_FALSE(mRow.giveHeart->mVisible);

    // Rank 4 leaves the badge to the caller.
    mHelper.SetRank(mRow, 4, false, false);
    EXPECT_EQ(0u, mRow.rank->mIndex);
    EXPECT_EQ(L"4", mRow.rank->mRenderTextList[0].mText);
    EXPECT_EQ(L"2", mRow.rank->mRenderTextList[1].mText);
    EXPECT_EQ(1u, mRow.top3->mIndex);
    EXPECT_TRUE(mRow.giveHeart->mVisible);
}

TEST_F(FriendItemHelperTest, ScoreIsGroupedByThousands) {
    mHelper.SetScore(mRow, 1234567);
    EXPECT_EQ("1,234,567", mRow.score->GetTextA());
    mHelper.SetScore(mRow, 0);
    EXPECT_EQ("0", mRow.score->GetTextA());
}

}  // namespace
