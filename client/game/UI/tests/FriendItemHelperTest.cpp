/*
 * Fills one row of a friend ranking list and checks which of its controls show. The fixture binds
 * a single list item to mRow; the tests put players into mPlayer's friend, rival or weekly lists,
 * and FriendItemHelper looks them up by open id and writes name, picture, border and landlord mark
 * into the row. Avatars take a second step: the first call queues a request with UserImageMgr, and
 * SetRankImageContent later swaps the placeholder for the picture.
 */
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

using VeyGame::FriendItemHelper;

class FriendItemHelperTest : public RankStripScene {
protected:
    void SetUp() override {
        RankStripScene::SetUp();
        // A test has just this one row, so whatever a call does not write is still there from the
        // call before. Several tests depend on that.
        mList->AddItem(0, 1);
        ASSERT_TRUE(mRow.Bind(mList->GetItem(0ul)));
    }
    FriendItemHelper mHelper;
    VeyGame::tpl_LevelFriendBinder mRow;
};

// The border is 2 for the player's own row, 1 for a friend who is landlord now and 0 for the other
// friends. The own row keeps its 2 in the weekly list, where the mark is not shown.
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
    // Copied from me, landlord mark included, so its missing mark in the weekly case comes from
    // the list and not from the data.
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
        // The cases share the row, so the unmarked ones must write their state: plain001 has to
        // clear the mark and the border 1 that lord0001 left.
        mHelper.SetFriendItemBaseInfoByUni(c.openId, mRow, nullptr, c.weekly);
        EXPECT_EQ(c.mark, mRow.pic_RichIcon->mVisible);
        EXPECT_EQ(c.border, mRow.picc_bordercover->mIndex);
    }
}

TEST_F(FriendItemHelperTest, RealPlayerAsksForTheAvatarAndShowsTheName) {
    mPlayer->AddFriend(Friend("pal00001", "Pal"));
    // Static because the lambda below captures nothing and can still reach it; cleared because it
    // outlives a single run of the test.
    static std::vector<std::string> ready;
    ready.clear();
    ASSERT_TRUE(AvatarInMemory("pal00001"));
    mHelper.SetFriendItemBaseInfoByUni(
        "pal00001", mRow, [](const char* key, int) { ready.push_back(key); }, false);

    // A request is queued even though the avatar is already in memory. The assertion also guards
    // front() below.
    ASSERT_EQ(1u, VeyGame::UserImageMgr::self->GetTaskList().size());
    const UserImageTask& request = *VeyGame::UserImageMgr::self->GetTaskList().front();
    EXPECT_EQ("pal00001", request.key);
    EXPECT_EQ(VeyGame::PlayerUrlUtil::GetPlayerUrl("http://127.0.0.1:1/pal00001", false, false), request.url);
    EXPECT_EQ(std::vector<std::string>{"pal00001"}, ready);  // cached: answered at once
    EXPECT_EQ("Pal", mRow.lab_name->GetTextA());
    EXPECT_TRUE(mRow.lab_name->mVisible);
    EXPECT_FALSE(mRow.lab_namenpc1->mVisible);
    EXPECT_FALSE(mRow.pic_NPC1->mVisible);
    EXPECT_FALSE(mRow.pic_NPC2->mVisible);
    // The callback here only notes the key, so the placeholder stays until SetRankImageContent is
    // called.
    EXPECT_FALSE(mRow.pic_User->mVisible);
    EXPECT_TRUE(mRow.pic_Defaule->mVisible);

    // The downloaded avatar replaces the placeholder.
    mHelper.SetRankImageContent("pal00001", mRow);
    EXPECT_TRUE(mRow.pic_User->mVisible);
    EXPECT_FALSE(mRow.pic_Defaule->mVisible);
    // A key without a picture brings the placeholder back, so a reused row does not keep the
    // former player's face.
    mHelper.SetRankImageContent("unknown1", mRow);
    EXPECT_FALSE(mRow.pic_User->mVisible);
    EXPECT_TRUE(mRow.pic_Defaule->mVisible);
}

TEST_F(FriendItemHelperTest, BuiltInRivalsShowTheirPictureWithoutAnAvatarRequest) {
    mPlayer->AddPuzzleFriend(Friend("1"));
    mPlayer->AddPuzzleFriend(Friend("22"));
    // Open id "1" gets the first picture and name label, "22" the second; the ordinary name,
    // avatar and placeholder stay hidden.
    mHelper.SetFriendItemBaseInfoByUni("1", mRow, nullptr, false);
    EXPECT_TRUE(mRow.pic_NPC1->mVisible);
    EXPECT_FALSE(mRow.pic_NPC2->mVisible);
    EXPECT_TRUE(mRow.lab_namenpc1->mVisible);
    EXPECT_FALSE(mRow.lab_namenpc2->mVisible);
    EXPECT_FALSE(mRow.lab_name->mVisible);
    EXPECT_FALSE(mRow.pic_User->mVisible);
    EXPECT_FALSE(mRow.pic_Defaule->mVisible);

    // The same row again: the second rival must also hide what the first one showed.
    mHelper.SetFriendItemBaseInfoByUni("22", mRow, nullptr, false);
    EXPECT_FALSE(mRow.pic_NPC1->mVisible);
    EXPECT_TRUE(mRow.pic_NPC2->mVisible);
    EXPECT_FALSE(mRow.lab_namenpc1->mVisible);
    EXPECT_TRUE(mRow.lab_namenpc2->mVisible);
    EXPECT_TRUE(VeyGame::UserImageMgr::self->GetTaskList().empty());
}

TEST_F(FriendItemHelperTest, UnknownPlayerLeavesTheRowAlone) {
    mRow.lab_name->SetTextA("before");
    // 7 is none of the border values 0, 1 and 2 that the helper gives, so an overwritten border
    // would be noticed.
    mRow.picc_bordercover->SetIndex(7);
    mHelper.SetFriendItemBaseInfoByUni("nobody01", mRow, nullptr, false);
    mHelper.SetFriendItemBaseInfoByUni("nobody01", mRow, nullptr, true);
    EXPECT_EQ("before", mRow.lab_name->GetTextA());
    EXPECT_EQ(7u, mRow.picc_bordercover->mIndex);
}

TEST_F(FriendItemHelperTest, RankStyleBadgeAndHeartButton) {
    // Rank 2 puts the badge at index 1, one less than the rank. The style index is 1 too, and the
    // number goes into the text slot of that style.
    mHelper.SetRank(mRow, 2, true, true);
    EXPECT_EQ(1u, mRow.labc_paiming->mIndex);
    EXPECT_EQ(1u, mRow.picc_paimingBG->mIndex);
    EXPECT_EQ(L"2", mRow.labc_paiming->mRenderTextList[1].mText);
    EXPECT_TRUE(mRow.picc_Top3->mVisible);
    EXPECT_EQ(1u, mRow.picc_Top3->mIndex);
    EXPECT_FALSE(mRow.btn_giveheart->mVisible);

    // Rank 4 leaves the badge to the caller.
    mHelper.SetRank(mRow, 4, false, false);
    EXPECT_EQ(0u, mRow.labc_paiming->mIndex);
    EXPECT_EQ(L"4", mRow.labc_paiming->mRenderTextList[0].mText);
    // Only the slot of the chosen style is written: slot 0 now reads 4, while slot 1 still holds
    // the 2 from before.
    EXPECT_EQ(L"2", mRow.labc_paiming->mRenderTextList[1].mText);
    EXPECT_EQ(1u, mRow.picc_Top3->mIndex);
    EXPECT_TRUE(mRow.btn_giveheart->mVisible);
}

TEST_F(FriendItemHelperTest, ScoreIsGroupedByThousands) {
    mHelper.SetScore(mRow, 1234567);
    EXPECT_EQ("1,234,567", mRow.lab_PuzzleScore->GetTextA());
    mHelper.SetScore(mRow, 0);
    EXPECT_EQ("0", mRow.lab_PuzzleScore->GetTextA());
}

}  // namespace
