/*
 * Sends events to VeyGameUI and compares what comes out: the calls logged by a recording page, the
 * paused state of Game and the events posted for the AI. Set-up registers the page in a panel
 * registry of its own, builds an entity with a VeyGameAI and the glue, and then empties both logs.
 * Reading a log also empties it, so each check covers only what happened since the one before.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Entity.h"
#include "Event/Event.h"
#include "Game.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PlayerData.h"
#include "RecordingRoundPage.h"
#include "SignedInPlayer.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameUI.h"
#include "VeyViewEvents.h"
#include "ZoGUIPanel.h"

namespace VeyGame {
namespace {

// Lets a test register a page that it owns itself. The destructor empties mPanels before the base
// destructor runs, so the base finds no pointer to the page, which the fixture holds by value.
class PlacedPanels : public PanelCenter {
public:
    void Place(PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
    ~PlacedPanels() override { mPanels.clear(); }
};

// The page glue on a round entity of its own (with a round driver that is never started, for its
// status), the timed-mode page placed in the registry and the game object for pausing.
class RoundGlueTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        panels = new PlacedPanels();
        PanelCenter::self = panels;
        panels->Place(PanelType_VeyGameUI, &page);
        game = std::make_unique<Game>();
        Game::self = game.get();
        round = std::make_unique<Talum::Entity>(9300, "VeyGamePlayer", nullptr);
        // The fixture keeps plain pointers to both components for the tests and never deletes them
        // itself; they are handed to the entity below.
        ai = new VeyGameAI();
        glue = new VeyGameUI();
        round->AddComponent(ai);
        round->AddComponent(glue);
        // The page has to be in the registry by now: the first test expects the glue to have set
        // itself as the page's mGameUI.
        glue->OnFinalize();
        // Drops what set-up itself caused, so that a test sees only the results of its own events.
        page.mCalls.clear();
        aiEvents.clear();
    }
    void TearDown() override {
        // The glue is taken down while the entity, the game and the registry still exist; those
        // then go in the reverse order of their making.
        glue->OnDestroy();
        round.reset();
        // Cleared before the object dies, so the global never points at a destroyed Game.
        Game::self = nullptr;
        game.reset();
        delete PanelCenter::self;
        PanelCenter::self = nullptr;
        VeyBoardTest::TearDown();
    }
    void Send(std::uint32_t kind, std::int32_t id, void* data = nullptr) {
        Talum::Event event(kind, id, data);
        glue->OnEvent(&event);
    }
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        calls.swap(page.mCalls);
        return calls;
    }
    std::vector<std::int32_t> AIIds() {
        std::vector<std::int32_t> ids;
        // Only the ids are kept, in posting order; the payloads are dropped.
        for (const PostedEvent& e : TakeAIEvents()) ids.push_back(e.id);
        return ids;
    }

    PlacedPanels* panels = nullptr;
    RecordingRoundPage page;
    std::unique_ptr<Game> game;
    std::unique_ptr<Talum::Entity> round;
    VeyGameAI* ai = nullptr;
    VeyGameUI* glue = nullptr;
};

TEST_F(RoundGlueTest, RoundAndHudEventsBecomePageCalls) {
    EXPECT_EQ(glue, page.mGameUI);
    std::int32_t started[2] = {5, 1};
    // For an attached item the third value picks the first argument of AddFlyActorRef and the
    // first two follow it: 2, 3, 2 becomes "2 2 3". The picked number is not always the same one:
    // a third value of 4 becomes 5 in the slippers case.
    std::int32_t coin[3] = {2, 3, 2};
    std::int32_t time[3] = {1, 4, 1};
    std::int32_t slippers[3] = {6, 0, 4};
    // A missile carries just two values, and the first argument is a fixed 3, giving "3 3 4".
    std::int32_t missile[2] = {3, 4};
    // The page takes tenths of a second, so 2.5 arrives as 25.
    float superSeconds = 2.5f;
    std::int32_t rows = 3;
    std::int32_t power = 40;
    // The page's light index is one less than the combo: 4 turns on light 3.
    std::int32_t superCombo = 4;
    Board::AliveCell hint{{2, 5}, Board::Right};
    struct Case {
        std::uint32_t kind;
        std::int32_t id;
        void* data;
        // The exact calls in order; an empty list means that the event must not reach the page at
        // all.
        std::vector<std::string> calls;
    } cases[] = {
        {10, kEvtStageStarted, started, {"HideSuperModel", "SetGameNO 5", "ShowCrossBomb"}},
        // Ready-go hides the pause button through the GUI manager first.
        {10, kEvtTimedRoundReadyGo, nullptr, {"SetPauseVisible 0", "PlayReadyGo"}},
        {10, kEvtTimedRoundTimeOver, nullptr, {"PlayTimeOver"}},
        {10, kEvtTimedRoundLastBlik, nullptr, {"PlayLastBlik"}},
        {10, kEvtTimedRoundOut, nullptr, {"GameOut"}},
        {10, kEvtFlyAttachItem, coin, {"AddFlyActorRef 2 2 3"}},
        {10, kEvtFlyAttachItem, time, {"AddFlyActorRef 1 1 4"}},
        {10, kEvtFlyAttachItem, slippers, {"AddFlyActorRef 5 6 0"}},
        {10, kEvtMissileLaunch, missile, {"AddFlyActorRef 3 3 4"}},
        {10, kEvtHintShow, &hint, {"ShowHandTips 2 5 " + std::to_string(static_cast<int>(Board::Right))}},
        {10, kEvtHintHide, nullptr, {"HideHandTips"}},
        {10, kEvtSuperModeStart, &superSeconds, {"ShowSuperModel 25"}},
        {10, kEvtSuperModeEnd, nullptr, {"HideSuperModel"}},
        {10, kEvtRoundFreeze, nullptr, {"EnableCrossBomb 0"}},
        {10, kEvtRoundUnfreeze, nullptr, {"EnableCrossBomb 1"}},
        {10, kEvtChessSkillShow, &rows, {"PlayChessUIAnim 3"}},
        {10, kEvtChessUIAnimOver, nullptr, {"HideChessUIAnim"}},
        {10, kEvtHackSkillShow, &rows, {"PlaySlowTime 3"}},
        {10, kEvtHideSlowTime, nullptr, {"HideSlowTime"}},
        {9, kHudPowerReset, &power, {"SetPower 40"}},
        {9, kHudNoAliveCell, nullptr, {"HideCrossBomb"}},
        {9, kHudRoundGo, nullptr, {"SetPauseVisible 1"}},
        {9, kHudPreTimeOver, nullptr, {"SetPauseVisible 0"}},
        {9, kHudSuperCombo, &superCombo, {"TurnOnSMLight 3"}},
        {9, kHudTimeAdded, nullptr, {"ShowAddTime"}},
        {10, kEvtCoinErased, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ":" + std::to_string(c.id));
        Send(c.kind, c.id, c.data);
        EXPECT_EQ(c.calls, TakeCalls());
    }
}

TEST_F(RoundGlueTest, ThePageAnswersAndLandsOnItsNextUpdateNeverInsideTheCall) {
    Send(10, kEvtTimedRoundReadyGo);
    Send(10, kEvtTimedRoundTimeOver);
    std::int32_t coin[3] = {2, 3, 2};
    std::int32_t missile[2] = {3, 4};
    Send(10, kEvtFlyAttachItem, coin);
    Send(10, kEvtMissileLaunch, missile);
    // Nothing may be posted while the events are being handled; the answers wait for the page's
    // Update.
    EXPECT_TRUE(AIIds().empty());
    TakeCalls();
    // Each erased coin counts ten on the page, so 7 shows as "SetCoin 70".
    Values().currErasedCoinCount = 7;

    page.Update(1.0f / 30.0f);
    // Four events give three answers here: the two flying items together post a single
    // kEvtToolItemLanded.
    EXPECT_EQ((std::vector<std::int32_t>{kEvtTimedRoundGo, kEvtTimedRoundTryLastBlik, kEvtToolItemLanded}), AIIds());
    EXPECT_EQ(std::vector<std::string>{"SetCoin 70"}, TakeCalls());
    // Each answer is given once, so a second update posts nothing more.
    page.Update(1.0f / 30.0f);
    EXPECT_TRUE(AIIds().empty());
}

TEST_F(RoundGlueTest, PausingWaitsForTheKeepLifeOfferAndAMatchQuitsInstead) {
    bool withPanel = true;
    // The driver is never started, so its status is set by hand to choose the case.
    ai->status = VeyGameAI::GameStatus::WaitKeepLife;
    Send(10, kEvtPauseRequest, &withPanel);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(game->mPaused);

    ai->status = VeyGameAI::GameStatus::Playing;
    Send(10, kEvtPauseRequest, &withPanel);
    EXPECT_EQ(std::vector<std::string>{"ShowPause"}, TakeCalls());
    EXPECT_TRUE(game->mPaused);
    Send(10, kEvtPauseRequest, &withPanel);  // already paused
    EXPECT_TRUE(TakeCalls().empty());
    Send(10, kEvtResumeRequest);
    EXPECT_EQ(std::vector<std::string>{"HidePause"}, TakeCalls());
    EXPECT_FALSE(game->mPaused);

    // Coming back to the app: without a player nothing, in a match the round is quit unpaused.
    Send(10, kEvtAppBecameActive, &withPanel);
    EXPECT_TRUE(TakeCalls().empty());
    LogInPlayer();
    Player* player = SignedInPlayer();
    ASSERT_NE(nullptr, player);
    Send(10, kEvtAppBecameActive, &withPanel);
    EXPECT_EQ(std::vector<std::string>{"ShowPause"}, TakeCalls());
    // A game that is already paused ignores a further pause, as checked above, so it is resumed
    // before the match case.
    Send(10, kEvtResumeRequest);
    TakeCalls();
    // This value puts the player in a match; the same event that has just opened the pause panel
    // now leads to InGameOut.
    player->GetMatchSystem()->mBetState = 0;
    Send(10, kEvtAppBecameActive, &withPanel);
    EXPECT_EQ(std::vector<std::string>{"InGameOut"}, TakeCalls());
    EXPECT_FALSE(game->mPaused);
}

TEST_F(RoundGlueTest, ScoreAndControlPositions) {
    // The score shows with the pet's bonus, never in a bonus stage.
    Values().score = 1000;
    Values().myPets.scoreAddition = 250;
    Send(9, kHudReset);
    EXPECT_TRUE(TakeCalls().empty());  // no player
    LogInPlayer();
    // The pet's bonus is added as points: 1000 + 250 = 1250.
    Send(9, kHudReset);
    EXPECT_EQ(std::vector<std::string>{"SetScore 1250"}, TakeCalls());
    // The same reset after logging in with 7 is the bonus stage case, and the score must stay
    // untouched.
    LogInPlayer(7);
    Send(9, kHudReset);
    EXPECT_TRUE(TakeCalls().empty());

    auto* pet = new ZoGUIPanel();
    pet->mName = "pan_Pet";
    pet->mRenderPT = ZoGUIUnitVec2(0, 120, 0, 48);
    page.AddChild(pet);
    // The child was added after set-up, so the page's layout is worked out again before its
    // position is asked for.
    page.RecalcRecur();
    Control_Data query;
    query.pageType = PanelType_VeyGameUI;
    query.name = "pan_Pet";
    // The answer comes back in the query itself, through the pointer the event carries.
    Send(10, kEvtControlPositionQuery, &query);
    EXPECT_EQ(120.0f, query.x);
    EXPECT_EQ(48.0f, query.y);
    Control_Data other;
    // The name exists on the glue's page, but the query asks for another page type, so x must stay
    // 0.
    other.pageType = PanelType_PuzzleGameUI;
    other.name = "pan_Pet";
    Send(10, kEvtControlPositionQuery, &other);
    EXPECT_EQ(0.0f, other.x);
}

}  // namespace
}  // namespace VeyGame
