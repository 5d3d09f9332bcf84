// A stage started from level mode end to end on loopback: the sample player signs in, opens level
// mode from the lobby, chooses a stage and its items, the stage start (698) goes to the fake server,
// and its configuration and battle id bring the level scene up on the board of the readable stage
// the server built it from. A refused start returns to the lobby.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelModeTestSupport.h"
#include "PuzzleSystem.h"
#include "ReadableStage.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

class LevelStart : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        ASSERT_TRUE(EnterLevelMode());
    }
    // The card of a stage, then the item choice, then the start asked of the server.
    void ChooseAndStart(int stage, const std::vector<int>& items) {
        mComp->EnterPuzzleDetail(stage, 0, true);
        mComp->EnterPuzzleProp(true);
        VeyGame::SignedInPlayer()->GetPuzzleSystem().mChooseItems = items;
        ClearEvents();
        mComp->EnterPuzzleSelect(false);
        for (int i = 0; i < 20 && !Heard(618) && !Heard(620); ++i) Frames(1);
    }
};

TEST_F(LevelStart, TheStageStartBringsTheLevelSceneUpOnTheServersStage) {
    ChooseAndStart(3, {1, 2});
    const auto sent = Sent(PkgCS::kCmdStageStartReq);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSStageStartReq& asked = sent[0]->body.CSStageStartReq;
    EXPECT_EQ(0u, asked.actId) << "the normal world";
    EXPECT_EQ(3u, asked.stageId);
    ASSERT_EQ(2u, asked.itemsCount);
    EXPECT_EQ(1u, asked.items[0]);
    EXPECT_EQ(2u, asked.items[1]);
    EXPECT_EQ(static_cast<std::uint32_t>(VeyGame::SignedInPlayer()->GetStageRandomItemType(0)), asked.randomItemType);
    ASSERT_TRUE(Heard(618)) << "the server accepted the start";
    EXPECT_NE(0u, VeyGame::SignedInPlayer()->mStartBattleReqId);
    EXPECT_EQ(3, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);

    VeyGame::SignedInPlayer()->GetPuzzleSystem().mBuyTimes = 2;
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mTicketBuyStamp = 77;
    mComp->StartPuzzleGame();
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mBuyTimes);
    EXPECT_EQ(0u, VeyGame::SignedInPlayer()->GetPuzzleSystem().mTicketBuyStamp);
    for (int i = 0; i < 200 && (Loader().GetCurrentType() != VeyGame::LOAD_PUZZLEGAME || Loader().IsScreened()); ++i) {
        Frames(1);
    }
    ASSERT_EQ(VeyGame::LOAD_PUZZLEGAME, Loader().GetCurrentType());
    ASSERT_NE(nullptr, Talum::EntityManager::self->GetLiveEntity(VeyGame::WorldLoader::PUZZLEGAME_ENTITY));
    // Stage 3 is the sample's third readable stage.
    ReadableStage readable;
    std::string error;
    ASSERT_TRUE(readable.Load(std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/short_stage.txt", &error)) << error;
    const VeyGame::PuzzleBoardData& board = VeyGame::PuzzleGameData::GetInstance()->mBoardData;
    EXPECT_EQ(3, board.mStageId);
    EXPECT_EQ(readable.rows, board.mRows);
    EXPECT_EQ(readable.columns, board.mCols);
    EXPECT_EQ(readable.chessCount, board.mAnimalCount);
    ASSERT_EQ(3u, board.mStarThresholds.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<std::int32_t>(readable.scores[i]), board.mStarThresholds[i]);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-mode-stage-3"));
}

TEST_F(LevelStart, ARefusedStartShowsItsTextAndReturnsToTheLobby) {
    ChooseAndStart(37, {});
    ASSERT_TRUE(Heard(620)) << "stage 37 is refused";
    EXPECT_TRUE(mComp->mWndStack.empty());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100013), Boxes().front().texts.at(0));
    for (int i = 0; i < 200 && (Loader().GetCurrentType() != VeyGame::LOAD_MAINWINDOW || Loader().IsScreened()); ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, Loader().GetCurrentType());
}

// A server that accepts the start but sends a configuration the rules refuse: the start ends as a
// refused one does (its message, back out of the map's stack, the item page left), with no level
// scene and one log line, and the server hears that the stage it started ended unplayed.
struct HostileConfig {
    const char* name;
    void (*spoil)(PkgCS::StageConfigNewData& config);
};
void PrintTo(const HostileConfig& c, std::ostream* out) { *out << c.name; }

class LevelStartHostileConfig : public LevelStart, public ::testing::WithParamInterface<HostileConfig> {};

TEST_P(LevelStartHostileConfig, TheStartEndsAsARefusedStart) {
    ReadableStage readable;
    std::string error;
    ASSERT_TRUE(readable.Load(std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/short_stage.txt", &error)) << error;
    const HostileConfig hostile = GetParam();
    Server().SetReply(698, [readable, hostile](const PkgCS::CSPKG& request) {
        const PkgCS::CSStageStartReq& asked = request.body.CSStageStartReq;
        return std::vector<FakeGameServer::Step>{
            FakeReplies::Push(751,
                              [&](PkgCS::CSPKGBody& body) {
                                  PkgCS::CSStageConfigNewDataNtf& ntf = body.CSStageConfigNewDataNtf;
                                  ntf.actId = asked.actId;
                                  ntf.stageId = static_cast<std::uint16_t>(asked.stageId);
                                  readable.FillConfig(ntf.config, 0);
                                  hostile.spoil(ntf.config);
                              }),
            FakeReplies::Answer(request, 699, [](PkgCS::CSPKGBody& body) {
                body.CSStageStartRes.result = 0;
                body.CSStageStartRes.battleId = 4242;
            })};
    });
    ChooseAndStart(3, {});
    ASSERT_TRUE(Heard(618)) << "the server accepted the start";
    // What an earlier stage left in the session and the record goes with none of it.
    VeyGame::RecordOperate::GetInstance()->insertMoveToVector(0, 1, 1, 1, 2);
    VeyGame::RecordOperate::GetInstance()->SetWinFlag(1);
    VeyGame::PuzzleGameData::GetInstance()->SetScore(5000);
    const std::size_t boxes = Boxes().size();
    testing::internal::CaptureStderr();
    mComp->StartPuzzleGame();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1u, std::count(said.begin(), said.end(), '\n')) << said;
    EXPECT_NE(std::string::npos, said.find("refuse")) << said;
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100013), Boxes().back().texts.at(0));
    EXPECT_TRUE(mComp->mWndStack.empty());
    for (int i = 0; i < 200 && (Loader().GetCurrentType() != VeyGame::LOAD_MAINWINDOW || Loader().IsScreened()); ++i) {
        Frames(1);
        ASSERT_NE(VeyGame::LOAD_PUZZLEGAME, Loader().GetCurrentType()) << "no level scene";
    }
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, Loader().GetCurrentType());
    // The report travels to the server on its own thread: wait for it to arrive.
    for (int i = 0; i < 60 && Sent(PkgCS::kCmdStageReportReq).empty(); ++i) Frames(1);
    const auto reports = Sent(PkgCS::kCmdStageReportReq);
    ASSERT_EQ(1u, reports.size());
    const PkgCS::CSStageReportReq& report = reports[0]->body.CSStageReportReq;
    EXPECT_EQ(0u, report.actId);
    EXPECT_EQ(3u, report.stageData.stageId);
    EXPECT_EQ(4242u, report.battleId);
    EXPECT_EQ(4242u, report.opRecord.initializeTime);
    EXPECT_EQ(0u, report.opRecord.winFlag) << "a lost play";
    EXPECT_EQ(0u, report.opRecord.opsCount);
    EXPECT_EQ(0u, report.stageData.score);
    EXPECT_EQ(report.stageData.startTime, report.stageData.endTime);
}

INSTANTIATE_TEST_SUITE_P(
    LevelStart, LevelStartHostileConfig,
    ::testing::Values(
        HostileConfig{"IceOfThree",
                      [](PkgCS::StageConfigNewData& c) { FakePackages::CopyText(c.board.cells[0].cell, "(C,3)"); }},
        HostileConfig{"BoxOfFive",
                      [](PkgCS::StageConfigNewData& c) { FakePackages::CopyText(c.board.cells[40].cell, "(E,5)"); }},
        HostileConfig{"NoRows", [](PkgCS::StageConfigNewData& c) { c.rowCount = 0; }},
        HostileConfig{"FewerCellsThanTheBoard", [](PkgCS::StageConfigNewData& c) { c.board.cellsCount = 1; }}),
    [](const ::testing::TestParamInfo<HostileConfig>& info) { return std::string(info.param.name); });

// A configuration refused only when the level scene starts (held past the level start) leaves the
// scene at once for the map, with the same message, instead of a level screen without a board.
TEST_F(LevelStart, ARefusalInTheLevelSceneReturnsToTheMap) {
    ChooseAndStart(3, {});
    ASSERT_TRUE(Heard(618));
    mComp->StartPuzzleGame();
    VeyGame::PuzzleGameData::GetInstance()->mBoardData.mRows = 0;
    const std::size_t boxes = Boxes().size();
    bool sawLevel = false;
    for (int i = 0;
         i < 400 && !(sawLevel && Loader().GetCurrentType() == VeyGame::LOAD_PUZZLEWINDOW && !Loader().IsScreened());
         ++i) {
        Frames(1);
        sawLevel = sawLevel || Loader().GetCurrentType() == VeyGame::LOAD_PUZZLEGAME;
    }
    EXPECT_TRUE(sawLevel);
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, Loader().GetCurrentType());
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100013), Boxes().back().texts.at(0));
    // The server hears that the stage it started ended unplayed.
    // The report travels to the server on its own thread: wait for it to arrive.
    for (int i = 0; i < 60 && Sent(PkgCS::kCmdStageReportReq).empty(); ++i) Frames(1);
    const auto reports = Sent(PkgCS::kCmdStageReportReq);
    ASSERT_EQ(1u, reports.size());
    EXPECT_EQ(3u, reports[0]->body.CSStageReportReq.stageData.stageId);
    EXPECT_EQ(0u, reports[0]->body.CSStageReportReq.opRecord.winFlag);
    EXPECT_EQ(0u, reports[0]->body.CSStageReportReq.opRecord.opsCount);
}

}  // namespace
}  // namespace LevelModeTest
