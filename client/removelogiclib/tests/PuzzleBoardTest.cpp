/*
 * Exercises board operations such as props, reshuffling, rollback, swaps and boss skills on small
 * layouts written as strings, one token per cell. A test calls Build, may adjust pieces through
 * Piece, runs an operation on mBoard, then reads the outcome from the cells or from the animation
 * batches. Where an operation picks cells at random, the layout leaves few candidates or the
 * checks hold for whichever is picked. DrawsOf also pins how much of the shared random sequence an
 * operation uses up.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelBoardFixture.h"

namespace VeyGame {
namespace {

using test::LevelBoardTest;

class PuzzleBoardTest : public LevelBoardTest {
protected:
    /// How many level draws `action` takes, measured against a reseeded generator.
    int DrawsOf(const std::function<void()>& action) {
        // The value drawn right after the action marks its place in the sequence, so its index in
        // a replay from the same seed is the number of draws: after two draws, next is the third
        // value and matches at n = 2. At most 15 draws can be recognised. The generator is left
        // partly advanced.
        PuzzleSrand(99);
        action();
        const int32_t next = PuzzleRand();
        PuzzleSrand(99);
        for (int n = 0; n < 16; ++n) {
            if (PuzzleRand() == next) return n;
        }
        return -1;
    }
};

TEST_F(PuzzleBoardTest, WavePropChoosesItsDirectionFromItsKind) {
    struct Case {
        int32_t kind;
        int draws;
    } cases[] = {{2, 1}, {1, 1}, {5, 1}, {0, 2}};
    // With a single free piece on the board, kinds 1, 2 and 5 cost one draw; kind 0 costs a second
    // one to settle the direction.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Build({"1 # #"});
        EXPECT_EQ(DrawsOf([&] { mBoard->ApplyAddWaveProp(c.kind); }), c.draws);
        if (c.kind == 2) {
            EXPECT_EQ(Attr(0, 0), ATTR_VERTICAL_WAVE);
        } else if (c.kind != 0) {
            EXPECT_EQ(Attr(0, 0), ATTR_HORIZONTAL_WAVE);
        } else {
            // The direction is taken from the first of the two draws, so replaying the seed gives
            // the same value: odd means horizontal. Swapping the order of the draws could break
            // this check.
            PuzzleSrand(99);
            EXPECT_EQ(Attr(0, 0), PuzzleRand() % 2 == 1 ? ATTR_HORIZONTAL_WAVE : ATTR_VERTICAL_WAVE);
        }
    }
}

TEST_F(PuzzleBoardTest, SpecialPropPrefersFreePlainPiecesAndFallsBackToHeldOnes) {
    // Only caged plain pieces: one of them is converted.
    Build({"1+c 2x 3t4 #", "2+c 3b2 @1 U0"});
    // Either caged plain piece may be drawn. The tick bomb and the time bonus are not caged, yet
    // they are no candidates and must keep their attributes.
    mBoard->ApplyAddHurricanProp();
    EXPECT_TRUE(Attr(0, 0) == ATTR_HURRICANE || Attr(1, 0) == ATTR_HURRICANE);
    EXPECT_EQ(Attr(0, 2), ATTR_TICK_BOMB);
    EXPECT_EQ(Attr(1, 1), ATTR_TIME_BONUS);

    // Only specials and bonus pieces: nothing changes and nothing is drawn.
    Build({"1v 2x 3t4 4s2"});
    EXPECT_EQ(DrawsOf([this] { mBoard->ApplyAddGasProp(); }), 0);
    EXPECT_EQ(Kind(0, 0), 1);

    // Gas makes the chosen piece gas, whatever its animal was.
    Build({"3 # #"});
    mBoard->ApplyAddGasProp();
    EXPECT_EQ(Kind(0, 0), MOVING_GAS);
    EXPECT_EQ(Attr(0, 0), ATTR_GAS);
}

TEST_F(PuzzleBoardTest, ReshuffleKeepsHeldPiecesAndMovesFreeSpecials) {
    // Of 16 cells, the caged hurricane at (1, 0) and the collect piece at (2, 0) stay put. The
    // free special may land on any of the other 14 and keeps its kind, which leaves 13 cells
    // unset.
    Build({"1 2 3 5", "2x+c 3 5 1", "@1 4x 1 2", "4 1 2 3"});
    EXPECT_FALSE(mBoard->ReArrangeMovingLayer());
    EXPECT_EQ(Attr(1, 0), ATTR_HURRICANE);
    EXPECT_FALSE(Piece(1, 0)->mArrangeFlag);
    EXPECT_EQ(Kind(2, 0), MOVING_COLLECT_1);
    EXPECT_FALSE(Piece(2, 0)->mArrangeFlag);
    ASSERT_EQ(mBoard->GetSpecialList().size(), 1u);
    int placed = 0;
    int freed = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if ((r == 1 && c == 0) || (r == 2 && c == 0)) continue;
            if (Attr(r, c) == ATTR_HURRICANE) {
                ++placed;
                EXPECT_EQ(Kind(r, c), 4);
                EXPECT_FALSE(Piece(r, c)->mArrangeFlag);
            } else {
                ++freed;
                EXPECT_EQ(Kind(r, c), MOVING_UNSET);
                EXPECT_EQ(Attr(r, c), ATTR_NORMAL);
            }
        }
    }
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(freed, 13);

    // Two specials with only two free cells side by side end up adjacent.
    Build({"1v 2h #"});
    EXPECT_TRUE(mBoard->ReArrangeMovingLayer());
}

TEST_F(PuzzleBoardTest, BoughtStepsTopUpEveryTickBombToItsMaximum) {
    Build({"1t10 2 3", "4 5 1"});
    // One bomb stays below its maximum and the other would pass it: 2 + 5 = 7, while 8 + 5 = 13 is
    // cut to 10.
    Piece(0, 0)->mTickBombAttr.mTicksLeft = 2;
    Piece(1, 2)->mAttr = ATTR_TICK_BOMB;
    Piece(1, 2)->mTickBombAttr.Initial(10, 8);
    mBoard->BuyStepToAddAllTickBombTick(5);
    EXPECT_EQ(Piece(0, 0)->mTickBombAttr.mTicksLeft, 7);
    EXPECT_EQ(Piece(1, 2)->mTickBombAttr.mTicksLeft, 10);
    const OneAnimationBatch* batch = BatchOfType(BATCH_TICK_BOMB_ADD);
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->mParents.empty());
    ASSERT_EQ(batch->mPoints.size(), 2u);
    EXPECT_EQ(batch->mPoints[1].mMoving.mTickCount, 10);

    Build({"1 2 3"});
    // Without any bomb the batch is still created, so code that reads it must accept an empty
    // point list.
    mBoard->BuyStepToAddAllTickBombTick(5);
    ASSERT_NE(BatchOfType(BATCH_TICK_BOMB_ADD), nullptr);
    EXPECT_TRUE(BatchOfType(BATCH_TICK_BOMB_ADD)->mPoints.empty());
}

TEST_F(PuzzleBoardTest, RollbackRestoresLayersAndMushroomHitPoints) {
    Build({"1 _+R30 2 _+R30 3+i"});
    // This hit comes before the save and must survive the rollback: 30 - 3 = 27. The later hits,
    // the changed kind and the cleared ice must be undone.
    mBoard->AttackMushroom(0, 0, 1, ATTACK_MATCH);
    mBoard->EnableRollBack();
    mBoard->BackOneStep();
    mBoard->AttackMushroom(0, 0, 1, ATTACK_MATCH);
    mBoard->AttackMushroom(0, 0, 3, ATTACK_MATCH);
    Piece(0, 0)->mType = 4;
    mBoard->ClearIceWithOutBearUnder(0, 0, 4);
    mBoard->RollBackLayer();
    mBoard->RollBackMushRoomBlood();
    EXPECT_EQ(mBoard->GetAttachData(0, 1)->mHitPointsLeft, 27);
    EXPECT_EQ(mBoard->GetAttachData(0, 3)->mHitPointsLeft, 30);
    EXPECT_EQ(Kind(0, 0), 1);
    EXPECT_TRUE(Has(0, 4, STATIC_ICE));
    // Rolling back does not use up the permission; it lasts until DisableRollBack.
    EXPECT_TRUE(mBoard->CanRollBack());
    mBoard->DisableRollBack();
    EXPECT_FALSE(mBoard->CanRollBack());
}

TEST_F(PuzzleBoardTest, MovesHoldsAndReshuffles) {
    Build({". U1 1+m 2+c 3+p1 _+k1 _+P _+R30 _+r _+T #"});
    struct Case {
        int col;
        bool canMove;
        bool canFall;
        bool reshuffles;
    } cases[] = {{0, true, true, false},   {1, false, false, false}, {2, false, true, false},  {3, false, false, false},
                 {4, false, false, false}, {5, false, false, false}, {6, false, false, false}, {7, false, false, false},
                 {8, false, false, false}, {9, false, false, false}, {10, false, false, false}};
    // A free plain piece takes part in a reshuffle; one under a hairball does not.
    EXPECT_TRUE(mBoard->NeedReArrange(1, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        // The last argument separates moving from falling. Column 2, the piece under a hairball,
        // is the case where they differ: it falls but cannot be moved.
        EXPECT_EQ(mBoard->CanMove(0, c.col, false), c.canMove);
        EXPECT_EQ(mBoard->CanMove(0, c.col, true), c.canFall);
        EXPECT_EQ(mBoard->NeedReArrange(Kind(0, c.col), 0, c.col), c.reshuffles);
    }
    // The row has columns 0 to 10, so 11 lies outside the board and is refused.
    EXPECT_FALSE(mBoard->CanMove(0, 11, true));
    EXPECT_TRUE(mBoard->IsbottomGrid(0, 3, DROP_WAY_DOWN));
    EXPECT_TRUE(mBoard->IsbottomGrid(0, 3, DROP_WAY_UP));
    EXPECT_FALSE(mBoard->IsbottomGrid(0, 3, 7));
}

TEST_F(PuzzleBoardTest, TestExchangeSwapsOnlyThePieces) {
    Build({"1t5 2 .", "3 4 5"});
    // The join index belongs to the cell and stays at (0, 0), while the kind and the tick count
    // travel with the piece.
    Piece(0, 0)->mJoinIndex = 4;
    EXPECT_TRUE(mBoard->TestExchangeItem({0, 0}, {0, 1}));
    EXPECT_EQ(Kind(0, 1), 1);
    EXPECT_EQ(Piece(0, 1)->mTickBombAttr.mTicksLeft, 5);
    EXPECT_EQ(Piece(0, 0)->mJoinIndex, 4);
    EXPECT_FALSE(mBoard->TestExchangeItem({0, 1}, {0, 2}));
    EXPECT_EQ(Kind(0, 1), 1);
}

TEST_F(PuzzleBoardTest, BossThrowsOnlyOntoFreeAnimalsAndReplacesOnlyWithBoxesOrMushrooms) {
    Build({"1+c 2 #", "3+c @1 5"});
    // Three cages are asked for, but only (0, 1) and (1, 2) hold free animals, so two are thrown.
    mBoard->WeekGameSkill_ThrowStaticItem(STATIC_CAGE, 3);
    EXPECT_TRUE(Has(0, 1, STATIC_CAGE));
    EXPECT_TRUE(Has(1, 2, STATIC_CAGE));
    EXPECT_FALSE(Has(1, 1, STATIC_CAGE));
    const std::vector<const OneAnimationBatch*> rays = BatchesOfType(BATCH_RAY);
    ASSERT_EQ(rays.size(), 4u);  // a ray and its hit per cell
    EXPECT_EQ(rays[2]->mParents[0].mParentBatchId, rays[0]->mBatchId);
    EXPECT_EQ(rays[2]->mParents[0].mInterval, 300);
    const std::vector<const OneAnimationBatch*> changes = BatchesOfType(BATCH_SKILL_RAY);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0]->mWaitAllBefore);
    EXPECT_EQ(changes[0]->mPoints[0].mStaticChange.mNewType, STATIC_CAGE);

    Build({"1 2+c @1"});
    mBoard->WeekGameSkill_ReplaceMovingItemWithStaticItem(STATIC_MUSHROOM, 1);
    EXPECT_TRUE(Has(0, 0, STATIC_MUSHROOM));
    EXPECT_EQ(Kind(0, 0), MOVING_NONE);
    mBoard->AttackMushroom(0, 0, 0, ATTACK_HURRICANE);
    EXPECT_EQ(mBoard->GetAttachData(0, 0)->mHitPointsLeft, 20);

    Build({"1 2 3"});
    // Ice is not accepted as a replacement: the call draws nothing, changes no piece and adds no
    // batch.
    mBoard->WeekGameSkill_ReplaceMovingItemWithStaticItem(STATIC_ICE, 2);
    EXPECT_EQ(DrawsOf([this] { mBoard->WeekGameSkill_ReplaceMovingItemWithStaticItem(STATIC_ICE, 2); }), 0);
    EXPECT_EQ(Kind(0, 0), 1);
    EXPECT_TRUE(mBatches.GetBatches().empty());
}

TEST_F(PuzzleBoardTest, NewMushroomFromTheBossStartsAtFullStrengthWhereAnotherWasRemoved) {
    Build({"1 _+R10 2"});
    mBoard->AttackMushroom(0, 0, 1, ATTACK_HURRICANE);
    mBoard->AttackMushroomAfterCrush();
    ASSERT_FALSE(Has(0, 1, STATIC_MUSHROOM));
    // A plain piece takes the place of the removed mushroom and its neighbours are emptied, which
    // makes it the only cell the skill can choose.
    Piece(0, 1)->mType = 3;
    Piece(0, 1)->mAttr = ATTR_NORMAL;
    Piece(0, 0)->mType = MOVING_EMPTY;
    Piece(0, 2)->mType = MOVING_EMPTY;
    mBoard->WeekGameSkill_ReplaceMovingItemWithStaticItem(STATIC_MUSHROOM, 1);
    ASSERT_TRUE(Has(0, 1, STATIC_MUSHROOM));
    mBoard->AttackMushroom(0, 0, 1, ATTACK_BIG_HURRICANE);
    // The old mushroom began with 10 hit points. Having 10 left after a hit shows that the new one
    // started higher and did not inherit the old count.
    EXPECT_EQ(mBoard->GetAttachData(0, 1)->mHitPointsLeft, 10);
    mBoard->AttackMushroom(0, 0, 1, ATTACK_BIG_HURRICANE);
    mBoard->AttackMushroomAfterCrush();
    EXPECT_FALSE(Has(0, 1, STATIC_MUSHROOM));
}

TEST_F(PuzzleBoardTest, PassConditionsAreRegisteredWithTheSessionData) {
    Build({"1 2 3"}, [](PuzzleBoardData& config) {
        // Five conditions are configured but only three get registered, in their configured order:
        // the under-ice and candy-paper ones are left out. The sub type of the collect condition
        // becomes its mKey.
        config.mPasses = {PuzzlePass{PASS_SCORE, 10, -1}, PuzzlePass{PASS_COLLECT, 2, 1},
                          PuzzlePass{PASS_COLLECT_UNDER_ICE, 1, -1}, PuzzlePass{PASS_CANDY_PAPER, 1, -1},
                          PuzzlePass{PASS_GAS, 1, -1}};
    });
    PuzzleGameData::GetInstance()->Init();
    mBoard->InitPuzzleCondition();
    const std::vector<PassConditionInfo>& infos = PuzzleGameData::GetInstance()->GetSafeData()->mPassConditionInfos;
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].mType, PASS_SCORE);
    EXPECT_EQ(infos[1].mType, PASS_COLLECT);
    EXPECT_EQ(infos[1].mKey, 1);
    EXPECT_EQ(infos[2].mType, PASS_GAS);
}

}  // namespace
}  // namespace VeyGame
