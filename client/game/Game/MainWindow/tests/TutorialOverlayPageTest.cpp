// The tutorial overlay in the whole game against the fake server's sample player: the actions the
// director starts at the first log-in, in the lobby, at a round's start and in the pet pages, the
// input gate, the guided swipe, the invitation by platform, the pet steps and the skip.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "DeviceAdaptor.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "IconId.h"
#include "LobbyTestSupport.h"
#include "LoginUIComp.h"
#include "NewbieGuideBinder.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "ShareAppsStandIn.h"
#include "SignedInPlayer.h"
#include "TutorialUIImpl.h"
#include "VeyGameConfig.h"
#include "VeyTutorial.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoStringUtil.h"

namespace LobbyTest {
namespace Tutorial {
namespace {

using namespace VeyGame;

// Requests the tutorial's ends send: the new-player flag word (a status word) and the skip.
constexpr std::uint32_t kCmdTutorialFlags = 705;
constexpr std::uint32_t kCmdTutorialSkip = 737;
constexpr std::uint32_t kCmdShareReport = 719;
constexpr std::int32_t kEventTutorialEnd = 279;
// The status word that holds the new-player flags.
constexpr std::uint32_t kNewPlayerWord = 1;

class TutorialOverlayTest : public LobbyScene {
protected:
    static TutorialUIImpl* Guide() {
        return ZoDynamicCast<TutorialUIImpl>(PanelCenter::self->GetPanel(TutorialUIImpl::kPanelType, false));
    }
    static TutorialAction Running() { return VeyTutorial::self->GetRunningAction(); }

    // Frames until the running panel set has been up for seconds since its show animation ended.
    void UpFor(float seconds) {
        ASSERT_NE(nullptr, Guide());
        ASSERT_TRUE(Settle());
        for (int frame = 0; frame < 200 && Guide()->mDisplayTime < seconds; ++frame) Frames(1);
    }
    // The actions whose end reached the entities (279), in order.
    std::vector<std::int32_t> Ended() const {
        std::vector<std::int32_t> ended;
        for (const PageTest::Seen& seen : Events()) {
            if (seen.id == kEventTutorialEnd) ended.push_back(seen.value);
        }
        return ended;
    }
    // Whether the player and the new-player flag word the server last received (status word 1)
    // have the bit of action.
    bool ServerKeeps(int action) const {
        if (!VeyGame::SignedInPlayer()->GetNewPlayerFlag(action)) return false;
        const auto sent = Sent(kCmdTutorialFlags);
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            const PkgCS::CSSetAttrByKeywordReq& req = (*it)->body.CSSetAttrByKeywordReq;
            if (req.subKey == kNewPlayerWord)
                return ((req.attr.value.statusmark.statusWords[kNewPlayerWord] >> action) & 1u) != 0;
        }
        return false;
    }
    // Signs in and enters the lobby with no tutorial of the lobby due.
    void QuietLobby() {
        Sample().newPlayerFlags = {12, 14, 21, 22};
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // Signs in with the pet flags (Sample().petFlags) and enters the lobby, which starts the pet
    // tutorial's stage.
    void PetStageLobby(std::uint32_t petFlags) {
        Sample().petFlags = petFlags;
        QuietLobby();
    }
    // The director starts action as its components do.
    void Start(TutorialAction action) {
        VeyTutorial::self->StartAction(action);
        ASSERT_TRUE(Settle());
    }
};

// The layout holds every control of every panel set, each bound inside its set; only the sets
// whose hide animation ends their action have one, so that no step's hide ends an action early.
TEST_F(TutorialOverlayTest, TheLayoutBindsEverySetAndOnlyTheEndingSetsHaveHideAnimations) {
    QuietLobby();
    TutorialUIImpl* guide =
        ZoDynamicCast<TutorialUIImpl>(PanelCenter::self->GetPanel(TutorialUIImpl::kPanelType, true));
    ASSERT_NE(nullptr, guide);
    const TutorialUIImpl& g = *guide;
    VeyGame::NewbieGuideBinder shown;
    ASSERT_TRUE(shown.Bind(guide));
    const std::vector<std::pair<const char*, const ZoGUIControl*>> bound = {
        {"btn_NewSkip", shown.btn_NewSkip},
        {"pan_FirstEnter", g.m_FirstEnter.panel},
        {"pan_Enter", g.m_FirstEnter.pan_Enter},
        {"pan_FirstEnter/btn_Continue", g.m_FirstEnter.btn_Continue},
        {"pan_FirstLastBlik/btn_Continue", g.m_FirstLastBlik.btn_Continue},
        {"pan_FirstSuperCombo/btn_Continue", g.m_FirstSuperCombo.btn_Continue},
        {"pan_FirstConsume/btn_Continue", g.m_FirstConsume.btn_Continue},
        {"pan_FirstSendHeart/btn_Continue", g.m_FirstSendHeart.btn_Continue},
        {"pan_UnlockItem1/btn_Continue", g.m_UnlockItem1.btn_Continue},
        {"labc_AccTitle", g.m_FirstRankGotAtLv3.labc_AccTitle},
        {"FirstRankGotAtLv3/labc_Title", g.m_FirstRankGotAtLv3.labc_Title},
        {"FirstRankGotAtLv3/picc_invite", g.m_FirstRankGotAtLv3.picc_invite},
        {"FirstRankGotAtLv3/btn_Continue", g.m_FirstRankGotAtLv3.btn_Continue},
        {"FirstRankGotAtLv4/picc_invite", g.m_FirstRankGotAtLv4.picc_invite},
        {"FirstRankGotAtLv4/btn_Continue", g.m_FirstRankGotAtLv4.btn_Continue},
        {"pan_FirstInvite/labc_Title", g.m_FirstInvite.labc_Title},
        {"labc_text", g.m_FirstInvite.labc_text},
        {"rem_logo", g.m_FirstInvite.rem_logo},
        {"btn_Back", g.m_FirstInvite.btn_Back},
        {"btn_KoInvite", g.m_FirstInvite.btn_KoInvite},
        {"btn_CpInvite", g.m_FirstInvite.btn_CpInvite},
        {"pan_prevMoveTips", g.m_FirstPetBattleMove.pan_prevMoveTips},
        {"pan_postMoveTips", g.m_FirstPetBattleMove.pan_postMoveTips},
        {"pan_petguidegotMain/pan_petguidegot1", g.m_petguidegotMain.pan_petguidegot1},
        {"pan_petguidegot2", g.m_petguidegotMain.pan_petguidegot2},
        {"pan_petguidegotMain/btn_PetHomeGuide", g.m_petguidegotMain.btn_PetHomeGuide},
        {"pan_petguidegot", g.m_petguidegotOver.pan_petguidegot},
        {"btn_GotPetGuide", g.m_petguidegotOver.btn_GotPetGuide},
        {"pan_petguidegotExt/pan_petguidegot1", g.m_petguidegotExt.pan_petguidegot1},
        {"lab_moretips", g.m_petguidegotExt.lab_moretips},
        {"btn_FreeGotGuide", g.m_petguidegotExt.btn_FreeGotGuide},
        {"pan_petLvupMain/btn_PetHomeGuide", g.m_petLvupMain.button},
        {"pan_Pet", g.m_petLvupOver.pan_Pet},
        {"btn_PetMore", g.m_petLvupOver.btn_PetMore},
        {"btn_levelUP", g.m_petLvupPetInfo.button},
        {"pan_petLvupCom1", g.m_petLvupCom.pan_petLvupCom1},
        {"pan_Pet1", g.m_petLvupCom.pan_Pet1},
        {"pan_petLvupCom2", g.m_petLvupCom.pan_petLvupCom2},
        {"btn_LevelUP", g.m_petLvupCom.btn_LevelUP},
        {"pan_SkillGuideMain/btn_PetHomeGuide", g.m_SkillGuideMain.button},
        {"btn_Skill", g.m_SkillGuideView.button},
        {"btn_HaveSkill", g.m_SkillGuideSkill.button},
        {"btn_Puzzle", g.m_PuzzleGuideMain.button},
        {"DerivedPanel", shown.DerivedPanel},
        {"pic_BG", shown.pic_BG},
    };
    for (const auto& [name, control] : bound) EXPECT_NE(nullptr, control) << name;
    // Names repeat between sets, each bound inside its own.
    EXPECT_NE(g.m_FirstConsume.btn_Continue, g.m_FirstSendHeart.btn_Continue);
    EXPECT_TRUE(IsWithin(g.m_petLvupMain.button, g.m_petLvupMain.panel));
    EXPECT_TRUE(IsWithin(g.m_SkillGuideMain.button, g.m_SkillGuideMain.panel));

    auto hasHide = [](const ZoGUIControl* c) {
        return c != nullptr && !c->mAnimData[ZoGUIControl::kAnimHide].mFrame.empty();
    };
    for (int i = 0; i < TutorialUIImpl::kExplainSetCount; ++i) EXPECT_TRUE(hasHide(g.ExplainSet(i))) << "set " << i;
    for (int i = 0; i < TutorialUIImpl::kPetSetCount; ++i) {
        EXPECT_NE(nullptr, g.PetSet(i)) << "pet set " << i;
        EXPECT_FALSE(hasHide(g.PetSet(i))) << "pet set " << i;
        EXPECT_FALSE(g.PetSet(i)->mVisible) << "pet set " << i << " starts hidden";
    }
    for (const ZoGUIControl* stepped : {static_cast<const ZoGUIControl*>(g.m_FirstPetBattleMove.pan_prevMoveTips),
                                        static_cast<const ZoGUIControl*>(g.m_petguidegotMain.pan_petguidegot1),
                                        static_cast<const ZoGUIControl*>(g.m_petguidegotMain.pan_petguidegot2),
                                        static_cast<const ZoGUIControl*>(shown.pic_BG)}) {
        EXPECT_FALSE(hasHide(stepped)) << stepped->mName;
    }
    EXPECT_FALSE(shown.btn_NewSkip->mVisible);
    EXPECT_FALSE(shown.pic_BG->mAcceptHits);
    EXPECT_FALSE(shown.DerivedPanel->mAcceptHits);
    EXPECT_FALSE(g.mVisible) << "built hidden";
    EXPECT_TRUE(Snapshot("tutorial-hidden-over-lobby"));
}

// A new player's first log-in ends in the welcome panel; its continue button records it and the
// log-in scene starts the first round.
TEST_F(TutorialOverlayTest, ANewPlayersFirstLogInShowsTheWelcomeAndItsEndStartsTheFirstRound) {
    Sample().newPlayer = true;
    SignIn();
    Talum::Entity* login = Talum::EntityManager::self->GetLiveEntity(WorldLoader::LOGIN_ENTITY);
    ASSERT_NE(nullptr, login);
    auto* scene = dynamic_cast<LoginUIComp*>(login->GetComponent(Talum::kFamilyGUI));
    ASSERT_NE(nullptr, scene);
    scene->EnterFinished();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(10, Running());
    ASSERT_NE(nullptr, Guide());
    EXPECT_TRUE(Guide()->mVisible);
    EXPECT_TRUE(Shown("pan_FirstEnter"));
    EXPECT_TRUE(Guide()->mDrawFrame);
    EXPECT_FALSE(Shown("DerivedPanel"));
    // The swipe thresholds are the timed round's touch input's.
    const VeyGameConfig* grid = ConfigCenter::self->GetVeyGameConfig();
    EXPECT_FLOAT_EQ(grid->touchParams[4] * ConfigCenter::self->GetDeviceAdaptor()->GetScale(), Guide()->mSlideDistance);
    EXPECT_FLOAT_EQ(grid->touchParams[3], Guide()->mSlideRatio);
    EXPECT_TRUE(Snapshot("tutorial-first-enter"));

    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_FALSE(Guide()->mVisible);
    EXPECT_EQ(0, Running());
    EXPECT_EQ(std::vector<std::int32_t>{10}, Ended());
    EXPECT_TRUE(ServerKeeps(10));
    EXPECT_EQ(1u, Sent(kCmdStartBattle).size()) << "the first round starts";
}

// Action 12 in the lobby at level 2: the gate refuses a click half a second after the show
// animation and takes one after nine tenths; a second click during the hide animation does nothing.
TEST_F(TutorialOverlayTest, TheLobbysHeartGuideGatesClicksAndEndsOnce) {
    Sample().level = 2;
    Sample().newPlayerFlags.clear();
    SignIn();
    EnterLobby();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(12, Running());
    EXPECT_TRUE(Shown("pan_FirstConsume"));
    EXPECT_TRUE(Shown("DerivedPanel"));
    EXPECT_TRUE(Snapshot("tutorial-consume-heart"));
    ClearEvents();

    UpFor(0.5f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
    EXPECT_FALSE(Guide()->mInputLocked) << "refused before the minimum display time";
    Frames(6);
    EXPECT_TRUE(Shown("pan_FirstConsume"));
    EXPECT_EQ(12, Running());

    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
    EXPECT_TRUE(Guide()->mInputLocked);
    Frames(1);
    ASSERT_TRUE(Shown("pan_FirstConsume")) << "its hide animation plays";
    Guide()->mDisplayTime = 5.0f;
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_EQ(0, Running());
    EXPECT_FALSE(Guide()->mVisible);
    EXPECT_EQ(std::vector<std::int32_t>{12}, Ended()) << "one end";
    EXPECT_TRUE(ServerKeeps(12));
}

// Action 11 at the start of the round after the player's first (achievement value 4 is 1).
TEST_F(TutorialOverlayTest, TheSecondRoundStartsWithTheTimeWarning) {
    QuietLobby();
    VeyGame::SignedInPlayer()->SetAchValue(4, 1);
    auto* lobby = Page<MainWindow>(PanelType_MainWindow);
    ASSERT_NE(nullptr, lobby);
    for (ZoGUIControl* start :
         {static_cast<ZoGUIControl*>(lobby->mPages[0].start), static_cast<ZoGUIControl*>(lobby->mPages[1].start)}) {
        ASSERT_TRUE(PageTest::Touchable(start, "btn_start"));
        PageTest::Tap(start);
        ASSERT_TRUE(Settle());
    }
    for (int frame = 0; frame < 900 && Running() != 11; ++frame) Frames(1);
    ASSERT_EQ(11, Running());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_FirstLastBlik"));
    EXPECT_TRUE(Snapshot("tutorial-time-warning"));
    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_EQ(0, Running());
    EXPECT_EQ(std::vector<std::int32_t>{11}, Ended());
    EXPECT_TRUE(ServerKeeps(11));
}

// The guided swipe of action 10 on "pan_Enter": a drag is a swipe from the distance on along either
// axis, and only within the ratio of the minor to the major axis.
struct SwipeCase {
    const char* name;
    float ratio;
    float dx;
    float dy;
    bool swipe;
};
void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.name << " at ratio " << c.ratio; }

class TutorialSwipeTest : public TutorialOverlayTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(TutorialSwipeTest, TheWelcomeEndsOnASwipeOfTheDistanceWithinTheRatio) {
    QuietLobby();
    Start(10);
    Guide()->mSlideDistance = 30.0f;
    Guide()->mSlideRatio = GetParam().ratio;
    // Swipes need no minimum display time.
    ASSERT_LT(Guide()->mDisplayTime, Guide()->mMinDisplayTime);
    ASSERT_TRUE(Swipe("pan_Enter", GetParam().dx, GetParam().dy));
    EXPECT_TRUE(Snapshot(std::string("tutorial-swipe-") + GetParam().name));
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_EQ(GetParam().swipe, Guide()->mSlideDone);
    EXPECT_EQ(GetParam().swipe ? 0 : 10, Running());
    EXPECT_EQ(GetParam().swipe, Ended() == std::vector<std::int32_t>{10});
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, TutorialSwipeTest,
    ::testing::Values(SwipeCase{"Short25", 1.0f, 25, 0, false}, SwipeCase{"Across31", 1.0f, 31, 0, true},
                      SwipeCase{"Down31", 1.0f, 0, 31, true}, SwipeCase{"Diagonal31", 1.0f, 31, 31, true},
                      SwipeCase{"Steep40x30", 0.5f, 40, 30, false}, SwipeCase{"Flat40x10", 0.5f, 40, 10, true}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return info.param.name; });

// The invitation (14) by the log-in platform: the chat app's players get its button and texts,
// the others the IM app's; the back button ends with result 1 and no end event, an invite button
// with the event on which the lobby starts the invitation.
struct InviteCase {
    const char* name;
    std::int32_t platform;
    const char* shown;
    const char* hidden;
    unsigned long index;
};
void PrintTo(const InviteCase& c, std::ostream* out) { *out << c.name << " (platform " << c.platform << ")"; }

class TutorialInviteTest : public TutorialOverlayTest, public ::testing::WithParamInterface<InviteCase> {};

TEST_P(TutorialInviteTest, TheInvitationFollowsThePlatformAndItsBackButtonEndsQuietly) {
    QuietLobby();
    // The invitation goes out through the platform's app, and the server hears of it.
    ShareAppsStandIn apps;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    const std::size_t reports = Sent(kCmdShareReport).size();
    CvPlatformUtil::GetIns()->mAuthData.platform = GetParam().platform;
    Start(14);
    TutorialUIImpl& guide = *Guide();
    EXPECT_TRUE(Shown(GetParam().shown));
    EXPECT_FALSE(Shown(GetParam().hidden));
    ASSERT_NE(nullptr, guide.m_FirstInvite.labc_Title);
    EXPECT_EQ(GetParam().index, guide.m_FirstInvite.labc_Title->mIndex);
    EXPECT_EQ(GetParam().index, guide.m_FirstInvite.labc_text->mIndex);
    EXPECT_TRUE(Shown("pic_BG"));
    // The card's logo holds the application's icon, read into its own texture.
    const ZoGUIRemotePicture* logo = guide.m_FirstInvite.rem_logo;
    ASSERT_NE(nullptr, logo);
    EXPECT_TRUE(Shown(logo->mName));
    EXPECT_EQ("Icon/VeyGame_APP_140.png", logo->mSourceFile);
    EXPECT_NE(ZoGUIRemotePicture::kNoTexture, logo->mTextureID);
    EXPECT_EQ(ZoRect(0, 0, 140, 140), logo->mSrcRT) << "the whole 140-pixel icon is drawn";
    EXPECT_TRUE(Snapshot(std::string("tutorial-invite-") + GetParam().name));
    ClearEvents();

    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Back"));
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_EQ(0, Running());
    EXPECT_FALSE(guide.mVisible);
    EXPECT_TRUE(Ended().empty()) << "result 1: no end event";
    EXPECT_EQ(reports, Sent(kCmdShareReport).size()) << "no invitation";
    EXPECT_TRUE(ServerKeeps(14));

    // Again, through the invite button.
    Start(14);
    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, GetParam().shown));
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_EQ(0, Running());
    EXPECT_FALSE(Shown("pic_BG"));
    EXPECT_EQ(std::vector<std::int32_t>{14}, Ended());
    Frames(2);
    EXPECT_EQ(reports + 1, Sent(kCmdShareReport).size()) << "the invitation went out";
}

INSTANTIATE_TEST_SUITE_P(Platforms, TutorialInviteTest,
                         ::testing::Values(InviteCase{"ChatApp", 1, "btn_CpInvite", "btn_KoInvite", 0},
                                           InviteCase{"ImApp", 2, "btn_KoInvite", "btn_CpInvite", 1}),
                         [](const ::testing::TestParamInfo<InviteCase>& info) { return info.param.name; });

// The rank guides (21 and 22) show the chat app's look (index 0) to its players, the other look
// (1) to the others, over no backdrop.
TEST_F(TutorialOverlayTest, TheRankGuidesTakeTheLookOfTheLogInPlatform) {
    QuietLobby();
    for (const std::int32_t platform : {1, 2}) {
        SCOPED_TRACE(platform);
        CvPlatformUtil::GetIns()->mAuthData.platform = platform;
        const unsigned long look = platform == 1 ? 0 : 1;
        Start(21);
        ASSERT_NE(nullptr, Guide());
        TutorialUIImpl& guide = *Guide();
        EXPECT_TRUE(Shown("FirstRankGotAtLv3"));
        EXPECT_FALSE(Shown("DerivedPanel"));
        EXPECT_EQ(look, guide.m_FirstRankGotAtLv3.labc_AccTitle->mIndex);
        EXPECT_EQ(look, guide.m_FirstRankGotAtLv3.labc_Title->mIndex);
        EXPECT_EQ(look, guide.m_FirstRankGotAtLv3.picc_invite->mIndex);
        // The friends who see the rank: the chat app's, or the friends, drawn at the card's 120 pixels.
        const VeyGame::IconId logo = platform == 1 ? VeyGame::kIconRankChatFriends : VeyGame::kIconRankFriends;
        EXPECT_TRUE(PageTest::ShowsListedIcon(guide.m_FirstRankGotAtLv3.picc_invite, logo));
        EXPECT_TRUE(Snapshot("tutorial-rank-lv3-" + std::to_string(platform)));
        UpFor(0.9f);
        EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(0, Running());

        Start(22);
        EXPECT_TRUE(Shown("FirstRankGotAtLv4"));
        EXPECT_EQ(look, guide.m_FirstRankGotAtLv4.picc_invite->mIndex);
        EXPECT_TRUE(PageTest::ShowsListedIcon(guide.m_FirstRankGotAtLv4.picc_invite, logo));
        UpFor(0.9f);
        EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(0, Running());
    }
    EXPECT_EQ((std::vector<std::int32_t>{21, 22, 21, 22}), Ended());
}

// The pet tutorial's first stage from the lobby: the first pet's hints (26), whose step needs more
// than a second, then the pet pages' summoning (27) and equipping (28) guides.
TEST_F(TutorialOverlayTest, TheFirstPetGuideStepsAfterASecondAndLeadsIntoThePetPages) {
    PetStageLobby(0);
    ASSERT_EQ(26, Running());
    TutorialUIImpl& guide = *Guide();
    EXPECT_TRUE(Shown("pan_petguidegot1"));
    EXPECT_FALSE(Shown("pan_petguidegot2"));
    EXPECT_TRUE(Shown("btn_NewSkip"));
    EXPECT_FALSE(guide.mDrawFrame);
    EXPECT_TRUE(Snapshot("tutorial-first-pet"));
    ClearEvents();

    // Past the gate, short of the step's second.
    UpFor(0.9f);
    ASSERT_LT(guide.mDisplayTime, TutorialUIImpl::kPetStepTime);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "pan_petguidegot1"));
    EXPECT_TRUE(Shown("pan_petguidegot1"));
    EXPECT_FALSE(Shown("pan_petguidegot2"));
    UpFor(1.1f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "pan_petguidegot1"));
    EXPECT_FALSE(Shown("pan_petguidegot1"));
    EXPECT_TRUE(Shown("pan_petguidegot2"));
    const std::vector<std::int32_t> sounds = EventIds();
    EXPECT_EQ(1, std::count(sounds.begin(), sounds.end(), GameEvent_UiClickSound));

    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_PetHomeGuide"));
    Frames(2);
    EXPECT_EQ(std::vector<std::int32_t>{26}, Ended());
    EXPECT_EQ(kUIStatusPetHome, mLobby->TopUIStatus());
    // The pet overview in its summoning state starts the next guide.
    ASSERT_EQ(27, Running());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(guide.mVisible);
    EXPECT_TRUE(Shown("pan_petguidegot"));
    EXPECT_TRUE(Snapshot("tutorial-summon-pet"));
    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_GotPetGuide"));
    Frames(2);
    ASSERT_EQ(28, Running()) << "the summon page in its tutorial state";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_FreeGotGuide"));
    EXPECT_FALSE(Shown("lab_moretips"));
    EXPECT_TRUE(Snapshot("tutorial-equip-pet"));
}

// The pet tutorial's level-up stage: the battle pet's card on the overview (31), the detail (32)
// and the synthesis (33), whose card guides to the second pet when the first is the battle pet.
TEST_F(TutorialOverlayTest, TheLevelUpGuideShowsTheBattlePetAndGuidesToAnotherPet) {
    PetStageLobby(0x1);
    ASSERT_EQ(30, Running());
    TutorialUIImpl& guide = *Guide();
    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_PetHomeGuide"));
    Frames(2);
    ASSERT_EQ(31, Running());
    ASSERT_TRUE(Settle());
    PetSystem* pets = VeyGame::SignedInPlayer()->GetPetSystem();
    const PetInfo* battle = pets->FindPetInfo(pets->GetAttackQueue().GetEquiptPet(0));
    ASSERT_NE(nullptr, battle);
    ZoGUIControl* card = guide.m_petLvupOver.pan_Pet;
    EXPECT_EQ(battle->name, PageTest::ControlOrFail<ZoGUILabel>(card, "lab_PetName")->GetTextA());
    EXPECT_EQ(std::to_string(battle->level), PageTest::ControlOrFail<ZoGUILabel>(card, "lab_Petlv")->GetTextA());
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIPicture>(card, "pic_AniPetIn")->mVisible);
    EXPECT_TRUE(Snapshot("tutorial-battle-pet"));

    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_PetMore"));
    Frames(2);
    ASSERT_EQ(32, Running());
    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_levelUP"));
    Frames(2);
    ASSERT_EQ(33, Running());
    ASSERT_TRUE(Settle());
    // The first owned pet is the battle pet: the card guides to the second.
    ASSERT_EQ(battle, pets->GetPetInfoByIndex(0));
    const PetInfo* second = pets->GetPetInfoByIndex(1);
    ASSERT_NE(nullptr, second);
    ZoGUIControl* pet1 = guide.m_petLvupCom.pan_Pet1;
    auto* name = FindControl<ZoGUILabelCondition>(pet1, "labc_PetName");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(0u, name->mIndex);
    EXPECT_EQ(second->name, ZoStringUtil::UnicodeToUTF8(name->mRenderTextList[0].mText));
    EXPECT_EQ(second->name, ZoStringUtil::UnicodeToUTF8(name->mRenderTextList[1].mText));
    EXPECT_EQ("Lv" + std::to_string(second->level),
              ZoStringUtil::UnicodeToUTF8(
                  PageTest::ControlOrFail<ZoGUILabelCondition>(pet1, "labc_Petlv")->mRenderTextList[1].mText));
    EXPECT_TRUE(Shown("pan_petLvupCom1"));
    EXPECT_TRUE(Snapshot("tutorial-synthesis"));
    ClearEvents();

    UpFor(1.1f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "pan_Pet1"));
    EXPECT_EQ(1u, name->mIndex) << "the card shows selected";
    EXPECT_TRUE(Shown("pan_petLvupCom2"));
    EXPECT_FALSE(Shown("pan_petLvupCom1"));
    const std::vector<std::int32_t> ids = EventIds();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_SynthesisStep));
    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_LevelUP"));
    Frames(2);
    EXPECT_EQ(std::vector<std::int32_t>{33}, Ended());
    EXPECT_EQ(0, Running());
    EXPECT_FALSE(Shown("btn_NewSkip"));
}

// The skip button asks the server (737); its acceptance (771) ends the tutorial through SkipAll.
// SkipAll with no action running still hides the skip button and reports nothing.
TEST_F(TutorialOverlayTest, TheSkipButtonAsksTheServerAndItsAcceptanceEndsTheTutorial) {
    PetStageLobby(0x8);
    ASSERT_EQ(35, Running());
    EXPECT_TRUE(Snapshot("tutorial-skill-guide"));
    ClearEvents();
    UpFor(0.9f);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_NewSkip"));
    EXPECT_EQ(std::vector<std::int32_t>{1}, Ended());
    Frames(4);
    EXPECT_EQ(1u, Sent(kCmdTutorialSkip).size());
    EXPECT_EQ(0, Running());
    EXPECT_FALSE(Guide()->mVisible);
    EXPECT_FALSE(Shown("btn_NewSkip"));
    EXPECT_EQ(std::vector<std::int32_t>{1}, Ended()) << "SkipAll reports without an event";

    ClearEvents();
    VeyGame::NewbieGuideBinder shown;
    ASSERT_TRUE(shown.Bind(Guide()));
    shown.btn_NewSkip->Show(false);
    Guide()->SkipAll();
    EXPECT_FALSE(shown.btn_NewSkip->mVisible);
    EXPECT_FALSE(Guide()->mVisible);
    EXPECT_EQ(0, Running());
    EXPECT_TRUE(Ended().empty());
}

// The director's step reaches the page only while it shows.
TEST_F(TutorialOverlayTest, AStepWhileTheOverlayIsHiddenDoesNothing) {
    QuietLobby();
    Start(25);
    TutorialUIImpl& guide = *Guide();
    EXPECT_TRUE(Shown("pan_prevMoveTips"));
    EXPECT_FALSE(guide.mAcceptHits) << "the board takes the moves";
    EXPECT_TRUE(Snapshot("tutorial-battle-hint"));
    guide.Hide(false);
    VeyTutorial::self->StepAction(25);
    EXPECT_FALSE(guide.mAcceptHits);
    guide.Show(false);
    VeyTutorial::self->StepAction(25);
    EXPECT_TRUE(guide.mAcceptHits);
}

}  // namespace
}  // namespace Tutorial
}  // namespace LobbyTest
