/*
 * Plays weekly boss stages through the whole PuzzleGameAI and checks which pieces become bullets,
 * how bullets lower the boss's health, when its skill strikes, and how the stage is won or lost.
 * The boss's settings go into the PuzzleGameData singleton before the game starts; the tests then
 * play hinted moves and read health and countdown back from WeekGameAI. Because those settings are
 * shared state, a test that starts a second game calls SetUp again first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/WeekGame/WeekGameAI.h"
#include "tests/FacadeStageSupport.h"

namespace VeyGame {
namespace test {

class WeekGameFacadeTest : public FacadeTest {
protected:
    /// Starts a weekly stage whose boss takes bullets from every animal of the stage.
    void StartWeek(PuzzleGameAI& ai, int32_t health, int steps, const std::vector<WeekGameBossSkillInfo>& skills = {},
                   const std::vector<WeekGameApplyBullet>& bullets = AllAnimals()) {
        LoadText(NineByNineStage(steps, 10000000));
        PuzzleGameData* data = PuzzleGameData::GetInstance();
        // The weekly fields must be filled before Start, which sets up the game and the boss that
        // goes with it. The last assertion makes sure there is a boss, since the helpers below use
        // it unchecked.
        data->mIsWeekGame = true;
        data->mWeekBossHealth = health;
        data->mWeekBullets = bullets;
        data->mWeekBossSkills = skills;
        ASSERT_TRUE(Start(ai, 1357));
        ASSERT_NE(ai.GetWeekGameAI(), nullptr);
    }

    static std::vector<WeekGameApplyBullet> AllAnimals() {
        std::vector<WeekGameApplyBullet> bullets;
        // Lists all five animals, so that whichever colour a hinted move crushes, the boss is hit.
        for (int32_t type = 30; type <= 34; ++type) bullets.push_back(WeekGameApplyBullet{type, 0});
        return bullets;
    }

    static int32_t Health(PuzzleGameAI& ai) { return ai.GetWeekGameAI()->GetComputer()->GetCurrentHealth(); }

    static int CountStatic(PuzzleGameAI& ai, int32_t type) {
        int count = 0;
        PuzzleBoard* board = ai.GetPuzzleBoard();
        for (int32_t r = 0; r < board->GetRows(); ++r) {
            for (int32_t c = 0; c < board->GetCols(); ++c) {
                // A cell's static type is a set of bits, as several static items can share one
                // cell. Comparing for equality would miss a cage lying together with something
                // else.
                if (board->GetPuzzleStaticLayer()->GetItemType(r, c) & StaticBit(type)) ++count;
            }
        }
        return count;
    }
};

TEST_F(WeekGameFacadeTest, BulletEntriesBecomePassEntriesAndBulletSources) {
    struct Row {
        WeekGameApplyBullet bullet;
        int32_t type;
        int32_t subType;
    };
    // An unknown entry repeats the one before it; the first repeats (30, 0, 0).
    const Row rows[] = {
        {{99, 0}, 30, 0}, {{6, 4}, 6, 0}, {{31, 4}, 31, 0}, {{99, 4}, 31, 0}, {{7, 0}, 7, 0},   {{8, 0}, 8, 0},
        {{8, 1}, 8, 1},   {{8, 5}, 8, 1}, {{36, 0}, 36, 1}, {{37, 0}, 37, 1}, {{38, 0}, 38, 1},
    };
    // The order of the rows matters, because an unknown entry takes its result from the one
    // before: {99, 4} after {31, 4} is expected as type 31, subtype 0.
    std::vector<WeekGameApplyBullet> bullets;
    for (const Row& row : rows) bullets.push_back(row.bullet);
    PuzzleGameAI ai;
    StartWeek(ai, 1000, 20, {}, bullets);
    const std::vector<PuzzlePass>& passes = PuzzleGameData::GetInstance()->mBoardData.mWeekGameBullets;
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(passes.size(), sizeof(rows) / sizeof(rows[0]));
    for (std::size_t i = 0; i < passes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(passes[i].mType, rows[i].type);
        EXPECT_EQ(passes[i].mValue, 0);
        EXPECT_EQ(passes[i].mSubType, rows[i].subType);
    }

    // What the boss was told fires bullets, asked directly.
    struct Shot {
        int32_t kind;
        int32_t attr;
        int32_t hits;
    };
    WeekGameAI* boss = ai.GetWeekGameAI();
    // The attribute can decide on its own: a plain MOVING_ANIMAL_0 fires nothing, though one with
    // ATTR_HURRICANE does, while ATTR_TICK_BOMB silences the otherwise firing MOVING_ANIMAL_1. The
    // plain MOVING_ANIMAL_0 also shows that the fallback entry of type 30 fills the pass list
    // without becoming a bullet source.
    const Shot shots[] = {
        {MOVING_ANIMAL_1, ATTR_NORMAL, 1},     {MOVING_ANIMAL_0, ATTR_NORMAL, 0},
        {MOVING_ANIMAL_0, ATTR_HURRICANE, 1},  {MOVING_ANIMAL_2, ATTR_VERTICAL_WAVE, 1},
        {MOVING_ANIMAL_3, ATTR_GAS, 1},        {MOVING_COLLECT_1, ATTR_COLLECT_1, 1},
        {MOVING_COLLECT_2, ATTR_COLLECT_2, 1}, {MOVING_ANIMAL_1, ATTR_TICK_BOMB, 0},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(testing::Message() << shot.kind << '/' << shot.attr);
        EXPECT_EQ(boss->GenerateBullet(0, 1, 1, shot.kind, shot.attr), shot.hits);
    }
    // Static items are asked about without an attribute. The cage is the counter-example: a static
    // kind does not fire merely by being static.
    EXPECT_EQ(boss->GenerateBullet(0, 1, 1, STATIC_ICE), 1);
    EXPECT_EQ(boss->GenerateBullet(0, 1, 1, STATIC_BOX), 1);
    EXPECT_EQ(boss->GenerateBullet(0, 1, 1, STATIC_CAGE), 0);
}

TEST_F(WeekGameFacadeTest, TheNamedPassListRepeatsItsLastKnownEntry) {
    PuzzleGameAI ai;
    StartWeek(ai, 1000, 20, {}, {{6, 2}, {31, 2}, {99, 2}});
    std::vector<int32_t> types;
    for (const PuzzlePass& pass : PuzzleGameData::GetInstance()->mBoardData.mWeekGameBullets)
        types.push_back(pass.mType);
    // The unknown third entry is replaced by 31 rather than dropped, so the list keeps its length
    // and its positions.
    EXPECT_EQ(types, (std::vector<int32_t>{6, 31, 31}));
}

TEST_F(WeekGameFacadeTest, CrushedPiecesHitTheBossAndRollbackHealsIt) {
    PuzzleGameAI ai;
    StartWeek(ai, 1000, 20);
    std::vector<int32_t> flightsPerRound;
    // The callback counts the bullet flights round by round, so the check on the first entry
    // proves that bullets fly with the first crush and not only later in the cascade.
    ASSERT_EQ(PlayHint(ai, [&] { flightsPerRound.push_back(static_cast<int32_t>(Points(ai, POINT_BULLET).size())); }),
              EXCHANGE_MATCH);
    const int32_t health = Health(ai);
    // A match crushes at least three animals, each worth at least one point of damage, so health
    // is at most 997. Cascades may take more, hence no exact value.
    EXPECT_LE(health, 1000 - 3) << "every crushed animal is a bullet";
    ASSERT_FALSE(flightsPerRound.empty());
    EXPECT_GT(flightsPerRound[0], 0);
    EXPECT_EQ(ai.GetWeekGameAI()->GetSkillCountdown(), 4);
    EXPECT_FALSE(ai.IsWeekGameBossDown());

    // Taking the move back must restore the boss as well as the board: health returns to 1000 and
    // the countdown goes from 4 back to 5.
    ASSERT_EQ(ai.UserRollBackItem(), 1);
    EXPECT_EQ(Health(ai), 1000);
    EXPECT_EQ(ai.GetWeekGameAI()->GetSkillCountdown(), 5);
}

TEST_F(WeekGameFacadeTest, TheBossUsesItsSkillAtTheEndOfTheFifthMove) {
    WeekGameBossSkillInfo cages;
    cages.mType = BOSS_SKILL_THROW_CAGE;
    // The number of cages thrown, which the count after the fifth move confirms.
    cages.mParams[0] = 3;
    PuzzleGameAI ai;
    // Health is set far above what five moves can take, so the boss lives to use its skill.
    StartWeek(ai, 100000, 30, {cages});
    for (int move = 1; move <= 5; ++move) {
        SCOPED_TRACE(move);
        ASSERT_EQ(PlayHint(ai), EXCHANGE_MATCH);
        // The countdown reads 4, 3, 2, 1 after the first four moves. The fifth sets off the skill
        // and starts the count at 5 again, so it is checked after the loop.
        if (move < 5) {
            EXPECT_EQ(CountStatic(ai, STATIC_CAGE), 0);
            EXPECT_EQ(ai.GetWeekGameAI()->GetSkillCountdown(), 5 - move);
        }
    }
    EXPECT_EQ(CountStatic(ai, STATIC_CAGE), 3);
    EXPECT_EQ(ai.GetWeekGameAI()->GetSkillCountdown(), 5);
    // The cages fell on pieces, which stay where they were.
    PuzzleBoard* board = ai.GetPuzzleBoard();
    for (int32_t r = 0; r < board->GetRows(); ++r) {
        for (int32_t c = 0; c < board->GetCols(); ++c) {
            if (board->GetPuzzleStaticLayer()->IsItemCage(r, c)) {
                EXPECT_LT(board->GetMovingItemType(r, c), 6);
            }
        }
    }
}

TEST_F(WeekGameFacadeTest, TheStageIsWonWhenTheBossDiesAndLostWhenTheStepsRunOut) {
    {
        SCOPED_TRACE("won");
        PuzzleGameAI ai;
        // Two matches of three animals are enough for 6 points of health, well within the 20
        // steps; the loop's limit only keeps a broken game from running on.
        StartWeek(ai, 6, 20);
        for (int moves = 0; moves < 20 && ai.GetGameState() != GAME_STATE_WON; ++moves) ASSERT_GE(PlayHint(ai), 0);
        EXPECT_EQ(ai.GetGameState(), GAME_STATE_WON);
        EXPECT_TRUE(ai.IsWeekGameBossDown());
        // Exactly 0 is expected even when the last move crushes more animals than the boss has
        // health left.
        EXPECT_EQ(Health(ai), 0);
        PuzzleGameData* data = PuzzleGameData::GetInstance();
        EXPECT_TRUE(data->IsWin());
        ASSERT_FALSE(data->mWeekLevelPassInfos.empty());
        EXPECT_TRUE(data->mWeekLevelPassInfos.back().mPassed);
        EXPECT_EQ(data->mWeekLevelPassInfos.back().mStageId, 1u);
        EXPECT_TRUE(HasUIEvent(ai, UI_EVENT_WEEK_LEVEL_DONE));
        EXPECT_EQ(Compute()->GetRemainStep(), 0) << "the steps left went into the end-of-level bonus";
    }
    {
        SCOPED_TRACE("lost");
        // The won game left its result in the singletons, so the second game needs a fresh start.
        SetUp();
        PuzzleGameAI ai;
        // Two steps cannot use up this much health, so the steps run out first.
        StartWeek(ai, 100000, 2);
        for (int moves = 0; moves < 5 && ai.GetGameState() != GAME_STATE_FAIL_OFFER; ++moves)
            ASSERT_GE(PlayHint(ai), 0);
        ASSERT_EQ(ai.GetGameState(), GAME_STATE_FAIL_OFFER);
        // Running out of steps first leads to an offer; the stage counts as lost only once that
        // offer is declined.
        ai.BuyStepCallBack(false, 1);
        EXPECT_EQ(ai.GetGameState(), GAME_STATE_LOST);
        EXPECT_FALSE(ai.IsWeekGameBossDown());
        PuzzleGameData* data = PuzzleGameData::GetInstance();
        EXPECT_FALSE(data->IsWin());
        ASSERT_FALSE(data->mWeekLevelPassInfos.empty());
        EXPECT_FALSE(data->mWeekLevelPassInfos.back().mPassed);
        EXPECT_TRUE(HasUIEvent(ai, UI_EVENT_WEEK_LEVEL_DONE));
    }
}

}  // namespace test
}  // namespace VeyGame
