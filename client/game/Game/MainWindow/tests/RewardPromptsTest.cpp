// The seven-day and returning-player reward pages among the lobby's start-up prompts, on the fake
// server's new-player gift (attribute 43, claims 1311 and 1313) and returning-player notification
// (1291), driven through the page harness.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackFlowBinder.h"
#include "BackFlowImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "FakePackages.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PageTouch.h"
#include "SevenRewardBinder.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// Two pages that pay rewards by the day are run here from sign-in to their last button. The
// seven-day tests fill the fake server's sample with day states, press the claim button, and then
// compare the sent package, the stored state and the controls of each day. The returning-player
// test starts from a return day in the sample, then writes later days straight into the signed-in
// player and initialises the page again. A page draws from stored state, so a test that changes
// the state by hand has to show or initialise the page before it looks. Day numbers start at 1 in
// packages and stored states, while the pages' own accessors count from 0.
constexpr unsigned kCmdClaimDay = 1311;
constexpr unsigned kCmdSevenDaySeen = 1313;

class SevenDayPageTest : public LobbyScene {
protected:
    // The sample player with the new-player gift on its auto-show, day 1 claimed, day 2 ready, day 3 not due.
    NewPlayerRewardWindowImpl& Open() {
        // The sample is filled before signing in, because sign-in and the lobby's prompts run on
        // it. The list holds states for three days only: 1 is claimed, 2 is ready to claim and 0
        // is not due yet.
        Sample().newPlayerGiftDays = 5;
        Sample().newPlayerGiftAutoShow = true;
        Sample().newPlayerGiftStates = {1, 2, 0};
        SignIn();
        EnterLobby();
        mPage = Page<NewPlayerRewardWindowImpl>(PanelType_NewPlayerReward);
        EXPECT_NE(nullptr, mPage);
        return *mPage;
    }
    // A control that was not found counts as hidden, so a missing one fails the checks that expect
    // it shown but passes those that expect it hidden.
    static bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }
    static unsigned long IndexOf(const ZoGUIPictureCondition* picture) {
        // 99 is no index that a check expects, so a missing picture fails the comparison instead
        // of being read through a null pointer.
        return picture != nullptr ? picture->mIndex : 99;
    }

    NewPlayerRewardWindowImpl* mPage = nullptr;
};

TEST_F(SevenDayPageTest, TheAutoShownPageShowsTheDaysAndTellsTheServerOnce) {
    NewPlayerRewardWindowImpl& page = Open();
    ASSERT_TRUE(page.mVisible);
    ASSERT_TRUE(Settle());
    // One of the three marks shows on each day. Days 1 to 3 follow the sample's states 1, 2 and 0;
    // day 4 has no entry in that list and is expected to look like a claimed day.
    const struct {
        int day;
        bool claimed, ready, due;
    } kDays[] = {{1, true, false, false}, {2, false, true, false}, {3, false, false, true}, {4, true, false, false}};
    for (const auto& c : kDays) {
        SCOPED_TRACE(c.day);
        const DayRewardUIModel& day = page.Day(c.day - 1);
        EXPECT_EQ(c.claimed, Visible(day.finished)) << "a day without a state shows claimed";
        EXPECT_EQ(c.ready, Visible(day.receive));
        EXPECT_EQ(c.due, Visible(day.day));
    }
    // Day 1 of the sample table: amounts A 1 and B 100.
    EXPECT_EQ(1u, IndexOf(page.Day(0).slots[0].picture));
    EXPECT_EQ("1", page.Day(0).slots[0].amount->GetTextA());
    EXPECT_EQ(0u, IndexOf(page.Day(0).slots[1].picture));
    EXPECT_EQ("100", page.Day(0).slots[1].amount->GetTextA());
    // Day 1 gives two rewards, so the third slot's panel stays hidden.
    EXPECT_FALSE(Visible(page.Day(0).slots[2].panel));
    // Showing the page sends the seen report and clears the local auto-show flag; that cleared
    // flag is what keeps the close below from reporting again.
    EXPECT_EQ(1u, SentCount(kCmdSevenDaySeen));
    EXPECT_FALSE(ConfigCenter::self->GetNewPlayerConfig()->GetNewPlayerGiftNeedAutoShow());
    Frames(1);
    EXPECT_TRUE(Snapshot("seven-day"));

    ASSERT_TRUE(Press("btn_Close"));
    EXPECT_EQ(1u, SentCount(kCmdSevenDaySeen)) << "the flag is cleared: no second report";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Lobby().mVisible);
}

TEST_F(SevenDayPageTest, AClaimAnsweredDoneOrDoneBeforeMarksTheDay) {
    NewPlayerRewardWindowImpl& page = Open();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_receive"));
    Frames(3);
    const auto claims = Sent(kCmdClaimDay);
    ASSERT_EQ(1u, claims.size());
    // Day 2 is the only ready day at this point. The claim carries its number, 2, and the same day
    // is page.Day(1) below.
    EXPECT_EQ(2u, claims[0]->body.CSGetNewPlayerRewardReq);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Visible(page.Day(1).finished));
    EXPECT_TRUE(PageTest::ShowsIcon(page.Day(1).finished, kIconGiftTaken80)) << "the claimed mark, at its size";
    EXPECT_FALSE(Visible(page.Day(1).receive));
    // A successful claim also moves the stored state from 2 to 1, so a page shown later still
    // draws the day as claimed.
    EXPECT_EQ(1, ConfigCenter::self->GetNewPlayerConfig()->GetNewPlayerGiftInfoState(2)->state);

    // The server says the day was claimed before: the day shows claimed all the same.
    ConfigCenter::self->GetNewPlayerConfig()->GetNewPlayerGiftInfoState(3)->state = 2;
    // The state above was written straight into the config, so the page is shown again to take it
    // up and offer day 3's button.
    page.Show();
    ASSERT_TRUE(Settle());
    Server().SetReply(kCmdClaimDay, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{FakeGameServer::Step{
            FakePackages::Package(1312, request.head.sequence, request.head.openId, [](PkgCS::CSPKGBody& body) {
                // The result field is unsigned, so the negative code travels wrapped round as
                // 4294367295. The day, 3, goes in value1, and the request's sequence and open id
                // are carried over into the answer.
                body.CSGetOneNewGiftRes.result = static_cast<std::uint32_t>(-600001);
                body.CSGetOneNewGiftRes.value1 = 3;
            })}};
    });
    // The events of day 2's claim are dropped here, so the comparison further down hears this
    // claim alone.
    ClearEvents();
    ASSERT_TRUE(Press("btn_receive"));
    Frames(3);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Visible(page.Day(2).finished));
    EXPECT_FALSE(Visible(page.Day(2).receive));
    // The refused claim leaves the same stored state as a successful one; the two differ only in
    // the event posted.
    EXPECT_EQ(1, ConfigCenter::self->GetNewPlayerConfig()->GetNewPlayerGiftInfoState(3)->state);
    EXPECT_EQ(std::vector<std::int32_t>{GameEvent_RewardUsedUp},
              HeardOf({GameEvent_RewardTaken, GameEvent_RewardUsedUp}))
        << "the page took the reply as a day claimed before";

    // Days 0 and 8 change nothing.
    ConfigCenter::self->GetNewPlayerConfig()->GetNewPlayerGiftInfoState(3)->state = 2;
    page.Show();
    ASSERT_TRUE(Settle());
    // Days count from 1 here, so 0 and 8 would land on indices -1 and 7, just outside the seven
    // days. Day 3 was made ready again first, so a wrongly marked day would show as a lost claim
    // button.
    page.GetNewPlayerRewardSuccess(0);
    page.GetNewPlayerRewardSuccess(8);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Visible(page.Day(2).receive));
}

TEST_F(SevenDayPageTest, GiftSlotsAndTheCountdown) {
    NewPlayerRewardWindowImpl& page = Open();
    // Each gift is a day and ten values. The first value gives gold, the third a heart and the
    // fourth a pet, while the last six are read in twos: 6 and 2 give picture 17, 9 and 1 give
    // picture 16. The pair 8 and 1 gives picture 20 as the third reward but picture 0 when it is
    // the gift's only one.
    const struct {
        NewPlayerGiftInfo gift;
        std::vector<unsigned long> indices;  // 100: the pet
        std::vector<IconId> icons;           // each picture drawn as what its index gives
    } kGifts[] = {
        {{5, {50, 0, 0, 7, 0, 0, 0, 0, 0, 0}}, {1, 100}, {kIconGold, kNoIcon}},
        {{5, {0, 0, 0, 0, 0, 0, 6, 2, 9, 1}}, {17, 16}, {kIconGift, kIconSevenDayGoldenHeart}},
        {{5, {0, 0, 3, 0, 4, 5, 8, 1, 0, 0}},
         {2, 19, 20},
         {kIconRewardHeart, kIconSevenDayGoldenWand, kIconSevenDayMedal}},
        {{5, {0, 0, 0, 0, 0, 0, 8, 1, 0, 0}}, {0}, {kIconRewardDiamonds}},
    };
    for (const auto& c : kGifts) {
        // The gifts all go into the same day, index 4, one after another. The last one has a
        // single reward after one with three, so the call must also hide the slots that it no
        // longer fills.
        page.InitDayRewardUI(4, 2, &c.gift);
        const DayRewardUIModel& day = page.Day(4);
        for (std::size_t s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(s < c.indices.size(), Visible(day.slots[s].panel));
            if (s >= c.indices.size()) continue;
            if (c.indices[s] == 100) {
                EXPECT_TRUE(Visible(day.slots[s].pet));
                EXPECT_FALSE(Visible(day.slots[s].picture));
                // The pet's amount reads 1 although the gift's value is 7: that value is not a
                // count.
                EXPECT_EQ("1", day.slots[s].amount->GetTextA());
            } else {
                EXPECT_EQ(c.indices[s], IndexOf(day.slots[s].picture));
                EXPECT_TRUE(PageTest::ShowsIcon(day.slots[s].picture, c.icons[s]));
            }
        }
    }
    SevenRewardBinder shown;
    ASSERT_TRUE(shown.Bind(&page));
    // 93784 seconds are 86400 + 7200 + 180 + 4, which is 1 day, 2 hours and 3 minutes; the 4
    // seconds left over are not checked.
    page.FillCountdown(93784);
    EXPECT_EQ("1", shown.lab_Numday->GetTextA());
    EXPECT_EQ("2", shown.lab_Numhour->GetTextA());
    EXPECT_EQ("3", shown.lab_Numminute->GetTextA());
    // A countdown that has run out writes zeros over the earlier numbers.
    page.FillCountdown(0);
    EXPECT_EQ("0", shown.lab_Numday->GetTextA());
    EXPECT_EQ("0", shown.lab_Numminute->GetTextA());
}

class ReturningPageTest : public LobbyScene {
protected:
    // A gift counts as received only when its mark and its grey cover both show; a missing control
    // counts as not received.
    static bool Received(const BackFlowImpl& page, int gift) {
        const BackFlowImpl::Gift& g = page.GiftControls(gift);
        return g.received != nullptr && g.received->mVisible && g.grey != nullptr && g.grey->mVisible;
    }
    // Hides the marks without a fade, so that those seen after the next OnInit were set by it and
    // not left by the day before.
    static void ClearMarks(BackFlowImpl& page) {
        for (int g = 0; g < 3; ++g) {
            SetVisibleAtOnce(page.GiftControls(g).received, false);
            SetVisibleAtOnce(page.GiftControls(g).grey, false);
        }
    }
};

TEST_F(ReturningPageTest, GiftDaysOneThreeSevenAcrossTheReturnDays) {
    Sample().returningValue = 3;
    SignIn();
    EnterLobby();
    auto* page = Page<BackFlowImpl>(PanelType_BackFlow);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->mVisible) << "day 3 lies within the third gift's day";
    BackFlowBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_EQ("3", shown.lab_day->GetTextA());
    EXPECT_EQ("3", shown.lab_titleday[1]->GetTextA());
    EXPECT_EQ("7", shown.lab_titleday[2]->GetTextA());
    // Gifts are counted from 0, so return day 3 animates gift 1, the one titled with day 3.
    EXPECT_EQ(1, page->AnimatedGift());

    // The stamp starts on the 15th frame after the show event, once. The lobby's world ends its load
    // some frames after its controller showed the page (as many as its textures take), so the page
    // is shown again here to count from a known frame.
    const BackFlowImpl::Gift& gift = page->GiftControls(1);
    EXPECT_FALSE(gift.stamp->mVisible);
    ZoGUIEventArgs show(page, 0, 0);
    page->OnEventShow(show);
    Frames(BackFlowImpl::kStampDelay - 1);
    EXPECT_FALSE(gift.stamp->mVisible);
    Frames(1);
    EXPECT_TRUE(gift.stamp->mVisible);
    EXPECT_TRUE(Snapshot("returning-player"));
    // The end of the stamp's animation is reported by hand with the stamp as sender. The page then
    // hides the stamp, sets the received marks and has no animated gift left.
    ZoGUIEventArgs stop(gift.stamp, 0, 0);
    page->OnEventAnimStop(stop);
    EXPECT_FALSE(gift.stamp->mVisible);
    EXPECT_TRUE(Received(*page, 1));
    EXPECT_TRUE(PageTest::ShowsIcon(gift.received, kIconGiftTaken100)) << "the mark of a gift taken, at its size";
    EXPECT_EQ(-1, page->AnimatedGift());
    // Twenty frames outlast the stamp's delay, so a stamp started a second time would be seen.
    Frames(20);
    EXPECT_FALSE(gift.stamp->mVisible);

    // The gifts belong to days 1, 3 and 7. On such a day its gift is animated and not yet marked,
    // while the earlier ones are: day 3 marks gift 0 and animates gift 1. Between those days
    // nothing is animated, and from day 8 on all three are marked.
    const struct {
        std::uint32_t day;
        int animated;
        bool received[3];
    } kDays[] = {{1, 0, {false, false, false}}, {2, -1, {true, false, false}}, {3, 1, {true, false, false}},
                 {4, -1, {true, true, false}},  {6, -1, {true, true, false}},  {7, 2, {true, true, false}},
                 {8, -1, {true, true, true}}};
    for (const auto& c : kDays) {
        SCOPED_TRACE(c.day);
        ClearMarks(*page);
        VeyGame::SignedInPlayer()->mReturningWord = c.day;
        // OnInit works out the animated gift and the marks afresh from the day just written to the
        // player.
        page->OnInit();
        EXPECT_EQ(c.animated, page->AnimatedGift());
        for (int g = 0; g < 3; ++g) EXPECT_EQ(c.received[g], Received(*page, g)) << g;
    }

    // Reward kinds: 4 and 5 count from their identifier, 3 is a pet, others show no picture.
    const struct {
        std::int32_t kind, id;
        int index;    // -1 none, 100 the pet
        IconId icon;  // what the picture draws
    } kKinds[] = {{1, 0, 1, kIconGold80},     {2, 0, 0, kIconDiamonds80},   {6, 0, 2, kIconHeart80},
                  {4, 2, 5, kIconExtraMoves}, {5, 2, 9, kIconBackFlowWand}, {5, 9, 16, kIconBackFlowGoldenHeart},
                  {3, 4, 100, kNoIcon},       {9, 0, -1, kNoIcon}};
    // Kind 4 adds its identifier to 3, so 2 gives picture 5. Kind 5 adds it to 7, so 2 gives 9 and
    // 9 gives 16.
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.kind);
        const BackFlowImpl::Gift& slot = page->GiftControls(0);
        // The pet and the picture are hidden before each row, since a row that shows nothing would
        // otherwise still have the one before it on screen.
        SetVisibleAtOnce(slot.pets[0], false);
        SetVisibleAtOnce(slot.pictures[0], false);
        SetRewardDetail(c.kind, c.id, 250, slot.pets[0], slot.pictures[0], slot.amounts[0]);
        EXPECT_EQ(c.index == 100, slot.pets[0]->mVisible);
        EXPECT_EQ(c.index >= 0 && c.index != 100, slot.pictures[0]->mVisible);
        if (c.index >= 0 && c.index != 100) {
            EXPECT_EQ(unsigned(c.index), slot.pictures[0]->mIndex);
            EXPECT_TRUE(PageTest::ShowsIcon(slot.pictures[0], c.icon));
        }
        // The amount is the second element of the rich text, and it is written even for a kind
        // without a picture.
        EXPECT_EQ(L"250", slot.amounts[0]->mRichElemList[1].mText);
    }

    // Closing hands on; a return day past the third gift opens nothing.
    ASSERT_TRUE(Press("btn_Closed"));
    EXPECT_FALSE(page->mVisible);
    VeyGame::SignedInPlayer()->mReturningWord = 8;
    // The lobby's prompt check is called directly: with day 8 it returns 0 and leaves the page
    // closed.
    EXPECT_EQ(0, mLobby->CheckPreRank());
    EXPECT_FALSE(page->mVisible);
}

}  // namespace
}  // namespace LobbyTest
