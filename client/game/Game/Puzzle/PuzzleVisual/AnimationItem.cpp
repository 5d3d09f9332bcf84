/*
 * Drives one animated sprite on the puzzle board: an item holds an engine entity whose visual
 * component plays its actor and whose AI component moves it. Setting a destination or starting a
 * drop makes the AI create a walker, which on each update works out a position from elapsed time
 * and writes it back through the item. Arrivals and finished animations go to the AIManager as one
 * event type, unless the item's notice flags hold them back. Init must come first, and cells,
 * speeds and rotation must be filled in before the destination, because the walker reads them when
 * it is created. Attached items follow their owner's cell, position, depth and visibility and are
 * deleted with it.
 */
#include "AnimationItem.h"

#include <algorithm>
#include <cmath>

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "LevelPassConfig.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameRef.h"

namespace VeyGame {

namespace {

LevelPassConfig* Geometry() { return ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr; }

// Falls back to the origin when the level geometry is not available, so callers always get a
// usable point.
Talum::Vec2D<float> CellPoint(std::int32_t row, std::int32_t col) {
    LevelPassConfig* geometry = Geometry();
    return geometry ? geometry->Grid2Trans(row, col) : Talum::Vec2D<float>(0.0f, 0.0f);
}

// Same fallback as CellPoint, but through the geometry's BoardGrid2Trans mapping; items in
// ITEM_POS_BOARD_CORNER mode walk between these points.
Talum::Vec2D<float> CornerPoint(std::int32_t row, std::int32_t col) {
    LevelPassConfig* geometry = Geometry();
    return geometry ? geometry->BoardGrid2Trans(row, col) : Talum::Vec2D<float>(0.0f, 0.0f);
}

// Walkers keep only an entity id and come through here on each step, so one whose entity has gone
// gets null and does nothing instead of following a stale pointer.
AnimationItemAI* AIOf(std::uint32_t entityId) {
    if (!Talum::EntityManager::self) return nullptr;
    Talum::Entity* entity = Talum::EntityManager::self->GetEntity(entityId);
    if (!entity) return nullptr;
    return dynamic_cast<AnimationItemAI*>(entity->GetComponent(Talum::kFamilyAI));
}

// The event lives on this stack frame and data often points at a local or a member, so a handler
// must copy whatever it needs after the call.
void SendToEntity(Talum::Entity* entity, std::int32_t id, void* data) {
    if (!entity) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    entity->OnEvent(&event);
}

}  // namespace

// Factor applied to sizes, speeds and accelerations alike, so a flight looks the same on each
// screen size. A missing adaptor or a scale of zero or less counts as 1.
float AnimationItemScreenScale() {
    if (ConfigCenter::self && ConfigCenter::self->GetDeviceAdaptor()) {
        const float s = ConfigCenter::self->GetDeviceAdaptor()->GetScale();
        if (s > 0.0f) return s;
    }
    return 1.0f;
}

// ---- AnimationItem ----

AnimationItem::~AnimationItem() {
    // When the scene's entities go first (a world change, the end of the game) the entity is
    // already gone and must not be touched.
    if (mEntity && LiveEntity() == mEntity) {
        // Both components are cut loose from the item before the entity is destroyed, so neither
        // can call back into a half-destroyed item.
        if (AnimationItemVisual* visual = GetVisual()) {
            visual->SetVisible(false);
            visual->SetItem(nullptr);
        }
        if (AnimationItemAI* ai = GetAI()) ai->Init(nullptr);
        if (Talum::EntityManager::self) Talum::EntityManager::self->DestroyExternEntity(mEntity);
    }
    mEntity = nullptr;
    for (AnimationItem* attached : mAttachItems) delete attached;
    mAttachItems.clear();
}

void AnimationItem::Init(std::int32_t row, std::int32_t col, bool isFrame, bool scaleToBoard) {
    (void)row;
    (void)col;
    // A second call is a no-op, so an item keeps the entity it first created. Without an
    // EntityManager the item stays without an entity, and the accessors below return null.
    if (mEntity || !Talum::EntityManager::self) return;
    mScaleToBoard = scaleToBoard;
    mEntity = Talum::EntityManager::self->CreateEntity("AnimationItem", "AnimationItem", true);
    if (!mEntity) return;
    // The id is cached because LiveEntity has to check it without dereferencing mEntity, which may
    // be dangling by then.
    mEntityId = mEntity->GetID();
    if (AnimationItemAI* ai = GetAI()) ai->Init(this);
    if (AnimationItemVisual* visual = GetVisual()) {
        visual->SetItem(this);
        visual->Init(isFrame);
    }
    // Tall boards page: a page's cells are what the geometry fits on screen, so pieces scale by
    // the page's rows (every one-page board has as many rows as its page).
    const float s = AnimationItemScreenScale();
    std::int32_t rows = PuzzleGameData::GetInstance()->mBoardData.mPageRows;
    if (rows <= 0) rows = PuzzleGameData::GetInstance()->mBoardData.mRows;
    // Boards of up to 8 rows keep the full screen scale; taller ones shrink in proportion. With s
    // = 1 and 10 rows the base scale is 8 / 10 = 0.8.
    mBaseScale = (mScaleToBoard && rows > 8) ? s * 8.0f / static_cast<float>(rows) : s;
}

// Returns mEntity only while the manager still maps the cached id to that same pointer. The
// component getters all go through this check, which is why the setters can be called after the
// scene has dropped its entities.
Talum::Entity* AnimationItem::LiveEntity() const {
    if (!mEntity || !Talum::EntityManager::self) return nullptr;
    return Talum::EntityManager::self->GetEntity(mEntityId) == mEntity ? mEntity : nullptr;
}

Talum::TransformComponent* AnimationItem::GetTransform() const {
    return LiveEntity() ? static_cast<Talum::TransformComponent*>(mEntity->GetComponent(Talum::kFamilyTransform))
                        : nullptr;
}

AnimationItemVisual* AnimationItem::GetVisual() const {
    return LiveEntity() ? dynamic_cast<AnimationItemVisual*>(mEntity->GetComponent(kFamilyJqVisual)) : nullptr;
}

AnimationItemAI* AnimationItem::GetAI() const {
    return LiveEntity() ? dynamic_cast<AnimationItemAI*>(mEntity->GetComponent(Talum::kFamilyAI)) : nullptr;
}

// Bookkeeping only: nothing moves on screen. The cell becomes the starting point of the next grid
// walk.
void AnimationItem::SetCurGrid(std::int32_t row, std::int32_t col) {
    mCurRow = row;
    mCurCol = col;
    for (AnimationItem* attached : mAttachItems) attached->SetCurGrid(row, col);
}

// Setting a new destination cell is what starts a walk. An unchanged cell returns early, so it
// neither restarts a running walk nor reaches the attached items.
void AnimationItem::SetDistGrid(std::int32_t row, std::int32_t col) {
    if (row == mDistRow && col == mDistCol) return;
    mDistRow = row;
    mDistCol = col;
    for (AnimationItem* attached : mAttachItems) {
        // The speed has to be handed over before the attached item's own SetDistGrid, because that
        // call already builds its walker from mFixedSpeed.
        if (mFixedSpeed > 0.0f) attached->mFixedSpeed = mFixedSpeed;
        attached->SetDistGrid(row, col);
    }
    SendToEntity(LiveEntity(), EVENT_PUZZLE_ITEM_WALK_START, &mRotation);
}

// Starts a walk on each call, even to the same point, and does not involve attached items. In
// ITEM_POS_FREE mode the walk begins at mWalkStart, so that must be set beforehand.
void AnimationItem::SetDistPosition(const Talum::Vec2D<float>& position) {
    mDistPosition = position;
    SendToEntity(LiveEntity(), EVENT_PUZZLE_ITEM_WALK_START, &mRotation);
}

void AnimationItem::DropWalkerStart() {
    if (AnimationItemAI* ai = GetAI()) ai->OnDropWalkerStart();
}

// Jumps to the cell without a walk and leaves mCurRow and mCurCol alone; a caller that wants the
// next walk to begin here must also call SetCurGrid.
void AnimationItem::SetVisualPosition(std::int32_t row, std::int32_t col) {
    if (Talum::TransformComponent* transform = GetTransform()) transform->SetPosition(CellPoint(row, col));
    for (AnimationItem* attached : mAttachItems) attached->SetVisualPosition(row, col);
}

void AnimationItem::SetVisualBlankPosition() {
    if (Talum::TransformComponent* transform = GetTransform()) transform->SetPosition(CornerPoint(mCurRow, mCurCol));
}

// Attached items receive the same absolute position and rotation, not an offset from their owner.
void AnimationItem::SetTransPosition(const Talum::Vec2D<float>& position, float rotation) {
    if (Talum::TransformComponent* transform = GetTransform()) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    }
    for (AnimationItem* attached : mAttachItems) attached->SetTransPosition(position, rotation);
}

void AnimationItem::SetDepth(float depth) {
    if (AnimationItemVisual* visual = GetVisual()) visual->SetDepth(depth);
    for (AnimationItem* attached : mAttachItems) attached->SetDepth(depth);
}

void AnimationItem::SetMaskUpDepth() {
    if (AnimationItemVisual* visual = GetVisual()) visual->SetMaskUpDepth();
}

void AnimationItem::SetItemVisible(bool visible) {
    if (AnimationItemVisual* visual = GetVisual()) visual->SetVisible(visible);
    for (AnimationItem* attached : mAttachItems) attached->SetItemVisible(visible);
}

// Hides the item itself through its actor reference, while attached items go through
// SetItemVisible. A frame item has no actor reference, so for it only the attachments change.
void AnimationItem::Hide(bool hide) {
    if (AnimationItemVisual* visual = GetVisual()) visual->Hide(hide);
    for (AnimationItem* attached : mAttachItems) attached->SetItemVisible(!hide);
}

void AnimationItem::HideAttachItem() {
    for (AnimationItem* attached : mAttachItems) attached->SetItemVisible(false);
}

// Searches direct attachments only and returns the first match, or null if there is none.
AnimationItem* AnimationItem::FindAttachItem(AnimationItem_SubType type) const {
    for (AnimationItem* attached : mAttachItems) {
        if (attached->mSubType == type) return attached;
    }
    return nullptr;
}

void AnimationItem::SetFielId(unsigned long fileId) {
    mFileId = static_cast<std::uint32_t>(fileId);
    if (AnimationItemVisual* visual = GetVisual()) {
        // The same sprite is set again so that it is registered under the new file. Before Init
        // there is no sprite, and only the stored id changes.
        if (visual->GetSprite()) visual->SetSprite(visual->GetSprite(), mFileId);
    }
}

void AnimationItem::PlayAnim() {
    if (AnimationItemVisual* visual = GetVisual())
        visual->PlayAnimationTemp(static_cast<int>(mFileId), mActorName, mLoop);
}

void AnimationItem::PlayFromToFrame() {
    AnimationItemVisual* visual = GetVisual();
    if (!visual) return;
    // The callee takes these by non-const reference, so it is given local copies and cannot alter
    // the item's own range.
    unsigned long from = mFromFrame;
    unsigned long to = mToFrame;
    visual->PlayAnimationFrameToFrame(static_cast<int>(mFileId), mActorName, from, to);
}

// Turns a remaining fraction, from 0 to 1, into the frame to play up to. With 40 frames and
// percent 0.25 the result is 40 - 10 = 30.
void AnimationItem::SetBloodPercentage(float percent) {
    AnimationItemVisual* visual = GetVisual();
    if (!visual) return;
    const float n = static_cast<float>(visual->GetTotalFrame(mFileId, mActorName));
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(n - n * percent));
    // The end frame only moves forward: if the fraction rises again, the earlier and larger frame
    // is kept. An unknown actor gives a total of 0 and so changes nothing.
    if (mToFrame < v) mToFrame = v;
}

void AnimationItem::ShowFrame() {
    ApplyBaseScale();
    if (AnimationItemVisual* visual = GetVisual()) visual->JqVisualComponent::ShowFrame(mActorName);
}

void AnimationItem::SetScissorRect(float top, float left, float bottom, float right, bool enable) {
    // The two functions order their last edges differently: this one takes bottom before right,
    // the visual takes right before bottom. Keep the swap when editing either signature.
    if (AnimationItemVisual* visual = GetVisual()) visual->SetScissorRectWithGameCor(top, left, right, bottom, enable);
}

// Takes ownership of callBack. The visual frees it later, or it is deleted here when there is no
// visual, so the caller must not use it to tell whether it was accepted.
void AnimationItem::SetAnimatonCallBack(AnimationCallBackClassBase* callBack) {
    if (AnimationItemVisual* visual = GetVisual()) {
        visual->SetAnimationCallBack(callBack);
    } else {
        delete callBack;
    }
}

void AnimationItem::ApplyBaseScale() {
    Talum::TransformComponent* transform = GetTransform();
    if (!transform) return;
    // A factor of 0 means none was set, and the base scale is used alone. A factor of 0.5 on a
    // base of 0.8 gives 0.4.
    if (mScaleFactor != 0.0f) {
        const float scale = mScaleFactor * mBaseScale;
        if (scale != 0.0f) transform->SetScale(Talum::Vec2D<float>(scale, scale));
    } else if (mBaseScale > 0.0f) {
        transform->SetScale(Talum::Vec2D<float>(mBaseScale, mBaseScale));
    }
}

// Builds the notice and sends it through the AIManager. The walk flag also picks which mute flag
// applies, and walk notices leave out the animation name, sub type and gift fields. Receivers may
// delete this item, so callers must not touch it afterwards.
void AnimationItem::Report(const std::string& animName, bool withCell, bool walk) {
    if (walk ? mNoWalkNotice : mNoAnimNotice) return;
    AnimationRenturnInfo info;
    info.mBatchId = mBatchId;
    info.mPointId = mPointId;
    info.mClearPoint = mClearPoint;
    info.mSubPointId = mSubPointId;
    if (!walk) {
        info.mAnimName = animName;
        info.mSubType = mSubType;
        info.mGiftType = mGiftType;
        info.mGiftCount = mGiftCount;
    }
    if (withCell) {
        info.mRow = mCurRow;
        info.mCol = mCurCol;
    }
    // The event carries a pointer to the local info, which is gone once Report returns.
    Talum::Event event(Talum::kEventTypeEntity, EVENT_PUZZLE_ITEM_ANIM_OVER, &info);
    if (Talum::AIManager::self) Talum::AIManager::self->OnEvent(&event);
}

// ---- Walkers ----

AnimationItemWalker::AnimationItemWalker(std::uint32_t entityId)
    : mEntityId(entityId), mAccel(2000.0f * AnimationItemScreenScale()), mSpeed(200.0f * AnimationItemScreenScale()) {}

// Returns false without starting when both ends coincide; no step is then made and no arrival is
// reported.
bool AnimationItemWalker::StartRoad(const Talum::Vec2D<float>& start, const Talum::Vec2D<float>& target,
                                    bool backAndForth) {
    mStart = start;
    mTarget = target;
    mBackAndForth = backAndForth;
    mMaxScale = AnimationItemScreenScale();
    if (start.x == target.x && start.y == target.y) return false;
    mRunning = true;
    mElapsed = 0.0f;
    return true;
}

void AnimationItemWalker::Update(float dt) {
    if (!mRunning) return;
    mElapsed += dt;
    const float t = mElapsed;
    // Distance is v0 * t + a * t * t / 2 from the total elapsed time, so uneven frame times do not
    // add up to drift. With speed 200, acceleration 2000 and t = 0.1 it is 20 + 10 = 30; on a road
    // of 120 that is a ratio of 0.25.
    const float d = mSpeed * t + t * (t * (mAccel * 0.5f));
    const float dx = mTarget.x - mStart.x;
    const float dy = mTarget.y - mStart.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (d < length) {
        const float ratio = d / length;
        OnPosChanged(Talum::Vec2D<float>(mStart.x + ratio * dx, mStart.y + ratio * dy), dt, ratio);
    } else {
        // Cleared before the callback, because OnPosChanged takes a stopped walker to mean
        // arrival. Passing mTarget itself lands the item exactly, whatever the overshoot.
        mRunning = false;
        OnPosChanged(mTarget, dt, 1.0f);
    }
}

// Applies one step in a fixed order: position, scale, rotation, then the arrival work if the
// walker has stopped.
void AnimationItemWalker::OnPosChanged(const Talum::Vec2D<float>& pos, float dt, float ratio) {
    AnimationItemAI* ai = AIOf(mEntityId);
    AnimationItem* item = ai ? ai->GetItem() : nullptr;
    if (!item) return;
    Talum::TransformComponent* transform = item->GetTransform();
    // Writes a plain rotation to the item and its attachments. The rotation steps further down
    // override it for the item only.
    item->SetTransPosition(pos, mRotating ? 1.0f : 0.0f);
    // A flight's shrink and end scale are fractions of the item's base scale, so they show on
    // boards of every size.
    float factor = 1.0f;
    bool scaled = false;
    if (mShrinking) {
        mShrunk = std::min(mShrunk + mShrinkSpeed * dt, mMaxScale);
        // Shrinking runs on time rather than distance: with mMaxScale 1 and mShrunk at 0.2 the
        // factor is 0.8. It reaches 0 and stays there, since mShrunk is capped at mMaxScale.
        factor = (mMaxScale - mShrunk) / (mMaxScale > 0.0f ? mMaxScale : 1.0f);
        scaled = true;
    }
    if (ratio != 0.0f && item->mEndScale != 0.0f) {
        // The end scale is blended in by distance: halfway to an end scale of 0.5 gives 1 - 0.5 *
        // 0.5 = 0.75. The inner cap at 1 means an end scale above 1 does not enlarge the item, and
        // the smaller of this and the time-based shrink wins.
        factor = std::min(factor, std::min(1.0f, 1.0f - ratio * (1.0f - item->mEndScale)));
        scaled = true;
    }
    if (ratio != 0.0f && item->mEndRotation != 0.0f && transform) transform->SetRotation(ratio * item->mEndRotation);
    // Puts the base scale back before the factor is multiplied in; otherwise each step would scale
    // the result of the step before.
    item->ApplyBaseScale();
    if (scaled && transform) {
        const Talum::Vec2D<float> scale = transform->GetTransform().mScale;
        transform->SetScale(Talum::Vec2D<float>(scale.x * factor, scale.y * factor));
    }
    if (transform) {
        // Continuous spin takes precedence over a fixed rotation, and both replace the
        // mEndRotation value set above. A fixed rotation of -1 means none was given.
        if (mRotating) {
            mAngle += mRotateSpeed * dt;
            transform->SetRotation(mAngle);
        } else if (mFixedRotation != -1.0f) {
            transform->SetRotation(mFixedRotation);
        }
    }
    if (mRunning) return;
    if (item->mPosMode != AnimationItem::ITEM_POS_FREE) {
        // The current cell catches up with the destination on arrival, so the next walk starts
        // from here. The SetDistGrid call that follows sees an unchanged cell and starts nothing.
        item->SetCurGrid(item->mDistRow, item->mDistCol);
        item->SetDistGrid(item->mDistRow, item->mDistCol);
    }
    if (item->mHideAtEnd) item->Hide(true);
    // The report comes last: its receiver may delete the item.
    item->Report(std::string(), false, true);
}

DropAnimationItemWalker::DropAnimationItemWalker(std::uint32_t entityId)
    : mEntityId(entityId), mAccel(2800.0f * AnimationItemScreenScale()), mSpeed(420.0f * AnimationItemScreenScale()) {}

// Turns the cells into points, segment lengths and segment angles. Segment i joins points i and i
// + 1, so both other arrays are one shorter than mPoints. Fewer than two cells, or a first segment
// of zero length, is refused with false.
bool DropAnimationItemWalker::StartRoad(const std::vector<GridPosition>* path, int count) {
    (void)count;
    if (!path || path->size() < 2) return false;
    mPoints.clear();
    mAngles.clear();
    mLengths.clear();
    mTotalLength = 0.0f;
    const float pi = 3.1415927f;
    for (std::size_t i = 0; i < path->size(); ++i) {
        const GridPosition& cell = (*path)[i];
        const Talum::Vec2D<float> point = CellPoint(cell.mRow, cell.mCol);
        if (i > 0) {
            const Talum::Vec2D<float>& prev = mPoints.back();
            const float dx = point.x - prev.x;
            const float dy = point.y - prev.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            mLengths.push_back(length);
            mTotalLength += length;
            float angle = 0.0f;
            // Segments that end in a negative row, and vertical ones, keep an angle of 0.
            if (cell.mRow >= 0) {
                const double sign = point.x > prev.x ? -1.0 : 1.0;
                double ax = dx;
                double ay = dy;
                // Only the slope's size matters, so negative differences are flipped here; the
                // sign comes from the horizontal direction alone. Moving 10 right and 10
                // vertically gives -45 degrees, and 10 left gives 45.
                if (ax < 1e-7) ax = -ax;
                if (ay < 1e-7) ay = -ay;
                if (ax > 1e-7) angle = static_cast<float>(sign * std::atan(ay / ax) * 180.0 / pi);
            }
            mAngles.push_back(angle);
        }
        mPoints.push_back(point);
    }
    mSegStart = mPoints[0];
    mSegEnd = mPoints[1];
    if (mSegStart.x == mSegEnd.x && mSegStart.y == mSegEnd.y) return false;
    mRunning = true;
    mElapsed = 0.0f;
    return true;
}

void DropAnimationItemWalker::Update(float dt) {
    if (!mRunning) return;
    mElapsed += dt;
    const float t = mElapsed;
    // Same motion formula as the straight walker, measured along the whole path so that speed
    // carries over from one segment to the next.
    const float d = mSpeed * t + t * (t * (mAccel * 0.5f));
    if (d >= mTotalLength) {
        mRunning = false;
        // The last point is passed with angle 0, so the item ends upright however the final
        // segment sloped.
        OnPosChanged(mPoints.back(), 0.0f);
        return;
    }
    float sum = 0.0f;
    for (std::size_t i = 0; i < mLengths.size(); ++i) {
        sum += mLengths[i];
        // Finds the segment containing distance d. A zero-length segment leaves sum unchanged and
        // is passed over, which keeps the division below away from zero.
        if (sum > d) {
            mSegStart = mPoints[i];
            mSegEnd = mPoints[i + 1];
            const float angle = i < mAngles.size() ? mAngles[i] : 0.0f;
            // Fraction covered of the segment. With two segments of 40 and d = 56, sum is 80 at
            // the second, so f = (40 - 24) / 40 = 0.4.
            const float f = (mLengths[i] - (sum - d)) / mLengths[i];
            OnPosChanged(Talum::Vec2D<float>(mSegStart.x + f * (mSegEnd.x - mSegStart.x),
                                             mSegStart.y + f * (mSegEnd.y - mSegStart.y)),
                         angle);
            return;
        }
    }
}

void DropAnimationItemWalker::OnPosChanged(const Talum::Vec2D<float>& pos, float angle) {
    AnimationItemAI* ai = AIOf(mEntityId);
    AnimationItem* item = ai ? ai->GetItem() : nullptr;
    if (!item) return;
    item->SetTransPosition(pos, angle);
    // Update clears mRunning before its final call, so only the last step goes on to announce the
    // end of the drop.
    if (mRunning) return;
    std::int32_t batch = item->mBatchId;
    SendToEntity(item->LiveEntity(), EVENT_PUZZLE_ITEM_DROP_END, &batch);
}

// ---- AnimationItemAI ----

const Talum::RTTI AnimationItemAI::sRTTI("AnimationItemAI", &Talum::AIComponent::sRTTI);

AnimationItemAI::~AnimationItemAI() {
    delete mWalker;
    delete mDropWalker;
}

// WALK_START carries a pointer to a rotation and accepts null; ROTATE is ignored without one.
// DROP_END is sent by the drop walker itself from inside its own step.
void AnimationItemAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (!event || event->mType != Talum::kEventTypeEntity) return;
    switch (event->mID) {
        case EVENT_PUZZLE_ITEM_WALK_START:
            OnWalkerStart(static_cast<const float*>(event->mData));
            break;
        case EVENT_PUZZLE_ITEM_WALK_CANCEL:
            // A cancelled walk sends no report and leaves the item where it was. The walker is
            // retired rather than deleted because the cancel may arrive during that walker's own
            // step.
            if (mWalker) mRetiredWalkers.emplace_back(mWalker);
            mWalker = nullptr;
            break;
        case EVENT_PUZZLE_ITEM_DROP_START:
            OnDropWalkerStart();
            break;
        case EVENT_PUZZLE_ITEM_DROP_END:
            OnDropWalkerStop();
            break;
        case EVENT_PUZZLE_ITEM_ROTATE:
            if (event->mData) OnRotation(*static_cast<const float*>(event->mData));
            break;
        default:
            break;
    }
}

void AnimationItemAI::OnUpdate(float dt) {
    Talum::AIComponent::OnUpdate(dt);
    // Retired walkers are freed here, before any walker steps, when none of their own functions
    // can still be running from this update.
    mRetiredWalkers.clear();
    mRetiredDropWalkers.clear();
    if (!mItem) return;
    // A step may report, and the report may replace or retire either walker: look each up anew.
    if (mWalker) mWalker->Update(dt);
    // mItem is tested again because the first walker's report may have detached the item.
    if (mItem && mDropWalker) mDropWalker->Update(dt);
}

void AnimationItemAI::OnRotation(float angle) {
    if (mItem) {
        if (Talum::TransformComponent* transform = mItem->GetTransform()) transform->SetRotation(angle);
    }
}

// Replaces any running walk with a new one built from the item's present settings. Later changes
// to the copied speeds do not affect a walk already under way.
void AnimationItemAI::OnWalkerStart(const float* rotation) {
    if (!mItem || !mEntity) return;
    if (mWalker) mRetiredWalkers.emplace_back(mWalker);
    mWalker = new AnimationItemWalker(mEntity->GetID());
    if (mItem->mRotateSpeed > 0.0f) {
        mWalker->mRotateSpeed = mItem->mRotateSpeed;
        mWalker->mRotating = true;
    }
    if (mItem->mShrinkSpeed > 0.0f) {
        mWalker->mShrinkSpeed = mItem->mShrinkSpeed;
        mWalker->mShrinking = true;
    }
    // Values that are not positive leave the walker's screen-scaled defaults in place. Item values
    // are used as given, without screen scaling.
    if (mItem->mWalkSpeed > 0.0f) mWalker->mSpeed = mItem->mWalkSpeed;
    if (mItem->mWalkAccel > 0.0f) mWalker->mAccel = mItem->mWalkAccel;
    Talum::Vec2D<float> start;
    Talum::Vec2D<float> end;
    if (mItem->mPosMode == AnimationItem::ITEM_POS_FREE) {
        start = mItem->mWalkStart;
        end = mItem->mDistPosition;
    } else if (mItem->mPosMode == AnimationItem::ITEM_POS_BOARD_CORNER) {
        start = CornerPoint(mItem->mCurRow, mItem->mCurCol);
        end = CornerPoint(mItem->mDistRow, mItem->mDistCol);
    } else {
        start = CellPoint(mItem->mCurRow, mItem->mCurCol);
        end = CellPoint(mItem->mDistRow, mItem->mDistCol);
    }
    // Comes after the other speed settings so that it wins over them. Zero acceleration makes the
    // motion uniform; -1 means no fixed speed.
    if (mItem->mFixedSpeed != -1.0f) {
        mWalker->mSpeed = mItem->mFixedSpeed;
        mWalker->mAccel = 0.0f;
    }
    mWalker->mFixedRotation = rotation ? *rotation : -1.0f;
    mWalker->StartRoad(start, end, false);
}

// Needs mDropPath to be filled in beforehand. mDropDone goes false here and turns true again only
// when OnDropWalkerStop completes.
void AnimationItemAI::OnDropWalkerStart() {
    if (!mItem || !mEntity) return;
    if (mDropWalker) mRetiredDropWalkers.emplace_back(mDropWalker);
    mDropWalker = new DropAnimationItemWalker(mEntity->GetID());
    mItem->mDropDone = false;
    mDropWalker->StartRoad(&mItem->mDropPath, static_cast<int>(mItem->mDropPathCount & 0xFFFF));
}

void AnimationItemAI::OnDropWalkerStop() {
    if (!mDropWalker || !mItem) return;
    // The walker's own step is still on the stack: it is freed at the next update.
    mRetiredDropWalkers.emplace_back(mDropWalker);
    // Clearing the pointer first makes a repeated DROP_END harmless: it finds no walker and
    // returns.
    mDropWalker = nullptr;
    if (mItem->mDropPath.empty()) return;
    const GridPosition last = mItem->mDropPath.back();
    // The current cell is set before the destination. SetDistGrid may start a walk, and with both
    // grid cells equal that walk has no length and is refused at once.
    mItem->SetCurGrid(last.mRow, last.mCol);
    mItem->SetDistGrid(last.mRow, last.mCol);
    if (!mItem) return;
    // The path is emptied and the done flag raised before the report, so a receiver sees the
    // finished state and can set up another drop.
    mItem->mDropPath.clear();
    mItem->mDropPathCount = 0;
    mItem->mDropDone = true;
    // This is the one walk notice that includes the cell.
    mItem->Report(std::string(), true, true);
}

// ---- AnimationItemVisual ----

const Talum::RTTI AnimationItemVisual::sRTTI("AnimationItemVisual", &JqVisualComponent::sRTTI);
const float AnimationItemVisual::NORMAL_DEPTH = 15.0f;
const float AnimationItemVisual::BoardMaskUp_DEPTH = 515.0f;

AnimationItemVisual::~AnimationItemVisual() { delete mCallBack; }

// Chooses between a single-frame sprite and an actor sprite. A frame item leaves mActorRef null,
// and the actor functions below take that as their cue to do nothing.
void AnimationItemVisual::Init(bool isFrame) {
    mIsFrame = isFrame;
    if (isFrame) {
        mActorRef = nullptr;
        SetSprite(new Zo2DSFrameRef(nullptr), 0xFFFFFFFFu);
    } else {
        mActorRef = new Zo2DSActorRef(nullptr);
        SetSprite(mActorRef, 0xFFFFFFFFu);
    }
}

void AnimationItemVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    if (mEntity) {
        if (auto* transform = static_cast<Talum::TransformComponent*>(mEntity->GetComponent(Talum::kFamilyTransform))) {
            const float s = AnimationItemScreenScale();
            // A starting value only: the item's own scale, which allows for tall boards, replaces
            // it when ApplyBaseScale runs.
            transform->SetScale(Talum::Vec2D<float>(s, s));
        }
    }
}

void AnimationItemVisual::SetDepth(float depth) {
    mDepth = depth;
    if (mEntity) {
        if (auto* transform = static_cast<Talum::TransformComponent*>(mEntity->GetComponent(Talum::kFamilyTransform)))
            transform->SetDepth(depth);
    }
}

void AnimationItemVisual::ResetDepth() { SetDepth(NORMAL_DEPTH); }

// Converts a rectangle measured from the top of the screen into one measured from the bottom. At
// height 960, with top 100, bottom 300, left 50 and right 250, the scissor gets x 50, y 660, width
// 200 and height 200.
void AnimationItemVisual::SetScissorRectWithGameCor(float top, float left, float right, float bottom, bool enable) {
    float height = 960.0f;
    if (ConfigCenter::self && ConfigCenter::self->GetDeviceAdaptor() &&
        ConfigCenter::self->GetDeviceAdaptor()->GetScreenHeight() > 0)
        height = static_cast<float>(ConfigCenter::self->GetDeviceAdaptor()->GetScreenHeight());
    ZoNode* target = GetSprite();
    if (!target) return;
    auto* object = static_cast<ZoRenderObject*>(target);
    object->SetScissorRect(static_cast<long>(left), static_cast<long>(height - bottom), static_cast<long>(right - left),
                           static_cast<long>(bottom - top), enable);
}

void AnimationItemVisual::PlayAnimationTemp(int fileId, const std::string& name, bool loop) {
    if (mItem) {
        mItem->ApplyBaseScale();
        if (mEntity) {
            auto* transform = static_cast<Talum::TransformComponent*>(mEntity->GetComponent(Talum::kFamilyTransform));
            if (transform) {
                // A rotation of -1 means the item does not set one.
                if (mItem->mRotation != -1.0f) transform->SetRotation(mItem->mRotation);
                // One positive offset is enough for both to be applied. They are added to the
                // present position on each call, so the caller must place the item again before
                // replaying it.
                if (mItem->mOffsetX > 0.0f || mItem->mOffsetY > 0.0f) {
                    const Talum::Vec2D<float> p = transform->GetTransform().mPosition;
                    transform->SetPosition(Talum::Vec2D<float>(p.x + mItem->mOffsetX, p.y + mItem->mOffsetY));
                }
            }
        }
    }
    PlayAnyChessActor(mActorRef, static_cast<unsigned long>(static_cast<std::uint32_t>(fileId)), name, loop);
}

void AnimationItemVisual::PlayAnyChessActor(Zo2DSActorRef* ref, unsigned long fileId, const std::string& name,
                                            bool loop) {
    if (!ref || !Zo2DSActorFileMgr::sInstance) return;
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(fileId));
    if (!file) return;
    const std::int32_t id = file->GetAssetID(name);
    // An unknown name leaves whatever is playing untouched.
    if (id < 0) return;
    // The same actor of the same file keeps running.
    if (ref->GetActor() && ref->mActorFile == fileId && ref->mActorID == static_cast<std::uint32_t>(id)) return;
    JqVisualComponent::PlayAnim(ref, fileId, name, loop);
}

// Has a side effect: the named actor is made current in order to read its length. Returns 0 if the
// file, the name or the actor is not found.
std::uint32_t AnimationItemVisual::GetTotalFrame(unsigned long fileId, const std::string& name) {
    if (!mActorRef || !Zo2DSActorFileMgr::sInstance) return 0;
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(fileId));
    if (!file) return 0;
    const std::int32_t id = file->GetAssetID(name);
    if (id < 0) return 0;
    mActorRef->SetActor(static_cast<std::uint32_t>(fileId), static_cast<std::uint32_t>(id));
    Zo2DSActor* actor = mActorRef->GetActor();
    return actor ? actor->GetTimeTotal() : 0;
}

// Starts playback at from and leaves it to OnUpdate to stop at to. Returns to on success, -1 for
// an unknown name and 0 for the other failures. Both frames are narrowed to 16 bits.
int AnimationItemVisual::PlayAnimationFrameToFrame(int fileId, const std::string& name, unsigned long& from,
                                                   unsigned long& to) {
    if (!Zo2DSActorFileMgr::sInstance) return 0;
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(fileId));
    if (!file) return 0;
    const std::int32_t id = file->GetAssetID(name);
    if (id < 0) return -1;
    if (!mActorRef) return 0;
    mActorRef->SetActor(static_cast<std::uint32_t>(fileId), static_cast<std::uint32_t>(id));
    Zo2DSActor* actor = mActorRef->GetActor();
    if (!actor) return 0;
    actor->mLoop = false;
    mActorRef->mCurFrame = static_cast<std::uint16_t>(from);
    // Frame and both times must agree, or playback would jump on its first update. Starting at
    // frame 10 with a frame time of 50 sets both times to 500.
    mActorRef->mLastTime = static_cast<std::uint32_t>(from * mActorRef->mFrameTime);
    mActorRef->mCurTime = static_cast<std::uint32_t>(from * mActorRef->mFrameTime);
    mActorRef->mPlay = true;
    mStopFrame = static_cast<std::uint16_t>(to);
    return static_cast<int>(to);
}

void AnimationItemVisual::Hide(bool hide) {
    if (mActorRef) mActorRef->SetVisible(!hide);
}

// Owns the callback: the previous one is freed here and the last one in the destructor.
void AnimationItemVisual::SetAnimationCallBack(AnimationCallBackClassBase* callBack) {
    delete mCallBack;
    mCallBack = callBack;
}

void AnimationItemVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (!event || event->mType != Talum::kEventTypeEntity || event->mID != EVENT_ACTOR_PLAY_OVER) return;
    if (mActorRef && mActorRef->GetActor()) OnEventAmimOver(nullptr, mActorRef->GetActor()->mName);
}

void AnimationItemVisual::OnEventAmimOver(Zo2DSActorRef* ref, const std::string& name) {
    (void)ref;
    if (mCallBack) mCallBack->AnimationCallBack(name);
    // The report comes last: its receiver may delete the item.
    if (mItem) mItem->Report(name, false, false);
}

void AnimationItemVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    // A stop frame of 0 turns this check off. The frame may already have passed the limit, so it
    // is pulled back: with a stop at 30 and playback at 31, frame and times return to 30.
    if (mStopFrame != 0 && mActorRef && mStopState == 0 && mActorRef->mCurFrame > mStopFrame) {
        mActorRef->SetVisible(true);
        if (Zo2DSActor* actor = mActorRef->GetActor()) actor->mLoop = false;
        mActorRef->Reset();
        mActorRef->mCurFrame = mStopFrame;
        mActorRef->mLastTime = static_cast<std::uint32_t>(mStopFrame * mActorRef->mFrameTime);
        mActorRef->mCurTime = static_cast<std::uint32_t>(mStopFrame * mActorRef->mFrameTime);
        mActorRef->mPlay = true;
        mStopState = 1;
    }
    // Stopping takes two updates. The rewind sets state 1, which becomes 2 in the same call;
    // playback then runs through one more base update before mPlay is cleared and the state
    // returns to 0.
    if (mStopState >= 2) {
        if (mActorRef) mActorRef->mPlay = false;
        mStopState = 0;
    } else if (mStopState == 1) {
        mStopState = 2;
    }
}

}  // namespace VeyGame
