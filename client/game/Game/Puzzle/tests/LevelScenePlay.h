#pragma once

// The level scene played as a player plays it: the real controller, board view (batch player and
// items), HUD page and tool states of the "PuzzleGame" entity, headless, frame by frame at the 33 ms of
// an unpaced run, with touches delivered through the game's input as the shell delivers them (one a
// frame). Shared by the scene's replay tests and its soak.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "App/App.h"
#include "ControlLookup.h"
#include "Core/Singleton.h"
#include "LevelTestSupport.h"
#include "Player.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "State/BaseToolState.h"
#include "State/StateManage.h"
#include "VeyUI_PuzzleBinder.h"
#include "ZoGUIDesktop.h"

namespace LevelScene {

using VeyGame::GridPosition;

// One touch of the game's input in engine coordinates: 0 down, 1 move, 2 up.
struct Touch {
    std::uint16_t type;
    std::int16_t x, y, prevX, prevY;
};

// What a stage start takes: the readable stage, the rules' seed (the server's battle id), the stage
// number and the start items the item page chose (1 three more moves, 2 a colour bomb, 3 a striped
// piece), and in-stage tools given to the stage as gifts (used without a server's answer).
struct StageStart {
    std::string file;
    std::int32_t seed = 424242;
    std::int32_t stage = 31;
    std::vector<std::int32_t> startItems;
    std::vector<std::int32_t> giftTools;
};

class ScenePlay : public LevelTest::LevelRun {
protected:
    static constexpr std::int32_t kFrameMs = 33;
    static constexpr std::int32_t kTouchId = 7;

    void SetUp() override {
        LevelRun::SetUp();
        // The first world the game loads replaces every entity: let it settle before the level.
        for (int i = 0; i < 3; ++i) Frame(kFrameMs);
        // Only the level: the sample page of the first world would take the touches.
        TheGame().GetSampleScene().Close();
    }

    // The stage started as the item page starts it, its build-up played and the HUD's ready-go over:
    // false when play never starts within the bound.
    bool Begin(const StageStart& start, int bound = 600) {
        mPlayer = new VeyGame::Player();
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(mPlayer);
        VeyGame::PuzzleSystem& puzzle = mPlayer->GetPuzzleSystem();
        puzzle.mCurStageID = {0, start.stage};
        puzzle.mChooseItems = start.startItems;
        puzzle.mStageRandomItem = 0;
        VeyGame::PuzzleGameData* stage = VeyGame::PuzzleGameData::GetInstance();
        LoadStage(start.file);
        if (HasFatalFailure()) return false;
        if (!mLevel) MakeLevel();
        if (HasFatalFailure()) return false;
        mController->InitPuzzleData(1, start.stage, start.seed);
        if (!AI()->IsReady()) return false;
        for (std::int32_t tool : start.giftTools) stage->AddStageGiftItem(tool, 1);
        if (mHud->Page() != nullptr) mHud->Page()->RefreshItem();
        WorldLoaded();
        for (int i = 0; i < bound; ++i) {
            Step();
            if (mController->IsPlayStarted() && TakesMove()) return true;
        }
        return false;
    }

    // One frame, with the next queued touch delivered before it, as the shell does.
    void Step() {
        if (mNextTouch < mTouches.size()) {
            const Touch& t = mTouches[mNextTouch++];
            Talum::Singleton<Talum::App>::self->ProcessInput(t.type, kTouchId, t.x, t.y, t.prevX, t.prevY);
            if (mNextTouch == mTouches.size()) {
                mTouches.clear();
                mNextTouch = 0;
            }
        }
        Frame(kFrameMs);
        ++mFrames;
    }
    bool Touching() const { return !mTouches.empty(); }
    // Frames until the queued touches are delivered.
    void DeliverTouches() {
        while (Touching()) Step();
    }

    // The board takes a move now: in play (from the start, or resumed after a rearrangement, a
    // rollback or bought moves) and the controller taking touches.
    bool TakesMove() const { return mController->TakesMove(); }
    bool Ended() const {
        const int state = AI()->GetGameState();
        return state == VeyGame::GAME_STATE_WON || state == VeyGame::GAME_STATE_LOST ||
               state == VeyGame::GAME_STATE_FAIL_OFFER;
    }

    // How long the scene may take to come back after a move: to take a move again or to end the
    // stage (30 s). A stage that is won first sets off every special piece on the board, then plays
    // its moves left as rays, each making a special piece that goes off in turn, round after round:
    // that end may take minutes, so it has five of them, and stalls are told there by the player
    // standing still.
    static constexpr int kBackFrames = 900;
    static constexpr int kEndFrames = 9000;
    // A wait in which the batch player neither starts nor ends a batch nor hears a report for this
    // many frames (10 s; the longest animation of a point is a few seconds) waits for ever.
    static constexpr int kStillFrames = 300;

    // Frames until the board takes a move or the stage ends; false when neither comes within the
    // bound or the scene stops moving on, with why in `stall`.
    bool WaitForInput(std::string* stall = nullptr, int bound = kBackFrames) {
        int still = 0;
        std::int64_t progress = Player()->GetProgress();
        int limit = bound;
        bool ending = false;
        int endingAt = -1;
        const int movesLeft = Compute()->GetRemainStep();
        for (int frame = 0;; ++frame) {
            if (!Touching() && (TakesMove() || Ended())) return true;
            if (!ending && AI()->GetGameState() == VeyGame::GAME_STATE_LAST_BLIK) {
                ending = true;
                endingAt = frame;
                limit = frame + kEndFrames;
            }
            if (frame >= limit || still >= kStillFrames) {
                if (stall != nullptr) {
                    *stall = (still >= kStillFrames ? "nothing moved on for " + std::to_string(still) + " frames"
                                                    : "not back within " + std::to_string(limit) + " frames") +
                             (ending ? " (the stage's end began at frame " + std::to_string(endingAt) + " with " +
                                           std::to_string(movesLeft) + " moves left)"
                                     : std::string()) +
                             ": " + State();
                }
                return false;
            }
            Step();
            const std::int64_t now = Player()->GetProgress();
            // A player with nothing to play is not stuck in a batch; the bound still holds.
            still = now != progress || !Player()->IsPlaying() ? 0 : still + 1;
            progress = now;
        }
    }

    // The centre of a cell in the engine's touch coordinates.
    Talum::Vec2D<std::int16_t> CellPoint(const GridPosition& cell) const {
        const Talum::Vec2D<float> at = mController->CellToScreen(cell.mRow, cell.mCol);
        return {static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y)};
    }

    // A swipe as the shell's script makes it: down on the first cell, over the edge between the two,
    // onto the second, and up there.
    void QueueSwipe(const GridPosition& from, const GridPosition& to) {
        const auto a = CellPoint(from);
        const auto b = CellPoint(to);
        const std::int16_t mx = static_cast<std::int16_t>((a.x + b.x) / 2);
        const std::int16_t my = static_cast<std::int16_t>((a.y + b.y) / 2);
        mTouches = {{Talum::App::kTouchDown, a.x, a.y, a.x, a.y},
                    {Talum::App::kTouchMove, mx, my, a.x, a.y},
                    {Talum::App::kTouchMove, b.x, b.y, mx, my},
                    {Talum::App::kTouchUp, b.x, b.y, b.x, b.y}};
        mNextTouch = 0;
    }
    void QueueTap(std::int16_t x, std::int16_t y) {
        mTouches = {{Talum::App::kTouchDown, x, y, x, y}, {Talum::App::kTouchUp, x, y, x, y}};
        mNextTouch = 0;
    }
    void QueueTap(const GridPosition& cell) {
        const auto at = CellPoint(cell);
        QueueTap(at.x, at.y);
    }
    // A tap on the centre of a HUD control; false when it is not shown.
    bool QueueTapOn(const ZoGUIControl* control) {
        if (!VeyGame::IsShownUp(control)) return false;
        const ZoVector2 at = VeyGame::ControlCentre(control);
        QueueTap(static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y));
        return true;
    }

    // The move the rules hint now.
    bool Hint(GridPosition& from, GridPosition& to) { return FindMove(from, to); }

    // The scene's state in words, for a stall's report.
    std::string State() const { return mController->DescribeWait(); }

    // The rules' board as text: type:attribute of every cell, a row a line.
    std::string BoardText() const {
        std::ostringstream out;
        VeyGame::PuzzleBoard* board = AI()->GetPuzzleBoard();
        for (int r = 0; r < board->GetRows(); ++r) {
            for (int c = 0; c < board->GetCols(); ++c)
                out << board->GetMovingItemType(r, c) << ':' << board->GetMovingItemAttr(r, c) << ' ';
            out << '\n';
        }
        return out.str();
    }

    VeyGame::Player* mPlayer = nullptr;
    std::vector<Touch> mTouches;
    std::size_t mNextTouch = 0;
    std::int64_t mFrames = 0;
};

}  // namespace LevelScene
