/*
 * Checks the bookkeeping of a stage: score, stars, steps, clock, boss damage and the decision
 * whether the stage is passed. Tests build a board with a chosen configuration, feed PuzzleCompute
 * either directly or through records queued on the moving layer, then compare its getters, the
 * statistics objects and the UI events. Queued records count only once AdditionScore or the
 * matching bonus call collects them, and that call also empties the queue. PuzzleCompute,
 * PuzzleGameData, RecordOperate and SecurityFlowUtil are reached as shared instances, so several
 * tests put back values they changed.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelBoardFixture.h"

namespace VeyGame {
namespace {

using test::LevelBoardTest;

// Used where the layout does not matter. No two equal pieces are neighbours in a row or column.
const std::vector<std::string> kBoard = {"1 2 3", "2 3 4", "3 4 5"};

class PuzzleComputeTest : public LevelBoardTest {
protected:
    PuzzleCompute* Compute() { return PuzzleCompute::GetInstance(); }
    // Returns a reference into the shared score table, so an assignment through it changes what
    // later scoring calls pay.
    int32_t& ScorePoints(int index) { return RecordOperate::GetInstance()->mScoreTable[index]; }
    // Scores any amount through the ordinary path by repricing a normal clear for one call and
    // then restoring the price. Each use therefore also counts as one normal clear in the game
    // data.
    void AddScore(int32_t points) {
        const int32_t saved = ScorePoints(SCORE_NORMAL_CLEAR);
        ScorePoints(SCORE_NORMAL_CLEAR) = points;
        Compute()->AdditionNormalChess();
        ScorePoints(SCORE_NORMAL_CLEAR) = saved;
    }
    /// The stored arguments of every UI event of one kind, in order.
    std::vector<std::vector<Any>> Events(UIEventTranslation event) {
        std::vector<std::vector<Any>> out;
        // A point holds only the event kind and an id; the arguments are kept in mBatches and are
        // fetched with both.
        for (const OnePointAnimation& point : LevelBoardTest::Points(POINT_UI_EVENT)) {
            if (point.mUIEvent.mEvent != event) continue;
            std::vector<Any> args;
            bool block = false;
            mBatches.GetUIEventDataByType(point.mUIEvent.mPointId, event, args, block);
            out.push_back(args);
        }
        return out;
    }
};

TEST_F(PuzzleComputeTest, StarsAtTheThresholds) {
    Build(kBoard, [](PuzzleBoardData& config) { config.mStarThresholds = {1000, 2000, 3000}; });
    struct Case {
        int32_t score;
        int32_t stars;
    } cases[] = {{999, 0}, {1000, 1}, {2999, 2}, {3000, 3}};
    for (const Case& c : cases) {
        // The score accumulates, so each case starts from a cleared instance. A threshold is
        // inclusive: 999 gives no star, 1000 gives the first.
        Compute()->Clear();
        Compute()->Init(mBoard.get(), &mAI);
        AddScore(c.score);
        EXPECT_EQ(Compute()->GetScore(), c.score);
        EXPECT_EQ(Compute()->ComputeStarScore(), c.stars) << c.score;
    }
    // A star the configuration gives no threshold for is never reached; no board, no stars.
    Config().mStarThresholds = {1000};
    // The score is still 3000 from the last case, which earned three stars under the old
    // thresholds; the changed configuration is read at once and gives one.
    EXPECT_EQ(Compute()->ComputeStarScore(), 1);
    Compute()->Clear();
    Compute()->Init(nullptr, nullptr);
    AddScore(5000);
    EXPECT_EQ(Compute()->ComputeStarScore(), 0);
}

TEST_F(PuzzleComputeTest, ScoringAPackAddsItsPointsTheCascadeBonusAndThePercentage) {
    Build(kBoard, [](PuzzleBoardData& config) { config.mStarThresholds = {10, 20, 30}; });
    // Prices are chosen so that each source can be told apart in the sum. An mAdditionScore of 100
    // adds one tenth, rounded down: 55 gains 5, not 5.5.
    ScorePoints(SCORE_NORMAL_CLEAR) = 11;
    ScorePoints(SCORE_AUTO_2) = 200;
    ScorePoints(SCORE_AUTO_4) = 400;
    ScorePoints(SCORE_SHOCK_WAVE) = 7;
    RecordOperate::GetInstance()->mAdditionScore = 100;
    Compute()->Clear();
    Compute()->Init(mBoard.get(), &mAI);

    PuzzleMovingLayer* moving = Moving();
    // Pack 0: five plain pieces (55, +5 by the percentage).
    for (int c = 0; c < 5; ++c) moving->AdditionResolveDatasDirect(0, 1, c, COMPUTE_NORMAL);
    // Pack 1: two pieces of the first cascade: the cascade bonus counts even for attach 1.
    moving->AdditionResolveDatasDirect(1, 0, 0, COMPUTE_VERTICAL_WAVE);
    moving->AdditionResolveDatasDirect(1, 2, 2, COMPUTE_NORMAL);
    moving->AdditionAttachScore(1, 1);
    // Pack 2: records outside the table score nothing.
    moving->AdditionResolveDatasDirect(2, 0, 0, 99);
    moving->AdditionResolveDatasDirect(2, 0, 0, -4);
    moving->AdditionAttachScore(2, 2);
    // Pack 3: every record given back; nothing to average over.
    moving->AdditionResolveDatasDirect(3, 1, 1, COMPUTE_NORMAL);
    // The pack remains, but with no records, so an average over it would divide by zero. It still
    // produces a number event, with row 0.
    moving->ReduceResolveDatas(3, 1, 1);
    Compute()->AdditionScore();

    // Pack 1 makes 418 and gains 41, pack 2 makes 200 and gains 20. With the 60 of pack 0 the
    // total is 60 + 459 + 220 = 739.
    const int32_t pack1 = 7 + 11 + 400;
    const int32_t pack2 = 200 + 20;
    EXPECT_EQ(Compute()->GetScore(), 60 + pack1 + pack1 / 10 + pack2);
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetScore(), static_cast<uint32_t>(Compute()->GetScore()));
    // Six normal clears are the five of pack 0 and one of pack 1. The slide total counts their
    // plain 11 points each, without percentage or cascade bonus.
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetNormalClearNum(), 6);
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetShockWaveNum(), 1);
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetAuto4Num(), 1);
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetAuto2Num(), 1);
    EXPECT_EQ(SecurityFlowUtil::Instance()->GetFiveClear(), 1);
    EXPECT_EQ(SecurityFlowUtil::Instance()->GetThreeClear(), 0);
    EXPECT_EQ(SecurityFlowUtil::Instance()->GetSlidAddScoreTotal(), 6 * 11);
    // Both queues are emptied by scoring, so a second AdditionScore cannot pay the same records
    // again.
    EXPECT_TRUE(moving->GetResolveDatas().empty());
    EXPECT_TRUE(moving->GetAttachScore().empty());

    const auto numbers = Events(UI_EVENT_SHOW_NUMBER);
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[0][0].get<int32_t>(), 1);  // average row of pack 0
    EXPECT_EQ(numbers[0][1].get<int32_t>(), 2);  // average column
    EXPECT_EQ(numbers[0][2].get<int32_t>(), 60);
    EXPECT_EQ(numbers[0][3].get<float>(), 1.0f);
    EXPECT_EQ(numbers[1][0].get<int32_t>(), 1);  // (0 + 2) / 2
    EXPECT_EQ(numbers[3][0].get<int32_t>(), 0);
    const auto stars = Events(UI_EVENT_STAR_SCORE);
    // One star event is sent per pack, even for those that add nothing. The last one shows 3
    // because 739 is past the top threshold of 30.
    ASSERT_EQ(stars.size(), 4u);
    EXPECT_EQ(stars.back()[0].get<int32_t>(), 3);
}

TEST_F(PuzzleComputeTest, PacksByRecordCountFeedTheRoundStatistics) {
    Build(kBoard);
    struct Case {
        int records;
        int three, four, five, special;
    } cases[] = {{2, 0, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 0, 1, 0, 0}, {7, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        // The statistics add up over calls, so they are reset for each case. Pack 0 can be used
        // again because AdditionScore has consumed it.
        SecurityFlowUtil::Instance()->init();
        for (int i = 0; i < c.records; ++i) Moving()->AdditionResolveDatasDirect(0, 0, 0, COMPUTE_NORMAL);
        Compute()->AdditionScore();
        SecurityFlowUtil* stats = SecurityFlowUtil::Instance();
        EXPECT_EQ(stats->GetThreeClear(), c.three) << c.records;
        EXPECT_EQ(stats->GetFourClear(), c.four) << c.records;
        EXPECT_EQ(stats->GetFiveClear(), c.five) << c.records;
        EXPECT_EQ(stats->GetSpecialClear(), c.special) << c.records;
    }
}

TEST_F(PuzzleComputeTest, EndOfStageBonusRecordsShowNoNumbers) {
    Build(kBoard);
    ScorePoints(SCORE_LAST_BLIK_NORMAL) = 50;
    Moving()->AdditionResolveDatasDirect(0, 0, 0, COMPUTE_LAST_BLIK);
    // This pack holds an ordinary record, yet it shows no number either: one end-of-stage record
    // in the same AdditionScore call silences the numbers of all packs.
    Moving()->AdditionResolveDatasDirect(1, 0, 0, COMPUTE_NORMAL);
    Compute()->AdditionScore();
    EXPECT_EQ(Compute()->GetScore(), 50);
    EXPECT_TRUE(Events(UI_EVENT_SHOW_NUMBER).empty());
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetLastBlikNormalNum(), 1);
}

TEST_F(PuzzleComputeTest, StepsAreSpentFromExtraThenPropsThenTheMainAccount) {
    Build(kBoard, [](PuzzleBoardData& config) { config.mLevels = {PuzzleLevel{0, 10}}; });
    EXPECT_EQ(Compute()->GetRemainStep(), 10);
    // The prop's two steps are kept apart from the main account. Ten plus two less one spent
    // leaves 11 with the main account untouched; the next two steps take the last prop step and
    // then one main step, giving 9.
    Compute()->ApplyAddStepsProp(2);
    Compute()->AdditionStep();
    EXPECT_EQ(Compute()->GetRemainStep(), 11);
    EXPECT_EQ(Compute()->GetMainSteps(), 10);
    Compute()->AdditionStep();
    Compute()->AdditionStep();
    EXPECT_EQ(Compute()->GetMainSteps(), 9);
    // This step goes to a separate account too, so spending one leaves the main account at 9.
    // GetCurrentStep counts all four steps taken, whichever account paid.
    Compute()->AdditionSteps(1, 1);
    Compute()->AdditionStep();
    EXPECT_EQ(Compute()->GetMainSteps(), 9);
    EXPECT_EQ(Compute()->GetCurrentStep(), 4);
    Compute()->ApplyAdd3StepsProp();
    EXPECT_EQ(Compute()->GetRemainStep(), 12);
    Compute()->ClearRemainStep();
    EXPECT_EQ(Compute()->GetRemainStep(), 0);
}

TEST_F(PuzzleComputeTest, ClockRunsOnlyWhileTimeRemainsAndBonusPiecesAddToIt) {
    Build(kBoard, [](PuzzleBoardData& config) {
        config.mBoardType = 2;
        config.mLevels = {PuzzleLevel{1, 2}};
    });
    // Half a second is left but is reported as 0, because the remaining time is cut to whole
    // seconds. The clock itself still runs, so the next call counts; only the third, after the
    // limit has passed, is ignored.
    Compute()->TimePass(1.5f);
    EXPECT_EQ(Compute()->GetRemainTime(), 0);
    Compute()->TimePass(1.0f);
    EXPECT_TRUE(Compute()->IsTimeLimitOver());
    Compute()->TimePass(1.0f);
    EXPECT_FLOAT_EQ(Compute()->GetElapsedTime(), 2.5f);

    // A bonus of 3 yields five seconds here: 2 + 5 - 2.5 = 4.5, reported as 4. Collecting it also
    // resets the pending bonus, so it is not paid twice.
    Moving()->AcceptCrashChessTimeBonus(3);
    Compute()->AdditionChessTimeBonus();
    EXPECT_EQ(Compute()->GetRemainTime(), 4);
    EXPECT_EQ(Moving()->GetBatchTimeBonus(), 0);
    EXPECT_EQ(SecurityFlowUtil::Instance()->GetUserAddTimeTotal(), 5);
    EXPECT_EQ(SecurityFlowUtil::Instance()->GetUserAddTimeCount(), 1);
    Moving()->AcceptCrashChessStepBonus(2);
    Compute()->AdditionChessStepBonus();
    EXPECT_EQ(Compute()->GetMainSteps(), -1 + 2);  // no step limit (-1) plus the bonus
}

// Pairs a pass condition with the call that raises its counter by one.
struct PassCase {
    int32_t type;
    int32_t subType;
    std::function<void(PuzzleCompute*)> bump;
};

TEST_F(PuzzleComputeTest, EachPassConditionIsMetOnlyAtItsTarget) {
    const std::vector<PassCase> cases = {
        {PASS_ICE, -1, [](PuzzleCompute* c) { c->AdditionIce(); }},
        {PASS_BOX, -1, [](PuzzleCompute* c) { c->AdditionBox(); }},
        {PASS_COLLECT, 0, [](PuzzleCompute* c) { c->AdditionCollect1(); }},
        {PASS_COLLECT, 1, [](PuzzleCompute* c) { c->AdditionCollect2(); }},
        {PASS_MUSHROOM, -1, [](PuzzleCompute* c) { c->AdditionMushroom(); }},
        {PASS_BOMB, -1, [](PuzzleCompute* c) { c->AdditionExplodedBoobCount(); }},
        {PASS_BLUEBERRY, -1, [](PuzzleCompute* c) { c->AdditionBlueberry(); }},
        {PASS_COLLECT_UNDER_ICE, -1, [](PuzzleCompute* c) { c->AdditionCollectUnderIce(); }},
        {PASS_SODA_BOTTLE, -1, [](PuzzleCompute* c) { c->AdditionSodaBottle(); }},
        {PASS_MAOQIU, -1, [](PuzzleCompute* c) { c->AdditionMaoQiu(); }},
        {PASS_ANIMAL_0, -1, [](PuzzleCompute* c) { c->AdditionJiji(); }},
        {PASS_ANIMAL_1, -1, [](PuzzleCompute* c) { c->AdditionHuli(); }},
        {PASS_ANIMAL_2, -1, [](PuzzleCompute* c) { c->AdditionXiong(); }},
        {PASS_ANIMAL_3, -1, [](PuzzleCompute* c) { c->AdditionTutu(); }},
        {PASS_ANIMAL_4, -1, [](PuzzleCompute* c) { c->AdditionShu(); }},
        {PASS_ANIMAL_5, -1, [](PuzzleCompute* c) { c->AdditionMao(); }},
        {PASS_WAVE, -1, [](PuzzleCompute* c) { c->AdditionShexian(); }},
        {PASS_HURRICANE, -1, [](PuzzleCompute* c) { c->AdditionZhadan(); }},
        {PASS_GAS, -1, [](PuzzleCompute* c) { c->AdditionYouling(); }},
        {PASS_CANDY_PAPER, -1, [](PuzzleCompute* c) { c->AdditionCandyPaper(); }},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.subType);
        // A fresh board per case starts the counters at zero. With a target of 2, the first bump
        // must fall short and the second must be enough, though all five steps are still unspent.
        Build(kBoard, [&c](PuzzleBoardData& config) {
            config.mLevels = {PuzzleLevel{0, 5}};
            config.mPasses = {PuzzlePass{c.type, 2, c.subType}};
        });
        std::vector<PassInfo> unmet;
        c.bump(Compute());
        EXPECT_FALSE(Compute()->IsGamePass(unmet));
        ASSERT_EQ(unmet.size(), 1u);
        EXPECT_EQ(unmet[0].mType, c.type);
        EXPECT_EQ(unmet[0].mSubType, c.type == PASS_COLLECT ? c.subType : -1);
        c.bump(Compute());
        // The list is emptied between the checks so that an entry left from the first one cannot
        // be taken for a new result.
        unmet.clear();
        EXPECT_TRUE(Compute()->IsGamePass(unmet));
        EXPECT_TRUE(unmet.empty());
    }
}

TEST_F(PuzzleComputeTest, ScoreAndStepsLeftTogether) {
    Build(kBoard, [](PuzzleBoardData& config) {
        config.mLevels = {PuzzleLevel{0, 2}};
        // Only the score and steps-left conditions are reported as unmet. The collect condition
        // with sub type 2 and the one of type 11 are ignored, so they do not stop the stage from
        // being passed.
        config.mPasses = {PuzzlePass{PASS_SCORE, 1000, -1}, PuzzlePass{PASS_STEPS_LEFT, 0, -1},
                          PuzzlePass{PASS_COLLECT, 4, 2}, PuzzlePass{11, 5, -1}};
    });
    std::vector<PassInfo> unmet;
    EXPECT_FALSE(Compute()->IsGamePass(unmet));
    ASSERT_EQ(unmet.size(), 2u);
    EXPECT_EQ(unmet[0].mType, PASS_SCORE);
    EXPECT_EQ(unmet[1].mType, PASS_STEPS_LEFT);
    EXPECT_EQ(unmet[1].mSubType, 1);
    AddScore(1500);
    unmet.clear();
    // The score is now enough, but two steps remain. The target of 0 is met only once both are
    // spent.
    EXPECT_FALSE(Compute()->IsGamePass(unmet));
    Compute()->AdditionStep();
    Compute()->AdditionStep();
    unmet.clear();
    EXPECT_TRUE(Compute()->IsGamePass(unmet));
}

TEST_F(PuzzleComputeTest, TimeLimitBoardIsJudgedWhenTheClockHasRunOut) {
    Build(kBoard, [](PuzzleBoardData& config) {
        config.mBoardType = 2;
        config.mLevels = {PuzzleLevel{1, 30}};
        config.mPasses = {PuzzlePass{PASS_ICE, 0, -1}};
    });
    std::vector<PassInfo> unmet;
    EXPECT_FALSE(Compute()->IsGamePass(unmet));
    // The ice target of 0 is already met, so nothing is listed, yet the stage is not passed while
    // the clock runs. Callers must use the return value and not an empty list.
    EXPECT_TRUE(unmet.empty());
    Compute()->TimePass(30.0f);
    EXPECT_TRUE(Compute()->IsGamePass(unmet));
}

TEST_F(PuzzleComputeTest, BossStageWithoutBossLifePassesOnlyWithTheMainStepsUsedUp) {
    Build(kBoard, [](PuzzleBoardData& config) {
        config.mLevels = {PuzzleLevel{0, 1}};
        config.mBossStageFlag = 1;
    });
    RecordOperate::GetInstance()->mBossLife = 0;
    std::vector<PassInfo> unmet;
    // A boss life of 0 is not enough while a main step remains.
    EXPECT_FALSE(Compute()->IsGamePass(unmet));
    Compute()->AdditionStep();
    EXPECT_TRUE(Compute()->IsGamePass(unmet));
    Config().mBossStageFlag = 0;
}

TEST_F(PuzzleComputeTest, WeeklyContestPassesWhenItsBossIsDown) {
    Build(kBoard, [](PuzzleBoardData& config) { config.mPasses = {PuzzlePass{PASS_ICE, 5, -1}}; });
    PuzzleGameData::GetInstance()->mIsWeekGame = true;
    std::vector<PassInfo> unmet;
    // In the weekly contest the configured ice condition is ignored: the boss is reported as the
    // one unmet condition, and its defeat passes the stage with no ice cleared.
    EXPECT_FALSE(Compute()->IsGamePass(unmet));
    ASSERT_EQ(unmet.size(), 1u);
    EXPECT_EQ(unmet[0].mType, PASS_BOSS);
    EXPECT_EQ(unmet[0].mSubType, 1);
    mAI.mBossDown = true;
    EXPECT_TRUE(Compute()->IsGamePass(unmet));
    PuzzleGameData::GetInstance()->mIsWeekGame = false;
}

TEST_F(PuzzleComputeTest, BossDamageFromBulletsPurchasesAndPet) {
    Build(kBoard, [](PuzzleBoardData& config) { config.mStarThresholds = {1000, 2000, 3000}; });
    RecordOperate* record = RecordOperate::GetInstance();
    record->mBulletAttackCnt = 2;
    record->mBulletAttackPower = 10;
    record->mPetAttackCnt = 0;
    record->mPetAttackPower = 0;
    // With 2 bullets per 1000 points, one is fired every 500: 2600 / 500 = 5 bullets of power 10
    // make 50.
    EXPECT_EQ(Compute()->ScoreHitBossLife(2600), 50);

    // Bullets after each purchase of five steps are stronger.
    record->mBuyStepScore[0] = 1200;
    record->mBuyFiveStepExtraPower[0] = 5;
    // Two of the five bullets were earned by 1200 points and keep power 10; the other three hit
    // with 10 + 5.
    EXPECT_EQ(Compute()->ScoreHitBossLife(2600), 2 * 10 + 3 * 15);
    // A pet hit every T / M points, carried over purchases.
    record->mPetAttackCnt = 4;
    record->mPetAttackPower = 7;
    record->mPetExtraDamage = 100;
    // The pet hits every 1000 / 4 = 250 points. The extra 100 is added to the score before
    // dividing, so 2700 / 250 gives 10 hits of 7, on top of the bullets.
    EXPECT_EQ(Compute()->ScoreHitBossLife(2600), 2 * 10 + 3 * 15 + 7 * (2700 / 250));
    // More bullets than points per threshold never divides by zero.
    record->mBulletAttackCnt = 5000;
    record->mPetAttackCnt = 5000;
    EXPECT_EQ(Compute()->ScoreHitBossLife(2600), 0);
    record->mBossLife = 1;
    EXPECT_FALSE(Compute()->IsBossDown());
    // These fields live in the shared RecordOperate instance and are zeroed so that the purchase
    // and pet settings do not carry over.
    record->mBulletAttackCnt = 0;
    record->mPetAttackCnt = 0;
    record->mBuyStepScore[0] = 0;
    record->mBuyFiveStepExtraPower[0] = 0;
    record->mPetExtraDamage = 0;
    record->mBossLife = 0;
}

TEST_F(PuzzleComputeTest, RollbackRestoresTheSavedStepButNotExplodedBombs) {
    Build(kBoard, [](PuzzleBoardData& config) { config.mLevels = {PuzzleLevel{0, 10}}; });
    AddScore(100);
    Compute()->AdditionIce();
    // The state saved here has score 100, one ice and all 10 steps. What follows is undone except
    // the exploded bomb, whose count stays at 1; the normal clears in PuzzleGameData also go back
    // from 2 to 1.
    Compute()->BackAllComputeData();
    AddScore(50);
    Compute()->AdditionIce();
    Compute()->AdditionStep();
    Compute()->AdditionExplodedBoobCount();
    Compute()->RollBackComputeData();
    EXPECT_EQ(Compute()->GetScore(), 100);
    EXPECT_EQ(Compute()->GetCurrentIceCount(), 1);
    EXPECT_EQ(Compute()->GetRemainStep(), 10);
    EXPECT_EQ(Compute()->GetExplodedBoobCount(), 1);
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetNormalClearNum(), 1);
}

}  // namespace
}  // namespace VeyGame
