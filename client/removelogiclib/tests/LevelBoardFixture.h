#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/LogicDebug.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"

namespace VeyGame {
namespace test {

/// A rules facade stand-in that owns nothing: it hands out the fixture's board, model and
/// match detection and counts what the weekly boss would be told.
class TestGameAI : public PuzzleGameAILink {
public:
    PuzzleBoardLink* GetPuzzleBoardLink() override { return mBoard; }
    PuzzleBoard* GetPuzzleBoard() override { return mBoard; }
    PuzzleBoardModel* GetPuzzleBoardModel() override { return mModel; }
    PuzzleBoardController* GetPuzzleBoardControl() override { return mController; }
    bool HasChessGenerator() override { return false; }
    void SetExistSodaBottle(bool) override {}
    void GenerateNewItemData(int32_t, int32_t, BoardModelInfo&) override {}
    int32_t GetCurrentStep() override { return PuzzleCompute::GetInstance()->GetCurrentStep(); }
    bool IsRollBackCanUse() override { return mBoard && mBoard->CanRollBack(); }
    void SetBombExploded(bool exploded) override { mBombExploded = exploded; }
    int32_t ChessCrashNotifyWeekGame(int32_t, const PuzzleMovingItemData*) override {
        ++mPieceNotices;
        return 0;
    }
    int32_t ChessCrashNotifyWeekGame(int32_t, int32_t, int32_t, int32_t staticType) override {
        mStaticNotices.push_back(staticType);
        return 0;
    }
    bool IsWeekGameBossDown() override { return mBossDown; }

    PuzzleBoard* mBoard = nullptr;
    PuzzleBoardModel* mModel = nullptr;
    PuzzleBoardController* mController = nullptr;
    bool mBombExploded = false;
    bool mBossDown = false;
    int mPieceNotices = 0;
    std::vector<int32_t> mStaticNotices;
};

/// The node text of one picture token. A token is a piece, then "+"-separated obstacles:
/// pieces `0`..`5` (suffix `v` vertical wave, `h` horizontal wave, `x` hurricane, `t<n>` tick
/// bomb, `b<n>` time bonus, `s<n>` step bonus, `o` soda bottle), `G` gas, `.` empty cell,
/// `#` hole, `@1`/`@2` collectables, `U0`/`U1` clods, `_` whatever the obstacle leaves;
/// obstacles `i` ice, `I` deep ice, `c` cage, `k<n>` box of n layers, `m`/`M` small/big hairball,
/// `p<n>` candy paper of n layers, `P` candy pot, `T` bomb, `R<n>` mushroom of n hit points,
/// `r` little mushroom, `j` jam, `e` collect point, `w` water collect point, `f` spawner,
/// `q<row>,<col>` portal entrance leading to that cell (1-based).
inline std::string TokenNodes(const std::string& token) {
    std::vector<std::string> parts;
    std::stringstream in(token);
    std::string part;
    while (std::getline(in, part, '+')) parts.push_back(part);
    std::string out;
    const std::string piece = parts.empty() ? std::string() : parts[0];
    const auto number = [](const std::string& s, std::size_t from) { return s.size() > from ? s.substr(from) : "0"; };
    if (!piece.empty()) {
        const char c = piece[0];
        if (c >= '0' && c <= '5') {
            const std::string kind(1, c);
            const char suffix = piece.size() > 1 ? piece[1] : '\0';
            switch (suffix) {
                case 'v':
                    out += "(" + kind + ",1)";
                    break;
                case 'h':
                    out += "(" + kind + ",2)";
                    break;
                case 'x':
                    out += "(" + kind + ",3)";
                    break;
                case 't':
                    out += "(" + kind + ",5," + number(piece, 2) + ")";
                    break;
                case 'b':
                    out += "(" + kind + ",4," + number(piece, 2) + ")";
                    break;
                case 's':
                    out += "(" + kind + ",8," + number(piece, 2) + ")";
                    break;
                case 'o':
                    out += "(" + kind + ",7)";
                    break;
                default:
                    out += "(" + kind + ")";
                    break;
            }
        } else if (c == 'G') {
            out += "(11)";
        } else if (c == '.') {
            out += "(A,1)";
        } else if (c == '#') {
            out += "(B)";
        } else if (c == '@') {
            out += piece == "@2" ? "(13)" : "(12)";
        } else if (c == 'U') {
            out += "(U," + number(piece, 1) + ")";
        }
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& s = parts[i];
        if (s.empty()) continue;
        switch (s[0]) {
            case 'i':
                out += "(C,1)";
                break;
            case 'I':
                out += "(C,2)";
                break;
            case 'c':
                out += "(D)";
                break;
            case 'k':
                out += "(E," + std::to_string(std::stoi(number(s, 1)) - 1) + ")";
                break;
            case 'm':
                out += "(R,0)";
                break;
            case 'M':
                out += "(R,1)";
                break;
            case 'p':
                out += "(V," + std::to_string(std::stoi(number(s, 1)) - 1) + ")";
                break;
            case 'P':
                out += "(N)";
                break;
            case 'T':
                out += "(T)";
                break;
            case 'R':
                out += "(S,0," + number(s, 1) + ")";
                break;
            case 'r':
                out += "(S,1)";
                break;
            case 'j':
                out += "(M)";
                break;
            case 'e':
                out += "(J,0)";
                break;
            case 'w':
                out += "(P)";
                break;
            case 'f':
                out += "(F,0)";
                break;
            case 'q':
                out += "(I,1," + s.substr(1) + ")";
                break;
            default:
                break;
        }
    }
    return out;
}

/// A hand-built level board with the real board, match detection and resolver, wired as the
/// facade wires them; every row of the picture is a line of space-separated tokens.
class LevelBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordOperate* record = RecordOperate::GetInstance();
        record->ClearRecord();
        record->SetCloseBatchFlag(false);
        // Every stage parameter starts from zero: earlier tests leave bonuses and purchases behind.
        static_cast<StageParamBlock&>(*record) = StageParamBlock();
        PuzzleGameData::GetInstance()->Reset();
        PuzzleGameData::GetInstance()->ClearStageGiftItemData();
        SecurityFlowUtil::Instance()->init();
        PuzzleSrand(20240601);
        mAsserts = GetAssertFailureCount();
    }
    void TearDown() override { EXPECT_EQ(GetAssertFailureCount(), mAsserts) << "a producer broke a precondition"; }

    static PuzzleBoardData& Config() { return PuzzleGameData::GetInstance()->mBoardData; }

    /// Builds the board of `picture`; `configure` may add limits, passes and thresholds.
    void Build(const std::vector<std::string>& picture,
               const std::function<void(PuzzleBoardData&)>& configure = std::function<void(PuzzleBoardData&)>()) {
        PuzzleBoardData& config = Config();
        config.Reset();
        config.mBoardType = 0;
        config.mAnimalCount = 6;
        std::vector<std::vector<std::string>> tokens;
        for (const std::string& line : picture) {
            std::stringstream in(line);
            std::vector<std::string> row;
            std::string token;
            while (in >> token) row.push_back(token);
            tokens.push_back(row);
        }
        config.mRows = static_cast<int32_t>(tokens.size());
        config.mCols = tokens.empty() ? 0 : static_cast<int32_t>(tokens[0].size());
        config.mPageRows = config.mRows;
        config.mPageCols = config.mCols;
        config.mCells.assign(static_cast<std::size_t>(config.mRows * config.mCols), PuzzleChessData());
        for (int32_t r = 0; r < config.mRows; ++r) {
            for (int32_t c = 0; c < config.mCols && c < static_cast<int32_t>(tokens[r].size()); ++c) {
                config.ParseChess(TokenNodes(tokens[r][static_cast<std::size_t>(c)]), r, c);
            }
        }
        if (configure) configure(config);

        mModel.reset(new PuzzleBoardModel());
        mBoard.reset(new PuzzleBoard(mModel.get(), &mBatches));
        mAI.mBoard = mBoard.get();
        mAI.mModel = mModel.get();
        mAI.mController = &mController;
        ASSERT_TRUE(mModel->DecodeBoardConfig(1, 1, &mAI)) << mModel->GetConfigError();
        ASSERT_TRUE(mBoard->Init(1, 1, &mAI));
        PuzzleCompute::GetInstance()->Clear();
        PuzzleCompute::GetInstance()->Init(mBoard.get(), &mAI);
        mController.Initialize(mBoard.get(), &mResolver);
        mResolver.Init(mBoard.get(), &mController, nullptr);
        mModel->FillBoardWithChessman();
        mBatches.ClearAnimationBatch();
    }

    PuzzleMovingItemData* Piece(int32_t row, int32_t col) { return mBoard->GetMovingItemData(row, col); }
    int32_t Kind(int32_t row, int32_t col) { return mBoard->GetMovingItemType(row, col); }
    int32_t Attr(int32_t row, int32_t col) { return mBoard->GetMovingItemAttr(row, col); }
    bool Has(int32_t row, int32_t col, int32_t type) {
        return (mBoard->GetPuzzleStaticLayer()->GetItemType(row, col) & StaticBit(type)) != 0;
    }
    PuzzleMovingLayer* Moving() { return mBoard->GetPuzzleMovingLayer(); }
    PuzzleStaticLayer* Statics() { return mBoard->GetPuzzleStaticLayer(); }

    /// Points of one kind over the whole batch list, in list order.
    std::vector<OnePointAnimation> Points(int32_t type) const {
        std::vector<OnePointAnimation> out;
        for (const OneAnimationBatch& batch : mBatches.GetBatches()) {
            for (const OnePointAnimation& point : batch.mPoints) {
                if (point.mType == type) out.push_back(point);
            }
        }
        return out;
    }
    const OneAnimationBatch* BatchOfType(int32_t type) const {
        for (const OneAnimationBatch& batch : mBatches.GetBatches()) {
            if (batch.mType == type) return &batch;
        }
        return nullptr;
    }
    std::vector<const OneAnimationBatch*> BatchesOfType(int32_t type) const {
        std::vector<const OneAnimationBatch*> out;
        for (const OneAnimationBatch& batch : mBatches.GetBatches()) {
            if (batch.mType == type) out.push_back(&batch);
        }
        return out;
    }

    /// Resolves the group grown from the swapped cell, as the first resolve of a move does.
    void ResolveSwappedCell(int32_t row, int32_t col) {
        const int32_t batch = mBatches.GetIncrementCrushLittleBatchIndex();
        const int32_t pack = mBoard->GetMovingItemResolvePack();
        const int32_t join = mBoard->GetMovingItemCurJoinIndex();
        mResolver.RecordUnBlueberryVect();
        mResolver.DoExchangeChessJoin(MakeLbi(0, batch, 0), pack, join, row, col);
        mResolver.ClearUnBlueberryVect();
    }

    TestGameAI mAI;
    AnimationBatchManager mBatches{&mAI};
    std::unique_ptr<PuzzleBoardModel> mModel;
    std::unique_ptr<PuzzleBoard> mBoard;
    PuzzleBoardController mController{&mBatches};
    PuzzleChessResolver mResolver{&mBatches};
    int mAsserts = 0;
};

}  // namespace test
}  // namespace VeyGame
