// The obstacle rules of the level board: what happens when a cell is taken by a match, an
// explosion, a tool, the end-of-stage bonus or a bomb.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/Any.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleBackGroundLayer.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"

namespace VeyGame {

namespace {

// The four neighbours, in the order every neighbour rule visits them: up, down, left, right.
const int32_t kNeighbourRows[4] = {-1, 1, 0, 0};
// Read together with kNeighbourRows at the same index: i = 2 gives (0, -1), the cell to the left.
// Reordering one table without the other would produce wrong or repeated neighbours.
const int32_t kNeighbourCols[4] = {0, 0, -1, 1};

// Hit points one attack takes off a big mushroom. With 10 points, matches leave 7, 4 and 1, and
// the fourth match fells it, while a single wave does so at once. An unlisted attack takes 0
// points, yet AttackMushroom may still record the mushroom as attacked.
int32_t MushroomDamage(int32_t attack) {
    switch (attack) {
        case ATTACK_MATCH:
        case ATTACK_GAS:
        case ATTACK_GAS_TO_GAS:
        case ATTACK_LAST_BLIK:
            return 3;
        case ATTACK_VERTICAL_WAVE:
        case ATTACK_HORIZONTAL_WAVE:
        case ATTACK_HURRICANE:
        case ATTACK_CROSS_SHOCK_WAVE:
        case ATTACK_THICK_CROSS_SHOCK_WAVE:
        case ATTACK_DISAPPEAR_TOOL:
        case ATTACK_BOMB:
            return 10;
        case ATTACK_BIG_HURRICANE:
            return 20;
        default:
            return 0;
    }
}

// The attacks of a plain match and of gas, which also reach the neighbours' mushrooms.
bool IsMatchLikeAttack(int32_t attack) {
    // ATTACK_LAST_BLIK is left out on purpose of the callers' logic: CrushMarkedPiece adds it with
    // a separate test for uncaged pieces, while a cage opened by it reaches no neighbour.
    return attack == ATTACK_MATCH || attack == ATTACK_GAS || attack == ATTACK_GAS_TO_GAS ||
           attack == ATTACK_GAS_AND_SPECIAL;
}

// Each kind of static item has its own bit in a cell's mask, so a box's remaining layers are told
// by which of these four bits is set. Testing against the union finds a box of any level.
constexpr uint32_t kBoxBits =
    (1u << STATIC_BOX) | (1u << STATIC_BOX_TWO) | (1u << STATIC_BOX_THREE) | (1u << STATIC_BOX_FOUR);

}  // namespace

// The starting points are data attached to the mushroom on that cell, and 0 stands for a missing
// layer or attachment. A state that starts at 0 fails AttackMushroom's test for points left, so a
// hit on it records no damage.
int32_t PuzzleBoard::MushroomFullHitPoints(int32_t row, int32_t col) const {
    const PuzzleStaticItemAttachData* attach =
        mStaticLayer ? mStaticLayer->GetItemItemAttachData(row, col, STATIC_MUSHROOM) : nullptr;
    return attach ? attach->mValue1 : 0;
}

// Every crushed piece tries each neighbour rule on its four neighbours; a rule only acts on a
// neighbour that holds its obstacle, and none of them gives another neighbour such an obstacle,
// so one look at the neighbours' masks tells when a rule would do nothing at all.
uint32_t PuzzleBoard::NeighbourMask(int32_t row, int32_t col) const {
    // The result is the union of the four masks. It tells that some neighbour holds a kind, but
    // not which one, so the callers still walk the neighbours.
    if (!mStaticLayer) return 0;
    // A cell of a full layer reads its neighbours in place; one outside the layer counts as no mask.
    const int32_t rows = mStaticLayer->GetRows();
    const int32_t cols = mStaticLayer->GetCols();
    if (row >= 0 && col >= 0 && row < rows && col < cols) {
        if (const PuzzleStaticItemData* cells = mStaticLayer->FullCells()) {
            // Cells lie row by row: with 9 columns, cell (2, 3) is index 21, the one above is 12
            // and the one below is 30. The negative offset below relies on cols being a signed
            // type.
            const PuzzleStaticItemData* at = cells + static_cast<std::size_t>(row) * cols + col;
            uint32_t around = 0;
            // The edge tests are needed for the columns as well as the rows: in column 0, at[-1]
            // would be the last cell of the row above, not a cell off the board.
            if (row > 0) around |= at[-cols].mMask;
            if (row + 1 < rows) around |= at[cols].mMask;
            if (col > 0) around |= at[-1].mMask;
            if (col + 1 < cols) around |= at[1].mMask;
            return around;
        }
    }
    // Same union through the layer's accessor, for a layer that offers no in-place cells or for a
    // centre cell outside it.
    uint32_t around = 0;
    for (int i = 0; i < 4; ++i) around |= mStaticLayer->GetItemType(row + kNeighbourRows[i], col + kNeighbourCols[i]);
    return around;
}

bool PuzzleBoard::AnyNeighbourHas(int32_t row, int32_t col, uint32_t bits) const {
    // The argument is a mask, not an item kind: pass StaticBit(kind) or a union such as kBoxBits.
    // One matching bit on one neighbour is enough.
    return (NeighbourMask(row, col) & bits) != 0;
}

bool PuzzleBoard::AnyNeighbourIsClods(int32_t row, int32_t col) const {
    // A cell of a full layer reads its neighbours' kinds in place; one outside the layer holds none.
    const int32_t rows = mMovingLayer ? mMovingLayer->GetRows() : 0;
    // A missing layer gives zero rows and columns, so the range test fails and the null pointer is
    // not used.
    const int32_t cols = mMovingLayer ? mMovingLayer->GetCols() : 0;
    if (row >= 0 && col >= 0 && row < rows && col < cols) {
        // Both kinds of clods count, as either one can be worn down by ClearClodsAround.
        if (const PuzzleMovingItemData* cells = mMovingLayer->FullCells()) {
            const PuzzleMovingItemData* at = cells + static_cast<std::size_t>(row) * cols + col;
            const auto clods = [](const PuzzleMovingItemData& cell) {
                return cell.mType == MOVING_CLODS_0 || cell.mType == MOVING_CLODS_1;
            };
            return (row > 0 && clods(at[-cols])) || (row + 1 < rows && clods(at[cols])) || (col > 0 && clods(at[-1])) ||
                   (col + 1 < cols && clods(at[1]));
        }
    }
    // Without in-place cells the same question goes through IsClods, neighbour by neighbour, and
    // stops at the first hit.
    for (int i = 0; i < 4; ++i) {
        if (IsClods(row + kNeighbourRows[i], col + kNeighbourCols[i])) return true;
    }
    return false;
}

void PuzzleBoard::MakeEmptyCell(int32_t row, int32_t col) {
    // Used once the obstacle that filled a cell is gone. A cell without piece data is left alone.
    if (PuzzleMovingItemData* piece = GetMovingItemData(row, col)) piece->ResetToEmpty();
}

// The entry point for taking a cell. A free piece that joins for the first time goes to
// CrushMarkedPiece; a locked cell, or one whose piece had already joined, passes the hit to its
// obstacles through HitTakenCell. When marking, true means that a piece was really crushed, so a
// freed cage or a hit obstacle gives false. When unmarking, the result is whether the layer
// changed the mark.
bool PuzzleBoard::MarkMovingItemJoin(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                     int32_t col, int32_t attack, bool mark) {
    if (!mMovingLayer || !mStaticLayer) return false;
    const PuzzleMovingItemData* piece = GetMovingItemData(row, col);
    // Must be read before MarkGridChessJoin, which changes the join state. Afterwards a fresh
    // piece and one taken earlier would look the same.
    const bool joinedBefore = piece && piece->mJoinIndex > 0;
    // The cell's obstacles, read once: a hairball or a wrapper locks it, a cage holds it.
    const uint32_t mask = mStaticLayer->GetItemType(row, col);
    constexpr uint32_t kLocking = kHairballBits | kCandyPaperBits;
    // The two temporary lists hold cells whose hairball or wrapper was just hit. Its bit may
    // already be gone, but while the cell is listed it stays locked, so a second hit cannot take
    // the piece underneath straight away.
    const bool locked = (mask & kLocking) != 0 || IsInTempMaoQiuVec(row, col) || IsInTempCandyPaperVec(row, col);
    if (!locked) {
        const bool caged = (mask & StaticBit(STATIC_CAGE)) != 0;
        const bool changed = mMovingLayer->MarkGridChessJoin(pack, joinIndex, row, col, mark, caged);
        // Taking a mark back runs none of the obstacle rules.
        if (!mark) return changed;
        if (changed && !joinedBefore) {
            // The end-of-stage bonus neither unpacks gifts nor adds to the soda row count.
            if (attack != ATTACK_LAST_BLIK) {
                // The piece read in place, as the layer would read it.
                if (piece->mAttr == ATTR_GIFT) UnpackGift(row, col);
                // A caged bottle stays on the board when its cage opens, so it adds no soda yet.
                if (piece->mAttr == ATTR_SODA_BOTTLE && !caged) mMovingLayer->SetSodaRowCnt(GetSodaRowCnt() + 1);
            }
            return CrushMarkedPiece(lbi, pack, joinIndex, row, col, attack);
        }
    }
    if (!mark) return false;
    // Reached when no new piece was taken. The hit may still wear down an obstacle, but the caller
    // must not treat it as a crushed piece.
    HitTakenCell(lbi, pack, joinIndex, row, col, attack);
    return false;
}

// The two sizes are handled differently: MAOQIU_1 is cleared at once, while MAOQIU_2 keeps its bit
// and is only queued in mMaoQiuSplitVec, and only if splitBig is set. One call never does both.
void PuzzleBoard::HitHairball(int32_t batch, int32_t row, int32_t col, bool splitBig) {
    if (HasStatic(row, col, STATIC_MAOQIU_1)) {
        if (ClearMaoQiu1(row, col) && mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batch, row, col, STATIC_MAOQIU_1, STATIC_NONE,
                                                       static_cast<IceCollectType>(0), false);
        }
        return;
    }
    if (!splitBig || !HasStatic(row, col, STATIC_MAOQIU_2)) return;
    // A big hairball hit several times is queued once, and so gets one attack animation for as
    // long as it stays in the list.
    if (PuzzleGameUtil::IsItemIn(GridPosition(row, col), mMaoQiuSplitVec)) return;
    mMaoQiuSplitVec.emplace_back(row, col);
    if (mBatchManager) mBatchManager->PushAttackPointToBatch(batch, row, col, STATIC_MAOQIU_2, -1);
}

// Takes one layer off. The level reported is the one before the hit, which is what the animation
// needs, since the layer already holds the lower box by then.
bool PuzzleBoard::HitBox(int32_t batch, int32_t row, int32_t col) {
    int32_t level = 0;
    if (!ClearTheBoxIndex(batch, row, col, &level)) return false;
    CreateStaticBoxChangeAnima(batch, row, col, level);
    return true;
}

// Tries the obstacle rules on the cell itself, not on its neighbours. Most of the steps test for
// their own obstacle, so a call on a cell without any does little. Their order matters: the cage
// comes first and can use up the hit for what it shields.
void PuzzleBoard::HitTakenCell(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row, int32_t col,
                               int32_t attack) {
    const int32_t batch = lbi.mBatchId;
    // Two gas pieces swapped only reach the hairball of a taken cell.
    if (attack == ATTACK_GAS_TO_GAS) {
        HitHairball(batch, row, col, true);
        return;
    }
    bool cageRemoved = false;
    // A hairball on a caged cell takes the hit before the cage does, so the cage stays until the
    // hairball is gone. With no hairball the cage is opened, and cageRemoved then keeps clods, a
    // bomb or a little mushroom here from being hit as well.
    if (IsCaged(row, col) && !IsMaoQiu(row, col)) {
        if (ClearCage(pack, joinIndex, row, col)) {
            cageRemoved = true;
            if (mBatchManager) {
                mBatchManager->PushStaticOnePointAnimation(batch, row, col, STATIC_CAGE, STATIC_NONE,
                                                           static_cast<IceCollectType>(0), false);
            }
        }
    } else {
        // Gas leaves the wrapper of a taken cell in place. Wrappers next to a crushed piece are a
        // different matter: CrushMarkedPiece peels those for gas too.
        if (attack != ATTACK_GAS && attack != ATTACK_GAS_AND_SPECIAL) ClearCandyPaper(batch, row, col);
        // A plain match can remove a small hairball but does not split a big one.
        HitHairball(batch, row, col, attack != ATTACK_MATCH);
        HitBox(batch, row, col);
    }
    // Must follow the wrapper step: a wrapper peeled just above puts the cell in the temporary
    // list, and AttackPot refuses such a cell. The pot therefore gives no water on the hit that
    // unwraps it. The pot itself is not used up, hence the recover animation.
    if (AttackPot(row, col) && mBatchManager) {
        const int32_t attackBatch = mBatchManager->PushAttackPointToBatch(batch, row, col, STATIC_CANDY_POT, -1);
        mBatchManager->PushRecoverPointToBatch(attackBatch, row, col, STATIC_CANDY_POT, -1, false);
    }
    bool littleRemoved = false;
    if (!cageRemoved) {
        // The else matters: the first call turns CLODS_1 into CLODS_0, and a separate second test
        // would take that too, removing both layers with one hit.
        if (ClearClods1(0, row, col)) {
            if (mBatchManager) {
                mBatchManager->PushMovingOnePointAnimation(batch, row, col, MOVING_CLODS_1, ATTR_CLODS_1,
                                                           MOVING_CLODS_0, ATTR_CLODS_0, 0, 0, -1, -1, 0);
            }
        } else if (ClearClods0(joinIndex, row, col)) {
            if (mBatchManager) {
                mBatchManager->PushBombOnePointAnimation(batch, row, col, MOVING_CLODS_0, ATTR_CLODS_0, 0, 0,
                                                         POINT_BOMB_NORMAL);
            }
        }
        if (HasStatic(row, col, STATIC_BOMB)) TriggerBomb(lbi, pack, 0, row, col);
        littleRemoved = ClearLittleMushroom(batch, row, col);
    }
    // Stored before the test below, so that a removed little mushroom does not short-circuit the
    // attack on the big one.
    const bool mushroomAttacked = AttackMushroom(batch, row, col, attack);
    if (littleRemoved || mushroomAttacked) MarkMushroomAttacked();
}

// Runs once the piece has its join mark. True tells the caller that the piece is destroyed; false
// means it was only freed from a cage. Which neighbours are reached depends on the attack: boxes
// by all, small hairballs and wrappers by all but the end-of-stage bonus, and mushrooms, clods and
// bombs by fewer.
bool PuzzleBoard::CrushMarkedPiece(LittleBatchIndexStruct lbi, int32_t pack, int32_t joinIndex, int32_t row,
                                   int32_t col, int32_t attack) {
    const int32_t batch = lbi.mBatchId;
    if (IsCaged(row, col)) {
        // A caged piece is freed instead of crushed.
        ClearCage(pack, joinIndex, row, col);
        if (mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batch, row, col, STATIC_CAGE, STATIC_NONE,
                                                       static_cast<IceCollectType>(0), false);
        }
        if (IsMatchLikeAttack(attack)) {
            // The kind is replaced by ATTACK_MATCH, so a neighbouring mushroom loses 3 points
            // whichever of these attacks opened the cage. ATTACK_GAS_AND_SPECIAL passed on as it
            // is would be refused by AttackMushroom.
            if (AttackMushroomAround(batch, row, col, ATTACK_MATCH)) MarkMushroomAttacked();
            if (ClearLittleMushroomAround(batch, row, col) > 0) MarkMushroomAttacked();
            ClearBoxAround(batch, row, col);
        }
        return false;
    }
    // The neighbours' obstacles, read once: the rules below only take obstacles away (or lower a
    // box or wrapper by one layer), so a kind that none of the neighbours holds now stays absent.
    const uint32_t around = NeighbourMask(row, col);
    // Clods live in the moving layer, so the static mask above cannot show them and they need
    // their own look.
    const bool clodsAround = AnyNeighbourIsClods(row, col);
    // Counts the piece towards the stage goals before the neighbour rules run. The caged branch
    // has returned by now, so a freed piece is not counted.
    AdditionPassCond(row, col);
    if ((around & kBoxBits) != 0) ClearBoxAround(batch, row, col);
    if (attack != ATTACK_LAST_BLIK) {
        if ((around & StaticBit(STATIC_MAOQIU_1)) != 0) ClearMaoQiu1Around(batch, row, col);
        if ((around & kCandyPaperBits) != 0) ClearCandyPaperAround(batch, row, col);
        if (mGameAI) mGameAI->ChessCrashNotifyWeekGame(batch, GetMovingItemData(row, col));
    }
    const bool bombAround = (around & StaticBit(STATIC_BOMB)) != 0;
    // A match, gas or the end-of-stage bonus reaches mushrooms, clods and bombs next to the piece.
    if (IsMatchLikeAttack(attack) || attack == ATTACK_LAST_BLIK) {
        if ((around & StaticBit(STATIC_MUSHROOM)) != 0 && AttackMushroomAround(batch, row, col, attack)) {
            MarkMushroomAttacked();
        }
        if ((around & StaticBit(STATIC_LITTLE_MUSHROOM)) != 0 && ClearLittleMushroomAround(batch, row, col) > 0) {
            MarkMushroomAttacked();
        }
        if (clodsAround) ClearClodsAround(batch, joinIndex, row, col);
        // Bombs come last among the neighbours, because a blast calls MarkMovingItemJoin on the
        // cells around it and can start further crushes before it returns.
        if (bombAround) TriggerBombAround(lbi, pack, 0, row, col);
    } else if (attack == ATTACK_DISAPPEAR_TOOL) {
        // The tool wears down clods and sets off bombs, but leaves neighbouring mushrooms alone.
        // Attacks in neither branch, such as waves or a bomb's blast, reach none of the three from
        // here.
        if (clodsAround) ClearClodsAround(batch, joinIndex, row, col);
        if (bombAround) TriggerBombAround(lbi, pack, 0, row, col);
    }

    // The ice under the crushed piece, from one read of the cell's mask.
    const uint32_t under = mStaticLayer->GetItemType(row, col);
    // One crush removes one layer of ice. The branches test the mask read above, not the layer
    // again, so the ice that ClearDeepIce puts down is not cleared in the same call.
    if ((under & StaticBit(STATIC_DEEP_ICE)) != 0) {
        // Chooses the ice shown after the change from the same bit that ClearDeepIce uses, so the
        // animation matches the layer.
        const bool bearUnder = (under & StaticBit(STATIC_COLLECT_UNDER_ICE)) != 0;
        if (ClearDeepIce(row, col) && mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batch, row, col, STATIC_DEEP_ICE,
                                                       bearUnder ? STATIC_ICE_WITH_BEAR_UNDER : STATIC_ICE,
                                                       static_cast<IceCollectType>(0), false);
        }
    } else if ((under & (StaticBit(STATIC_ICE) | StaticBit(STATIC_ICE_WITH_BEAR_UNDER))) != 0) {
        // If both ice bits were set, plain ice would go first and the other would wait for a later
        // crush.
        const int32_t removed = (under & StaticBit(STATIC_ICE)) != 0 ? STATIC_ICE : STATIC_ICE_WITH_BEAR_UNDER;
        const bool cleared =
            removed == STATIC_ICE ? ClearIceWithOutBearUnder(batch, row, col) : ClearIceWithBearUnder(batch, row, col);
        if (cleared) {
            if (mBatchManager) {
                mBatchManager->PushStaticOnePointAnimation(batch, row, col, static_cast<StaticItemType>(removed),
                                                           STATIC_NONE, static_cast<IceCollectType>(0), false);
            }
            mStaticLayer->CollectUnderIceThing(row, col, batch);
        }
    }
    return true;
}

// Opens the cage and takes the join mark back from the piece inside, so the piece stays on the
// board instead of being removed with the others of its join. The cage is counted towards the
// goals here, so callers only add the animation.
bool PuzzleBoard::ClearCage(int32_t pack, int32_t joinIndex, int32_t row, int32_t col) {
    if (!IsCaged(row, col)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_CAGE);
    mMovingLayer->MarkGridChessJoin(pack, joinIndex, row, col, false, true);
    PuzzleCompute::GetInstance()->AdditionCage();
    return true;
}

// Removes the last layer, the step at which a box is counted as a goal and in mStaticCrushCount
// and its cell becomes empty. Taking a higher layer counts nothing. A cage over the cell protects
// the box.
bool PuzzleBoard::ClearBox(int32_t batch, int32_t row, int32_t col) {
    if (IsCaged(row, col) || !HasStatic(row, col, STATIC_BOX)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_BOX);
    MakeEmptyCell(row, col);
    PuzzleCompute::GetInstance()->AdditionBox();
    ++mStaticCrushCount;
    if (mGameAI) mGameAI->ChessCrashNotifyWeekGame(batch, row, col, STATIC_BOX);
    return true;
}

// Lowers the box by one level: the old bit is cleared and the next lower one added, so the cell
// keeps a single box kind. The cell stays filled and no goal counter moves.
bool PuzzleBoard::ClearBoxTwo(int32_t row, int32_t col) {
    if (IsCaged(row, col) || !HasStatic(row, col, STATIC_BOX_TWO)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_BOX_TWO);
    mStaticLayer->AddItemType(row, col, STATIC_BOX, false, false);
    return true;
}

bool PuzzleBoard::ClearBoxThree(int32_t row, int32_t col) {
    if (IsCaged(row, col) || !HasStatic(row, col, STATIC_BOX_THREE)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_BOX_THREE);
    mStaticLayer->AddItemType(row, col, STATIC_BOX_TWO, false, false);
    return true;
}

bool PuzzleBoard::ClearBoxFour(int32_t row, int32_t col) {
    if (IsCaged(row, col) || !HasStatic(row, col, STATIC_BOX_FOUR)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_BOX_FOUR);
    mStaticLayer->AddItemType(row, col, STATIC_BOX_THREE, false, false);
    return true;
}

// Takes one layer off whatever box is there and reports the level it had: a three-layer box
// becomes a two-layer one and level is 3. The else chain is essential, since four separate tests
// in this order would strip a four-layer box completely in one call.
bool PuzzleBoard::ClearTheBoxIndex(int32_t batch, int32_t row, int32_t col, int32_t* level) {
    int32_t had = 0;
    if (ClearBoxFour(row, col)) {
        had = 4;
    } else if (ClearBoxThree(row, col)) {
        had = 3;
    } else if (ClearBoxTwo(row, col)) {
        had = 2;
    } else if (ClearBox(batch, row, col)) {
        had = 1;
    }
    // Written on failure too, as 0, and skipped when the caller passes null.
    if (level) *level = had;
    return had != 0;
}

void PuzzleBoard::CreateStaticBoxChangeAnima(int32_t batch, int32_t row, int32_t col, int32_t level) {
    // Both tables are indexed by the level before the hit: level 3 goes from STATIC_BOX_THREE to
    // STATIC_BOX_TWO, and level 1 ends in STATIC_NONE.
    static const StaticItemType kFrom[5] = {STATIC_NONE, STATIC_BOX, STATIC_BOX_TWO, STATIC_BOX_THREE, STATIC_BOX_FOUR};
    static const StaticItemType kTo[5] = {STATIC_NONE, STATIC_NONE, STATIC_BOX, STATIC_BOX_TWO, STATIC_BOX_THREE};
    // Level 0 means that no box was hit, so there is nothing to animate. The range test also
    // guards the table reads.
    if (level < 1 || level > 4 || !mBatchManager) return;
    mBatchManager->PushStaticOnePointAnimation(batch, row, col, kFrom[level], kTo[level],
                                               static_cast<IceCollectType>(0), false);
}

// Turns deep ice into ordinary ice, so a second crush is needed to clear the cell. No ice is
// counted at this step.
bool PuzzleBoard::ClearDeepIce(int32_t row, int32_t col) {
    if (!HasStatic(row, col, STATIC_DEEP_ICE)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_DEEP_ICE);
    // The STATIC_COLLECT_UNDER_ICE bit decides which ice appears and is kept here. The step that
    // removes the remaining ice clears it.
    const bool bearUnder = HasStatic(row, col, STATIC_COLLECT_UNDER_ICE);
    mStaticLayer->AddItemType(row, col, bearUnder ? STATIC_ICE_WITH_BEAR_UNDER : STATIC_ICE, false, false);
    return true;
}

// The last layer of ice: the goal counter moves here, and the mark for a thing under the ice goes
// together with the ice.
bool PuzzleBoard::ClearIceWithOutBearUnder(int32_t batch, int32_t row, int32_t col) {
    if (!HasStatic(row, col, STATIC_ICE)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_ICE);
    PuzzleCompute::GetInstance()->AdditionIce();
    mStaticLayer->ClearItemType(row, col, STATIC_COLLECT_UNDER_ICE);
    if (mGameAI) mGameAI->ChessCrashNotifyWeekGame(batch, row, col, STATIC_ICE);
    return true;
}

// Counts as ice just like the plain kind; the difference lies in the bit it clears and the kind
// reported to mGameAI.
bool PuzzleBoard::ClearIceWithBearUnder(int32_t batch, int32_t row, int32_t col) {
    if (!HasStatic(row, col, STATIC_ICE_WITH_BEAR_UNDER)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_ICE_WITH_BEAR_UNDER);
    PuzzleCompute::GetInstance()->AdditionIce();
    mStaticLayer->ClearItemType(row, col, STATIC_COLLECT_UNDER_ICE);
    if (mGameAI) mGameAI->ChessCrashNotifyWeekGame(batch, row, col, STATIC_ICE_WITH_BEAR_UNDER);
    return true;
}

// Does not test for a cage, unlike the box and wrapper rules, so a small hairball on a caged cell
// can be removed.
bool PuzzleBoard::ClearMaoQiu1(int32_t row, int32_t col) {
    if (!HasStatic(row, col, STATIC_MAOQIU_1)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_MAOQIU_1);
    PuzzleCompute::GetInstance()->AdditionMaoQiu();
    // MarkMovingItemJoin treats a cell in the temporary list as locked, which protects the piece
    // that the hairball was covering from the next hit.
    mTempMaoQiuVec.emplace_back(row, col);
    return true;
}

// One step of the wrapper, from one layer to the next lower one. This overload starts with row and
// col, whereas the three-argument one starts with the batch. While the cell is in the temporary
// list further calls fail, so several hits peel no more than one layer.
bool PuzzleBoard::ClearCandyPaper(int32_t row, int32_t col, int32_t from, int32_t to) {
    if (IsCaged(row, col) || !HasStatic(row, col, from) || IsInTempCandyPaperVec(row, col)) return false;
    // The goal counts whole wrappers: it moves only when the last layer goes and nothing replaces
    // it.
    if (to != STATIC_NONE) {
        mStaticLayer->AddItemType(row, col, to, false, false);
    } else {
        PuzzleCompute::GetInstance()->AdditionCandyPaper();
    }
    mTempCandyPaperVec.emplace_back(row, col);
    mStaticLayer->ClearItemType(row, col, from);
    return true;
}

bool PuzzleBoard::ClearCandyPaper(int32_t batch, int32_t row, int32_t col) {
    if (!IsCandyPaper(row, col)) return false;  // every layer below needs a wrapper bit
    // Searches from the thickest wrapper down and stops at the first layer that comes off. The
    // loop and from - 1 rely on the five wrapper kinds having consecutive values:
    // STATIC_CANDY_PAPER_3 becomes STATIC_CANDY_PAPER_2, and STATIC_CANDY_PAPER_1 becomes
    // STATIC_NONE.
    for (int32_t from = STATIC_CANDY_PAPER_5; from >= STATIC_CANDY_PAPER_1; --from) {
        const int32_t to = from == STATIC_CANDY_PAPER_1 ? STATIC_NONE : from - 1;
        if (!ClearCandyPaper(row, col, from, to)) continue;
        if (mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batch, row, col, static_cast<StaticItemType>(from),
                                                       static_cast<StaticItemType>(to), static_cast<IceCollectType>(0),
                                                       false);
        }
        return true;
    }
    return false;
}

// Wears the thicker clods down to MOVING_CLODS_0, still in the moving layer. Callers try this
// before ClearClods0 and stop if it succeeds.
bool PuzzleBoard::ClearClods1(int32_t /*ignored*/, int32_t row, int32_t col) {
    if (IsCaged(row, col) || GetMovingItemType(row, col) != MOVING_CLODS_1) return false;
    mMovingLayer->SetMovingLayerItemType(row, col, MOVING_CLODS_0, ATTR_CLODS_0);
    return true;
}

// Takes the last clods by giving them the join index, so they are marked like a taken piece rather
// than erased here. Clods that already have a positive index are refused, which keeps a second hit
// from animating them again.
bool PuzzleBoard::ClearClods0(int32_t joinIndex, int32_t row, int32_t col) {
    PuzzleMovingItemData* piece = GetMovingItemData(row, col);
    if (!piece || IsCaged(row, col) || piece->mType != MOVING_CLODS_0 || piece->mJoinIndex > 0) return false;
    // The old index has to be saved before it is overwritten.
    piece->mPreJoinIndex = piece->mJoinIndex;
    piece->mJoinIndex = joinIndex;
    return true;
}

// Removes a little mushroom with a single hit, whatever the attack, and pushes the animation
// itself. Callers only need the result to know whether a mushroom was attacked.
bool PuzzleBoard::ClearLittleMushroom(int32_t batch, int32_t row, int32_t col) {
    if (!HasStatic(row, col, STATIC_LITTLE_MUSHROOM)) return false;
    mStaticLayer->ClearItemType(row, col, STATIC_LITTLE_MUSHROOM);
    if (mBatchManager) {
        mBatchManager->PushStaticOnePointAnimation(batch, row, col, STATIC_LITTLE_MUSHROOM, STATIC_NONE,
                                                   static_cast<IceCollectType>(0), false);
    }
    MakeEmptyCell(row, col);
    ++mStaticCrushCount;
    return true;
}

// Lowers a big mushroom's points but does not remove it. At zero or below it keeps its static bit
// until AttackMushroomAfterCrush clears it, so for the rest of the crush the cell still counts as
// a mushroom and further hits return true.
bool PuzzleBoard::AttackMushroom(int32_t batch, int32_t row, int32_t col, int32_t attack) {
    if (!HasStatic(row, col, STATIC_MUSHROOM)) return false;
    const int32_t key = MushroomKey(row, col);
    const int32_t full = MushroomFullHitPoints(row, col);
    auto state = mMushroomStates.find(key);
    // The state is made at the first hit, from the full points. It then persists between crushes,
    // which is how damage adds up.
    if (state == mMushroomStates.end()) {
        AttachData fresh;
        fresh.mHitPointsLeft = full;
        state = mMushroomStates.emplace(key, fresh).first;
    }
    // A test on the order of the enum: ATTACK_GAS_AND_SPECIAL and the values after it do no harm.
    // Moving or inserting attack kinds would change which ones are refused.
    if (attack >= ATTACK_GAS_AND_SPECIAL || attack < 0) return false;
    const int32_t damage = MushroomDamage(attack);
    if (mBatchManager) {
        const std::vector<Any> args = {Any(row), Any(col), Any(damage), Any(1.0f), Any(0.0f), Any(0.0f)};
        mBatchManager->GenerateUIEventTranslation(UI_EVENT_SHOW_NUMBER, &args, false);
    }
    AttachData& data = state->second;
    // A felled mushroom takes no further damage and gets no second removal animation, although the
    // number above is still shown.
    if (data.mHitPointsLeft > 0) {
        // Can drop below zero: 3 points left and a wave's 10 leave -7. The tests on this value
        // therefore compare with a range and not with exactly 0.
        data.mHitPointsLeft -= damage;
        data.mAttacked = true;
        data.mDamage += damage;
        if (mBatchManager) {
            const int32_t q =
                mBatchManager->PushAttackPointToBatch(batch, row, col, STATIC_MUSHROOM, data.mHitPointsLeft);
            if (data.mHitPointsLeft < 1) {
                mBatchManager->PushStaticOnePointAnimation(q, row, col, STATIC_MUSHROOM, STATIC_NONE,
                                                           static_cast<IceCollectType>(0), false);
                mBatchManager->PushExtersionStaticOnePointAnimation(q, row, col, EXTENSION_NONE, EXTENSION_MUSHROOM_BAR,
                                                                    0.0f, false);
                // The bar is taken away in a child batch that starts after batch q has ended. A
                // negative index means that no such batch was made.
                const int32_t after = mBatchManager->GenerateNewChildBatch(
                    q, BatchParentRelationStruct::PARENT_RELATION_AFTER_END, 0, BATCH_STATIC_CHANGE);
                if (after >= 0) {
                    mBatchManager->PushExtersionStaticOnePointAnimation(after, row, col, EXTENSION_MUSHROOM_BAR,
                                                                        EXTENSION_NONE, 0.0f, false);
                }
            } else {
                mBatchManager->PushRecoverPointToBatch(q, row, col, STATIC_MUSHROOM, data.mHitPointsLeft, false);
                // The share of points for the bar, 7 of 10 giving 0.7. The casts avoid integer
                // division, and a full value of 0 gives 0 rather than a division by zero.
                const float percent =
                    full != 0 ? static_cast<float>(data.mHitPointsLeft) / static_cast<float>(full) : 0.0f;
                mBatchManager->PushExtersionStaticOnePointAnimation(q, row, col, EXTENSION_NONE, EXTENSION_MUSHROOM_BAR,
                                                                    percent, false);
            }
        }
    }
    return true;
}

// True means that the pot really gives water. A wrapped pot, one just unwrapped, or one whose cell
// below is blocked does nothing, and then no pot animation is pushed.
bool PuzzleBoard::AttackPot(int32_t row, int32_t col) {
    if (!HasStatic(row, col, STATIC_CANDY_POT) || IsCandyPaper(row, col) || IsInTempCandyPaperVec(row, col)) {
        return false;
    }
    return CreateWater(row, col);
}

bool PuzzleBoard::CreateWater(int32_t row, int32_t col) {
    // Water lands in the cell directly below the pot. CreateWaterAfterCrush subtracts the same 1
    // to find the pot again, so the two must change together.
    const int32_t r = row + 1;
    if (IsAnyBox(r, col) || IsCaged(r, col) || IsMaoQiu(r, col) || IsCandyPaper(r, col) ||
        HasStatic(r, col, STATIC_BOMB) || HasStatic(r, col, STATIC_MUSHROOM) ||
        HasStatic(r, col, STATIC_LITTLE_MUSHROOM)) {
        return false;
    }
    const GridPosition target(r, col);
    // Only queues the cell; the piece there changes in CreateWaterAfterCrush. A pot hit twice
    // before that still gives one water, though both calls return true.
    if (!PuzzleGameUtil::IsItemIn(target, mWaterVec)) mWaterVec.push_back(target);
    return true;
}

// Sets off a bomb unless a cage or a wrapper covers it. The blast goes through MarkMovingItemJoin,
// which can reach other bombs and come back here, so calls may nest.
bool PuzzleBoard::TriggerBomb(LittleBatchIndexStruct lbi, int32_t pack, int32_t /*ignored*/, int32_t row, int32_t col) {
    if (!HasStatic(row, col, STATIC_BOMB) || IsCaged(row, col) || IsCandyPaper(row, col) ||
        IsInTempCandyPaperVec(row, col)) {
        return false;
    }
    const int32_t batch = lbi.mBatchId;
    // The bit must go before the blast. Another bomb set off by it may hit this cell again, and
    // the missing bit is what ends the recursion.
    mStaticLayer->ClearItemType(row, col, STATIC_BOMB);
    if (PuzzleMovingItemData* piece = GetMovingItemData(row, col)) {
        piece->mType = MOVING_EMPTY;
        piece->mAttr = ATTR_NONE;
    }
    // Jam under the bomb is spread by the blast, so it is read once for all the cells.
    const bool onJam = HasStatic(row, col, STATIC_BLUEBERRY);
    PuzzleBoardController* controller = mGameAI ? mGameAI->GetPuzzleBoardControl() : nullptr;

    // The blast: the bomb's row and the two above it, two columns to each side.
    const int32_t top = std::max(row - 2, 0);
    const int32_t left = std::max(col - 2, 0);
    const int32_t right = std::min(col + 2, GetCols() - 1);
    // Column bounds are clipped to the board and the bomb's row is the lowest one. A bomb at (5,
    // 1) with 9 columns covers rows 3 to 5 and columns 0 to 3, which is 12 cells, or 11 without
    // its own.
    for (int32_t r = top; r <= row; ++r) {
        for (int32_t c = left; c <= right; ++c) {
            if (r == row && c == col) continue;
            // Type, attribute and jam condition are read before the cell is marked, because
            // marking can change the cell or set off a chain that does. The code below needs the
            // piece as it was.
            const int32_t type = GetMovingItemType(r, c);
            const int32_t attr = GetMovingItemAttr(r, c);
            const int32_t join = GetMovingItemCurJoinIndex();
            const bool canTakeJam = controller ? controller->CanBeBlueberry(r, c) : false;
            if (MarkMovingItemJoin(lbi, pack, join, r, c, ATTACK_BOMB, true)) {
                // Ordinary pieces and those from ATTR_GIFT to ATTR_STEP_BONUS simply burst. The
                // range depends on the enum's order, so a new attribute placed between these two
                // would be treated as ordinary.
                if (attr == ATTR_NORMAL || (attr >= ATTR_GIFT && attr <= ATTR_STEP_BONUS)) {
                    if (mBatchManager) {
                        mBatchManager->PushBombOnePointAnimation(batch, r, c, static_cast<MovingItemType>(type),
                                                                 static_cast<CMovingItemAttr>(attr), 0, 0,
                                                                 POINT_BOMB_NORMAL);
                    }
                } else if (controller && mBatchManager) {
                    // A special piece explodes in a little batch of its own, with the bomb's batch
                    // as its parent, so its effect is chained to this blast.
                    LittleBatchIndexStruct chained;
                    chained.mParentBatchId = batch;
                    chained.mBatchId = mBatchManager->GetIncrementCrushLittleBatchIndex();
                    chained.mInterval = 100;
                    controller->MarkSpecialChessExplosion(chained, pack, join, r, c, -1);
                }
            }
            // Separate from the crush result: jam also spreads to a cell whose obstacle only took
            // a hit, as long as it could take jam before the blast.
            if (onJam && canTakeJam && !IsBGItemNone(r, c) && !HasStatic(r, c, STATIC_BLUEBERRY)) {
                mStaticLayer->AddItemType(r, c, STATIC_BLUEBERRY, false, false);
            }
        }
    }
    PuzzleCompute::GetInstance()->AdditionExplodedBoobCount();
    mMovingLayer->AdditionResolveDatasDirect(pack, row, col, COMPUTE_SWEET_RING);
    mBombWentOff = true;
    if (mBatchManager) {
        mBatchManager->PushStaticOnePointAnimation(batch, row, col, STATIC_BOMB, STATIC_NONE,
                                                   static_cast<IceCollectType>(0), false);
    }
    if (mGameAI) mGameAI->SetBombExploded(true);
    return true;
}

bool PuzzleBoard::ClearBoxAround(int32_t batch, int32_t row, int32_t col) {
    if (!AnyNeighbourHas(row, col, kBoxBits)) return false;
    bool any = false;
    // HitBox stands before the || so that it runs for all four neighbours. With any first, the
    // loop would stop hitting boxes after the first success.
    for (int i = 0; i < 4; ++i) any = HitBox(batch, row + kNeighbourRows[i], col + kNeighbourCols[i]) || any;
    return any;
}

// Reaches small hairballs only; a big one next to a crushed piece is not queued for splitting.
bool PuzzleBoard::ClearMaoQiu1Around(int32_t batch, int32_t row, int32_t col) {
    if (!AnyNeighbourHas(row, col, StaticBit(STATIC_MAOQIU_1))) return false;
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const int32_t r = row + kNeighbourRows[i];
        const int32_t c = col + kNeighbourCols[i];
        if (!ClearMaoQiu1(r, c)) continue;
        any = true;
        if (mBatchManager) {
            mBatchManager->PushStaticOnePointAnimation(batch, r, c, STATIC_MAOQIU_1, STATIC_NONE,
                                                       static_cast<IceCollectType>(0), false);
        }
    }
    return any;
}

// Each wrapped neighbour loses at most one layer, and a neighbour already in the temporary list
// loses none.
bool PuzzleBoard::ClearCandyPaperAround(int32_t batch, int32_t row, int32_t col) {
    if (!AnyNeighbourHas(row, col, kCandyPaperBits)) return false;
    bool any = false;
    for (int i = 0; i < 4; ++i) any = ClearCandyPaper(batch, row + kNeighbourRows[i], col + kNeighbourCols[i]) || any;
    return any;
}

// True if a big mushroom took the attack, even if its points were already used up.
bool PuzzleBoard::AttackMushroomAround(int32_t batch, int32_t row, int32_t col, int32_t attack) {
    if (!AnyNeighbourHas(row, col, StaticBit(STATIC_MUSHROOM))) return false;
    bool any = false;
    for (int i = 0; i < 4; ++i)
        any = AttackMushroom(batch, row + kNeighbourRows[i], col + kNeighbourCols[i], attack) || any;
    return any;
}

// Returns how many were removed, where the other neighbour rules return a bool; the callers here
// only compare it with 0.
int32_t PuzzleBoard::ClearLittleMushroomAround(int32_t batch, int32_t row, int32_t col) {
    if (!AnyNeighbourHas(row, col, StaticBit(STATIC_LITTLE_MUSHROOM))) return 0;
    int32_t removed = 0;
    for (int i = 0; i < 4; ++i) {
        if (ClearLittleMushroom(batch, row + kNeighbourRows[i], col + kNeighbourCols[i])) ++removed;
    }
    return removed;
}

bool PuzzleBoard::ClearClodsAround(int32_t batch, int32_t joinIndex, int32_t row, int32_t col) {
    if (!AnyNeighbourIsClods(row, col)) return false;
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const int32_t r = row + kNeighbourRows[i];
        const int32_t c = col + kNeighbourCols[i];
        // Each neighbour loses one layer at most, for the same reason as in HitTakenCell: the
        // second rule is tried only if the first did nothing.
        if (ClearClods1(0, r, c)) {
            any = true;
            if (mBatchManager) {
                mBatchManager->PushMovingOnePointAnimation(batch, r, c, MOVING_CLODS_1, ATTR_CLODS_1, MOVING_CLODS_0,
                                                           ATTR_CLODS_0, 0, 0, -1, -1, 0);
            }
        } else if (ClearClods0(joinIndex, r, c)) {
            any = true;
            if (mBatchManager) {
                mBatchManager->PushBombOnePointAnimation(batch, r, c, MOVING_CLODS_0, ATTR_CLODS_0, 0, 0,
                                                         POINT_BOMB_NORMAL);
            }
        }
    }
    return any;
}

// The first bomb's blast may already have set off a bomb on another side. That one has lost its
// bit by its turn, so it does not go off twice.
bool PuzzleBoard::TriggerBombAround(LittleBatchIndexStruct lbi, int32_t pack, int32_t ignored, int32_t row,
                                    int32_t col) {
    if (!AnyNeighbourHas(row, col, StaticBit(STATIC_BOMB))) return false;
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        any = TriggerBomb(lbi, pack, ignored, row + kNeighbourRows[i], col + kNeighbourCols[i]) || any;
    }
    return any;
}

// Turns the cells queued by CreateWater into collectable pieces once the crush is over, then
// empties the queue.
void PuzzleBoard::CreateWaterAfterCrush() {
    int32_t previousWater = 0;
    for (const GridPosition& target : mWaterVec) {
        PuzzleMovingItemData* piece = GetMovingItemData(target.mRow, target.mCol);
        // A skipped cell leaves previousWater as it was, so the next water still links to the last
        // one made.
        if (!piece || IsBGItemNone(target.mRow, target.mCol)) continue;
        const int32_t potRow = target.mRow - 1;
        int32_t waterBatch = previousWater;
        if (mBatchManager) {
            // The first pot opens a batch; every later one turns together with the previous water.
            const int32_t rotation =
                mBatchManager->PushCandyRotationPointToBatch(previousWater, potRow, target.mCol, STATIC_CANDY_POT);
            mBatchManager->PushRecoverPointToBatch(rotation, potRow, target.mCol, STATIC_CANDY_POT, -1, false);
            waterBatch = mBatchManager->PushOneWaterPointToBatch(rotation, target.mRow, target.mCol,
                                                                 static_cast<MovingItemType>(piece->mType),
                                                                 static_cast<CMovingItemAttr>(piece->mAttr));
        }
        // Overwrites the piece's type and attribute, so it has to follow the water animation,
        // which takes the old values.
        SetMovingItemTypeAndAttrToCollect2(target.mRow, target.mCol, MOVING_COLLECT_2, ATTR_COLLECT_2);
        // Set after the call above, which resets the piece when the cell held none.
        piece->mNewCollect = true;
        ClearLittleMushroom(waterBatch, potRow, target.mCol);
        previousWater = waterBatch;
    }
    mWaterVec.clear();
}

// Settles the hits that AttackMushroom recorded and removes the felled mushrooms. The value
// returned is the running mStaticCrushCount, which also includes boxes and little mushrooms, not
// just what this call removed.
int32_t PuzzleBoard::AttackMushroomAfterCrush() {
    const int32_t cols = GetCols();
    int32_t removed = 0;
    for (auto& entry : mMushroomStates) {
        AttachData& data = entry.second;
        if (cols > 0 && data.mAttacked) {
            // Splits the map key back into a cell: with 9 columns, key 23 is row 2, column 5. The
            // cols > 0 test above keeps the division valid.
            const int32_t row = entry.first / cols;
            const int32_t col = entry.first % cols;
            if (HasStatic(row, col, STATIC_MUSHROOM)) {
                if (data.mHitPointsLeft > 0) {
                    // A survivor keeps its lowered points; only the damage gathered since the last
                    // settling starts again from zero.
                    data.mDamage = 0;
                } else {
                    mStaticLayer->ClearItemType(row, col, STATIC_MUSHROOM);
                    MakeEmptyCell(row, col);
                    PuzzleCompute::GetInstance()->AdditionMushroom();
                    ++removed;
                }
            }
        }
        // Reset for all entries, so that the next call looks only at mushrooms hit after this one.
        data.mAttacked = false;
    }
    mStaticCrushCount += removed;
    return mStaticCrushCount;
}

// Lets each big mushroom grow one little mushroom beside it, but only when mAttackMushroom is not
// set.
void PuzzleBoard::CreateLittleMushroomInBoard(int32_t batch1, int32_t batch2) {
    if (mAttackMushroom || !mBoardData || !mStaticLayer) return;
    const int32_t rows = mBoardData->mRows;
    const int32_t cols = mBoardData->mCols;
    const auto grow = [&](int32_t r, int32_t c) {
        const AttachData* state = GetAttachData(r, c);
        // A mushroom without a recorded state shows its full points.
        const int32_t hitPoints = state ? state->mHitPointsLeft : MushroomFullHitPoints(r, c);
        // When no cell around is suitable, or there is no batch manager, no growth animation is
        // pushed.
        if (!CreateLittleMushroom(batch1, batch2, r, c) || !mBatchManager) return;
        mBatchManager->PushBigMushRoomGenerateLittleMushRoomGeneratePointToBatch(batch1, r, c, hitPoints);
        mBatchManager->PushRecoverPointToBatch(batch2, r, c, STATIC_MUSHROOM, hitPoints, false);
    };
    // A full static layer of the board's size is read in place, in the same order; growing a little
    // mushroom sets no big one, so the cells still to come are read as they were.
    const PuzzleStaticItemData* cells = mStaticLayer->FullCells();
    // The index is computed from the board's columns, so the sizes must agree. With a different
    // width it would read the wrong cells or run past the end.
    if (cells && rows > 0 && cols > 0 && rows == mStaticLayer->GetRows() && cols == mStaticLayer->GetCols()) {
        const uint32_t mushroom = StaticBit(STATIC_MUSHROOM);
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t c = 0; c < cols; ++c) {
                if ((cells[static_cast<std::size_t>(r) * cols + c].mMask & mushroom) != 0) grow(r, c);
            }
        }
        return;
    }
    // The same scan through the accessor, row by row, so both ways grow mushrooms in the same
    // order. That order matters when two big ones compete for a cell.
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            if (mStaticLayer->IsItemMushroom(r, c)) grow(r, c);
        }
    }
}

bool PuzzleBoard::CreateLittleMushroom(int32_t batch1, int32_t batch2, int32_t row, int32_t col) {
    // Clockwise from the top.
    static const int32_t kRows[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static const int32_t kCols[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    // Takes the first suitable cell and stops. For a big mushroom at (4, 4) the tries run (3, 4),
    // (3, 5), (4, 5) and so on round to (3, 3).
    for (int i = 0; i < 8; ++i) {
        const int32_t r = row + kRows[i];
        const int32_t c = col + kCols[i];
        if (!CanSetLittleMushroom(r, c)) continue;
        mStaticLayer->AddItemType(r, c, STATIC_LITTLE_MUSHROOM, false, false);
        if (mBatchManager) {
            mBatchManager->PushLittleMushRoomGeneratePointToBatch(batch1, r, c, STATIC_LITTLE_MUSHROOM);
            mBatchManager->PushRecoverPointToBatch(batch2, r, c, STATIC_LITTLE_MUSHROOM, -1, false);
        }
        mMovingLayer->SetMovingLayerItemData(r, c, nullptr, false);
        // The piece that stood here is gone, and the MOVING_NONE type makes CanSetLittleMushroom
        // refuse the cell afterwards.
        mMovingLayer->SetMovingLayerItemType(r, c, MOVING_NONE, ATTR_NONE);
        return true;
    }
    return false;
}

// Growing erases the piece on the cell, so this admits only cells with an uncovered piece and no
// obstacle that fills them. Clods are refused by their type, as they are not in the static layer.
bool PuzzleBoard::CanSetLittleMushroom(int32_t row, int32_t col) const {
    const int32_t type = GetMovingItemType(row, col);
    if (type == MOVING_NONE || type == MOVING_CLODS_0 || type == MOVING_CLODS_1) return false;
    if (IsCaged(row, col) || IsCandyPaper(row, col) || IsMaoQiu(row, col) || IsAnyBox(row, col) ||
        HasStatic(row, col, STATIC_LITTLE_MUSHROOM) || HasStatic(row, col, STATIC_MUSHROOM)) {
        return false;
    }
    const int32_t attr = GetMovingItemAttr(row, col);
    // Collectables, gifts and soda bottles are spared, since losing them would take away something
    // the player still has to collect or open.
    return attr != ATTR_COLLECT_1 && attr != ATTR_COLLECT_2 && attr != ATTR_GIFT && attr != ATTR_SODA_BOTTLE;
}

// Collects a piece that stands on a collect point, of any of the three kinds tested below. The
// caller may pass the piece or null to have it looked up.
bool PuzzleBoard::CollectSomething(int32_t batch, int32_t row, int32_t col, PuzzleMovingItemData* piece) {
    if (!piece) piece = GetMovingItemData(row, col);
    if (!piece || !mStaticLayer) return false;
    // Copied first, because the counters and animation below still need it after the piece has
    // been marked as collected.
    const int32_t attr = piece->mAttr;
    if (attr != ATTR_COLLECT_1 && attr != ATTR_COLLECT_2) return false;
    if (!HasStatic(row, col, STATIC_COLLECT_POINT) && !HasStatic(row, col, STATIC_WATER_COLLECT_POINT) &&
        !mStaticLayer->IsItemCollectPointInSoda(row, col)) {
        return false;
    }
    mMovingLayer->MarkCollectJoin(row, col);
    if (mGameAI) mGameAI->ChessCrashNotifyWeekGame(batch, piece);
    if (attr == ATTR_COLLECT_1) {
        PuzzleCompute::GetInstance()->AdditionCollect1();
    } else {
        PuzzleCompute::GetInstance()->AdditionCollect2();
    }
    const int32_t pack = mMovingLayer->GetResolvePackIndex();
    mMovingLayer->AdditionResolveDatas(pack, row, col, attr);
    // Batch 0 means collecting without an animation; the goal and the resolve data have already
    // been recorded.
    if (batch != 0 && mBatchManager) {
        mBatchManager->PushCollectOnePointAnimation(batch, row, col, 0, 0, attr == ATTR_COLLECT_1 ? 0 : 1);
    }
    return true;
}

void PuzzleBoard::UnpackGift(int32_t row, int32_t col) {
    const CMovingItemGiftAttr* gift = mMovingLayer ? mMovingLayer->GetMovingLayerItemGiftAttr(row, col) : nullptr;
    // A value of -1 in either field means that there is nothing to hand out.
    if (!gift || gift->mGiftType == -1 || gift->mGiftCount == -1) return;
    PuzzleGameData::GetInstance()->AddStageGiftItem(gift->mGiftType, gift->mGiftCount);
    if (mBatchManager) mBatchManager->GenerateUIEventTranslation(UI_EVENT_TOOL_COUNT_CHANGE, nullptr, false);
}

// The two switches are independent: an animal that is also a wave counts once for its kind and
// once for its attribute. Call it while the piece still holds both values.
void PuzzleBoard::AdditionPassCond(int32_t row, int32_t col) {
    const PuzzleMovingItemData* piece = GetMovingItemData(row, col);
    if (!piece) return;
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    switch (piece->mType) {
        case MOVING_ANIMAL_0:
            compute->AdditionJiji();
            break;
        case MOVING_ANIMAL_1:
            compute->AdditionHuli();
            break;
        case MOVING_ANIMAL_2:
            compute->AdditionXiong();
            break;
        case MOVING_ANIMAL_3:
            compute->AdditionTutu();
            break;
        case MOVING_ANIMAL_4:
            compute->AdditionShu();
            break;
        case MOVING_ANIMAL_5:
            compute->AdditionMao();
            break;
        default:
            break;
    }
    switch (piece->mAttr) {
        // Both wave directions feed the same counter.
        case ATTR_VERTICAL_WAVE:
        case ATTR_HORIZONTAL_WAVE:
            compute->AdditionShexian();
            break;
        case ATTR_HURRICANE:
            compute->AdditionZhadan();
            break;
        case ATTR_GAS:
            compute->AdditionYouling();
            break;
        case ATTR_SODA_BOTTLE:
            compute->AdditionSodaBottle();
            break;
        default:
            break;
    }
}

void PuzzleBoard::SetMovingItemTypeAndAttrToCollect2(int32_t row, int32_t col, int32_t type, int32_t attr) {
    PuzzleMovingItemData* piece = GetMovingItemData(row, col);
    if (!piece) return;
    // A cell without a piece is reset before the new type is set, so the piece starts from the
    // empty state. An existing piece keeps its other fields.
    if (piece->HasNoPiece()) piece->ResetToEmpty();
    mMovingLayer->SetMovingLayerItemType(row, col, type, attr);
}

}  // namespace VeyGame
