#pragma once

// The level result in the whole game: the sample player's stage 6 played from its card and item
// page to its end, and the result scene that follows, with the fake server answering the report.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CommonEvent.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameEventRecorder.h"
#include "LevelAccounBinder.h"
#include "PageTouch.h"
#include "Player.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzlePosUpImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "SafeFormat.h"
#include "StartPagesTestSupport.h"
#include "TextId.h"
#include "WorldLoader.h"

namespace LevelModeTest {

// The stage the result tests play.
constexpr int kResultStage = 6;

// The level data outlives a test: this puts it back to a level run when the test ends, whatever
// fails.
struct LevelRunAgain {
    ~LevelRunAgain() {
        VeyGame::PuzzleGameData::GetInstance()->mIsWeekGame = false;
        VeyGame::PuzzleGameData::GetInstance()->mPassGameState = -1;
    }
};

// A recorder of the game events the result scene's entity hears (the pages send their sound events
// there), added to that entity; it goes with the scene. Family 14, beside the scene's sound component
// (9) and the harness's recorder (15).
inline PageTest::EventRecorder* HearResultEntity(Talum::Entity* scene) {
    auto* ear = new PageTest::EventRecorder({}, 14);
    scene->AddComponent(ear);
    return ear;
}

// Puts the platform bridge's log-in kind and share switch back when it goes.
struct PlatformKept {
    PlatformKept()
        : platform(VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform),
          shareEnabled(VeyGame::CvPlatformUtil::GetIns()->mShareEnabled) {}
    ~PlatformKept() {
        VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = platform;
        VeyGame::CvPlatformUtil::GetIns()->mShareEnabled = shareEnabled;
    }
    std::int32_t platform;
    bool shareEnabled;
};

// The level mode with stage 6 played from its card to the result scene, as a player plays it.
class LevelResultScene : public StartPages {
protected:
    // Plays stage 6 from its card to its end, won with the score and stars or lost, and lets the
    // result scene come up and (when the sample answers) the report's answer in.
    // unmet: the pass conditions the stage ended without.
    ::testing::AssertionResult FinishStage(bool won, std::uint32_t score = 12345, int stars = 2,
                                           int stage = kResultStage, std::vector<VeyGame::PassInfo> unmet = {}) {
        if (auto level = EnterLevelMode(); !level) return level;
        return FinishStageFromMap(won, score, stars, stage, std::move(unmet));
    }
    // The same from the level map that shows.
    ::testing::AssertionResult FinishStageFromMap(bool won, std::uint32_t score = 12345, int stars = 2,
                                                  int stage = kResultStage, std::vector<VeyGame::PassInfo> unmet = {}) {
        mComp = ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow");
        if (mComp == nullptr) return ::testing::AssertionFailure() << "no level map";
        if (auto items = OpenItems(stage); !items) return items;
        if (auto start = Press(VeyGame::PanelType_PuzzleProp, "btn_start"); !start) return start;
        if (!WorldUp(VeyGame::LOAD_PUZZLEGAME)) return ::testing::AssertionFailure() << "the stage did not start";
        VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
        data->SetWin(won);
        // The report's verdict, as the rules' result leaves it: 1 won, 0 lost (a lost stage keeps its
        // score).
        VeyGame::RecordOperate::GetInstance()->SetWinFlag(won ? 1 : 0);
        data->SetScore(score);
        data->SetStar(stars);
        data->mFailedPassInfo = std::move(unmet);
        ClearEvents();
        VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_LEAVE_STAGE);
        if (!WorldUp(VeyGame::LOAD_PUZZLEACCOUNTS)) return ::testing::AssertionFailure() << "no result scene";
        mAccounts = ComponentOf<VeyGame::PuzzleAccountsComp>(VeyGame::WorldLoader::PUZZLE_ACCOUNT_ENTITY);
        if (mAccounts == nullptr) return ::testing::AssertionFailure() << "the result scene has no component";
        if (Result() == nullptr) return ::testing::AssertionFailure() << "no result page";
        return PageTest::Binds<VeyGame::LevelAccounBinder>(Result());
    }
    bool WorldUp(std::int32_t type, int most = 400) {
        for (int i = 0; i < most; ++i) {
            if (Loader().GetCurrentType() == type && !Loader().IsScreened()) return true;
            Frames(1);
        }
        return false;
    }
    // Frames until the report's answer (or a box about its absence) has reached the page.
    void LetTheAnswerIn() {
        for (int i = 0; i < 60 && !ShowsAnswer() && Boxes().empty(); ++i) Frames(1);
        Frames(2);
    }
    // The report's answer as the result page shows it: until it comes neither the pass nor the
    // failure buttons show; a refusal names its code in the reason of the failure.
    static bool ShowsAnswer() { return On(Ui().pan_succeedBtn) || On(Ui().pan_FailureBtn); }
    static std::string RefusalText(int code) {
        return VeyGame::SafeFormat(Text(VeyGame::kTextReportFailed), {VeyGame::FormatArg::Integer(code)});
    }
    static bool ShowsRefusal(int code) {
        return On(Ui().pan_FailureBtn) &&
               TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure) == RefusalText(code);
    }
    // Accepted: the pass buttons, or the failure's without a refused report's reason.
    static bool ShowsAcceptance() {
        const std::string refused = Text(VeyGame::kTextReportFailed);
        const std::string lead = refused.substr(0, refused.find('%'));
        return On(Ui().pan_succeedBtn) ||
               (On(Ui().pan_FailureBtn) &&
                TextOfLabel(Ui().pan_LevelAni.pan_failure.lab_whyfailure).rfind(lead, 0) != 0);
    }
    // Takes back what an answer showed (its buttons and reason), so that the next one can be seen.
    static void ForgetTheAnswer() {
        Result()->ResetUI();
        Ui().pan_LevelAni.pan_failure.lab_whyfailure->SetTextA("");
    }
    // The passed-a-friend page, when it exists.
    static VeyGame::PuzzlePosUpImpl* PosUp() { return Page<VeyGame::PuzzlePosUpImpl>(VeyGame::PanelType_PuzzlePosUp); }
    // While the passed-a-friend page shows: waits for each friend's animation and continues.
    ::testing::AssertionResult ContinueThroughOvertaking() {
        for (int friends = 0; friends < 4 && PosUp() != nullptr && PosUp()->mVisible; ++friends) {
            if (auto settled = Settle(); !settled) return settled;
            if (auto pressed = Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm"); !pressed) return pressed;
        }
        return ::testing::AssertionSuccess();
    }
    static VeyGame::PuzzleAccountImpl* Result() {
        return Page<VeyGame::PuzzleAccountImpl>(VeyGame::PanelType_PuzzleAccount);
    }
    // The result page's controls as its description names them, bound on the page that shows;
    // FinishStage asserts that they bind, so that a missing control stops a test by its name.
    static VeyGame::LevelAccounBinder& Ui() {
        static VeyGame::LevelAccounBinder ui;
        ui = {};
        EXPECT_TRUE(PageTest::Binds(ui, Result()));
        return ui;
    }
    // Posts a game event to the entities as the request hub posts them.
    template <typename... Values>
    static void ToEntities(std::int32_t id, void* data, Values&&... values) {
        VeyGame::CommonEvent event(Talum::kEventTypeEntity, id, data, false);
        (event.Add(std::forward<Values>(values)), ...);
        Talum::EntityManager::self->OnEvent(&event);
    }
    static std::string FailKey(int stage) { return VeyGame::Player::kFailedStagePrefix + std::to_string(stage); }

    VeyGame::PuzzleAccountsComp* mAccounts = nullptr;
};

}  // namespace LevelModeTest
