#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "AnimationBatch/OnePointAnimation.h"
#include "AnimationItem.h"
#include "BoardLayerItemMaker.h"
#include "PuzzleChessRes.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

class AnimationBatchManager;
class PuzzleGameAI;
class PuzzleGameManager;
class SodaLayerAnimationController;

// Plays the rules' animation batches as board items: starts each batch when the rules' start
// rule holds, hands its points to their handlers, counts the item animations it waits for, and
// when a round's batches have all ended asks the rules for the next round; when the rules report
// the operation resolved the controller gets control back (DoAllItemPlayerFinish). It owns every
// item that shows the board.
//
// Re-entrancy: an item's report may end a batch, which runs the frame step at once. A frame step
// asked for while one is running runs when that one returns (same frame, same order of starts);
// items taken off the board are freed only at the start of the next frame step from the
// controller, where none of their walks or plays can still be running.
class AnalysisAnimationBatch : public BoardLayerItemMaker {
public:
    // How a point counts towards its batch's end.
    struct PointCount {
        std::int32_t started = 0;
        std::int32_t finished = 0;
        bool stopBatch = false;  // the batch's remaining points are not played
    };

    explicit AnalysisAnimationBatch(PuzzleGameManager* owner) : mGameManager(owner) {}
    AnalysisAnimationBatch(const AnalysisAnimationBatch&) = delete;
    AnalysisAnimationBatch& operator=(const AnalysisAnimationBatch&) = delete;
    ~AnalysisAnimationBatch() override;

    // The layer visuals' items (tiles, soda water, bubbles): placed on their cell's corner.
    AnimationItem* MakeLayerItem(const LayerItemLook& look) override;
    // Freed with the retired items: a layer item may be reporting when it is given back.
    void FreeLayerItem(AnimationItem* item) override;
    SodaLayerAnimationController* GetSodaLayerController() const { return mSodaController; }

    void SetPuzzleGameAI(PuzzleGameAI* gameAI);
    PuzzleGameAI* GetPuzzleGameAI() const { return mGameAI; }
    void BeginGetAnimationBatch(bool toolStateAtEnd);
    // The frame step of the controller's update.
    void OnUpdate(float seconds);
    void CollectBatchAnimation(std::int32_t batchId, std::int32_t subPointId);
    void ClearPointAnimation(std::int32_t key);

    AnimationItem* FindCurMovingItemAnimationItem(std::int32_t row, std::int32_t col);
    void StopSubPointAnimation(AnimationItem* item);
    void SetUIUpDepth(AnimationItem* item);
    void SetMovingItemDepth(AnimationItem* item, CMovingItemAttr attr);
    void SetStaticItemDepth(StaticAnimationItem* item);
    void SetStaticItemDepthByPos(std::int32_t row, std::int32_t col);
    void ResetStaticItemDepthByPos(std::int32_t row, std::int32_t col);

    bool IsPlaying() const { return mPlaying; }
    bool GetToolStateAtEnd() const { return mToolStateAtEnd; }
    // The controller's stand-in harness ends a list it played itself.
    void SetPlayed() { mPlaying = false; }
    // Game milliseconds of the batch clock (real time scaled by the game centre's speed factor).
    std::int64_t GetGameClock() const { return static_cast<std::int64_t>(mGameClock); }
    // Reports received so far, and the last one (batch id, sub-point id).
    std::int32_t GetReportCount() const { return mReportCount; }
    std::pair<std::int32_t, std::int32_t> GetLastReport() const { return mLastReport; }
    std::int32_t GetStartCount() const { return mStartCount; }
    // Grows with every batch that starts or ends, every report and every list played out: a player
    // that waits and does not grow waits for something that does not come.
    std::int64_t GetProgress() const { return mProgress; }
    // What the player waits for, in words: whether a list plays, and each batch of it that has not
    // ended (id, type, state, points started and finished, what it waits on).
    std::string DescribeWait() const;

    const std::vector<AnimationItem*>& GetMovingItems() const { return mMovingItems; }
    const std::vector<StaticAnimationItem*>& GetStaticItems() const { return mStaticItems; }
    const std::vector<AnimationItem*>& GetBackgroundItems() const { return mBackgroundItems; }
    const std::map<std::int32_t, AnimationItem*>& GetSpecialItems() const { return mSpecialItems; }
    std::size_t GetRetiredCount() const { return mRetired.size(); }

    // Plays one point of a starting batch (the point handlers).
    PointCount PlayPoint(std::int32_t batchId, const OnePointAnimation& point);

    // ---- Board items: creation, new faces, walks and removal ----
    using Cell = std::int32_t;
    AnimationItem* NewMovingAnimationItem(Cell row, Cell col, MovingItemType type, CMovingItemAttr attr, int ticks,
                                          int timeBonus, int stepBonus, bool clip);
    AnimationItem* CreateMovingAnimationItem(Cell row, Cell col, MovingItemType type, CMovingItemAttr attr, int ticks,
                                             int timeBonus, int stepBonus, bool clip);
    AnimationItem* CreateSpecialMovingAnimationItem(int key, Cell row, Cell col, MovingItemType type,
                                                    CMovingItemAttr attr, int ticks, int timeBonus, int stepBonus,
                                                    bool clip);
    // The piece's resting face after its landing bounce: a fresh item in place of that piece.
    AnimationItem* CreateRecoverMovingAnimationItem(AnimationItem* piece, MovingItemType type, CMovingItemAttr attr,
                                                    int ticks, int timeBonus, int stepBonus, bool clip);
    AnimationItem* CreateSingleChessRefreshAnimationItem(Cell row, Cell col, MovingItemType type, CMovingItemAttr attr,
                                                         int ticks, int timeBonus, int stepBonus);
    AnimationItem* CreateSugarGenerateAnimation(Cell row, Cell col, bool clip);
    static AnimationItem* CreateTickBombCountTag(Cell row, Cell col, int count);
    static AnimationItem* CreateTimeBonusValueTag(Cell row, Cell col, int value);
    static AnimationItem* CreateStepBonusValueTag(Cell row, Cell col, int value);

    StaticAnimationItem* NewStaticAnimationItem(Cell row, Cell col, StaticItemType type, bool grow, int value,
                                                IceCollectType collect, bool lying, bool clip);
    StaticAnimationItem* CreateStaticAnimationItem(Cell row, Cell col, StaticItemType type, bool grow, int value,
                                                   IceCollectType collect, bool lying, bool clip);
    StaticAnimationItem* CreateSpecialStaticAnimationItem(int key, Cell row, Cell col, StaticItemType type, bool grow,
                                                          int value, IceCollectType collect, bool lying, bool clip);
    StaticAnimationItem* CreateStaticExtersionAnimationItem(Cell row, Cell col, StaticItemExtersionType type,
                                                            float percent, unsigned startFrame, bool initial);
    StaticAnimationItem* CreateStaticAttackAnimationItem(int batch, Cell row, Cell col, StaticItemType type, int value);
    StaticAnimationItem* CreateCandyRotationAnimation(int batch, Cell row, Cell col, StaticItemType type);
    StaticAnimationItem* CreateLittleMushRoomGenerateAnimation(int batch, Cell row, Cell col, StaticItemType type);
    StaticAnimationItem* CreateLittleMushRoomGenerateAnimationBigMushRoomPart(int batch, Cell row, Cell col, int value);
    int CreateStaticWalkAnimationItem(int batch, Cell fromRow, Cell fromCol, Cell toRow, Cell toCol,
                                      StaticItemType type);
    void ActiveStaticAnimationItem(StaticAnimationItem* item, Cell row, Cell col, StaticItemType type);

    bool ItemActiveAnimationWithoutNew(AnimationItem* item, int batch, Cell row, Cell col, MovingItemType type,
                                       CMovingItemAttr attr, int ticks, bool raised);
    bool ItemStableAnimationWithoutNew(AnimationItem* item, int batch, Cell row, Cell col, MovingItemType type,
                                       CMovingItemAttr attr, int ticks);
    int ChangeMovingItemToActiveAnimation(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr,
                                          int ticks);
    int ChangeMovingItemToStableAnimation(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr,
                                          int ticks);
    void CreateRearrangeSingleChangeFaceAnimationItem(Cell row, Cell col, MovingItemType type, CMovingItemAttr attr,
                                                      int ticks);
    // The landing bounce of the piece at (row, col); true when its end will report.
    bool CreateBounceAnimationItem(AnimationItem* piece, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr);
    // The piece whose follow-up animations are kept under that sub-point id, while it still rests
    // at (row, col) (no fall or walk elsewhere begun since); null when a later point took it.
    AnimationItem* FindSubPointPiece(std::int32_t subPointId, Cell row, Cell col);

    AnimationItem* ItemActiveAnimation(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr,
                                       int ticks, bool raised);
    AnimationItem* ItemStableAnimation(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr,
                                       int ticks, bool raised);
    AnimationItem* SpecialItemActiveAnimation(int key, int batch, Cell row, Cell col, MovingItemType type,
                                              CMovingItemAttr attr);
    AnimationItem* ItemArrowAnimation(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr,
                                      int layout);
    AnimationItem* ItemSelectionAnimation(int batch, Cell row, Cell col);
    AnimationItem* ItemExchangeAnimation(int batch, Cell row, Cell col, int waitLast);
    bool HammerUpAnimationItem(int batch, Cell row, Cell col);
    bool HammerDownAnimationItem(int batch, Cell row, Cell col);
    AnimationItem* GenerateRayAnimationItem(int batch, Cell row, Cell col, RayFaceType face, int key);
    bool GenerateRayWalkAnimationItem(int batch, Talum::Vec2D<float> from, Talum::Vec2D<float> to, RayFaceType face,
                                      int key, float rotation, float spinSpeed);
    AnimationItem* GenerateRayCrushAnimationItem(int batch, Cell row, Cell col, RayFaceType face, int key);
    void DestoryAllSpecialAnimation();

    int CreateWalkAnimationItem(int batch, Cell row1, Cell col1, Cell row2, Cell col2);
    AnimationItem* CreateSingleWalkAnimationItem(int batch, Cell row, Cell col, Cell toRow, Cell toCol);
    int AddChessposWalkActionToAnimationItem(int batch, Cell row, Cell col, Cell toRow, Cell toCol);
    int GenerateWalkAnimationItem(Cell row, Cell col, Talum::Vec2D<float> from, Talum::Vec2D<float> to,
                                  StaticItemType type, IceCollectType collect);
    bool GenerateCollectAnimationItem(Cell row, Cell col, StaticItemType type, IceCollectType collect);

    int DestoryMovingAnimationItem(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr, int ticks,
                                   int giftType, int giftCount);
    int DestoryCrossShockWaveAnimationItem(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr);
    int DestoryThickCrossShockWaveAnimationItem(int batch, Cell row, Cell col, MovingItemType type,
                                                CMovingItemAttr attr);
    void DestoryNormalGasAnimation(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr);
    void DestorySpecialGasAnimation(int batch, Cell row, Cell col, MovingItemType type, CMovingItemAttr attr);
    void CreateGasAroundAnimation(int batch, Cell row, Cell col);
    void CreateSpecialGasAroundAnimation(int batch, Cell row, Cell col);
    void CreateMovingAttachDesotyrAnimationItem(int batch, Cell row, Cell col, MovingItemType type,
                                                CMovingItemAttr attr);
    int DestoryStaticAnimationItem(int batch, int subPointId, Cell row, Cell col, StaticItemType type,
                                   IceCollectType collect, bool lying);
    void DestoryMovingNoAnimationItem(Cell row, Cell col);
    void DestoryStaticNoAnimationItem(Cell row, Cell col, StaticItemType type);
    void DestoryExtersionStaticNoAnimationItem(Cell row, Cell col, StaticItemExtersionType type);
    void DestoryAllMovingAnimationItem();
    void DestoryAllStaticAnimationItem();
    void DestoryAllBackgroundAnimationItem();
    void DestoryGasMovingAnimationItem();

    // Piece standing at a cell: there and with no path, or a path ending there.
    AnimationItem* PopMovingItemAnimationItem(Cell row, Cell col);
    AnimationItem* FindStandingMovingItem(Cell row, Cell col);
    AnimationItem* FindCurAndDistMovingItemAnimationItem(Cell row, Cell col);
    StaticAnimationItem* FindStaticItem(Cell row, Cell col, StaticItemType type);
    StaticAnimationItem* PopStaticItemAnimationItem(Cell row, Cell col, StaticItemType type);
    StaticAnimationItem* FindExtensionItem(Cell row, Cell col, StaticItemExtersionType type);
    void RaiseSoda();

    // The handlers of the points that work on board items.
    PointCount PlayBoardPoint(std::int32_t batchId, const OnePointAnimation& point);
    // A follow-up animation of the item that reported under that sub-point id.
    bool PlayBoardSubPoint(std::int32_t subPointId, const SubOnePointAnimation& sub);
    void PlaySound(SoundTranslation sound);
    void DoAllItemPlayerFinish();

protected:
    AnimationBatchManager* Manager() const;
    // Takes an item off the board for good: hidden now, freed at the next top-level frame step.
    void Retire(AnimationItem* item);

private:
    void RunFrameStep();
    void StepOnce();
    void EndBatch(OneAnimationBatch& batch);
    void BatchAnimationOver(const OneAnimationBatch& batch);
    // A weekly boss bullet: the piece or obstacle of the cell flies, spinning, to the boss.
    PointCount PlayBullet(int batch, const PointBullet& bullet);
    // Where the weekly boss stands (or where its hits land); (0, 0) without a boss.
    Talum::Vec2D<float> BossPoint(bool hitPoint) const;
    void BatchVectorAllFinish();
    bool PlayCurSubPointAnimation(std::int32_t subPointId, const SubOnePointAnimation& sub);
    void FreeRetired();
    void AdvanceClock();
    // Takes the piece standing at the cell off the board and plays a crush face on it.
    using CrushFace = void (PuzzleChessRes::*)(unsigned long&, std::string&) const;
    int CrushPiece(int batch, Cell row, Cell col, CrushFace getter, bool gas, bool loop);
    // A fresh item: cell, entity, clip and depth.
    AnimationItem* Fresh(AnimationItem* item, Cell row, Cell col, bool clip, float depth);
    void ApplyClip(AnimationItem* item);
    void AttachValueTag(AnimationItem* piece, CMovingItemAttr attr, int ticks, int timeBonus, int stepBonus, bool clip);
    void StoreSpecial(int key, AnimationItem* item, bool replace);
    void UIEventAtCell(UIEventTranslation event, Cell row, Cell col);
    PointCount HandleDrop(int batch, const OnePointAnimation& point);
    PointCount HandleBomb(int batch, const OnePointAnimation& point);
    PointCount HandleStaticChange(int batch, const OnePointAnimation& point);
    PointCount HandleMovingChange(int batch, const OnePointAnimation& point);
    PointCount HandleExtension(const OnePointAnimation& point);
    PointCount HandleTickBomb(int batch, const OnePointAnimation& point);
    PointCount HandleCell(const OnePointAnimation& point);
    // A point whose animation no item will report counts as done, with a log line.
    PointCount Unreported(const char* what, int batch, Cell row, Cell col);

    SodaLayerAnimationController* mSodaController = nullptr;
    PuzzleGameManager* mGameManager;
    PuzzleGameAI* mGameAI = nullptr;
    std::vector<AnimationItem*> mMovingItems;
    std::vector<StaticAnimationItem*> mStaticItems;
    std::vector<StaticAnimationItem*> mStaticDeleteLater;
    std::vector<AnimationItem*> mBackgroundItems;
    std::vector<AnimationItem*> mDeleteLater;
    std::map<std::int32_t, AnimationItem*> mSpecialItems;
    std::vector<AnimationItem*> mGasItems;
    std::vector<GridPosition> mRemovedExtensionCells;
    bool mPlaying = false;
    bool mToolStateAtEnd = true;

    // Items off the board, freed at the next top-level frame step.
    std::vector<AnimationItem*> mRetired;
    std::int32_t mStepDepth = 0;
    bool mStepAgain = false;
    std::uint32_t mListGeneration = 0;
    double mGameClock = 0.0;
    std::int64_t mLastRealMs = -1;
    std::int32_t mReportCount = 0;
    std::pair<std::int32_t, std::int32_t> mLastReport{0, -1};
    std::int32_t mStartCount = 0;
    std::int64_t mProgress = 0;
};

}  // namespace VeyGame
