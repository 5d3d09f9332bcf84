#pragma once

// The timed round's result in the whole game: a round started from the lobby's start button,
// played by touches and run out of time, and the result scene that follows, with the fake server
// answering the battle report.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "AccountsComp.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Game.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "MainWindow.h"
#include "MonsterMapImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerData.h"
#include "ResultSceneLookup.h"
#include "RoundMoves.h"
#include "ScoreAccountsImpl.h"
#include "VeyGameAI.h"
#include "VeyGameUIImp.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"

namespace TimedResultTest {

class TimedResult : public PageTest::PageHarness {
protected:
    using RoundStatus = VeyGame::VeyGameAI::GameStatus;

    static VeyGame::WorldLoader* Loader() { return VeyGame::Game::self->GetWorldLoader(); }
    template <class Page>
    static Page* PageOf(VeyGame::PanelType type) {
        return VeyGame::PanelCenter::self != nullptr
                   ? ZoDynamicCast<Page>(VeyGame::PanelCenter::self->GetPanel(type, false))
                   : nullptr;
    }
    // The PvP result page as the registry gives it to the game's openers: built at the first ask.
    static VeyGame::PVPScoreAccountsImpl* PvpResultPage() {
        return VeyGame::PanelCenter::self != nullptr
                   ? ZoDynamicCast<VeyGame::PVPScoreAccountsImpl>(
                         VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PVPScoreAccounts, true))
                   : nullptr;
    }
    static VeyGame::ScoreAccountsImpl* ScorePage() {
        return PageOf<VeyGame::ScoreAccountsImpl>(VeyGame::PanelType_ScoreAccounts);
    }
    // The controls of the PvP result page, bound by the test's own binder to read what it shows. A
    // test asserts PvpBinds before it reads them, so that a missing control stops it by its name.
    static VeyGame::PVPResultBinder PvpUi(VeyGame::PVPScoreAccountsImpl* page) {
        VeyGame::PVPResultBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, page));
        return shown;
    }
    static ::testing::AssertionResult PvpBinds(VeyGame::PVPScoreAccountsImpl* page) {
        return PageTest::Binds<VeyGame::PVPResultBinder>(page);
    }
    // The controls of the timed result page, bound by the test's own binder to read what it shows; a
    // test asserts ScoreBinds before it reads them.
    static VeyGame::Vey_AccountBinder ScoreUi(VeyGame::ScoreAccountsImpl* page = ScorePage()) {
        VeyGame::Vey_AccountBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, page));
        return shown;
    }
    static ::testing::AssertionResult ScoreBinds(VeyGame::ScoreAccountsImpl* page = ScorePage()) {
        return PageTest::Binds<VeyGame::Vey_AccountBinder>(page);
    }
    static VeyGame::MonsterMapImpl* MonsterMap() {
        return PageOf<VeyGame::MonsterMapImpl>(VeyGame::PanelType_MonsterMap);
    }
    // The result scene's controller, null outside the scene.
    static VeyGame::AccountsComp* Accounts() { return ResultScene::LiveAccounts(); }
    static VeyGame::VeyGameAI* RoundRules() {
        Talum::Entity* round = Talum::EntityManager::self != nullptr
                                   ? Talum::EntityManager::self->GetLiveEntity("VeyGamePlayer")
                                   : nullptr;
        return round != nullptr ? dynamic_cast<VeyGame::VeyGameAI*>(round->GetComponent(Talum::kFamilyAI)) : nullptr;
    }
    static VeyGame::VeyGameUIImp* RoundPage() { return PageOf<VeyGame::VeyGameUIImp>(VeyGame::PanelType_VeyGameUI); }
    template <class Pred>
    bool FramesUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    // The sample's pet level table gives the lead pet a score and gold bonus; the round's figures
    // here are its own, so the level table is left out.
    void LeadPetWithoutBonus() { Sample().petLevels.clear(); }
    bool WorldUp(std::int32_t type, int most = 3000) {
        return FramesUntil([&] { return Loader()->GetCurrentType() == type && !Loader()->IsScreened(); }, most);
    }
    // Signs in, enters the lobby and starts a round with the lobby's two start buttons.
    ::testing::AssertionResult StartRound() {
        LeadPetWithoutBonus();
        if (auto in = SignIn(); !in) return in;
        if (auto lobby = EnterWorld(VeyGame::LOAD_MAINWINDOW); !lobby) return lobby;
        return TapLobbyStart();
    }
    // In the lobby, starts a round with its two start buttons and waits until it plays; started
    // runs right after the second tap, while the lobby still shows.
    ::testing::AssertionResult TapLobbyStart(const std::function<void()>& started = {}) {
        if (auto settled = Settle(); !settled) return settled;
        auto* lobby = PageOf<VeyGame::MainWindow>(VeyGame::PanelType_MainWindow);
        if (lobby == nullptr) return ::testing::AssertionFailure() << "no lobby page";
        for (ZoGUIControl* start :
             {static_cast<ZoGUIControl*>(lobby->mPages[0].start), static_cast<ZoGUIControl*>(lobby->mPages[1].start)}) {
            if (auto touchable = PageTest::Touchable(start, "btn_start"); !touchable) return touchable;
            PageTest::Tap(start);
            if (start == lobby->mPages[1].start && started) started();
            if (auto settled = Settle(); !settled) return settled;
        }
        if (!FramesUntil([] { return RoundRules() != nullptr && RoundPage() != nullptr && RoundPage()->mVisible; },
                         900))
            return ::testing::AssertionFailure() << "the round page did not show";
        if (!FramesUntil([] { return RoundRules()->status == RoundStatus::Playing; }, 150))
            return ::testing::AssertionFailure() << "the round did not start";
        return ::testing::AssertionSuccess();
    }
    static bool Resting(const VeyGame::VeyGameAI& ai) {
        return ai.status != RoundStatus::Playing || ai.playStatus == VeyGame::VeyGameAI::Input;
    }
    // Plays a move by touch, then runs the clock out with the round's score set to score, declines
    // the offer and waits for the result scene.
    ::testing::AssertionResult PlayToTheResult(std::int32_t score) {
        VeyGame::VeyGameAI* ai = RoundRules();
        if (!FramesUntil([&] { return Resting(*ai); }, 300)) return ::testing::AssertionFailure() << "never resting";
        if (!SlideFirstMove(*ai, [this] { Frames(1); })) return ::testing::AssertionFailure() << "no move";
        if (!FramesUntil([&] { return Resting(*ai); }, 600))
            return ::testing::AssertionFailure() << "the move never ended";
        ai->roundValues->score = score;
        ai->roundValues->remainTime = 0.01f;
        if (!FramesUntil([&] { return ai->status == RoundStatus::WaitKeepLife && Shown("panel_TimeWalk"); }, 600))
            return ::testing::AssertionFailure() << "no keep-life offer";
        if (auto settled = Settle(); !settled) return settled;
        if (auto declined = Press("btn_cancel"); !declined) return declined;
        if (!WorldUp(VeyGame::LOAD_ACCOUNTS)) return ::testing::AssertionFailure() << "no result scene";
        if (Accounts() == nullptr) return ::testing::AssertionFailure() << "the result scene has no controller";
        // The closing bonus may have added points: the round ends with the score asked for.
        VeyGame::PlayerData::self->userGameVO.score = score;
        return ::testing::AssertionSuccess();
    }
    // The monster map's replay leaves by itself once its climb and falls are over (a touch only
    // snaps it to the end): frames until the map is left.
    ::testing::AssertionResult ReplayRunsOut(int most = 400) {
        if (!FramesUntil([] { return MonsterMap() == nullptr || !MonsterMap()->mShown; }, most))
            return ::testing::AssertionFailure() << "the monster map's replay did not end";
        return ::testing::AssertionSuccess();
    }
    // Frames until the count-up has set its end buttons.
    bool CountedUp(int most = 600) {
        return FramesUntil(
            [] { return Accounts() != nullptr && Accounts()->mStep == VeyGame::AccountsComp::kStepFinished; }, most);
    }
};

}  // namespace TimedResultTest

namespace TimedResultTest {

// The result scene entered straight from the lobby after a round whose values the test sets.
class ResultScene : public TimedResult {
protected:
    // Signs in, sets the round's score and erased coins, and enters the result scene.
    ::testing::AssertionResult EnterResult(std::int32_t score, std::int32_t coins = 0) {
        LeadPetWithoutBonus();
        if (auto in = SignIn(); !in) return in;
        if (auto lobby = EnterWorld(VeyGame::LOAD_MAINWINDOW); !lobby) return lobby;
        VeyGame::UserGameVO& round = VeyGame::PlayerData::self->userGameVO;
        round.score = score;
        round.currErasedCoinCount = coins;
        round.currGoldIncreaseSkillIsCoin = 0;
        round.pvpAttack = 0;
        if (auto result = EnterWorld(VeyGame::LOAD_ACCOUNTS); !result) return result;
        if (Accounts() == nullptr) return ::testing::AssertionFailure() << "no controller";
        return ScoreBinds();
    }
    // Lets the monster map's replay run out, which leaves it, and lets the report's answer in.
    ::testing::AssertionResult LeaveTheMap() {
        if (auto left = ReplayRunsOut(); !left) return left;
        if (!FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 30))
            return ::testing::AssertionFailure() << "no 421";
        Frames(3);
        return ::testing::AssertionSuccess();
    }
    // Enters the result of a round of that score, leaves the map and waits for the report's answer;
    // the controller is then held past its result states, for a test that drives the rank climb.
    ::testing::AssertionResult CommittedResult(std::int32_t score) {
        if (auto in = EnterResult(score); !in) return in;
        if (auto left = LeaveTheMap(); !left) return left;
        if (!FramesUntil([] { return Accounts()->mCommitStatus != VeyGame::AccountsComp::kNoAnswer; }, 60)) {
            return ::testing::AssertionFailure() << "no answer to the report";
        }
        Accounts()->mResultState = 99;
        return ::testing::AssertionSuccess();
    }
    // Posts a game event to the entities as the request hub posts them.
    static void ToEntities(std::int32_t id, void* data = nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, id, data);
        Talum::EntityManager::self->OnEvent(&event);
    }
};

}  // namespace TimedResultTest
