// The level scene soaked: a seeded random player plays every sample stage, with no start item and
// with each start item, using each in-stage tool at a random point, with any legal swipe (hinted or
// not, some onto a board that still moves), taps on the pause button and the tool bar, and, when the
// moves or the time run out, buys more on the play-on offer or declines it, until the stage ends; now and then, once
// a move wins the stage, it presses the tool bar's tools in turn while the stage's end plays and after it. After every
// step the scene must take a move again, or end the stage, within the scene's bound; a stall fails naming the stage,
// the start item, the seed, the step and what the scene waits for.
//
// The stages are those of the fake server's sample world. CTest plays one seed of each stage with one
// start item (each item in turn down the list). VEYGAME_SOAK_SEEDS=n plays n seeds of every stage with
// every start item, from VEYGAME_SOAK_FIRST_SEED (1 by default), and prints the figures (`make soak`).
// The tools are given to the stage, so that a use is taken at once; in the plays of even seeds (none
// of the tests') the player owns them instead, and each use waits for the server's answer, which
// comes after a while, the player's touches meanwhile falling on the waiting cover.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "LevelScenePlay.h"
#include "SampleData.h"

namespace {

using LevelScene::GridPosition;
using LevelScene::StageStart;

// No start item, three more moves, a colour bomb, a striped piece.
const std::int32_t kStartItems[] = {0, 1, 2, 3};
// The in-stage tools of the tool bar.
const std::int32_t kTools[] = {VeyGame::TOOL_HAMMER,    VeyGame::TOOL_SWAP,     VeyGame::TOOL_SPECIAL,
                               VeyGame::TOOL_REARRANGE, VeyGame::TOOL_ROLLBACK, VeyGame::TOOL_THREE_STEPS};

// A play longer than this many steps is cut (a time stage's clock ends every play well before); the
// tests cut theirs shorter, to keep to seconds.
constexpr int kMostSteps = 200;
constexpr int kMostStepsInTests = 24;

struct SoakFigures {
    int plays = 0;
    int steps = 0;
    int swipes = 0;
    int tools = 0;
    int pauses = 0;
    int offers = 0;     // play-on offers shown
    int purchases = 0;  // of them bought
    int stalls = 0;
    int moves = 0;      // swipes the rules played
    int toolsUsed = 0;  // tools the rules applied
    int answered = 0;   // tool uses the server answered after a wait
};

SoakFigures& Figures() {
    static SoakFigures figures;
    return figures;
}

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

struct SoakCase {
    std::string stage;
    std::int32_t startItem;
};
void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.stage << ", start item " << c.startItem; }

// Each stage of the fake server's sample world once (a file that two stages share is played once),
// in the world's order, with the start item that its place in the list names: the tests play every
// kind of board with every start item without playing every pair.
std::vector<SoakCase> SampleStages() {
    SampleData sample;
    std::string error;
    std::vector<SoakCase> cases;
    if (!sample.Load(SampleData::DefaultFolder(), &error)) {
        ADD_FAILURE() << "the fake server's sample loads: " << error;
        return cases;
    }
    std::vector<std::string> seen;
    for (const std::string& file : sample.levelWorld.stageFiles) {
        if (std::find(seen.begin(), seen.end(), file) != seen.end()) continue;
        seen.push_back(file);
        const std::size_t place = cases.size();
        cases.push_back({file, kStartItems[place % std::size(kStartItems)]});
    }
    return cases;
}

class LevelSoak : public LevelScene::ScenePlay, public ::testing::WithParamInterface<SoakCase> {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        // The tool bar's tools, each usable as often as the stage likes (the sample's tables offer
        // none in a stage); the HUD page binds its bar when the level is made.
        VeyGame::VeyGameConfig* tables = Tables();
        tables->puzzleProps.clear();
        for (std::int32_t tool : kTools) tables->puzzleProps.push_back({tool, 0, 0, 99, 1, 99});
        // The sample's play-on offers: three of 5 moves after the moves run out, two of 15 s after
        // the time runs out, for diamonds.
        tables->puzzleBuySteps[0] = {{0, 1, 6, 5}, {0, 1, 12, 5}, {0, 1, 18, 5}};
        tables->puzzleBuySteps[3] = {{3, 1, 8, 15}, {3, 1, 16, 15}};
    }
    // One play of the stage with this seed; false (the failure added) on a stall.
    bool Play(const SoakCase& soak, std::uint32_t seed) {
        std::mt19937 random(seed);
        StageStart start;
        start.file = soak.stage;
        start.seed = static_cast<std::int32_t>(4242 + seed);
        if (soak.startItem != 0) start.startItems = {soak.startItem};
        mServerAnswers = seed % 2 == 0;
        if (!mServerAnswers) start.giftTools.assign(std::begin(kTools), std::end(kTools));
        mWhere = std::string(soak.stage) + ", start item " + std::to_string(soak.startItem) + ", seed " +
                 std::to_string(seed) + (seed % 2 == 0 ? " (tools answered by the server)" : "");
        if (!Begin(start)) {
            ADD_FAILURE() << mWhere << ": play never starts: " << State();
            return false;
        }
        // A bought time limit adds half the stage's limit.
        mPlayer->GetPuzzleSystem().mTimePurchaseValue = 500;
        if (mServerAnswers) {
            PkgCS::stageitemdata owned{};
            owned.itemCountsCount = VeyGame::TOOL_THREE_STEPS;
            for (std::int32_t tool : kTools) owned.itemCounts[tool - 1] = 99;
            mPlayer->SetStageItemData(owned);
            mHud->Page()->RefreshItem();
        }
        VeyGame::VeyUI_PuzzleBinder hud;
        if (std::string problem; !hud.Bind(mHud->Page(), &problem)) {
            ADD_FAILURE() << problem;
            return false;
        }
        // The presses of the tool bar once the stage is won draw on their own numbers, so that the
        // plays' other choices stay as they were.
        std::mt19937 ending(seed * 7919u);
        // The step at which each tool is used.
        std::vector<int> toolAt;
        for (std::size_t i = 0; i < std::size(kTools); ++i) toolAt.push_back(static_cast<int>(random() % 24));
        ++Figures().plays;
        const int most = EnvInt("VEYGAME_SOAK_SEEDS", 0) > 0 ? kMostSteps : kMostStepsInTests;
        for (int step = 0; step < most && !Ended(); ++step) {
            ++Figures().steps;
            mStep = step;
            bool tooled = false;
            for (std::size_t i = 0; i < toolAt.size() && !tooled; ++i) {
                if (toolAt[i] != step) continue;
                if (!UseTool(hud, kTools[i], random)) return false;
                tooled = true;
                ++Figures().tools;
            }
            if (!tooled) {
                const unsigned roll = random() % 100;
                if (roll < 6) {
                    ++Figures().pauses;
                    if (!PauseAndGoOn(hud, random)) return false;
                } else {
                    RandomSwipe(random, roll < 60);
                    ++Figures().swipes;
                    // A swipe onto a board that still moves, now and then.
                    if (random() % 5 == 0) {
                        for (int k = 0; k < 3; ++k) Step();
                        RandomSwipe(random, true);
                        ++Figures().swipes;
                    }
                }
            }
            if (!ToolsOnceWon(hud, ending)) return false;
            std::string stall;
            if (!WaitForInput(&stall)) {
                ++Figures().stalls;
                ADD_FAILURE() << mWhere << ", step " << step << ": " << stall;
                return false;
            }
            if (!Ended()) {
                // The board is back: it takes the next step now, or after a player's pause.
                const int rest = static_cast<int>(random() % 4 == 0 ? random() % 40 : 0);
                for (int k = 0; k < rest; ++k) Step();
            }
            // The stage offers at most three times; an offer answered may lead straight to the next.
            for (int offer = 0; offer < 4 && AI()->GetGameState() == VeyGame::GAME_STATE_FAIL_OFFER; ++offer) {
                if (!AnswerOffer(hud, random)) return false;
            }
        }
        int swipes = 0;
        mToolsUsed = 0;
        for (const VeyGame::OperateStruct& op : VeyGame::RecordOperate::GetInstance()->mOperates) {
            swipes += op.mType == VeyGame::OPERATE_SLIDE ? 1 : 0;
            mToolsUsed += op.mType >= VeyGame::OPERATE_HAMMER && op.mType != VeyGame::OPERATE_BUY_FIVE_STEPS ? 1 : 0;
        }
        Figures().moves += swipes;
        Figures().toolsUsed += mToolsUsed;
        if (EnvInt("VEYGAME_SOAK_SEEDS", 0) > 0)
            std::printf(
                "play %s: %d steps, %d moves played, state %d, %d moves left, score %d, %d tools used, %d "
                "purchases\n",
                mWhere.c_str(), mStep + 1, swipes, AI()->GetGameState(), Compute()->GetRemainStep(),
                Compute()->GetScore(), mToolsUsed, mPlayer->GetPuzzleSystem().mBuyTimes);
        return true;
    }

    // A swipe between two neighbouring cells: the rules' hint, or any pair of the board.
    void RandomSwipe(std::mt19937& random, bool hinted) {
        GridPosition from, to;
        if (!hinted || !Hint(from, to)) {
            VeyGame::PuzzleBoard* board = AI()->GetPuzzleBoard();
            const int rows = board->GetRows();
            const int cols = board->GetCols();
            from = GridPosition(static_cast<int>(random() % rows), static_cast<int>(random() % cols));
            const bool across = random() % 2 == 0;
            to = across ? GridPosition(from.mRow, from.mCol + 1 < cols ? from.mCol + 1 : from.mCol - 1)
                        : GridPosition(from.mRow + 1 < rows ? from.mRow + 1 : from.mRow - 1, from.mCol);
        }
        QueueSwipe(from, to);
        DeliverTouches();
    }

    // The pause button, then, a moment later, the pause page's "go on". The pause must answer: its
    // page shows at once, or, pressed while the board still moves (which holds the buttons), once
    // the board has come back within the scene's bound and the button is pressed again.
    bool PauseAndGoOn(const VeyGame::VeyUI_PuzzleBinder& hud, std::mt19937& random) {
        bool shown = false;
        for (int press = 0; press < 3 && !shown && !Ended(); ++press) {
            if (press > 0) {
                std::string stall;
                if (!WaitForInput(&stall)) break;
                for (int k = 0; k < 6; ++k) Step();  // the buttons' lock after an operation
            }
            if (!QueueTapOn(hud.pan_Top.btn_Pause)) break;
            DeliverTouches();
            for (int k = 0; k < 6 && !shown; ++k) {
                Step();
                shown = VeyGame::IsShownUp(hud.panel_Pause.btn_continue);
            }
        }
        if (!shown && Ended()) return true;
        if (!shown) {
            ADD_FAILURE() << mWhere << ", step " << mStep << ": the pause button does not answer: " << State();
            return false;
        }
        for (int k = 0; k < 20 + static_cast<int>(random() % 30); ++k) Step();
        QueueTapOn(hud.panel_Pause.btn_continue);
        DeliverTouches();
        return true;
    }

    // The play-on offer, once its page is up: more moves (or time) bought two times in three, the
    // purchase answered as the stage service passes on the server's yes, or the offer declined with
    // its cancel button. Either way the scene must come back: to take a move on the resumed board,
    // to offer again, or to end the stage.
    bool AnswerOffer(const VeyGame::VeyUI_PuzzleBinder& hud, std::mt19937& random) {
        bool shown = false;
        for (int k = 0; k < kBackFrames && !shown; ++k) {
            shown = VeyGame::IsShownUp(hud.pan_Morestep.btn_use) && !VeyGame::MovingUp(hud.pan_Morestep.self);
            if (!shown) Step();
        }
        if (!shown) {
            ADD_FAILURE() << mWhere << ", step " << mStep << ": the play-on offer never shows: " << State();
            return false;
        }
        ++Figures().offers;
        if (random() % 3 != 0) {
            ++Figures().purchases;
            ++mPlayer->GetPuzzleSystem().mBuyTimes;
            VeyGame::PuzzlePost::Entities(VeyGame::EVENT_PUZZLE_BUY_STEP_SUCCESS);
        } else {
            QueueTapOn(hud.pan_Morestep.btn_cancel);
            DeliverTouches();
        }
        std::string stall;
        if (!WaitForInput(&stall)) {
            ++Figures().stalls;
            ADD_FAILURE() << mWhere << ", step " << mStep << ", after the play-on offer: " << stall;
            return false;
        }
        return true;
    }

    // Once a step wins the stage, the player now and then presses the tool bar, each tool in turn,
    // while its end plays and once it is won: no tool is taken, the end plays out, and a won stage
    // stays won.
    bool ToolsOnceWon(const VeyGame::VeyUI_PuzzleBinder& hud, std::mt19937& random) {
        if (random() % 2 != 0) return true;
        for (int k = 0;
             k < kBackFrames && !TakesMove() && !Ended() && AI()->GetGameState() != VeyGame::GAME_STATE_LAST_BLIK; ++k)
            Step();
        if (AI()->GetGameState() != VeyGame::GAME_STATE_LAST_BLIK && AI()->GetGameState() != VeyGame::GAME_STATE_WON)
            return true;
        // The tools used in the play are held again, so that a press is a use and opens no shop.
        VeyGame::PuzzleGameData* stage = VeyGame::PuzzleGameData::GetInstance();
        for (std::int32_t tool : kTools) {
            if (stage->GetPuzzleGiftItemCountById(tool) < 1) stage->AddStageGiftItem(tool, 1);
        }
        if (mHud->Page() != nullptr) mHud->Page()->RefreshItem();
        std::size_t next = random() % std::size(kTools);
        auto pressNextTool = [&] {
            const std::string tool = std::to_string(kTools[next++ % std::size(kTools)]);
            for (const ZoGUIButton* button : hud.btn_Tool) {
                if (button != nullptr && button->mUserText == tool) QueueTapOn(button);
            }
        };
        for (int frame = 0; frame < kEndFrames && AI()->GetGameState() == VeyGame::GAME_STATE_LAST_BLIK; ++frame) {
            if (frame % 7 == 0 && !Touching()) pressNextTool();
            Step();
        }
        DeliverTouches();
        for (std::size_t press = 0; press < std::size(kTools) && AI()->GetGameState() == VeyGame::GAME_STATE_WON;
             ++press) {
            pressNextTool();
            DeliverTouches();
            for (int k = 0; k < 10; ++k) Step();
            if (AI()->GetGameState() != VeyGame::GAME_STATE_WON) {
                ADD_FAILURE() << mWhere << ", step " << mStep
                              << ": a tool pressed on the won stage put it back in play: " << State();
                return false;
            }
        }
        return true;
    }

    // A tool of the bar: its button, then its target cells as a player picks them.
    // Now and then the player pauses while the tool waits for its target: the tool backs out.
    bool UseTool(const VeyGame::VeyUI_PuzzleBinder& hud, std::int32_t tool, std::mt19937& random) {
        const ZoGUIControl* button = nullptr;
        for (const ZoGUIButton* candidate : hud.btn_Tool) {
            if (candidate != nullptr && candidate->mUserText == std::to_string(tool)) button = candidate;
        }
        // A tool the bar does not offer now (the rollback before a move) is not pressed.
        if (!QueueTapOn(button)) return true;
        DeliverTouches();
        for (int k = 0; k < 3; ++k) Step();
        // The rearrange, the rollback and the three more moves ask for their item at once.
        AnswerAsTheServer(random);
        if (random() % 3 == 0) {
            ++Figures().pauses;
            return PauseAndGoOn(hud, random);
        }
        VeyGame::PuzzleBoard* board = AI()->GetPuzzleBoard();
        auto anyCell = [&] {
            return GridPosition(static_cast<int>(random() % board->GetRows()),
                                static_cast<int>(random() % board->GetCols()));
        };
        const int taps = tool == VeyGame::TOOL_HAMMER    ? 1
                         : tool == VeyGame::TOOL_SWAP    ? 2
                         : tool == VeyGame::TOOL_SPECIAL ? 2
                                                         : 0;
        for (int t = 0; t < taps; ++t) {
            GridPosition cell = anyCell();
            if (tool == VeyGame::TOOL_SPECIAL && t == 1 && board->GetRows() > 1) {
                // One of the two arrows above the chosen piece, or a cell beside them.
                cell = GridPosition(std::max(0, mLastTap.mRow - 1), mLastTap.mCol + (random() % 2 == 0 ? -1 : 1));
            }
            mLastTap = cell;
            QueueTap(cell);
            DeliverTouches();
            for (int k = 0; k < 5; ++k) Step();
        }
        AnswerAsTheServer(random);
        return true;
    }

    // A use the player asked the server for (his own item, not a gift) is answered after up to three
    // seconds; meanwhile he swipes now and then, onto the waiting cover.
    void AnswerAsTheServer(std::mt19937& random) {
        const VeyGame::StateManage* states = mController->GetStateManage();
        if (!mServerAnswers || states == nullptr || states->GetPendingAim() == nullptr) return;
        const std::int32_t tool = states->GetPendingToolType();
        const int wait = static_cast<int>(random() % 90);
        for (int k = 0; k < wait; ++k) {
            if (k % 30 == 10 && !Touching()) {
                const unsigned roll = random() % 3;
                if (roll == 0) RandomSwipe(random, true);
            }
            Step();
        }
        DeliverTouches();
        PkgCS::CSStageItemUseRes answer;
        answer.construct();
        answer.propId = static_cast<std::uint32_t>(tool);
        answer.result = 0;
        VeyGame::GameNetHandler::GetInstance()->Stages().UsePuzzleItemSuccess(answer, 0);
        ++Figures().answered;
    }

    std::string mWhere;
    bool mServerAnswers = false;
    int mStep = 0;
    int mToolsUsed = 0;
    GridPosition mLastTap{0, 0};
};

TEST_P(LevelSoak, EveryStepComesBackWithinTheBound) {
    const int seeds = EnvInt("VEYGAME_SOAK_SEEDS", 0);
    const int first = EnvInt("VEYGAME_SOAK_FIRST_SEED", 1);
    // The long run plays every start item on the stage, the tests the stage's own one.
    std::vector<std::int32_t> items = {GetParam().startItem};
    if (seeds > 0) items.assign(std::begin(kStartItems), std::end(kStartItems));
    for (std::int32_t item : items) {
        for (int seed = first; seed < first + std::max(seeds, 1); ++seed) {
            // A fresh level for every play, as the game makes one for every stage start.
            if (mLevel != nullptr) {
                Talum::EntityManager::self->RemoveEntity(mLevel->GetID(), true);
                mLevel = nullptr;
                for (int k = 0; k < 2; ++k) Frame(kFrameMs);
            }
            Play({GetParam().stage, item}, static_cast<std::uint32_t>(seed));
        }
    }
    if (seeds > 0) {
        const SoakFigures& f = Figures();
        std::printf(
            "soak so far, after %s: %d plays, %d steps (%d swipes, %d tools, %d pauses), %d moves and %d "
            "tools the rules played (%d uses answered by the server), %d play-on offers (%d bought), %d stalls\n",
            GetParam().stage.c_str(), f.plays, f.steps, f.swipes, f.tools, f.pauses, f.moves, f.toolsUsed, f.answered,
            f.offers, f.purchases, f.stalls);
    }
}

std::string CaseName(const ::testing::TestParamInfo<SoakCase>& info) {
    std::string name = info.param.stage.substr(0, info.param.stage.find('.'));
    std::string out;
    bool upper = true;
    for (char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(SampleWorld, LevelSoak, ::testing::ValuesIn(SampleStages()), CaseName);

}  // namespace
