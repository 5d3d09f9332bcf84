/*
 * Drives a level through its two buy offers, five more steps on a step stage and more time on a
 * time-limit stage, and checks what a purchase, a refusal and a replayed purchase leave behind.
 * The fixture supplies price rows and a player; the tests set the purchase count, raise an event
 * or a server reply, and read the outcome from the rules, the recorded operations and the events
 * seen. A live purchase or a slide starts batches, which PlayBatches plays out before the next
 * operation. Two more tests cover the expiry of the clock and the replay of a recorded slide.
 */
#include <cstdint>

#include "LevelTestSupport.h"
#include "Services/StageService.h"
#include "ZoCSSocketService.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::Any;
using VeyGame::GridPosition;
using VeyGame::RecordOperate;

// Purchases after a failure and the time-limit clock, with a signed-in player whose level progress
// holds the purchase count and the time bought per purchase.
class LevelPurchase : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        // In each row the second number is the cost type the offer names, the third its price and
        // the fourth the extra attack a purchase grants. Key 0 serves the step stage and key 3 the
        // time-limit stage.
        Tables()->puzzleBuySteps[0] = {{0, 1, 30, 5}, {0, 1, 60, 7}};
        Tables()->puzzleBuySteps[3] = {{3, 2, 20, 9}};
        // Puzzle() and Bullet() reach this player through the handler, so it has to be set before
        // the purchase value can be written.
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
        // Per mille of the stage's limit: on a 60 s stage 500 makes a purchase worth 60 * 500 /
        // 1000 = 30 s.
        Puzzle().mTimePurchaseValue = 500;
    }
    static VeyGame::PuzzleSystem& Puzzle() {
        return VeyGame::GameNetHandler::GetInstance()->GetPlayer()->GetPuzzleSystem();
    }
    static VeyGame::FruitBulletSystem& Bullet() {
        return VeyGame::GameNetHandler::GetInstance()->GetPlayer()->GetFruitBulletSystem();
    }
};

TEST_F(LevelPurchase, TheBuyPageShowsTheRowOfThePurchaseCountAfterResumingInput) {
    Start("step_stage.txt");
    Ready();
    // Slot n holds the extra attack of row n, so slot 1 has the 7 of the second row; slot 2 has no
    // row and stays 0.
    EXPECT_EQ(7, RecordOperate::GetInstance()->mBuyFiveStepExtraPower[1]) << "step two reads the buy rows";
    EXPECT_EQ(0, RecordOperate::GetInstance()->mBuyFiveStepExtraPower[2]);
    struct Case {
        std::int32_t count;
        bool page;
        std::int32_t price;
    };
    // The count is also the index of the next row on sale: 0 offers 30, 1 offers 60, and 2 lies
    // past the two rows, so no page comes.
    for (const Case& c : {Case{0, true, 30}, Case{1, true, 60}, Case{2, false, 0}}) {
        SCOPED_TRACE(c.count);
        Puzzle().mBuyTimes = c.count;
        // Clearing the events each round makes front() and the counts speak of this failure alone.
        mEvents->mSeen.clear();
        mController->UIEventHandler(VeyGame::UI_EVENT_PASS_FAILED, {Any(true)});
        const std::vector<std::int32_t> ids = mEvents->Ids();
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(VeyGame::EVENT_PUZZLE_INPUT_RESUME, ids.front());
        const LevelTest::Seen* page = mEvents->Last(VeyGame::EVENT_PUZZLE_BUY_STEP_PAGE);
        if (!c.page) {
            EXPECT_EQ(nullptr, page);
            continue;
        }
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(0, mEvents->Count(VeyGame::EVENT_PUZZLE_BUY_STEP_CANCEL)) << "the page waits for the player";
        DeclineBuyPage();
        EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_BUY_STEP_CANCEL));
        ASSERT_EQ(3u, page->args.size());
        EXPECT_EQ(1, page->args[0].get<int>());
        EXPECT_EQ(c.price, page->args[1].get<int>());
        EXPECT_TRUE(page->args[2].get<bool>());
    }
}

TEST_F(LevelPurchase, BoughtStepsContinueTheStageAndDeclinedOnesEndIt) {
    Start("step_stage.txt");
    Ready();
    Bullet().mExtraAttack = 1;
    // The count is already one past the row a purchase uses: 2 takes row 1, and the extra attack
    // goes from 1 to 1 + 7 = 8.
    Puzzle().mBuyTimes = 2;
    const int steps = Compute()->GetRemainStep();
    mEvents->mSeen.clear();
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_BUY_STEP_SUCCESS);
    EXPECT_EQ(steps + 5, Compute()->GetRemainStep());
    EXPECT_EQ(8, Bullet().mExtraAttack) << "row n - 1 grants its extra attack";
    ASSERT_EQ(1u, RecordOperate::GetInstance()->mOperates.size());
    EXPECT_EQ(VeyGame::OPERATE_BUY_FIVE_STEPS, RecordOperate::GetInstance()->mOperates[0].mType);
    const LevelTest::Seen* rollback = mEvents->Last(VeyGame::EVENT_PUZZLE_TOOL_DISABLE_A);
    ASSERT_NE(nullptr, rollback);
    EXPECT_EQ(reinterpret_cast<void*>(8), rollback->data);
    // The controller is busy with what the purchase set off; playing that out lets the second
    // purchase start from rest.
    EXPECT_FALSE(mController->IsIdle());
    EXPECT_EQ(10000, mController->GetLastRemainTime());
    PlayBatches();

    // A count of 9 asks for row 8, which the table lacks. The five steps do not depend on the row,
    // so the total ends 5 + 5 = 10 above the start while the extra attack stays at 8.
    Puzzle().mBuyTimes = 9;
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_BUY_STEP_SUCCESS);
    EXPECT_EQ(8, Bullet().mExtraAttack) << "no row: no extra attack, the purchase still goes on";
    EXPECT_EQ(steps + 10, Compute()->GetRemainStep());
    PlayBatches();

    // A refusal loses the stage even though the steps of two earlier purchases are still unused.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_BUY_STEP_CANCEL);
    EXPECT_FALSE(mController->IsIdle());
    EXPECT_EQ(VeyGame::GAME_STATE_LOST, AI()->GetGameState());
}

TEST_F(LevelPurchase, TheTimeBoardOffersTimeAndItsClockRuns) {
    Start("time_stage.txt");
    const LevelTest::Seen* limit = mEvents->Last(VeyGame::EVENT_PUZZLE_TIME_LIMIT_INIT);
    ASSERT_NE(nullptr, limit);
    EXPECT_EQ(60, limit->value);
    Ready();
    EXPECT_TRUE(mController->IsClockRunning());

    mController->OnUpdate(1.5f);
    const LevelTest::Seen* shown = mEvents->Last(VeyGame::EVENT_PUZZLE_TIME_CHANGED);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(Compute()->GetRemainTime(), shown->value);
    EXPECT_EQ(shown->value, mController->GetLastRemainTime());

    // The display stops and restarts the clock.
    bool running = false;
    // The event carries a pointer to the flag, so the same variable is set to true and sent again
    // below. In between, an update of 5 s takes nothing from the time left.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_CLOCK_SWITCH, &running);
    const int remain = Compute()->GetRemainTime();
    mController->OnUpdate(5.0f);
    EXPECT_EQ(remain, Compute()->GetRemainTime());
    running = true;
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_CLOCK_SWITCH, &running);

    // Bonus time: the clock holds until the display has shown the gain.
    Compute()->AdditionBuyTimeBonus(static_cast<float>(remain + 20));
    mEvents->mSeen.clear();
    mController->OnUpdate(1.0f);
    EXPECT_TRUE(mController->IsClockHeld());
    const int held = Compute()->GetRemainTime();
    mController->OnUpdate(1.0f);
    EXPECT_EQ(held, Compute()->GetRemainTime());
    EXPECT_EQ(0, mEvents->Count(VeyGame::EVENT_PUZZLE_TIME_CHANGED)) << "the time shown never goes up by itself";
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_TIME_ADD_SHOWN);
    mController->OnUpdate(1.0f);
    EXPECT_FALSE(mController->IsClockHeld());
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_TIME_CHANGED));

    // The buy-time page: cost type, price, the initial limit and the seconds a purchase adds.
    Puzzle().mBuyTimes = 0;
    mEvents->mSeen.clear();
    mController->UIEventHandler(VeyGame::UI_EVENT_PASS_FAILED, {});
    const LevelTest::Seen* page = mEvents->Last(VeyGame::EVENT_PUZZLE_BUY_TIME_PAGE);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(4u, page->args.size());
    EXPECT_EQ(2, page->args[0].get<int>());
    EXPECT_EQ(20, page->args[1].get<int>());
    EXPECT_EQ(60, page->args[2].get<int>());
    // Worked out from the fixture's purchase value: 60 * 500 / 1000 = 30 s.
    EXPECT_EQ(30, page->args[3].get<int>());
    EXPECT_EQ(0, mEvents->Count(VeyGame::EVENT_PUZZLE_BUY_STEP_CANCEL)) << "the page waits for the player";
    DeclineBuyPage();
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_BUY_STEP_CANCEL));
    EXPECT_EQ(VeyGame::GAME_STATE_LOST, AI()->GetGameState()) << "declined time ends the stage";
    PlayBatches();

    // Bought time: 500 per mille of the limit, and the clock shows it.
    Puzzle().mBuyTimes = 1;
    // The time left must be exactly the 30 s bought, whatever the clock held before. A count of 1
    // takes row 0 with its 9 extra attack, and the expiry must not count as handled, so that the
    // new time can run out in its turn.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_BUY_STEP_SUCCESS);
    EXPECT_EQ(30, Compute()->GetRemainTime());
    EXPECT_EQ(9, Bullet().mExtraAttack);
    EXPECT_FALSE(mController->IsTimeUpHandled());
    PlayBatches();
}

// Time bought on a time-limit stage as the player buys it: the offer shows the stage's limit, its
// Buy sends the purchase, and the server's answer (the whole limit again, 1000 per mille, which the
// fake server gives) sets the clock to the seconds the offer showed. The level world's model holds
// no time value of a purchase before the first answer.
TEST_F(LevelPurchase, BoughtTimeSetsTheClockToTheSecondsTheOfferShows) {
    Puzzle().mTimePurchaseValue = 0;
    // The sample's first time offer: 8 diamonds.
    Tables()->puzzleBuySteps[3] = {{3, 1, 8, 15}};
    // 100 diamonds cover the price of 8, so the Buy has a payable purchase to send.
    VeyGame::GameNetHandler::GetInstance()->GetPlayer()->SetDiamond(100);
    Start("time_stage.txt");
    Ready();
    // A single update of 61 s passes the 60 s limit at once, which brings up the offer.
    mController->OnUpdate(61.0f);
    ASSERT_TRUE(Compute()->IsTimeLimitOver());
    VeyGame::PuzzleGameUIImpl* page = mHud->Page();
    ASSERT_NE(nullptr, page);
    VeyGame::VeyUI_PuzzleBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    // The panel may need several HUD frames to appear, so it is polled until visible before its
    // label and button are used.
    ASSERT_TRUE(HudFrames([&shown] { return shown.pan_Morestep.self->mVisible; })) << "the buy-time page shows";
    EXPECT_EQ("60", shown.pan_Morestep.lab_TimeNumber->GetTextA());
    ZoGUIEventArgs buy(shown.pan_Morestep.btn_use, 0, 0);
    page->OnEventButtonClick(buy);
    ASSERT_TRUE(ZoCSSocketService::GetInstance()->HasWaitingRequest(PkgCS::kCmdStageDiamondBuyStepReq))
        << "the Buy sends the purchase";

    // The reply is built and delivered by hand. Its value3 becomes the player's purchase value,
    // and 60 * 1000 / 1000 gives back the whole 60 s.
    PkgCS::CSStageDiamondBuyStepRes answer;
    answer.construct();
    answer.value3 = 1000;
    VeyGame::GameNetHandler::GetInstance()->Stages().BuyPuzzleStepSuccess(answer, 1);
    EXPECT_EQ(1000, Puzzle().mTimePurchaseValue);
    EXPECT_EQ(1, Puzzle().mBuyTimes);
    EXPECT_EQ(60, Compute()->GetRemainTime()) << "the 60 s the offer showed";
    PlayBatches();
    EXPECT_NE(VeyGame::GAME_STATE_LOST, AI()->GetGameState());
}

TEST_F(LevelPurchase, TimeUpRunsThePassCheckOnce) {
    Start("time_stage.txt");
    Ready();
    mController->OnUpdate(61.0f);
    EXPECT_TRUE(mController->IsTimeUpHandled());
    DeclineBuyPage();
    EXPECT_FALSE(mController->IsIdle());
    EXPECT_TRUE(Player()->IsPlaying());
    // Input is resumed by hand with the time still over. An idle controller with no time left is
    // the state that could set off a second pass check, and the handled mark has to prevent it.
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_INPUT_RESUME);
    ASSERT_TRUE(mController->IsIdle());
    mController->OnUpdate(1.0f);
    EXPECT_TRUE(mController->IsIdle()) << "the expiry is handled once";
}

TEST_F(LevelPurchase, AReplayedPurchaseFillsScoreSlotsZeroOneTwoTwo) {
    Start("step_stage.txt");
    Ready();
    GridPosition from, to;
    ASSERT_TRUE(FindMove(from, to));
    mController->ProcessSlide(from, to);
    PlayBatches();
    // A move is scored first, so that the value written to a slot is a real score above 0 and
    // cannot be mistaken for the -1 marker.
    const int score = Compute()->GetScore();
    ASSERT_GT(score, 0);
    RecordOperate* record = RecordOperate::GetInstance();
    const int steps = Compute()->GetRemainStep();
    // There are three slots, so the fourth purchase overwrites the last one. Resetting them to -1
    // each round shows which single slot was written.
    for (int expected : {0, 1, 2, 2}) {
        SCOPED_TRACE(expected);
        for (int& slot : record->mBuyStepScore) slot = -1;
        VeyGame::OperateStruct op;
        op.mType = VeyGame::OPERATE_BUY_FIVE_STEPS;
        const int starts = Player()->GetStartCount();
        mController->RecordRunOneStep(op);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(k == expected ? score : -1, record->mBuyStepScore[k]) << k;
        // Unlike a live purchase, a replayed one leaves the controller idle, so the loop needs no
        // PlayBatches.
        EXPECT_EQ(starts, Player()->GetStartCount()) << "no batch starts";
        EXPECT_TRUE(mController->IsIdle());
    }
    EXPECT_EQ(steps + 20, Compute()->GetRemainStep());
}

TEST_F(LevelPurchase, ARecordedPlayReplaysOneOperationPerIdleFrame) {
    Start("step_stage.txt");
    Ready();
    GridPosition from, to;
    ASSERT_TRUE(FindMove(from, to));
    RecordOperate* record = RecordOperate::GetInstance();
    record->mReplay = true;
    record->mReplayDone = false;
    record->mRecordType = 1;
    VeyGame::OperateStruct slide;
    slide.mType = VeyGame::OPERATE_SLIDE;
    slide.mFromRow = from.mRow;
    slide.mFromCol = from.mCol;
    slide.mToRow = to.mRow;
    slide.mToCol = to.mCol;
    record->mReplayOperates = {slide};
    record->mReplayCount = 3;  // announces more than it holds
    record->mReplayIndex = 0;
    const int steps = Compute()->GetRemainStep();
    // Zero seconds pass; the update is there to let an idle controller take one operation. The
    // first call starts the slide, the second finds it still playing, and the one after
    // PlayBatches finds index 1 equal to the number held, though below the announced 3, and marks
    // the replay done.
    mController->OnUpdate(0.0f);
    EXPECT_EQ(1, record->mReplayIndex);
    EXPECT_FALSE(mController->IsIdle());
    mController->OnUpdate(0.0f);
    EXPECT_EQ(1, record->mReplayIndex) << "busy: nothing replays";
    PlayBatches();
    EXPECT_EQ(steps - 1, Compute()->GetRemainStep());
    mController->OnUpdate(0.0f);
    EXPECT_TRUE(record->mReplayDone) << "the index never passes the operations held";
    EXPECT_EQ(1, record->mReplayIndex);
    // The flag sits on the shared RecordOperate instance, so it is cleared here rather than left
    // set after the test.
    record->mReplay = false;
}

}  // namespace

namespace {

TEST_F(LevelPurchase, TheServersPurchaseReplyCountsThePurchaseAndContinuesTheStage) {
    Start("step_stage.txt");
    Ready();
    const int steps = Compute()->GetRemainStep();
    // This takes the reply's whole path instead of posting the success event: the count goes from
    // 0 to 1, and count - 1 then picks row 0 with its 5 extra attack.
    VeyGame::GameNetHandler::GetInstance()->BuyPuzzleStepSuccess();
    EXPECT_EQ(1, Puzzle().mBuyTimes);
    EXPECT_EQ(steps + 5, Compute()->GetRemainStep());
    EXPECT_EQ(5, Bullet().mExtraAttack) << "row 0 for the first purchase";
}

}  // namespace
