// The hub's level-mode stages: configurations, requests and the stage report.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "Entity/Component/AI/AIComponent.h"
#include "FakeGameServer.h"
#include "FakePackages.h"
#include "HubFixture.h"
#include "HubServerSupport.h"
#include "PlayerData.h"
#include "PuzzleMapConfig.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "TickManager.h"
#include "VeyGameConfig.h"

namespace HubTest {
namespace {

// Drives the hub's stage code with hand-built records and checks what ends up in the board data,
// the puzzle session, the level world and the events the fixture hears. A record goes in as a
// posted notification, as a direct call to a success or failure handler, or through the session as
// an answer to a sent request. The last test instead runs login, a configuration and a report
// against a fake server. The tests share singletons that set-up creates and tear-down destroys.
// Inside a test the steps build on each other, so moving or dropping one changes the counts and
// ids expected later.
class HubStage : public HubFixture {
protected:
    // The base set-up comes first because the steps after it already use the hub. The session is
    // reset since GetInstance may hand back one that is already filled. The connection flag
    // matters too: while it is off, a stage start returns -1 and sends nothing.
    void SetUp() override {
        HubFixture::SetUp();
        VeyGame::PlayerData::Create();
        VeyGame::TickManager::Create();
        VeyGame::PuzzleGameData::GetInstance()->Reset();
        LogInQuietly("PLAYER0001");
        Hub().SetNetConnect(true);
    }
    // The base tears down while the three singletons still exist. The two deleted by hand also get
    // their self pointer cleared, so the next test can't reach a freed object through it.
    void TearDown() override {
        HubFixture::TearDown();
        VeyGame::PuzzleGameData::Release();
        delete VeyGame::TickManager::self;
        VeyGame::TickManager::self = nullptr;
        delete VeyGame::PlayerData::self;
        VeyGame::PlayerData::self = nullptr;
    }
    // Refers into the session singleton, so a test sees each change at once, but the reference
    // must not outlive the session's release.
    static VeyGame::PuzzleBoardData& Board() { return VeyGame::PuzzleGameData::GetInstance()->mBoardData; }
    // Goes through the hub's player, so it can't be used once a test has set the player to null.
    static VeyGame::PuzzleSystem& Puzzle() { return Hub().GetPlayer()->GetPuzzleSystem(); }
    static void Cell(char* text, const char* value) { std::strcpy(text, value); }
    // The level world's configured small maps (no stages configured).
    static void SetSmallMaps(const std::vector<VeyGame::PuzzleBigMapItem>& maps) {
        // Loading comes before SetItems, so the maps given by the test are the last thing written
        // to the configuration.
        VeyGame::ConfigCenter::self->LoadConfig(0x80000);
        VeyGame::ConfigCenter::self->GetPuzzleMapConfig()->SetItems(maps, {});
    }
    // Answers the request through the session with the body it decodes for the record's command,
    // at the record's largest length.
    template <class Res>
    static void Answer(unsigned requestId, const Res& record) {
        using Arm = PkgCS::CSPKGBodyArm<Res>;
        auto body = std::make_unique<PkgCS::CSPKGBody>();
        // construct picks the body's arm for the command and must come before the copy, which
        // fills that arm. A failed ASSERT here leaves only this helper; the calling test runs on
        // with its request unanswered.
        ASSERT_EQ(0, body->construct(Arm::kCommand));
        // The body itself is not const, so writing through the cast is well defined.
        const_cast<Res&>(Arm::Of(*body)) = record;
        Session().HandleRequestResponse(requestId, Arm::kCommand, reinterpret_cast<unsigned char*>(body.get()),
                                        static_cast<unsigned>(Res::kMaxPackedSize));
    }
};

// Posts one full configuration and follows each group of fields into the board and the session. It
// then posts the same record with impossible sizes, to show that a refused configuration clears
// what the first one had filled in.
TEST_F(HubStage, ANewFormConfigurationFillsTheBoardAsALevelFileWould) {
    auto ntf = Make<PkgCS::CSStageConfigNewDataNtf>();
    ntf->actId = 3;
    ntf->stageId = 12;
    PkgCS::StageConfigNewData& config = ntf->config;
    config.configVersion = 44;
    config.rowCount = 9;
    config.columnCount = 7;
    config.board.cellsCount = 63;
    config.chessCount = 5;
    config.bossEntry = 8;
    config.score = {100, 200, 300};
    config.settings.settingsCount = 1;
    config.settings.settings[0] = {0, 0xFFFE};  // read as a signed 16-bit value
    config.conditions.conditionsCount = 2;
    // The two conditions show that the type decides how the values are read. Type 8 has its
    // subtype first and its target second, so {8, 2, 15} gives subtype 2 and value 15. Type 3 has
    // its target first and no subtype, so {3, 40, 0} gives value 40 and subtype -1.
    config.conditions.conditions[0] = {8, 2, 15};
    config.conditions.conditions[1] = {3, 40, 0};
    config.collectDrop.dropCount = 2;
    // Spawn places count from 1 in the record and from 0 on the board: row 3, column 4 of the
    // second point become 2 and 3. 0xFFFF stands for no place and arrives as -1, without being
    // shifted down to -2.
    config.collectDrop.points[0] = {1, 0xFFFF, 0xFFFF, 0, 0};
    config.collectDrop.points[1] = {2, 3, 4, 6, 7};
    config.collectDrop.conditions[1] = {5, 9};
    config.bossBullets.bulletCount = 1;
    config.bossBullets.bulletTypes[0] = 2;
    config.bossBullets.bulletParams[0] = 30;
    config.weekBossStatus = 900;
    Post(751, *ntf);

    EXPECT_EQ(12, Board().mStageId);
    EXPECT_EQ(3, Board().mActId);
    EXPECT_EQ(44, Board().mConfigStamp);
    EXPECT_EQ(9, Board().mRows);
    EXPECT_EQ(7, Board().mCols);
    // A page is square, with the smaller board side as its edge: 9 rows by 7 columns gives a 7 by
    // 7 page, while the board keeps its 9 rows.
    EXPECT_EQ(7, Board().mPageRows);
    EXPECT_EQ(7, Board().mPageCols);
    EXPECT_EQ(63u, Board().mCells.size());
    EXPECT_EQ((std::vector<std::int32_t>{100, 200, 300}), Board().mStarThresholds);
    ASSERT_EQ(1u, Board().mLevels.size());
    // 0xFFFE is 65534, and 65534 - 65536 = -2; a plain widening would have left 65534 here.
    EXPECT_EQ(-2, Board().mLevels[0].mValue);
    ASSERT_EQ(2u, Board().mPasses.size());
    EXPECT_EQ(15, Board().mPasses[0].mValue);
    EXPECT_EQ(2, Board().mPasses[0].mSubType);
    EXPECT_EQ(40, Board().mPasses[1].mValue);
    EXPECT_EQ(-1, Board().mPasses[1].mSubType);
    ASSERT_EQ(2u, Board().mCollectDrops.size());
    EXPECT_EQ(-1, Board().mCollectDrops[0].mSpawnRow);
    EXPECT_EQ(2, Board().mCollectDrops[1].mSpawnRow);
    EXPECT_EQ(3, Board().mCollectDrops[1].mSpawnCol);
    EXPECT_EQ(9, Board().mCollectDropTrigs[1].mMax);
    EXPECT_EQ(900, VeyGame::PuzzleGameData::GetInstance()->mWeekBossHealth);
    ASSERT_EQ(1u, VeyGame::PuzzleGameData::GetInstance()->mWeekBullets.size());
    EXPECT_EQ(30, VeyGame::PuzzleGameData::GetInstance()->mWeekBullets[0].mParam);

    // Sizes past the record's cells leave the board reset, whatever else the record holds.
    config.rowCount = 10;
    // 10 by 100 asks for 1000 cells while the record still says 63. Its two pass conditions are
    // still filled in as well, so the empty list checked below shows that the refusal drops them
    // too.
    config.columnCount = 100;
    Post(751, *ntf);
    EXPECT_TRUE(Board().mCells.empty());
    EXPECT_EQ(-1, Board().mRows);
    EXPECT_TRUE(Board().mPasses.empty());
}

// Checks that a contest configuration replaces the old boss skills instead of adding to them, and
// that the contest flag follows the kind of configuration received last.
TEST_F(HubStage, TheWeeklyContestsConfigurationStartsAFreshContestSessionWithTheBossSkills) {
    VeyGame::PuzzleGameData* session = VeyGame::PuzzleGameData::GetInstance();
    session->mWeekBossSkills.push_back({});  // left from an earlier stage
    auto ntf = Make<PkgCS::CSWeekMatchConfigDataNtf>();
    // Differs from the 4 in the configuration below, so the boss stage flag shows which of the two
    // was written last.
    ntf->value1 = 6;
    ntf->stageId = 31;
    ntf->config.rowCount = 7;
    ntf->config.columnCount = 7;
    ntf->config.board.cellsCount = 49;
    ntf->config.weekBossStatus = 500;
    ntf->config.value1 = 4;
    ntf->bossSkillsCount = 12;  // more than the record holds: the ten it has are read
    for (std::uint32_t i = 0; i < 10; ++i) {
        ntf->bossSkills[i].skillType = 100 + i;
        ntf->bossSkills[i].skillParams[9] = i;
    }
    Post(1294, *ntf);

    EXPECT_TRUE(session->mIsWeekGame);
    EXPECT_EQ(31, Board().mStageId);
    EXPECT_EQ(4, Board().mBossStageFlag)
        << "the configuration, decoded after the notice's own value, has the last word";
    EXPECT_EQ(49u, Board().mCells.size());
    EXPECT_EQ(500, session->mWeekBossHealth);
    // Exactly ten shows two things at once: the skill pushed at the start is gone, or there would
    // be eleven, and the count of 12 was cut to the array's size.
    ASSERT_EQ(10u, session->mWeekBossSkills.size());
    EXPECT_EQ(100, session->mWeekBossSkills[0].mType);
    EXPECT_EQ(9, session->mWeekBossSkills[9].mParams[9]);

    // A level-mode configuration afterwards leaves the contest.
    auto level = Make<PkgCS::CSStageConfigNewDataNtf>();
    level->config.rowCount = 7;
    level->config.columnCount = 7;
    level->config.board.cellsCount = 49;
    Post(751, *level);
    EXPECT_FALSE(session->mIsWeekGame);
}

// Each row is one configuration in the old form with the type and size it must give. A refused row
// must leave the board reset, even though the row before it may have filled it.
TEST_F(HubStage, OldFormBoardsTakeTheirTypeAndSizeFromTheBoardKind) {
    struct Row {
        std::uint16_t kind, soda, rows, columns, newRows;
        std::int32_t type, outRows, outColumns;  // outRows -1: refused, board reset
    };
    // Kind 2 keeps 7 by 7 of the 9 by 7 sent, and the soda flag turns 6 by 7 into 6 by 6 of type
    // 3. Kind 3 becomes type 4. Kind 1 takes 12 by 8 only if the new board's row count agrees: 12
    // passes, 11 is refused. 12 by 9 for kind 1 and 9 by 9 for kind 0 are refused for their size.
    const Row rows[] = {{2, 0, 9, 7, 0, 2, 7, 7},     {1, 0, 12, 8, 12, 1, 12, 8}, {3, 0, 10, 8, 10, 4, 10, 8},
                        {0, 1, 6, 7, 0, 3, 6, 6},     {0, 0, 8, 8, 0, 0, 8, 8},    {1, 0, 12, 9, 12, 0, -1, -1},
                        {1, 0, 12, 8, 11, 0, -1, -1}, {0, 0, 9, 9, 0, 0, -1, -1}};
    for (const Row& row : rows) {
        // Names the failing row in the test output: kind 2 with 9 by 7 reads 2097.
        SCOPED_TRACE(row.kind * 1000 + row.rows * 10 + row.columns);
        auto ntf = Make<PkgCS::CSStageGetConfigDataNtf>();
        ntf->stageId = 5;
        ntf->config.boardKind = row.kind;
        ntf->config.sodaFlag = row.soda;
        ntf->config.rowCount = row.rows;
        ntf->config.columnCount = row.columns;
        ntf->config.newBoard.rowCount = row.newRows;
        ntf->config.configVersion = 7;
        Post(693, *ntf);
        EXPECT_EQ(row.outRows, Board().mRows);
        EXPECT_EQ(row.outColumns, Board().mCols);
        if (row.outRows < 0) {
            EXPECT_TRUE(Board().mCells.empty());
            continue;
        }
        EXPECT_EQ(row.type, Board().mBoardType);
        // The page edge comes from the size sent, not the size kept; for the first row that is
        // min(9, 7) = 7.
        EXPECT_EQ(std::min<int>(row.rows, row.columns), Board().mPageCols);
        // Cells are made for the size kept, so the first row gives 7 * 7 = 49 and not the 63 of
        // the size sent.
        EXPECT_EQ(static_cast<std::size_t>(row.outRows * row.outColumns), Board().mCells.size());
        EXPECT_EQ(7, Board().mConfigStamp);
    }
}

// An area is a block of 30 stages, and a request locks it. Success leaves the lock on, so asking
// again costs nothing; a refusal takes it off, so the area can be fetched again. Areas are asked
// for one at a time, each answer sending the next request.
TEST_F(HubStage, RankAreasAreFetchedOnceAndStayLockedForTenMinutes) {
    SetSmallMaps({{1, "", 20, 0, 0}, {2, "", 20, 0, 0}});
    // The second map starts after the 20 stages of the first. Counting areas from 0, (21 - 1) / 30
    // = 0 and (40 - 1) / 30 = 1, so the fetch starts at stage 1, before the map's own first stage.
    Hub().ReqStageBestRank(0, 2);  // stages 21 to 40: areas 0 and 1
    ASSERT_EQ(1u, SentRequests(1205).size());
    EXPECT_EQ(1u, SentRequests(1205)[0].Body().CSStageGetSmallMapRankReq.firstStageId);
    EXPECT_EQ(30u, SentRequests(1205)[0].Body().CSStageGetSmallMapRankReq.stageCount);
    PkgCS::CSStageGetSmallMapRankRes reply;
    reply.construct();
    Answered(SentRequests(1205)[0].requestId);
    Hub().Stages().ReceivedStageBestRankResponse(reply, SentRequests(1205)[0].requestId);
    ASSERT_EQ(2u, SentRequests(1205).size());
    EXPECT_EQ(31u, SentRequests(1205)[1].Body().CSStageGetSmallMapRankReq.firstStageId);
    // A refused area unlocks; the fetch ends with 611 and 612.
    reply.result = 5;
    Answered(SentRequests(1205)[1].requestId);
    Hub().Stages().ReceivedStageBestRankResponse(reply, SentRequests(1205)[1].requestId);
    EXPECT_EQ((std::vector<std::int32_t>{611, 612}), PageIds());
    EXPECT_TRUE(Hub().Stages().IsRankAreaLocked(0));
    EXPECT_FALSE(Hub().Stages().IsRankAreaLocked(1));

    Hub().ReqStageBestRank(0, 2);
    ASSERT_EQ(3u, SentRequests(1205).size()) << "only the unlocked area again";
    EXPECT_EQ(31u, SentRequests(1205)[2].Body().CSStageGetSmallMapRankReq.firstStageId);
    reply.result = 0;
    Answered(SentRequests(1205)[2].requestId);
    Hub().Stages().ReceivedStageBestRankResponse(reply, SentRequests(1205)[2].requestId);
    Hub().ReqStageBestRank(0, 2);
    // Both areas are locked now, so the third call adds no request and the count stays at 3.
    EXPECT_EQ(3u, SentRequests(1205).size());

    // After 600 s of game time the area fetched last unlocks; clearing the ranks unlocks all.
    VeyGame::TickManager::self->Update(599.0f);
    EXPECT_TRUE(Hub().Stages().IsRankAreaLocked(1));
    VeyGame::TickManager::self->Update(2.0f);
    EXPECT_FALSE(Hub().Stages().IsRankAreaLocked(1));
    EXPECT_TRUE(Hub().Stages().IsRankAreaLocked(0));
    // The ranks belong to the level world and the locks to the hub's stage part, so clearing the
    // first has to reach the second. Otherwise area 0 would stay locked with no ranks to show.
    Puzzle().ClearRankInfo();
    EXPECT_FALSE(Hub().Stages().IsRankAreaLocked(0));
}

TEST_F(HubStage, TheRankAreasUnlockTimerGoesWithTheHub) {
    SetSmallMaps({{1, "", 20, 0, 0}});
    Hub().ReqStageBestRank(0, 1);
    ASSERT_EQ(1u, SentRequests(1205).size());
    // The timer is already there although no answer has come: it starts with the request. Being
    // the only one, it is also the one that begin() finds below.
    ASSERT_EQ(1u, VeyGame::TickManager::self->mTimers.size());
    VeyGame::GameNetHandler::Release();
    EXPECT_TRUE(VeyGame::TickManager::self->mTimers.begin()->second.done) << "the timer would call the released hub";
    // Past the 600 seconds, so the timer would be due. Release only marked it done and left it in
    // the map; this update removes it without calling into the released hub.
    VeyGame::TickManager::self->Update(601.0f);
    EXPECT_TRUE(VeyGame::TickManager::self->mTimers.empty());
}

// With 30 stages to an area, stage 70 falls in area (70 - 1) / 30 = 2, so three requests follow
// one another. Only the first is sent while the page is marked as asking; the others have to take
// the page over from the request before them.
TEST_F(HubStage, TheNextRankAreasAreAskedForThePageThatAskedForTheFirst) {
    SetSmallMaps({{1, "", 70, 0, 0}});  // stages 1 to 70: areas 0, 1 and 2
    {
        // The map page asks; it is not shown, so the messages of its requests are dropped.
        const VeyGame::PageAsking asking(VeyGame::LevelMapPanelType(1));
        Hub().ReqStageBestRank(0, 1);
    }
    ASSERT_EQ(1u, SentRequests(1205).size());
    PkgCS::CSStageGetSmallMapRankRes reply;
    reply.construct();
    // The first area's answer asks for the second, whose failure asks for the third.
    Answer(SentRequests(1205)[0].requestId, reply);
    ASSERT_EQ(2u, SentRequests(1205).size());
    // A time-out counts as the end of this area and the chain goes on, so one lost area does not
    // keep the following ones from being asked for.
    Hub().HandleCommonFailure(kZoErrTimeOut, SentRequests(1205)[1].requestId);
    ASSERT_EQ(3u, SentRequests(1205).size());
    Hub().HandleCommonFailure(kZoErrTimeOut, SentRequests(1205)[2].requestId);
    EXPECT_TRUE(Boxes().empty()) << "both messages are the map page's";
    // A request no page asked for shows its message.
    Hub().HandleCommonFailure(kZoErrTimeOut, Hub().ReqStageGetStageList(0));
    EXPECT_EQ(1u, Boxes().size());
}

TEST_F(HubStage, StageStartOfflineAndItsConfigurationVersion) {
    Hub().SetNetConnect(false);
    // Offline, the call returns -1 in place of a request id and still posts 618, so listeners hear
    // about the start without any answer from a server.
    EXPECT_EQ(-1, Hub().ReqStartPuzzleGame(0, 9, {}, false, -1));
    EXPECT_TRUE(SentRequests(698).empty());
    ASSERT_EQ(1u, mComponents.size());
    EXPECT_EQ(618, mComponents[0].id);
    mComponents.clear();

    Hub().SetNetConnect(true);
    // The board holds stage 9 of activity 0 with stamp 31. Starting that stage sends 31 as its
    // version; starting stage 10, which the board does not hold, sends 0.
    Board().mActId = 0;
    Board().mStageId = 9;
    Board().mConfigStamp = 31;
    // Two more than the request takes: the count sent is 20 and the rest are dropped.
    std::vector<int> items(22, 4);
    Hub().ReqStartPuzzleGame(0, 9, items, true, 2);
    Hub().ReqStartPuzzleGame(0, 10, {}, false, -1);
    // A copy, so it does not grow with later requests; the retry below has to be read through a
    // new call.
    const auto sent = SentRequests(698);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(31u, sent[0].Body().CSStageStartReq.configVersion);
    EXPECT_EQ(20u, sent[0].Body().CSStageStartReq.itemsCount);
    EXPECT_EQ(0u, sent[1].Body().CSStageStartReq.configVersion);

    auto reply = Make<PkgCS::CSStageStartRes>();
    reply->battleId = static_cast<std::uint32_t>(-5);
    reply->helpCount = 1;
    reply->helpSteps[0] = 3;
    Hub().Stages().StartPuzzleGameSuccess(*reply, sent[0].requestId);
    // The 32-bit id is widened with its sign: 4294967291 is read as -5 and then fills all 64 bits.
    EXPECT_EQ(static_cast<std::uint64_t>(-5), Hub().GetStageBattleId());
    EXPECT_EQ(3, VeyGame::PuzzleGameData::GetInstance()->mStageStartRes.mHelpItemStepList[0]);
    EXPECT_EQ(std::vector<std::int32_t>{618}, ComponentIds());
    reply->result = static_cast<std::uint32_t>(-106);
    Hub().Stages().StartPuzzleGameSuccess(*reply, sent[0].requestId);
    // Reading the ids also empties the list, so the 618 read before does not show up here. The
    // order counts: 620 goes out before 619.
    EXPECT_EQ((std::vector<std::int32_t>{620, 619}), ComponentIds());

    // A failed start offers a retry that sends the kept record again.
    Hub().Stages().StartPuzzleGameFailure(10001, sent[1].requestId);
    EXPECT_EQ(std::vector<std::int32_t>{619}, ComponentIds());
    ASSERT_EQ(1u, Boxes().size());
    Press();
    ASSERT_EQ(3u, SentRequests(698).size());
    // Stage 10 shows that the retry resends the record of the request that failed, not that of the
    // first start.
    EXPECT_EQ(10u, SentRequests(698)[2].Body().CSStageStartReq.stageId);
}

// A stamp names one purchase until its outcome is known. A timed-out request may still have
// reached the server, so the repeat must carry the same stamp; an answer, even a refusal, ends the
// purchase and clears it.
TEST_F(HubStage, PurchasesKeepTheirStampUntilTheServerAnswers) {
    Hub().ReqBuyPuzzleItem(0, 0, 3, 5);
    const std::uint64_t first = Hub().Stages().GetItemBuyStamp();
    EXPECT_NE(0u, first);
    Hub().HandleCommonFailure(10001, SentRequests(694)[0].requestId);  // timed out
    EXPECT_EQ(first, Hub().Stages().GetItemBuyStamp());
    Hub().ReqBuyPuzzleItem(0, 0, 3, 5);
    EXPECT_EQ(first, SentRequests(694)[1].Body().CSStageItemBuyReq.buyStamp);
    Hub().HandleCommonFailure(-4, SentRequests(694)[1].requestId);  // the server refused
    EXPECT_EQ(0u, Hub().Stages().GetItemBuyStamp());
    ClearBoxes();
    mComponents.clear();

    PkgCS::CSStageItemBuyRes bought;
    bought.construct();
    // Item and count, which event 644 passes on as its two numbers, in this order.
    bought.value1 = 3;
    bought.value2 = 5;
    Hub().Stages().BuyPuzzleItemSuccess(bought, 1);
    ASSERT_EQ(1u, mComponents.size());
    EXPECT_EQ(644, mComponents[0].id);
    EXPECT_EQ((std::vector<int>{3, 5}), mComponents[0].ints);
    mComponents.clear();

    // The step purchase and the random item keep theirs in the level world.
    Hub().ReqBuyPuzzleStep(0, 0, 0);
    const std::uint64_t step = Puzzle().mStepBuyStamp;
    EXPECT_NE(0u, step);
    PkgCS::CSStageDiamondBuyStepRes steps;
    steps.construct();
    steps.value3 = 250;
    Hub().Stages().BuyPuzzleStepSuccess(steps, 1);
    EXPECT_EQ(0u, Puzzle().mStepBuyStamp);
    EXPECT_EQ(250, Puzzle().mTimePurchaseValue) << "the time a purchase gives, per mille of the limit";
    EXPECT_EQ(std::vector<std::int32_t>{646}, ComponentIds());
    // The level world's own purchase path counts it too and tells only the AI components.
    std::vector<std::int32_t> aiHeard;
    auto* ai = new Talum::Entity(902, "ai", nullptr);
    ai->AddComponent(new Talum::AIComponent());
    // Shares an entity with an AI component, so it hears what is sent to AI components alone,
    // while the fixture's own list shows whether others were told.
    ai->AddComponent(new TalumTest::EventProbe([&](Talum::Event* event) { aiHeard.push_back(event->mID); }));
    ASSERT_TRUE(Entities().AddEntity(ai));
    // Read beforehand because the server's answer above may already have been counted; only the
    // step of one matters.
    const int counted = Puzzle().mBuyTimes;
    Hub().BuyPuzzleStepSuccess();
    EXPECT_EQ(counted + 1, Puzzle().mBuyTimes);
    EXPECT_EQ(std::vector<std::int32_t>{646}, aiHeard);
    EXPECT_TRUE(ComponentIds().empty());

    mPages.clear();
    Hub().ReqGetStageRandomItem();
    const std::uint64_t random = Puzzle().mRandomItemStamp;
    PkgCS::CSStageRandomItemRes item;
    item.construct();
    item.result = static_cast<std::uint32_t>(-3);
    Hub().Stages().GetStageRandomItemSuccess(item, 1);
    EXPECT_EQ((std::vector<std::int32_t>{287, 766}), PageIds());
    // Here a refusal keeps the stamp, unlike the refused item purchase above; only the success
    // below clears it.
    EXPECT_EQ(random, Puzzle().mRandomItemStamp);
    item.result = 0;
    Hub().Stages().GetStageRandomItemSuccess(item, 1);
    EXPECT_EQ(0u, Puzzle().mRandomItemStamp);
}

// Fills the session beyond what the record can hold, sends it in both ways and compares the packed
// fields. The answers are then fed in by hand.
TEST_F(HubStage, TheStageReportCarriesTheSessionCappedToTheRecordsBounds) {
    VeyGame::PuzzleGameData& session = *VeyGame::PuzzleGameData::GetInstance();
    VeyGame::SafeData& safe = *session.GetSafeData();
    safe.mStageId = 17;
    safe.mScore = 4200;
    // The index is the gift's id less one, and unused gifts are skipped: slots 1 and 4 are packed
    // next to each other as ids 2 and 5.
    safe.mUsedGiftItems[1] = 2;
    safe.mUsedGiftItems[4] = 1;
    safe.mTimeBonusNum = 30;
    safe.mStepBonusNum = 12;
    // Nine conditions for a record that takes eight. Only type 8 sends its subtype: the first
    // gives 1 and 10, while the second, {3, 1, 11}, gives 11 and 0.
    for (int i = 0; i < 9; ++i) safe.mPassConditionInfos.push_back({i == 0 ? 8 : 3, 1, 10 + i});
    VeyGame::RecordOperate& record = *VeyGame::RecordOperate::GetInstance();
    record.ClearRecord();
    for (int i = 0; i < 201; ++i) record.insertMoveToVector(0, i % 9, 1, 2, 3);
    record.mBuyFiveStepExtraPower[0] = 7;
    // Wider than the report's field: the low 32 bits, 9, are what gets sent.
    Hub().SetStageBattleId(0x100000009ull);

    Hub().ReqStageReport();
    Hub().SendStageReportWithoutResHandle();
    const auto sent = SentRequests(687);
    ASSERT_EQ(2u, sent.size()) << "both reports pack";
    const PkgCS::CSStageReportReq& handled = sent[0].Body().CSStageReportReq;
    EXPECT_EQ(9u, handled.battleId);
    EXPECT_EQ(17u, handled.stageData.stageId);
    EXPECT_EQ(2u, handled.giftCount);
    EXPECT_EQ(2u, handled.giftIds[0]);
    EXPECT_EQ(2u, handled.giftCounts[0]);
    EXPECT_EQ(5u, handled.giftIds[1]);
    // The time bonus sent includes the step bonus, 30 + 12 = 42, and the step bonus also goes out
    // on its own as 12.
    EXPECT_EQ(42u, handled.checkData.timeBonus);
    EXPECT_EQ(12u, handled.checkData.stepBonus);
    EXPECT_EQ(8u, handled.conditions.conditionsCount);
    EXPECT_EQ(1u, handled.conditions.conditions[0].value1);
    EXPECT_EQ(10u, handled.conditions.conditions[0].value2);
    EXPECT_EQ(11u, handled.conditions.conditions[1].value1);
    EXPECT_EQ(0u, handled.conditions.conditions[1].value2);
    EXPECT_EQ(200u, handled.opRecord.opsCount);
    // The two ways of reporting differ here: the handled report leaves the extra powers out, the
    // one without a handler sends all three.
    EXPECT_EQ(0u, handled.opRecord.buyFiveStepExtraPowerCount);
    const PkgCS::CSStageReportReq& quiet = sent[1].Body().CSStageReportReq;
    EXPECT_EQ(3u, quiet.opRecord.buyFiveStepExtraPowerCount);
    EXPECT_EQ(7u, quiet.opRecord.buyFiveStepExtraPower[0]);

    PkgCS::CSStageReportRes reply;
    reply.construct();
    reply.result = 6;
    Hub().StageReport().ReceivStageReportResponse(reply, sent[0].requestId);
    Hub().StageReport().StageReportFailure(10001, sent[0].requestId);
    ASSERT_EQ(2u, mComponents.size());
    EXPECT_EQ(661, mComponents[0].id);
    // The first number tells the causes apart: 0 for a refusal by the server, with its result, and
    // 1 for a request that failed, with the error code.
    EXPECT_EQ((std::vector<int>{0, 6}), mComponents[0].ints);
    EXPECT_EQ((std::vector<int>{1, 10001}), mComponents[1].ints);
    mComponents.clear();
    reply.result = 0;
    reply.firstPass = 1;
    Hub().StageReport().ReceivStageReportResponse(reply, sent[0].requestId);
    EXPECT_EQ(std::vector<std::int32_t>{660}, ComponentIds());
    // The report belongs to the stage being played; an activity map hides its first pass.
    EXPECT_TRUE(Puzzle().IsStageFirstPass(Puzzle().mCurStageID.stageId));
}

// Feeds in the remaining replies and notifications one by one and checks the level world or the
// event each should cause. The lists are emptied between groups, since the checks go by position
// and count.
TEST_F(HubStage, RepliesAndNotificationsReachTheLevelWorld) {
    VeyGame::ConfigCenter::self->LoadConfig(0x8);  // the level tables, empty in the fixture
    auto items = Make<PkgCS::CSStageItemDataNtf>();
    items->itemsCount = 1;
    items->items[0].itemId = 4;
    items->items[0].value1 = 700101;  // the item's name
    // Has to come before the item is used: the refusal below takes the item's name, Hammer, from
    // this data.
    Post(690, *items);

    PkgCS::CSStageItemUseRes use;
    use.construct();
    use.propId = 4;
    use.result = static_cast<std::uint32_t>(-133);
    Hub().Stages().UsePuzzleItemSuccess(use, 1);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Not enough Hammer", Boxes()[0].texts[0]);
    use.result = 0;
    Hub().Stages().UsePuzzleItemSuccess(use, 1);
    ASSERT_EQ(2u, mComponents.size());
    EXPECT_EQ(623, mComponents[0].id);
    EXPECT_EQ(621, mComponents[1].id);
    // The event carries a pointer into the reply itself, so a listener may use it only as long as
    // the reply lives.
    EXPECT_EQ(static_cast<void*>(&use.propId), mComponents[1].data);
    mComponents.clear();

    auto changed = Make<PkgCS::CSStageChangedNtf>();
    changed->stagesCount = 1;
    changed->stages[0].stageId = 5;
    changed->stages[0].score = 800;
    Post(689, *changed);
    auto act = Make<PkgCS::CSActStageActStageChangedNtf>();
    act->actStage.actId = 3;
    act->actStage.stagesCount = 1;
    act->actStage.stages[0].stageId = 7;
    act->actStage.stages[0].stars = 2;
    Post(1254, *act);
    PkgCS::StageData stage{};
    // Stages are found by activity and stage together. World stages use activity 0, so {0, 5} and
    // {3, 7} come from the two different notices.
    ASSERT_TRUE(Puzzle().GetStageData({0, 5}, stage));
    EXPECT_EQ(800u, stage.score);
    ASSERT_TRUE(Puzzle().GetStageData({3, 7}, stage));
    EXPECT_EQ(2u, stage.stars);

    SetSmallMaps({{1, "", 20, 0, 0}, {2, "", 20, 0, 0}});
    auto maps = Make<PkgCS::CSStageBigMapCfgNtf>();
    maps->smallMapsCount = 1;
    // Matched by id, not by position: the notice's first entry changes the second map, whose stage
    // count goes from 20 to 9.
    maps->smallMaps[0].smallMapId = 2;
    maps->smallMaps[0].value1 = 9;
    maps->smallMaps[0].value2 = 24;
    Post(700, *maps);
    EXPECT_EQ(9, Puzzle().GetPuzzleBigMapItems()[1].stageCount);
    EXPECT_EQ(24, Puzzle().GetPuzzleBigMapItems()[1].value1);

    PkgCS::CSStageGetStageRankRes rank;
    rank.construct();
    rank.stageId = 5;
    rank.ranksCount = 2;
    Hub().Stages().ReceivStageGetStageRankResponse(rank, 1);
    ASSERT_NE(nullptr, Puzzle().GetStageRank({0, 5}));
    EXPECT_EQ(2u, Puzzle().GetStageRank({0, 5})->ranksCount);
    ASSERT_EQ(1u, mComponents.size());
    EXPECT_EQ(610, mComponents[0].id);
    EXPECT_EQ(std::vector<int>{5}, mComponents[0].ints);
    mComponents.clear();

    mPages.clear();
    PkgCS::CSStageSmallMapUnlockRes unlock;
    unlock.construct();
    Hub().Stages().ReqUnlockSmallMapSuccess(unlock, 1);
    unlock.result = 4;
    Hub().Stages().ReqUnlockSmallMapSuccess(unlock, 1);
    // The level world tells the pages: unlocked, then refused with the code.
    ASSERT_EQ(2u, mPages.size());
    EXPECT_EQ(652, mPages[0].id);
    EXPECT_EQ(653, mPages[1].id);
    EXPECT_EQ(std::vector<int>{4}, mPages[1].ints);
    mPages.clear();

    // Short information: 654 for an activity, 658 for the world, 659 after a refusal.
    PkgCS::CSStageGetSimpleInfoRes info;
    info.construct();
    info.actId = 2;
    Hub().Stages().ReqStageSimpleInfoSuccess(info, 1);
    info.actId = 0;
    Hub().Stages().ReqStageSimpleInfoSuccess(info, 1);
    info.result = 3;
    Hub().Stages().ReqStageSimpleInfoSuccess(info, 1);
    EXPECT_EQ((std::vector<std::int32_t>{654, 658, 659}), ComponentIds());

    // Tickets: bought, full (-202), refused; every answer clears the stamp.
    for (const auto& row : {std::pair<std::int32_t, std::int32_t>{0, 649}, {-202, 651}, {7, 650}}) {
        Hub().BuyActivityTicketsReq(3, 2);
        EXPECT_NE(0u, Puzzle().mTicketBuyStamp);
        PkgCS::CSActStageDiamondBuyTicketRes tickets;
        tickets.construct();
        // The result field is unsigned, so -202 travels as 4294967094 and has to be read back as
        // signed to be told from an ordinary refusal.
        tickets.result = static_cast<std::uint32_t>(row.first);
        Hub().Stages().BuyActivityTicketsSuccess(tickets, 1);
        EXPECT_EQ(0u, Puzzle().mTicketBuyStamp);
        EXPECT_EQ(std::vector<std::int32_t>{row.second}, ComponentIds());
    }

    // Star-reward boxes: 664 when opened; 665 with the code and message 100013 when refused.
    mPages.clear();
    ClearBoxes();
    PkgCS::CSStageSmallMapGiftBagGetRes gift;
    gift.construct();
    Hub().Stages().ReqOpenStarRewardGiftSuccess(gift, 1);
    gift.result = 5;
    Hub().Stages().ReqOpenStarRewardGiftSuccess(gift, 1);
    ASSERT_EQ(2u, mPages.size());
    EXPECT_EQ(664, mPages[0].id);
    EXPECT_EQ(665, mPages[1].id);
    EXPECT_EQ(std::vector<int>{5}, mPages[1].ints);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(100013), Boxes()[0].texts[0]);

    // Without a player the level-world rows change nothing and the random item sends nothing.
    Hub().SetPlayer(nullptr);
    Post(689, *changed);
    Post(700, *maps);
    EXPECT_EQ(0u, Hub().ReqGetStageRandomItem());
}

// Takes the same paths over a real local connection, so packing, sending and unpacking are covered
// as well. PumpUntil runs the client until a condition holds, and each wait must succeed before
// the next step starts.
TEST_F(HubStage, AConfigurationAndAReportTravelThroughTheFakeServer) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.UseLoginSequence(FakeGameServer::LoginSequence{});
    std::mutex lock;
    PkgCS::CSStageReportReq seen{};
    server.SetReply(687, [&](const PkgCS::CSPKG& request) {
        {
            // The server may run this reply on its own thread, so the copy is guarded here and
            // again where the test reads it.
            std::lock_guard<std::mutex> hold(lock);
            seen = request.body.CSStageReportReq;
        }
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(688, request.head.sequence, request.head.openId,
                                   [](PkgCS::CSPKGBody& body) { body.CSStageReportRes.result = 0; })}};
    });
    LoginFlow flow;
    Session().mCallBack = &flow;
    Session().SetHostInfoVec({ZoHostInfo("127.0.0.1", server.Port(), 20)});
    Session().mOpenId = "PLAYER0001";
    Session().Login();
    // Login has to be finished before the server sends the configuration.
    ASSERT_TRUE(PumpUntil([&] { return Hub().GetBaseInfoFlag(1); }));

    server.Send(FakePackages::Package(751, 0, "PLAYER0001", [](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageConfigNewDataNtf& ntf = body.CSStageConfigNewDataNtf;
        ntf.stageId = 21;
        ntf.config.rowCount = 9;
        ntf.config.columnCount = 7;
        ntf.config.board.cellsCount = 63;
        ntf.config.configVersion = 5;
    }));
    // The board starts out reset, so 63 cells can only come from this configuration.
    ASSERT_TRUE(PumpUntil([&] { return Board().mCells.size() == 63u; }));
    EXPECT_EQ(21, Board().mStageId);
    EXPECT_EQ(5, Board().mConfigStamp);

    VeyGame::PuzzleGameData::GetInstance()->GetSafeData()->mStageId = 21;
    VeyGame::RecordOperate::GetInstance()->ClearRecord();
    VeyGame::RecordOperate::GetInstance()->insertMoveToVector(0, 1, 2, 1, 3);
    // Drops whatever was heard during login, so the 660 awaited below belongs to this report.
    mComponents.clear();
    Hub().ReqStageReport();
    ASSERT_TRUE(PumpUntil([&] {
        return std::any_of(mComponents.begin(), mComponents.end(), [](const Heard& e) { return e.id == 660; });
    }));
    {
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_EQ(21u, seen.stageData.stageId);
        ASSERT_EQ(1u, seen.opRecord.opsCount);
        EXPECT_EQ(3u, seen.opRecord.ops[0].toCol);
    }
    // The callback object is a local, so the session must let go of it before the test returns;
    // doing so before Close also keeps closing from calling it.
    Session().mCallBack = nullptr;
    Session().Close(true);
}

}  // namespace
}  // namespace HubTest
