/*
 * Creates, finds, re-dresses and removes the items that draw the puzzle board: pieces, static
 * layers, value tags, keyed specials and short effects. An item usually gets its look from the
 * PuzzleChessRes table as a Face, is set on a cell, receives a depth and is started by Dress. The
 * shared state is a set of pointer lists: mMovingItems and mStaticItems hold what stands on the
 * board, mSpecialItems holds items by key, and mDeleteLater, mStaticDeleteLater and mGasItems hold
 * items that play out or wait to be freed. Removal moves an item between lists instead of deleting
 * it on the spot, since it may still be playing or have a report due. Code that pops an item must
 * therefore park or retire it, and code that creates one must list it or hand it to its caller.
 */
#include <algorithm>

#include "AnalysisAnimationBatch.h"
#include "AnimationBatch/AnimationBatchManager.h"
#include "ConfigCenter.h"
#include "LevelPassConfig.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/Common/Any.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "SodaLayerAnimationController.h"

namespace VeyGame {

namespace {

// An appearance of the table: file id, actor name, loop flag.
struct Face {
    // Starts as an impossible id, so a Face that no getter has filled fails Valid().
    unsigned long file = static_cast<unsigned long>(-1);
    std::string name;
    bool loop = false;
    // Two "no file" values are tested because unsigned long may be 64 bits wide: there -1 becomes
    // 0xFFFFFFFFFFFFFFFF, while a 32-bit -1 that was widened without its sign arrives as
    // 0xFFFFFFFF. An empty actor name also makes the face unusable.
    bool Valid() const { return file != static_cast<unsigned long>(-1) && file != 0xFFFFFFFFul && !name.empty(); }
};

// The table is a singleton pointer that can be null, so callers test it and carry on with an
// unfilled face or a fallback depth.
const PuzzleChessRes* Res() { return PuzzleChessRes::self; }

// Without the table, pieces lie at 15 and raised items at 515. The gap of 500 equals the lift that
// SetStaticItemDepthByPos adds.
float PieceDepth() { return Res() ? Res()->mDepthPiece : 15.0f; }
float MaskUpDepth() { return Res() ? Res()->mDepthMaskUp : 515.0f; }

// Gives the item its face, places it at its cell, sets the notices and starts the actor.
void Dress(AnimationItem* item, const Face& face, bool loop, bool animNotice, bool walkNotice) {
    item->SetFielId(face.file);
    item->mLoop = loop;
    item->SetActorName(face.name);
    item->SetVisualPosition();
    // The item stores the flags in the negative, the parameters are positive: animNotice = false
    // gives mNoAnimNotice = true, which silences the report.
    item->mNoAnimNotice = !animNotice;
    item->mNoWalkNotice = !walkNotice;
    // Started last, once file, loop flag, actor name, position and notice flags are all in place.
    item->PlayAnim();
}

// The getter fills the three face fields by reference. With no table the default Face comes back
// and fails Valid(), so callers need just that one test.
Face NormalFace(MovingItemType type, CMovingItemAttr attr, int ticks) {
    Face face;
    if (Res()) Res()->GetNormalFace(face.file, face.name, face.loop, type, attr, ticks);
    return face;
}

Face ActiveFace(MovingItemType type, CMovingItemAttr attr, int ticks) {
    Face face;
    if (Res()) Res()->GetActiveFace(face.file, face.name, face.loop, type, attr, ticks);
    return face;
}

// Picks the actor name first and the file second, because the file and the loop flag depend on
// type and grow. For example, a growing STATIC_BLUEBERRY plays once from mStaticEffectFile, while
// the same type without grow loops from mStaticFile.
Face StaticFace(StaticItemType type, bool grow, int col, int value, IceCollectType collect, bool lying) {
    Face face;
    const PuzzleChessRes* res = Res();
    // Types outside 1 to 31 are refused before the table is asked for a name.
    if (!res || type < 1 || type > 31) return face;
    // A negative value means "not given" and is replaced by the upper end of the table's first
    // mushroom band.
    if (value <= -1) value = res->mMushroomBand1High;
    const std::string* name = res->GetStaticAnimName(type, grow, col, value, collect, lying);
    if (!name) return face;
    face.name = *name;
    if (grow && type == STATIC_BLUEBERRY) {
        face.file = static_cast<unsigned long>(res->mStaticEffectFile);
        face.loop = false;
    } else if ((grow && type == STATIC_MAOQIU_1) || type == STATIC_COLLECT_UNDER_ICE) {
        face.file = static_cast<unsigned long>(res->mEffectFile);
        face.loop = true;
    } else {
        face.file = static_cast<unsigned long>(res->mStaticFile);
        face.loop = true;
    }
    return face;
}

// Takes the pointer out without deleting the item and keeps the order of the rest, which matters
// because the lookups return the first match. The erase invalidates iterators, so do not call this
// inside a range loop over the same list.
template <class T>
bool Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Keeps a pointer at most once in a list. This matters for the delete-later lists, where a second
// entry for the same item would mean releasing it twice.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// An item counts as standing when it is at the cell and has no drop left that ends elsewhere. A
// piece at (3,2) whose path ends at (5,2) is not standing at (3,2); it is once the path is empty
// or its last point is (3,2) itself.
bool Standing(const AnimationItem* item, std::int32_t row, std::int32_t col) {
    if (item->mCurRow != row || item->mCurCol != col) return false;
    const std::vector<GridPosition>& path = item->mDropPath;
    return path.empty() || (path.back().mRow == row && path.back().mCol == col);
}

}  // namespace

// ---- Lookups ----

AnimationItem* AnalysisAnimationBatch::FindStandingMovingItem(Cell row, Cell col) {
    for (AnimationItem* item : mMovingItems) {
        if (Standing(item, row, col)) return item;
    }
    return nullptr;
}

// Hands the piece over to the caller, since no list holds it afterwards. The caller has to park it
// in a delete-later list, put it among the gas items or retire it, or the pointer is lost. A piece
// still dropping through the cell is not popped.
AnimationItem* AnalysisAnimationBatch::PopMovingItemAnimationItem(Cell row, Cell col) {
    AnimationItem* item = FindStandingMovingItem(row, col);
    if (item) Remove(mMovingItems, item);
    return item;
}

// Stricter about the walk target than Standing(): current cell and target cell must both equal the
// given cell, so a piece with an unset target of -1 does not match. The drop path is not looked
// at.
AnimationItem* AnalysisAnimationBatch::FindCurAndDistMovingItemAnimationItem(Cell row, Cell col) {
    for (AnimationItem* item : mMovingItems) {
        if (item->mCurRow == row && item->mCurCol == col && item->mDistRow == row && item->mDistCol == col) return item;
    }
    return nullptr;
}

// Finds the piece that carries a sub-point id, but returns it just when it rests at the given
// cell. A negative id means no sub-point and matches nothing.
AnimationItem* AnalysisAnimationBatch::FindSubPointPiece(std::int32_t subPointId, Cell row, Cell col) {
    if (subPointId < 0) return nullptr;
    for (AnimationItem* item : mMovingItems) {
        if (item->mSubPointId != subPointId) continue;
        // A target of -1 counts as "no walk set"; any other target must be this cell. With the
        // cell (4,1), targets (-1,-1) and (4,1) pass and (5,1) does not.
        const bool resting = Standing(item, row, col) && (item->mDistRow == -1 || item->mDistRow == row) &&
                             (item->mDistCol == -1 || item->mDistCol == col);
        // The search ends at the first piece with this id, even if it is not resting, so later
        // pieces with the same id are not considered.
        return resting ? item : nullptr;
    }
    return nullptr;
}

StaticAnimationItem* AnalysisAnimationBatch::FindStaticItem(Cell row, Cell col, StaticItemType type) {
    for (StaticAnimationItem* item : mStaticItems) {
        // Extension items share mStaticItems with the ordinary statics, so they are filtered out
        // here and looked up through FindExtensionItem instead.
        if (item->mCurRow == row && item->mCurCol == col && item->mStaticType == type &&
            item->mExtension == EXTENSION_NONE)
            return item;
    }
    return nullptr;
}

StaticAnimationItem* AnalysisAnimationBatch::PopStaticItemAnimationItem(Cell row, Cell col, StaticItemType type) {
    StaticAnimationItem* item = FindStaticItem(row, col, type);
    if (item) Remove(mStaticItems, item);
    return item;
}

// Counterpart of FindStaticItem for extensions. Asking for EXTENSION_NONE finds nothing, so an
// ordinary static cannot be returned by mistake.
StaticAnimationItem* AnalysisAnimationBatch::FindExtensionItem(Cell row, Cell col, StaticItemExtersionType type) {
    for (StaticAnimationItem* item : mStaticItems) {
        if (item->mCurRow == row && item->mCurCol == col && item->mExtension == type && type != EXTENSION_NONE)
            return item;
    }
    return nullptr;
}

// ---- Making items ----

void AnalysisAnimationBatch::ApplyClip(AnimationItem* item) {
    // Without a level configuration there is no board rectangle, and the item simply stays
    // unclipped.
    LevelPassConfig* geometry = ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr;
    if (!geometry) return;
    Talum::Vec2D<float> topLeft;
    Talum::Vec2D<float> bottomRight;
    geometry->GetBoardScissorRect(topLeft, bottomRight);
    // The rectangle is passed as top, left, bottom, right, so each corner gives its y before its
    // x.
    item->SetScissorRect(topLeft.y, topLeft.x, bottomRight.y, bottomRight.x, true);
}

// Shared preparation of a newly allocated item: cell, Init, optional clipping, depth. The item has
// no face yet and is in no list; the caller must do both. It returns the same pointer it was
// given, which lets callers wrap the allocation in the call.
AnimationItem* AnalysisAnimationBatch::Fresh(AnimationItem* item, Cell row, Cell col, bool clip, float depth) {
    item->SetCurGrid(row, col);
    item->Init(row, col, false, true);
    if (clip) ApplyClip(item);
    item->SetDepth(depth);
    return item;
}

void AnalysisAnimationBatch::SetMovingItemDepth(AnimationItem* item, CMovingItemAttr attr) {
    if (!item) return;
    // Line waves lie one step above the other pieces, for example 16 against 15 with the fallback
    // depth, so they draw in a layer of their own.
    const bool line = attr == ATTR_VERTICAL_WAVE || attr == ATTR_HORIZONTAL_WAVE;
    item->SetDepth(PieceDepth() + (line ? 1.0f : 0.0f));
}

void AnalysisAnimationBatch::SetUIUpDepth(AnimationItem* item) {
    if (item) item->SetDepth(MaskUpDepth());
}

// Derives the depth from mStaticType alone, so that field has to be set before the call. Without
// the table the item keeps the depth it already has.
void AnalysisAnimationBatch::SetStaticItemDepth(StaticAnimationItem* item) {
    if (!item || !Res()) return;
    switch (item->mStaticType) {
        case STATIC_COLLECT_UNDER_ICE:
            item->SetDepth(Res()->mDepthCollectUnderIce);
            break;
        case STATIC_NONE:
        case STATIC_DROP_POINT:
        case STATIC_WATER_COLLECT_POINT:
        case STATIC_BOMB:
        case STATIC_DROP_POINT_IN_SODA:
            item->SetDepth(Res()->mDepthCollectPoint);
            break;
        default:
            item->SetDepth(Res()->GetStaticItemDefaultDepth(item->mStaticType));
            break;
    }
}

// Lifts every static at the cell by 500. The lift is computed from the type's default depth and
// not from the current one, so calling it twice does not lift twice. ResetStaticItemDepthByPos is
// the way back.
void AnalysisAnimationBatch::SetStaticItemDepthByPos(Cell row, Cell col) {
    if (!Res()) return;
    for (StaticAnimationItem* item : mStaticItems) {
        if (item->mCurRow == row && item->mCurCol == col)
            item->SetDepth(Res()->GetStaticItemDefaultDepth(item->mStaticType) + 500.0f);
    }
}

// Recomputes the depth from the type instead of subtracting 500, so it also does no harm to
// ordinary statics that were not lifted.
void AnalysisAnimationBatch::ResetStaticItemDepthByPos(Cell row, Cell col) {
    for (StaticAnimationItem* item : mStaticItems) {
        if (item->mCurRow == row && item->mCurCol == col) SetStaticItemDepth(item);
    }
}

namespace {

// Builds the small item that shows a number on a piece. It enters no list: the caller owns it
// until AttachValueTag hangs it on its piece.
AnimationItem* MakeTag(std::int32_t row, std::int32_t col, const Face& face) {
    if (!face.Valid()) return nullptr;
    auto* tag = new AnimationItem();
    tag->SetCurGrid(row, col);
    tag->Init(row, col, false, true);
    tag->SetDepth(PieceDepth());
    Dress(tag, face, face.loop, true, true);
    return tag;
}

}  // namespace

AnimationItem* AnalysisAnimationBatch::CreateTickBombCountTag(Cell row, Cell col, int count) {
    Face face;
    if (Res()) Res()->GetTickBombCountNormalFace(face.file, face.name, face.loop, count);
    return MakeTag(row, col, face);
}

AnimationItem* AnalysisAnimationBatch::CreateTimeBonusValueTag(Cell row, Cell col, int value) {
    Face face;
    if (Res()) Res()->GetTimeBonusValueFace(face.file, face.name, face.loop, value);
    return MakeTag(row, col, face);
}

AnimationItem* AnalysisAnimationBatch::CreateStepBonusValueTag(Cell row, Cell col, int value) {
    Face face;
    if (Res()) Res()->GetStepBonusValueFace(face.file, face.name, face.loop, value);
    return MakeTag(row, col, face);
}

// Gives a piece the number that belongs to its attribute: ticks, time or steps. Other attributes,
// or a number without a face in the table, leave the piece untagged. The sub type set here is what
// the crush code later uses to find the tag and hide it.
void AnalysisAnimationBatch::AttachValueTag(AnimationItem* piece, CMovingItemAttr attr, int ticks, int timeBonus,
                                            int stepBonus, bool clip) {
    AnimationItem* tag = nullptr;
    AnimationItem::AnimationItem_SubType sub = AnimationItem::ITEM_SUB_NONE;
    if (attr == ATTR_TICK_BOMB) {
        tag = CreateTickBombCountTag(piece->mCurRow, piece->mCurCol, ticks);
        sub = AnimationItem::ITEM_SUB_TICK_BOMB_COUNT;
    } else if (attr == ATTR_TIME_BONUS) {
        tag = CreateTimeBonusValueTag(piece->mCurRow, piece->mCurCol, timeBonus);
        sub = AnimationItem::ITEM_SUB_TIME_BONUS_VALUE;
    } else if (attr == ATTR_STEP_BONUS) {
        tag = CreateStepBonusValueTag(piece->mCurRow, piece->mCurCol, stepBonus);
        sub = AnimationItem::ITEM_SUB_STEP_BONUS_VALUE;
    }
    if (!tag) return;
    tag->SetAnimationSubType(sub);
    // The tag is an item of its own and does not get the piece's clipping rectangle, so it is
    // clipped separately.
    if (clip) ApplyClip(tag);
    piece->mAttachItems.push_back(tag);
}

// Builds a dressed piece with its tag but lists it nowhere, so that board pieces and keyed
// specials can share the construction.
AnimationItem* AnalysisAnimationBatch::NewMovingAnimationItem(Cell row, Cell col, MovingItemType type,
                                                              CMovingItemAttr attr, int ticks, int timeBonus,
                                                              int stepBonus, bool clip) {
    const Face face = NormalFace(type, attr, ticks);
    // Tested before anything is allocated, so a missing face costs nothing and leaves nothing to
    // clean up.
    if (!face.Valid()) return nullptr;
    AnimationItem* item = Fresh(new AnimationItem(), row, col, clip, PieceDepth());
    SetMovingItemDepth(item, attr);
    Dress(item, face, face.loop, true, true);
    AttachValueTag(item, attr, ticks, timeBonus, stepBonus, clip);
    // Dress placed the piece before it had a tag, so the placing is repeated now that the tag is
    // attached.
    item->SetVisualPosition();
    return item;
}

// Adds the new piece to the board list without testing whether the cell is taken. With two pieces
// at one cell the lookups return the older one, so the former piece has to be removed first, as
// CreateSingleChessRefreshAnimationItem does.
AnimationItem* AnalysisAnimationBatch::CreateMovingAnimationItem(Cell row, Cell col, MovingItemType type,
                                                                 CMovingItemAttr attr, int ticks, int timeBonus,
                                                                 int stepBonus, bool clip) {
    AnimationItem* item = NewMovingAnimationItem(row, col, type, attr, ticks, timeBonus, stepBonus, clip);
    if (item) mMovingItems.push_back(item);
    return item;
}

// Stores an item under a key so that one key holds one item. If the key is taken, replace decides
// which of the two is retired: the stored item or the new one. After a call with replace false the
// caller must not assume that its item was kept.
void AnalysisAnimationBatch::StoreSpecial(int key, AnimationItem* item, bool replace) {
    auto it = mSpecialItems.find(key);
    if (it == mSpecialItems.end()) {
        mSpecialItems[key] = item;
    } else if (replace) {
        // The former item may still report: it is freed with the retired ones.
        if (it->second != item) Retire(it->second);
        it->second = item;
    } else {
        Retire(item);
    }
}

AnimationItem* AnalysisAnimationBatch::CreateSpecialMovingAnimationItem(int key, Cell row, Cell col,
                                                                        MovingItemType type, CMovingItemAttr attr,
                                                                        int ticks, int timeBonus, int stepBonus,
                                                                        bool clip) {
    AnimationItem* item = NewMovingAnimationItem(row, col, type, attr, ticks, timeBonus, stepBonus, clip);
    if (!item) return nullptr;
    item->SetMaskUpDepth();
    // Keys start at 1, and a key in use is not overwritten. With key 0, or with key 7 while 7 is
    // stored, the new item is retired and the caller gets null, so a non-null result means the
    // item is in the map.
    if (key > 0 && !mSpecialItems.count(key)) {
        mSpecialItems[key] = item;
        return item;
    }
    // Not kept under a key: it is still the batch player's and freed by it.
    Retire(item);
    return nullptr;
}

// Replaces one particular piece, given by pointer and not by cell. It must be on the board list,
// otherwise nothing changes; this also makes a second call for the same piece harmless.
AnimationItem* AnalysisAnimationBatch::CreateRecoverMovingAnimationItem(AnimationItem* piece, MovingItemType type,
                                                                        CMovingItemAttr attr, int ticks, int timeBonus,
                                                                        int stepBonus, bool clip) {
    if (!piece || !Remove(mMovingItems, piece)) return nullptr;
    const Cell row = piece->mCurRow;
    const Cell col = piece->mCurCol;
    // The old piece is hidden at once, so it does not show together with its replacement, but it
    // stays allocated in mDeleteLater.
    piece->SetItemVisible(false);
    AddOnce(mDeleteLater, piece);
    // A negative type asks for removal alone. The null returned here does not mean failure: the
    // old piece has already left the board.
    if (type < 0) return nullptr;
    return CreateMovingAnimationItem(row, col, type, attr, ticks, timeBonus, stepBonus, clip);
}

// Swaps the piece standing at a cell for a new one, without clipping. An empty cell, or one whose
// piece is still dropping, gives null and creates nothing.
AnimationItem* AnalysisAnimationBatch::CreateSingleChessRefreshAnimationItem(Cell row, Cell col, MovingItemType type,
                                                                             CMovingItemAttr attr, int ticks,
                                                                             int timeBonus, int stepBonus) {
    AnimationItem* old = PopMovingItemAnimationItem(row, col);
    if (!old) return nullptr;
    // Taken off for good; it may have a report in flight, so it is freed with the retired ones.
    Retire(old);
    return CreateMovingAnimationItem(row, col, type, attr, ticks, timeBonus, stepBonus, false);
}

AnimationItem* AnalysisAnimationBatch::CreateSugarGenerateAnimation(Cell row, Cell col, bool clip) {
    Face face;
    if (Res()) Res()->GetCreateCandyFace(face.file, face.name, face.loop);
    if (!face.Valid()) return nullptr;
    AnimationItem* item = Fresh(new AnimationItem(), row, col, clip, PieceDepth());
    Dress(item, face, face.loop, true, true);
    // Listed as a piece, so the cell lookups find it and later calls can pop or re-dress it like
    // any other.
    mMovingItems.push_back(item);
    return item;
}

// Makes an ordinary static but refuses a second one of the same type at the same cell. Different
// types may share a cell, and extension items do not count as duplicates.
StaticAnimationItem* AnalysisAnimationBatch::NewStaticAnimationItem(Cell row, Cell col, StaticItemType type, bool grow,
                                                                    int value, IceCollectType collect, bool lying,
                                                                    bool clip) {
    if (FindStaticItem(row, col, type)) return nullptr;
    const Face face = StaticFace(type, grow, col, value, collect, lying);
    if (!face.Valid()) return nullptr;
    auto* item = new StaticAnimationItem();
    // Must come before SetStaticItemDepth, which chooses the depth by this field.
    item->mStaticType = type;
    Fresh(item, row, col, clip, PieceDepth());
    SetStaticItemDepth(item);
    Dress(item, face, face.loop, true, true);
    return item;
}

StaticAnimationItem* AnalysisAnimationBatch::CreateStaticAnimationItem(Cell row, Cell col, StaticItemType type,
                                                                       bool grow, int value, IceCollectType collect,
                                                                       bool lying, bool clip) {
    StaticAnimationItem* item = NewStaticAnimationItem(row, col, type, grow, value, collect, lying, clip);
    if (item) mStaticItems.push_back(item);
    return item;
}

StaticAnimationItem* AnalysisAnimationBatch::CreateSpecialStaticAnimationItem(int key, Cell row, Cell col,
                                                                              StaticItemType type, bool grow, int value,
                                                                              IceCollectType collect, bool lying,
                                                                              bool clip) {
    // A stand-alone copy: the board's own item of that kind may stand at the cell.
    const Face face = StaticFace(type, grow, col, value, collect, lying);
    if (!face.Valid()) return nullptr;
    auto* item = new StaticAnimationItem();
    item->mStaticType = type;
    Fresh(item, row, col, clip, PieceDepth());
    Dress(item, face, face.loop, true, true);
    // Raised after dressing, which marks it off from the board's own statics; SetStaticItemDepth
    // is not used for this copy.
    item->SetMaskUpDepth();
    if (key > 0 && !mSpecialItems.count(key)) {
        mSpecialItems[key] = item;
        return item;
    }
    Retire(item);
    return nullptr;
}

// Shows or updates the mushroom bar of a cell. A cell has one bar: an existing one is reused and
// restarted, and a new one is created just when none is found. Other extension types return null.
StaticAnimationItem* AnalysisAnimationBatch::CreateStaticExtersionAnimationItem(Cell row, Cell col,
                                                                                StaticItemExtersionType type,
                                                                                float percent, unsigned startFrame,
                                                                                bool initial) {
    const PuzzleChessRes* res = Res();
    if (!res || type != EXTENSION_MUSHROOM_BAR) return nullptr;
    const std::string* name = res->GetStaticExtersionAnimName(type);
    if (!name || res->mEffectFile < 0) return nullptr;
    StaticAnimationItem* item = FindExtensionItem(row, col, type);
    if (!item) {
        item = new StaticAnimationItem();
        item->mExtension = type;
        Fresh(item, row, col, false, res->mDepthExtension);
        mStaticItems.push_back(item);
    }
    item->SetFielId(static_cast<unsigned long>(res->mEffectFile));
    item->mLoop = false;
    item->SetActorName(*name);
    item->SetVisualPosition();
    item->mNoAnimNotice = false;
    item->mNoWalkNotice = false;
    item->SetBloodPercentage(percent);
    // Chooses the stretch of frames to play. With mToFrame at 10, a startFrame of 4 plays 4 to 10,
    // a startFrame of 12 plays 11 to 12, and a startFrame of 10, or 4 with initial set, plays 9 to
    // 10.
    if (startFrame < item->mToFrame && !initial) {
        item->mFromFrame = startFrame;
    } else if (startFrame > item->mToFrame) {
        // Cannot wrap below zero: startFrame is greater than an unsigned value here, so it is at
        // least 1.
        item->mFromFrame = startFrame - 1;
        item->mToFrame = startFrame;
    } else {
        // Plays just the last step, so the bar shows its current state without running up to it.
        // At mToFrame 0 there is no earlier frame and the start stays 0.
        item->mFromFrame = item->mToFrame > 0 ? item->mToFrame - 1 : 0;
    }
    item->PlayFromToFrame();
    // Done after the start of the play, so the item remembers where the bar ended.
    item->mFromFrame = item->mToFrame;
    return item;
}

namespace {

// Builds a static that belongs to an animation batch and reports both its animation and its walk.
// It is not listed; callers add it to mStaticItems themselves. The depth comes straight from the
// type's default.
StaticAnimationItem* EffectStatic(std::int32_t row, std::int32_t col, StaticItemType type, int batch, const Face& face,
                                  bool loop) {
    if (!face.Valid()) return nullptr;
    auto* item = new StaticAnimationItem();
    item->mStaticType = type;
    item->SetCurGrid(row, col);
    item->Init(row, col, false, true);
    item->mBatchId = batch;
    if (Res()) item->SetDepth(Res()->GetStaticItemDefaultDepth(type));
    Dress(item, face, loop, true, true);
    return item;
}

}  // namespace

StaticAnimationItem* AnalysisAnimationBatch::CreateStaticAttackAnimationItem(int batch, Cell row, Cell col,
                                                                             StaticItemType type, int value) {
    if (!Res() || type < 1 || type > 31) return nullptr;
    const std::string* name = Res()->GetStaticAttackAnimName(type, value);
    if (!name) return nullptr;
    Face face;
    face.file = static_cast<unsigned long>(Res()->mEffectFile);
    face.name = *name;
    // An attack plays once, except for STATIC_MAOQIU_2, whose attack face loops.
    StaticAnimationItem* item = EffectStatic(row, col, type, batch, face, type == STATIC_MAOQIU_2);
    if (item) mStaticItems.push_back(item);
    return item;
}

StaticAnimationItem* AnalysisAnimationBatch::CreateCandyRotationAnimation(int batch, Cell row, Cell col,
                                                                          StaticItemType type) {
    Face face;
    if (Res()) Res()->RotationCandyPot(face.file, face.name, face.loop);
    StaticAnimationItem* item = EffectStatic(row, col, type, batch, face, face.loop);
    if (item) mStaticItems.push_back(item);
    return item;
}

StaticAnimationItem* AnalysisAnimationBatch::CreateLittleMushRoomGenerateAnimation(int batch, Cell row, Cell col,
                                                                                   StaticItemType type) {
    // Refused if the cell already has this static, the same rule that NewStaticAnimationItem
    // keeps.
    if (FindStaticItem(row, col, type)) return nullptr;
    Face face;
    if (Res()) Res()->LittleMushRoomGenerate(face.file, face.name, face.loop);
    StaticAnimationItem* item = EffectStatic(row, col, type, batch, face, face.loop);
    if (item) mStaticItems.push_back(item);
    return item;
}

// Swaps the standing big mushroom for a copy that plays the generating animation once. Both the
// mushroom and the animation name are checked before the old item is removed. The copy has the
// same type and cell, so later lookups find it as the mushroom.
StaticAnimationItem* AnalysisAnimationBatch::CreateLittleMushRoomGenerateAnimationBigMushRoomPart(int batch, Cell row,
                                                                                                  Cell col, int value) {
    if (!Res()) return nullptr;
    const std::string* name = Res()->GetBigMushroomGenerateLittleMushroomAniName(value);
    StaticAnimationItem* big = FindStaticItem(row, col, STATIC_MUSHROOM);
    if (!big || !name) return nullptr;
    Remove(mStaticItems, big);
    Retire(big);
    Face face;
    face.file = static_cast<unsigned long>(Res()->mEffectFile);
    face.name = *name;
    StaticAnimationItem* item = EffectStatic(row, col, STATIC_MUSHROOM, batch, face, false);
    if (item) mStaticItems.push_back(item);
    return item;
}

// Sends a static of one of the two STATIC_MAOQIU types to another cell by replacing it with a
// jumping copy. The result is the number of walkers started, 0 or 1.
int AnalysisAnimationBatch::CreateStaticWalkAnimationItem(int batch, Cell fromRow, Cell fromCol, Cell toRow, Cell toCol,
                                                          StaticItemType type) {
    if (type != STATIC_MAOQIU_1 && type != STATIC_MAOQIU_2) return 0;
    Face face;
    if (Res()) Res()->GetStaticAnimJumpFace(face.file, face.name, type);
    // Checked before the old item is popped, so a missing jump face leaves the board as it was.
    if (!face.Valid()) return 0;
    if (StaticAnimationItem* old = PopStaticItemAnimationItem(fromRow, fromCol, type)) {
        old->SetItemVisible(false);
        AddOnce(mStaticDeleteLater, old);
    }
    StaticAnimationItem* item = EffectStatic(fromRow, fromCol, type, batch, face, false);
    if (!item) return 0;
    mStaticItems.push_back(item);
    // The copy is created and listed at the start cell and just then given its target, so it
    // begins at the old place and walks from there.
    item->SetDistGrid(toRow, toCol);
    return 1;
}

// Puts an existing static back into its looping idle face at the given cell. Both notices are
// switched off, because a loop has no end to report and no walk is under way.
void AnalysisAnimationBatch::ActiveStaticAnimationItem(StaticAnimationItem* item, Cell row, Cell col,
                                                       StaticItemType type) {
    if (!item || !Res()) return;
    const std::string* name = Res()->GetStaticAnimName(type, false, col, 0, static_cast<IceCollectType>(0), false);
    if (!name) return;
    item->SetCurGrid(row, col);
    SetStaticItemDepth(item);
    Face face;
    face.file = static_cast<unsigned long>(Res()->mStaticFile);
    face.name = *name;
    Dress(item, face, true, false, false);
}

// ---- New faces ----

bool AnalysisAnimationBatch::ItemActiveAnimationWithoutNew(AnimationItem* item, int batch, Cell row, Cell col,
                                                           MovingItemType type, CMovingItemAttr attr, int ticks,
                                                           bool raised) {
    if (!item) return false;
    item->SetCurGrid(row, col);
    item->Init(row, col, false, true);
    item->mBatchId = batch;
    item->SetDepth(raised ? MaskUpDepth() : PieceDepth());
    const Face face = ActiveFace(type, attr, ticks);
    // By now cell, batch id and depth have been changed. A false result therefore means that the
    // old face was kept, not that the item is untouched.
    if (!face.Valid()) return false;
    StopSubPointAnimation(item);
    Dress(item, face, face.loop, false, true);
    return true;
}

// Same steps as the active variant with the normal face at the ordinary piece depth, and with the
// same partial effect when the face is missing.
bool AnalysisAnimationBatch::ItemStableAnimationWithoutNew(AnimationItem* item, int batch, Cell row, Cell col,
                                                           MovingItemType type, CMovingItemAttr attr, int ticks) {
    if (!item) return false;
    item->SetCurGrid(row, col);
    item->Init(row, col, false, true);
    item->mBatchId = batch;
    item->SetDepth(PieceDepth());
    const Face face = NormalFace(type, attr, ticks);
    if (!face.Valid()) return false;
    Dress(item, face, face.loop, false, true);
    return true;
}

// Looks the piece up by cell and re-dresses it. The sub-point animation is stopped first, even if
// the face then turns out to be missing. Returns 1 when the new face plays, 0 for an empty cell or
// no face.
int AnalysisAnimationBatch::ChangeMovingItemToActiveAnimation(int batch, Cell row, Cell col, MovingItemType type,
                                                              CMovingItemAttr attr, int ticks) {
    AnimationItem* item = FindCurMovingItemAnimationItem(row, col);
    if (!item) return 0;
    StopSubPointAnimation(item);
    return ItemActiveAnimationWithoutNew(item, batch, row, col, type, attr, ticks, false) ? 1 : 0;
}

int AnalysisAnimationBatch::ChangeMovingItemToStableAnimation(int batch, Cell row, Cell col, MovingItemType type,
                                                              CMovingItemAttr attr, int ticks) {
    AnimationItem* item = FindCurMovingItemAnimationItem(row, col);
    if (!item) return 0;
    StopSubPointAnimation(item);
    return ItemStableAnimationWithoutNew(item, batch, row, col, type, attr, ticks) ? 1 : 0;
}

// Changes the face of the piece that is heading for the cell, and so matches the target cell, not
// the current one. If there is none, a new piece is made, provided that the face exists. An
// existing piece is set on the cell even without a face.
void AnalysisAnimationBatch::CreateRearrangeSingleChangeFaceAnimationItem(Cell row, Cell col, MovingItemType type,
                                                                          CMovingItemAttr attr, int ticks) {
    AnimationItem* item = nullptr;
    for (AnimationItem* candidate : mMovingItems) {
        if (candidate->mDistRow == row && candidate->mDistCol == col) {
            item = candidate;
            break;
        }
    }
    const Face face = ActiveFace(type, attr, ticks);
    if (!item) {
        if (!face.Valid()) return;
        item = new AnimationItem();
        mMovingItems.push_back(item);
    }
    item->SetCurGrid(row, col);
    item->Init(row, col, false, true);
    item->SetDepth(PieceDepth());
    if (!face.Valid()) return;
    StopSubPointAnimation(item);
    Dress(item, face, face.loop, false, true);
    // Number tags are hidden because they belong to the old face; this call gives the piece no new
    // ones.
    item->HideAttachItem();
}

// Plays the landing face of a piece. True means a face that plays once and so comes to an end;
// false means a looping face, a missing face or no item.
bool AnalysisAnimationBatch::CreateBounceAnimationItem(AnimationItem* item, Cell row, Cell col, MovingItemType type,
                                                       CMovingItemAttr attr) {
    if (!item) return false;
    bool underSoda = false;
    if (mGameAI && mGameAI->GetPuzzleBoard()) {
        std::int32_t surface = mGameAI->GetPuzzleBoard()->GetSodaSurface();
        // The digger board scrolls, so the surface row is made relative to the first shown row. A
        // surface at row 14 with a start row of 9 becomes 5, and pieces in row 5 and greater count
        // as under the soda.
        if (PuzzleGameData::GetInstance()->IsSodaDigger() && mGameAI->GetPuzzleBoardModel())
            surface -= mGameAI->GetPuzzleBoardModel()->GetStartRow();
        // The surface row itself counts as under soda. Other game kinds keep the flag false
        // whatever surface the board gives.
        underSoda = (PuzzleGameData::GetInstance()->IsSodaGame() || PuzzleGameData::GetInstance()->IsSodaDigger()) &&
                    surface <= row;
    }
    Face face;
    if (Res()) Res()->GetDropEndFace(face.file, face.name, face.loop, type, attr, underSoda, 0);
    if (!face.Valid()) return false;
    // Takes the piece out of its former batch, so this landing does not run under the old batch's
    // id.
    item->mBatchId = -1;
    item->SetCurGrid(row, col);
    item->SetDepth(PieceDepth());
    SetMovingItemDepth(item, attr);
    Dress(item, face, face.loop, true, true);
    return !face.loop;
}

// ---- Stand-alone effects ----

namespace {

// Common construction of effects that are not pieces of the board. The result is in no list, so
// each caller must store it, park it, retire it or pass it on. Without a valid face nothing is
// allocated and null is returned.
AnimationItem* Effect(std::int32_t row, std::int32_t col, int batch, float depth, const Face& face, bool loop,
                      bool animNotice, bool walkNotice, bool clearPoint) {
    if (!face.Valid()) return nullptr;
    auto* item = new AnimationItem();
    item->SetCurGrid(row, col);
    item->Init(row, col, false, true);
    item->mBatchId = batch;
    item->mClearPoint = clearPoint;
    item->SetDepth(depth);
    Dress(item, face, loop, animNotice, walkNotice);
    return item;
}

}  // namespace

// Leaves the board's own piece alone and returns a separate copy with the active face. The caller
// has to take charge of the pointer; SpecialItemActiveAnimation does this by storing it under a
// key.
AnimationItem* AnalysisAnimationBatch::ItemActiveAnimation(int batch, Cell row, Cell col, MovingItemType type,
                                                           CMovingItemAttr attr, int ticks, bool raised) {
    const Face face = ActiveFace(type, attr, ticks);
    return Effect(row, col, batch, raised ? MaskUpDepth() : PieceDepth(), face, face.loop, false, true, true);
}

AnimationItem* AnalysisAnimationBatch::ItemStableAnimation(int batch, Cell row, Cell col, MovingItemType type,
                                                           CMovingItemAttr attr, int ticks, bool raised) {
    const Face face = NormalFace(type, attr, ticks);
    return Effect(row, col, batch, raised ? MaskUpDepth() : PieceDepth(), face, face.loop, false, true, true);
}

AnimationItem* AnalysisAnimationBatch::SpecialItemActiveAnimation(int key, int batch, Cell row, Cell col,
                                                                  MovingItemType type, CMovingItemAttr attr) {
    const bool wave = attr == ATTR_VERTICAL_WAVE || attr == ATTR_HORIZONTAL_WAVE;
    // Line waves show their normal face here, other attributes their active one. Both copies are
    // raised above the board.
    AnimationItem* item = wave ? ItemStableAnimation(batch, row, col, type, attr, 0, true)
                               : ItemActiveAnimation(batch, row, col, type, attr, 0, true);
    // With replace set, an item already stored under the key is retired and the new one takes its
    // place, unlike in the create calls that refuse a used key.
    if (item) StoreSpecial(key, item, true);
    return item;
}

// Picks the corner face of a wave by layout and direction. Layouts below 4 and attributes other
// than the two waves have no arrow. For example, layout 5 gives top left for the horizontal wave
// and bottom left for the vertical one.
AnimationItem* AnalysisAnimationBatch::ItemArrowAnimation(int batch, Cell row, Cell col, MovingItemType type,
                                                          CMovingItemAttr attr, int layout) {
    (void)type;
    const PuzzleChessRes* res = Res();
    if (!res || layout < 4 || (attr != ATTR_HORIZONTAL_WAVE && attr != ATTR_VERTICAL_WAVE)) return nullptr;
    Face face;
    const bool horizontal = attr == ATTR_HORIZONTAL_WAVE;
    switch (layout) {
        case 4:
            horizontal ? res->GetWaveLineTopLeftFace(face.file, face.name, face.loop)
                       : res->GetWaveLineTopRightFace(face.file, face.name, face.loop);
            break;
        case 5:
            horizontal ? res->GetWaveLineTopLeftFace(face.file, face.name, face.loop)
                       : res->GetWaveLineBottomLeftFace(face.file, face.name, face.loop);
            break;
        case 6:
            horizontal ? res->GetWaveLineTopRightFace(face.file, face.name, face.loop)
                       : res->GetWaveLineTopLeftFace(face.file, face.name, face.loop);
            break;
        case 7:
            horizontal ? res->GetWaveLineTopRightFace(face.file, face.name, face.loop)
                       : res->GetWaveLineBottomRightFace(face.file, face.name, face.loop);
            break;
        // Covers layout 8 and everything beyond it.
        default:
            horizontal ? res->GetWaveLineBottomLeftFace(face.file, face.name, face.loop)
                       : res->GetWaveLineBottomRightFace(face.file, face.name, face.loop);
            break;
    }
    return Effect(row, col, batch, MaskUpDepth(), face, face.loop, true, true, true);
}

AnimationItem* AnalysisAnimationBatch::ItemSelectionAnimation(int batch, Cell row, Cell col) {
    Face face;
    if (Res()) Res()->GetChangeSelectAnim(face.file, face.name, face.loop);
    return Effect(row, col, batch, MaskUpDepth(), face, face.loop, true, true, true);
}

AnimationItem* AnalysisAnimationBatch::ItemExchangeAnimation(int batch, Cell row, Cell col, int waitLast) {
    Face face;
    if (Res()) Res()->GetChangeToolFace(face.file, face.name, face.loop, waitLast);
    return Effect(row, col, batch, MaskUpDepth(), face, face.loop, true, true, true);
}

bool AnalysisAnimationBatch::HammerUpAnimationItem(int batch, Cell row, Cell col) {
    Face face;
    if (Res()) Res()->GetDisapperToolCrushFaceFirst(face.file, face.name, face.loop);
    AnimationItem* item = Effect(row, col, batch, MaskUpDepth(), face, face.loop, true, true, false);
    // The hammer goes straight into mDeleteLater while it is visible and playing, so that list is
    // not limited to hidden items. No board lookup can find it there.
    if (item) mDeleteLater.push_back(item);
    return item != nullptr;
}

bool AnalysisAnimationBatch::HammerDownAnimationItem(int batch, Cell row, Cell col) {
    Face face;
    if (Res()) Res()->GetDisapperToolCrushFaceSecond(face.file, face.name, face.loop);
    AnimationItem* item = Effect(row, col, batch, MaskUpDepth(), face, face.loop, true, true, false);
    if (item) mDeleteLater.push_back(item);
    return item != nullptr;
}

// Makes a ray at a cell and keeps it under its key, where GenerateRayWalkAnimationItem later finds
// it. A key of 0 or less, or one in use, gets the ray retired and null returned.
AnimationItem* AnalysisAnimationBatch::GenerateRayAnimationItem(int batch, Cell row, Cell col, RayFaceType face,
                                                                int key) {
    Face look;
    if (Res()) Res()->GetRayEffectFace(face, look.file, look.name, look.loop);
    AnimationItem* item = Effect(row, col, batch, MaskUpDepth(), look, look.loop, true, true, false);
    if (!item) return nullptr;
    if (key > 0 && !mSpecialItems.count(key)) {
        mSpecialItems[key] = item;
        return item;
    }
    Retire(item);
    return nullptr;
}

// Sends a stored ray from one free position to another. It creates nothing: the key must already
// be in the map, otherwise the result is false.
bool AnalysisAnimationBatch::GenerateRayWalkAnimationItem(int batch, Talum::Vec2D<float> from, Talum::Vec2D<float> to,
                                                          RayFaceType face, int key, float rotation, float spinSpeed) {
    (void)face;
    auto it = mSpecialItems.find(key);
    if (it == mSpecialItems.end()) return false;
    AnimationItem* item = it->second;
    // Zero or a negative speed leaves the spin the item already has.
    if (spinSpeed > 0.0f) item->mRotateSpeed = spinSpeed;
    item->mClearPoint = true;
    item->mPointId = key;
    item->mBatchId = batch;
    item->SetRotation(rotation);
    // Free positioning and the starting point are set before the target, so that the walk runs
    // between these two points and not between grid cells.
    item->mPosMode = AnimationItem::ITEM_POS_FREE;
    item->mWalkStart = from;
    item->mNoWalkNotice = false;
    item->SetDistPosition(to);
    return true;
}

// Makes the ray's impact under the same key rule as the ray. The map holds one item for each key,
// so while a ray is still stored under key 7 an impact with key 7 is retired and null comes back.
AnimationItem* AnalysisAnimationBatch::GenerateRayCrushAnimationItem(int batch, Cell row, Cell col, RayFaceType face,
                                                                     int key) {
    Face look;
    if (Res()) Res()->GetRayEffectCrushFace(face, look.file, look.name, look.loop);
    AnimationItem* item = Effect(row, col, batch, MaskUpDepth(), look, look.loop, true, true, true);
    if (!item) return nullptr;
    item->mPointId = key;
    if (key > 0 && !mSpecialItems.count(key)) {
        mSpecialItems[key] = item;
        return item;
    }
    Retire(item);
    return nullptr;
}

// Retires all keyed items and empties the map in the same call, so that no key is left pointing to
// a retired item.
void AnalysisAnimationBatch::DestoryAllSpecialAnimation() {
    for (auto& entry : mSpecialItems) Retire(entry.second);
    mSpecialItems.clear();
}

// ---- Walks ----

int AnalysisAnimationBatch::CreateWalkAnimationItem(int batch, Cell row1, Cell col1, Cell row2, Cell col2) {
    int walking = 0;
    AnimationItem* first = FindCurMovingItemAnimationItem(row1, col1);
    AnimationItem* second = nullptr;
    for (AnimationItem* item : mMovingItems) {
        // Skipping the first piece keeps it from being counted twice when both cells are the same.
        if (item != first && item->mCurRow == row2 && item->mCurCol == col2) {
            second = item;
            break;
        }
    }
    // Both pieces are found before either gets a target, so the lookup of the second cannot be
    // disturbed by the first one's walk.
    for (auto [item, row, col] : {std::make_tuple(first, row2, col2), std::make_tuple(second, row1, col1)}) {
        if (!item) continue;
        StopSubPointAnimation(item);
        item->mBatchId = batch;
        item->mNoWalkNotice = false;
        item->SetDistGrid(row, col);
        ++walking;
    }
    return walking;
}

AnimationItem* AnalysisAnimationBatch::CreateSingleWalkAnimationItem(int batch, Cell row, Cell col, Cell toRow,
                                                                     Cell toCol) {
    AnimationItem* item = FindCurMovingItemAnimationItem(row, col);
    if (!item) return nullptr;
    // Raised above the board for the walk. The depth is not lowered again here.
    SetUIUpDepth(item);
    StopSubPointAnimation(item);
    item->mBatchId = batch;
    item->mNoWalkNotice = false;
    item->SetDistGrid(toRow, toCol);
    return item;
}

// Moves everything drawn at a cell together: the piece, all its statics with their extensions, and
// the background. Returns the number of items that walk.
int AnalysisAnimationBatch::AddChessposWalkActionToAnimationItem(int batch, Cell row, Cell col, Cell toRow,
                                                                 Cell toCol) {
    // The walkers are collected first and moved afterwards, so all three lists are searched by the
    // cell as it was.
    std::vector<AnimationItem*> walkers;
    if (AnimationItem* piece = FindCurMovingItemAnimationItem(row, col)) walkers.push_back(piece);
    for (StaticAnimationItem* item : mStaticItems) {
        if (item->mCurRow == row && item->mCurCol == col) walkers.push_back(item);
    }
    for (AnimationItem* item : mBackgroundItems) {
        if (item->mCurRow == row && item->mCurCol == col) walkers.push_back(item);
    }
    int walking = 0;
    for (AnimationItem* item : walkers) {
        // Already at the target and not heading elsewhere: such an item would have no walk to make
        // and is not counted.
        if (item->mDistRow == toRow && item->mDistCol == toCol && item->mCurRow == toRow && item->mCurCol == toCol)
            continue;
        // One fixed speed for all layers keeps them together on the way.
        item->mFixedSpeed = 150.0f;
        item->mBatchId = batch;
        item->mNoWalkNotice = false;
        item->SetDistGrid(toRow, toCol);
        ++walking;
    }
    return walking;
}

// Lets a collected static fly freely from one point to another. The item stays in mStaticItems,
// which is how GenerateCollectAnimationItem can find it by the same cell and type when the flight
// is over.
int AnalysisAnimationBatch::GenerateWalkAnimationItem(Cell row, Cell col, Talum::Vec2D<float> from,
                                                      Talum::Vec2D<float> to, StaticItemType type,
                                                      IceCollectType collect) {
    if (type == STATIC_NONE) return 0;
    StaticAnimationItem* item = FindStaticItem(row, col, type);
    if (!item) return 0;
    // The offsets stay 0 when there is no game manager to ask.
    float dx = 0.0f;
    float dy = 0.0f;
    if (mGameManager) mGameManager->GetUIPos(static_cast<UIPosition>(5), dx, dy);
    item->mOffsetX = dx;
    item->mOffsetY = dy;
    item->mWalkSpeed = 600.0f;
    item->mWalkAccel = 500.0f;
    item->mEndRotation = 360.0f;
    // Big and middle items shrink to their own end scales, 0.25 and 0.3; the others keep the scale
    // they have.
    if (collect == ICE_COLLECT_BIG) item->mEndScale = 0.25f;
    if (collect == ICE_COLLECT_MIDDLE) item->mEndScale = 0.3f;
    item->mPosMode = AnimationItem::ITEM_POS_FREE;
    item->mWalkStart = from;
    // A flight of no length is not started. The 0 tells the caller that no walk is coming, though
    // the flight settings above are already on the item.
    if (from.x == to.x && from.y == to.y) return 0;
    item->SetDistPosition(to);
    return 1;
}

// Plays the success face on a collected static and takes it off the board at the same time.
bool AnalysisAnimationBatch::GenerateCollectAnimationItem(Cell row, Cell col, StaticItemType type,
                                                          IceCollectType collect) {
    if (type == STATIC_NONE) return false;
    StaticAnimationItem* item = PopStaticItemAnimationItem(row, col, type);
    if (!item) return false;
    if (collect >= ICE_COLLECT_SMALL && collect <= ICE_COLLECT_BIG) item->mScaleFactor = 1.0f;
    item->mRotation = 1.0f;
    item->SetDepth(MaskUpDepth());
    Face face;
    if (Res()) Res()->GetCollectSuccess(type, face.file, face.name, face.loop);
    // Parked before the face is tested, because the item has already been popped. Even when the
    // result is false it is held by a list.
    AddOnce(mStaticDeleteLater, item);
    if (!face.Valid()) return false;
    float dx = 0.0f;
    float dy = 0.0f;
    if (mGameManager) mGameManager->GetUIPos(static_cast<UIPosition>(5), dx, dy);
    // The opposite sign of the offset that GenerateWalkAnimationItem sets for the flight.
    item->mOffsetX = -dx;
    item->mOffsetY = -dy;
    // The steps of Dress without SetVisualPosition, which would put the item back at its cell.
    item->SetFielId(face.file);
    item->mLoop = face.loop;
    item->SetActorName(face.name);
    item->mNoAnimNotice = false;
    item->mNoWalkNotice = false;
    item->mClearPoint = true;
    item->PlayAnim();
    return true;
}

// ---- Leaving the board ----

void AnalysisAnimationBatch::UIEventAtCell(UIEventTranslation event, Cell row, Cell col) {
    if (!mGameManager) return;
    // The event carries the address of this local, which is valid just until UIEventHandler
    // returns. A handler that needs the cell later has to copy it.
    GridPosition cell{row, col};
    std::vector<Any> values;
    values.emplace_back(&cell);
    mGameManager->UIEventHandler(event, values);
}

// Brings the drawn soda to the height the game logic reports. Board type 4 takes the digger's
// water count, type 3 the board's soda rows, and other types do nothing.
void AnalysisAnimationBatch::RaiseSoda() {
    if (!mGameAI || !mSodaController || !mGameAI->GetPuzzleBoardModel() || !mGameAI->GetPuzzleBoard()) return;
    const std::int32_t type = mGameAI->GetPuzzleBoardModel()->GetBoardType();
    std::int32_t height = 0;
    if (type == 4) {
        height = mGameAI->GetSodaDiggerWaterCount();
    } else if (type == 3) {
        height = mGameAI->GetPuzzleBoard()->GetSodaRowCnt();
    } else {
        return;
    }
    // The sound depends on the controller's answer, so a refused raise stays silent.
    if (mSodaController->RaiseSodaToHeight(height)) PlaySound(SOUND_SODA_RISE);
}

// Crushes the piece at a cell and starts the side effects of its attribute. Returns 1 when a crush
// animation was started, and 0 when there is no piece or no face.
int AnalysisAnimationBatch::DestoryMovingAnimationItem(int batch, Cell row, Cell col, MovingItemType type,
                                                       CMovingItemAttr attr, int ticks, int giftType, int giftCount) {
    // ATTR_CLODS_1 is the exception: its crush plays on the piece, which stays in mMovingItems.
    // Other pieces leave the board for mDeleteLater.
    const bool clod = attr == ATTR_CLODS_1;
    AnimationItem* item = clod ? FindCurMovingItemAnimationItem(row, col) : FindStandingMovingItem(row, col);
    if (!item) return 0;
    Face face;
    if (Res()) Res()->GetMovingAnimCrushFace(face.file, face.name, type, attr, ticks, giftType);
    // Done before the face is tested, so a piece without a crush face still leaves the board; it
    // is then just hidden.
    if (!clod) {
        Remove(mMovingItems, item);
        AddOnce(mDeleteLater, item);
    }
    if (!face.Valid()) {
        if (!clod) item->SetItemVisible(false);
        return 0;
    }
    item->mBatchId = batch;
    // Gift types 4 to 9 are the ones that fly to the interface. The item keeps type and count, and
    // the event carries row, column and type as three ints, not as the cell pointer that
    // UIEventAtCell sends.
    if (attr == ATTR_GIFT && giftType >= 4 && giftType <= 9) {
        item->SetAnimationSubType(AnimationItem::ITEM_SUB_GIFT_CRUSH);
        item->mGiftType = giftType;
        item->mGiftCount = giftCount;
        if (mGameManager) {
            std::vector<Any> values;
            values.emplace_back(static_cast<int>(row));
            values.emplace_back(static_cast<int>(col));
            values.emplace_back(giftType);
            mGameManager->UIEventHandler(UI_EVENT_GIFT_FLY, values);
        }
    }
    if (attr == ATTR_SODA_BOTTLE) {
        RaiseSoda();
        UIEventAtCell(UI_EVENT_SODA_BOTTLE_FLY, row, col);
    }
    StopSubPointAnimation(item);
    // The loop flag of the table is not used: a crush plays once and reports its end.
    Dress(item, face, false, true, true);
    if (attr == ATTR_TICK_BOMB) {
        // The number is an item of its own that the crush face does not replace, so it has to be
        // hidden explicitly.
        if (AnimationItem* tag = item->FindAttachItem(AnimationItem::ITEM_SUB_TICK_BOMB_COUNT))
            tag->SetItemVisible(false);
    } else if (attr == ATTR_TIME_BONUS) {
        UIEventAtCell(UI_EVENT_TIME_BONUS_FLY, row, col);
        if (AnimationItem* tag = item->FindAttachItem(AnimationItem::ITEM_SUB_TIME_BONUS_VALUE))
            tag->SetItemVisible(false);
    } else if (attr == ATTR_STEP_BONUS) {
        UIEventAtCell(UI_EVENT_STEP_BONUS_FLY, row, col);
        if (AnimationItem* tag = item->FindAttachItem(AnimationItem::ITEM_SUB_STEP_BONUS_VALUE))
            tag->SetItemVisible(false);
    }
    return 1;
}

namespace {

// Plays a crush face on a piece that the caller has already taken off the board and parked.
// Without a face the piece is hidden, so it does not stay on screen with its old look.
int CrushWith(AnalysisAnimationBatch& player, AnimationItem* item, int batch, const Face& face, bool loop) {
    if (!item) return 0;
    if (!face.Valid()) {
        item->SetItemVisible(false);
        return 0;
    }
    item->mBatchId = batch;
    player.StopSubPointAnimation(item);
    Dress(item, face, loop, true, true);
    return 1;
}

}  // namespace

int AnalysisAnimationBatch::DestoryCrossShockWaveAnimationItem(int batch, Cell row, Cell col, MovingItemType type,
                                                               CMovingItemAttr attr) {
    (void)type;
    (void)attr;
    return CrushPiece(batch, row, col, &PuzzleChessRes::GetCrossShockWaveCrushFace, false, false);
}

int AnalysisAnimationBatch::DestoryThickCrossShockWaveAnimationItem(int batch, Cell row, Cell col, MovingItemType type,
                                                                    CMovingItemAttr attr) {
    (void)type;
    (void)attr;
    return CrushPiece(batch, row, col, &PuzzleChessRes::GetThickCrossShockWaveCrushFace, false, false);
}

void AnalysisAnimationBatch::DestoryNormalGasAnimation(int batch, Cell row, Cell col, MovingItemType type,
                                                       CMovingItemAttr attr) {
    (void)type;
    (void)attr;
    // Played before the lookup, so the sound is heard even if no piece stands at the cell.
    PlaySound(SOUND_GAS);
    CrushPiece(batch, row, col, &PuzzleChessRes::GetGasNormalCrushFace, true, true);
}

void AnalysisAnimationBatch::DestorySpecialGasAnimation(int batch, Cell row, Cell col, MovingItemType type,
                                                        CMovingItemAttr attr) {
    (void)type;
    (void)attr;
    PlaySound(SOUND_SPECIAL_GAS);
    CrushPiece(batch, row, col, &PuzzleChessRes::GetGasSpecialCrushFace, true, true);
}

// One routine for the crushes that differ just in their table getter, passed as a member pointer.
// The piece is popped and parked first and then dressed, so it has an owner whatever the face
// lookup gives.
int AnalysisAnimationBatch::CrushPiece(int batch, Cell row, Cell col, CrushFace getter, bool gas, bool loop) {
    AnimationItem* item = PopMovingItemAnimationItem(row, col);
    if (!item) return 0;
    if (gas) {
        // A gas crush loops until the leftover gas is cleared.
        AddOnce(mGasItems, item);
        item->SetMaskUpDepth();
    } else {
        AddOnce(mDeleteLater, item);
    }
    Face face;
    if (Res()) (Res()->*getter)(face.file, face.name);
    return CrushWith(*this, item, batch, face, loop);
}

// Draws looping gas around a cell. The loop has no end of its own, so the item waits in mGasItems
// until DestoryGasMovingAnimationItem retires it.
void AnalysisAnimationBatch::CreateGasAroundAnimation(int batch, Cell row, Cell col) {
    Face face;
    if (Res()) Res()->GetGasAroundFace(face.file, face.name);
    if (AnimationItem* item = Effect(row, col, batch, PieceDepth(), face, true, true, true, false))
        mGasItems.push_back(item);
}

void AnalysisAnimationBatch::CreateSpecialGasAroundAnimation(int batch, Cell row, Cell col) {
    Face face;
    if (Res()) Res()->GetGasSpecialAroundFace(face.file, face.name);
    if (AnimationItem* item = Effect(row, col, batch, PieceDepth(), face, true, true, true, false))
        mGasItems.push_back(item);
}

void AnalysisAnimationBatch::CreateMovingAttachDesotyrAnimationItem(int batch, Cell row, Cell col, MovingItemType type,
                                                                    CMovingItemAttr attr) {
    (void)type;
    Face face;
    if (Res()) Res()->GetAttachCrushEffect(face.file, face.name, attr);
    // Plays once with no notices, so no batch should wait for it; it is parked for freeing from
    // the start.
    if (AnimationItem* item = Effect(row, col, batch, PieceDepth(), face, false, false, false, false))
        mDeleteLater.push_back(item);
}

// Replaces a static by a second item that plays its crush face. What becomes of that item depends
// on the type: it stays on the board as a smaller static, waits there to be collected, or plays
// out in mStaticDeleteLater.
int AnalysisAnimationBatch::DestoryStaticAnimationItem(int batch, int subPointId, Cell row, Cell col,
                                                       StaticItemType type, IceCollectType collect, bool lying) {
    StaticAnimationItem* old = PopStaticItemAnimationItem(row, col, type);
    if (!old) return 0;
    old->SetItemVisible(false);
    // The old item has left the board by now, so the 0 returned below for a missing face still
    // means the static is gone.
    AddOnce(mStaticDeleteLater, old);
    Face face;
    if (Res()) Res()->GetStaticAnimCrushFace(face.file, face.name, type, collect, lying);
    if (!face.Valid()) return 0;
    auto* item = new StaticAnimationItem();
    item->mStaticType = type;
    Fresh(item, row, col, false, PieceDepth());
    if (type == STATIC_COLLECT_UNDER_ICE) {
        item->SetDepth(MaskUpDepth());
    } else if (type >= STATIC_CANDY_PAPER_1 && type <= STATIC_CANDY_PAPER_5) {
        // Just above the candy paper layer. Res() needs no test here, since a valid face can come
        // from the table alone.
        item->SetDepth(Res()->mDepthCandyPaper + 1.0f);
    } else {
        SetStaticItemDepth(item);
    }
    item->mBatchId = batch;
    item->mSubPointId = subPointId;
    int answer = 1;
    if (type == STATIC_MAOQIU_2) {
        // A big hairball splits: the small one stays on the board.
        item->mStaticType = STATIC_MAOQIU_1;
        Dress(item, face, true, false, false);
        // Dressed as a silent loop and listed as STATIC_MAOQIU_1, so the next lookup at this cell
        // finds the small type and no longer STATIC_MAOQIU_2.
        mStaticItems.push_back(item);
    } else if (type == STATIC_COLLECT_UNDER_ICE) {
        if (mGameManager) mGameManager->PlayEliminateSound(MOVING_NONE, ATTR_NONE, STATIC_COLLECT_UNDER_ICE);
        LevelPassConfig* geometry = ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr;
        if (geometry && (collect == ICE_COLLECT_BIG || collect == ICE_COLLECT_MIDDLE)) {
            std::int32_t r = row;
            std::int32_t c = col;
            // Shifts the grid point towards the middle of the item. A big one at (3,4) uses (4,6)
            // when lying and (5,5) when upright; a middle one uses (3,5) or (4,4). Other sizes get
            // no offset.
            if (collect == ICE_COLLECT_BIG) {
                r += lying ? 1 : 2;
                c += lying ? 2 : 1;
            } else {
                r += lying ? 0 : 1;
                c += lying ? 1 : 0;
            }
            const Talum::Vec2D<float> centre = geometry->Grid2Trans(r, c);
            const Talum::Vec2D<float> anchor = geometry->Grid2Trans(row, col);
            // The item still belongs to its anchor cell; just the drawing is moved, by the
            // distance between the two points.
            item->mOffsetX = centre.x - anchor.x;
            item->mOffsetY = centre.y - anchor.y;
        }
        Dress(item, face, false, true, true);
        // Stays on the board list so that GenerateWalkAnimationItem and
        // GenerateCollectAnimationItem can find it later by cell and type.
        mStaticItems.push_back(item);
    } else {
        Dress(item, face, false, false, false);
        mStaticDeleteLater.push_back(item);
        answer = 1;
    }
    // Reached for any type with a valid crush face, as long as the sub-point id is not negative
    // and the manager knows it.
    if (subPointId >= 0 && Manager()) {
        if (SubPointAnimation* subs = Manager()->findSubPointAnimation(subPointId)) {
            SubOnePointAnimation fly{};
            fly.mType = 55;
            fly.mFly = {row, col, type, collect, lying};
            SubOnePointAnimation collected{};
            collected.mType = 56;
            collected.mCollect = {row, col, type, collect};
            // The fly step is appended before the collect step, and the cursor is set to 0 after
            // both are in the list.
            subs->mSubPoints.push_back(fly);
            subs->mSubPoints.push_back(collected);
            subs->mCursor = 0;
        }
    }
    return answer;
}

// Takes a standing piece away without a crush. A piece that is still dropping through the cell is
// not matched and stays.
void AnalysisAnimationBatch::DestoryMovingNoAnimationItem(Cell row, Cell col) {
    AnimationItem* item = PopMovingItemAnimationItem(row, col);
    if (!item) return;
    item->SetItemVisible(false);
    AddOnce(mDeleteLater, item);
}

void AnalysisAnimationBatch::DestoryStaticNoAnimationItem(Cell row, Cell col, StaticItemType type) {
    StaticAnimationItem* item = PopStaticItemAnimationItem(row, col, type);
    if (!item) return;
    item->SetItemVisible(false);
    AddOnce(mStaticDeleteLater, item);
}

// Extensions need their own removal, because PopStaticItemAnimationItem skips them.
void AnalysisAnimationBatch::DestoryExtersionStaticNoAnimationItem(Cell row, Cell col, StaticItemExtersionType type) {
    StaticAnimationItem* item = FindExtensionItem(row, col, type);
    if (!item) return;
    Remove(mStaticItems, item);
    item->SetItemVisible(false);
    AddOnce(mStaticDeleteLater, item);
}

// Clears the whole piece list, including pieces that are walking or dropping. The items are hidden
// and parked first and the list is emptied after the loop, so the iteration stays valid.
void AnalysisAnimationBatch::DestoryAllMovingAnimationItem() {
    for (AnimationItem* item : mMovingItems) {
        item->SetItemVisible(false);
        AddOnce(mDeleteLater, item);
    }
    mMovingItems.clear();
}

void AnalysisAnimationBatch::DestoryAllStaticAnimationItem() {
    for (StaticAnimationItem* item : mStaticItems) {
        item->SetItemVisible(false);
        AddOnce(mStaticDeleteLater, item);
    }
    mStaticItems.clear();
}

void AnalysisAnimationBatch::DestoryAllBackgroundAnimationItem() {
    for (AnimationItem* item : mBackgroundItems) {
        item->SetItemVisible(false);
        // Background items are plain AnimationItems and so share the delete list of the pieces.
        AddOnce(mDeleteLater, item);
    }
    mBackgroundItems.clear();
}

// Ends the looping gas: crushed pieces and surrounding clouds alike are retired. Both sounds play
// even when no gas is left.
void AnalysisAnimationBatch::DestoryGasMovingAnimationItem() {
    PlaySound(SOUND_GAS_CLEAR);
    PlaySound(SOUND_GAS_CLEAR_2);
    for (AnimationItem* item : mGasItems) Retire(item);
    mGasItems.clear();
}

}  // namespace VeyGame
