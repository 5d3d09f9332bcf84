#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "Core/Vec2D.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "JqVisualComponent.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

class Zo2DSActorRef;

namespace Talum {
class Entity;
class TransformComponent;
}  // namespace Talum

namespace VeyGame {

class AnimationItemAI;
class AnimationItemVisual;

// Events the parts of a board item exchange (kind 10).
enum AnimationItemEvent : std::int32_t {
    EVENT_ACTOR_PLAY_OVER = Talum::kEntityEventAnimDone,
    EVENT_PUZZLE_ITEM_WALK_START = 515,
    EVENT_PUZZLE_ITEM_WALK_CANCEL = 516,
    EVENT_PUZZLE_ITEM_DROP_START = 517,
    EVENT_PUZZLE_ITEM_DROP_END = 518,
    EVENT_PUZZLE_ITEM_ROTATE = 531,
};

// The finish report a board item sends with EVENT_PUZZLE_ITEM_ANIM_OVER when one of its walks or plays ends.
struct AnimationRenturnInfo {
    std::int32_t mBatchId = -1;
    std::int32_t mPointId = -1;
    bool mClearPoint = false;
    std::string mAnimName;
    std::int32_t mSubType = 0;
    std::int32_t mGiftType = 0;
    std::int32_t mGiftCount = 0;
    std::int32_t mSubPointId = -1;
    std::int32_t mRow = -1;
    std::int32_t mCol = -1;
};

// Called with the name of an actor whose play has ended.
class AnimationCallBackClassBase {
public:
    virtual ~AnimationCallBackClassBase() = default;
    virtual void AnimationCallBack(std::string name) = 0;
};

template <class Owner>
class AnimationCallBackClass : public AnimationCallBackClassBase {
public:
    using Method = void (Owner::*)(std::string);
    AnimationCallBackClass(Owner* owner, Method method) : mOwner(owner), mMethod(method) {}
    void AnimationCallBack(std::string name) override {
        if (mOwner && mMethod) (mOwner->*mMethod)(std::move(name));
    }

private:
    Owner* mOwner;
    Method mMethod;
};

// One animated item of the level board: a piece, an obstacle, a tile, an effect or a tag. It owns
// an entity of template "AnimationItem" (transform, AnimationItemAI, AnimationItemVisual); its
// owner deletes it. Walks and plays report their end with EVENT_PUZZLE_ITEM_ANIM_OVER to the AI manager.
class AnimationItem {
public:
    enum ItemPosMode : std::int32_t {
        ITEM_POS_CELL = 0,
        ITEM_POS_BOARD_CORNER = 1,
        ITEM_POS_SCREEN = 3,
        ITEM_POS_FREE = 4,
    };
    enum AnimationItem_SubType : std::int32_t {
        ITEM_SUB_NONE = 0,
        ITEM_SUB_TICK_BOMB_COUNT = 1,
        ITEM_SUB_TIME_BONUS_VALUE = 2,
        ITEM_SUB_GIFT_CRUSH = 3,
        ITEM_SUB_STEP_BONUS_VALUE = 4,
    };

    AnimationItem() = default;
    AnimationItem(const AnimationItem&) = delete;
    AnimationItem& operator=(const AnimationItem&) = delete;
    // Hides the visual, detaches the entity's components from this item (they may still be
    // running in this frame and live until the frame's end) and destroys the entity; deletes the
    // attached items.
    virtual ~AnimationItem();

    void Init(std::int32_t row, std::int32_t col, bool isFrame, bool scaleToBoard);

    void SetCurGrid(std::int32_t row, std::int32_t col);
    void SetDistGrid(std::int32_t row, std::int32_t col);
    void SetDistPosition(const Talum::Vec2D<float>& position);
    void AddPathPoint(const GridPosition& cell) { mDropPath.push_back(cell); }
    const std::vector<GridPosition>& GetDropDepth() const { return mDropPath; }
    void ClearDropDepth() { mDropPath.clear(); }
    void DropWalkerStart();

    void SetVisualPosition() { SetVisualPosition(mCurRow, mCurCol); }
    void SetVisualPosition(std::int32_t row, std::int32_t col);
    void SetVisualBlankPosition();
    void SetTransPosition(const Talum::Vec2D<float>& position, float rotation);
    void SetDepth(float depth);
    void SetMaskUpDepth();
    void SetItemVisible(bool visible);
    void Hide(bool hide);
    void HideAttachItem();
    AnimationItem* FindAttachItem(AnimationItem_SubType type) const;
    AnimationItem_SubType GetAnimationSubType() const { return mSubType; }
    void SetAnimationSubType(AnimationItem_SubType type) { mSubType = type; }
    float GetRotation() const { return mRotation; }
    void SetRotation(float rotation) { mRotation = rotation; }

    void SetFielId(unsigned long fileId);
    void SetActorName(std::string name) { mActorName = std::move(name); }
    void PlayAnim();
    void PlayFromToFrame();
    void SetBloodPercentage(float percent);
    void ShowFrame();
    void SetScissorRect(float top, float left, float bottom, float right, bool enable);
    void SetAnimatonCallBack(AnimationCallBackClassBase* callBack);

    // The base scale rule: mScaleFactor times mBaseScale, else mBaseScale when positive.
    void ApplyBaseScale();
    // The item's report of a walk, a fall or a play to the AI manager.
    void Report(const std::string& animName, bool withCell, bool walk);

    Talum::Entity* GetEntity() const { return mEntity; }
    // The entity while the entity manager still holds it, else null.
    Talum::Entity* LiveEntity() const;
    Talum::TransformComponent* GetTransform() const;
    AnimationItemVisual* GetVisual() const;
    AnimationItemAI* GetAI() const;

    std::int32_t mPosMode = ITEM_POS_CELL;
    float mFixedSpeed = -1.0f;
    std::int32_t mGiftType = 0;
    std::int32_t mGiftCount = 0;
    Talum::Entity* mEntity = nullptr;
    std::vector<GridPosition> mDropPath;
    std::int64_t mDropPathCount = 0;
    std::int32_t mCurRow = -1;
    std::int32_t mCurCol = -1;
    std::int32_t mDistRow = -1;
    std::int32_t mDistCol = -1;
    Talum::Vec2D<float> mWalkStart{0.0f, 0.0f};
    Talum::Vec2D<float> mDistPosition{0.0f, 0.0f};
    std::string mActorName;
    std::uint32_t mFileId = 0;
    bool mLoop = false;
    std::int32_t mBatchId = -1;
    std::int32_t mPointId = -1;
    bool mClearPoint = false;
    float mRotation = -1.0f;
    std::uint32_t mFromFrame = 0;
    std::uint32_t mToFrame = 0;
    std::vector<AnimationItem*> mAttachItems;
    AnimationItem_SubType mSubType = ITEM_SUB_NONE;
    bool mNoAnimNotice = false;
    bool mNoWalkNotice = false;
    std::int32_t mSubPointId = -1;
    bool mDropDone = false;
    float mRotateSpeed = 0.0f;
    float mShrinkSpeed = 0.0f;
    bool mHideAtEnd = false;
    float mWalkSpeed = 0.0f;
    float mWalkAccel = 0.0f;
    float mEndRotation = 0.0f;
    float mEndScale = 0.0f;
    float mScaleFactor = 0.0f;
    float mBaseScale = -1.0f;
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;
    bool mScaleToBoard = true;
    std::uint32_t mEntityId = 0;
};

// An obstacle of the static layer.
class StaticAnimationItem : public AnimationItem {
public:
    StaticItemType mStaticType = STATIC_NONE;
    StaticItemExtersionType mExtension = EXTENSION_NONE;
};

// The screen adaptation's scale factor s (1 without an adaptor).
float AnimationItemScreenScale();

// A straight walk from one point to another.
class AnimationItemWalker {
public:
    explicit AnimationItemWalker(std::uint32_t entityId);
    virtual ~AnimationItemWalker() = default;
    bool StartRoad(const Talum::Vec2D<float>& start, const Talum::Vec2D<float>& target, bool backAndForth);
    void Update(float dt);
    virtual void OnPosChanged(const Talum::Vec2D<float>& pos, float dt, float ratio);

    Talum::Vec2D<float> mStart{0.0f, 0.0f};
    Talum::Vec2D<float> mTarget{0.0f, 0.0f};
    bool mBackAndForth = false;
    float mElapsed = 0.0f;
    bool mRunning = false;
    std::uint32_t mEntityId;
    float mAccel;
    float mSpeed;
    bool mShrinking = false;
    float mShrinkSpeed = 1.0f;
    float mShrunk = 0.0f;
    bool mRotating = false;
    float mAngle = 0.0f;
    float mRotateSpeed = 0.0f;
    float mMaxScale = 1.0f;
    float mFixedRotation = -1.0f;
};

class BaseAnimationItemWalker {
public:
    virtual ~BaseAnimationItemWalker() = default;
    virtual void Update(float dt) = 0;
    virtual bool StartRoad(const std::vector<GridPosition>* path, int count) = 0;
};

// A fall along a path of cells.
class DropAnimationItemWalker : public BaseAnimationItemWalker {
public:
    explicit DropAnimationItemWalker(std::uint32_t entityId);
    bool StartRoad(const std::vector<GridPosition>* path, int count) override;
    void Update(float dt) override;
    void OnPosChanged(const Talum::Vec2D<float>& pos, float angle);

    Talum::Vec2D<float> mSegStart{0.0f, 0.0f};
    Talum::Vec2D<float> mSegEnd{0.0f, 0.0f};
    float mElapsed = 0.0f;
    bool mRunning = false;
    std::uint32_t mEntityId;
    std::vector<Talum::Vec2D<float>> mPoints;
    std::vector<float> mAngles;
    std::vector<float> mLengths;
    float mTotalLength = 0.0f;
    float mAccel;
    float mSpeed;
};

// The item's controller: runs its walkers.
class AnimationItemAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;
    AnimationItemAI() = default;
    ~AnimationItemAI() override;
    AnimationItemAI(const AnimationItemAI&) = delete;
    AnimationItemAI& operator=(const AnimationItemAI&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new AnimationItemAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnDetached() override {}
    void OnUpdate(float dt) override;

    void Init(AnimationItem* item) { mItem = item; }
    AnimationItem* GetItem() const { return mItem; }
    void OnRotation(float angle);
    void OnWalkerStart(const float* rotation);
    void OnDropWalkerStart();
    void OnDropWalkerStop();

    AnimationItem* mItem = nullptr;
    AnimationItemWalker* mWalker = nullptr;
    DropAnimationItemWalker* mDropWalker = nullptr;

private:
    // A walker replaced or ended while its own step may be running is kept until the next update.
    std::vector<std::unique_ptr<AnimationItemWalker>> mRetiredWalkers;
    std::vector<std::unique_ptr<DropAnimationItemWalker>> mRetiredDropWalkers;
};

// The item's visual: plays an actor (or shows one frame) of the foundation's sprite layers.
class AnimationItemVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;
    static const float NORMAL_DEPTH;
    static const float BoardMaskUp_DEPTH;

    AnimationItemVisual() = default;
    ~AnimationItemVisual() override;
    AnimationItemVisual(const AnimationItemVisual&) = delete;
    AnimationItemVisual& operator=(const AnimationItemVisual&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new AnimationItemVisual(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnDetached() override {}
    void OnDestroy() override {}
    void OnUpdate(float seconds) override;

    void Init(bool isFrame);
    void SetDepth(float depth);
    void ResetDepth();
    void Reset() { ResetDepth(); }
    void SetMaskUpDepth() { SetDepth(BoardMaskUp_DEPTH); }
    void SetScissorRectWithGameCor(float top, float left, float right, float bottom, bool enable);
    void PlayAnimationTemp(int fileId, const std::string& name, bool loop);
    void PlayAnyChessActor(Zo2DSActorRef* ref, unsigned long fileId, const std::string& name, bool loop);
    std::uint32_t GetTotalFrame(unsigned long fileId, const std::string& name);
    int PlayAnimationFrameToFrame(int fileId, const std::string& name, unsigned long& from, unsigned long& to);
    void Hide(bool hide);
    void SetAnimationCallBack(AnimationCallBackClassBase* callBack);
    void OnEventAmimOver(Zo2DSActorRef* ref, const std::string& name);

    void SetItem(AnimationItem* item) { mItem = item; }
    AnimationItem* GetItem() const { return mItem; }
    float GetItemDepth() const { return mDepth; }

    Zo2DSActorRef* mActorRef = nullptr;
    float mDepth = 15.0f;
    bool mIsFrame = false;
    std::uint16_t mStopFrame = 0;
    std::int32_t mStopState = 0;
    AnimationCallBackClassBase* mCallBack = nullptr;

private:
    AnimationItem* mItem = nullptr;
};

}  // namespace VeyGame
