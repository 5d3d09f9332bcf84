#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"
#include "RemoveLogic/Generate/PuzzleChessGeneratorModel.h"
#include "RemoveLogic/WeekGame/WeekGameAI.h"
#include "tests/LevelBoardFixture.h"

namespace VeyGame {
namespace test {

class GeneratorTest : public LevelBoardTest {
protected:
    void Wire() {
        mGenerator.reset(new PuzzleChessGenerator());
        mGenerator->Init(&mController, mBoard.get(), mModel.get());
        mResolver.Init(mBoard.get(), &mController, mGenerator.get());
    }
    std::unique_ptr<PuzzleChessGenerator> mGenerator;
};

TEST_F(GeneratorTest, ANewPieceCostsExactlyOneDraw) {
    struct Case {
        const char* what;
        int32_t ruleKind;
        int32_t expectedAttr;
    };
    const Case cases[] = {{"animal", 9, ATTR_NORMAL},
                          {"collectable", DROP_KIND_COLLECT, ATTR_COLLECT_1},
                          {"tick bomb", DROP_KIND_TICK_BOMB, ATTR_TICK_BOMB},
                          {"time bonus", DROP_KIND_TIME_BONUS, ATTR_TIME_BONUS},
                          {"step bonus", DROP_KIND_STEP_BONUS, ATTR_STEP_BONUS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build({"0 1 2", "1 2 0", "2 0 1"}, [&c](PuzzleBoardData& config) {
            CollectDropData rule;
            rule.mKind = c.ruleKind;
            rule.mParam1 = -1;
            rule.mParam2 = 12;
            config.mCollectDrops = {rule};
            config.mCollectDropTrigs = {CollectDropTrig{-1, -1}};
        });
        Wire();
        mGenerator->ProcessStep();  // the countdown of 1 becomes due
        PuzzleSrand(4711);
        PuzzleRand();
        const int32_t second = PuzzleRand();
        PuzzleSrand(4711);
        PuzzleMovingItemData piece;
        mGenerator->GenerateNewItemData(&piece, 0, 0, nullptr);
        EXPECT_EQ(PuzzleRand(), second);
        EXPECT_EQ(piece.mAttr, c.expectedAttr);
        if (c.expectedAttr == ATTR_TICK_BOMB) {
            EXPECT_EQ(piece.mTickBombAttr.mTicksLeft, 12);
            EXPECT_EQ(piece.mTickBombAttr.mTicksMax, 12);
        }
    }
}

TEST_F(GeneratorTest, ABlockThatCannotBePlacedDrawsAsAllItsTriesWould) {
    // The rearrangement picks each of the six kinds once (one draw) and tries it: without a candidate
    // cell no try draws; on a board too small for any block every one of the thousand tries draws its
    // three values, although the search knows early that none can succeed.
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        int64_t draws;
    };
    const Case cases[] = {{"no candidate cell", {"# #", "# #"}, 6},
                          {"no room for a block", {"0 1", "1 0"}, 6 * (1 + 3 * 1000)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.picture);
        Wire();
        PuzzleSrand(4711);
        for (int64_t i = 0; i < c.draws; ++i) PuzzleRand();
        const int32_t next = PuzzleRand();
        PuzzleSrand(4711);
        mGenerator->InitCanUseChessVec(true);
        mGenerator->PreRandSingleBlock();
        EXPECT_EQ(PuzzleRand(), next);
        EXPECT_TRUE(mGenerator->GetSavedBlock().empty());
    }
}

TEST_F(GeneratorTest, DropTriggersAndTheirRollback) {
    Build({"0 1 2", "1 2 0", "2 0 1"}, [](PuzzleBoardData& config) {
        CollectDropData rule;
        rule.mKind = DROP_KIND_STEP_BONUS;
        rule.mParam1 = 3;
        rule.mParam2 = 5;
        config.mCollectDrops = {rule, rule};
        config.mCollectDropTrigs = {CollectDropTrig{3, 3}, CollectDropTrig{0, 4}, CollectDropTrig{5, 2}};
    });
    Wire();
    // (0, 4) gives no countdown, so (5, 2) pairs with the second rule.
    EXPECT_EQ(mGenerator->GetDropCountdowns(), (std::vector<int32_t>{3, 1}));
    // While no countdown is at zero a new piece is plain and the rules stay as they are.
    PuzzleMovingItemData piece;
    mGenerator->GenerateNewItemData(&piece, 0, 1, nullptr);
    EXPECT_EQ(piece.mAttr, ATTR_NORMAL);
    EXPECT_EQ(mGenerator->GetDropCountdowns(), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(mGenerator->GetDropRules().size(), 2u);
    mGenerator->ProcessStep();
    mGenerator->ProcessStep();
    mGenerator->GenerateNewItemData(&piece, 0, 1, nullptr);
    EXPECT_EQ(piece.mAttr, ATTR_STEP_BONUS);
    EXPECT_EQ(piece.mType, 3);
    EXPECT_EQ(mGenerator->GetDropCountdowns(), (std::vector<int32_t>{1}));
    mGenerator->RollBackGenerateCollect();
    EXPECT_EQ(mGenerator->GetDropCountdowns(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(mGenerator->GetDropRules().size(), 2u);
}

TEST_F(GeneratorTest, InitialFillIsRepeatableAndStartsWithoutALine) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        Build({"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _"});
        // Unset cells again, as a configuration that leaves them to chance gives them.
        for (int32_t r = 0; r < 6; ++r) {
            for (int32_t c = 0; c < 6; ++c) {
                mModel->SetMovingItemType(r, c, MOVING_UNSET);
                mModel->SetMovingItemAttr(r, c, ATTR_NONE);
            }
        }
        Wire();
        PuzzleSrand(99);
        PuzzleChessGeneratorModel fill(mGenerator.get());
        fill.GenerateRandom(mBoard.get(), mModel.get(), &mController);
        mModel->FillBoardWithChessman();
        std::string board;
        for (int32_t r = 0; r < 6; ++r) {
            for (int32_t c = 0; c < 6; ++c) {
                board += std::to_string(Kind(r, c)) + ' ';
                EXPECT_FALSE(mController.CheckJoin(r, c, Kind(r, c))) << r << ',' << c;
            }
        }
        EXPECT_EQ(mGenerator->GetSavedBlock().size(), 3u);
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        EXPECT_TRUE(mResolver.FindActiveItem(pair, &line));
        if (run == 0) first = board;
        EXPECT_EQ(board, first);
    }
}

TEST_F(GeneratorTest, TickBombsCountDownWarnAndGoOff) {
    Build({"0t3 1 2", "1 0t1 0", "2 1 2"});
    Wire();
    mResolver.TickBombStepForword();
    EXPECT_EQ(Piece(0, 0)->mTickBombAttr.mTicksLeft, 2);
    EXPECT_EQ(Points(POINT_TICK_BOMB_STEP).size(), 2u);
    EXPECT_FALSE(BatchesOfType(BATCH_UI_EVENT).empty()) << "the warning";
    EXPECT_TRUE(mResolver.IsIgniteTickBomb(true));
    EXPECT_EQ(Points(POINT_TICK_BOMB_FIRE).size(), 1u);
}

TEST_F(GeneratorTest, ASpawnerColumnRefillsInOnePassWithStackedOrigins) {
    Build({"._+f 1 2", "._ 2 0", "._ 0 1"});
    Wire();
    mResolver.DoDrop(3, DROP_WAY_DOWN);
    for (int32_t r = 0; r < 3; ++r) EXPECT_NE(Kind(r, 0), MOVING_EMPTY) << r;
    ASSERT_FALSE(Piece(2, 0)->mDropPath.empty());
    EXPECT_EQ(Piece(2, 0)->mDropPath.front(), GridPosition(-1, 0));
    EXPECT_EQ(Piece(1, 0)->mDropPath.front(), GridPosition(-2, 0));
    EXPECT_EQ(Piece(0, 0)->mDropPath.front(), GridPosition(-3, 0));
}

TEST_F(GeneratorTest, PossibleMoveSearchPrefersTheTopLeftCellAndDownwardSwaps) {
    // At (0, 1) both swaps make a line; the one down comes first.
    Build({"2 1 0 0", "1 0 2 3", "2 3 1 2"});
    Wire();
    std::vector<GridPosition> pair;
    std::vector<GridPosition> line;
    ASSERT_TRUE(mResolver.FindActiveItem(pair, &line));
    // The 0 at (1, 1) moves up into (0, 1) and completes the top row.
    EXPECT_EQ(pair[0], GridPosition(1, 1));
    EXPECT_EQ(pair[1], GridPosition(0, 1));
    EXPECT_FALSE(mResolver.FindActiveItem(pair, nullptr));
}

// The search gives its last answer again only from the very state it ended on: each change below,
// made straight to the cells, must give what a resolver that never searched finds.
TEST_F(GeneratorTest, PossibleMoveSearchAnswersForTheBoardAsItIsNow) {
    struct Change {
        const char* name;
        std::function<void(PuzzleBoard&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](PuzzleBoard&) {}},
        {"kind", [](PuzzleBoard& b) { b.GetMovingItemData(1, 1)->mType = MOVING_ANIMAL_3; }},
        {"attribute", [](PuzzleBoard& b) { b.GetMovingItemData(0, 2)->mAttr = ATTR_GAS; }},
        {"join mark", [](PuzzleBoard& b) { b.GetMovingItemData(1, 1)->mJoinIndex = 5; }},
        {"cage", [](PuzzleBoard& b) { b.GetPuzzleStaticLayer()->AddItemType(0, 1, STATIC_CAGE, false, false); }},
        // A hairball cleared this move still holds its cell until the move ends.
        {"hairball of this move",
         [](PuzzleBoard& b) {
             b.GetPuzzleStaticLayer()->AddItemType(0, 2, STATIC_MAOQIU_1, false, false);
             b.ClearMaoQiu1(0, 2);
         }},
    };
    for (const Change& change : changes) {
        Build({"2 1 0 0", "1 0 2 3", "2 3 1 2"});
        Wire();
        std::vector<GridPosition> first;
        std::vector<GridPosition> line;
        ASSERT_TRUE(mResolver.FindActiveItem(first, &line));
        change.apply(*mBoard);
        std::vector<GridPosition> again;
        std::vector<GridPosition> againLine;
        const bool found = mResolver.FindActiveItem(again, &againLine);
        PuzzleChessResolver fresh(&mBatches);
        fresh.Init(mBoard.get(), &mController, nullptr);
        std::vector<GridPosition> truth;
        std::vector<GridPosition> truthLine;
        EXPECT_EQ(found, fresh.FindActiveItem(truth, &truthLine)) << change.name;
        EXPECT_EQ(again, truth) << change.name;
        EXPECT_EQ(againLine, truthLine) << change.name;
        if (std::string(change.name) != "nothing") {
            EXPECT_TRUE(truth != first || truthLine != line) << change.name << " changes the answer";
        }
    }
    // A search also sets the position fields of the cells it visits; a cell whose fields were
    // changed since gets them back, as a search would give them.
    Build({"2 1 0 0", "1 0 2 3", "2 3 1 2"});
    Wire();
    std::vector<GridPosition> pair;
    std::vector<GridPosition> line;
    PuzzleMovingItemData* corner = Piece(0, 0);
    ASSERT_TRUE(mResolver.FindActiveItem(pair, &line));
    corner->mRow = 0;
    corner->mCol = 3;
    ASSERT_TRUE(mResolver.FindActiveItem(pair, &line));
    EXPECT_EQ(corner->mCol, 0);
}

// The search's answer is the first pair, rows from the top, each cell's swaps down, right, then its
// special swaps down and right, that the pair checks accept, on boards of few kinds with holes,
// empty cells, specials, gas, collectables, cages and hairballs, one-wide edges among them.
TEST_F(GeneratorTest, PossibleMoveSearchGivesTheFirstPairThePairChecksAccept) {
    const int sizes[][2] = {{1, 1}, {1, 5}, {5, 1}, {2, 2}, {3, 4}, {6, 5}, {9, 9}};
    const char* const pieces[] = {"0", "1", "0", "1", "2", "#", ".", "0v", "1x", "G", "@1", "0+c", "1+m", "2+p1"};
    uint32_t seed = 11;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 16;
    };
    int found = 0;
    for (const auto& size : sizes) {
        for (int round = 0; round < 30; ++round) {
            std::vector<std::string> picture;
            for (int r = 0; r < size[0]; ++r) {
                std::string row;
                for (int c = 0; c < size[1]; ++c) {
                    // Mostly plain pieces of two kinds, so that many pairs line up.
                    const uint32_t pick = next() % 24;
                    row += std::string(c > 0 ? " " : "") + pieces[pick < 10 ? pick % 5 : pick - 10];
                }
                picture.push_back(row);
            }
            SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1] << " round " << round);
            Build(picture);
            Wire();
            // The walk of the checks, each pair asked in order, on a resolver of its own.
            PuzzleChessResolver checks(&mBatches);
            checks.Init(mBoard.get(), &mController, nullptr);
            std::vector<GridPosition> truth;
            std::vector<GridPosition> truthLine;
            for (int32_t r = 0; r < size[0] && truth.empty(); ++r) {
                for (int32_t c = 0; c < size[1] && truth.empty(); ++c) {
                    for (int attempt = 0; attempt < 4 && truth.empty(); ++attempt) {
                        GridPosition p(r, c);
                        GridPosition q = attempt % 2 == 0 ? GridPosition(r + 1, c) : GridPosition(r, c + 1);
                        std::vector<GridPosition> line;
                        const bool accepted =
                            attempt < 2 ? checks.CheckItemExchange(p, q, &line) : checks.CheckSpecialItemExchange(p, q);
                        if (!accepted) continue;
                        truth = {p, q};
                        if (attempt < 2) truthLine = line;
                    }
                }
            }
            std::vector<GridPosition> pair;
            std::vector<GridPosition> line;
            EXPECT_EQ(mResolver.FindActiveItem(pair, &line), !truth.empty());
            EXPECT_EQ(pair, truth);
            EXPECT_EQ(line, truthLine);
            found += truth.empty() ? 0 : 1;
        }
    }
    // Both answers occur among the boards.
    EXPECT_GT(found, 20);
    EXPECT_LT(found, 210);
}

TEST_F(GeneratorTest, ABigObjectFillsASingleIceBlock) {
    Build({"0+i 1+i 0+i 1+i 0+i 2", "1+i 0+i 1+i 0+i 1+i 2", "2+i 3+i 2+i 3+i 2+i 0", "3 4 3 4 3 1"});
    Wire();
    mGenerator->FindAllIceArea();
    ASSERT_FALSE(mGenerator->GetIceAreas().empty());
    const IceArea& area = mGenerator->GetIceAreas().front();
    EXPECT_EQ(area.mType, ICE_COLLECT_BIG);
    EXPECT_EQ(area.mRows, 3);
    EXPECT_EQ(area.mCols, 5);
    std::unique_ptr<CollectUnderIce> object(new CollectUnderIce());
    object->mType = ICE_COLLECT_BIG;
    Statics()->PushCollectUnderIce(std::move(object));
    mGenerator->PushAllCollectUnderIceArea();
    const CollectUnderIce* placed = Statics()->GetCollectUnderIce(0);
    EXPECT_EQ(placed->mRow, 0);
    EXPECT_EQ(placed->mCol, 0);
    EXPECT_TRUE(placed->mLying);
    mGenerator->RandomSetCollectUnderIceArea();
    EXPECT_EQ(placed->mRow, 0);
    EXPECT_EQ(placed->mCol, 0);
    EXPECT_TRUE(placed->mLying);
}

TEST(WeekGameBossTest, AngerDizzinessFlightsAndAnEmptySkillList) {
    RecordOperate::GetInstance()->SetCloseBatchFlag(false);
    AnimationBatchManager batches(nullptr);
    WeekGameAI boss(100, nullptr, &batches);
    boss.AddApplyChessType(MOVING_ANIMAL_1);
    boss.ProcessStep();
    batches.CreateCrushLittleBatch(batches.GetIncrementCrushLittleBatchIndex(), BatchParentRelationStruct(),
                                   BATCH_CRUSH, false);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(boss.GenerateBullet(1, 0, 0, MOVING_ANIMAL_1, ATTR_NORMAL), 1);
    EXPECT_EQ(boss.GenerateBullet(1, 0, 0, MOVING_ANIMAL_2, ATTR_NORMAL), 0);
    int flights = 0;
    for (const OneAnimationBatch& batch : batches.GetBatches()) flights += batch.mType == BATCH_BULLET ? 1 : 0;
    EXPECT_EQ(flights, 5);
    EXPECT_EQ(boss.GetComputer()->GetCurrentHealth(), 94);
    boss.PatchCrashEnd();
    for (int i = 0; i < 10; ++i) boss.GenerateBullet(1, 0, 0, MOVING_ANIMAL_1, ATTR_NORMAL);
    boss.StepAttackEnd();  // 16 hits in the step: dizzy
    EXPECT_EQ(boss.GetComputer()->GetStatus(), WEEK_BOSS_DIZZY);
    for (int step = 0; step < 10; ++step) {
        boss.ProcessStep();
        boss.StepAttackEnd();  // the countdown runs out with no skill to use
    }
    WeekGameBossComputer computer(nullptr);
    computer.Init(100);
    for (int i = 0; i < 69; ++i) computer.AttackBoss();
    EXPECT_EQ(computer.GetStatus(), WEEK_BOSS_NORMAL);
    computer.AttackBoss();
    EXPECT_EQ(computer.GetStatus(), WEEK_BOSS_ANGRY);
    computer.StepStart();
    for (int i = 0; i < 15; ++i) computer.AttackBoss();
    computer.StepEnd();
    EXPECT_NE(computer.GetStatus(), WEEK_BOSS_DIZZY) << "15 hits are not enough";
}

}  // namespace test
}  // namespace VeyGame
