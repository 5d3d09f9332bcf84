/*
 * Walks the signed-in lobby through what it puts before the player on arrival: the pet tutorial,
 * the sign-in, returning-player and card pages, and the invite prompt. A test sets Sample()
 * fields, Start() signs that player in, and EnterLobby() runs the chain to its first stop. From
 * there CheckPreRank() takes the chain one step further per call, while TryInviteTalk() and
 * OnTutorialActionOver() are called directly. Sample edits must come before Start(), which carries
 * them into the player; changes to Config() or to the player itself must come after it.
 */
#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackFlowBinder.h"
#include "BackFlowImpl.h"
#include "ConfigCenter.h"
#include "CpCardGiftImpl.h"
#include "CvPlatformUtil.h"
#include "EveryDayAwardImpl.h"
#include "LoadedTextures.h"
#include "LobbyTestSupport.h"
#include "PetSystem.h"
#include "Random.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "VeyUI_EveryDayAwardBinder.h"
#include "ZoGUILabel.h"

namespace {

using namespace VeyGame;
using LobbyTest::LobbyBinds;
using LobbyTest::LobbyScene;
using LobbyTest::LobbyShown;

constexpr unsigned kCmdInviteLimit = 703;

// The fixture adds only sign-in, clean-up and config access to LobbyScene. Tests change the player
// and the platform data in place, so a value set on a shared object has to be put back in
// TearDown.
class LobbyPromptChainTest : public LobbyScene {
protected:
    // Signs the sample player in; the sample's pet tutorial is behind him, so the chain starts with the daily
    // prompts.
    void Start() {
        SignIn();
        // Config() dereferences this pointer unchecked, so it is tested here once. A failed ASSERT
        // leaves only Start(), not the calling test, which runs on.
        ASSERT_NE(nullptr, ConfigCenter::self->GetVeyGameConfig());
    }
    void TearDown() override {
        // The platform lives in a singleton that outlasts the test, and the guest test sets it to
        // 5. It goes back to 0 before the scene is torn down, so that later tests don't run with
        // that platform.
        CvPlatformUtil::GetIns()->mAuthData.platform = 0;
        LobbyScene::TearDown();
    }
    static VeyGameConfig& Config() { return *ConfigCenter::self->GetVeyGameConfig(); }
};

// Each of the three sample values makes one page wait. EnterLobby() shows the first, the next two
// CheckPreRank() calls return 1 and show one page each, and the last returns 0 and brings the
// lobby page back.
TEST_F(LobbyPromptChainTest, ThreeReturnsShowTheSignInReturningPlayerAndCardPagesInOrder) {
    Sample().signInDay = 3;
    Sample().returningValue = 2;
    Sample().cardMoney = 100;
    Start();
    EnterLobby();
    auto* signIn = Page<EveryDayAwardImpl>(PanelType_EveryDayAward);
    ASSERT_NE(nullptr, signIn);
    EXPECT_EQ(nullptr, Page<BackFlowImpl>(PanelType_BackFlow)) << "not built before it shows";
    EXPECT_EQ(nullptr, Page<CpCardGiftImpl>(PanelType_CpCardGift)) << "not built before it shows";
    VeyUI_EveryDayAwardBinder signInShown;
    ASSERT_TRUE(signInShown.Bind(signIn));
    EXPECT_TRUE(signIn->mVisible);
    EXPECT_EQ("3", signInShown.lab_loginnum->GetTextA());
    EXPECT_FALSE(Lobby().mVisible);

    // Called directly instead of pressing the page's close button, so one call is one step and the
    // pages can be checked in between.
    EXPECT_EQ(1, mLobby->CheckPreRank());
    auto* backFlow = Page<BackFlowImpl>(PanelType_BackFlow);
    ASSERT_NE(nullptr, backFlow) << "built by its show";
    EXPECT_EQ(mLobby, backFlow->mMainWindowComp);
    BackFlowBinder backFlowShown;
    ASSERT_TRUE(backFlowShown.Bind(backFlow));
    EXPECT_TRUE(backFlow->mVisible);
    EXPECT_EQ("2", backFlowShown.lab_day->GetTextA());
    EXPECT_EQ(nullptr, Page<CpCardGiftImpl>(PanelType_CpCardGift));
    EXPECT_EQ(1, mLobby->CheckPreRank());
    auto* card = Page<CpCardGiftImpl>(PanelType_CpCardGift);
    ASSERT_NE(nullptr, card) << "built by its show";
    EXPECT_EQ(mLobby, card->mMainWindowComp);
    EXPECT_TRUE(card->mVisible);
    VeyGame::VeyUI_ChirpyAwardBinder shown;
    ASSERT_TRUE(shown.Bind(card));
    EXPECT_EQ("+100", shown.lab_num->GetTextA());
    EXPECT_EQ(0, mLobby->CheckPreRank()) << "nothing more is waiting";
    EXPECT_TRUE(Lobby().mVisible);
    // Each prompt took its day, so neither page is filled again.
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInDay]);
    EXPECT_EQ(0u, VeyGame::SignedInPlayer()->mReturningWord);
}

// The lobby page, hidden under the sign-in prompt from the lobby's load on, is drawn behind the
// loading cover all the same: the frame that shows it once the prompt closes decodes nothing.
TEST_F(LobbyPromptChainTest, TheLobbyPageUnderTheSignInPromptShowsWithItsTexturesLoaded) {
    Sample().signInDay = 3;
    Start();
    EnterLobby();
    ASSERT_TRUE(Settle());
    auto* signIn = Page<EveryDayAwardImpl>(PanelType_EveryDayAward);
    ASSERT_NE(nullptr, signIn);
    ASSERT_TRUE(signIn->mVisible);
    ASSERT_FALSE(Lobby().mVisible);
    // Taken after Settle() and before the press, so a texture loaded by the closing or by the one
    // frame after it counts as new.
    const std::set<std::string> before = PageTest::LoadedTextureNames();
    ASSERT_TRUE(Press(PanelType_EveryDayAward, "btn_close"));
    Frames(1);
    ASSERT_TRUE(Lobby().mVisible);
    EXPECT_EQ(std::vector<std::string>{}, PageTest::TexturesLoadedSince(before))
        << "decoded by the frame that shows the lobby page";
}

// Counts its recordings, a control's first one made when it is first drawn, in a count that
// outlives it.
class RecordCountingPanel : public ZoGUIPanel {
public:
    explicit RecordCountingPanel(int& recorded) : mRecorded(recorded) {}
    // Counts and draws nothing; the base handler is not called.
    void OnEventRenderBack(ZoGUIEventArgs&) override { ++mRecorded; }
    int& mRecorded;
};

// The lobby page hidden under the shop, not under a start-up prompt, is not the page that shows
// next: neither a frame drawn as behind a loading cover nor the world entered from there, built
// behind its cover, draws it (nor loads its textures).
TEST_F(LobbyPromptChainTest, TheLobbyPageHiddenUnderTheShopIsNotDrawnBehindACover) {
    Start();
    EnterLobby();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_addcoin"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageShown(PanelType_BuyShop));
    ASSERT_FALSE(Lobby().mVisible);
    // Never drawn yet: its first draw records it.
    int recorded = 0;
    // A new control is used because the lobby page's own controls may have been recorded while the
    // page was visible, and then a further draw need not record them again.
    auto* watch = new RecordCountingPanel(recorded);
    watch->mRenderPT = ZoGUIUnitVec2(0, 10, 0, 10);
    watch->mRenderSZ = ZoGUIUnitVec2(0, 20, 0, 20);
    watch->mClientSZ = watch->mRenderSZ;
    Lobby().AddChild(watch);
    watch->RecalcRecur();
    // A static flag shared by all controls. Nothing between setting and clearing it can leave the
    // test early, which would carry it into the following tests.
    ZoGUIControl::sDrawShownNext = true;
    Frames(1);
    ZoGUIControl::sDrawShownNext = false;
    EXPECT_EQ(0, recorded) << "drawn as if shown next";
    ASSERT_TRUE(EnterWorld(LOAD_PUZZLEWINDOW));
    // The count is a local of the test, so it can be read even if the panel went away with the
    // lobby world.
    EXPECT_EQ(0, recorded) << "drawn behind the level map's cover";
}

// The gift days are 1, 3 and 7, so the last is 7. Day 8 is beyond it: no page is built and the
// value stays 8. Day 7 is the boundary and still counts: the page shows and the value drops to 0.
TEST_F(LobbyPromptChainTest, TheReturningPlayerPromptWaitsForADayWithinTheThirdGift) {
    Sample().returningValue = 8;
    Start();
    EnterLobby();
    EXPECT_EQ(7, VeyGame::BackFlowImpl::LastGiftDay()) << "the sample table";
    EXPECT_EQ(nullptr, Page<BackFlowImpl>(PanelType_BackFlow)) << "day 8 lies past the third gift: not built";
    EXPECT_EQ(8u, VeyGame::SignedInPlayer()->mReturningWord) << "not consumed";

    VeyGame::SignedInPlayer()->mReturningWord = 7;
    EXPECT_EQ(1, mLobby->CheckPreRank());
    auto* backFlow = Page<BackFlowImpl>(PanelType_BackFlow);
    ASSERT_NE(nullptr, backFlow) << "built when it shows";
    EXPECT_EQ(mLobby, backFlow->mMainWindowComp);
    const std::int32_t days[3] = {backFlow->mGiftDays[0], backFlow->mGiftDays[1], backFlow->mGiftDays[2]};
    EXPECT_EQ((std::vector<std::int32_t>{1, 3, 7}), std::vector<std::int32_t>(days, days + 3)) << "the sample table";
    EXPECT_EQ(1000, backFlow->mGiftRewards[1][1].amount);
    BackFlowBinder backFlowShown;
    ASSERT_TRUE(backFlowShown.Bind(backFlow));
    EXPECT_TRUE(backFlow->mVisible);
    EXPECT_EQ("7", backFlowShown.lab_day->GetTextA());
    EXPECT_EQ(0u, VeyGame::SignedInPlayer()->mReturningWord);
}

TEST_F(LobbyPromptChainTest, ASignInDayWhileTheLobbyPageIsHiddenIsConsumedUnseen) {
    Start();
    EnterLobby();
    // Hiding the page first is the point of the test: CheckPreRank() still clears the day and
    // returns 1, so a 1 means the chain stopped at a step, not that a page is visible.
    mLobby->ControlMainWin(false);
    VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInDay] = 4;
    EXPECT_EQ(1, mLobby->CheckPreRank());
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->mDailySignIn[VeyGame::Player::kSignInDay]);
    EXPECT_EQ(nullptr, Page<EveryDayAwardImpl>(PanelType_EveryDayAward)) << "never shown, never built";
    EXPECT_FALSE(Lobby().mVisible) << "the chain stopped there";
}

TEST_F(LobbyPromptChainTest, ALevelThreeGuestGetsNeitherTheTutorialNorTheInvitePrompt) {
    Sample().level = 3;
    Sample().newPlayerFlags = {12, 22};
    Start();
    CvPlatformUtil::GetIns()->mAuthData.platform = 5;
    // One band from -1 up without an upper limit, at 100 percent, takes in any number of friends,
    // so the bands can't be what keeps the prompt away. The config exists only after sign-in and
    // must be changed before the lobby is entered.
    Config().inviteTalkIntervals = {{-1, -1, 100}};
    EnterLobby();
    EXPECT_EQ(0, VeyTutorial::self->GetRunningAction());
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_FALSE(LobbyShown(Lobby()).pan_InviteForce->mVisible);
    // The flag stays false, so the prompt was not tried at all, rather than tried and lost to a
    // draw.
    EXPECT_FALSE(mLobby->mInviteTalkTried);
}

TEST_F(LobbyPromptChainTest, InviteBandsTakeTheLowerBoundExclusiveAndTheUpperInclusive) {
    Start();
    Config().inviteTalkValueLimit = 0;
    Config().inviteTalkSkipPercent = 0;
    // Each entry is lower bound, upper bound (-1 for none) and percent. Ten friends fall in the
    // first band alone, which a draw of 50 or more misses, so nothing shows. Eleven fall in the
    // second, where every draw from 0 to 99 is below 100.
    Config().inviteTalkIntervals = {{0, 10, 50}, {10, -1, 100}};
    VeyGame::SignedInPlayer()->mInviteMark.value1 = 1;
    // A seed whose second draw misses the first band: only the second band could show it.
    std::int32_t seed = 1;
    for (;; ++seed) {
        Srand(seed);
        // The first draw is thrown away, because it is the second that decides the band.
        Rand();
        if (Rand() % 100 >= 50) break;
    }
    EnterLobby();
    const struct {
        std::uint32_t friends;
        bool shown;
    } kCases[] = {{10, false}, {11, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.friends);
        VeyGame::SignedInPlayer()->mFriendRankTotal = c.friends;
        // Both the tried flag and the panel are reset for each case, so a visible prompt can only
        // come from the call below.
        mLobby->mInviteTalkTried = false;
        ASSERT_TRUE(LobbyBinds(Lobby()));
        SetVisibleAtOnce(LobbyShown(Lobby()).pan_InviteForce, false);
        // Seeded right before the call, since entering the lobby may have used up draws, and so
        // that both cases see the same ones.
        Srand(seed);
        mLobby->TryInviteTalk();
        EXPECT_EQ(c.shown, LobbyShown(Lobby()).pan_InviteForce->mVisible) << "the invite prompt";
    }
}

TEST_F(LobbyPromptChainTest, TheInviteLimitIsAskedAgainOnlyAfterADayAndASecond) {
    Start();
    EnterLobby();
    const struct {
        std::int64_t age;
        std::size_t requests;
    } kCases[] = {{86400, 0}, {86401, 1}, {-5, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.age);
        const std::size_t sent = SentCount(kCmdInviteLimit);
        VeyGame::SignedInPlayer()->mInviteMark.value1 = 0;
        mLobby->mInviteTalkTried = false;
        // Compared with the clock again after the call. If a second passed in between, the 86400
        // case would really be 86401 and would rightly send a request, so that case is skipped
        // instead of failing.
        const std::time_t before = std::time(nullptr);
        VeyGame::SignedInPlayer()->mInviteMark.inviteTime = std::uint64_t(std::int64_t(before) - c.age);
        mLobby->TryInviteTalk();
        const bool sameSecond = std::time(nullptr) == before;
        // Only the difference counts, as earlier cases have sent requests of their own. No frame
        // runs before it is read, so the call itself must send.
        const std::size_t asked = SentCount(kCmdInviteLimit) - sent;
        if (!sameSecond) continue;  // the second turned over: the age is off by one
        EXPECT_EQ(c.requests, asked);
    }
}

// The sample's pet flags and the tutorial the lobby starts before every other prompt (0 none).
struct PetStageCase {
    std::uint32_t petFlags;
    int action;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of PetStageCase;
// failures then print the fields instead of raw bytes.
void PrintTo(const PetStageCase& c, std::ostream* out) {
    *out << "pet flags " << c.petFlags << ", action " << c.action;
}

class LobbyPetStageTest : public LobbyPromptChainTest, public ::testing::WithParamInterface<PetStageCase> {};

TEST_P(LobbyPetStageTest, TheSamplePetStageChoosesThePetTutorialBeforeTheDailyPrompts) {
    Sample().petFlags = GetParam().petFlags;
    // A sign-in day waits in every case, so a missing calendar page shows that the tutorial came
    // first, not that there was nothing to show.
    Sample().signInDay = 2;
    Start();
    EnterLobby();
    EXPECT_EQ(GetParam().action, VeyTutorial::self->GetRunningAction());
    auto* signIn = Page<EveryDayAwardImpl>(PanelType_EveryDayAward);
    if (GetParam().action != 0) {
        EXPECT_EQ(nullptr, signIn) << "the tutorial runs first: the calendar is not shown, nor built";
        return;
    }
    VeyUI_EveryDayAwardBinder signInShown;
    ASSERT_TRUE(signInShown.Bind(signIn));
    EXPECT_TRUE(signIn->mVisible);
    EXPECT_EQ("2", signInShown.lab_loginnum->GetTextA());
}

INSTANTIATE_TEST_SUITE_P(Stages, LobbyPetStageTest,
                         ::testing::Values(PetStageCase{0x0, 26}, PetStageCase{0x8, 35}, PetStageCase{0x18, 0}),
                         [](const ::testing::TestParamInfo<PetStageCase>& info) {
                             // The number is written in decimal, so 0x18 gives Flags24. Names must
                             // be unique and made of letters, digits or underscores, so two cases
                             // can't share the same flags.
                             return "Flags" + std::to_string(info.param.petFlags);
                         });

TEST_F(LobbyPromptChainTest, TutorialActionsReachTheirHooksAndOthersDoNothing) {
    Start();
    EnterLobby();
    ASSERT_TRUE(LobbyBinds(Lobby()));
    ZoGUIControl* slotUnlock =
        FindControl<ZoGUIControl>(LobbyShown(Lobby()).pan_item_pan_item_pan_Selectitem[1], "pic_Anilock");
    // Both locks are hidden first, so that finding them visible afterwards proves the two calls
    // showed them.
    SetVisibleAtOnce(slotUnlock, false);
    SetVisibleAtOnce(Lobby().m_pic_Anilock, false);
    mLobby->OnTutorialActionOver(16);
    mLobby->OnTutorialActionOver(24);
    EXPECT_TRUE(slotUnlock->mVisible) << "an item slot's tutorial ends in its unlock";
    EXPECT_TRUE(Lobby().m_pic_Anilock->mVisible) << "the random slot's unlock";
    const auto stack = Stack(*mLobby);
    // Lets packages sent by the two unlock actions arrive before the counts are taken; otherwise
    // they would be blamed on actions 20 and 23.
    Frames(2);
    const std::size_t received = Server().ReceivedPackages().size();
    const std::size_t boxes = Boxes().size();
    for (int action : {20, 23}) mLobby->OnTutorialActionOver(action);
    Frames(2);
    EXPECT_EQ(stack, Stack(*mLobby));
    EXPECT_EQ(received, Server().ReceivedPackages().size()) << "nothing sent";
    EXPECT_EQ(boxes, Boxes().size()) << "nothing said";
    EXPECT_TRUE(Lobby().mVisible);
    // Comes last because it changes the status stack, which the checks above expect to be
    // untouched.
    mLobby->OnTutorialActionOver(30);
    EXPECT_EQ(kUIStatusPetHome, mLobby->TopUIStatus());
}

}  // namespace
