// Every sample stage, three seeds, played move by move with batches: a digest of the board, the
// counters and every recorded batch after each move must match the stored one. It guards the rules'
// decisions against any change made for speed; VEYGAME_UPDATE_GOLDEN=1 rewrites the file.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "tests/FacadeStageSupport.h"

namespace VeyGame {
namespace test {

namespace {

const char* const kSampleStages[] = {"step_stage.txt", "time_stage.txt", "soda_stage.txt", "digger_stage.txt",
                                     "soda_digger_stage.txt"};
const int32_t kSeeds[] = {101, 202, 303};
// Headless play runs long, so each of the stored stages is played far past its first cascades.
const char* const kHeadlessStages[] = {"step_stage.txt", "time_stage.txt",        "digger_stage.txt",
                                       "soda_stage.txt", "soda_digger_stage.txt", "short_stage.txt"};

uint64_t Fnv(const std::string& text, uint64_t hash = 1469598103934665603ull) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

void PointText(std::ostream& out, const OnePointAnimation& p) {
    out << p.mType << ':';
    switch (p.mType) {
        case POINT_BOMB:
            out << p.mBomb.mBombType << ',' << p.mBomb.mRow << ',' << p.mBomb.mCol << ',' << p.mBomb.mItemType << ','
                << p.mBomb.mItemAttr << ',' << p.mBomb.mSourceRow << ',' << p.mBomb.mSourceCol;
            break;
        case POINT_DROP:
            out << p.mDrop.mItemType << ',' << p.mDrop.mItemAttr << ',' << p.mDrop.mNewItem << ','
                << p.mDrop.mCarriedStatic;
            for (int32_t i = 0; i < p.mDrop.mPathCount && i < PointDrop::kMaxPath; ++i) {
                out << '/' << p.mDrop.mPathRows[i] << '.' << p.mDrop.mPathCols[i];
            }
            break;
        case POINT_MOVING_CHANGE:
            out << p.mMoving.mRow << ',' << p.mMoving.mCol << ',' << p.mMoving.mOldType << ',' << p.mMoving.mOldAttr
                << ',' << p.mMoving.mNewType << ',' << p.mMoving.mNewAttr;
            break;
        case POINT_STATIC_CHANGE:
            out << p.mStaticChange.mRow << ',' << p.mStaticChange.mCol << ',' << p.mStaticChange.mOldType << ','
                << p.mStaticChange.mNewType;
            break;
        case POINT_COLLECT:
            out << p.mCollect.mRow << ',' << p.mCollect.mCol << ',' << p.mCollect.mCollectKind;
            break;
        case POINT_COMBO:
            out << p.mCombo.mCombo;
            break;
        case POINT_UI_EVENT:
            out << p.mUIEvent.mEvent;
            break;
        case POINT_TICK_BOMB_STEP:
            out << p.mTickBombStep.mRow << ',' << p.mTickBombStep.mCol << ',' << p.mTickBombStep.mTicksLeft;
            break;
        case POINT_STATIC_WALK:
            out << p.mStaticWalk.mFromRow << ',' << p.mStaticWalk.mFromCol << ',' << p.mStaticWalk.mToRow << ','
                << p.mStaticWalk.mToCol;
            break;
        case POINT_REARRANGE_WALK:
            out << p.mRearrangeWalk.mRow << ',' << p.mRearrangeWalk.mCol << ',' << p.mRearrangeWalk.mToRow << ','
                << p.mRearrangeWalk.mToCol << ',' << p.mRearrangeWalk.mItemType;
            break;
        default:
            break;
    }
    out << ' ';
}

std::string StateText(PuzzleGameAI& ai) {
    std::ostringstream out;
    PuzzleBoard* board = ai.GetPuzzleBoard();
    PuzzleStaticLayer* statics = board->GetPuzzleStaticLayer();
    for (int32_t r = 0; r < board->GetRows(); ++r) {
        for (int32_t c = 0; c < board->GetCols(); ++c) {
            const PuzzleMovingItemData* piece = board->GetMovingItemData(r, c);
            out << board->GetMovingItemType(r, c) << ':' << board->GetMovingItemAttr(r, c) << ':'
                << statics->GetItemType(r, c);
            if (piece) out << ':' << piece->mTickBombAttr.mTicksLeft << ':' << piece->mGiftAttr.mGiftType;
            out << ' ';
        }
    }
    PuzzleCompute* compute = PuzzleCompute::GetInstance();
    out << "|score " << compute->GetScore() << " steps " << compute->GetRemainStep() << " state " << ai.GetGameState()
        << " resolve " << ai.GetResolveState() << " fails " << ai.GetFailCount() << '|';
    for (const OneAnimationBatch& batch : ai.GetAnimationBatchManager()->GetBatches()) {
        out << '[' << batch.mType << '#' << batch.mBatchId << (batch.mWaitAllBefore ? "w" : "");
        for (const BatchParentRelationStruct& parent : batch.mParents) {
            out << '<' << parent.mParentBatchId << ',' << parent.mInterval << ',' << parent.mRelationType;
        }
        out << ' ';
        for (const OnePointAnimation& point : batch.mPoints) PointText(out, point);
        out << ']';
    }
    return out.str();
}

/// A small generator of its own for choosing moves, so that the play does not draw from the rules'.
struct MovePicker {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

/// Every neighbour swap the rules would accept, rows from the top, each cell's downward swap first.
std::vector<std::pair<GridPosition, GridPosition>> AcceptedSwaps(PuzzleGameAI& ai) {
    std::vector<std::pair<GridPosition, GridPosition>> swaps;
    PuzzleBoard* board = ai.GetPuzzleBoard();
    PuzzleBoardController* control = ai.GetPuzzleBoardControl();
    for (int32_t r = 0; r < board->GetRows(); ++r) {
        for (int32_t c = 0; c < board->GetCols(); ++c) {
            for (const GridPosition& other : {GridPosition(r + 1, c), GridPosition(r, c + 1)}) {
                if (other.mRow >= board->GetRows() || other.mCol >= board->GetCols()) continue;
                if (!board->CanMove(r, c, false) || !board->CanMove(other.mRow, other.mCol, false)) continue;
                if (control->BothSpecialItem(r, c, other.mRow, other.mCol) ||
                    control->IsThickCrossShock(r, c, other.mRow, other.mCol) ||
                    control->IsOneGasExchange(r, c, other.mRow, other.mCol) ||
                    control->CanExchange(r, c, other.mRow, other.mCol)) {
                    swaps.emplace_back(GridPosition(r, c), other);
                }
            }
        }
    }
    return swaps;
}

// The digests equal those stored in the named file of the test data (VEYGAME_UPDATE_GOLDEN set: the
// file is written from them first).
void ExpectStoredDigests(const std::string& digests, const char* file) {
    const std::string golden = TestDataPath(file);
    if (std::getenv("VEYGAME_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << digests;
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in.good()) << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(digests, expected.str());
}

}  // namespace

class SamplePlayDigestTest : public FacadeTest {
protected:
    /// Plays one stage to its end (or 60 moves) and returns one digest line per move.
    static std::string PlayDigests(const char* stage, int32_t seed) {
        LoadStage(stage);
        // The rearrangement's scatter walk is decoration drawn from the C library's generator.
        std::srand(static_cast<unsigned>(seed));
        PuzzleGameAI ai;
        EXPECT_TRUE(Start(ai, seed));
        if (!ai.IsReady()) return "not ready";
        MovePicker picker{static_cast<uint32_t>(seed)};
        std::ostringstream out;
        out << std::hex;
        for (int move = 0; move < 60; ++move) {
            const int32_t state = ai.GetGameState();
            if (state == GAME_STATE_WON || state == GAME_STATE_LOST) break;
            std::string rounds;
            if (state == GAME_STATE_FAIL_OFFER) {
                if (ai.GetPuzzleBoard()->IsTimeLimitGame()) {
                    ai.BuyTimeCallBack(ai.GetFailCount() < 2, 500.0f, ai.GetFailCount());
                } else {
                    ai.BuyStepCallBack(ai.GetFailCount() < 2, ai.GetFailCount());
                }
            } else if (ai.GetPuzzleBoard()->IsTimeLimitGame() && move == 25) {
                PuzzleCompute::GetInstance()->TimePass(1000.0f);
                std::vector<PassInfo> passes;
                ai.CheckConditionFailed(passes);
            } else if (move % 11 == 7) {
                // A hammer on a drawn cell; refused ones change nothing.
                PuzzleBoard* board = ai.GetPuzzleBoard();
                const int32_t r = static_cast<int32_t>(picker.Next() % static_cast<uint32_t>(board->GetRows()));
                const int32_t c = static_cast<int32_t>(picker.Next() % static_cast<uint32_t>(board->GetCols()));
                ai.UserDisappearItem(r, c);
            } else if (move % 13 == 12) {
                ai.UserRerrangeItem();
            } else {
                const auto swaps = AcceptedSwaps(ai);
                if (swaps.empty()) break;
                const auto& swap = swaps[picker.Next() % swaps.size()];
                ai.RunOneSlideStep(swap.first, swap.second);
                rounds += StateText(ai);
            }
            int guard = 0;
            while (ai.GetResolveState() != RESOLVE_STATE_IDLE && ai.GetResolveState() != RESOLVE_STATE_STOP &&
                   ai.CycleRunRemoveLogicMachine(1) == 0 && ++guard < 2000) {
                rounds += StateText(ai);
            }
            rounds += StateText(ai);
            out << move << ' ' << Fnv(rounds) << '\n';
        }
        out << "end " << Fnv(StateText(ai)) << '\n';
        return out.str();
    }
};

/// Plays one stage headless (no batches), as a replay or a quick run does: each move is the rules'
/// own hint, played with its whole cascade; the digest of each move covers the hint and its line,
/// the board and the counters, and each game ends with the generator's next draw, so that a change in
/// the number of draws shows even where the boards agree.
std::string PlayHeadlessDigests(const char* stage, int32_t seed) {
    LoadStage(stage);
    // A long step limit, so that a game lasts many moves.
    PuzzleBoardData& data = PuzzleGameData::GetInstance()->mBoardData;
    data.mLevels.clear();
    PuzzleLevel level;
    level.mKind = 0;
    level.mValue = 100000;
    data.mLevels.push_back(level);
    UserStageParamStruct params;
    for (int i = 0; i < SCORE_TABLE_SIZE; ++i) params.mScoreTable[i] = 10 + i;
    PuzzleGameAI ai;
    // A game that ends is started again with the next seed, until the moves are played.
    int32_t games = 0;
    const auto startGame = [&]() {
        std::srand(static_cast<unsigned>(seed + games));
        RecordOperate::GetInstance()->ClearRecord();
        PuzzleCompute::Release();
        EXPECT_TRUE(ai.Init(1, 1, false, 1, 0, params, {}, seed + games, nullptr));
        ++games;
    };
    startGame();
    std::ostringstream out;
    out << std::hex;
    for (int move = 0; move < 300 && games < 20; ++move) {
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        const int32_t state = ai.GetGameState();
        if (state == GAME_STATE_WON || state == GAME_STATE_LOST ||
            !ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line)) {
            out << "game " << games << " ends " << Fnv(StateText(ai)) << " next draw " << PuzzleRand() << '\n';
            startGame();
            continue;
        }
        std::ostringstream hint;
        for (const GridPosition& cell : pair) hint << cell.mRow << '.' << cell.mCol << ' ';
        hint << '/';
        for (const GridPosition& cell : line) hint << cell.mRow << '.' << cell.mCol << ' ';
        if (ai.RunOneSlideStep(pair[0], pair[1]) != EXCHANGE_NO_MATCH) ai.CycleRunRemoveLogicMachine(0);
        out << move << ' ' << Fnv(hint.str() + StateText(ai)) << '\n';
    }
    out << "end " << Fnv(StateText(ai)) << " next draw " << PuzzleRand() << '\n';
    return out.str();
}

TEST_F(SamplePlayDigestTest, EverySampleStageReplaysItsStoredHeadlessPlay) {
    std::ostringstream all;
    for (const char* stage : kHeadlessStages) {
        for (int32_t seed : {11, 41}) {
            SetUp();
            all << "== " << stage << ' ' << std::dec << seed << '\n' << PlayHeadlessDigests(stage, seed);
        }
    }
    ExpectStoredDigests(all.str(), "sample_headless_play_digests.txt");
}

TEST_F(SamplePlayDigestTest, EverySampleStageReplaysItsStoredPlay) {
    std::ostringstream all;
    for (const char* stage : kSampleStages) {
        for (int32_t seed : kSeeds) {
            SetUp();
            all << "== " << stage << ' ' << std::dec << seed << '\n' << PlayDigests(stage, seed);
        }
    }
    ExpectStoredDigests(all.str(), "sample_play_digests.txt");
}

}  // namespace test
}  // namespace VeyGame
