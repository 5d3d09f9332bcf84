/*
 * These tests hit obstacles one cell at a time and check what is left, what PuzzleCompute counts
 * and which animation points appear. NewRound opens a crush batch and forgets which hairballs and
 * wrappers were already hit; Hit and Match then mark cells in that batch. Obstacles react while a
 * cell is being marked, but marked pieces empty only in StartItemCrushAction, and some effects
 * wait for a further call made after the crush. Build starts a new board within a test, and
 * NewRound follows it before the next hits.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelBoardFixture.h"

namespace VeyGame {
namespace {

using test::LevelBoardTest;

// Holds the batch and pack of the current round. Hit and Match use both, so NewRound has to run
// before them.
class ObstacleHitTest : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        mBatch = 0;
    }
    /// A fresh crush batch for the next hits.
    void NewRound() {
        // These two lists remember hairballs and wrappers hit in this round. Clearing them is what
        // lets the same cell lose another layer in the next one.
        mBoard->ClearTempMaoQiuVec();
        mBoard->ClearTempCandyPaperVec();
        mBatch = mBatches.GetIncrementCrushLittleBatchIndex();
        // The index is only a number until this call; the batch must exist before hits write
        // points into it.
        mBatches.CreateCrushLittleBatch(mBatch, BatchParentRelationStruct(), BATCH_CRUSH, false);
        mPack = mBoard->GetMovingItemResolvePack();
    }
    // Marks one cell with the given attack. The result is true when the piece itself will be
    // crushed, and false when a cage or a cleared hairball's lock keeps it.
    bool Hit(int32_t row, int32_t col, int32_t attack) {
        return mBoard->MarkMovingItemJoin(MakeLbi(0, mBatch, 0), mPack, mBoard->GetMovingItemCurJoinIndex(), row, col,
                                          attack, true);
    }
    /// Marks a line of three on the given cells, as a match does.
    void Match(const std::vector<GridPosition>& cells) {
        // Read once before the loop, so all cells of the line carry the same join index and count
        // as one group.
        const int32_t join = mBoard->GetMovingItemCurJoinIndex();
        for (const GridPosition& cell : cells) {
            mBoard->MarkMovingItemJoin(MakeLbi(0, mBatch, 0), mPack, join, cell.mRow, cell.mCol, ATTACK_MATCH, true);
        }
    }
    // Collects the old and new static types of one cell in the order the points were recorded, so
    // a test can check each step of a change.
    std::vector<std::pair<int32_t, int32_t>> StaticChanges(int32_t row, int32_t col) const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const OnePointAnimation& point : Points(POINT_STATIC_CHANGE)) {
            if (point.mStaticChange.mRow == row && point.mStaticChange.mCol == col) {
                out.emplace_back(point.mStaticChange.mOldType, point.mStaticChange.mNewType);
            }
        }
        return out;
    }
    PuzzleCompute* Compute() { return PuzzleCompute::GetInstance(); }

    // Batch index that the next hits write their points to.
    int32_t mBatch = 0;
    int32_t mPack = 0;
};

// Ice counts toward the total only when its last level goes: \"1+i\" ends bare and counts 1, while
// \"1+I\" still has ice left and counts 0.
TEST_F(ObstacleHitTest, IceUnderACrushedPieceLosesOneLevel) {
    struct Case {
        const char* cell;
        int32_t left;  // the static type left, 0 for none
        int32_t iceCounted;
    } cases[] = {{"1+i", STATIC_NONE, 1}, {"1+I", STATIC_ICE, 0}, {"1", STATIC_NONE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Build({std::string(c.cell) + " 2 3"});
        NewRound();
        EXPECT_TRUE(Hit(0, 0, ATTACK_MATCH));
        EXPECT_EQ(Has(0, 0, STATIC_ICE), c.left == STATIC_ICE);
        EXPECT_EQ(Compute()->GetCurrentIceCount(), c.iceCounted);
    }
}

// An object under two cells is collected when the ice is gone from both. Cell (0, 0) has two
// levels and (0, 1) one, so three hits are needed, and the total ends at two cells of ice.
TEST_F(ObstacleHitTest, FrozenObjectIsFreedWithTheIceOverItsLastCell) {
    Build({"1+I 2+i 3", "2 3 4"});
    auto object = std::make_unique<CollectUnderIce>();
    object->mType = ICE_COLLECT_SMALL;
    // Hands the object over to the static layer; the calls after it address it by index 0.
    Statics()->PushCollectUnderIce(std::move(object));
    Statics()->SetCollectUnderIceValue(0, 0, 0, true);  // lying: cells (0,0) and (0,1)
    Statics()->AddAllCollectUnderIce();
    EXPECT_TRUE(Has(0, 1, STATIC_ICE_WITH_BEAR_UNDER));

    NewRound();
    Hit(0, 0, ATTACK_MATCH);  // deep ice over the object becomes ice over it
    EXPECT_TRUE(Has(0, 0, STATIC_ICE_WITH_BEAR_UNDER));
    EXPECT_EQ(StaticChanges(0, 0),
              (std::vector<std::pair<int32_t, int32_t>>{{STATIC_DEEP_ICE, STATIC_ICE_WITH_BEAR_UNDER}}));
    Hit(0, 1, ATTACK_MATCH);
    // Cell (0, 1) is free now, but ice still covers (0, 0), so the object stays.
    EXPECT_EQ(Compute()->GetCurrentCollectUnderIceCount(), 0);
    mController.StartItemCrushAction();
    // The crush emptied this cell and nothing refills it here, so a piece is put back by hand for
    // the last hit.
    Piece(0, 0)->mType = 1;
    Piece(0, 0)->mAttr = ATTR_NORMAL;
    NewRound();
    Hit(0, 0, ATTACK_MATCH);
    EXPECT_EQ(Compute()->GetCurrentCollectUnderIceCount(), 1);
    EXPECT_EQ(Compute()->GetCurrentIceCount(), 2);
}

// The cage takes the hit and the piece stays, so only the two free pieces of the line are counted.
// The box under the caged cell shows whether the hit also spreads to neighbours: match and gas
// take one of its two layers, vertical wave and bomb leave it whole.
TEST_F(ObstacleHitTest, CagedPieceIsFreedNotCrushedAndOnlyAMatchReachesItsNeighbours) {
    struct Case {
        int32_t attack;
        bool neighbourBoxHit;
    } cases[] = {{ATTACK_MATCH, true}, {ATTACK_GAS, true}, {ATTACK_VERTICAL_WAVE, false}, {ATTACK_BOMB, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        Build({"1 1 1+c", "2 3 _+k2"});
        NewRound();
        Match({{0, 0}, {0, 1}});
        EXPECT_FALSE(Hit(0, 2, c.attack));
        mController.StartItemCrushAction();
        EXPECT_EQ(Kind(0, 2), 1);
        EXPECT_FALSE(Has(0, 2, STATIC_CAGE));
        EXPECT_EQ(Compute()->GetCurrentCageCount(), 1);
        EXPECT_EQ(Compute()->GetCurrentHuliCount(), 2);
        EXPECT_EQ(Has(1, 2, STATIC_BOX), c.neighbourBoxHit);
        EXPECT_EQ(Has(1, 2, STATIC_BOX_TWO), !c.neighbourBoxHit);
    }
}

// Each hit has its own round and turns the box into the next lower type. Box count, crush count
// and notice come once, with the last layer, not once a layer.
TEST_F(ObstacleHitTest, FourLevelBoxTakesFourHitsThenEmptiesItsCell) {
    Build({"1 2 3", "2 _+k4 4"});
    const int32_t levels[] = {STATIC_BOX_THREE, STATIC_BOX_TWO, STATIC_BOX, STATIC_NONE};
    for (int32_t expected : levels) {
        NewRound();
        Hit(1, 1, ATTACK_HORIZONTAL_WAVE);
        // Checks all four box bits, so an old level left beside the new one would fail. In the
        // last round none may be set.
        for (int32_t box : {STATIC_BOX_FOUR, STATIC_BOX_THREE, STATIC_BOX_TWO, STATIC_BOX}) {
            EXPECT_EQ(Has(1, 1, box), box == expected) << box;
        }
    }
    EXPECT_EQ(Kind(1, 1), MOVING_EMPTY);
    EXPECT_EQ(Compute()->GetCurrentBoxCount(), 1);
    EXPECT_EQ(mBoard->GetStaticCrushCount(), 1);
    EXPECT_EQ(mAI.mStaticNotices, (std::vector<int32_t>{STATIC_BOX}));
}

// The same board is hit twice by different attacks: a wave reaches only the box beside its cell, a
// match also reaches clods and bombs.
TEST_F(ObstacleHitTest, WaveCrushHitsNeighbouringBoxesButNotMushroomsClodsOrBombs) {
    const std::vector<std::string> picture = {"1 _+k1 3", "2 _+R30 U1", "3 _+T 5"};
    Build(picture);
    NewRound();
    EXPECT_TRUE(Hit(0, 0, ATTACK_VERTICAL_WAVE));
    EXPECT_FALSE(Has(0, 1, STATIC_BOX));
    EXPECT_TRUE(Hit(1, 0, ATTACK_VERTICAL_WAVE));
    EXPECT_TRUE(Hit(2, 2, ATTACK_VERTICAL_WAVE));
    // A mushroom gets its attach data when it is first attacked, so a null pointer here means the
    // wave did not touch it.
    EXPECT_EQ(mBoard->GetAttachData(1, 1), nullptr);
    EXPECT_EQ(Kind(1, 2), MOVING_CLODS_1);
    EXPECT_TRUE(Has(2, 1, STATIC_BOMB));

    // A match beside them reaches the clod and the bomb, whose blast reaches the mushroom.
    Build(picture);
    NewRound();
    Hit(2, 2, ATTACK_MATCH);
    EXPECT_EQ(Kind(1, 2), MOVING_CLODS_0);
    EXPECT_NE(Piece(1, 2)->mJoinIndex, 0);
    EXPECT_FALSE(Has(2, 1, STATIC_BOMB));
    ASSERT_NE(mBoard->GetAttachData(1, 1), nullptr);
    // The bomb at (2, 1) takes 10 from the mushroom above it: 30 - 10 = 20.
    EXPECT_EQ(mBoard->GetAttachData(1, 1)->mHitPointsLeft, 20);
}

// Both neighbours of the wrapped cell are crushed in one round, yet only one of its two layers
// goes. The second needs a new round, and the wrapper is counted when that last layer is gone.
TEST_F(ObstacleHitTest, CandyWrapperLosesOneLayerARound) {
    Build({"1 2 4+p2 3 1", "2 3 4 5 2"});
    NewRound();
    Hit(0, 1, ATTACK_MATCH);
    Hit(0, 3, ATTACK_MATCH);
    EXPECT_TRUE(Has(0, 2, STATIC_CANDY_PAPER_1));
    NewRound();
    Hit(0, 2, ATTACK_VERTICAL_WAVE);
    EXPECT_FALSE(Has(0, 2, STATIC_CANDY_PAPER_1));
    EXPECT_EQ(Compute()->GetCurrentCandyPaperCount(), 1);
    // Gas does not unwrap a wrapped cell it takes.
    Build({"1+p1 2 3"});
    NewRound();
    Hit(0, 0, ATTACK_GAS);
    EXPECT_TRUE(Has(0, 0, STATIC_CANDY_PAPER_1));
}

// A small hairball goes at once. A big one stays on the board and is put on a list for a later
// split.
TEST_F(ObstacleHitTest, HairballsSmallGoAndBigWaitForTheirSplit) {
    Build({"1+m 2+M 3", "1 2 3"});
    NewRound();
    Hit(0, 0, ATTACK_MATCH);
    EXPECT_FALSE(Has(0, 0, STATIC_MAOQIU_1));
    EXPECT_EQ(Compute()->GetCurrentMaoQiuCount(), 1);
    // The cleared cell is locked for the rest of the round.
    EXPECT_FALSE(Hit(0, 0, ATTACK_MATCH));
    EXPECT_EQ(Piece(0, 0)->mJoinIndex, 0);
    Hit(0, 1, ATTACK_MATCH);
    // A match beside or on the big hairball does not queue it; the hurricane does, and the further
    // gas hit leaves a single entry.
    EXPECT_TRUE(mBoard->GetMaoQiuSplitVec().empty());
    Hit(0, 1, ATTACK_HURRICANE);
    Hit(0, 1, ATTACK_GAS_TO_GAS);
    EXPECT_EQ(mBoard->GetMaoQiuSplitVec(), (std::vector<GridPosition>{{0, 1}}));
    EXPECT_TRUE(Has(0, 1, STATIC_MAOQIU_2));
}

// The loss depends on the attack: 3 for a match, 10 for a hurricane, 20 for a big hurricane.
// ATTACK_GAS_AND_SPECIAL takes nothing and reports false.
TEST_F(ObstacleHitTest, MushroomLosesHitPointsByAttackAndGoesAfterTheCrush) {
    struct Case {
        int32_t attack;
        int32_t left;
        bool attacked;
    } cases[] = {{ATTACK_MATCH, 27, true},
                 {ATTACK_HURRICANE, 20, true},
                 {ATTACK_BIG_HURRICANE, 10, true},
                 {ATTACK_GAS_AND_SPECIAL, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        Build({"1 _+R30 3"});
        NewRound();
        EXPECT_EQ(mBoard->AttackMushroom(mBatch, 0, 1, c.attack), c.attacked);
        ASSERT_NE(mBoard->GetAttachData(0, 1), nullptr);
        EXPECT_EQ(mBoard->GetAttachData(0, 1)->mHitPointsLeft, c.left);
    }
    // A plain match beside it takes 3, shown as a red number.
    Build({"1 _+R30 3"});
    NewRound();
    Hit(0, 0, ATTACK_MATCH);
    EXPECT_EQ(mBoard->GetAttachData(0, 1)->mHitPointsLeft, 27);
    EXPECT_TRUE(mBoard->GetAttackMushroom());
    std::vector<Any> args;
    bool block = true;
    const std::vector<OnePointAnimation> events = Points(POINT_UI_EVENT);
    ASSERT_EQ(events.size(), 1u);
    mBatches.GetUIEventDataByType(events[0].mUIEvent.mPointId, UI_EVENT_SHOW_NUMBER, args, block);
    // Fixes the number of arguments before two of them are read by index.
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[2].get<int32_t>(), 3);
    EXPECT_EQ(args[4].get<float>(), 0.0f);

    // At 0 it goes after the crush, counted once.
    Build({"1 _+R20 3"});
    NewRound();
    mBoard->AttackMushroom(mBatch, 0, 1, ATTACK_BIG_HURRICANE);
    // The mushroom has 20 - 20 = 0 hit points but stays until the call after the crush. That call
    // is made twice to show that a mushroom already gone is not counted again.
    EXPECT_TRUE(Has(0, 1, STATIC_MUSHROOM));
    mBoard->AttackMushroomAfterCrush();
    mBoard->AttackMushroomAfterCrush();
    EXPECT_FALSE(Has(0, 1, STATIC_MUSHROOM));
    EXPECT_EQ(Kind(0, 1), MOVING_EMPTY);
    EXPECT_EQ(Compute()->GetCurrentMushroomCount(), 1);
    EXPECT_EQ(mBoard->GetStaticCrushCount(), 1);
}

// The free neighbours are searched clockwise starting above the mushroom. The piece in the chosen
// cell is replaced, so its kind becomes MOVING_NONE.
TEST_F(ObstacleHitTest, MushroomsGrowALittleOneClockwiseFromTheTopInAQuietRound) {
    Build({"1 2+c 3", "4 _+R30 5", "2 3 4"});
    NewRound();
    mBoard->CreateLittleMushroomInBoard(mBatch, mBatch);
    EXPECT_TRUE(Has(0, 2, STATIC_LITTLE_MUSHROOM));  // the top is caged, the top right is free
    EXPECT_EQ(Kind(0, 2), MOVING_NONE);
    ASSERT_EQ(Points(POINT_MUSHROOM_SPAWN).size(), 1u);
    EXPECT_EQ(Points(POINT_MUSHROOM_SPAWN)[0].mMushroomSpawn.mValue, 30);

    // After a round with a mushroom hit nothing grows; a mushroom among cages grows nothing.
    Build({"1 2 3", "4 _+R30 5", "2 3 4"});
    // Stands in for a round in which a mushroom was hit. No round is opened here, so any batch
    // found would come from the growth itself.
    mBoard->SetAttackMushroom(true);
    mBoard->CreateLittleMushroomInBoard(0, 0);
    EXPECT_TRUE(mBatches.GetBatches().empty());
    Build({"1+c 2+c 3+c", "4+c _+R30 5+c", "2+c 3+c 4+c"});
    mBoard->CreateLittleMushroomInBoard(0, 0);
    EXPECT_TRUE(mBatches.GetBatches().empty());
}

// A hit only notes the pot in the water list; the piece below changes later, in
// CreateWaterAfterCrush, which also empties the list.
TEST_F(ObstacleHitTest, CandyPotPoursOnceARoundAndTurnsThePieceBelowIntoCollectableTwo) {
    Build({"1 _+P 3", "2 4 1", "3 1+c 2"});
    NewRound();
    Hit(0, 1, ATTACK_HORIZONTAL_WAVE);
    Hit(0, 1, ATTACK_VERTICAL_WAVE);
    // Two hits in one round leave one entry, so the pot pours once.
    EXPECT_EQ(mBoard->GetWaterVec().size(), 1u);
    mBoard->CreateWaterAfterCrush();
    EXPECT_EQ(Kind(1, 1), MOVING_COLLECT_2);
    EXPECT_EQ(Attr(1, 1), ATTR_COLLECT_2);
    EXPECT_TRUE(Piece(1, 1)->mNewCollect);
    ASSERT_EQ(Points(POINT_WATER).size(), 1u);
    EXPECT_EQ(Points(POINT_WATER)[0].mMoving.mOldType, 4);
    EXPECT_TRUE(mBoard->GetWaterVec().empty());

    // A pot above a caged piece does not pour.
    Build({"1 2 3", "2 _+P 1", "3 1+c 2"});
    NewRound();
    Hit(1, 1, ATTACK_MATCH);
    EXPECT_TRUE(mBoard->GetWaterVec().empty());
}

// A blast covers the bomb's own row and the two rows above it, and two columns to each side, cut
// off at the board's edge. It does not reach below the bomb.
TEST_F(ObstacleHitTest, BombBlastIsClippedAtTheEdgesAndSetsOffBombsInside) {
    // Bomb in row 5, column 0 of a 9-column page; a second bomb inside its blast.
    std::vector<std::string> picture;
    for (int r = 0; r < 6; ++r) {
        std::string line;
        for (int c = 0; c < 9; ++c) {
            if ((r == 5 && c == 0) || (r == 3 && c == 2)) {
                line += "_+T ";
            } else {
                line += std::to_string((r + c) % 5 + 1) + " ";
            }
        }
        picture.push_back(line);
    }
    Build(picture);
    NewRound();
    EXPECT_TRUE(mBoard->TriggerBomb(MakeLbi(0, mBatch, 0), mPack, 0, 5, 0));
    // Any join index other than 0 means a blast marked the piece. The lambda looks the piece up at
    // each call, so it also works for the board built later in this test.
    const auto joined = [this](int r, int c) { return Piece(r, c)->mJoinIndex != 0; };
    // First blast: rows 3 to 5, columns 0 to 2.
    EXPECT_TRUE(joined(5, 1));
    EXPECT_TRUE(joined(3, 0));
    EXPECT_FALSE(joined(5, 3));
    // Second blast from (3,2): rows 1 to 3, columns 0 to 4.
    EXPECT_TRUE(joined(1, 4));
    EXPECT_TRUE(joined(3, 4));
    EXPECT_FALSE(joined(0, 2));
    EXPECT_FALSE(joined(2, 5));
    EXPECT_FALSE(Has(3, 2, STATIC_BOMB));
    EXPECT_EQ(Compute()->GetExplodedBoobCount(), 2);
    EXPECT_TRUE(mAI.mBombExploded);
    EXPECT_TRUE(mBoard->GetBombWentOff());
    int sweetRings = 0;
    for (const auto& pack : Moving()->GetResolveDatas()) {
        // Adds 1 for each resolve entry of this type in any pack; two bombs must give two.
        for (const PuzzleResolveData& data : pack.second) sweetRings += data.mComputeType == COMPUTE_SWEET_RING;
    }
    EXPECT_EQ(sweetRings, 2);

    // A bomb in row 1 blasts rows 0 and 1 only.
    Build({"1 2 3", "2 _+T 4", "3 4 5"});
    NewRound();
    mBoard->TriggerBomb(MakeLbi(0, mBatch, 0), mPack, 0, 1, 1);
    EXPECT_TRUE(joined(0, 0));
    EXPECT_TRUE(joined(1, 2));
    EXPECT_FALSE(joined(2, 1));
}

// A collectable leaves the board only on an exit, and either exit token will do. A collectable
// elsewhere and a plain piece on an exit give neither a point nor a count.
TEST_F(ObstacleHitTest, CollectablesAreCollectedOnAnyExit) {
    struct Case {
        const char* cell;
        bool collected;
    } cases[] = {{"@1+e", true}, {"@1+w", true}, {"@2+w", true}, {"@1", false}, {"1+e", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Build({std::string(c.cell) + " 2 3"});
        NewRound();
        EXPECT_EQ(mBoard->CollectSomething(mBatch, 0, 0, Piece(0, 0)), c.collected);
        EXPECT_EQ(Points(POINT_COLLECT).size(), c.collected ? 1u : 0u);
        EXPECT_EQ(Compute()->GetCurrentCollect1Count() + Compute()->GetCurrentCollect2Count(), c.collected ? 1 : 0);
    }
}

// The same gift of type 6 with 2 items is hit by a match and by ATTACK_LAST_BLIK. The match adds
// both items to the stage's gifts, the other attack adds none.
TEST_F(ObstacleHitTest, GiftsAreUnpackedExceptByTheEndOfStageBonus) {
    for (int32_t attack : {ATTACK_MATCH, ATTACK_LAST_BLIK}) {
        SCOPED_TRACE(attack);
        Build({"1 2 3"});
        // The gift counts live in a singleton that outlasts the board, so they are cleared for
        // each attack.
        PuzzleGameData::GetInstance()->ClearStageGiftItemData();
        Piece(0, 0)->mAttr = ATTR_GIFT;
        Piece(0, 0)->mGiftAttr.mGiftType = 6;
        Piece(0, 0)->mGiftAttr.mGiftCount = 2;
        NewRound();
        Hit(0, 0, attack);
        EXPECT_EQ(PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(6), attack == ATTACK_MATCH ? 2 : 0);
    }
}

}  // namespace
}  // namespace VeyGame
