// The level option end to end: the shell starts the level world offline on a stored stage, scripted
// swipes between cell centres go through the shell's touch path, and the stage is played to its end
// with the rules' hint at every idle frame. What the scene ends with is what the rules give when
// they play the same seed and moves without a scene.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "AnalysisAnimationBatch.h"
#include "AppScriptHost.h"
#include "ConfigCenter.h"
#include "DeveloperSwitch.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerSession.h"
#include "LevelPassConfig.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PopupGUI.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameUIImpl.h"
#include "RUFileUtility.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "ResContainer.h"
#include "ScreenGeometry.h"
#include "ShellScript.h"
#include "ShellTestSupport.h"
#include "VeyUI_PuzzleBinder.h"
#include "ViewController.h"
#include "WorldLoader.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoGUIButton.h"
#include "ZoImageLoader.h"
#include "ZoRender.h"
#include "ZoTexture.h"

namespace {

using VeyGame::GridPosition;
using Move = std::pair<GridPosition, GridPosition>;

std::int64_t gNow = 0;
std::int64_t TestClock() { return gNow; }

struct Outcome {
    std::string board;
    std::int32_t score = 0;
    std::int32_t state = 0;
};

std::string BoardText(VeyGame::PuzzleGameAI& ai) {
    std::ostringstream out;
    VeyGame::PuzzleBoard* board = ai.GetPuzzleBoard();
    for (int r = 0; r < board->GetRows(); ++r) {
        for (int c = 0; c < board->GetCols(); ++c)
            out << board->GetMovingItemType(r, c) << ':' << board->GetMovingItemAttr(r, c) << ' ';
        out << '\n';
    }
    return out.str();
}

bool Ended(std::int32_t state) { return state == VeyGame::GAME_STATE_WON || state == VeyGame::GAME_STATE_LOST; }

class ShellLevel : public LaunchedShell {
protected:
    // Set by each test before the launch.
    std::int32_t mStage = 1;
    std::int32_t mSeed = 4242;
    bool mDeveloper = false;

    void Configure(ShellSettings* settings) override {
        settings->levelStage = mStage;
        settings->levelSeed = mSeed;
        // The stored stages the build wrote, in the data root's Documents folder.
        const std::string stages = mDataRoot + "/Documents/LocalGame/PassGame/Stage";
        ASSERT_EQ(0, std::system(("mkdir -p '" + stages +
                                  "' && cp '" VEYGAME_RESOURCES_DIR "'/LocalGame/PassGame/Stage/*.bin '" + stages + "'")
                                     .c_str()));
        if (mDeveloper) {
            std::FILE* marker = std::fopen((mDataRoot + "/Documents/EnableGMCmd").c_str(), "wb");
            ASSERT_NE(nullptr, marker);
            std::fclose(marker);
        }
        gNow = 1000000;
        ubxFrameWorkSetClock(&TestClock);
        VeyGame::RecordOperate::GetInstance()->ClearRecord();
    }
    void TearDown() override {
        LaunchedShell::TearDown();
        ubxFrameWorkSetClock(nullptr);
    }

    // One frame as the shell's loop runs it, on the test's clock (the loading cover's too).
    void Frame() {
        gNow += 33;
        mDelegate->TickLoadingTimer(gNow * 1000);
        mDelegate->viewController()->ImpLoop();
    }
    VeyGame::PuzzleGameManager* Controller() const {
        Talum::Entity* level = Talum::EntityManager::self->GetLiveEntity("PuzzleGame");
        Talum::Component* ai = level ? level->GetComponent(Talum::kFamilyAI) : nullptr;
        return ai && ai->GetRTTI()->IsKindOf(&VeyGame::PuzzleGameManager::sRTTI)
                   ? static_cast<VeyGame::PuzzleGameManager*>(ai)
                   : nullptr;
    }
    // A cell's centre in the shell's view points.
    static std::pair<float, float> PointOf(const GridPosition& cell) {
        const Talum::Vec2D<float> p =
            VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(cell.mRow, cell.mCol);
        const float scale = GetScreen().scale > 0.0f ? GetScreen().scale : 1.0f;
        return {p.x / scale, p.y / scale};
    }
    // A finger down on one cell's centre, held while the selection shows (as a hand would), moved to
    // the other cell's centre and lifted.
    void Swipe(const Move& move) {
        const auto from = PointOf(move.first);
        const auto to = PointOf(move.second);
        const ShellTouch down{kTouchBegan, 7, from.first, from.second, from.first, from.second};
        const ShellTouch moved{kTouchMoved, 7, to.first, to.second, from.first, from.second};
        const ShellTouch up{kTouchEnded, 7, to.first, to.second, to.first, to.second};
        mDelegate->viewController()->touchedProcess(&down, 1);
        Frame();
        for (int i = 0; i < 30 && Controller() && !Controller()->IsIdle(); ++i) Frame();
        mDelegate->viewController()->touchedProcess(&moved, 1);
        Frame();
        mDelegate->viewController()->touchedProcess(&up, 1);
        Frame();
    }

    // The cancel button of the HUD's buy-steps page while that page is up; null otherwise.
    static ZoGUIControl* ShownBuyPageCancel() {
        ZoGUIControl* panel = VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleGameUI, false);
        auto* page = panel ? ZoDynamicCast<VeyGame::PuzzleGameUIImpl>(panel) : nullptr;
        VeyGame::VeyUI_PuzzleBinder shown;
        if (!page || !shown.Bind(page) || !shown.pan_Morestep.self->mVisible) return nullptr;
        return shown.pan_Morestep.btn_cancel;
    }
    // A finger down and up on a control's centre.
    void Tap(const ZoGUIControl* control) {
        const ZoVector2 centre = control->GetRenderRealPTAbs() +
                                 control->mRenderSZ.ToReal(control->mAcceptSZLS) * control->GetRenderRealScale() * 0.5f;
        const float scale = GetScreen().scale > 0.0f ? GetScreen().scale : 1.0f;
        const float x = centre.x / scale;
        const float y = centre.y / scale;
        const ShellTouch down{kTouchBegan, 8, x, y, x, y};
        const ShellTouch up{kTouchEnded, 8, x, y, x, y};
        mDelegate->viewController()->touchedProcess(&down, 1);
        Frame();
        mDelegate->viewController()->touchedProcess(&up, 1);
        Frame();
    }

    // Plays the stage to its end: at each idle frame the rules' hint is swiped, and a failure's
    // purchase offer is declined on the HUD's buy page, or, with untilOffer, waits there. The moves
    // played.
    std::vector<Move> PlayToEnd(Outcome* outcome, bool untilOffer = false) {
        std::vector<Move> played;
        for (int frame = 0; frame < 6000; ++frame) {
            VeyGame::PuzzleGameManager* controller = Controller();
            if (!controller) {
                ADD_FAILURE() << "the level world is not there";
                return played;
            }
            VeyGame::PuzzleGameAI* ai = controller->GetPuzzleGameAI();
            if (Ended(ai->GetGameState()) && !controller->GetAnaslysisAnimationBatch()->IsPlaying()) {
                outcome->board = BoardText(*ai);
                outcome->score = VeyGame::PuzzleCompute::GetInstance()->GetScore();
                outcome->state = ai->GetGameState();
                return played;
            }
            if (ai->IsFailPending()) {
                if (const ZoGUIControl* cancel = ShownBuyPageCancel()) {
                    if (untilOffer) return played;
                    Tap(cancel);
                    continue;
                }
            }
            if (controller->IsPlayStarted() && controller->IsIdle() &&
                !controller->GetAnaslysisAnimationBatch()->IsPlaying() && !ai->IsFailPending()) {
                std::vector<GridPosition> pair;
                std::vector<GridPosition> line;
                if (ai->GetPuzzleChessResolver()->FindActiveItem(pair, &line) && pair.size() >= 2) {
                    const std::size_t before = VeyGame::RecordOperate::GetInstance()->mOperates.size();
                    Swipe({pair[0], pair[1]});
                    if (VeyGame::RecordOperate::GetInstance()->mOperates.size() == before + 1)
                        played.emplace_back(pair[0], pair[1]);
                    continue;
                }
            }
            Frame();
        }
        ADD_FAILURE() << "the stage did not end";
        return played;
    }

    // The rules alone: the same stage, seed and parameters, the same moves.
    Outcome Headless(const std::vector<Move>& moves) {
        VeyGame::RecordOperate* record = VeyGame::RecordOperate::GetInstance();
        VeyGame::UserStageParamStruct params;
        static_cast<VeyGame::StageParamBlock&>(params) = *record;
        static_cast<VeyGame::HelpItemBlock&>(params) = *record;
        const bool closed = record->GetCloseBatchFlag();
        record->SetCloseBatchFlag(true);
        Outcome outcome;
        {
            VeyGame::PuzzleGameAI headless;
            EXPECT_TRUE(
                headless.Init(record->GetActId(), record->GetStageId(), false, 0, 0, params, {}, mSeed, nullptr));
            auto settle = [&headless]() {
                for (int guard = 0; guard < 1000 && headless.CycleRunRemoveLogicMachine(1) == 0; ++guard) {
                }
            };
            settle();
            for (const Move& move : moves) {
                headless.RunOneSlideStep(move.first, move.second);
                settle();
                // A failure's purchase offer is declined, as the scene's player does.
                if (headless.IsFailPending()) {
                    headless.BuyStepCallBack(false, -1);
                    settle();
                }
            }
            if (headless.IsFailPending()) {
                headless.BuyStepCallBack(false, -1);
                settle();
            }
            outcome.board = BoardText(headless);
            outcome.score = VeyGame::PuzzleCompute::GetInstance()->GetScore();
            outcome.state = headless.GetGameState();
        }
        record->SetCloseBatchFlag(closed);
        return outcome;
    }

    // After the end: a second later the level world gives way to the log-in world (no player).
    void ExpectLevelWorldLeft() {
        for (int i = 0; i < 600 && Controller(); ++i) Frame();
        EXPECT_EQ(nullptr, Controller()) << "the level world is left";
        EXPECT_EQ(VeyGame::LOAD_LOGIN, Game()->GetWorldLoader()->GetCurrentType());
    }
};

// The short stage the README's run command plays, with its seed.
class ShellShortStage : public ShellLevel {
protected:
    void Configure(ShellSettings* settings) override {
        mStage = 6;
        mSeed = 4242;
        ShellLevel::Configure(settings);
    }
};

class ShellLevelWon : public ShellShortStage {
protected:
    void Configure(ShellSettings* settings) override {
        mDeveloper = VeyGame::DeveloperSwitchesBuilt();
        ShellShortStage::Configure(settings);
    }
};

TEST_F(ShellLevelWon, AStoredStagePlayedWithTheMouseEndsAsTheRulesPlayIt) {
    Frame();
    ASSERT_NE(nullptr, Controller()) << "the level world is there at the first frame";
    EXPECT_FALSE(VeyGame::GameNetHandler::GetInstance()->IsNetConnect());
    Outcome scene;
    const std::vector<Move> moves = PlayToEnd(&scene);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(VeyGame::GAME_STATE_WON, scene.state);
    ASSERT_GE(moves.size(), 2u);
    const Outcome rules = Headless(moves);
    EXPECT_EQ(rules.board, scene.board);
    EXPECT_EQ(rules.score, scene.score);
    EXPECT_EQ(rules.state, scene.state);

    if (mDeveloper) {
        // The developer record the scene wrote replays to the same board.
        const std::vector<std::string> files = RUFileUtility::GenerateFileList(mDataRoot + "/Documents/record");
        ASSERT_EQ(1u, files.size());
        VeyGame::RecordOperate* record = VeyGame::RecordOperate::GetInstance();
        record->ClearRecord();
        ASSERT_TRUE(record->LoadRecordOperateFile(files[0], false));
        EXPECT_EQ(mSeed, record->GetInitializeTime());
        std::vector<Move> replayed;
        for (const VeyGame::OperateStruct& op : record->mReplayOperates)
            replayed.emplace_back(GridPosition(op.mFromRow, op.mFromCol), GridPosition(op.mToRow, op.mToCol));
        EXPECT_EQ(moves.size(), replayed.size());
        EXPECT_EQ(scene.board, Headless(replayed).board);
    }
    ExpectLevelWorldLeft();
}

class ShellLevelLost : public ShellLevel {
protected:
    void Configure(ShellSettings* settings) override {
        mStage = 1;
        mSeed = 99;
        ShellLevel::Configure(settings);
    }
};

TEST_F(ShellLevelLost, AStageLostWhenThePurchaseIsDeclined) {
    Frame();
    ASSERT_NE(nullptr, Controller());
    Outcome scene;
    const std::vector<Move> moves = PlayToEnd(&scene);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(VeyGame::GAME_STATE_LOST, scene.state);
    const Outcome rules = Headless(moves);
    EXPECT_EQ(rules.board, scene.board);
    EXPECT_EQ(rules.score, scene.score);
    EXPECT_EQ(rules.state, scene.state);
    ExpectLevelWorldLeft();
}

// Moves bought on the play-on offer resume the stage, and a run script's hints are played on it as
// on a board in play from the start.
TEST_F(ShellLevelLost, AScriptsHintsArePlayedOnceBoughtMovesResumeTheStage) {
    Frame();
    ASSERT_NE(nullptr, Controller());
    Outcome unused;
    PlayToEnd(&unused, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(nullptr, ShownBuyPageCancel()) << "the moves ran out and the offer is up";
    // The purchase answered as the stage service passes on the server's yes.
    const int left = VeyGame::PuzzleCompute::GetInstance()->GetRemainStep();
    VeyGame::PuzzlePost::Entities(VeyGame::EVENT_PUZZLE_BUY_STEP_SUCCESS);
    EXPECT_EQ(VeyGame::GAME_STATE_RESUMED, Controller()->GetPuzzleGameAI()->GetGameState());
    EXPECT_EQ(left + 5, VeyGame::PuzzleCompute::GetInstance()->GetRemainStep());

    std::vector<ScriptStep> steps;
    int badLine = 0;
    std::string why;
    ASSERT_TRUE(ParseShellScript("hint 300\nhint\n", &steps, &badLine, &why)) << why;
    std::FILE* told = std::tmpfile();
    ASSERT_NE(nullptr, told);
    ShellScriptRunner runner("bought.script", steps, mDataRoot, told);
    AppScriptHost host(mDelegate.get());
    const std::size_t before = VeyGame::RecordOperate::GetInstance()->mOperates.size();
    for (std::uint32_t frame = 0; frame < 1200 && runner.state() == ShellScriptRunner::State::kRunning; ++frame) {
        Frame();
        runner.AfterFrame(frame, host);
    }
    std::fclose(told);
    EXPECT_EQ(ShellScriptRunner::State::kDone, runner.state()) << runner.failure();
    EXPECT_EQ(before + 2, VeyGame::RecordOperate::GetInstance()->mOperates.size()) << "both hints were played";
    EXPECT_EQ(left + 3, VeyGame::PuzzleCompute::GetInstance()->GetRemainStep());
}

class ShellLevelRefill : public ShellShortStage {};

// Pieces that fall in from above the board show only inside it: while they fall, the band between
// the head-up display's bar and the board, over the column they fall into, shows what it showed
// before the move.
TEST_F(ShellLevelRefill, RefillPiecesAreClippedToTheBoard) {
    for (int i = 0; i < 200; ++i) {
        Frame();
        VeyGame::PuzzleGameManager* controller = Controller();
        if (controller && controller->IsPlayStarted() && controller->IsIdle() &&
            !controller->GetAnaslysisAnimationBatch()->IsPlaying())
            break;
    }
    ASSERT_NE(nullptr, Controller());
    ASSERT_TRUE(Controller()->IsPlayStarted());
    EAGLView& view = mDelegate->viewController()->view();
    const std::int32_t width = view.getFramebufferWidth();
    ASSERT_EQ(width, std::int32_t(ZoRender::sInstance->GetResolutionW())) << "game points are pixels";
    const std::vector<std::uint8_t> before = view.readPixels();

    // The column's three pieces match; three new ones fall in from above.
    Swipe({GridPosition(0, 4), GridPosition(1, 4)});
    ASSERT_EQ(1u, VeyGame::RecordOperate::GetInstance()->mOperates.size());
    Talum::Vec2D<float> topLeft;
    Talum::Vec2D<float> bottomRight;
    VeyGame::ConfigCenter::self->GetLevelPassConfig()->GetBoardScissorRect(topLeft, bottomRight);
    const Talum::Vec2D<float> left = VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(0, 4);
    const Talum::Vec2D<float> right = VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(0, 5);
    const float half = (right.x - left.x) / 2.0f;
    // Below the bar of the head-up display (its upper 120 design pixels), above the board's area.
    const std::int32_t top = 124;
    const std::int32_t bottom = std::int32_t(topLeft.y);
    ASSERT_LT(top, bottom);
    // Every frame while the batch plays: the pieces fall in within the first half second.
    int frames = 0;
    for (; frames < 30 && Controller()->GetAnaslysisAnimationBatch()->IsPlaying(); ++frames) {
        Frame();
        const std::vector<std::uint8_t> during = view.readPixels();
        int differing = 0;
        for (std::int32_t y = top; y < bottom; ++y) {
            for (std::int32_t x = std::int32_t(left.x - half); x < std::int32_t(left.x + half); ++x) {
                const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
                for (int c = 0; c < 3; ++c)
                    differing += std::abs(int(before[at + c]) - int(during[at + c])) > 2 ? 1 : 0;
            }
        }
        EXPECT_EQ(0, differing) << "colour values above the board differ from the backdrop's at frame " << frames;
    }
    EXPECT_GE(frames, 10) << "the refill was seen while it fell";
}

// The first frame already shows the board: the pieces of its bottom row, clear of the target tip,
// stand where they stand once the stage has begun (nothing falls during the opening).
TEST_F(ShellLevelRefill, TheFirstFrameShowsTheBoard) {
    Frame();
    ASSERT_NE(nullptr, Controller());
    EAGLView& view = mDelegate->viewController()->view();
    const std::int32_t width = view.getFramebufferWidth();
    ASSERT_EQ(width, std::int32_t(ZoRender::sInstance->GetResolutionW())) << "game points are pixels";
    const std::vector<std::uint8_t> first = view.readPixels();
    for (int i = 0; i < 10; ++i) Frame();
    const std::vector<std::uint8_t> later = view.readPixels();
    ASSERT_EQ(first.size(), later.size());
    const VeyGame::LevelPassConfig* board = VeyGame::ConfigCenter::self->GetLevelPassConfig();
    const std::int32_t row = Controller()->GetPuzzleGameAI()->GetPuzzleBoard()->GetRows() - 1;
    const std::int32_t columns = Controller()->GetPuzzleGameAI()->GetPuzzleBoard()->GetCols();
    ASSERT_GT(columns, 0);
    for (std::int32_t column = 0; column < columns; ++column) {
        const Talum::Vec2D<float> centre = board->Grid2Trans(row, column);
        const std::size_t at = (std::size_t(centre.y) * std::size_t(width) + std::size_t(centre.x)) * 4;
        ASSERT_LT(at + 3, first.size());
        for (int c = 0; c < 3; ++c) {
            EXPECT_LE(std::abs(int(first[at + c]) - int(later[at + c])), 2)
                << "cell (" << row << ", " << column << ") colour value " << c << " at the first frame";
        }
    }
}

// The sheets decoded ahead while the program starts are the ones the stage reads before its first
// frame is drawn, and those reads take them: a sheet read and not listed is decoded on the frame's
// thread, a sheet listed and not read is decoded for nothing. Beside them only the network-loading
// spinner's small sheet is loaded, once at the start, for the program's life.
TEST_F(ShellLevelRefill, TheSheetsDecodedAheadAreTheOnesReadUpToTheFirstFrame) {
    EXPECT_GT(ZoImageLoader::sInstance->DecodesAheadUnread(), 0u) << "the first frame's sheets wait for it";
    Frame();
    EXPECT_EQ(0u, ZoImageLoader::sInstance->DecodesAheadUnread()) << "decoded ahead and not read";
    std::set<std::string> read;
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    for (const auto& name : cache->mNameMap) {
        const ZoTexturePalette::TextureWrap* entry = cache->GetEntry(name.second);
        // A listed texture whose file the resources lack is made empty, with nothing read.
        if (entry && entry->mTexture && entry->mTexture->GetWidth() > 0) read.insert(name.first);
    }
    const std::vector<std::string> listed = VeyGame::FirstFrameSheets(VeyGame::ResContainerKey::PUZZLEGAME);
    std::set<std::string> loaded(listed.begin(), listed.end());
    loaded.insert(VeyGame::SpinnerSheet());
    EXPECT_EQ(loaded, read);
}

// What a start with an empty driver cache waits for at the stage's first frame is the software
// rasteriser building a variant for each of the frame's draw states. The frame draws in queue
// order, without the depth test, and with one filter for each program, texture format and blending
// it draws with (nearest and smooth are one where they give the same pixels).
TEST_F(ShellLevelRefill, TheFirstFrameDrawsInQueueOrderWithOneFilterForEachOfItsStates) {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    ASSERT_NE(nullptr, step);
    step->SetStateLogging(true);
    Frame();
    step->SetStateLogging(false);
    const std::vector<Zo2DSRenderStep::DrawState>& log = step->GetStateLog();
    ASSERT_FALSE(log.empty());
    for (std::size_t i = 0; i < log.size(); ++i) {
        const std::string name = "program " + std::to_string(log[i].program) + ", format " +
                                 std::to_string(log[i].format) + (log[i].blended ? ", blended" : ", opaque");
        EXPECT_FALSE(log[i].depthTest) << name;
        for (std::size_t j = i + 1; j < log.size(); ++j) {
            Zo2DSRenderStep::DrawState other = log[j];
            other.filter = log[i].filter;
            EXPECT_FALSE(other == log[i]) << name << ": sampled both nearest and smooth";
        }
    }
}

// Three swipes between cell centres of the short stage (view points), the first once the HUD's
// target tip and ready-go are over, the last one's cascade settled by frame 200; one --touch value each.
std::vector<std::string> ScriptedSwipes() {
    return {"65:began:1:160.1:137",  "73:moved:1:160.1:170",  "74:ended:1:160.1:170",
            "105:began:1:258.7:137", "113:moved:1:258.7:170", "114:ended:1:258.7:170",
            "165:began:1:94.3:170",  "173:moved:1:127.2:170", "174:ended:1:127.2:170"};
}

// The run loop's clock for a paced run that waits on no real second: a wait moves it on.
std::int64_t gRunMicros = 0;
std::int64_t RunClock() { return gRunMicros; }
void RunWait(std::int64_t micros) { gRunMicros += micros > 0 ? micros : 1; }
std::int64_t PacedGameClock() { return gRunMicros / 1000; }

// The short stage with its three scripted swipes, 200 frames, paced at 30 frames a second or
// unpaced: the same swipes play the same moves.
class ShellSwipedStage : public ShellShortStage, public ::testing::WithParamInterface<bool> {
protected:
    void Configure(ShellSettings* settings) override {
        ShellShortStage::Configure(settings);
        settings->touches.clear();
        std::string error;
        const std::vector<std::string> swipes = ScriptedSwipes();
        ASSERT_EQ(9u, swipes.size());
        for (const std::string& touch : swipes) ASSERT_TRUE(settings->AddTouch(touch, &error)) << error;
        settings->frames = 200;
        settings->unpaced = GetParam();
        // A paced run on the test's clock: the game reads the same clock as the run loop.
        gRunMicros = 1000000000;
        if (!settings->unpaced) ubxFrameWorkSetClock(&PacedGameClock);
    }
};

TEST_P(ShellSwipedStage, EveryScriptedSwipeIsAMoveOfTheRecord) {
    if (!GetParam()) mDelegate->SetRunClock(&RunClock, &RunWait);
    EXPECT_EQ(0, mDelegate->Run());
    EXPECT_EQ(200u, mDelegate->framesRun());
    EXPECT_EQ(3u, VeyGame::RecordOperate::GetInstance()->mOperates.size());
}

// A start straight into a stage plays the stage without the log-in page; it is built before the
// first frame after the world loader is asked for another world. The message box waits for the
// first message shown.
class ShellLevelStartPages : public ShellShortStage, public ::testing::WithParamInterface<uint32_t> {
protected:
    void Configure(ShellSettings* settings) override {
        ShellShortStage::Configure(settings);
        settings->frames = GetParam();
        settings->unpaced = true;
    }
};

TEST_P(ShellLevelStartPages, TheLogInPageAndTheMessageBoxWaitThroughTheStagesFrames) {
    EXPECT_EQ(nullptr, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_Login, false));
    EXPECT_FALSE(VeyGame::PopupGUI::self->HasMessageBox());
    EXPECT_TRUE(mDelegate->startPagesLate());
    EXPECT_EQ(0, mDelegate->Run());
    EXPECT_TRUE(mDelegate->startPagesLate());
}

TEST_P(ShellLevelStartPages, TheLogInPageIsBuiltOnceTheStageIsLeft) {
    mDelegate->BuildStartPagesOnceStageLeft();
    EXPECT_TRUE(mDelegate->startPagesLate());
    EXPECT_EQ(nullptr, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_Login, false));
    // Bound for the level map.
    VeyGame::Game::self->GetWorldLoader()->EnterPuzzle();
    mDelegate->BuildStartPagesOnceStageLeft();
    EXPECT_FALSE(mDelegate->startPagesLate());
    EXPECT_NE(nullptr, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_Login, false));
    EXPECT_FALSE(VeyGame::PopupGUI::self->HasMessageBox());
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoFrames, ShellLevelStartPages, ::testing::Values(1u, 2u));

INSTANTIATE_TEST_SUITE_P(PacedAndUnpaced, ShellSwipedStage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Unpaced" : "Paced"; });

}  // namespace
