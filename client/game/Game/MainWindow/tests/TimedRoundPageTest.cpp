// The timed round's head-up display in the whole game against the fake server's sample player:
// the page alone over the lobby for its own behaviour, and rounds started from the lobby's start
// button for the phases, the pause panel, the keep-life offer and the way out.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarriedSkills.h"
#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "FakeGameServer.h"
#include "FakePackages.h"
#include "FlyActorRef.h"
#include "Game.h"
#include "GameCenter.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "IconPicture.h"
#include "LoadedTextures.h"
#include "MainWindow.h"
#include "MatchSystem.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetAttackQueue.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "RoundMoves.h"
#include "SignedInPlayer.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyGameUI.h"
#include "VeyGameUIImp.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "VeyUIBinder.h"
#include "WorldLoader.h"
#include "Zo2DSActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;
using RoundStatus = VeyGameAI::GameStatus;

// Page glue of a test round entity: it keeps the game events the page posts to the round and the
// flights that land, and does nothing else.
class RecordingGlue : public VeyGameUI {
public:
    void OnEvent(Talum::Event* event) override {
        if (event != nullptr && event->mType == Talum::kEventTypeEntity) posted.push_back(event->mID);
    }
    void OnFlyItemAnimOver(FlyItemType kind) override { landed.push_back(kind); }
    int Count(std::int32_t id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }

    std::vector<std::int32_t> posted;
    std::vector<FlyItemType> landed;
};

class TimedRoundTest : public PageHarness {
protected:
    static VeyGameUIImp* Page() {
        return PanelCenter::self != nullptr
                   ? ZoDynamicCast<VeyGameUIImp>(PanelCenter::self->GetPanel(PanelType_VeyGameUI, false))
                   : nullptr;
    }
    // What the page shows, read through its own binder.
    static VeyGame::VeyUIBinder Ui(VeyGameUIImp* page) {
        VeyGame::VeyUIBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, page));
        return shown;
    }
    // Frames of 100 ms (the game takes at most 250 ms a frame) until ms have passed.
    void AdvanceMs(int ms) {
        for (; ms > 0; ms -= 100) Advance(std::min(ms, 100));
    }
    int CountOf(std::int32_t id) const {
        const std::vector<std::int32_t> ids = EventIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    static VeyGameAI* RoundRules() {
        Talum::Entity* round = Talum::EntityManager::self != nullptr
                                   ? Talum::EntityManager::self->GetLiveEntity("VeyGamePlayer")
                                   : nullptr;
        return round != nullptr ? dynamic_cast<VeyGameAI*>(round->GetComponent(Talum::kFamilyAI)) : nullptr;
    }
    static WorldLoader* Loader() { return Game::self->GetWorldLoader(); }
    template <class Pred>
    bool FramesUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    // Signs in, enters the lobby and starts a round with its start button (to the item page, then
    // the item page's own); the round's rules once the round page shows, else null.
    VeyGameAI* StartRoundFromTheLobby(const std::function<void()>& inLobby = {}) {
        EXPECT_TRUE(SignIn());
        EXPECT_TRUE(EnterWorld(LOAD_MAINWINDOW));
        EXPECT_TRUE(Settle());
        if (inLobby) inLobby();
        auto* lobby = ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(PanelType_MainWindow, false));
        if (lobby == nullptr) return nullptr;
        // The main page's start button leads to the item page, whose own starts the round.
        for (ZoGUIControl* start :
             {static_cast<ZoGUIControl*>(lobby->mPages[0].start), static_cast<ZoGUIControl*>(lobby->mPages[1].start)}) {
            ::testing::AssertionResult touchable = PageTest::Touchable(start, "btn_start");
            EXPECT_TRUE(touchable);
            if (!touchable) return nullptr;
            PageTest::Tap(start);
            EXPECT_TRUE(Settle());
        }
        const bool shown =
            FramesUntil([] { return RoundRules() != nullptr && Page() != nullptr && Page()->mVisible; }, 900);
        EXPECT_TRUE(shown) << "the round page shows; sent 600: " << Sent(PkgCS::kCmdBattleStartReq).size() << ", world "
                           << Loader()->GetCurrentType();
        return shown ? RoundRules() : nullptr;
    }
    // A finger slides the first possible move's piece onto its neighbour, through the page.
    bool PlayAMove(VeyGameAI& ai) {
        return SlideFirstMove(ai, [this] { Frames(1); });
    }
    static bool Resting(const VeyGameAI& ai) {
        return ai.status != RoundStatus::Playing || ai.playStatus == VeyGameAI::Input;
    }
    // Runs the round's clock out and waits for the keep-life offer.
    bool TimeOverToTheOffer(VeyGameAI& ai) {
        if (!FramesUntil([&] { return Resting(ai); }, 600)) return false;
        ai.roundValues->remainTime = 0.01f;
        return FramesUntil([&] { return ai.status == RoundStatus::WaitKeepLife && Shown("panel_TimeWalk"); }, 600);
    }
};

// The page opened alone over the lobby, served by a recording glue on a round entity of its own.
class TimedPageTest : public TimedRoundTest {
protected:
    void SetUp() override {
        TimedRoundTest::SetUp();
        if (HasFatalFailure()) return;
        // These tests give the player the pets and skills they read; none come from the server.
        Sample().pets.clear();
        ASSERT_TRUE(SignIn());
        ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
        ASSERT_TRUE(Settle());
        page = ZoDynamicCast<VeyGameUIImp>(Open(PanelType_VeyGameUI));
        ASSERT_NE(nullptr, page);
        round = new Talum::Entity(9400, "TestRound", nullptr);
        glue = new RecordingGlue();
        round->AddComponent(glue);
        page->mGameUI = glue;
        ASSERT_TRUE(Settle());
        ClearEvents();
    }
    void TearDown() override {
        // A scene switch may have deleted the page.
        if (page != nullptr && Page() == page) page->mGameUI = nullptr;
        delete round;
        TimedRoundTest::TearDown();
    }

    VeyGameUIImp* page = nullptr;
    Talum::Entity* round = nullptr;
    RecordingGlue* glue = nullptr;
};

TEST_F(TimedPageTest, TheSecondsShowTruncatedAndTheLastFiveWarningGoesOnAndOffOnce) {
    struct Case {
        float seconds;
        const char* shownIn;
        const char* text;
        int warningsOn;
        int warningsOff;
    } cases[] = {
        {5.01f, "lab_TimeNum", "5", 0, 0},
        {5.0f, "lab_Left5", "5", 1, 0},
        {4.99f, "lab_Left5", "4", 1, 0},
        {0.0f, "lab_Left5", "0", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        page->RefreshTime(c.seconds, c.seconds / 60.0f);
        EXPECT_EQ(c.text, Label(c.shownIn));
        EXPECT_TRUE(Shown(c.shownIn));
        EXPECT_FALSE(Shown(std::string(c.shownIn) == "lab_Left5" ? "lab_TimeNum" : "lab_Left5"));
        EXPECT_EQ(c.warningsOn, CountOf(93));
        EXPECT_EQ(c.warningsOff, CountOf(94));
        ASSERT_TRUE(Settle());
    }
    // Slow time shows "0" and leaves the bar and the warning light alone.
    page->RefreshTime(3.0f, 0.05f);
    page->PlaySlowTime(30);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    const float bar = Ui(page).proBar_Time->mProgress;
    page->RefreshTime(2.0f, 0.01f);
    EXPECT_EQ("0", Label("lab_Left5"));
    EXPECT_EQ(bar, Ui(page).proBar_Time->mProgress);
    EXPECT_EQ(2, CountOf(93));
    page->HideSlowTime();
}

TEST_F(TimedPageTest, TimerBarsShowHundredthsAndRaiseTheirEventOnlyOnAChange) {
    page->RefreshComboTime(1.239f, 0.5f);
    EXPECT_EQ("1.23", Label("ProgressBar_Red"));
    page->RefreshSuperTime(2.0f, 1.0f);
    EXPECT_EQ("2.00", Label("ProgressBar_Blue"));
    page->RefreshPromptTime(0.004f, 0.0f);
    EXPECT_EQ("0.00", Label("ProgressBar_White"));

    struct Counter : ZoGUIEventHandler {
        explicit Counter(int& n) : count(n) {}
        void operator()(ZoGUIEventArgs&) override { ++count; }
        int& count;
    };
    int changes = 0;
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    page->RegisterCtrlHandler(ZoGUIEvent_ProgressChanged, Ui(page).ProgressBar_Red, new Counter(changes));
    page->RefreshComboTime(1.0f, 0.5f);
    page->RefreshComboTime(0.9f, 0.25f);
    page->RefreshComboTime(0.8f, 0.25f);
    EXPECT_EQ(1, changes);
}

TEST_F(TimedPageTest, ScoreGoldPowerAndLights) {
    page->SetScore(0);
    EXPECT_FALSE(Shown("label_jifen"));
    page->SetScore(12345);
    EXPECT_EQ("12345", Label("label_jifen"));

    PkgCS::CSBonusStageStartRes bonus = VeyGame::SignedInPlayer()->GetBonusStageConfig();
    bonus.maxGoldCoins = 1200;
    VeyGame::SignedInPlayer()->SetBonusStageConfig(bonus);
    page->SetGoldCoinInBonusStage(1500);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    EXPECT_EQ("1200", Ui(page).label_RichMoney->GetTextA());
    page->SetGoldCoinInBonusStage(700);
    EXPECT_EQ("700", Ui(page).label_RichMoney->GetTextA());

    // The threshold is 100 x (step + 20 x dropped specials); reaching it exactly leaves nothing.
    UserGameVO& values = VeyRound::Values();
    values.currDropSpecialItemCount = 1;
    page->mPowerStep = 5;
    values.power = 2499;
    page->SetPower(0);
    EXPECT_EQ(2499, values.power);
    values.power = 2500;
    page->SetPower(0);
    EXPECT_EQ(0, values.power);

    const auto lit = [this] {
        std::vector<unsigned long> indexes;
        for (ZoGUIPictureCondition* light : Ui(page).piccon_Move) indexes.push_back(light->mIndex);
        return indexes;
    };
    page->TurnOnSMLight(4);
    EXPECT_EQ((std::vector<unsigned long>{1, 1, 1, 1, 1}), lit());
    page->TurnOnSMLight(1);
    EXPECT_EQ((std::vector<unsigned long>{1, 1, 0, 0, 0}), lit());
    page->TurnOnSMLight(-1);
    EXPECT_EQ((std::vector<unsigned long>{0, 0, 0, 0, 0}), lit());
}

TEST_F(TimedPageTest, AddedTimeFloatsPlusTwoAtTheBarsFillEnd) {
    const auto texts = [] {
        std::vector<VeyTextHUD*> found;
        for (ZoGUIControl* window : ZoGUIDesktop::sInstance->mChildren) {
            if (auto* text = dynamic_cast<VeyTextHUD*>(window)) found.push_back(text);
        }
        return found;
    };
    const std::size_t before = texts().size();
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    Ui(page).proBar_Time->SetProgress(0.5f);
    page->ShowAddTime();
    const std::vector<VeyTextHUD*> after = texts();
    ASSERT_EQ(before + 1, after.size());
    VeyTextHUD* added = nullptr;
    for (VeyTextHUD* text : after) {
        if (text->GetLabel() != nullptr && text->GetLabel()->GetTextA() == "+2") added = text;
    }
    EXPECT_NE(nullptr, added);
}

TEST_F(TimedPageTest, TheHintHandPointsTheWayOverTheCellCentre) {
    const VeyGameConfig* config = VeyRound::Config();
    ASSERT_NE(nullptr, config);
    const auto centre = config->GridToWorld(2, 3);
    struct Case {
        int direction;
        int arrow;  // left, right, top, down; -1 none
    } cases[] = {{1, 0}, {2, 2}, {4, 1}, {8, 3}, {3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        page->ShowHandTips(2, 3, c.direction);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(i == c.arrow, page->mHandArrows[i]->IsVisible()) << i;
        }
        if (c.arrow >= 0) {
            EXPECT_EQ(centre.first, page->mHandArrows[c.arrow]->LocalTrans.x);
            EXPECT_EQ(centre.second, page->mHandArrows[c.arrow]->LocalTrans.y);
        }
    }
    // The pause panel hides the arrow and gives it back; without one hidden it shows none.
    page->ShowHandTips(2, 3, 8);
    page->ShowPause();
    EXPECT_FALSE(page->mHandArrows[3]->IsVisible());
    page->HidePause();
    EXPECT_TRUE(page->mHandArrows[3]->IsVisible());
    page->HideHandTips();
    page->ShowPause();
    page->HidePause();
    for (Zo2DSActorRef* arrow : page->mHandArrows) EXPECT_FALSE(arrow->IsVisible());
}

TEST_F(TimedPageTest, FlightsLandTogetherInOrderAndThePoolNeverRunsDry) {
    page->AddFlyActorRef(FlyCoin, 1, 1);
    page->AddFlyActorRef(FlyBonusGold, 2, 2);
    Advance(250);
    EXPECT_TRUE(glue->landed.empty());
    Advance(250);
    EXPECT_EQ((std::vector<FlyItemType>{FlyCoin, FlyBonusGold}), glue->landed);

    // A silent flight lands at the next update, drawing nothing.
    glue->landed.clear();
    page->AddFlyActorRef(FlySlippers, 0, 0);
    Advance(1);
    EXPECT_EQ(std::vector<FlyItemType>{FlySlippers}, glue->landed);

    // A time flight aims at the bar's fill end.
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    Ui(page).proBar_Time->SetProgress(0.25f);
    page->AddFlyActorRef(FlyTimeIcon, 3, 3);
    const FlyActorRef* actor = page->mFlying.back()->mActor;
    const ZoRect bar = Ui(page).proBar_Time->GetOwnRealRTAbs();
    EXPECT_NEAR(Ui(page).proBar_Time->GetRenderRealPTAbs().x + bar.Width() * 0.25f, actor->mEndPoint.x, 0.5f);
    AdvanceMs(600);

    // 49 in the air, a 50th lands at the next update; all landed, the pool is whole again.
    glue->landed.clear();
    for (int i = 0; i < VeyGameUIImp::kFlyItems; ++i) page->AddFlyActorRef(FlyCoin, i % 7, i / 7);
    EXPECT_TRUE(page->mFlyPool.empty());
    page->AddFlyActorRef(FlyMissileTool, 3, 3);
    Advance(33);
    EXPECT_EQ(std::vector<FlyItemType>{FlyMissileTool}, glue->landed);
    // Half way: the pool in the air over the board.
    AdvanceMs(200);
    EXPECT_TRUE(Snapshot("timed_round_flights"));
    AdvanceMs(300);
    EXPECT_EQ(static_cast<std::size_t>(VeyGameUIImp::kFlyItems + 1), glue->landed.size());
    EXPECT_EQ(static_cast<std::size_t>(VeyGameUIImp::kFlyItems), page->mFlyPool.size());
    EXPECT_TRUE(page->mFlying.empty());
}

TEST_F(TimedPageTest, PhaseAnimationsAnswerOnceAtTheirEnd) {
    struct Variant {
        const char* name;
        int bet;
        std::uint64_t bonus;
        std::vector<const char*> shown;
    } variants[] = {
        {"normal", 1, 0, {"panel_ReadyAni"}},
        {"match", 0, 0, {"panel_ReadyAniPVP"}},
        {"bonus", 1, 5, {"panel_ReadyAniCoin", "panel_ReadyAniCoin1"}},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState = v.bet;
        PkgCS::CSBonusStageStartRes bonus = VeyGame::SignedInPlayer()->GetBonusStageConfig();
        bonus.bonusStageId = v.bonus;
        VeyGame::SignedInPlayer()->SetBonusStageConfig(bonus);
        glue->posted.clear();
        page->PlayReadyGo();
        Frames(1);
        for (const char* name : v.shown) EXPECT_TRUE(Shown(name)) << name;
        EXPECT_EQ(0, glue->Count(29));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(1, glue->Count(29));
    }
    VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState = 1;
    PkgCS::CSBonusStageStartRes none = VeyGame::SignedInPlayer()->GetBonusStageConfig();
    none.bonusStageId = 0;
    VeyGame::SignedInPlayer()->SetBonusStageConfig(none);

    // Time over: 30 once, whether the animation (short frames) or the 3 s fallback (long frames:
    // the animation counts frames) comes first.
    glue->posted.clear();
    page->PlayTimeOver();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, glue->Count(30));
    AdvanceMs(3500);
    EXPECT_EQ(1, glue->Count(30));
    glue->posted.clear();
    page->PlayTimeOver();
    for (int i = 0; i < 13; ++i) Advance(250);
    EXPECT_EQ(1, glue->Count(30));
    EXPECT_FALSE(page->mTimeOverWait);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, glue->Count(30));
}

TEST_F(TimedPageTest, PauseButtonsWaitForThePanelsAnimation) {
    page->SetPauseVisible(true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_pause"));
    EXPECT_EQ(1, glue->Count(298));
    EXPECT_EQ(1, glue->Count(280));
    page->ShowPause();
    EXPECT_EQ(1, glue->Count(74));
    Frames(1);
    EXPECT_TRUE(Press("btn_continue"));
    EXPECT_EQ(0, glue->Count(281)) << "ignored while the panel animates";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Press("btn_continue"));
    EXPECT_EQ(1, glue->Count(281));
    EXPECT_EQ(1, glue->Count(297));
}

TEST_F(TimedPageTest, ReplayResumesAndLeavesForTheLobby) {
    page->ShowPause();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_replay"));
    EXPECT_EQ(1, glue->Count(281));
    EXPECT_FALSE(page->mVisible);
    EXPECT_EQ(LOAD_MAINWINDOW, Loader()->GetPendingType()) << "the world switches to the lobby";
}

// A round whose player is gone (the session was lost): quitting from the pause panel and the
// round's end both leave for the log-in scene instead of the lobby or the result scene.
TEST_F(TimedPageTest, WithoutAPlayerQuitLeavesForTheLogIn) {
    page->ShowPause();
    ASSERT_TRUE(Settle());
    GameNetHandler::GetInstance()->SetPlayer(nullptr);
    ASSERT_TRUE(Press("btn_quit"));
    EXPECT_EQ(1, glue->Count(281));
    EXPECT_FALSE(page->mVisible);
    EXPECT_EQ(LOAD_LOGIN, Loader()->GetPendingType());
}

TEST_F(TimedPageTest, WithoutAPlayerTheRoundsEndLeavesForTheLogIn) {
    GameNetHandler::GetInstance()->SetPlayer(nullptr);
    page->GameOut();
    EXPECT_EQ(LOAD_LOGIN, Loader()->GetPendingType());
}

TEST_F(TimedPageTest, TheEffectLayersPraiseAndSuperModeWaitHidden) {
    ZoGUIControl* effects = Open(PanelType_InGameEffect);
    ASSERT_NE(nullptr, effects);
    for (const char* name : {"pan_Ani_Combo", "pan_Ani_Cool", "pan_Ani_Perfect", "pan_Ani_Good", "pan_effect_supermode",
                             "pic_supermodeBG"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
}

TEST_F(TimedPageTest, TheKeepLifeCountdownDecidesByItself) {
    struct Case {
        const char* name;
        bool face;
        bool free;
        float seconds;
        std::int32_t decision;
    } cases[] = {
        {"free face", true, true, 3.0f, 33},
        {"paid face", true, false, 8.0f, 34},
        {"added seconds", false, false, 8.0f, 34},
    };
    // The round's offer is a free one: only a free face change on show buys by itself.
    VeyRound::Values().smileFree = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glue->posted.clear();
        if (c.face) {
            page->ShowChangeFaceTips(c.free, 6);
        } else {
            page->ShowAddTimeTips(5, 10);
        }
        ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
        EXPECT_FLOAT_EQ(1.0f, Ui(page).pan_MoreTips.PB_Count->mProgress);
        Frames(1);
        const float started = page->mKeepLifeElapsed;
        // Linear: a quarter of the time later the bar has lost a quarter.
        AdvanceMs(static_cast<int>(c.seconds * 250.0f));
        EXPECT_NEAR(0.75f, Ui(page).pan_MoreTips.PB_Count->mProgress, 0.02f);
        EXPECT_NEAR(1.0f - page->mKeepLifeElapsed / c.seconds, Ui(page).pan_MoreTips.PB_Count->mProgress, 0.001f);
        EXPECT_GE(page->mKeepLifeElapsed, started);
        AdvanceMs(static_cast<int>(c.seconds * 700.0f));
        EXPECT_TRUE(glue->posted.empty()) << "not before its time";
        AdvanceMs(static_cast<int>(c.seconds * 100.0f));
        EXPECT_EQ(std::vector<std::int32_t>{c.decision}, glue->posted);
        ASSERT_TRUE(Settle());
    }
}

// An offer answered late in its countdown leaves the next offer its whole time.
TEST_F(TimedPageTest, AnOfferAfterOneAnsweredLateCountsDownItsWholeTime) {
    page->ShowAddTimeTips(5, 10);
    ASSERT_TRUE(Settle());
    AdvanceMs(6000);
    ASSERT_TRUE(Press("btn_use"));
    EXPECT_EQ(std::vector<std::int32_t>{33}, glue->posted);
    ASSERT_TRUE(Settle());
    glue->posted.clear();
    page->ShowAddTimeTips(6, 10);
    AdvanceMs(7000);
    EXPECT_TRUE(glue->posted.empty()) << "the second offer is still up after 7 s";
    AdvanceMs(1500);
    EXPECT_EQ(std::vector<std::int32_t>{34}, glue->posted);
}

TEST_F(TimedPageTest, TheOffersTextsAndItsButtonsAfterThePanelsAnimation) {
    page->ShowAddTimeTips(5, 10);
    EXPECT_EQ("+10 s", Label("lab_PopQu"));
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    EXPECT_EQ("x5", Ui(page).pan_MoreTips.btn_use->GetTextA());
    EXPECT_FALSE(Ui(page).pan_MoreTips.btn_use->mVisible) << "no button before the animation's end";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_use"));
    EXPECT_TRUE(Shown("btn_cancel"));
    ASSERT_TRUE(Press("btn_cancel"));
    EXPECT_EQ(std::vector<std::int32_t>{34}, glue->posted);
    ASSERT_TRUE(Settle());

    // A second offer starts fresh: buttons enabled, the whole countdown.
    glue->posted.clear();
    page->ShowChangeFaceTips(true, 0);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_freeuse"));
    EXPECT_FALSE(Shown("btn_cancel")) << "a free face change has no cancel button";
    EXPECT_TRUE(Ui(page).pan_MoreTips.btn_freeuse->mEnable);
    ASSERT_TRUE(Press("btn_freeuse"));
    EXPECT_EQ(std::vector<std::int32_t>{33}, glue->posted);
}

TEST_F(TimedPageTest, TheShopGuideClosesOnlyAtTheEndOfItsHideAnimation) {
    page->ShowShopGuide();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_DiaNotEnough"));
    EXPECT_TRUE(glue->posted.empty()) << "the end of the show animation does nothing";
    ASSERT_TRUE(Press("btn_CancelQu"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(std::vector<std::int32_t>{34}, glue->posted);

    glue->posted.clear();
    page->ShowShopGuide();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_ConfirmQu"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(glue->posted.empty());
    ZoGUIControl* shop = PanelCenter::self->GetPanel(PanelType_BuyShop, false);
    ASSERT_NE(nullptr, shop);
    EXPECT_TRUE(shop->mVisible) << "the diamond shop opens";
    shop->Hide(false);

    // The match's diamond warning declines at its end.
    glue->posted.clear();
    page->ShowDiamondWarning();
    EXPECT_TRUE(Shown("pan_PVPDiaNotEnough"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(std::vector<std::int32_t>{34}, glue->posted);
}

TEST_F(TimedPageTest, SlowTimeFactorsAndChessMarkers) {
    struct Case {
        int percent;
        float factor;
    } cases[] = {{30, 0.7f}, {0, 1.0f}, {100, 1.0f}, {-20, 1.0f}};
    for (const Case& c : cases) {
        page->PlaySlowTime(c.percent);
        EXPECT_FLOAT_EQ(c.factor, GameCenter::self->mSpeedFactor) << c.percent;
        EXPECT_TRUE(page->mSlowTimeOn);
        page->HideSlowTime();
        EXPECT_FLOAT_EQ(1.0f, GameCenter::self->mSpeedFactor);
    }

    // Row numbers outside 2 to 7 only show the markers' panel.
    for (int n : {1, 8}) {
        page->PlayChessUIAnim(n);
        ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
        EXPECT_TRUE(Ui(page).pan_XiangQi->mVisible) << n;
        for (ZoGUIPanel* marker : Ui(page).pan_XiangQiLV) EXPECT_FALSE(marker->mVisible) << n;
    }
    // Number 3 puts the second marker over board row (rows - 3), and its end hides them all.
    const VeyGameConfig* config = VeyRound::Config();
    page->PlayChessUIAnim(3);
    ZoGUIPanel* marker = *std::next(Ui(page).pan_XiangQiLV.begin());
    EXPECT_TRUE(marker->mVisible);
    const float top = config->GridToWorld(config->boardInfo.rows - 3, 0).second - config->GetAdapterCellH() / 2;
    EXPECT_NEAR(top, marker->GetRenderRealPTAbs().y, 1.0f);
    ClearEvents();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, CountOf(223));
    EXPECT_FALSE(marker->mVisible);
}

// A pet of level 20 in the first attack slot opens the grids, which carry the skills given (9 is the
// one PvP rounds leave out).
void CarrySkillsOnAPet(Player& player, const std::vector<std::uint32_t>& grids) {
    PetSystem* pets = player.GetPetSystem();
    std::string name = "Pet";
    pets->AddPetInfo(1, static_cast<PetTypeID>(1), 20, 0, name);
    PetAttackQueue& queue = pets->GetAttackQueue();
    queue.AddSlot(0, static_cast<SlotUnlockPayType>(10), 0);
    queue.SetSlotStateAndPetID(0, kSlotEquipped, 1);
    CarrySkills(*player.GetPetSkillSystem(), grids);
}

TEST_F(TimedPageTest, ThePlayersSkillIconsFillSlotsInGridOrder) {
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    const auto iconSkills = [this] {
        std::vector<int> ids;  // the skill each slot's shown icon holds, 0 when hidden
        for (ZoGUIPictureCondition* icon : Ui(page).pan_Skill.picc_Skill) {
            const auto* skill = static_cast<const PetSkill*>(icon->mUserPointer);
            ids.push_back(icon->mVisible && skill != nullptr ? skill->id : 0);
        }
        return ids;
    };
    // In PvP skill 9 is skipped: one icon.
    CarrySkillsOnAPet(*VeyGame::SignedInPlayer(), {5, 9});
    VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState = 0;
    page->setPetSkillPics();
    ASSERT_TRUE(Settle());
    EXPECT_EQ((std::vector<int>{5, 0, 0}), iconSkills());
    VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState = 1;

    // The end of the second label's animation shows the second icon again and hides the label.
    CarrySkillsOnAPet(*VeyGame::SignedInPlayer(), {4, 5});
    PetSkillSystem* carried = VeyGame::SignedInPlayer()->GetPetSkillSystem();
    carried->GetPetSkillById(4)->displayValue = 2;
    carried->GetPetSkillById(5)->displayValue = 3;
    page->setPetSkillPics();
    ASSERT_TRUE(Settle());
    ASSERT_EQ((std::vector<int>{4, 5, 0}), iconSkills());
    EXPECT_TRUE(PageTest::ShowsIcon(Ui(page).pan_Skill.picc_Skill[0], kIconSkillGoldRush)) << "drawn as what it is";
    EXPECT_TRUE(PageTest::ShowsIcon(Ui(page).pan_Skill.picc_Skill[1], kIconSkillSlowTime));
    ASSERT_GE(VeyGame::SignedInPlayer()->GetPetSkillSystem()->GetOpenSkillGridCount(), 2);
    Ui(page).pan_Skill.picc_Skill[1]->Hide(false);
    PlayShowKeys(Ui(page).pan_Skill.lab_AniSkill[1]);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Ui(page).pan_Skill.picc_Skill[1]->mVisible);
    EXPECT_FALSE(Ui(page).pan_Skill.lab_AniSkill[1]->mVisible);
}

TEST_F(TimedPageTest, TheRivalsSkillIconsTakeAtMostThreeSlots) {
    MatchSystem* match = VeyGame::SignedInPlayer()->GetMatchSystem();
    match->mBetState = 0;  // a real-time match: a PvP round
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(page));
    const auto icons = [this] {
        std::vector<long> shown;  // the picture index of each slot, -1 when hidden
        for (ZoGUIPictureCondition* icon : Ui(page).pan_Skill1.picc_Skill) {
            shown.push_back(icon->mVisible ? static_cast<long>(icon->mIndex) : -1);
        }
        return shown;
    };
    match->GetRival().skills = {PetSkill(3, 1, 0, 2), PetSkill(4, 1, 0, 3), PetSkill(5, 1, 0, 4), PetSkill(6, 1, 0, 5)};
    page->setEnePetSkillPics();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_Skill1"));
    EXPECT_EQ((std::vector<long>{1, 2, 3}), icons());
    const IconId drawn[] = {kIconSkillGoldRush, kIconSkillSlowTime, kIconSkillShadowStep};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(PageTest::ShowsIcon(Ui(page).pan_Skill1.picc_Skill[k], drawn[k]));

    // An empty record first hides slot 0; skill 9 is skipped in PvP; the last slot stays as it was.
    match->GetRival().skills = {PetSkill(-1, 0, 0, 0), PetSkill(9, 1, 0, 1), PetSkill(7, 1, 0, 6)};
    page->setEnePetSkillPics();
    ASSERT_TRUE(Settle());
    EXPECT_EQ((std::vector<long>{-1, 5, 3}), icons());
    EXPECT_EQ(nullptr, Ui(page).pan_Skill1.picc_Skill[0]->mUserPointer);

    match->mBetState = 1;
    page->setEnePetSkillPics();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_Skill1")) << "no rival outside PvP";
}

TEST_F(TimedPageTest, TheDeveloperSpeedCyclesAndPlayStepsOneFrame) {
    EXPECT_FALSE(Shown("btn_Debug")) << "no developer toggle without the developer switch";
    page->SetDebugIsPause(true);
    EXPECT_EQ(1, glue->Count(280));
    for (const char* expected : {"X 2", "X 4", "X 8", "X 1"}) {
        ASSERT_TRUE(Press("btn_SpeedPlay"));
        EXPECT_EQ(expected, Label("btn_SpeedPlay"));
    }
    EXPECT_FLOAT_EQ(1.0f, GameCenter::self->mSpeedFactor);
    ASSERT_TRUE(Press("btn_SpeedPlay"));
    EXPECT_FLOAT_EQ(0.5f, GameCenter::self->mSpeedFactor);
    GameCenter::self->mSpeedFactor = 1.0f;

    glue->posted.clear();
    Game::self->mPaused = false;
    ASSERT_TRUE(Press("btn_Play"));
    EXPECT_TRUE(glue->posted.empty()) << "a running round gets no resume";
    EXPECT_NE(GameCenter::kRunning, GameCenter::self->mState);
    GameCenter::self->mState = GameCenter::kRunning;
    page->SetDebugIsPause(false);
    EXPECT_EQ(1, glue->Count(281));
}

// A new player's round: the lobby's start button, ready-go, moves played by touches through the
// display, the pause panel, time over, the offer declined, the closing bonus and the result scene.
TEST_F(TimedRoundTest, ARoundFromTheLobbysStartButtonToTheResultScene) {
    VeyGameAI* ai = StartRoundFromTheLobby();
    ASSERT_NE(nullptr, ai);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleStartReq).size());
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(Page()));
    ASSERT_TRUE(FramesUntil([] { return Ui(Page()).panel_ReadyAni->mVisible; }, 60));
    Frames(8);
    Snapshot("timed_round_readygo");
    ASSERT_TRUE(FramesUntil([&] { return ai->status == RoundStatus::Playing; }, 150)) << "29 at the end of ready-go";
    ASSERT_TRUE(FramesUntil([&] { return Resting(*ai); }, 300));

    const int patches = ai->Counters().playerPatches;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PlayAMove(*ai));
        ASSERT_TRUE(FramesUntil([&] { return Resting(*ai); }, 600));
    }
    EXPECT_GT(ai->Counters().playerPatches, patches) << "the moves reached the board through the page";
    EXPECT_GT(ai->roundValues->score, 0);
    EXPECT_EQ(std::to_string(ai->roundValues->score), Label("label_jifen"));
    // Each figure of the head band says what it counts: the score, the seconds left and the three
    // timers' seconds, each by the caption beside or over it.
    struct Captioned {
        const char* figure;
        const char* caption;
        const char* text;
    };
    const Captioned captions[] = {{"label_jifen", "lab_ScoreTip", "Score"},
                                  {"lab_TimeNum", "lab_TimeTip", "Time"},
                                  {"ProgressBar_Red", "lab_ComboTip", "Combo time"},
                                  {"ProgressBar_Blue", "lab_GoodTip", "Good time"},
                                  {"ProgressBar_White", "lab_PerfectTip", "Perfect time"}};
    const auto captioned = [&] {
        for (const Captioned& c : captions) {
            SCOPED_TRACE(c.figure);
            EXPECT_TRUE(Shown(c.figure));
            EXPECT_TRUE(Shown(c.caption));
            EXPECT_EQ(c.text, Label(c.caption));
        }
    };
    captioned();
    Snapshot("timed_round_play");

    ASSERT_TRUE(FramesUntil([this] { return Shown("btn_pause"); }, 30));
    ASSERT_TRUE(Press("btn_pause"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("panel_Pause"));
    EXPECT_TRUE(Game::self->mPaused);
    // The pause veil dims the round but is drawn under the head band's figures and their captions,
    // which stay to be read: each stands before it among their siblings (the first drawn on top).
    const ZoGUIControl* veil = Ui(Page()).pic_PauseBG;
    EXPECT_TRUE(Shown("pic_PauseBG"));
    const auto drawnAt = [&veil](const ZoGUIControl* control) {
        const auto& siblings = veil->mParent->mChildren;
        return std::distance(siblings.begin(), std::find(siblings.begin(), siblings.end(), control));
    };
    for (const Captioned& c : captions) {
        for (const char* name : {c.figure, c.caption}) {
            SCOPED_TRACE(name);
            const ZoGUIControl* control = Find(name);
            ASSERT_EQ(veil->mParent, control->mParent);
            EXPECT_LT(drawnAt(control), drawnAt(veil));
        }
    }
    captioned();
    Snapshot("timed_round_pause");
    ASSERT_TRUE(Press("btn_continue"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Game::self->mPaused);

    ASSERT_TRUE(TimeOverToTheOffer(*ai));
    ASSERT_TRUE(Settle());
    EXPECT_EQ("+10 s", Label("lab_PopQu"));
    Snapshot("timed_round_offer");
    ASSERT_TRUE(Press("btn_cancel"));
    ASSERT_TRUE(FramesUntil([] { return Loader()->GetCurrentType() == LOAD_ACCOUNTS; }, 3000))
        << "the closing bonus ends in the result scene";
    EXPECT_TRUE(Sent(PkgCS::kCmdBuyTimeInBattleReq).empty());
}

// The round draws its carried skills from the item page's small theme sheet, and its result its figures' gold
// from the first: neither loads the second sheet's 1024 x 1024, nor the round the seventh's for its skills.
TEST_F(TimedRoundTest, TheRoundAndItsResultLoadNoSecondThemeSheet) {
    VeyGameAI* ai = StartRoundFromTheLobby([] { CarrySkillsOnAPet(*VeyGame::SignedInPlayer(), {4}); });
    ASSERT_NE(nullptr, ai);
    ASSERT_TRUE(FramesUntil([&] { return ai->status == RoundStatus::Playing; }, 150));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Ui(Page()).pan_Skill.picc_Skill[0]->mVisible) << "the carried skill's icon";
    const std::set<std::string> round = PageTest::LoadedTextureNames();
    EXPECT_EQ(1u, round.count("UI/Image/Menu/theme_item"));
    EXPECT_EQ(0u, round.count("UI/Image/Menu/theme_art7"));
    EXPECT_EQ(0u, round.count("UI/Image/Menu/theme_art2"));
    ASSERT_TRUE(TimeOverToTheOffer(*ai));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_cancel"));
    ASSERT_TRUE(FramesUntil([] { return Loader()->GetCurrentType() == LOAD_ACCOUNTS; }, 3000));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(0u, PageTest::LoadedTextureNames().count("UI/Image/Menu/theme_art2")) << "the result's";
}

TEST_F(TimedRoundTest, BoughtSecondsLetPlayGoOnAndAShortPurchaseBringsTheShopGuide) {
    VeyGameAI* ai = StartRoundFromTheLobby();
    ASSERT_NE(nullptr, ai);
    ASSERT_TRUE(FramesUntil([&] { return ai->status == RoundStatus::Playing; }, 150));
    VeyGame::SignedInPlayer()->SetDiamond(50);
    ASSERT_TRUE(TimeOverToTheOffer(*ai));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_use"));
    ASSERT_TRUE(FramesUntil([&] { return ai->status == RoundStatus::Playing; }, 120)) << "the seconds were bought";
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBuyTimeInBattleReq).size());
    EXPECT_NEAR(10.5f, ai->roundValues->remainTime, 0.5f);
    EXPECT_FALSE(Shown("pan_MoreTips"));
    // The bought seconds can be paused as the round's own.
    ASSERT_TRUE(FramesUntil([this] { return Shown("btn_pause"); }, 30)) << "the pause button is back";
    ASSERT_TRUE(Press("btn_pause"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("panel_Pause"));
    ASSERT_TRUE(Press("btn_continue"));
    ASSERT_TRUE(Settle());

    // The next offer's purchase comes back short of diamonds: the shop guide.
    Server().SetReply(606, [](const PkgCS::CSPKG& request) {
        const PkgCS::CSBuyTimeInBattleReq asked = request.body.CSBuyTimeInBattleReq;
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(607, request.head.sequence, "", [&](PkgCS::CSPKGBody& body) {
                body.CSBuyTimeInBattleRes.result = static_cast<std::uint32_t>(-2);
                body.CSBuyTimeInBattleRes.request = asked;
            })}};
    });
    ASSERT_TRUE(TimeOverToTheOffer(*ai));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_use"));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 120));
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(FramesUntil([this] { return Shown("pan_DiaNotEnough"); }, 60));
}

TEST_F(TimedRoundTest, ABonusStageCountsItsGoldUpToTheServersLimit) {
    // The server holds a bonus stage for the player and names it after the log-in (1268): the next
    // round start asks for it.
    Sample().bonusStage = 42;
    VeyGameAI* ai = StartRoundFromTheLobby([] { EXPECT_EQ(42u, VeyGame::SignedInPlayer()->mPendingBonusStageId); });
    ASSERT_NE(nullptr, ai);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBonusStageStartReq).size());
    EXPECT_TRUE(Sent(PkgCS::kCmdBattleStartReq).empty());
    EXPECT_EQ(1200u, VeyGame::SignedInPlayer()->GetBonusStageConfig().maxGoldCoins);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUIBinder>(Page()));
    ASSERT_TRUE(FramesUntil([] { return Ui(Page()).panel_ReadyAniCoin->mVisible; }, 60))
        << "the bonus stage's ready-go";
    EXPECT_TRUE(Shown("label_RichMoney"));
    EXPECT_TRUE(Shown("pic_IconFly"));
    EXPECT_FALSE(Shown("label_jifen"));
    EXPECT_FALSE(Shown("lab_ScoreTip")) << "the gold, behind its coin, stands in the score's place";
    Page()->SetGoldCoinInBonusStage(1500);
    EXPECT_EQ("1200", Label("label_RichMoney"));
}

TEST_F(TimedRoundTest, QuitInAMatchGivesTheStakeBackAndGoesToTheLobby) {
    VeyGameAI* ai = StartRoundFromTheLobby();
    ASSERT_NE(nullptr, ai);
    ASSERT_TRUE(FramesUntil([&] { return ai->status == RoundStatus::Playing; }, 150));
    ASSERT_TRUE(FramesUntil([this] { return Shown("btn_pause"); }, 30));
    ASSERT_TRUE(Press("btn_pause"));
    Frames(1);
    EXPECT_TRUE(Press("btn_quit"));
    EXPECT_EQ(LOAD_GAME, Loader()->GetCurrentType()) << "ignored while the panel animates";
    ASSERT_TRUE(Settle());
    VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState = 0;
    ASSERT_TRUE(Press("btn_quit"));
    EXPECT_EQ(1, VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState) << "the match is idle before the lobby loads";
    ASSERT_TRUE(FramesUntil([] { return Loader()->GetCurrentType() == LOAD_MAINWINDOW; }, 600));
}

}  // namespace
