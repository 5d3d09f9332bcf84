// The star-reward boxes on the bottom bar in the whole game: the star on its circle of 90 stars and
// the box button's fill, the counters against the next threshold, the boxes waiting, opening one
// (the opening effect, then the items of the last opened box) and the slots by gift kind.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelModeTestSupport.h"
#include "LevelWorldFill.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "StarRewardController.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::StarRewardController;

// Checks the star-reward controller of the bottom bar against a level world filled with known
// maps, stars and box records. SetUp enters level mode, takes the controller from the bottom bar's
// page and then lays out four small maps. Some tests call the controller directly for its geometry
// and slots. Others go through EnterSmallMap or real button presses, so that the world's records,
// the server's answer and the posted events drive the display.
class StarBoxes : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        OnStageSix();
        ASSERT_TRUE(EnterLevelMode());
        mDown = Page<VeyGame::PuzzleCommonDownImpl>(VeyGame::PanelType_PuzzleCommonDown);
        ASSERT_NE(nullptr, mDown);
        // A borrowed pointer: the page's mStarReward keeps ownership, so it must not be deleted
        // here.
        mBoxes = mDown->mStarReward.get();
        ASSERT_NE(nullptr, mBoxes);
        // The sample's maps 1 to 3 (the first two with boxes) and a fourth without.
        LevelWorldFill::SmallMaps({{1, 10}, {2, 12}, {3, 15}, {4, 5}});
    }
    // The index of the one playing fill actor of the box button, -1 when none plays.
    int PlayingFill() const {
        int index = 0;
        int playing = -1;
        for (ZoGUIActorRef* anim : mBoxes->m_btn_collectstar->mFireAnimList) {
            // A second playing actor turns the result into -2, and it stays there for further
            // ones. No expected fill matches that, so two fills at once fail a test just as none
            // does.
            if (anim->WasPlay()) playing = playing == -1 ? index : -2;
            ++index;
        }
        return playing;
    }
    // Stage records of map 3 (stages 23 on; the server made it 15 stages long) giving that many stars (three a stage,
    // the rest on the next).
    void StarsOnMapThree(int stars) {
        std::map<int, int> records;
        // Maps 1 and 2 take 10 + 12 stages, so map 3 starts at 23. 44 stars give three each to
        // stages 23 to 36 and two to stage 37; 45 fill all 15 stages, the most the map can hold. 0
        // leaves the records empty.
        for (int stage = 23; stars > 0; ++stage, stars -= 3) records[stage] = stars >= 3 ? 3 : stars;
        LevelWorldFill::Stages(VeyGame::SignedInPlayer()->GetPuzzleSystem(), records);
    }
    static std::string Label(ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "(none)"; }

    VeyGame::PuzzleCommonDownImpl* mDown = nullptr;
    StarRewardController* mBoxes = nullptr;
};

// The 90 stars make 18 steps of five, clockwise from the top at (r, 0). 44 stars are still in step
// 8 (44 / 5 rounded down) and 45 reach step 9. The fill index is one below the step, 7 and 8 here,
// except that 0 stars also use fill 0.
TEST_F(StarBoxes, TheStarTravelsRoundTheCircleInStepsOfFive) {
    const float r = mBoxes->mRadius;
    ASSERT_GT(r, 1.0f);
    const struct {
        int stars;
        float x;
        float y;
        int fill;
    } kCases[] = {
        {0, r, 0.0f, 0},
        {44, r + r * std::sin(2 * 3.14f * 8 / 18), r - r * std::cos(2 * 3.14f * 8 / 18), 7},
        {45, r + r * std::sin(2 * 3.14f * 9 / 18), r - r * std::cos(2 * 3.14f * 9 / 18), 8},
        {90, r + r * std::sin(2 * 3.14f), r - r * std::cos(2 * 3.14f), 17},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stars);
        mBoxes->SetProgress(c.stars, 0, StarRewardController::kFullStars);
        const ZoVector2 at = mBoxes->m_pic_staricon->mRenderPT.ToReal(mBoxes->m_pic_staricon->mAcceptPTLS);
        // The one-unit tolerance absorbs the rounding of 3.14, which leaves the full turn slightly
        // short of the top.
        EXPECT_NEAR(c.x, at.x, 1.0f);
        EXPECT_NEAR(c.y, at.y, 1.0f);
        EXPECT_EQ(c.fill, PlayingFill());
    }
    EXPECT_NEAR(
        2 * r,
        [&] {
            // Besides giving the position, this call leaves fill 8 playing, which the 120-star
            // check below relies on.
            mBoxes->SetProgress(45, 0, 90);
            return mBoxes->m_pic_staricon->mRenderPT.ToReal(mBoxes->m_pic_staricon->mAcceptPTLS).y;
        }(),
        1.0f)
        << "45 stars stand at the bottom";
    // 120 stars would be step 24 and so fill 23, beyond the 17 of a full circle. The expected 8 is
    // left from the 45-star call, so the order of these calls matters.
    mBoxes->SetProgress(120, 0, 90);
    EXPECT_EQ(8, PlayingFill()) << "past the last image the fill stays as it was";
}

// The counter's target is the threshold at the index of boxes earned: with two earned, {15, 30,
// 90} gives 90. When that index is past the list, as with four earned and two thresholds, it falls
// back to 90. The waiting number is earned minus opened, so 4 - 1 shows 3.
TEST_F(StarBoxes, TheCountersShowTheStarsAgainstTheNextBox) {
    VeyGame::PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    const struct {
        const char* name;
        int stars;
        std::uint32_t boxes, earned, opened;
        std::vector<std::uint32_t> thresholds;
        std::string counter;
        bool waiting;
        std::string waitingCount;
    } kCases[] = {
        {"none earned", 0, 3, 0, 0, {15, 45, 90}, "0/15", false, ""},
        {"two earned, one opened", 44, 3, 2, 1, {15, 30, 90}, "44/90", true, "1"},
        {"earned past the details", 45, 5, 4, 1, {15, 45}, "45/90", true, "3"},
        {"every box earned", 45, 3, 3, 3, {15, 30, 45}, "45/90", false, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        StarsOnMapThree(c.stars);
        LevelWorldFill::StarBoxes(world, false, 3, c.boxes, c.earned, c.opened, c.thresholds);
        // Entered after the stars and the box record are written, since the labels are read
        // straight afterwards with no frame in between.
        mDown->EnterSmallMap(3, 0);
        EXPECT_TRUE(mBoxes->mStarPanel->mVisible);
        EXPECT_EQ(std::to_string(c.stars), Label(mBoxes->m_lab_starnum));
        EXPECT_EQ(c.counter, Label(mBoxes->m_lab_starnumcur));
        EXPECT_EQ(c.waiting, mBoxes->m_lab_giftnumTips->mVisible);
        // The waiting number and the gift box picture exclude each other: exactly one of them is
        // visible in each case.
        EXPECT_EQ(!c.waiting, mBoxes->m_pic_giftbox->mVisible);
        if (c.waiting) {
            EXPECT_EQ(c.waitingCount, Label(mBoxes->m_lab_giftnumTips));
        }
    }
    // SetUp gave map 4 stages but no box record, so entering it must also hide the panel the
    // previous case left visible.
    mDown->EnterSmallMap(4, 0);
    EXPECT_FALSE(mBoxes->mStarPanel->mVisible) << "a map without a box record shows no boxes";
    mDown->LeaveSmallMap();
    EXPECT_EQ(-1, mBoxes->mSmallMapId);
}

TEST_F(StarBoxes, AnOpenedBoxPlaysItsOpeningThenShowsItsItems) {
    // The sample player's first map: 12 stars, one box earned (10 stars: two gold and a pet), none opened.
    mDown->EnterSmallMap(1, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, mBoxes->GetGiftBoxAmount());
    EXPECT_EQ("12/20", Label(mBoxes->m_lab_starnumcur));
    // Drops earlier events, so that the sounds and messages heard below come from this press.
    ClearEvents();
    ASSERT_TRUE(Press("btn_collectstar"));
    EXPECT_TRUE(Heard(751)) << "the box button's own sound";
    EXPECT_FALSE(Heard(298));
    // The server's answer takes some frames, so this waits for event 664 but gives up after ten
    // and lets the assertion below report it.
    for (int i = 0; i < 10 && !Heard(664); ++i) Frames(1);
    // Expected before the assertion on 664, so a failure shows whether the request was never sent
    // or was sent and not answered. Exactly one request may go out for one press.
    EXPECT_EQ(1u, Sent(PkgCS::kCmdStageSmallMapGiftBagGetReq).size()) << "the open request went out";
    ASSERT_TRUE(Heard(664)) << "the server opened the box";
    EXPECT_TRUE(Heard(752)) << "the opening's sound";
    ZoGUIControl* buyHearts = Find(VeyGame::PanelType_PuzzleCommonHead, "btn_addheart");
    ASSERT_NE(nullptr, buyHearts);
    // This button lives on the head bar, a different page from the box, so it shows that the lock
    // reaches beyond the bottom bar.
    EXPECT_FALSE(buyHearts->mEnable) << "the bar's buttons wait for the result";
    EXPECT_TRUE(mBoxes->mResultPanel->mVisible);
    EXPECT_TRUE(mBoxes->m_lab_gift_anim_first->mVisible);
    EXPECT_FALSE(mBoxes->m_btn_giftanim->mVisible);
    // One box earned minus one now opened leaves none waiting.
    EXPECT_FALSE(mBoxes->m_lab_giftnumTips->mVisible) << "redrawn with the box opened";
    // The result button appears only when the opening effect has ended, so it serves as the end
    // mark, with at most 60 frames to get there.
    for (int i = 0; i < 60 && !mBoxes->m_btn_giftanim->mVisible; ++i) Frames(1);
    ASSERT_TRUE(mBoxes->m_btn_giftanim->mVisible) << "the opening effect ended in the result";
    EXPECT_TRUE(mBoxes->mSlots[0].panel->mVisible);
    EXPECT_TRUE(mBoxes->mSlots[1].panel->mVisible);
    // The box holds two items, so the third slot stays hidden.
    EXPECT_FALSE(mBoxes->mSlots[2].panel->mVisible);
    EXPECT_EQ("x2", Label(mBoxes->mSlots[0].count));
    EXPECT_EQ(0u, mBoxes->mSlots[0].picture->mIndex) << "gold";
    EXPECT_EQ("x1", Label(mBoxes->mSlots[1].count)) << "a pet counts one";
    EXPECT_TRUE(mBoxes->mSlots[1].pet->mVisible);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-mode-star-box"));
    // Cleared again, so that 753 can only come from closing the result.
    ClearEvents();
    ASSERT_TRUE(Press("btn_giftanim"));
    EXPECT_FALSE(mBoxes->mResultPanel->mVisible);
    EXPECT_TRUE(Heard(753));
    EXPECT_TRUE(buyHearts->mEnable) << "753 gives the bar its buttons back";
}

// Shows the animation directly and posts 665 by hand, so no server is involved. Both the result
// panel and the black picture must be gone at once, without waiting for a frame.
TEST_F(StarBoxes, ARefusedOpeningHidesTheResult) {
    mBoxes->ShowStarRewardAnimation();
    EXPECT_TRUE(mBoxes->mResultPanel->mVisible);
    Post(665);
    EXPECT_FALSE(mBoxes->mResultPanel->mVisible);
    EXPECT_FALSE(mBoxes->mBlackPicture->mVisible);
}

// Kinds 1 and 2 use images 0 and 1; kinds 4 to 6 use images 2 to 4, because kind 3 is the pet and
// has no image. A pet counts as one whatever its value, so 12 still reads "x1". Kind 0 leaves the
// count empty and the unlisted kind 9 writes "erro", both with picture and pet hidden.
TEST_F(StarBoxes, EachGiftKindFillsItsSlot) {
    const struct {
        int kind;
        int value;
        bool picture;
        unsigned image;
        bool pet;
        std::string count;
    } kCases[] = {
        {1, 300, true, 0, false, "x300"}, {2, 5, true, 1, false, "x5"},    {4, 2, true, 2, false, "x2"},
        {5, 3, true, 3, false, "x3"},     {6, 9, true, 4, false, "x9"},    {3, 12, false, 0, true, "x1"},
        {0, 7, false, 0, false, ""},      {9, 7, false, 0, false, "erro"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kind);
        // Every case reuses slot 2, so each must also undo the one before: the pet of kind 3 has
        // to hide the picture of kind 6, and kind 0 has to hide that pet.
        mBoxes->ShowStarRewardSinglePanel(c.kind, c.value, 2);
        const auto& slot = mBoxes->mSlots[2];
        EXPECT_TRUE(slot.panel->mVisible);
        EXPECT_EQ(c.picture, slot.picture->mVisible);
        // The image index is compared only while the picture is visible; for the other kinds the
        // test leaves it open.
        if (c.picture) {
            EXPECT_EQ(c.image, slot.picture->mIndex);
        }
        EXPECT_EQ(c.pet, slot.pet->mVisible);
        EXPECT_EQ(c.count, Label(slot.count));
    }
}

}  // namespace
}  // namespace LevelModeTest
