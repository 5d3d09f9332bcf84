/*
 * Plays stages through the controller with their scene running and checks, after each move, that
 * the drawn items agree with the rules' board. PlayAndCompare then repeats the same seed and moves
 * on a PuzzleGameAI without a scene and expects the same board, score, remaining steps and game
 * state. The two runs share the RecordOperate and PuzzleCompute singletons, so the results on
 * screen are saved before the second run starts. A separate test reads pixels back from one frame
 * and compares them with the colours of the sample art.
 */
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "AnimationItem.h"
#include "LevelTestSupport.h"
#include "PuzzleChessRes.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::GridPosition;

// Stages played through the controller with the real batch player, items and sample art, frame
// by frame; every move is the rules' hint at that point.
class SceneAgainstRules : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        // The first world the game loads replaces every entity: let it settle before the level.
        for (int i = 0; i < 3; ++i) Frame(33);
    }
    // The offer after a failure counts as an end too. PlayToIdle stops waiting in these states and
    // PlayHints asks for no further move.
    bool Ended() const {
        const int state = AI()->GetGameState();
        return state == VeyGame::GAME_STATE_WON || state == VeyGame::GAME_STATE_LOST ||
               state == VeyGame::GAME_STATE_FAIL_OFFER;
    }
    // Frames until the operation has been played out and control is back; false when it never is.
    bool PlayToIdle(int maxFrames = 4000) {
        // A frame runs before the first check, so a slide that was just requested gets at least
        // one frame before the idle test. The limit keeps a stage that never settles from hanging
        // the test.
        for (int i = 0; i < maxFrames; ++i) {
            Frame(33);
            // All three conditions are needed: the play has started, the controller accepts input,
            // and the batch player has nothing left to show.
            if (mController->IsPlayStarted() && mController->IsIdle() && !Player()->IsPlaying()) {
                // Landing bounces and their redraws hold no batch: let them end.
                for (int k = 0; k < 45; ++k) Frame(33);
                return true;
            }
            // An ended stage may never become idle again, so the wait stops here and reports
            // whether the player has finished its batches.
            if (Ended()) return !Player()->IsPlaying();
        }
        return false;
    }

    // Every cell's drawn piece and obstacles match the rules' board; no piece item is left over.
    void ExpectBoardDrawn() {
        VeyGame::PuzzleBoard* board = AI()->GetPuzzleBoard();
        VeyGame::PuzzleMovingLayer* moving = board->GetPuzzleMovingLayer();
        VeyGame::PuzzleStaticLayer* statics = board->GetPuzzleStaticLayer();
        const VeyGame::PuzzleChessRes* res = VeyGame::PuzzleChessRes::self;
        ASSERT_NE(nullptr, res);
        std::map<std::pair<int, int>, std::vector<VeyGame::AnimationItem*>> pieces;
        // Items are grouped by their current cell, so two pieces on one cell or a piece on an
        // empty one can be told apart below.
        for (VeyGame::AnimationItem* item : Player()->GetMovingItems())
            pieces[{item->mCurRow, item->mCurCol}].push_back(item);
        std::size_t drawn = 0;
        for (int row = 0; row < board->GetRows(); ++row) {
            for (int col = 0; col < board->GetCols(); ++col) {
                SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
                const auto type = static_cast<VeyGame::MovingItemType>(moving->GetMovingLayerItemType(row, col));
                const auto attr = static_cast<VeyGame::CMovingItemAttr>(moving->GetMovingLayerItemAttr(row, col));
                unsigned long file = static_cast<unsigned long>(-1);
                std::string name;
                bool loop = false;
                const VeyGame::CMovingItemTickBombAttr* tick = moving->GetMovingLayerItemTickBombAttr(row, col);
                // The expected face comes from the rules' type and attribute, plus the ticks left
                // for a tick bomb. The name stays empty when the cell has no piece to draw.
                res->GetNormalFace(file, name, loop, type, attr, tick ? tick->mTicksLeft : 0);
                // operator[] adds an empty list for a cell without items, so the lookup also works
                // there.
                const auto& here = pieces[{row, col}];
                if (name.empty()) {
                    EXPECT_TRUE(here.empty());
                    continue;
                }
                ++drawn;
                // An ASSERT, because here[0] is read below. It leaves only this function;
                // PlayHints and PlayAndCompare check HasFailure to stop as well.
                ASSERT_EQ(1u, here.size());
                // The piece's resting face, or its selected or landing face (both of its own kind and
                // attribute; neither loops, so they stay on their last frame).
                unsigned long activeFile = static_cast<unsigned long>(-1);
                std::string active;
                res->GetActiveFace(activeFile, active, loop, type, attr, tick ? tick->mTicksLeft : 0);
                unsigned long landFile = static_cast<unsigned long>(-1);
                std::string land;
                res->GetDropEndFace(landFile, land, loop, type, attr, false, 0);
                const std::string& shown = here[0]->mActorName;
                EXPECT_TRUE(shown == name || shown == active || shown == land) << shown << " for " << name;
                EXPECT_EQ(file, here[0]->mFileId);
                // Not walking anywhere else (a piece never moved has no target).
                EXPECT_TRUE(here[0]->mDistRow == -1 || (here[0]->mDistRow == row && here[0]->mDistCol == col));

                std::set<int> kinds;
                for (VeyGame::StaticAnimationItem* item : Player()->GetStaticItems()) {
                    // Only items without an extension count as the obstacle itself. The set keeps
                    // one entry per kind, even if several items of that kind share the cell.
                    if (item->mCurRow == row && item->mCurCol == col && item->mExtension == VeyGame::EXTENSION_NONE)
                        kinds.insert(item->mStaticType);
                }
                const std::uint32_t mask = statics->GetItemType(row, col);
                // Bit k of the mask stands for static kind k. With a mask of 10, bits 1 and 3 are
                // set, so kinds 1 and 3 must be among the items and the other checked kinds must
                // not.
                for (int kind = 1; kind < 32; ++kind) {
                    if (kind == VeyGame::STATIC_MUSHROOM || kind == VeyGame::STATIC_COLLECT_UNDER_ICE) continue;
                    // A kind without an animation name has nothing to draw, so a set bit for it
                    // requires no item.
                    const bool drawnKind =
                        res->GetStaticAnimName(static_cast<VeyGame::StaticItemType>(kind), false, col, 30,
                                               static_cast<VeyGame::IceCollectType>(0), false) != nullptr;
                    if (!drawnKind) continue;
                    EXPECT_EQ((mask & (1u << kind)) != 0, kinds.count(kind) == 1) << "static kind " << kind;
                }
            }
        }
        // The loop looks only at cells of the board. Comparing the totals also catches a piece
        // item whose row or column lies outside it.
        EXPECT_EQ(drawn, Player()->GetMovingItems().size()) << "no piece item left over";
        EXPECT_GE(Player()->GetBackgroundItems().size(), drawn) << "the board's tiles";
    }

    // Plays up to moves hints of the rules; returns the moves played.
    std::vector<std::pair<GridPosition, GridPosition>> PlayHints(int moves) {
        std::vector<std::pair<GridPosition, GridPosition>> played;
        for (int m = 0; m < moves; ++m) {
            if (Ended()) break;
            GridPosition from, to;
            // The hint is asked for again before each move, since the board has changed. The list
            // may end up shorter than the requested number when no move is found or the stage
            // ends.
            if (!FindMove(from, to)) break;
            SCOPED_TRACE(testing::Message() << "move " << m);
            // ProcessSlide only hands over the move; the frames run by PlayToIdle play it out. The
            // board is compared after that, because items in motion would not match their cells.
            mController->ProcessSlide(from, to);
            EXPECT_TRUE(PlayToIdle());
            played.emplace_back(from, to);
            ExpectBoardDrawn();
            if (HasFailure()) break;
        }
        return played;
    }

    // Writes each cell as type:attribute, one text line per row, so two boards can be compared as
    // strings and a mismatch is readable in the test output.
    static std::string BoardText(VeyGame::PuzzleGameAI& ai) {
        std::ostringstream out;
        VeyGame::PuzzleBoard* board = ai.GetPuzzleBoard();
        for (int r = 0; r < board->GetRows(); ++r) {
            for (int c = 0; c < board->GetCols(); ++c)
                out << board->GetMovingItemType(r, c) << ':' << board->GetMovingItemAttr(r, c) << ' ';
            out << '\n';
        }
        return out.str();
    }

    // Plays the stage on screen, then the same seed and moves without a scene, and compares.
    void PlayAndCompare(const std::string& stage, int moves, std::int32_t seed = 4242) {
        Start(stage, seed);
        WorldLoaded();
        ASSERT_TRUE(PlayToIdle());
        ExpectBoardDrawn();
        const auto played = PlayHints(moves);
        ASSERT_FALSE(HasFailure());
        // Without a single move, the comparison would cover only the opening board.
        EXPECT_GE(played.size(), 1u);
        // The results are copied now because the second run releases PuzzleCompute and fills it
        // again.
        const std::string shown = BoardText(*AI());
        const std::int32_t score = Compute()->GetScore();
        const std::int32_t state = AI()->GetGameState();
        const std::int32_t steps = Compute()->GetRemainStep();

        VeyGame::RecordOperate* record = VeyGame::RecordOperate::GetInstance();
        VeyGame::UserStageParamStruct params;
        // The two assignments copy only the stage parameters and the help items out of the record,
        // so the second run starts with the same settings as the stage on screen.
        static_cast<VeyGame::StageParamBlock&>(params) = *record;
        static_cast<VeyGame::HelpItemBlock&>(params) = *record;
        const std::int32_t act = record->GetActId();
        const std::int32_t stageId = record->GetStageId();
        // The flag lives in the shared record, so its value is kept here and put back after the
        // comparisons.
        const bool closed = record->GetCloseBatchFlag();
        record->SetCloseBatchFlag(true);
        {
            VeyGame::PuzzleGameAI headless;
            // Drops the score and steps of the play on screen. From here on, Compute() gives the
            // values of the run without a scene.
            VeyGame::PuzzleCompute::Release();
            ASSERT_TRUE(headless.Init(act, stageId, false, 0, 0, params, {}, seed, nullptr));
            // Runs the rules until they report a nonzero result, so the board has settled before
            // the first move. The guard stops the loop after 1000 calls; the same loop follows
            // each slide below.
            for (int guard = 0; guard < 1000 && headless.CycleRunRemoveLogicMachine(1) == 0; ++guard) {
            }
            for (const auto& move : played) {
                headless.RunOneSlideStep(move.first, move.second);
                for (int guard = 0; guard < 1000 && headless.CycleRunRemoveLogicMachine(1) == 0; ++guard) {
                }
            }
            EXPECT_EQ(shown, BoardText(headless));
            EXPECT_EQ(score, Compute()->GetScore());
            EXPECT_EQ(steps, Compute()->GetRemainStep());
            EXPECT_EQ(state, headless.GetGameState());
        }
        record->SetCloseBatchFlag(closed);
    }
};

TEST_F(SceneAgainstRules, AStepStagePlaysOnScreenAsTheRulesPlayIt) { PlayAndCompare("step_stage.txt", 5); }

TEST_F(SceneAgainstRules, ATimeLimitStage) { PlayAndCompare("time_stage.txt", 3); }

TEST_F(SceneAgainstRules, ASodaStage) { PlayAndCompare("soda_stage.txt", 3); }

TEST_F(SceneAgainstRules, ADiggerStage) { PlayAndCompare("digger_stage.txt", 3); }

TEST_F(SceneAgainstRules, ASodaDiggerStage) { PlayAndCompare("soda_digger_stage.txt", 3); }

// The colours of the sample art: a piece of kind k is a disc of colour k + 1, a board tile one of two
// shades (by cell parity) below a border.
struct SampleColour {
    int r, g, b;
};
// Indexed by the piece type, 0 to 6. The closest two entries, 3 and 5, differ by 60 in green, more
// than twice the tolerance of 24 used below, so no pixel can match two kinds.
constexpr SampleColour kKindColours[] = {{230, 60, 60},  {60, 190, 70},  {60, 100, 230}, {240, 200, 40},
                                         {180, 80, 220}, {240, 140, 40}, {60, 210, 210}};

// Each channel has to be within the tolerance by itself. For kind 0 and a tolerance of 24, red may
// run from 206 to 254.
bool Near(const ZoTestPixel& p, const SampleColour& c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

TEST_F(SceneAgainstRules, OneFrameReadBackShowsTilesAndPiecesAtTheirCells) {
    FillPixels();
    Start("step_stage.txt", 4242);
    WorldLoaded();
    ASSERT_TRUE(PlayToIdle());
    // Only the level's drawing: the sample page of the first world would cover the board.
    TheGame().GetSampleScene().Close();
    // Draws once more after the page is closed, so the pixels read below come from the board
    // alone.
    Frame(33);
    VeyGame::PuzzleBoard* board = AI()->GetPuzzleBoard();
    const VeyGame::LevelPassConfig* geometry = VeyGame::ConfigCenter::self->GetLevelPassConfig();
    int pieces = 0;
    for (int row = 0; row < board->GetRows(); ++row) {
        for (int col = 0; col < board->GetCols(); ++col) {
            SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
            const Talum::Vec2D<float> centre = geometry->Grid2Trans(row, col);
            const int type = board->GetMovingItemType(row, col);
            const int attr = board->GetMovingItemAttr(row, col);
            // Compares only plain pieces without obstacles, since other art would cover or change
            // the disc. The range check also keeps the index into kKindColours valid.
            if (attr != VeyGame::ATTR_NORMAL || type < 0 || type >= 7 ||
                board->GetPuzzleStaticLayer()->GetItemType(row, col) != 0)
                continue;
            const ZoTestPixel p = mGL.ReadPixel2D(static_cast<int>(centre.x), static_cast<int>(centre.y));
            EXPECT_TRUE(Near(p, kKindColours[type], 24)) << "piece of kind " << type << " drawn as " << p;
            ++pieces;
            // The cell's tile shows at its corner, outside the piece's disc.
            const float reach = geometry->GetCellWidth() * 0.42f;
            // The sample point lies 0.42 of a cell width from the centre on both axes. In a cell
            // 100 wide that is 42 each way, about 59 from the centre, while a disc that fits the
            // cell reaches at most 50.
            const ZoTestPixel corner =
                mGL.ReadPixel2D(static_cast<int>(centre.x - reach), static_cast<int>(centre.y - reach));
            EXPECT_GT(corner.r + corner.g + corner.b, 60) << "tile drawn as " << corner;
            EXPECT_FALSE(Near(corner, kKindColours[type], 24)) << "the disc reaches the corner";
        }
    }
    // Makes sure enough cells were compared, as the loop would also pass if it skipped every one.
    EXPECT_GT(pieces, 20);
}

TEST_F(SceneAgainstRules, ASevenKindSevenBySevenStage) {
    PlayAndCompare("seven_kinds_7x7.txt", 4);
    bool seventh = false;
    // Kinds count from 0, so file 6 belongs to the seventh. One such piece on the board after the
    // last move is enough.
    for (VeyGame::AnimationItem* item : Player()->GetMovingItems())
        seventh =
            seventh || item->mFileId == static_cast<std::uint32_t>(VeyGame::PuzzleChessRes::self->GetAnimalFile(6));
    EXPECT_TRUE(seventh) << "the seventh kind is drawn from its own file";
}

}  // namespace
