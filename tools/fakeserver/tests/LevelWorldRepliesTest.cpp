// The fake game server's level world: the shipped sample's world read whole, the readable stages
// read as the server sends them, the log-in pushes and every reply of the set over a loopback client.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FakeServerTestSupport.h"
#include "Ledger.h"
#include "ProtocolTestSupport.h"
#include "ReadableStage.h"
#include "SampleData.h"
#include "SampleServerFixture.h"

namespace {

using FakeServerTest::Bytes;
using FakeServerTest::Packages;

// Goes up three levels from the default sample folder and down into testdata, joining plain text
// without resolving the "..". The stage files are found only while the sample folder keeps its
// depth in the tree; moving it breaks each test that loads a stage through here.
std::string StagePath(const std::string& name) {
    return SampleData::DefaultFolder() + "/../../../testdata/removelogic/" + name;
}

// The shipped sample, its level world included.
class LevelWorldServer : public FakeServerTest::SampleServer {};

// The login set's base information and old activities, then the level world, then the achievement leaders.
// The activity centre's heads, the daily quests and the gift boxes (activity.json) come next, then the
// held stage items (253), then the PvP configuration, the match configurations and the red money.
const std::vector<std::uint32_t> kLogInPushes = {253,  762,  700,  689,  253,  1217, 1217, 1200, 1220, 1202, 1263,
                                                 1266, 1253, 1251, 1258, 1259, 900,  718,  256,  752,  1262, 1262,
                                                 733,  734,  735,  732,  253,  474,  437,  441,  438};

// Works in two halves: the shipped folder must load and show known figures, then a table of small
// faulty texts must each be refused with a message naming the exact key. A change to the shipped
// levelworld.json usually means changing the first half, and often the log-in test too.
TEST(LevelWorldSample, TheShippedWorldReadsWholeAndBadOnesAreRefused) {
    SampleData data;
    std::string error;
    // An ASSERT, since the lines below read the loaded world; after a failed load they would index
    // lists that may be empty. The loader's own message is printed with the failure.
    ASSERT_TRUE(data.Load(SampleData::DefaultFolder(), &error)) << error;
    const SampleLevelWorld& w = data.levelWorld;
    ASSERT_EQ(3u, w.smallMaps.size());
    // The sum is 37, the last stage of the world. Later tests lean on it: summaries arrive as 20 +
    // 17, and a request for stages 30 to 45 yields only 8.
    EXPECT_EQ(10u + 12u + 15u, w.smallMaps[0].stages + w.smallMaps[1].stages + w.smallMaps[2].stages);
    // Five records on map 1, and one- and two-star stages on maps 2 and 3 for the collect-stars page.
    ASSERT_EQ(11u, w.stages.size());
    // Reads the last record, so it also holds the file to listing stage 30 at the end. That is the
    // record the log-in test expects as the player's top stage.
    EXPECT_EQ(30u, w.stages.back().id);
    EXPECT_EQ(1u, w.stages.back().stars);
    EXPECT_EQ(6u, w.activity.id);
    EXPECT_EQ("1.0.0.0", w.activity.clientVersion);
    EXPECT_EQ(3u, w.starBoxes[0].boxes.size());

    // Each row pairs a faulty text with the beginning of the message it must give. The messages
    // name the file, the path to the key and, for lists, the index, as in starBoxes[0].boxes[0],
    // so renaming a key or rewording a message shows up here.
    const struct {
        const char* text;
        const char* error;
    } rows[] = {
        {R"({"smallMap": []})", "levelworld.json: levelWorld.smallMap is not a known key"},
        {R"({"stages": [{"id": 1, "stars": 4}]})", "levelworld.json: levelWorld.stages: stage 1 needs"},
        {R"({"unlock": "maybe"})", "levelworld.json: levelWorld.unlock must be"},
        {R"({"resultShares": {"exceed": "later"}})", "levelworld.json: levelWorld.resultShares: exceed and showoff"},
        {R"({"starBoxes": [{"map": 1, "boxes": [{"id": 1, "items": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}]}]}]})",
         "levelworld.json: levelWorld.starBoxes[0].boxes[0].items must be a list of at most 4"},
        {R"({"activity": {"limits": [1, 2, 3, 4]}})", "levelworld.json: levelWorld.activity.limits must be a list"},
        {R"({"stageReport": {"bossFailReason": 6}})", "levelworld.json: levelWorld.stageReport.bossFailReason must be"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // A new object for each row, so that nothing a previous text left behind can hide or cause
        // a failure.
        SampleData bad;
        std::string why;
        EXPECT_FALSE(bad.LoadText("levelworld.json", row.text, &why));
        // find gives 0 only when the message starts with the expected text, so a row may stop
        // before the end of the message. A message that holds the text further on, or not at all,
        // fails and is printed.
        EXPECT_EQ(0u, why.find(row.error)) << why;
        // A refused text must leave the world without maps, even where the fault lies in another
        // key, such as activity or stageReport.
        EXPECT_TRUE(bad.levelWorld.smallMaps.empty());
    }
}

// Loads three stage files, each for what the others lack: time_stage.txt for the full set of
// fields, soda_digger_stage.txt for the soda line and a key with its value, guide_stage.txt for
// the guide's name. Faulty boards follow.
TEST(LevelWorldSample, ReadableStagesReadAsTheServerSendsThem) {
    ReadableStage time;
    std::string error;
    ASSERT_TRUE(time.Load(StagePath("time_stage.txt"), &error)) << error;
    EXPECT_EQ(9, time.rows);
    EXPECT_EQ(9, time.columns);
    EXPECT_EQ(6, time.chessCount);
    EXPECT_EQ(2, time.boardType);
    ASSERT_EQ(1u, time.settings.size());
    EXPECT_EQ(1, time.settings[0].key);
    EXPECT_EQ(60, time.settings[0].value);
    ASSERT_EQ(1u, time.conditions.size());
    EXPECT_EQ(5, time.conditions[0].type);
    EXPECT_EQ(3000u, time.conditions[0].value1);
    EXPECT_EQ(8000u, time.scores[2]);
    // One entry per cell of the board, 9 rows by 9 columns. An ASSERT, because the next line reads
    // the first entry.
    ASSERT_EQ(81u, time.cells.size());
    // A cell stays one string even with two bracketed parts; the parser does not split it into
    // layers. The stage start test compares such strings one by one with what the server sends.
    EXPECT_EQ("(A,0)(F,0)", time.cells[0]);

    ReadableStage soda;
    ASSERT_TRUE(soda.Load(StagePath("soda_digger_stage.txt"), &error)) << error;
    EXPECT_EQ(3, soda.boardType);
    EXPECT_EQ(5, soda.sodaLine);
    ASSERT_EQ(1u, soda.conditions.size());
    EXPECT_EQ(8, soda.conditions[0].type);
    EXPECT_EQ(0u, soda.conditions[0].value1);  // the key
    EXPECT_EQ(2u, soda.conditions[0].value2);  // the value

    ReadableStage guide;
    ASSERT_TRUE(guide.Load(StagePath("guide_stage.txt"), &error)) << error;
    EXPECT_EQ("NewGuide_1", guide.newGuide);

    // A board the record cannot hold, or none, is refused; a short row leaves empty cells.
    ReadableStage bad;
    // 40 by 40 is more than the record can carry, so Parse must say no instead of cutting the
    // board down.
    EXPECT_FALSE(bad.Parse("GRID|40|40\n", &error));
    // Scores alone give no board size, so a text without a GRID line is refused too.
    EXPECT_FALSE(bad.Parse("SCORE|1|2|3\n", &error));
    // One row of two columns with a single cell written: the missing second cell becomes "NULL",
    // so the list still holds 1 x 2 entries. The same object was refused twice just before, so
    // this also shows that a failed Parse leaves no cells in the next result.
    ASSERT_TRUE(bad.Parse("GRID|1|2\nROW1|(A,0)\n", &error));
    EXPECT_EQ((std::vector<std::string>{"(A,0)", "NULL"}), bad.cells);
    // A missing file is reported through the return value, as a faulty text is.
    EXPECT_FALSE(ReadableStage().Load(StagePath("missing.txt"), &error));
}

// Reads the pushes by their place in kLogInPushes, so p[2] is the 700 and p[5] and p[6] are the
// two 1217s. A push added or moved in that list shifts the indexes after it, and they must be
// changed along with it.
TEST_F(LevelWorldServer, TheLogInPushesFillTheLevelWorld) {
    const Packages p = LogIn(kLogInPushes.size());
    // Must stop the test on a difference: with one push too few or out of order, the indexes below
    // would reach past the end or read the body of another command.
    ASSERT_EQ(kLogInPushes, Commands(p));

    const PkgCS::CSStageBigMapCfgNtf& maps = p[2]->body.CSStageBigMapCfgNtf;
    ASSERT_EQ(3, maps.smallMapsCount);
    EXPECT_EQ(2u, maps.smallMaps[1].smallMapId);
    EXPECT_EQ(12u, maps.smallMaps[1].value1);
    EXPECT_EQ(24u, maps.smallMaps[1].value2);

    const PkgCS::CSStageChangedNtf& stages = p[3]->body.CSStageChangedNtf;
    ASSERT_EQ(11, stages.stagesCount);
    EXPECT_EQ(2u, stages.stages[2].stars);
    // The tenth record is stage 24, because records exist only for stages that have been played. A
    // record's place in the list is not its stage number, so look it up by stageId.
    EXPECT_EQ(24u, stages.stages[9].stageId);

    // An attribute's keyword tells which member of value is filled. In this file 23 goes with
    // maxstageinfo, 24 with stageitemdata, 30 with stagerandomitem and 10 with statusmark; reading
    // another member than the keyword's gives meaningless numbers.
    const PkgCS::attribute& attrs = p[4]->body.CSAttributeNtf.attribute;
    ASSERT_EQ(1, attrs.attrCount);
    EXPECT_EQ(23u, attrs.attrs[0].keyword);
    // The highest record, stage 30 of map 3, with its score; the three maps reached.
    EXPECT_EQ(30u, attrs.attrs[0].value.maxstageinfo.maxStageId);
    EXPECT_EQ(3u, attrs.attrs[0].value.maxstageinfo.stageFlagCount);
    EXPECT_EQ(2100u, attrs.attrs[0].value.maxstageinfo.value1);

    // Summaries of every stage of the world, twenty a push, from the readable stages.
    const PkgCS::CSStageGetSimpleInfoNtf& first = p[5]->body.CSStageGetSimpleInfoNtf;
    const PkgCS::CSStageGetSimpleInfoNtf& second = p[6]->body.CSStageGetSimpleInfoNtf;
    // 37 stages at twenty a push make one full push and one of 17. The last entry, index 16 of the
    // second, is therefore stage 20 + 16 + 1 = 37.
    ASSERT_EQ(20, first.stagesCount);
    ASSERT_EQ(17, second.stagesCount);
    EXPECT_EQ(37u, second.stages[16].stageId);
    // Summaries run without gaps from stage 1, so index i of the first push is stage i + 1: the
    // time-limit board at index 3 is stage 4, and the boss at index 4 is stage 5, the one the
    // report test loses on purpose.
    const PkgCS::StageSimpleInfo& guide = first.stages[0];
    EXPECT_EQ(1, guide.value1) << "the guide flag";
    EXPECT_EQ(0, guide.value3);
    EXPECT_EQ(2000u, guide.score.twoStarScore);
    ASSERT_EQ(2, guide.conditions.conditionsCount);
    EXPECT_EQ(6, guide.conditions.conditions[1].type);
    EXPECT_EQ(2, first.stages[3].value3) << "a time-limit board";
    EXPECT_EQ(3000u, first.stages[3].score.oneStarScore);
    EXPECT_EQ(7u, first.stages[4].value2) << "the boss stage";
    EXPECT_EQ(0, first.stages[1].value1);

    const PkgCS::CSStageBossCfgNtf& bosses = p[7]->body.CSStageBossCfgNtf;
    ASSERT_EQ(1, bosses.bossesCount);
    // The same 7 stands in stage 5's summary above and in the bossEntry of its stage start: it
    // links a stage to its entry in this push, so the three must change together.
    EXPECT_EQ(7u, bosses.bosses[0].value1);
    EXPECT_EQ(5000u, bosses.bosses[0].value3);
    EXPECT_STREQ("Grumbler", bosses.bosses[0].bossName);

    const PkgCS::CSStageSmallMapGiftBagDetailCfgNtf& details = p[8]->body.CSStageSmallMapGiftBagDetailCfgNtf;
    ASSERT_EQ(6, details.detailsCount);
    EXPECT_EQ(101u, details.details[0].smallMapId) << "the box id";
    EXPECT_EQ(1u, details.details[0].value1) << "its map";
    EXPECT_EQ(10u, details.details[0].value2) << "its stars";
    EXPECT_EQ(2u, details.details[0].rewardCount);
    const PkgCS::CSStageSmallMapGiftBagNtf& states = p[9]->body.CSStageSmallMapGiftBagNtf;
    ASSERT_EQ(2, states.giftBagsCount);
    // Map 1 has three boxes, one of them ready to open and none opened yet. The command test
    // relies on that single ready box: its first request succeeds and its second is refused.
    EXPECT_EQ(3u, states.giftBags[0].value1);
    EXPECT_EQ(1u, states.giftBags[0].value2);
    EXPECT_EQ(0u, states.giftBags[0].value3);
    EXPECT_EQ(6u, p[10]->body.CSStageSmallMapActGiftBagDetailCfgNtf.details[0].value1);
    // The smallMapId field carries the activity's id here, not a map. The request that opens an
    // activity box, 1264, puts the same 6 in its own smallMapId.
    EXPECT_EQ(6u, p[11]->body.CSStageSmallMapActGiftBagNtf.giftBags[0].smallMapId);

    const PkgCS::StageActCfg& act = p[12]->body.CSActStageActDataNtf.acts[0];
    EXPECT_EQ(6u, act.actId);
    EXPECT_EQ(5u, act.value1);
    ASSERT_EQ(2, act.clientVersionsCount);
    EXPECT_STREQ("1.0.0.0", act.clientVersions[1].clientVersion);
    // The 15 is the activity's stage count as well: the summaries of activity 6 and the rewards
    // below have 15 entries, and a report of stage 16 counts as past its end.
    EXPECT_EQ(15u, act.clientVersions[1].value1);
    const PkgCS::actstageinfo& list = p[13]->body.CSActStageGetActStageListNtf.actStage;
    EXPECT_EQ(6, list.actId);
    EXPECT_EQ(1, list.value1);
    // The activity coins. A won activity stage sends this list again and must leave the 30 as it
    // was.
    EXPECT_EQ(30, list.value2);
    EXPECT_EQ(2, list.stagesCount);
    // The shop score every stage of the activity pays by its stars.
    const PkgCS::CSActStageRewardCfgNtf& scores = p[14]->body.CSActStageRewardCfgNtf;
    // One entry per stage of the activity, so index 2 is stage 3. Its three values are what one,
    // two and three stars pay: 10, 20 and 30. The activity test wins this very stage with three
    // stars and expects the last of them.
    ASSERT_EQ(15u, scores.rewardsCount);
    EXPECT_EQ(6u, scores.rewards[2].value1);
    EXPECT_EQ(3u, scores.rewards[2].value2);
    EXPECT_EQ((std::vector<std::uint32_t>{10, 20, 30}),
              std::vector<std::uint32_t>(scores.rewards[2].values, scores.rewards[2].values + 3));

    const PkgCS::CSOperaActivityInfoNtf& discounts = p[15]->body.CSOperaActivityInfoNtf;
    ASSERT_EQ(3, discounts.activityCount);
    EXPECT_EQ(114u, discounts.activities[0].activityType);
    EXPECT_EQ(110u, discounts.activities[2].activityType) << "half price on the hammer's first pack";
    EXPECT_EQ(1u, discounts.activities[0].value5);
    const PkgCS::CSLoginCfgDataNtf& config = p[16]->body.CSLoginCfgDataNtf;
    ASSERT_EQ(4, config.configCount);
    EXPECT_EQ(7u, config.configs[2].configType);
    EXPECT_EQ(600u, config.configs[2].intValue);
    // The held stage items (item 2 twice, of the tools two hammers and no special piece) and
    // stage random item (none).
    const PkgCS::attribute& held = p[26]->body.CSAttributeNtf.attribute;
    // Both kinds of held items travel in one push, items first, so the indexes of attrs below
    // depend on that order as well as on the count.
    ASSERT_EQ(2u, held.attrCount);
    EXPECT_EQ(24u, held.attrs[0].keyword);
    ASSERT_EQ(9u, held.attrs[0].value.stageitemdata.itemCountsCount);
    // Counts are stored by position: item 2 sits at index 1.
    EXPECT_EQ(2u, held.attrs[0].value.stageitemdata.itemCounts[1]);
    EXPECT_EQ(2u, held.attrs[0].value.stageitemdata.itemCounts[3]);
    EXPECT_EQ(0u, held.attrs[0].value.stageitemdata.itemCounts[5]);
    EXPECT_EQ(30u, held.attrs[1].keyword);
    EXPECT_EQ(0u, held.attrs[1].value.stagerandomitem.items[0].value1);
}

// Runs a table of requests over one log-in, so the server's state carries from row to row and the
// order matters. The box rows must open before they find none left, and the first stage start must
// come before the others for its heart count to hold. Put a new row that changes state after the
// rows it would disturb.
TEST_F(LevelWorldServer, EveryLevelWorldCommandIsAnswered) {
    LogIn(kLogInPushes.size());
    ReadableStage step;
    std::string error;
    // Loaded ahead of the table because the stage start row keeps a reference to it and compares
    // all its cells.
    ASSERT_TRUE(step.Load(StagePath("step_stage.txt"), &error)) << error;
    struct Row {
        const char* name;
        std::uint32_t cmd;
        // Writes the request's fields before it is sent. Rows with {} send the request with
        // nothing filled in.
        FakePackages::BodyFill fill;
        // Commands expected in reply, in order. The length also says how many packages to wait
        // for, so a missing entry here would cut the exchange short.
        std::vector<std::uint32_t> answers;
        // Runs only once the commands have matched, so it may index the packages freely. An ASSERT
        // inside it leaves only the check itself; the loop goes on with the next row.
        std::function<void(const Packages&)> check;
    };
    const Row rows[] = {
        {"the stage list",
         681,
         {},
         {1201, 682},
         [](const Packages& p) {
             const PkgCS::CSStageFinishedNtf& ntf = p[0]->body.CSStageFinishedNtf;
             ASSERT_EQ(11, ntf.stagesCount) << "the world's records";
             EXPECT_EQ(1u, ntf.stages[4].stars);
         }},
        {"activity summaries",
         1216,
         [](PkgCS::CSPKGBody& b) {
             // An activity id turns the request to the activity's own stages; the next row leaves
             // it out and gets the world's. The range asks for 20 stages and the activity has 15,
             // so the answer is cut to 15.
             b.CSStageGetSimpleInfoReq.actId = 6;
             b.CSStageGetSimpleInfoReq.firstStageId = 1;
             b.CSStageGetSimpleInfoReq.lastStageId = 20;
         },
         {1217, 1218},
         [](const Packages& p) {
             const PkgCS::CSStageGetSimpleInfoNtf& ntf = p[0]->body.CSStageGetSimpleInfoNtf;
             EXPECT_EQ(6, ntf.actId);
             ASSERT_EQ(15, ntf.stagesCount) << "the activity's stages";
             EXPECT_EQ(0, ntf.stages[0].value1) << "no guide in an activity";
             EXPECT_EQ(1000u, ntf.stages[0].score.oneStarScore);
         }},
        {"summaries past the world",
         1216,
         [](PkgCS::CSPKGBody& b) {
             b.CSStageGetSimpleInfoReq.firstStageId = 30;
             b.CSStageGetSimpleInfoReq.lastStageId = 45;
         },
         {1217, 1218},
         [](const Packages& p) {
             const PkgCS::CSStageGetSimpleInfoNtf& ntf = p[0]->body.CSStageGetSimpleInfoNtf;
             // The range 30 to 45 is cut at the world's last stage: 37 - 30 + 1 = 8 entries, the
             // last at 30 + 7 = 37. Asking past the end is no error.
             ASSERT_EQ(8, ntf.stagesCount);
             EXPECT_EQ(37u, ntf.stages[7].stageId);
         }},
        {"small-map friends",
         1205,
         [](PkgCS::CSPKGBody& b) {
             b.CSStageGetSmallMapRankReq.firstStageId = 1;
             // This request gives a first stage and a count, while the summaries above give a
             // first and a last stage.
             b.CSStageGetSmallMapRankReq.stageCount = 30;
         },
         {1206, 1207},
         [](const Packages& p) {
             const PkgCS::CSStageSmallMapRankNtf& ntf = p[0]->body.CSStageSmallMapRankNtf;
             ASSERT_EQ(11, ntf.stageLeaderCount);
             EXPECT_STREQ("FRIEND0002", ntf.stageLeaders[1].openId);
             // The second leader belongs to stage 4, so leaders, like records, must be matched by
             // stageId and not by their place.
             EXPECT_EQ(4u, ntf.stageLeaders[1].stageId);
             ASSERT_EQ(11, ntf.rowCount);
             EXPECT_STREQ("Dario", ntf.rows[3].infos[0].info.detailinfo.nickName) << "a name of its own";
             // Ada's top stage is 2, still on map 1, which is why the list of friends beyond map 1
             // in the next row does not begin with her.
             EXPECT_EQ(2u, ntf.rows[0].base.attributes.attrs[0].value.maxstageinfo.maxStageId);
             EXPECT_STREQ("Ada", ntf.rows[0].infos[0].info.detailinfo.nickName);
             EXPECT_EQ(0, p[1]->body.CSStageGetSmallMapRankRes.result);
         }},
        {"friends beyond map 1",
         1212,
         [](PkgCS::CSPKGBody& b) {
             b.CSStageGetSmallMapUnlockedFriendsReq.value1 = 2;
             b.CSStageGetSmallMapUnlockedFriendsReq.value2 = 6;
         },
         {1213, 1214},
         [](const Packages& p) {
             const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf& ntf = p[0]->body.CSStageGetSmallMapUnlockedFriendsNtf;
             ASSERT_EQ(8, ntf.openIdCount) << "all eight on map 2; the server leaves the choice of six to the client";
             EXPECT_STREQ("FRIEND0004", ntf.openIds[0]);
             ASSERT_EQ(8, ntf.rowCount);
             // The number of maps reached, two for this friend; in the log-in push the same field
             // is 3 for the player.
             EXPECT_EQ(2u, ntf.rows[0].base.attributes.attrs[0].value.maxstageinfo.stageFlagCount);
             EXPECT_EQ(0, p[1]->body.CSStageGetSmallMapUnlockedFriendsRes.result);
         }},
        {"the friends' ranking",
         1208,
         [](PkgCS::CSPKGBody& b) { b.CSStageGetAllFriendsRankReq.value = 0; },
         {1209},
         [](const Packages& p) {
             const PkgCS::CSStageGetAllFriendsRankRes& res = p[0]->body.CSStageGetAllFriendsRankRes;
             // The friends come inside the answer itself, with no push before it, so the result
             // has to be checked before the lists are read.
             ASSERT_EQ(0, res.result);
             EXPECT_EQ(0, res.value2) << "the first page";
             ASSERT_EQ(30, res.openIdCount) << "thirty to a page";
             // openIds and rows run side by side: the same index is the same friend. The checks
             // below use this, with rows[1] being FRIEND0002, who refuses hearts.
             ASSERT_EQ(res.openIdCount, res.rowCount);
             EXPECT_STREQ("FRIEND0002", res.openIds[1]);
             const PkgCS::PlayerBaseInfo& refusing = res.rows[1];
             ASSERT_EQ(3, refusing.base.attributes.attrCount) << "level, top stage, status";
             // A first status word of 1 means that hearts are refused. It is the word the player
             // sets with command 705 further down, and the reason why the heart sent to FRIEND0002
             // is turned away.
             EXPECT_EQ(1u, refusing.base.attributes.attrs[2].value.statusmark.statusWords[0]);
             // Time checks here add to a fixed 1700000000, so they hold only while the server
             // answers from a fixed time and not from the real clock. A heart sent to Ada is
             // checked against the same base.
             EXPECT_EQ(1700000000u + 3725u, res.rows[2].base.snsStatus.value1) << "Chiara's next heart";
         }},
        {"a heart to Ada",
         171,
         [](PkgCS::CSPKGBody& b) { std::strcpy(b.CSTicketSendReq.receiver.openId, "FRIEND0001"); },
         {172},
         [](const Packages& p) {
             const PkgCS::CSTicketSendRes& res = p[0]->body.CSTicketSendRes;
             EXPECT_EQ(0, res.result);
             EXPECT_STREQ("FRIEND0001", res.receiverOpenId);
             EXPECT_EQ(1700000000u + 3600u, res.heartCooldown) << "the sample's cool-down";
         }},
        {"a heart to Bruno, who refuses them",
         171,
         [](PkgCS::CSPKGBody& b) { std::strcpy(b.CSTicketSendReq.receiver.openId, "FRIEND0002"); },
         {172},
         [](const Packages& p) { EXPECT_NE(0, p[0]->body.CSTicketSendRes.result); }},
        {"receiving hearts off",
         705,
         [](PkgCS::CSPKGBody& b) {
             b.CSSetAttrByKeywordReq.attr.keyword = 10;
             // The count goes with the array and says how many of its words are meant; set both
             // when sending more.
             b.CSSetAttrByKeywordReq.attr.value.statusmark.statusWordsCount = 1;
             b.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[0] = 1;
         },
         {706},
         [](const Packages& p) {
             // The answer carries the result and the attribute as set, so the client can take the
             // new state from it without another push.
             EXPECT_EQ(0u, p[0]->body.CSSetAttrByKeywordRes.result);
             EXPECT_EQ(1u, p[0]->body.CSSetAttrByKeywordRes.attr.value.statusmark.statusWords[0]);
         }},
        {"a box opens",
         1203,
         [](PkgCS::CSPKGBody& b) { b.CSStageSmallMapGiftBagGetReq.smallMapId = 1; },
         {1202, 1204},
         [](const Packages& p) {
             // The new state of the boxes comes before the answer, so p[0] is the push and p[1]
             // the result. A refused request gets the answer alone, as the next two rows show.
             EXPECT_EQ(1u, p[0]->body.CSStageSmallMapGiftBagNtf.giftBags[0].value3) << "one opened";
             EXPECT_EQ(0u, p[1]->body.CSStageSmallMapGiftBagGetRes.result);
         }},
        {"no box left",
         1203,
         [](PkgCS::CSPKGBody& b) { b.CSStageSmallMapGiftBagGetReq.smallMapId = 1; },
         {1204},
         [](const Packages& p) { EXPECT_NE(0u, p[0]->body.CSStageSmallMapGiftBagGetRes.result); }},
        {"an unknown map",
         1203,
         [](PkgCS::CSPKGBody& b) { b.CSStageSmallMapGiftBagGetReq.smallMapId = 9; },
         {1204},
         [](const Packages& p) { EXPECT_NE(0u, p[0]->body.CSStageSmallMapGiftBagGetRes.result); }},
        {"an activity box opens",
         1264,
         [](PkgCS::CSPKGBody& b) { b.CSStageSmallMapActGiftBagGetReq.smallMapId = 6; },
         {1266, 1265},
         [](const Packages& p) { EXPECT_EQ(0u, p[1]->body.CSStageSmallMapActGiftBagGetRes.result); }},
        {"no activity box left",
         1264,
         [](PkgCS::CSPKGBody& b) { b.CSStageSmallMapActGiftBagGetReq.smallMapId = 6; },
         {1265},
         [](const Packages& p) { EXPECT_NE(0u, p[0]->body.CSStageSmallMapActGiftBagGetRes.result); }},
        {"an unlock",
         701,
         {},
         {702},
         [](const Packages& p) { EXPECT_EQ(0u, p[0]->body.CSStageSmallMapUnlockRes.result); }},
        {"the activity list",
         1250,
         {},
         {1251, 1252},
         [](const Packages& p) {
             EXPECT_EQ(6, p[0]->body.CSActStageGetActStageListNtf.actStage.actId);
             EXPECT_EQ(0u, p[1]->body.CSActStageGetActStageListRes.result);
         }},
        {"a stage start",
         698,
         [](PkgCS::CSPKGBody& b) { b.CSStageStartReq.stageId = 2; },
         {751, 253, 699},
         [&step](const Packages& p) {
             // A start sends the board, then the player's hearts, then the answer. The answer
             // comes last, so by then the client holds all it needs to play.
             const PkgCS::CSStageConfigNewDataNtf& ntf = p[0]->body.CSStageConfigNewDataNtf;
             EXPECT_EQ(2, ntf.stageId);
             EXPECT_EQ(9, ntf.config.rowCount);
             ASSERT_EQ(81, ntf.config.board.cellsCount);
             // Compares all 81 cells with step_stage.txt, in the file's own order, so a swap of
             // rows and columns or a lost cell shows with its index.
             for (std::size_t i = 0; i < 81; ++i) EXPECT_EQ(step.cells[i], ntf.config.board.cells[i].cell) << i;
             EXPECT_EQ(2, ntf.config.conditions.conditionsCount);
             EXPECT_EQ(25, ntf.config.settings.settings[0].value);
             // The start's heart taken.
             EXPECT_EQ(4u, p[1]->body.CSAttributeNtf.attribute.attrs[0].value.heartdata.heartCount);
             EXPECT_EQ(0u, p[2]->body.CSStageStartRes.result);
             EXPECT_EQ(424242u, p[2]->body.CSStageStartRes.battleId);
         }},
        {"the boss stage",
         698,
         [](PkgCS::CSPKGBody& b) { b.CSStageStartReq.stageId = 5; },
         {751, 253, 699},
         [](const Packages& p) { EXPECT_EQ(7u, p[0]->body.CSStageConfigNewDataNtf.config.bossEntry); }},
        {"a stage of its own past the first seven",
         698,
         [](PkgCS::CSPKGBody& b) { b.CSStageStartReq.stageId = 30; },
         {751, 253, 699},
         [](const Packages& p) {
             // 18 here against 25 for stage 2 shows that stage 30 has a board of its own and does
             // not fall back on the step stage. Stage 27, in the next row, does give 25 again.
             EXPECT_EQ(18, p[0]->body.CSStageConfigNewDataNtf.config.settings.settings[0].value);
         }},
        {"the stage the whole game plays, the step stage again",
         698,
         [](PkgCS::CSPKGBody& b) { b.CSStageStartReq.stageId = 27; },
         {751, 253, 699},
         [](const Packages& p) {
             EXPECT_EQ(25, p[0]->body.CSStageConfigNewDataNtf.config.settings.settings[0].value);
         }},
        {"a refused start",
         698,
         [](PkgCS::CSPKGBody& b) { b.CSStageStartReq.stageId = 37; },
         {699},
         [](const Packages& p) { EXPECT_EQ(-106, static_cast<std::int32_t>(p[0]->body.CSStageStartRes.result)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Packages got = Exchange(Request(row.cmd, row.fill), row.answers.size());
        // An ASSERT ends the whole test at the first wrong row: the rows after it build on the
        // state this one should have left, and their failures would mislead.
        ASSERT_EQ(row.answers, Commands(got));
        row.check(got);
    }
}

TEST_F(LevelWorldServer, AnUnlockIsRefusedOrLeftUnansweredAsTheSampleSays) {
    // Set before the log-in, which passes the sample on to the server. Once the server runs, a
    // change to mSample has no effect until UseSampleData is called, as further down.
    mSample.levelWorld.unlock = "refuse";
    LogIn(kLogInPushes.size());
    Packages got = Exchange(Request(701), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{702}, Commands(got));
    EXPECT_EQ(2u, got[0]->body.CSStageSmallMapUnlockRes.result);

    mSample.levelWorld.unlock = "none";
    mServer.UseSampleData(mSample);
    // Silence is shown without waiting for a time-out: a heartbeat is sent right behind the
    // request and one package is awaited. Had the server answered the unlock, 702 would have come
    // first in place of 1.
    got = Exchange(FakePackages::Join({Request(701), Request(1)}), 1);
    EXPECT_EQ(std::vector<std::uint32_t>{1}, Commands(got)) << "the heartbeat after it is answered alone";
}

TEST_F(LevelWorldServer, ASampleWithoutALevelWorldPushesNothingOfIt) {
    mSample.levelWorld = SampleLevelWorld();
    // The leaders are kept outside levelWorld, so clearing the world alone would still leave their
    // push in the log-in.
    mSample.leaders.clear();
    // 14 of the 31 usual pushes remain. The world takes the held stage items near the end of the
    // list with it, so only the very first 253 is left.
    const Packages p = LogIn(14);
    EXPECT_EQ((std::vector<std::uint32_t>{253, 762, 256, 752, 1262, 1262, 733, 734, 735, 732, 474, 437, 441, 438}),
              Commands(p));
    // Without a world the request is not refused but ignored; the heartbeat behind it shows this,
    // as in the unlock test.
    const Packages got = Exchange(FakePackages::Join({Request(1203), Request(1)}), 1);
    EXPECT_EQ(std::vector<std::uint32_t>{1}, Commands(got)) << "no box reply without a world";
}

}  // namespace

namespace {

// A won stage's report carries win flag 1, a lost one 0 (or the rank of the condition it missed).
void FillReport(PkgCS::CSPKGBody& b, std::uint16_t stage, std::uint32_t score, std::uint32_t winFlag = 1) {
    b.CSStageReportReq.stageData.stageId = stage;
    b.CSStageReportReq.stageData.score = score;
    // Callers that leave out the flag report a win, so a lost stage must pass it explicitly.
    b.CSStageReportReq.opRecord.winFlag = winFlag;
}

TEST_F(LevelWorldServer, AStageReportRecordsAPassAndIsRefusedOrLeftUnansweredAsTheSampleSays) {
    // The player's records end at stage 5 here, so a pass of stage 6 is a new top stage.
    std::vector<SampleStage>& records = mSample.levelWorld.stages;
    // remove_if only moves the kept records to the front; erase then drops the rest. With the
    // shipped records, which reach stage 30, a pass of stage 6 would be no new top stage and its
    // 253 would not be sent.
    records.erase(std::remove_if(records.begin(), records.end(), [](const SampleStage& r) { return r.id > 5; }),
                  records.end());
    LogIn(kLogInPushes.size());
    // Stage 6 has no record: a first pass, its record, and the new top stage. The pass completes the
    // sample's daily stage quest: its reward (kind 2, a heart) is paid before the answer, the quest
    // told after it.
    const std::uint32_t hearts = FakeReplies::LedgerOf(mServer)->hearts;
    Packages got = Exchange(Request(687, [](PkgCS::CSPKGBody& b) { FillReport(b, 6, 4200); }), 5);
    ASSERT_EQ((std::vector<std::uint32_t>{1201, 253, 253, 688, 1262}), Commands(got));
    EXPECT_EQ(hearts + 1, FakeReplies::LedgerOf(mServer)->hearts);
    // Drops the heart push at index 2, already checked through the ledger. What remains is the
    // record at 0, the top stage at 1, the answer at 2 and the quest at 3.
    got.erase(got.begin() + 2);
    EXPECT_EQ(6u, got[0]->body.CSStageFinishedNtf.stages[0].stageId);
    EXPECT_EQ(4200u, got[0]->body.CSStageFinishedNtf.stages[0].score);
    EXPECT_EQ(6u, got[1]->body.CSAttributeNtf.attribute.attrs[0].value.maxstageinfo.maxStageId);
    EXPECT_EQ(0u, got[2]->body.CSStageReportRes.result);
    EXPECT_EQ(1u, got[2]->body.CSStageReportRes.firstPass);
    EXPECT_EQ(0u, got[2]->body.CSStageReportRes.failReason);
    const PkgCS::CSDailyStageQuestDataNtf& quest = got[3]->body.CSDailyStageQuestDataNtf;
    EXPECT_EQ(1u, quest.questKind);
    // An index into tasks and not a count, so 0 means that the first task is complete.
    ASSERT_EQ(0u, quest.completedIndex);
    EXPECT_EQ(21u, quest.tasks[0].task.taskId);
    EXPECT_STREQ("Clear 2 stages", quest.tasks[0].task.taskText);
    EXPECT_EQ(2u, quest.tasks[0].reward.rewardType);
    EXPECT_EQ(1u, quest.tasks[0].reward.rewardCount);
    // Again: no first pass, the better score kept, the top unchanged; the quest was done.
    got = Exchange(Request(687, [](PkgCS::CSPKGBody& b) { FillReport(b, 6, 3000); }), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{1201, 688}), Commands(got));
    EXPECT_EQ(hearts + 1, FakeReplies::LedgerOf(mServer)->hearts) << "the quest pays once";
    // The push carries the stored best, 4200, and not the 3000 just reported. The record is sent
    // again even though it has not changed.
    EXPECT_EQ(4200u, got[0]->body.CSStageFinishedNtf.stages[0].score);
    EXPECT_EQ(0u, got[1]->body.CSStageReportRes.firstPass);
    // A lost stage records nothing and completes no quest, whatever its score.
    for (const std::uint32_t lost : {0u, 3u}) {
        // Only a flag of exactly 1 is a win. The 3 is there to catch a server that takes every
        // non-zero flag for one: it would record stage 7 and push 1201.
        got = Exchange(Request(687, [lost](PkgCS::CSPKGBody& b) { FillReport(b, 7, 2500, lost); }), 1);
        ASSERT_EQ(std::vector<std::uint32_t>{688}, Commands(got)) << lost;
        EXPECT_EQ(0u, got[0]->body.CSStageReportRes.firstPass);
        EXPECT_EQ(0u, got[0]->body.CSStageReportRes.failReason) << "no boss on stage 7";
    }
    // A lost boss stage (5) carries the sample's reason; a won one none.
    for (std::uint32_t reason = 1; reason <= 5; ++reason) {
        mSample.levelWorld.bossFailReason = reason;
        // Hands the changed sample to the running server, so each reason is tried without a new
        // log-in. The loop stays within 1 to 5; the loader refuses a bossFailReason of 6.
        mServer.UseSampleData(mSample);
        got = Exchange(Request(687, [](PkgCS::CSPKGBody& b) { FillReport(b, 5, 0, 0); }), 1);
        ASSERT_EQ(std::vector<std::uint32_t>{688}, Commands(got));
        EXPECT_EQ(reason, got[0]->body.CSStageReportRes.failReason);
    }
    // A task id of 0 means that the sample has no daily stage quest, so a pass brings no reward
    // and no 1262.
    mSample.levelWorld.questTaskId = 0;
    mServer.UseSampleData(mSample);
    // Stage 5 has a record already and is no new top stage, so the pass gives the record and the
    // answer, with no attribute push between them.
    got = Exchange(Request(687, [](PkgCS::CSPKGBody& b) { FillReport(b, 5, 1800); }), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{1201, 688}), Commands(got)) << "no quest in the sample, no 1262";
    // bossFailReason is still 5 from the loop above, so this 0 shows that the reason is sent for a
    // lost boss only.
    EXPECT_EQ(0u, got[1]->body.CSStageReportRes.failReason);

    mSample.levelWorld.report = "refuse";
    // The number the refusal must carry. A refused report is a win here, yet it brings the answer
    // alone and no 1201.
    mSample.levelWorld.reportRefusal = 9;
    mServer.UseSampleData(mSample);
    got = Exchange(Request(687, [](PkgCS::CSPKGBody& b) { FillReport(b, 6, 4200); }), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{688}, Commands(got));
    EXPECT_EQ(9u, got[0]->body.CSStageReportRes.result);

    mSample.levelWorld.report = "none";
    mServer.UseSampleData(mSample);
    got = Exchange(FakePackages::Join({Request(687), Request(1)}), 1);
    EXPECT_EQ(std::vector<std::uint32_t>{1}, Commands(got)) << "the heartbeat after it is answered alone";
}

TEST_F(LevelWorldServer, AWonActivityStageJoinsTheActivitysListAndALostOneLeavesIt) {
    // The sample's activity 6 holds records of stages 1 (3 stars, 3300) and 2; stage 3 is its current one.
    LogIn(kLogInPushes.size());
    // Builds a report for activity 6. The id is what keeps the stage out of the world's records:
    // the same stage number without it would count as a normal stage. The values are copied into
    // the inner function, so it does not depend on the outer call's arguments.
    auto report = [](std::uint16_t stage, std::uint32_t score, std::uint32_t winFlag) {
        return Request(687, [=](PkgCS::CSPKGBody& b) {
            FillReport(b, stage, score, winFlag);
            b.CSStageReportReq.actId = 6;
        });
    };
    // Its score reaches stage 3's three stars: the activity's shop score of three stars is paid first.
    const std::uint32_t score = FakeReplies::LedgerOf(mServer)->storeScore;
    Packages got = Exchange(report(3, 12330, 1), 5);
    ASSERT_EQ((std::vector<std::uint32_t>{253, 1254, 253, 688, 1262}), Commands(got)) << "no normal stage record";
    // Rewards are stored from one star up, so three stars are at index 2. For the shipped sample
    // that adds 30.
    EXPECT_EQ(score + mSample.levelWorld.activity.scoreRewards.at(2), FakeReplies::LedgerOf(mServer)->storeScore);
    // The shop score push is dropped, its amount checked through the ledger just above, so that
    // the activity's list is at index 0.
    got.erase(got.begin());
    const PkgCS::actstageinfo& list = got[0]->body.CSActStageActStageChangedNtf.actStage;
    EXPECT_EQ(6u, list.actId);
    EXPECT_EQ(30u, list.value2) << "the activity coins as they were";
    // The two stages the sample already holds and the one just won, added at the end as index 2.
    ASSERT_EQ(3u, list.stagesCount);
    EXPECT_EQ(3u, list.stages[2].stageId);
    EXPECT_EQ(3u, list.stages[2].stars) << "the stars its score reached, as its result shows them";
    EXPECT_EQ(12330u, list.stages[2].score);
    EXPECT_EQ(0u, got[1]->body.CSStageReportRes.firstPass);
    // A stage won again keeps its better record (900 reaches no star of stage 1: no score); a lost one
    // and one past the activity's stages leave the list and pay nothing.
    got = Exchange(report(1, 900, 1), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{1254, 688}), Commands(got));
    EXPECT_EQ(3u, got[0]->body.CSActStageActStageChangedNtf.actStage.stages[0].stars);
    // Stars and score are both kept from the better run: the 900 replaces neither the three stars
    // nor the 3300. The list is pushed all the same.
    EXPECT_EQ(3300u, got[0]->body.CSActStageActStageChangedNtf.actStage.stages[0].score);
    EXPECT_EQ(std::vector<std::uint32_t>{688}, Commands(Exchange(report(4, 5000, 0), 1)));
    // The activity ends at stage 15, so 16 is answered but not recorded, even though it is
    // reported as won.
    EXPECT_EQ((std::vector<std::uint32_t>{688}), Commands(Exchange(report(16, 5000, 1), 1)));
    EXPECT_EQ(score + mSample.levelWorld.activity.scoreRewards.at(2), FakeReplies::LedgerOf(mServer)->storeScore);
    // A win whose score is short of the first star is a pass of one star, and pays nothing.
    got = Exchange(report(4, 1, 1), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{1254, 688}), Commands(got));
    // Stages 1 and 2 from the sample, then 3 and 4 as won. The lost run of stage 4 before this
    // added nothing, so the win is its first entry, at index 3.
    ASSERT_EQ(4u, got[0]->body.CSActStageActStageChangedNtf.actStage.stagesCount);
    EXPECT_EQ(1u, got[0]->body.CSActStageActStageChangedNtf.actStage.stages[3].stars);
    EXPECT_EQ(score + mSample.levelWorld.activity.scoreRewards.at(2), FakeReplies::LedgerOf(mServer)->storeScore);
    // The list asked for again (1250) holds the won stages.
    got = Exchange(Request(1250), 2);
    ASSERT_EQ((std::vector<std::uint32_t>{1251, 1252}), Commands(got));
    EXPECT_EQ(4u, got[0]->body.CSActStageGetActStageListNtf.actStage.stagesCount);
}

// ---- The level result's friends and shares ----

TEST_F(LevelWorldServer, AWonReportRanksThePlayerPastTheFriendsItBeatOnTheStage) {
    LogIn(kLogInPushes.size());
    // Asks for a stage's ranking and returns the open ids from the first place down, so the caller
    // can compare the whole order at once.
    auto rankOf = [this](std::uint16_t stage) {
        Packages got =
            Exchange(Request(685, [stage](PkgCS::CSPKGBody& b) { b.CSStageGetStageRankReq.stageId = stage; }), 1);
        std::vector<std::string> ids;
        // ASSERT cannot be used in a function that returns a value. On a wrong reply the list
        // comes back empty instead, and the caller's comparison fails.
        if (got.size() != 1 || got[0]->head.command != 686) return ids;
        const PkgCS::CSStageGetStageRankRes& res = got[0]->body.CSStageGetStageRankRes;
        for (std::uint16_t i = 0; i < res.ranksCount; ++i) {
            EXPECT_EQ(i, res.ranks[i].rank) << "places from 0";
            ids.push_back(res.ranks[i].openId);
        }
        return ids;
    };
    const std::string me = mSample.openId;
    // Stage 6: Chiara 20000, Ada 9000, Bruno 4000, and the player without a score.
    EXPECT_EQ((std::vector<std::string>{"FRIEND0003", "FRIEND0001", "FRIEND0002", me}), rankOf(6));
    // The record and the answer (the sample's top stage lies further on).
    Packages report = Exchange(Request(687, [](PkgCS::CSPKGBody& b) { FillReport(b, 6, 12345); }), 4);
    // The record, the daily stage quest's reward, the answer and the quest.
    ASSERT_EQ((std::vector<std::uint32_t>{1201, 253, 688, 1262}), Commands(report));
    // 12345 lies between Chiara's 20000 and Ada's 9000, so the player moves from last to second
    // place. The ranking must read the score just recorded and not only the sample's.
    EXPECT_EQ((std::vector<std::string>{"FRIEND0003", me, "FRIEND0001", "FRIEND0002"}), rankOf(6));
    // A stage the sample gives no scores ranks the player among four friends.
    EXPECT_EQ(5u, rankOf(9).size());
}

// Runs both share requests in one exchange, once for each way the sample can answer. The two modes
// are always set alike here, so a mix of them is not covered.
TEST_F(LevelWorldServer, TheResultSharesAreAcceptedRefusedOrLeftUnansweredAsTheSampleSays) {
    const struct {
        const char* mode;
        std::size_t answers;
        std::int32_t result;
    } rows[] = {{"accept", 1, 0}, {"refuse", 1, 3}, {"none", 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        mSample.levelWorld.shareExceed = row.mode;
        mSample.levelWorld.shareShowoff = row.mode;
        // The fixture outlives the row while each row logs in anew, so its count is set back
        // before the next log-in.
        mSeen = 0;
        LogIn(kLogInPushes.size());
        // Two answers, or none, plus the heartbeat's: 3 packages for accept and refuse, 1 for
        // none. The heartbeat goes last, so its reply marks the end of whatever the shares
        // brought.
        Packages got = Exchange(FakePackages::Join({Request(716), Request(708), Request(1)}), row.answers * 2 + 1);
        if (row.answers == 0) {
            EXPECT_EQ(std::vector<std::uint32_t>{1}, Commands(got));
            continue;
        }
        // Replies come in the order of the requests, 717 for 716 and 709 for 708, which is what
        // lets the lines below read them by index.
        ASSERT_EQ((std::vector<std::uint32_t>{717, 709, 1}), Commands(got));
        EXPECT_EQ(row.result, got[0]->body.CSShareFriendExceedRes.result);
        EXPECT_EQ(row.result, got[1]->body.CSShareShowoffToLumeoRes.result);
    }
}

}  // namespace
