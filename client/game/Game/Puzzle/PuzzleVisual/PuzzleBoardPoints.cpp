/*
 * Turns the points of an animation batch into sprites, sounds and UI events on the puzzle board.
 * PlayBoardPoint switches on the point's type, changes the shared item lists through the create,
 * find and destroy helpers, and returns a PointCount of how many animations were started and how
 * many are already finished. Started animations that are not yet finished stay open until their
 * sprites report, so a path that starts no animation has to count itself finished or count
 * nothing. PlayBoardSubPoint then runs the follow-up steps that a sprite carries under its
 * sub-point id, such as the bounce and resting face that HandleDrop queues. Points act on what
 * earlier points left at a cell, so their order matters.
 */
#include <algorithm>
#include <cmath>

#include "AnalysisAnimationBatch.h"
#include "AnimationBatch/AnimationBatchManager.h"
#include "BoardBlankTiles.h"
#include "ConfigCenter.h"
#include "LevelPassConfig.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/LayerData/PuzzleItemData.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "SodaLayerAnimationController.h"
#include "WeekGameBossAnimationController.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

using PointCount = AnalysisAnimationBatch::PointCount;

// Leaves stopBatch at its default. HandleTickBomb is the place that sets that flag, on top of a
// count.
PointCount Count(std::int32_t started, std::int32_t finished) {
    PointCount count;
    count.started = started;
    count.finished = finished;
    return count;
}
// For work complete at once: one started and one finished cancel out, so the point is counted but
// holds nothing open.
PointCount Done() { return Count(1, 1); }
// For work that ends with a report from a sprite. With n = 2, two reports stay open; with n = 0
// none does, which the page move relies on when no piece walks.
PointCount Awaited(std::int32_t n = 1) { return Count(n, 0); }
// For a point that leaves the batch's counts alone, either because it had no effect or because its
// effect is not waited for.
PointCount Nothing() { return PointCount(); }

// Degrees per second of a bullet's spin on its way to the boss.
constexpr float kBulletSpinSpeed = 1200.0f;

// The four attributes whose creation gets its own sound in HandleMovingChange.
bool IsSpecial(std::int32_t attr) {
    return attr == ATTR_VERTICAL_WAVE || attr == ATTR_HORIZONTAL_WAVE || attr == ATTR_HURRICANE || attr == ATTR_GAS;
}
// The two waves are one family.
std::int32_t SpecialFamily(std::int32_t attr) { return attr == ATTR_HORIZONTAL_WAVE ? ATTR_VERTICAL_WAVE : attr; }

// Must list the same four types as ThickerBox. A box type added to one and not the other would
// break the search in HandleStaticChange.
bool IsBox(std::int32_t type) {
    return type == STATIC_BOX || type == STATIC_BOX_TWO || type == STATIC_BOX_THREE || type == STATIC_BOX_FOUR;
}
// Steps one layer up: STATIC_BOX gives STATIC_BOX_TWO, and so on to STATIC_BOX_FOUR. The thickest
// box and any other type give STATIC_NONE, which ends the loop in HandleStaticChange.
std::int32_t ThickerBox(std::int32_t type) {
    switch (type) {
        case STATIC_BOX:
            return STATIC_BOX_TWO;
        case STATIC_BOX_TWO:
            return STATIC_BOX_THREE;
        case STATIC_BOX_THREE:
            return STATIC_BOX_FOUR;
        default:
            return STATIC_NONE;
    }
}

// Without a config centre or level config the point is (0, 0). Callers get no error, so two points
// that both fell back look equal; PlayBullet and the ray walk test for such a zero-length flight.
Talum::Vec2D<float> CellPoint(std::int32_t row, std::int32_t col) {
    LevelPassConfig* geometry = ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr;
    return geometry ? geometry->Grid2Trans(row, col) : Talum::Vec2D<float>(0.0f, 0.0f);
}

}  // namespace

// Logs the point and returns Done, so a handler can return it directly where it would otherwise
// return Awaited. The swap case and HandleStaticChange call it for the log line alone and build
// the count themselves.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::Unreported(const char* what, int batch, Cell row, Cell col) {
    // Nothing will report this animation: waiting for it would hold the batch for ever.
    ubxDebug("AnalysisAnimationBatch: %s at (%d, %d) of batch %d has no item to wait for\n", what, row, col, batch);
    return Done();
}

// Draws one whole cell: the moving piece first, then the static layers in their stored order, then
// the background tiles. Nothing here has an end to wait for, so the point counts as done.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::HandleCell(const OnePointAnimation& point) {
    const PointCell& cell = point.mCell;
    CreateMovingAnimationItem(cell.mRow, cell.mCol, static_cast<MovingItemType>(cell.mItemType),
                              static_cast<CMovingItemAttr>(cell.mItemAttr), cell.mTickBomb.mTicksLeft, cell.mTimeBonus,
                              cell.mStepBonus, cell.mWaterView);
    // Caps the stored count at 32 entries before mTypes and mAttach are indexed with it.
    const std::int32_t count = std::min<std::int32_t>(cell.mStatic.mCount, 32);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto type = static_cast<StaticItemType>(cell.mStatic.mTypes[i]);
        // The third value of the attach entry goes with the static item of the same index. The
        // other two values are not used here.
        const std::int32_t attach = cell.mStatic.mAttach[i][2];
        // The object under the ice is drawn from the static layer's own record, because its row,
        // column, kind and lying flag come from there and not from the cell. If the layer is
        // absent or has no object to show for this cell, no sprite is made.
        if (type == STATIC_COLLECT_UNDER_ICE) {
            PuzzleBoard* board = mGameAI ? mGameAI->GetPuzzleBoard() : nullptr;
            PuzzleStaticLayer* layer = board ? board->GetPuzzleStaticLayer() : nullptr;
            const CollectUnderIce* thing = layer ? layer->ShowCollectUnderIceThing(cell.mRow, cell.mCol) : nullptr;
            if (thing)
                CreateStaticAnimationItem(thing->mRow, thing->mCol, STATIC_COLLECT_UNDER_ICE, false, attach,
                                          static_cast<IceCollectType>(thing->mType), thing->mLying, cell.mWaterView);
        } else {
            CreateStaticAnimationItem(cell.mRow, cell.mCol, type, false, attach, static_cast<IceCollectType>(0), false,
                                      cell.mWaterView);
        }
    }
    // Without the resource table the file id becomes -1 converted to unsigned long, the largest
    // value of that type. It is the same "no file" start value that HandleTickBomb uses.
    const unsigned long tiles = PuzzleChessRes::self ? static_cast<unsigned long>(PuzzleChessRes::self->mBoardFrameFile)
                                                     : static_cast<unsigned long>(-1);
    BoardBlankTiles::CreateBlankAnimationItemNormal(cell.mRow, cell.mCol, &cell.mBackGround, cell.mWaterView, tiles,
                                                    *this, mBackgroundItems);
    BoardBlankTiles::CreateBlankAnimationItemCorner(cell.mRow, cell.mCol, &cell.mBackGround, cell.mWaterView, tiles,
                                                    *this, mBackgroundItems);
    // The water part needs both a water view and a soda controller, since the controller is passed
    // by reference and so may not be null.
    if (cell.mWaterView && mSodaController)
        BoardBlankTiles::CreateBlankAnimationItemWaterPart(cell.mRow, cell.mCol, &cell.mBackGround,
                                                           static_cast<SodaPosType>(cell.mSodaPos), *mSodaController,
                                                           mBackgroundItems);
    return Done();
}

// Sends a piece, and a hairball if the drop carries one, along the listed cells. The piece alone
// reports the landing, and its bounce and resting face wait under a sub-point id for
// PlayBoardSubPoint. Returns one awaited animation, or a finished one when the path does not move.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::HandleDrop(int batch, const OnePointAnimation& point) {
    const PointDrop& drop = point.mDrop;
    // Clamps the path to the array size. The check that follows matters as well: an empty path
    // would make cells - 1 index before the start of the arrays when the last cell is read.
    const std::int32_t cells = std::min<std::int32_t>(drop.mPathCount, PointDrop::kMaxPath);
    if (cells < 1) return Nothing();
    if (mGameManager) mGameManager->ResetTips(false, false);
    const auto type = static_cast<MovingItemType>(drop.mItemType);
    const auto attr = static_cast<CMovingItemAttr>(drop.mItemAttr);
    const GridPosition first{drop.mPathRows[0], drop.mPathCols[0]};
    const GridPosition last{drop.mPathRows[cells - 1], drop.mPathCols[cells - 1]};
    AnimationItem* piece = nullptr;
    if (drop.mNewItem) {
        // A new piece enters from outside the board: it shows only inside the board's area. Its
        // landing redraws it unclipped.
        piece = CreateMovingAnimationItem(first.mRow, first.mCol, type, attr, drop.mTickBomb.mTicksLeft,
                                          drop.mTimeBonus, drop.mStepBonus, true);
        if (mGameManager) mGameManager->PlayGenerateSound(type, attr, STATIC_NONE);
    } else {
        // An existing piece is looked up at the first cell of the path, so this works only while
        // the piece is still registered there. If none is found, the drop counts nothing.
        piece = FindCurMovingItemAnimationItem(first.mRow, first.mCol);
    }
    if (!piece) return Nothing();
    // Drops any follow-up left from an earlier move before a new one is attached. Otherwise the
    // old bounce or resting face could still run for this piece.
    StopSubPointAnimation(piece);
    StaticAnimationItem* hairball = nullptr;
    const auto carried = static_cast<StaticItemType>(drop.mCarriedStatic);
    if (carried == STATIC_MAOQIU_1 || carried == STATIC_MAOQIU_2) {
        // Reuses the hairball sprite already at the start cell and makes one only when there is
        // none, so the cell does not end up with two.
        hairball = FindStaticItem(first.mRow, first.mCol, carried);
        if (!hairball)
            hairball = CreateStaticAnimationItem(first.mRow, first.mCol, carried, false, -1,
                                                 static_cast<IceCollectType>(0), false, false);
    }
    // Sets the batch id before the walk starts, so that the landing report is counted for this
    // batch.
    piece->mBatchId = batch;
    ItemActiveAnimationWithoutNew(piece, batch, first.mRow, first.mCol, type, attr,
                                  attr == ATTR_TICK_BOMB ? drop.mTickBomb.mTicksLeft : 0, false);
    if (hairball) ActiveStaticAnimationItem(hairball, first.mRow, first.mCol, carried);
    // Clears the depth of the previous fall before the new path is added.
    piece->ClearDropDepth();
    if (hairball) hairball->ClearDropDepth();
    for (std::int32_t i = 0; i < cells; ++i) {
        const GridPosition cell{drop.mPathRows[i], drop.mPathCols[i]};
        // Piece and hairball get the same points in the same order, which keeps them together on
        // the way down.
        piece->AddPathPoint(cell);
        if (hairball) hairball->AddPathPoint(cell);
    }
    piece->mDropPathCount = cells;
    if (hairball) hairball->mDropPathCount = cells;
    AnimationBatchManager* manager = Manager();
    // Without a manager the id is -1. The queueing below then does not happen, and the piece falls
    // without a bounce or a later change of face.
    const std::int32_t sub = manager ? manager->GetIncrementSubPointAnimationId() : -1;
    piece->mSubPointId = sub;
    piece->mNoWalkNotice = false;
    if (hairball) {
        // The hairball carries no follow-up and its walk notice is off. Two reports for one drop
        // would not match the single animation returned below.
        hairball->mSubPointId = -1;
        hairball->mNoWalkNotice = true;
    }
    if (manager && sub > 0) {
        if (SubPointAnimation* subs = manager->findSubPointAnimation(sub)) {
            // The union members are filled according to mType: 48 reads mBounce and 49 reads
            // mRecover in PlayBoardSubPoint. The numbers here and the cases there must change
            // together.
            SubOnePointAnimation bounce{};
            bounce.mType = 48;
            bounce.mBounce = {last.mRow, last.mCol, drop.mItemType, drop.mItemAttr};
            SubOnePointAnimation recover{};
            recover.mType = 49;
            recover.mRecover = {
                last.mRow,       last.mCol,      drop.mItemType, drop.mItemAttr, drop.mTickBomb.mTicksLeft,
                drop.mTimeBonus, drop.mStepBonus};
            // The bounce has to come before the recovery, because the steps are taken in list
            // order and the recovery sets the face the piece rests with.
            subs->mSubPoints.push_back(bounce);
            subs->mSubPoints.push_back(recover);
            subs->mCursor = 0;
        }
    }
    // False for a single cell, and for two entries naming the same cell. The path (3,4), (3,4)
    // does not move; (3,4), (4,4) does. Three or more entries count as a move even if they end
    // where they began.
    const bool moves = cells >= 2 && !(first.mRow == last.mRow && first.mCol == last.mCol && cells == 2);
    // The walkers start after the path, its length and the follow-up are in place. The test below
    // reads mRunning, so it has to come after this start.
    piece->DropWalkerStart();
    if (hairball) hairball->DropWalkerStart();
    AnimationItemAI* ai = piece->GetAI();
    if (!moves || !ai || !ai->mDropWalker || !ai->mDropWalker->mRunning) {
        // A path that does not move sends no report: the piece is where it lands.
        StopSubPointAnimation(piece);
        // Does by hand what the fall would have done: puts the piece on its last cell, and clears
        // the depth and the path length. The hairball is moved to the same cell.
        piece->SetCurGrid(last.mRow, last.mCol);
        piece->ClearDropDepth();
        piece->mDropPathCount = 0;
        if (hairball) {
            hairball->SetCurGrid(last.mRow, last.mCol);
            hairball->ClearDropDepth();
        }
        return Unreported("a fall without a move", batch, first.mRow, first.mCol);
    }
    return Awaited();
}

// Removes a piece in the way its bomb type asks. Gas and skill removals are not waited for; the
// two combined waves, the absorption and the plain crush are, provided the animation was really
// made.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::HandleBomb(int batch, const OnePointAnimation& point) {
    const PointBomb& bomb = point.mBomb;
    const auto type = static_cast<MovingItemType>(bomb.mItemType);
    const auto attr = static_cast<CMovingItemAttr>(bomb.mItemAttr);
    switch (bomb.mBombType) {
        case POINT_BOMB_GAS:
            // The piece's own crush and the cloud around it are separate animations. Neither is
            // awaited, so the batch can go on while they play. The special gas below works the
            // same way.
            DestoryNormalGasAnimation(batch, bomb.mRow, bomb.mCol, type, attr);
            CreateGasAroundAnimation(batch, bomb.mRow, bomb.mCol);
            return Nothing();
        case POINT_BOMB_SPECIAL_GAS:
            DestorySpecialGasAnimation(batch, bomb.mRow, bomb.mCol, type, attr);
            CreateSpecialGasAroundAnimation(batch, bomb.mRow, bomb.mCol);
            return Nothing();
        case POINT_BOMB_SKILL:
            // Removes the piece without a crush, so there is nothing to wait for.
            DestoryMovingNoAnimationItem(bomb.mRow, bomb.mCol);
            return Nothing();
        case POINT_BOMB_TWO_WAVES:
        case POINT_BOMB_WAVE_AND_HURRICANE: {
            // Both waves share the attached effect and the sound below and differ in the cross
            // they draw. If the call makes no animation, the point counts nothing, as no report
            // would come.
            const int made = bomb.mBombType == POINT_BOMB_TWO_WAVES
                                 ? DestoryCrossShockWaveAnimationItem(batch, bomb.mRow, bomb.mCol, type, attr)
                                 : DestoryThickCrossShockWaveAnimationItem(batch, bomb.mRow, bomb.mCol, type, attr);
            CreateMovingAttachDesotyrAnimationItem(batch, bomb.mRow, bomb.mCol, type, attr);
            if (mGameManager) mGameManager->PlayEliminateSound(type, attr, STATIC_NONE);
            return made ? Awaited() : Nothing();
        }
        // Pulls the piece towards the cell that absorbs it. The piece walks from (mRow, mCol) to
        // (mSourceRow, mSourceCol), shrinking and spinning on the way, and is hidden at the end.
        case POINT_BOMB_ABSORB: {
            AnimationItem* piece = FindCurMovingItemAnimationItem(bomb.mRow, bomb.mCol);
            if (!piece) return Nothing();
            StopSubPointAnimation(piece);
            // Speeds and flags are set before the walk is created, so the walk starts with them.
            // Both notices are switched on again because an earlier step may have muted them, and
            // a muted piece would leave the batch waiting.
            piece->mWalkSpeed = 500.0f;
            piece->mWalkAccel = 500.0f;
            piece->mRotateSpeed = 1200.0f;
            piece->mShrinkSpeed = 0.1f;
            piece->mHideAtEnd = true;
            piece->mNoAnimNotice = false;
            piece->mNoWalkNotice = false;
            AnimationItem* walking =
                CreateSingleWalkAnimationItem(batch, bomb.mRow, bomb.mCol, bomb.mSourceRow, bomb.mSourceCol);
            // A walk object alone is not enough: without a running walker there is no report. The
            // test goes down the chain of pointers in order, so that none is used while null.
            const bool moves =
                walking && walking->GetAI() && walking->GetAI()->mWalker && walking->GetAI()->mWalker->mRunning;
            // The piece leaves the list of live pieces while it is still flying and goes to
            // mDeleteLater, so it is not freed under its own walk. The walk above is requested by
            // cell, and so comes before this removal.
            auto it = std::find(mMovingItems.begin(), mMovingItems.end(), piece);
            if (it != mMovingItems.end()) mMovingItems.erase(it);
            // Adds the pointer once at most, since the same item listed twice would be up for
            // deletion twice.
            if (std::find(mDeleteLater.begin(), mDeleteLater.end(), piece) == mDeleteLater.end())
                mDeleteLater.push_back(piece);
            // Bonuses carried by the absorbed piece fly off from its old cell, not from the
            // absorbing one. A soda bottle also raises the soda level first.
            if (attr == ATTR_STEP_BONUS) {
                UIEventAtCell(UI_EVENT_STEP_BONUS_FLY, bomb.mRow, bomb.mCol);
            } else if (attr == ATTR_SODA_BOTTLE) {
                RaiseSoda();
                UIEventAtCell(UI_EVENT_SODA_BOTTLE_FLY, bomb.mRow, bomb.mCol);
            } else if (attr == ATTR_TIME_BONUS) {
                UIEventAtCell(UI_EVENT_TIME_BONUS_FLY, bomb.mRow, bomb.mCol);
            }
            if (!moves) {
                // With no walk, nothing would hide the piece at its end, so it is hidden here.
                piece->SetItemVisible(false);
                return Unreported("an absorption onto its own cell", batch, bomb.mRow, bomb.mCol);
            }
            return Awaited();
        }
        // The ordinary crush. The tick count and gift values go along for the pieces that carry
        // them, and the result decides whether a report is awaited.
        default: {
            const int made = DestoryMovingAnimationItem(batch, bomb.mRow, bomb.mCol, type, attr, bomb.mTickCount,
                                                        bomb.mGiftType, bomb.mGiftCount);
            // A soda bottle gets its crush without the attached effect; the sound below is played
            // for it too.
            if (attr != ATTR_SODA_BOTTLE)
                CreateMovingAttachDesotyrAnimationItem(batch, bomb.mRow, bomb.mCol, type, attr);
            if (mGameManager) mGameManager->PlayEliminateSound(type, attr, STATIC_NONE);
            return made ? Awaited() : Nothing();
        }
    }
}

// Replaces one static item of a cell by another. It first removes the old item if it is on screen,
// then tries a thicker box if the old type is a box, and otherwise just creates the new item. Only
// the break of a frozen object is awaited.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::HandleStaticChange(int batch,
                                                                              const OnePointAnimation& point) {
    const PointStaticChange& change = point.mStaticChange;
    const auto oldType = static_cast<StaticItemType>(change.mOldType);
    const auto newType = static_cast<StaticItemType>(change.mNewType);
    const auto collect = static_cast<IceCollectType>(change.mIceCollect);
    PointCount count;
    bool made = false;  // steps 1 and 2
    // Goes by what is on screen, not by the point alone. An old type without a sprite falls
    // through to the box search or to plain creation.
    if (oldType != STATIC_NONE && FindStaticItem(change.mRow, change.mCol, oldType)) {
        made = true;
        // The finished half stays at its default here and is set below unless a report will
        // follow. A plain crush ends as 1 and 1, a frozen object that breaks as 1 and 0.
        count.started = 1;
        if (mGameManager) mGameManager->PlayEliminateSound(MOVING_NONE, ATTR_NONE, oldType);
        const bool frozen = oldType == STATIC_COLLECT_UNDER_ICE;
        AnimationBatchManager* manager = Manager();
        // A sub-point id is taken only for the object under the ice, whose break has follow-up
        // steps. Other static items pass -1.
        const std::int32_t sub = frozen && manager ? manager->GetIncrementSubPointAnimationId() : -1;
        const int crushed =
            DestoryStaticAnimationItem(batch, sub, change.mRow, change.mCol, oldType, collect, change.mIceCollectLying);
        // Everything except a frozen object whose break was really made is finished now. Leaving
        // the count open without a break would stall the batch.
        if (!frozen || !crushed) {
            count.finished = 1;
            if (frozen) Unreported("a frozen object without its break", batch, change.mRow, change.mCol);
        }
        // The split sound belongs to the second hairball stage alone, and only when its crush was
        // made.
        if (oldType == STATIC_MAOQIU_2 && crushed) PlaySound(SOUND_MAOQIU_SPLIT);
    } else if (IsBox(oldType)) {
        // The sprite may show a thicker box than the point names. For an old type of STATIC_BOX
        // with STATIC_BOX_THREE on screen, the loop misses twice, then finds and crushes the third
        // kind. The first hit ends the search; with no hit, made stays false and no new item is
        // created.
        for (std::int32_t kind = oldType; kind != STATIC_NONE; kind = ThickerBox(kind)) {
            if (!FindStaticItem(change.mRow, change.mCol, static_cast<StaticItemType>(kind))) continue;
            made = true;
            count = Done();
            if (mGameManager)
                mGameManager->PlayEliminateSound(MOVING_NONE, ATTR_NONE, static_cast<StaticItemType>(kind));
            DestoryStaticAnimationItem(batch, -1, change.mRow, change.mCol, static_cast<StaticItemType>(kind), collect,
                                       change.mIceCollectLying);
            break;
        }
    } else {
        // Reached when there was no old item, or when a type other than a box has no sprite. The
        // point counts as finished whether or not newType is one of those created below.
        count = Done();
        switch (newType) {
            case STATIC_BOX_TWO:
            case STATIC_CAGE:
            case STATIC_BOX:
            case STATIC_MUSHROOM:
            case STATIC_BOX_THREE:
            case STATIC_BOX_FOUR:
            case STATIC_MAOQIU_1:
            case STATIC_MAOQIU_2:
                CreateStaticAnimationItem(change.mRow, change.mCol, newType, true, -1, collect, change.mIceCollectLying,
                                          false);
                break;
            // These two appear with a sound, while the types above appear silently.
            case STATIC_LITTLE_MUSHROOM:
            case STATIC_BLUEBERRY:
                if (mGameManager) mGameManager->PlayGenerateSound(MOVING_NONE, ATTR_NONE, newType);
                CreateStaticAnimationItem(change.mRow, change.mCol, newType, true, -1, collect, change.mIceCollectLying,
                                          false);
                break;
            default:
                break;
        }
        return count;
    }
    // The successor is created only after an old sprite was removed, so a cell does not gain an
    // item on top of one that was not found. A frozen object's count stays open even when a
    // successor is made here.
    if (made && newType > STATIC_NONE) {
        if (mGameManager) mGameManager->PlayGenerateSound(MOVING_NONE, ATTR_NONE, newType);
        CreateStaticAnimationItem(change.mRow, change.mCol, newType, true, -1, collect, change.mIceCollectLying, false);
    }
    return count;
}

// Turns one moving piece into another at once, then sends the UI events for a bonus the old piece
// carried and plays the sound of a new special piece. It returns a finished count on every path,
// so none of these effects holds up the batch.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::HandleMovingChange(int batch,
                                                                              const OnePointAnimation& point) {
    const PointMovingChange& change = point.mMoving;
    const auto newType = static_cast<MovingItemType>(change.mNewType);
    const auto newAttr = static_cast<CMovingItemAttr>(change.mNewAttr);
    // This one change keeps the sprite and plays a crush on it. Any other change removes the old
    // sprite and creates the new one in the same cell.
    if (change.mOldType == MOVING_CLODS_1 && change.mNewType == MOVING_CLODS_0) {
        DestoryMovingAnimationItem(batch, change.mRow, change.mCol, MOVING_CLODS_1, ATTR_CLODS_1, -1, -1, -1);
        if (mGameManager) mGameManager->PlayEliminateSound(MOVING_CLODS_1, ATTR_CLODS_1, STATIC_NONE);
        // The clod's crush plays on the piece that stays; its end is not waited for.
        if (AnimationItem* clod = FindCurMovingItemAnimationItem(change.mRow, change.mCol)) {
            // Comes after the crush was set up with this batch's id. Detached and muted, the clod
            // cannot send a report that would count on top of the finished point returned below.
            clod->mBatchId = -1;
            clod->mNoAnimNotice = true;
        }
    } else {
        // The old piece goes before the new one is made, because both use the same cell and the
        // removal finds its piece by cell.
        DestoryMovingNoAnimationItem(change.mRow, change.mCol);
        CreateMovingAnimationItem(change.mRow, change.mCol, newType, newAttr, change.mTickCount, change.mTimeBonus,
                                  change.mStepBonus, false);
    }
    // A bonus flies off only when the attribute really changed. A piece that changes its type but
    // keeps its time bonus sends no event.
    if (change.mNewAttr != change.mOldAttr) {
        // In this game state the time and step bonuses send no fly event here. Gifts and soda
        // bottles are not affected by it.
        const bool lastBlik = mGameAI && mGameAI->GetGameState() == 7;
        switch (change.mOldAttr) {
            case ATTR_GIFT:
                // Gift types 4 to 9 are announced, both ends included; 3 or 10 sends nothing. The
                // first event carries row, column and type in that order, the second type and
                // count, and the receiver reads them by position.
                if (change.mGiftType >= 4 && change.mGiftType <= 9 && mGameManager) {
                    std::vector<Any> fly;
                    fly.emplace_back(static_cast<int>(change.mRow));
                    fly.emplace_back(static_cast<int>(change.mCol));
                    fly.emplace_back(static_cast<int>(change.mGiftType));
                    mGameManager->UIEventHandler(UI_EVENT_GIFT_FLY, fly);
                    std::vector<Any> content;
                    content.emplace_back(static_cast<int>(change.mGiftType));
                    content.emplace_back(static_cast<int>(change.mGiftCount));
                    mGameManager->UIEventHandler(UI_EVENT_GIFT_CONTENT, content);
                }
                break;
            case ATTR_TIME_BONUS:
                if (!lastBlik) UIEventAtCell(UI_EVENT_TIME_BONUS_FLY, change.mRow, change.mCol);
                break;
            case ATTR_STEP_BONUS:
                if (!lastBlik) UIEventAtCell(UI_EVENT_STEP_BONUS_FLY, change.mRow, change.mCol);
                break;
            case ATTR_SODA_BOTTLE:
                RaiseSoda();
                UIEventAtCell(UI_EVENT_SODA_BOTTLE_FLY, change.mRow, change.mCol);
                break;
            default:
                break;
        }
    }
    // Plays the creation sound when a piece becomes special or changes to another family. A
    // horizontal wave turning into a vertical one stays silent, as both map to ATTR_VERTICAL_WAVE,
    // while gas turning into a hurricane is heard.
    if (IsSpecial(change.mNewAttr) &&
        !(IsSpecial(change.mOldAttr) && SpecialFamily(change.mOldAttr) == SpecialFamily(change.mNewAttr))) {
        if (mGameManager) mGameManager->PlayGenerateSound(newType, newAttr, STATIC_NONE);
    }
    return Done();
}

// Updates the extension of a static item in a cell. No path here is awaited, so the return value
// leaves the counts alone throughout.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::HandleExtension(const OnePointAnimation& point) {
    const PointExtension& ext = point.mExtension;
    // A point at exactly 1.0 is skipped, even when it would remove an extension.
    if (ext.mPercent == 1.0f) return Nothing();
    if (ext.mNewExtension == EXTENSION_NONE) {
        // Remembers the cell, so that later growth points for it are ignored by the loop below.
        // Without this record, a point that follows the removal would draw the extension again.
        mRemovedExtensionCells.push_back(GridPosition{ext.mRow, ext.mCol});
        DestoryExtersionStaticNoAnimationItem(ext.mRow, ext.mCol,
                                              static_cast<StaticItemExtersionType>(ext.mOldExtension));
        return Nothing();
    }
    for (const GridPosition& cell : mRemovedExtensionCells) {
        if (cell.mRow == ext.mRow && cell.mCol == ext.mCol) return Nothing();
    }
    const auto kind = static_cast<StaticItemExtersionType>(ext.mNewExtension);
    StaticAnimationItem* existing = FindExtensionItem(ext.mRow, ext.mCol, kind);
    // Passes on the frame the present extension had reached, so that the growth goes on from
    // there. A cell without this kind starts from frame 0.
    CreateStaticExtersionAnimationItem(ext.mRow, ext.mCol, kind, ext.mPercent, existing ? existing->mFromFrame : 0,
                                       ext.mInitial);
    return Nothing();
}

// Handles both a countdown step and the moment the bomb goes off. Its results can carry stopBatch,
// which it sets when a needed face or file is missing.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::HandleTickBomb(int batch, const OnePointAnimation& point) {
    const PuzzleChessRes* res = PuzzleChessRes::self;
    PointCount stop;
    // Asks for the batch to stop without adding an animation of its own.
    stop.stopBatch = true;
    if (point.mType == POINT_TICK_BOMB_STEP) {
        const PointTickBombStep& step = point.mTickBombStep;
        AnimationItem* piece = FindCurMovingItemAnimationItem(step.mRow, step.mCol);
        if (!piece) return Nothing();
        if (!res) return stop;
        // Below three ticks the piece itself changes its face as well. With 3 left only the number
        // is redrawn; with 2 left both are.
        if (step.mTicksLeft < 3) {
            unsigned long file = static_cast<unsigned long>(-1);
            std::string name;
            bool loop = false;
            res->GetNormalFace(file, name, loop, static_cast<MovingItemType>(step.mItemType),
                               static_cast<CMovingItemAttr>(step.mItemAttr), 0);
            // An empty name means the lookup filled in no face. The check comes before the piece
            // is touched, so the old face stays as it was.
            if (name.empty()) return stop;
            StopSubPointAnimation(piece);
            piece->SetFielId(file);
            piece->mLoop = loop;
            piece->SetActorName(name);
            piece->SetVisualPosition();
            piece->mNoAnimNotice = false;
            piece->mNoWalkNotice = false;
            piece->PlayAnim();
        }
        // The number is a separate sprite attached to the piece. Its notices are muted, so its own
        // animation cannot be taken for the end of something awaited.
        if (AnimationItem* tag = piece->FindAttachItem(AnimationItem::ITEM_SUB_TICK_BOMB_COUNT)) {
            unsigned long file = static_cast<unsigned long>(-1);
            std::string name;
            bool loop = false;
            res->GetTickBombCountNormalFace(file, name, loop, step.mTicksLeft);
            if (name.empty()) return stop;
            tag->SetFielId(file);
            tag->mLoop = loop;
            tag->SetActorName(name);
            tag->SetVisualPosition();
            tag->mNoAnimNotice = true;
            tag->mNoWalkNotice = true;
            tag->PlayAnim();
        }
        return Nothing();
    }
    // From here on the bomb goes off. Its piece plays the crush once, and the end of that
    // animation is the report awaited.
    const PointTickBombFire& fire = point.mTickBombFire;
    AnimationItem* piece = FindCurMovingItemAnimationItem(fire.mRow, fire.mCol);
    if (!piece) return Unreported("a tick bomb without its piece", batch, fire.mRow, fire.mCol);
    const std::int32_t file = res ? res->GetAnimalFile(fire.mItemType) : -1;
    // A negative id has to be caught while it is still signed, because the cast to unsigned long
    // below would turn it into a very large file id. The count is finished and the batch is told
    // to stop.
    if (file < 0) {
        PointCount count = Unreported("a tick bomb without its face", batch, fire.mRow, fire.mCol);
        count.stopBatch = true;
        return count;
    }
    piece->mBatchId = batch;
    StopSubPointAnimation(piece);
    piece->SetFielId(static_cast<unsigned long>(file));
    // A looping crush would have no end to report, so looping is switched off before PlayAnim.
    piece->mLoop = false;
    piece->SetActorName(PuzzleChessRes::TICKBOMBTICKOUTCRUSH);
    piece->SetVisualPosition();
    piece->mNoAnimNotice = false;
    piece->mNoWalkNotice = false;
    piece->PlayAnim();
    if (AnimationItem* tag = piece->FindAttachItem(AnimationItem::ITEM_SUB_TICK_BOMB_COUNT)) tag->SetItemVisible(false);
    PlaySound(SOUND_TICK_BOMB_FIRE);
    return Awaited();
}

// The entry for a single point. Each case reads the member of the point that belongs to its mType
// and converts the stored integers to the enums the helpers take. The returned count must match
// the reports that will really come: too many awaited would stall the batch.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::PlayBoardPoint(std::int32_t batchId,
                                                                          const OnePointAnimation& point) {
    const int batch = batchId;
    switch (point.mType) {
        case POINT_CELL:
            return HandleCell(point);
        case POINT_SWAP:
        case POINT_SWAP_BACK: {
            const PointSwap& swap = point.mType == POINT_SWAP ? point.mSwap : point.mSwapBack;
            const int walking = CreateWalkAnimationItem(batch, swap.mRow1, swap.mCol1, swap.mRow2, swap.mCol2);
            if (walking < 2) Unreported("a swap missing a piece", batch, swap.mRow1, swap.mCol1);
            // Two walks are expected, and those missing count as finished. With both pieces
            // walking this is 2 and 0, with one it is 2 and 1, with none 2 and 2, so the swap
            // closes in each case.
            return Count(2, 2 - walking);
        }
        case POINT_DROP:
            return HandleDrop(batch, point);
        case POINT_COLLECT: {
            const PointCollect& collect = point.mCollect;
            // Kind 1 goes with the second collect event and kind 0 with the first; other kinds
            // send none. The piece is removed either way, and its flight is not waited for.
            if (collect.mCollectKind == 1) UIEventAtCell(UI_EVENT_COLLECT_2_FLY, collect.mRow, collect.mCol);
            if (collect.mCollectKind == 0) UIEventAtCell(UI_EVENT_COLLECT_1_FLY, collect.mRow, collect.mCol);
            DestoryMovingNoAnimationItem(collect.mRow, collect.mCol);
            return Nothing();
        }
        case POINT_BOMB:
            return HandleBomb(batch, point);
        case POINT_RECOVER: {
            const PointRecover& recover = point.mRecover;
            const auto type = static_cast<StaticItemType>(recover.mStaticType);
            // Redraws a static item only if it is already on screen, with mValue as its new attach
            // value. A missing one is not created, yet the point still counts as finished.
            if (FindStaticItem(recover.mRow, recover.mCol, type)) {
                DestoryStaticNoAnimationItem(recover.mRow, recover.mCol, type);
                if (type > STATIC_NONE)
                    CreateStaticAnimationItem(recover.mRow, recover.mCol, type, false, recover.mValue,
                                              static_cast<IceCollectType>(0), false, false);
            }
            return Done();
        }
        case POINT_STATIC_CHANGE:
            return HandleStaticChange(batch, point);
        case POINT_MOVING_CHANGE:
            return HandleMovingChange(batch, point);
        case POINT_REARRANGE_WALK: {
            const PointRearrangeWalk& walk = point.mRearrangeWalk;
            AnimationItem* piece = CreateSingleWalkAnimationItem(batch, walk.mRow, walk.mCol, walk.mToRow, walk.mToCol);
            // The walk is requested by cell and may yield no piece or no running walker. Awaited
            // is returned only once the whole chain down to mRunning holds.
            if (!piece || !piece->GetAI() || !piece->GetAI()->mWalker || !piece->GetAI()->mWalker->mRunning)
                return Unreported("a rearrangement walk without a move", batch, walk.mRow, walk.mCol);
            return Awaited();
        }
        case POINT_CHANGE_FACE: {
            const PointChangeFace& face = point.mChangeFace;
            CreateRearrangeSingleChangeFaceAnimationItem(face.mRow, face.mCol,
                                                         static_cast<MovingItemType>(face.mItemType),
                                                         static_cast<CMovingItemAttr>(face.mItemAttr), face.mTickCount);
            return Done();
        }
        // Clears pieces and static items but leaves the background and soda as they are, unlike
        // POINT_CLEAR_BOARD further down.
        case POINT_ROLLBACK_CLEAR:
            DestoryAllMovingAnimationItem();
            DestoryAllStaticAnimationItem();
            return Done();
        case POINT_HAMMER_UP:
            return HammerUpAnimationItem(batch, point.mHammerUp.mRow, point.mHammerUp.mCol)
                       ? Awaited()
                       : Unreported("a hammer without its face", batch, point.mHammerUp.mRow, point.mHammerUp.mCol);
        case POINT_HAMMER_DOWN:
            return HammerDownAnimationItem(batch, point.mHammerDown.mRow, point.mHammerDown.mCol)
                       ? Awaited()
                       : Unreported("a hammer without its face", batch, point.mHammerDown.mRow, point.mHammerDown.mCol);
        case POINT_ACTIVE:
            SpecialItemActiveAnimation(point.mActive.mPointId, batch, point.mActive.mRow, point.mActive.mCol,
                                       static_cast<MovingItemType>(point.mActive.mItemType),
                                       static_cast<CMovingItemAttr>(point.mActive.mItemAttr));
            return Done();
        case POINT_ARROW: {
            const PointArrow& arrow = point.mArrow;
            // The item is stored under its point id for later points to find. The point counts as
            // finished even if no arrow was made.
            if (AnimationItem* item =
                    ItemArrowAnimation(batch, arrow.mRow, arrow.mCol, static_cast<MovingItemType>(arrow.mItemType),
                                       static_cast<CMovingItemAttr>(arrow.mItemAttr), arrow.mArrowLayout))
                StoreSpecial(arrow.mPointId, item, true);
            return Done();
        }
        case POINT_DESTROY_ACTIVE:
            DestoryAllSpecialAnimation();
            return Done();
        case POINT_RAY:
            // The batch id of -1 keeps the ray outside any batch, in line with the finished count
            // returned here.
            GenerateRayAnimationItem(-1, point.mRay.mFromRow, point.mRay.mFromCol,
                                     static_cast<RayFaceType>(point.mRay.mFace), point.mRay.mPointId);
            return Done();
        // Sends a ray from the HUD or the boss to a cell and switches the piece there to its
        // active face. For any other face, or without a game manager, the start stays at (0, 0).
        case POINT_RAY_WALK: {
            const PointRayWalk& walk = point.mRayWalk;
            Talum::Vec2D<float> start(0.0f, 0.0f);
            if (walk.mFace == RAY_FACE_HUD && mGameManager) {
                mGameManager->GetUIPos(static_cast<UIPosition>(3), start.x, start.y);
            } else if (walk.mFace == RAY_FACE_BOSS) {
                start = BossPoint(false);
            }
            const Talum::Vec2D<float> end = CellPoint(walk.mRow, walk.mCol);
            const float dx = start.x - end.x;
            const float dy = start.y - end.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Turns the horizontal part of the flight into degrees. With dx = 0 the result is 90,
            // with dx equal to the distance 180, and with dx = 3 and dy = 4 about 36.9 + 90 =
            // 126.9. A zero distance takes 90 directly, which avoids a division by zero.
            const float angle = distance > 0.0f ? std::asin(dx / distance) * 180.0f / 3.1415927f + 90.0f : 90.0f;
            const bool flies = GenerateRayWalkAnimationItem(batch, start, end, static_cast<RayFaceType>(walk.mFace),
                                                            walk.mPointId, angle, 0.0f);
            // The piece becomes active even if the ray did not start, so this call comes before
            // the early return below.
            ChangeMovingItemToActiveAnimation(batch, walk.mRow, walk.mCol, static_cast<MovingItemType>(walk.mItemType),
                                              static_cast<CMovingItemAttr>(walk.mItemAttr), walk.mTickCount);
            if (!flies || distance <= 0.0f) return Unreported("a ray without its flight", batch, walk.mRow, walk.mCol);
            return Awaited();
        }
        case POINT_RAY_CRUSH:
            GenerateRayCrushAnimationItem(batch, point.mRayCrush.mRow, point.mRayCrush.mCol,
                                          static_cast<RayFaceType>(point.mRayCrush.mFace), point.mRayCrush.mPointId);
            PlaySound(SOUND_RAY_CRUSH);
            return Nothing();
        case POINT_REFRESH: {
            const PointRefresh& refresh = point.mRefresh;
            CreateSingleChessRefreshAnimationItem(refresh.mRow, refresh.mCol,
                                                  static_cast<MovingItemType>(refresh.mItemType),
                                                  static_cast<CMovingItemAttr>(refresh.mItemAttr), refresh.mTickCount,
                                                  refresh.mTimeBonus, refresh.mStepBonus);
            return Done();
        }
        case POINT_CANDY_ROTATION:
        case POINT_STATIC_ATTACK: {
            const PointStaticHit& hit = point.mStaticHit;
            const auto type = static_cast<StaticItemType>(hit.mStaticType);
            // Both cases replace a sprite that is on screen. Without one there is nothing to turn
            // or hit, and the point counts nothing.
            if (!FindStaticItem(hit.mRow, hit.mCol, type) || type <= STATIC_NONE) return Nothing();
            // The still sprite goes first, because the rotation or the attack draws a new one in
            // the same cell.
            DestoryStaticNoAnimationItem(hit.mRow, hit.mCol, type);
            if (point.mType == POINT_CANDY_ROTATION) {
                return CreateCandyRotationAnimation(batch, hit.mRow, hit.mCol, type)
                           ? Awaited()
                           : Unreported("a candy pot without its face", batch, hit.mRow, hit.mCol);
            }
            // The attack counts as finished at once, while the candy rotation above is awaited.
            if (mGameManager) mGameManager->PlayAttackedSound(MOVING_NONE, ATTR_NONE, type);
            CreateStaticAttackAnimationItem(batch, hit.mRow, hit.mCol, type, hit.mValue);
            return Done();
        }
        case POINT_CLEAR_BOARD:
            DestoryAllMovingAnimationItem();
            DestoryAllStaticAnimationItem();
            DestoryAllBackgroundAnimationItem();
            if (mSodaController) mSodaController->ClearAllSodaAnimationItem();
            return Done();
        case POINT_EXCHANGE_HIDE:
            DestoryMovingNoAnimationItem(point.mExchangeChess.mRow, point.mExchangeChess.mCol);
            return Done();
        case POINT_EXCHANGE_SELECT:
            if (AnimationItem* item = ItemSelectionAnimation(batch, point.mSelection.mRow, point.mSelection.mCol))
                StoreSpecial(point.mSelection.mPointId, item, true);
            return Done();
        case POINT_EXCHANGE: {
            const PointExchange& ex = point.mExchange;
            AnimationItem* a = ItemExchangeAnimation(batch, ex.mRow1, ex.mCol1, ex.mWaitLast);
            AnimationItem* b = ItemExchangeAnimation(batch, ex.mRow2, ex.mCol2, ex.mWaitLast);
            if (a) {
                // The point id is kept on the item as well as in the store, so the sprite can be
                // matched with the entry it belongs to.
                a->mPointId = ex.mPointId1;
                StoreSpecial(ex.mPointId1, a, true);
            }
            if (b) {
                b->mPointId = ex.mPointId2;
                StoreSpecial(ex.mPointId2, b, true);
            }
            // One report is awaited; the other item's report counts past it and changes nothing.
            if (!a && !b) return Unreported("an exchange without its face", batch, ex.mRow1, ex.mCol1);
            // Detaches the second item only when both exist. If just one was made, it keeps its
            // batch id and supplies the awaited report.
            if (a && b) b->mBatchId = -1;
            return Awaited();
        }
        case POINT_EXCHANGE_SHOW: {
            const PointExchangeChess& chess = point.mExchangeChess;
            CreateMovingAnimationItem(chess.mRow, chess.mCol, static_cast<MovingItemType>(chess.mItemType),
                                      static_cast<CMovingItemAttr>(chess.mItemAttr), chess.mTickCount, chess.mTimeBonus,
                                      chess.mStepBonus, false);
            return Done();
        }
        case POINT_TICK_BOMB_STEP:
        case POINT_TICK_BOMB_FIRE:
            return HandleTickBomb(batch, point);
        case POINT_PAGE_MOVE: {
            if (mGameManager) mGameManager->ResetTips(false, false);
            const PointPageMove& move = point.mPageMove;
            // Awaits as many reports as the call says it gave walks to. If no piece walks, the
            // count is 0 and 0 and holds nothing open.
            return Awaited(
                AddChessposWalkActionToAnimationItem(batch, move.mFromRow, move.mFromCol, move.mToRow, move.mToCol));
        }
        case POINT_EXTENSION:
            return HandleExtension(point);
        case POINT_SELECT_BEGIN:
        case POINT_SELECT_END: {
            const PointActive& active = point.mActive;
            const auto type = static_cast<MovingItemType>(active.mItemType);
            const auto attr = static_cast<CMovingItemAttr>(active.mItemAttr);
            if (point.mType == POINT_SELECT_BEGIN) {
                ChangeMovingItemToActiveAnimation(batch, active.mRow, active.mCol, type, attr, active.mTickCount);
            } else {
                ChangeMovingItemToStableAnimation(batch, active.mRow, active.mCol, type, attr, active.mTickCount);
            }
            return Done();
        }
        case POINT_LITTLE_MUSHROOM: {
            const PointLittleMushroom& m = point.mLittleMushroom;
            // The moving piece gives way before the little mushroom's birth is drawn in its cell.
            DestoryMovingNoAnimationItem(m.mRow, m.mCol);
            StaticAnimationItem* item = CreateLittleMushRoomGenerateAnimation(
                batch, m.mRow, m.mCol, static_cast<StaticItemType>(m.mStaticType));
            if (mGameManager) mGameManager->PlayGenerateSound(MOVING_NONE, ATTR_NONE, STATIC_LITTLE_MUSHROOM);
            return item ? Awaited() : Unreported("a little mushroom without its birth", batch, m.mRow, m.mCol);
        }
        case POINT_MUSHROOM_SPAWN: {
            const PointMushroomSpawn& m = point.mMushroomSpawn;
            return CreateLittleMushRoomGenerateAnimationBigMushRoomPart(batch, m.mRow, m.mCol, m.mValue)
                       ? Awaited()
                       : Unreported("a mushroom spawn without its mushroom", batch, m.mRow, m.mCol);
        }
        case POINT_CLEAR_GAS:
            DestoryGasMovingAnimationItem();
            return Nothing();
        case POINT_SODA_LEVEL:
            if (mSodaController) mSodaController->InitSodaLayer(point.mSodaRows.mSodaRows);
            return Done();
        case POINT_STATIC_WALK: {
            const PointStaticWalk& walk = point.mStaticWalk;
            // The sound and the awaited report depend on a walk having been created. Otherwise the
            // point counts nothing and stays silent.
            if (!CreateStaticWalkAnimationItem(batch, walk.mFromRow, walk.mFromCol, walk.mToRow, walk.mToCol,
                                               static_cast<StaticItemType>(walk.mStaticType)))
                return Nothing();
            PlaySound(SOUND_STATIC_WALK);
            return Awaited();
        }
        case POINT_WATER: {
            const PointMovingChange& water = point.mMoving;
            DestoryMovingNoAnimationItem(water.mRow, water.mCol);
            AnimationItem* drop = CreateSugarGenerateAnimation(water.mRow, water.mCol, false);
            // The creation call takes no batch id, so it is set on the sprite afterwards. Without
            // it the awaited report could not be counted for this batch.
            if (drop) drop->mBatchId = batch;
            if (mGameManager) mGameManager->PlayGenerateSound(MOVING_COLLECT_2, ATTR_COLLECT_2, STATIC_NONE);
            return drop ? Awaited() : Unreported("a water drop without its face", batch, water.mRow, water.mCol);
        }
        case POINT_BULLET:
            return PlayBullet(batch, point.mBullet);
        default:
            return Nothing();
    }
}

// Runs one follow-up step for the sprite that reported. A result of true lets the batch count the
// animation now; false means that nothing is to be counted at this step.
bool AnalysisAnimationBatch::PlayBoardSubPoint(std::int32_t subPointId, const SubOnePointAnimation& sub) {
    switch (sub.mType) {
        // The landing counts here, as the bounce starts, so the batch need not wait for the bounce
        // to end. The piece gives up its batch id first, so the end of the bounce is not counted a
        // second time.
        case 48: {
            // The bounce and the resting face are the landed piece's own, the one that reported: a
            // piece looked up by the cell may be another one still falling from there, whose fall
            // would then never count (its batch cleared) and whose cell would get a second piece.
            AnimationItem* piece = FindSubPointPiece(subPointId, sub.mBounce.mRow, sub.mBounce.mCol);
            if (!piece) return true;
            piece->mBatchId = -1;
            CreateBounceAnimationItem(piece, sub.mBounce.mRow, sub.mBounce.mCol,
                                      static_cast<MovingItemType>(sub.mBounce.mItemType),
                                      static_cast<CMovingItemAttr>(sub.mBounce.mItemAttr));
            return true;
        }
        // Gives the piece its resting face after the bounce. It returns false because the landing
        // was already counted in step 48.
        case 49: {
            const auto& r = sub.mRecover;
            // A bounce that ends after a later move took its piece (the board takes moves while the
            // last landings still bounce) changes nothing: that move's points set the piece's face.
            AnimationItem* piece = FindSubPointPiece(subPointId, r.mRow, r.mCol);
            if (!piece) return false;
            // A piece of no kind leaves the board.
            CreateRecoverMovingAnimationItem(piece, static_cast<MovingItemType>(r.mItemType),
                                             static_cast<CMovingItemAttr>(r.mItemAttr), r.mTickCount, r.mTimeBonus,
                                             r.mStepBonus, false);
            return false;
        }
        // Starts the flight of a collected object to its place in the UI. While it flies the
        // result is false, so its batch keeps waiting. Without a game manager the target is (0,
        // 0).
        case 55: {
            if (mGameManager) mGameManager->PlayObjectFlyingSound(MOVING_NONE, ATTR_NONE, STATIC_COLLECT_UNDER_ICE);
            Talum::Vec2D<float> to(0.0f, 0.0f);
            if (mGameManager) mGameManager->GetUIPos(static_cast<UIPosition>(4), to.x, to.y);
            const int flying = GenerateWalkAnimationItem(
                sub.mFly.mRow, sub.mFly.mCol, CellPoint(sub.mFly.mRow, sub.mFly.mCol), to,
                static_cast<StaticItemType>(sub.mFly.mStaticType), static_cast<IceCollectType>(sub.mFly.mIceCollect));
            if (!flying) {
                // No flight, so no report follows: the object leaves and its batch counts it now.
                DestoryStaticNoAnimationItem(sub.mFly.mRow, sub.mFly.mCol,
                                             static_cast<StaticItemType>(sub.mFly.mStaticType));
                return true;
            }
            return false;
        }
        // Plays the collecting effect and returns true, so the object is counted when this effect
        // starts and not when it ends.
        case 56:
            if (mGameManager) mGameManager->PlayObjectCollectedSound(MOVING_NONE, ATTR_NONE, STATIC_COLLECT_UNDER_ICE);
            GenerateCollectAnimationItem(sub.mCollect.mRow, sub.mCollect.mCol,
                                         static_cast<StaticItemType>(sub.mCollect.mStaticType),
                                         static_cast<IceCollectType>(sub.mCollect.mIceCollect));
            return true;
        default:
            return true;
    }
}

}  // namespace VeyGame

namespace VeyGame {

// Returns the point where the boss is hit if hitPoint is set, and the boss's own position
// otherwise. Bullets use the first, rays the second. Without a manager or boss controller the
// result is (0, 0).
Talum::Vec2D<float> AnalysisAnimationBatch::BossPoint(bool hitPoint) const {
    WeekGameBossAnimationController* boss = mGameManager ? mGameManager->GetWeekGameBossAnimationController() : nullptr;
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (boss && hitPoint) boss->GetWeekGameAttackBossPos(x, y);
    if (boss && !hitPoint) boss->GetWeekGameBossPos(x, y);
    return Talum::Vec2D<float>(static_cast<float>(x), static_cast<float>(y));
}

// Makes a copy of the piece or static item as a special sprite and sends it spinning to the boss.
// A bullet with neither kind of face counts nothing.
AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::PlayBullet(int batch, const PointBullet& bullet) {
    const Talum::Vec2D<float> start = CellPoint(bullet.mRow, bullet.mCol);
    const Talum::Vec2D<float> target = BossPoint(true);
    // All three tests must hold for the bullet to look like a moving piece. With an item type of
    // -1 and a static type other than 0, the branch below draws the static item instead.
    const bool piece = bullet.mItemAttr != -1 && bullet.mItemType != -1 && bullet.mItemType != MOVING_EMPTY;
    if (piece) {
        CreateSpecialMovingAnimationItem(
            bullet.mPointId, bullet.mRow, bullet.mCol, static_cast<MovingItemType>(bullet.mItemType),
            static_cast<CMovingItemAttr>(bullet.mItemAttr), bullet.mTickCount, 0, 0, false);
    } else if (bullet.mStaticType != 0) {
        CreateSpecialStaticAnimationItem(bullet.mPointId, bullet.mRow, bullet.mCol,
                                         static_cast<StaticItemType>(bullet.mStaticType), false, 0,
                                         static_cast<IceCollectType>(0), false, false);
    } else {
        return Nothing();
    }
    // The flight is given the same point id as the sprite created above, so that sprite has to
    // exist first.
    const bool flies =
        GenerateRayWalkAnimationItem(batch, start, target, RAY_FACE_BOSS, bullet.mPointId, 0.0f, kBulletSpinSpeed);
    // A flight between equal points covers no distance and is counted as finished. This includes
    // the case where neither the level config nor the boss is there, as both points are then (0,
    // 0).
    if (!flies || (start.x == target.x && start.y == target.y))
        return Unreported("a bullet without its flight", batch, bullet.mRow, bullet.mCol);
    return Awaited();
}

}  // namespace VeyGame
