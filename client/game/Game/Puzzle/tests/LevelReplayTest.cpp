// Replays of plays that stopped the level scene: each plays a stage with the moves that once left
// the scene waiting for ever, at the frames a player made them, and asks that the scene takes a
// move again (or ends the stage) within the scene's bound after every one of them.
#include "LevelScenePlay.h"

namespace {

using LevelScene::GridPosition;
using LevelScene::StageStart;

class LevelReplay : public LevelScene::ScenePlay {
protected:
    // The tables sell each of the bar's six tools, so that the bar shows them all.
    void SellEveryTool() {
        VeyGame::VeyGameConfig* tables = Tables();
        tables->puzzleProps.clear();
        for (std::int32_t tool : {VeyGame::TOOL_HAMMER, VeyGame::TOOL_SWAP, VeyGame::TOOL_SPECIAL,
                                  VeyGame::TOOL_REARRANGE, VeyGame::TOOL_ROLLBACK, VeyGame::TOOL_THREE_STEPS})
            tables->puzzleProps.push_back({tool, 0, 0, 99, 1, 99});
    }
    // Hinted moves, each as soon as the board takes it back, at most that many, until one wins the
    // stage (its end then plays); false, with the move or the state named, when none does.
    ::testing::AssertionResult HintsUntilWon(int most, const std::string& what) {
        auto won = [this] { return AI()->GetGameState() == VeyGame::GAME_STATE_LAST_BLIK; };
        for (int m = 0; m < most && !won() && !Ended(); ++m) {
            if (!HintedSwipe(what + " " + std::to_string(m))) return ::testing::AssertionFailure() << what << " " << m;
            for (int k = 0; k < kBackFrames && !TakesMove() && !won() && !Ended(); ++k) Step();
        }
        if (won()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the hints win the stage: " << State();
    }
    // The HUD's button of that tool; null (the binding's failure named) when the bar has none.
    const ZoGUIControl* ToolButton(std::int32_t tool) {
        VeyGame::VeyUI_PuzzleBinder hud;
        std::string problem;
        if (!hud.Bind(mHud->Page(), &problem)) {
            ADD_FAILURE() << problem;
            return nullptr;
        }
        for (const ZoGUIButton* button : hud.btn_Tool) {
            if (button != nullptr && button->mUserText == std::to_string(tool)) return button;
        }
        return nullptr;
    }
    // Waits for the board, then swipes; false (with the stall named) when the board never takes it.
    bool Swipe(const GridPosition& from, const GridPosition& to, const std::string& what) {
        std::string stall;
        if (!WaitForInput(&stall)) {
            ADD_FAILURE() << what << ": " << stall;
            return false;
        }
        if (Ended()) return false;
        QueueSwipe(from, to);
        DeliverTouches();
        return true;
    }
    bool HintedSwipe(const std::string& what) {
        std::string stall;
        if (!WaitForInput(&stall)) {
            ADD_FAILURE() << what << ": " << stall;
            return false;
        }
        if (Ended()) return false;
        GridPosition from, to;
        if (!Hint(from, to)) {
            ADD_FAILURE() << what << ": the rules hint no move";
            return false;
        }
        return Swipe(from, to, what);
    }
    // Hinted moves until the stage ends; false on a stall.
    bool HintsUntilTheEnd(int most = 60) {
        for (int m = 0; m < most && !Ended(); ++m) {
            if (!HintedSwipe("hinted move " + std::to_string(m)) && !Ended()) return false;
        }
        std::string stall;
        if (!WaitForInput(&stall)) ADD_FAILURE() << "the last move: " << stall;
        return Ended();
    }
};

// Stage 31 of the sample world (the sample's stored step stage, battle id 424242) started with the
// item page's colour bomb, then four moves and a hint, each made as soon as the board took it. The
// last move's fall left its drop batch waiting for ever: a piece landing on a cell that another
// piece was still falling from took that falling piece for its own (the landing bounce looked the
// piece up by the cell, not by the fall that ended), cleared the falling piece's batch, and the
// falling piece's end never counted.
TEST_F(LevelReplay, Stage31WithTheColourBombTakesMovesToTheEnd) {
    StageStart start;
    start.file = "step_stage.txt";
    start.startItems = {2};
    ASSERT_TRUE(Begin(start)) << State();
    ASSERT_TRUE(Swipe({6, 7}, {6, 8}, "move 1"));
    ASSERT_TRUE(HintedSwipe("move 2 (the hint)"));
    ASSERT_TRUE(Swipe({4, 2}, {4, 3}, "move 3"));
    ASSERT_TRUE(Swipe({5, 1}, {6, 1}, "move 4"));
    ASSERT_TRUE(Swipe({5, 0}, {4, 0}, "move 5"));
    EXPECT_TRUE(HintsUntilTheEnd()) << State();
}

// Stage 27 of the sample world (the sample's stored step stage) with battle id 4, started with the
// item page's three more moves and played by hints until a move wins it; the rearrange is pressed
// every few frames while the stage's end plays its bonus and after it. The tool bar took it: on the
// won board the rearrange put the rules back in play with no moves left, and the stage never ended.
TEST_F(LevelReplay, Stage27TakesNoRearrangeOnceWon) {
    SellEveryTool();
    StageStart start;
    start.file = "step_stage.txt";
    start.stage = 27;
    start.seed = 4;
    start.startItems = {1};
    start.giftTools = {VeyGame::TOOL_REARRANGE};
    ASSERT_TRUE(Begin(start)) << State();
    const ZoGUIControl* rearrange = ToolButton(VeyGame::TOOL_REARRANGE);
    ASSERT_NE(nullptr, rearrange) << "the bar offers the rearrange";

    // Hinted moves, each as soon as the board takes it, until one wins the stage.
    ASSERT_TRUE(HintsUntilWon(25, "hinted move"));

    // The rearrange pressed every few frames through the bonus and a while after it.
    int afterTheEnd = 0;
    for (int frame = 0; frame < kEndFrames && afterTheEnd < 60; ++frame) {
        if (frame % 7 == 0 && !Touching()) QueueTapOn(rearrange);
        Step();
        afterTheEnd += AI()->GetGameState() == VeyGame::GAME_STATE_WON ? 1 : 0;
    }
    EXPECT_EQ(VeyGame::GAME_STATE_WON, AI()->GetGameState()) << "the stage's end plays out: " << State();
    for (const VeyGame::OperateStruct& op : VeyGame::RecordOperate::GetInstance()->mOperates)
        EXPECT_NE(VeyGame::OPERATE_REARRANGE, op.mType) << "no rearrange is played on a won stage";
    EXPECT_EQ(1, VeyGame::PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(VeyGame::TOOL_REARRANGE))
        << "its gift is kept";
}

// The tour's play of stage 27 (the fake server's battle id 424242, the item page's first item, ten
// hinted moves), then the rearrange pressed as the tour presses it: an item the player owns, so that
// the tool waits for the server's answer, here held for the tour's 60 frames. While it waits the
// board takes no move; once answered the board is rearranged and comes back, and the hinted moves
// after it win the stage. Once taken for a stall (a hinted move asked for within 900 frames of that
// win found the end's drop batch unfinished): the won stage's end plays its moves left as rays and
// their special pieces for longer than that (some 1,240 frames here), moving on all the while, and
// ends on the won stage.
TEST_F(LevelReplay, Stage27RearrangeAnsweredLatePlaysOnToTheWonEnd) {
    SellEveryTool();
    StageStart start;
    start.file = "step_stage.txt";
    start.stage = 27;
    start.seed = 424242;
    start.startItems = {1};
    ASSERT_TRUE(Begin(start)) << State();
    // Owned, not given: the use is the server's to confirm.
    PkgCS::stageitemdata owned{};
    owned.itemCountsCount = VeyGame::TOOL_THREE_STEPS;
    owned.itemCounts[VeyGame::TOOL_REARRANGE - 1] = 1;
    mPlayer->SetStageItemData(owned);
    mHud->Page()->RefreshItem();
    const ZoGUIControl* rearrange = ToolButton(VeyGame::TOOL_REARRANGE);
    ASSERT_NE(nullptr, rearrange) << "the bar offers the rearrange";
    for (int m = 0; m < 10; ++m) ASSERT_TRUE(HintedSwipe("hinted move " + std::to_string(m)));
    std::string stall;
    ASSERT_TRUE(WaitForInput(&stall)) << stall;
    ASSERT_FALSE(Ended());
    for (int k = 0; k < 60; ++k) Step();

    auto toolState = [] {
        std::int32_t tool = -1;
        VeyGame::PuzzlePost::Entities(VeyGame::EVENT_PUZZLE_QUERY_TOOL_STATE, &tool);
        return tool;
    };
    const std::size_t operations = VeyGame::RecordOperate::GetInstance()->mOperates.size();
    const int movesLeft = Compute()->GetRemainStep();
    ASSERT_TRUE(QueueTapOn(rearrange));
    DeliverTouches();
    // The answer is held: a hinted swipe meanwhile is no move.
    GridPosition from, to;
    ASSERT_TRUE(Hint(from, to));
    QueueSwipe(from, to);
    for (int k = 0; k < 60; ++k) Step();
    EXPECT_EQ(VeyGame::BaseToolState::kNameUsing, toolState()) << "the rearrange waits for its answer";
    EXPECT_EQ(operations, VeyGame::RecordOperate::GetInstance()->mOperates.size()) << "no move while it waits";
    EXPECT_EQ(movesLeft, Compute()->GetRemainStep());

    PkgCS::CSStageItemUseRes answer;
    answer.construct();
    answer.propId = VeyGame::TOOL_REARRANGE;
    answer.result = 0;
    VeyGame::GameNetHandler::GetInstance()->Stages().UsePuzzleItemSuccess(answer, 0);
    ASSERT_TRUE(WaitForInput(&stall)) << "after the rearrange: " << stall;
    ASSERT_EQ(operations + 1, VeyGame::RecordOperate::GetInstance()->mOperates.size());
    EXPECT_EQ(VeyGame::OPERATE_REARRANGE, VeyGame::RecordOperate::GetInstance()->mOperates.back().mType);

    // Hinted moves until one wins; its end plays out, never standing still, to the won stage.
    ASSERT_TRUE(HintsUntilWon(40, "hinted move after the rearrange"));
    EXPECT_TRUE(WaitForInput(&stall)) << "the stage's end: " << stall;
    EXPECT_EQ(VeyGame::GAME_STATE_WON, AI()->GetGameState()) << State();
}

// A player chose the hammer and, before picking its target, pressed pause: the pause page never
// came while the hammer waited, and the hammer waits for the player. Now the hammer backs out (its
// gift is not spent) and the pause page opens.
TEST_F(LevelReplay, ThePauseAnswersWhileAToolWaitsForItsTarget) {
    VeyGame::VeyGameConfig* tables = Tables();
    tables->puzzleProps = {{VeyGame::TOOL_HAMMER, 0, 0, 99, 1, 99}};
    StageStart start;
    start.file = "step_stage.txt";
    start.giftTools = {VeyGame::TOOL_HAMMER};
    ASSERT_TRUE(Begin(start)) << State();
    for (int k = 0; k < 10; ++k) Step();  // the buttons' lock after the start
    VeyGame::VeyUI_PuzzleBinder hud;
    ASSERT_TRUE(hud.Bind(mHud->Page()));
    ASSERT_TRUE(QueueTapOn(hud.btn_Tool[0]));
    DeliverTouches();
    for (int k = 0; k < 3; ++k) Step();
    std::int32_t tool = -1;
    VeyGame::PuzzlePost::Entities(VeyGame::EVENT_PUZZLE_QUERY_TOOL_STATE, &tool);
    ASSERT_EQ(VeyGame::BaseToolState::kNameActive, tool) << "the hammer waits for its target";

    ASSERT_TRUE(QueueTapOn(hud.pan_Top.btn_Pause));
    DeliverTouches();
    for (int k = 0; k < 6; ++k) Step();
    EXPECT_TRUE(VeyGame::IsShownUp(hud.panel_Pause.btn_continue)) << "the pause page opens: " << State();
    VeyGame::PuzzlePost::Entities(VeyGame::EVENT_PUZZLE_QUERY_TOOL_STATE, &tool);
    EXPECT_EQ(VeyGame::BaseToolState::kNameCancelled, tool) << "the hammer backed out";
    EXPECT_EQ(1, VeyGame::PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(VeyGame::TOOL_HAMMER))
        << "its gift is kept";

    // Going on, the board takes moves again.
    ASSERT_TRUE(QueueTapOn(hud.panel_Pause.btn_continue));
    DeliverTouches();
    std::string stall;
    EXPECT_TRUE(WaitForInput(&stall)) << stall;
}

}  // namespace
