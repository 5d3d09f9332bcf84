// The daily sign-in page among the lobby's start-up prompts, on the fake server's sign-in
// notifications (260 and its reward table 259), driven through the page harness.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "EveryDayAwardImpl.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "PanelFaces.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "VeyUI_EveryDayAwardBinder.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

class SignInPageTest : public LobbyScene {
protected:
    // The sample player on a sign-in day, in the lobby, with the sign-in page open (mPage); a test
    // calls it in ASSERT_NO_FATAL_FAILURE, so that a page or a control that is missing stops it.
    void OpenOn(std::uint32_t day, std::uint32_t period) {
        Sample().signInDay = day;
        Sample().signInPeriod = period;
        SignIn();
        EnterLobby();
        mPage = Page<EveryDayAwardImpl>(PanelType_EveryDayAward);
        ASSERT_NE(nullptr, mPage) << "the sign-in page";
        ASSERT_TRUE(mShown.Bind(mPage)) << "the sign-in page's controls";
    }
    // A control of a day's cell; a missing one fails the test by its name.
    template <class T>
    T* In(int day, const std::string& name) const {
        const std::size_t cell = std::size_t(day - 1);
        return PageTest::ControlOrFail<T>(cell < mShown.pan_DailyAward.size() ? mShown.pan_DailyAward[cell] : nullptr,
                                          name);
    }
    static unsigned long IndexOf(ZoGUIPictureCondition* picture) { return picture != nullptr ? picture->mIndex : 99; }
    // Whether the day cell's background shows the calendar's face called name (drawn at the cell's size)
    // at the index the page chose.
    ::testing::AssertionResult BackgroundIs(int day, const char* name) const {
        const ZoGUIPictureCondition* background = In<ZoGUIPictureCondition>(day, "picc_BG");
        if (!background->mVisible) return ::testing::AssertionFailure() << "day " << day << "'s background is hidden";
        if (background->mIndex >= background->mRenderDataList.size())
            return ::testing::AssertionFailure() << "day " << day << "'s background shows no picture";
        if (background->mRenderDataList[background->mIndex].mFrame != PageTest::NamedMenuFrame(kDays, name))
            return ::testing::AssertionFailure() << "day " << day << "'s background is not \"" << name << "\"";
        return ::testing::AssertionSuccess();
    }
    // The sprite file of the calendar's drawn day cells.
    static constexpr const char* kDays = "SignInDays.zoSprite";
    void ClickCell(int day) {
        ZoGUIEventArgs click(In<ZoGUIButton>(day, "btn_GotAward"), 0, 0);
        mPage->OnEventButtonClick(click);
    }
    std::size_t Heard(std::int32_t id) const {
        const auto ids = EventIds();
        return std::size_t(std::count(ids.begin(), ids.end(), id));
    }

    EveryDayAwardImpl* mPage = nullptr;
    // What the page shows, read through its own binder.
    VeyUI_EveryDayAwardBinder mShown;
};

TEST_F(SignInPageTest, DayOneOfATwentyEightDayPeriodShowsTheCalendarAndClosesIntoTheLobby) {
    Sample().signInTitle = 4;
    Sample().signInMembers = {1, 0, 1};
    ASSERT_NO_FATAL_FAILURE(OpenOn(1, 28));
    EveryDayAwardImpl& page = *mPage;
    ASSERT_TRUE(page.mVisible) << "the sign-in day is the first prompt";
    EXPECT_FALSE(Lobby().mVisible);
    EXPECT_EQ(SafeFormat(Text(kTextSignInCalendar), {FormatArg::Integer(4)}), mShown.lab_title->GetTextA());
    EXPECT_EQ("1", mShown.lab_loginnum->GetTextA());
    ASSERT_EQ(31u, mShown.pan_DailyAward.size());
    for (int d = 1; d <= 31; ++d) {
        SCOPED_TRACE(d);
        ASSERT_NE(nullptr, mShown.pan_DailyAward[std::size_t(d - 1)]) << "surplus cells stay, hidden";
        EXPECT_EQ(d <= 28, mShown.pan_DailyAward[std::size_t(d - 1)]->mVisible);
        if (d <= 28) {
            EXPECT_FALSE(In<ZoGUIPanel>(d, "pan_gotit")->mVisible) << "nothing taken before day 1";
            EXPECT_EQ(d == 1, In<ZoGUIPicture>(d, "pic_selected")->mVisible);
            EXPECT_EQ("x" + std::to_string(10 * d), In<ZoGUILabel>(d, "lab_pricenumber")->GetTextA());
        }
    }
    // The server's table: day 2 gives kind 1 (a heart), today's members get 5.
    EXPECT_EQ(2u, IndexOf(In<ZoGUIPictureCondition>(2, "picc_Award")));
    // Each day's reward is drawn as what it is, at the cell's 56 pixels: the table's first six days give
    // kinds 0 to 5, where the reward sheet drew the diamonds as gold and the shop points as a hammer.
    const IconId kFirstWeek[] = {kIconSignInDiamonds,   kIconSignInHeart,         kIconSignInGold,
                                 kIconSignInShopPoints, kIconSignInPetExperience, kIconSignInTicket};
    for (int d = 1; d <= 6; ++d) {
        EXPECT_TRUE(PageTest::ShowsIcon(In<ZoGUIPictureCondition>(d, "picc_Award"), kFirstWeek[d - 1])) << d;
    }
    EXPECT_EQ(Text(530318), In<ZoGUILabel>(2, "lab_Awardtips")->GetTextA());
    EXPECT_TRUE(In<ZoGUIPanel>(1, "pan_Member")->mVisible);
    EXPECT_EQ(1u, IndexOf(In<ZoGUIPictureCondition>(1, "picc_MemberType"))) << "the third flag wins over the first";
    EXPECT_EQ("5", In<ZoGUILabel>(1, "lab_MemberNum")->GetTextA());
    EXPECT_FALSE(In<ZoGUIPanel>(2, "pan_Member")->mVisible);
    EXPECT_TRUE(mShown.lab_Tips->mVisible);
    EXPECT_FALSE(mShown.lab_AcTips->mVisible);

    // Today's reward plays once, on the world's load-over event; a second trigger does nothing.
    if (page.AnimationPending()) PostPlain(20);
    EXPECT_FALSE(page.AnimationPending());
    EXPECT_EQ(1u, Heard(GameEvent_RewardSound));
    page.TriggerAnimation();
    EXPECT_EQ(1u, Heard(GameEvent_RewardSound));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(mShown.pic_notTouch->mVisible) << "the cover goes when today's label stops";
    EXPECT_TRUE(BackgroundIs(1, "day_today")) << "today's warm card, once its label has played";
    EXPECT_EQ(1u, IndexOf(In<ZoGUIPictureCondition>(1, "picc_BG")));
    EXPECT_TRUE(PageTest::ShowsFace(In<ZoGUIPicture>(1, "pic_selected"), kDays, "day_ring"));
    EXPECT_TRUE(Snapshot("sign-in"));

    ASSERT_TRUE(Press("btn_close"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page.mVisible);
    EXPECT_TRUE(Lobby().mVisible) << "nothing else waits: the lobby";
    EXPECT_EQ(1u, Heard(GameEvent_UiConfirmSound));
}

TEST_F(SignInPageTest, DayTwentyKeepsTheScrollAndDayTwentyOneScrollsItsCellToTheTop) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(20, 31));
    EveryDayAwardImpl& page = *mPage;
    ASSERT_NE(nullptr, mShown.SCR_DayAward);
    EXPECT_EQ(0, mShown.SCR_DayAward->mVScrollValue);
    EXPECT_TRUE(In<ZoGUIPanel>(19, "pan_gotit")->mVisible);
    EXPECT_FALSE(In<ZoGUIPanel>(20, "pan_gotit")->mVisible);
    page.SetLoginDay(21);
    const ZoGUIPanel* cell = mShown.pan_DailyAward[20];
    EXPECT_EQ(long(cell->mRenderPT.ToReal(cell->mAcceptPTLS).y), long(mShown.SCR_DayAward->mVScrollValue));
    EXPECT_GT(mShown.SCR_DayAward->mVScrollValue, 0);
    EXPECT_TRUE(In<ZoGUIPicture>(21, "pic_selected")->mVisible);
    EXPECT_TRUE(In<ZoGUIPanel>(20, "pan_gotit")->mVisible);
    // Every cell is a drawn card, in every row; a taken day lies under the card's veil with the tick, a
    // coming one shows its card bare, where sample gems were stretched over the first and last rows only.
    const ZoGUIFrameRef tick = PageTest::NamedMenuFrame("ThemeArt.zoSprite", "tick");
    for (int d : {1, 8, 20, 22, 28, 31}) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(PageTest::ShowsFace(mShown.pan_DailyAward[std::size_t(d - 1)], kDays, "day"));
        EXPECT_TRUE(BackgroundIs(d, "day"));
        EXPECT_TRUE(PageTest::ShowsFace(In<ZoGUIPanel>(d, "pan_gotit"), kDays, "day_taken"));
        const ZoGUIPicture* mark = In<ZoGUIPicture>(d, "pic_tick");
        ASSERT_EQ(1u, mark->mBackFrames.size());
        EXPECT_EQ(tick, mark->mBackFrames[0].mFrame);
        EXPECT_TRUE(PageTest::ShowsFrameAtItsSize(mark, mark->mBackFrames[0].mFrame, tick.mFrameID));
    }
    EXPECT_TRUE(Snapshot("sign-in-taken"));
}

TEST_F(SignInPageTest, PeriodsAndDaysBeyondTheCellsTouchOnlyCellsThatExist) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(3, 28));
    EveryDayAwardImpl& page = *mPage;
    VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInPeriodDays] = 31;
    page.SetLoginDay(30);
    EXPECT_TRUE(mShown.pan_DailyAward[30]->mVisible) << "a second fill brings the hidden cells back";
    EXPECT_TRUE(In<ZoGUIPicture>(30, "pic_selected")->mVisible);

    const long scroll = mShown.SCR_DayAward->mVScrollValue;
    VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInPeriodDays] = 40;
    page.SetLoginDay(35);
    for (int d = 1; d <= 31; ++d) {
        EXPECT_FALSE(In<ZoGUIPicture>(d, "pic_selected")->mVisible) << "day 35 selects no cell: " << d;
        EXPECT_TRUE(In<ZoGUIPanel>(d, "pan_gotit")->mVisible) << d;
    }
    EXPECT_EQ(scroll, long(mShown.SCR_DayAward->mVScrollValue)) << "and scrolls nowhere";
    EXPECT_FALSE(page.AnimationPending());
}

TEST_F(SignInPageTest, RewardKindsMemberKindsAndTheBonusTip) {
    const struct {
        std::uint32_t kind, id;
        int index;
        std::int32_t tip;
        IconId icon;  // the icon a cell draws it as
    } kKinds[] = {{0, 0, 1, 530317, kIconSignInDiamonds},
                  {1, 0, 2, 530318, kIconSignInHeart},
                  {2, 0, 0, 530316, kIconSignInGold},
                  {3, 0, 3, 530319, kIconSignInShopPoints},
                  {4, 0, 4, 530320, kIconSignInPetExperience},
                  {5, 0, 5, 530321, kIconSignInTicket},
                  {6, 1, 6, 530322, kIconSignInExtraMoves},
                  {6, 5, 10, 530326, kIconSignInShuffle},
                  {6, 6, -1, 0, kNoIcon},
                  {7, 1, 11, 530327, kIconSignInHammer},
                  {7, 3, 13, 530329, kIconSignInExtraMoves},
                  {7, 5, 15, 530331, kIconSignInRowBlast},
                  {7, 6, 16, 530332, kIconSignInColumnBlast},
                  {7, 8, 18, 530334, kIconSignInShuffle},
                  {7, 9, -1, 0, kNoIcon},
                  {8, 3, -1, 530335, kNoIcon},
                  {9, 0, EveryDayAwardImpl::kKeepIndex, 0, kNoIcon}};
    for (const auto& c : kKinds) {
        const EveryDayAwardImpl::RewardLook look = EveryDayAwardImpl::LookOf(c.kind, c.id);
        EXPECT_EQ(c.index, look.index) << c.kind << "/" << c.id;
        EXPECT_EQ(c.tip, look.tip) << c.kind << "/" << c.id;
        EXPECT_EQ(c.icon, SignInRewardIcon(static_cast<int>(c.kind), static_cast<int>(c.id))) << c.kind << "/" << c.id;
    }

    ASSERT_NO_FATAL_FAILURE(OpenOn(5, 31));
    EveryDayAwardImpl& page = *mPage;
    const struct {
        std::int32_t first, second, third;
        std::uint32_t count;
        bool shown;
        unsigned long index;
        VeyGame::IconId badge;  // the badge of the flag that chose it
    } kMembers[] = {{1, 0, 1, 7, true, 1, VeyGame::kIconMemberThird},
                    {0, 1, 0, 7, true, 2, VeyGame::kIconMemberSecond},
                    {1, 0, 0, 7, true, 0, VeyGame::kIconMemberFirst},
                    {0, 0, 0, 7, false, 0, VeyGame::kNoIcon},
                    {1, 1, 1, 0, false, 1, VeyGame::kNoIcon}};
    for (const auto& c : kMembers) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second) + std::to_string(c.third));
        VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInMember1] = c.first;
        VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInMember2] = c.second;
        VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInMember3] = c.third;
        VeyGame::SignedInPlayer()->mSignInConf.rewards2[4].value2 = c.count;
        page.SetLoginDay(5);
        EXPECT_EQ(c.shown, In<ZoGUIPanel>(5, "pan_Member")->mVisible);
        if (c.shown) {
            EXPECT_EQ(c.index, IndexOf(In<ZoGUIPictureCondition>(5, "picc_MemberType")));
            EXPECT_TRUE(PageTest::ShowsIcon(In<ZoGUIPictureCondition>(5, "picc_MemberType"), c.badge));
        }
    }

    VeyGame::SignedInPlayer()->mSignInBonus = 3;
    page.SetLoginDay(5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SafeFormat(Text(kTextActivityTip), {FormatArg::Text("3")}), mShown.lab_AcTips->GetTextA());
    EXPECT_TRUE(mShown.lab_AcTips->mVisible);
    EXPECT_FALSE(mShown.lab_Tips->mVisible);
}

TEST_F(SignInPageTest, ACellShowsItsTipOnceAndAnotherCellMovesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(2, 31));
    EveryDayAwardImpl& page = *mPage;
    ClickCell(4);
    EXPECT_EQ(In<ZoGUILabel>(4, "lab_Awardtips"), page.ShownTip());
    EXPECT_TRUE(In<ZoGUILabel>(4, "lab_Awardtips")->mVisible);
    ClickCell(4);
    EXPECT_EQ(nullptr, page.ShownTip());
    ClickCell(4);
    ClickCell(6);
    EXPECT_EQ(In<ZoGUILabel>(6, "lab_Awardtips"), page.ShownTip());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(In<ZoGUILabel>(4, "lab_Awardtips")->mVisible);
    EXPECT_TRUE(In<ZoGUILabel>(6, "lab_Awardtips")->mVisible);
    // The tip's text breaks into lines within its cell, where one line ran out of it at both ends.
    EXPECT_TRUE(Snapshot("sign-in-tip"));
}

}  // namespace
}  // namespace LobbyTest
