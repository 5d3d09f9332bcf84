/*
 * Lets the rules' layers be tested without a full game: a sample stage goes into the shared
 * PuzzleGameData, one board object holds a page's three layers, and a facade object answers the
 * calls the rules make upwards. Both objects note what they are told in public fields, which a
 * test reads or sets directly. They are joined by plain pointers, so a test creates the batch
 * manager first, then the board, then the facade, and keeps each alive as long as the next.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/LayerData/PuzzleBackGroundLayer.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"
#include "RemoveLogic/PuzzleBoard/BoardModelInfo.h"
#include "StageConfigText.h"

namespace VeyGame {
namespace test {

inline std::string TestDataPath(const std::string& name) {
    return std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/" + name;
}

/// Loads a sample stage into the session data's configuration.
inline void LoadStage(const std::string& name) {
    std::vector<NewBoardConfig> rows;
    std::string error;
    // A failed load leaves this function before Apply, so the session keeps its former
    // configuration. The assertion ends only this helper; the calling test goes on.
    ASSERT_TRUE(StageConfigText::LoadFile(TestDataPath(name), rows, error)) << error;
    StageConfigText::Apply(rows, PuzzleGameData::GetInstance()->mBoardData);
}

/// A level board stand-in: owns the three layers of one page and counts what it is told.
class FakeBoard : public PuzzleBoardLink {
public:
    FakeBoard(int32_t rows, int32_t cols, AnimationBatchManager* batches) : mMoving(batches), mBatches(batches) {
        // Each layer knows its size before any Init runs. The static layer is handed this board
        // while the moving layer is sized but not yet initialised.
        for (PuzzleBaseLayer* layer :
             {static_cast<PuzzleBaseLayer*>(&mBackground), static_cast<PuzzleBaseLayer*>(&mStatic),
              static_cast<PuzzleBaseLayer*>(&mMoving)}) {
            layer->SetRows(rows);
            layer->SetCols(cols);
        }
        mBackground.Init(0);
        mStatic.Init(this);
        mMoving.Init();
    }
    PuzzleBackGroundLayer* GetPuzzleBackGroundLayer() override { return &mBackground; }
    PuzzleStaticLayer* GetPuzzleStaticLayer() override { return &mStatic; }
    PuzzleMovingLayer* GetPuzzleMovingLayer() override { return &mMoving; }
    AnimationBatchManager* GetAnimationBatchManager() override { return mBatches; }
    void AdditionBlueberry() override { ++mBlueberries; }
    void AdditionCollectUnderIce() override { ++mFreedObjects; }
    bool CanRollBack() override { return mCanRollBack; }
    void ClearAttachData() override { mMushrooms.clear(); }
    const AttachData* GetAttachData(int32_t row, int32_t col) override {
        // Cells are keyed row by row: on 9 columns, row 2 and column 3 give 3 + 2 * 9 = 21.
        // SetAttachData has to use the same formula, or stored data would not be found.
        auto found = mMushrooms.find(col + row * mMoving.GetCols());
        return found == mMushrooms.end() ? nullptr : &found->second;
    }
    void SetAttachData(int32_t row, int32_t col, const AttachData& data) override {
        // Replaces data already stored for the cell. Map entries do not move, so a pointer from
        // GetAttachData stays valid until ClearAttachData.
        mMushrooms[col + row * mMoving.GetCols()] = data;
    }
    void UpdateMaoQiuSplitVecForDrop(int32_t fromRow, int32_t fromCol, int32_t toRow, int32_t toCol) override {
        mHairballMoves.push_back({GridPosition(fromRow, fromCol), GridPosition(toRow, toCol)});
    }

    PuzzleBackGroundLayer mBackground;
    PuzzleStaticLayer mStatic;
    PuzzleMovingLayer mMoving;
    AnimationBatchManager* mBatches;
    int mBlueberries = 0;
    int mFreedObjects = 0;
    bool mCanRollBack = false;
    std::map<int32_t, AttachData> mMushrooms;
    std::vector<std::pair<GridPosition, GridPosition>> mHairballMoves;
};

/// A rules facade stand-in whose generator draws plain animals from the level generator.
class FakeGameAI : public PuzzleGameAILink {
public:
    explicit FakeGameAI(FakeBoard* board) : mBoard(board) {}
    PuzzleBoardLink* GetPuzzleBoardLink() override { return mBoard; }
    bool HasChessGenerator() override { return true; }
    void SetExistSodaBottle(bool onBoard) override { mSodaBottle = onBoard; }
    void GenerateNewItemData(int32_t row, int32_t col, BoardModelInfo& cell) override {
        // One draw per cell gives a type from 0 to 4, so the pieces depend on the generator's seed
        // and on the order of the calls, which mGenerated keeps. Only type and attribute are
        // written.
        cell.mType = PuzzleRand() % 5;
        cell.mAttr = ATTR_NORMAL;
        mGenerated.emplace_back(row, col);
    }
    int32_t GetCurrentStep() override { return mStep; }
    // There is no concrete board, model or controller here; rules run against this facade must
    // reach the board through GetPuzzleBoardLink.
    PuzzleBoard* GetPuzzleBoard() override { return nullptr; }
    PuzzleBoardModel* GetPuzzleBoardModel() override { return nullptr; }
    PuzzleBoardController* GetPuzzleBoardControl() override { return nullptr; }
    bool IsRollBackCanUse() override { return false; }
    void SetBombExploded(bool) override {}
    int32_t ChessCrashNotifyWeekGame(int32_t, const PuzzleMovingItemData*) override { return 0; }
    int32_t ChessCrashNotifyWeekGame(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    bool IsWeekGameBossDown() override { return false; }

    FakeBoard* mBoard;
    bool mSodaBottle = false;
    int32_t mStep = 0;
    std::vector<GridPosition> mGenerated;
};

}  // namespace test
}  // namespace VeyGame
