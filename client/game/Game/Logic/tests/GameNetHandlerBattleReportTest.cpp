// The hub's timed-battle report (compressed, against the fake game server) and the bonus stage's report.
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "FakeGameServer.h"
#include "HubFixture.h"
#include "PetSkillSystem.h"
#include "PlayerData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "Services/TypedReply.h"
#include "SignedInPlayer.h"
#include "ZoSocketManager.h"

namespace HubTest {
namespace {

// Adds the report's outcome to the signed-in hub fixture. The base gathers component events in
// mComponents; the probe set up here also copies the int behind events 272 and 274 into
// mResultInts, in order of arrival. Tests fill the round through Round() and StoreOps, then either
// read the fields of a request built by Report(), or send one and check the events it ends with.
class HubBattleReport : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // Round() dereferences PlayerData::self, so the object has to exist before a test touches
        // the round.
        VeyGame::PlayerData::Create();
        LogInQuietly("PLAYER0001");
        // The int behind 272 and 274 lives only while the event is handled.
        TalumTest::EventProbe::AddProbedEntity(902, [this](Talum::Event* event) {
            // Data may be null on an accepted report: failure 10007 posts 272 without any, and
            // mResultInts then gets no entry.
            if ((event->mID == 272 || event->mID == 274) && event->mData != nullptr)
                mResultInts.push_back(*static_cast<int*>(event->mData));
        });
    }
    void TearDown() override {
        // The base tears down while PlayerData still exists; after that the object is deleted and
        // its pointer cleared, so nothing can reach the freed round through it.
        HubFixture::TearDown();
        delete VeyGame::PlayerData::self;
        VeyGame::PlayerData::self = nullptr;
    }
    std::vector<int> mResultInts;
    static VeyGame::UserGameVO& Round() { return VeyGame::PlayerData::self->userGameVO; }

    // The report as FillBattleReport builds it.
    static std::unique_ptr<PkgCS::CSBattleReportReq> Report(std::uint64_t activityId = 0) {
        // make_unique value-initialises the request before FillBattleReport writes into it. An
        // activity id of 0 is the default for tests that do not look at it.
        auto req = std::make_unique<PkgCS::CSBattleReportReq>();
        Hub().BattleReport().FillBattleReport(*req, activityId);
        return req;
    }

    // An operation list of n elements in the round's byte-block form.
    static void StoreOps(int n) {
        auto desc = std::make_unique<PkgCS::OpDesc>();
        desc->construct();
        desc->opsCount = static_cast<std::uint32_t>(n);
        // Each element gets its own startX, index plus one, so a check can tell them apart: with n
        // = 3, ops[2].startX is 3.
        for (int i = 0; i < n; ++i) desc->ops[i].startX = static_cast<std::uint16_t>(i + 1);
        std::vector<char> block(PkgCS::OpDesc::kMaxPackedSize);
        unsigned long used = 0;
        // A failed ASSERT returns from this helper alone: the round keeps its former bytes and the
        // calling test runs on. The block is sized for the largest packing, and used says how much
        // of it was filled.
        ASSERT_EQ(0, desc->pack(block.data(), block.size(), &used, PkgCS::kProtocolVersion));
        // Reset comes before Append so that a second call replaces the list instead of adding to
        // it. Only the used bytes go in, not the whole block.
        Round().opData.ops.Reset(VeyGame::UserGameVO::OpData::kInitialCapacity);
        Round().opData.ops.Append(block.data(), static_cast<int>(used));
    }
};

// Drives the socket manager until done returns true. It makes up to 3000 passes with a sleep of at
// least one millisecond each, so it gives up after roughly three seconds or more.
bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        ZoSocketManager::Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more after the loop, because the last update may have brought the answer.
    return done();
}

// Goes the whole way round: the commit sends the report to a local server, its 422 reply comes
// back through Pump and posts the events, and the bytes the server received are then unpacked and
// compared with the values put into the round.
TEST_F(HubBattleReport, TheCompressedReportReachesTheServerAndItsReplySettlesTheResult) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.SetReply(421, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(422, request.head.sequence, "PLAYER0001", [](PkgCS::CSPKGBody& body) {
                // This 3 is the int that the probe later finds behind event 272.
                body.CSBattleReportRes.resultValue = 3;
                body.CSBattleReportRes.result = static_cast<std::uint32_t>(-2);  // accepted as well
            })}};
    });
    Session().SetHostInfoVec({ZoHostInfo("127.0.0.1", server.Port(), 20)});
    Session().mOpenId = "PLAYER0001";
    // Drops the events of the set-up, so that the count of two further down covers this report
    // alone.
    mComponents.clear();

    Round().battleId = 31;
    Round().score = 900;
    Round().finalScore = 954;  // the result's score with its bonuses, which the report carries
    Round().currErasedCoinCount = 4;
    Round().reportA = 7;
    // The field is unsigned on the wire, so -1 arrives as 0xFFFFFFFF.
    Round().reportD = -1;
    for (int i = 0; i < 16; ++i) Round().reportShorts16[i] = 0x10000 + i;  // narrowed to 16 bits
    for (int i = 0; i < 6; ++i) Round().reportShorts6[i] = 20 + i;
    Round().reportScaled = 11;
    for (int i = 0; i < 19; ++i) Round().reportInts19[i] = 100 + i;
    Round().randomPropID = 6;
    // The round's score of 900 has passed 500, so the three operations stored next are part of the
    // report.
    Round().opData.reportFromScore = 500;
    StoreOps(3);
    Round().myPets.damage = 12;
    Round().myPets.attackTotals[VeyGame::kAttackDye] = 9;
    // Twenty logged attacks: the record holds sixteen.
    for (int id = 1; id <= 20; ++id) Round().myPets.AddAttacksCount(id, VeyGame::kAttackNormal, id);
    Round().newbiePetStage = 1;
    VeyGame::PlayerData::self->skinIndex = 2;
    VeyGame::SecurityFlowUtil::Instance()->init();

    Hub().mBestAchievementIndex = 4;
    Hub().CommitBattleResult(55);
    // Either outcome ends the wait. A failed report then shows at once in the checks below instead
    // of using up Pump's whole time limit.
    auto answered = [&] {
        for (const Heard& e : mComponents)
            if (e.id == 272 || e.id == 274) return true;
        return false;
    };
    ASSERT_TRUE(Pump(answered));
    // An accepted report posts two events, 272 with the result and then 246, in that order.
    ASSERT_EQ(2u, mComponents.size());
    EXPECT_EQ(272, mComponents[0].id);
    EXPECT_EQ(std::vector<int>{3}, mResultInts);
    EXPECT_EQ(246, mComponents[1].id);
    // Once the reply is handled, the popup must hold no request id any more.
    EXPECT_TRUE(VeyGame::PopupGUI::self->GetRequestIds().empty());

    // The server saw a kCmdCompressedNtf package and, inside it, the report.
    const auto received = server.ReceivedPackages();
    // Points into received, which therefore has to stay alive and unchanged for as long as inner
    // is read.
    const FakeGameServer::Received* inner = nullptr;
    bool sawCompressed = false;
    // A compressed send shows up as two entries: the outer package with command 161, and the one
    // taken out of it, marked fromCompressed. Should there be several of the latter, the last one
    // is kept.
    for (const auto& rec : received) {
        if (rec.head.command == 161 && !rec.fromCompressed) sawCompressed = true;
        if (rec.fromCompressed) inner = &rec;
    }
    EXPECT_TRUE(sawCompressed);
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(421u, inner->head.command);
    ASSERT_EQ(0, inner->unpackResult);
    auto pkg = std::make_unique<PkgCS::CSPKG>();
    pkg->construct();
    unsigned long used = 0;
    // Unpacks the raw bytes again, so the checks below read what really travelled and not the
    // request object the hub built.
    ASSERT_EQ(0, pkg->unpack(reinterpret_cast<const char*>(inner->bytes.data()), inner->bytes.size(), &used, 0));
    const PkgCS::CSBattleReportReq& report = pkg->body.CSBattleReportReq;
    EXPECT_EQ(31u, report.battleId);
    EXPECT_EQ(954u, report.score);
    EXPECT_EQ(4u, report.erasedCoinCount);
    EXPECT_EQ(7u, report.roundCounterA);
    EXPECT_EQ(0xFFFFFFFFu, report.roundValueD);
    EXPECT_EQ(2u, report.skinIndex);
    ASSERT_EQ(16u, report.counters16Count);
    // The round held 0x10000 + 15 = 0x1000F here; cut to 16 bits that leaves 0x000F, which is 15.
    EXPECT_EQ(15u, report.counters16[15]);
    // The round's six values take the front of a longer array: index 5 holds 20 + 5 = 25, and
    // index 6 stays 0.
    EXPECT_EQ(25u, report.counters10[5]);
    EXPECT_EQ(0u, report.counters10[6]);
    EXPECT_EQ(55u, report.activityId);
    EXPECT_EQ(55u, report.scaledValue);
    ASSERT_EQ(19u, report.valueCount);
    // The last of the nineteen values: 100 + 18 = 118.
    EXPECT_EQ(118u, report.values[18]);
    ASSERT_EQ(1u, report.randomItem.valuesCount);
    EXPECT_EQ(6u, report.randomItem.values[0]);
    ASSERT_EQ(3u, report.ops.opsCount);
    EXPECT_EQ(3u, report.ops.ops[2].startX);
    EXPECT_EQ(12u, report.attackData.attackTotal);
    ASSERT_EQ(58u, report.attackData.attackByTypeCount);
    // The table is indexed by attack type, so the total stored under kAttackDye is found at that
    // same index.
    EXPECT_EQ(9u, report.attackData.attackByType[VeyGame::kAttackDye]);
    ASSERT_EQ(16u, report.attackData.attackLogCount);
    // Ids 1 to 20 were logged with their own number as the count. A 16 in the last place shows
    // that the log keeps the first sixteen and drops 17 to 20.
    EXPECT_EQ(16u, report.attackData.attackLog[15]);
    EXPECT_EQ(1u, report.noviceBattle);
    EXPECT_EQ(0u, report.pvpFlag.pvpKind);
    // Both places must carry the same time, which two separate readings of a running clock would
    // not guarantee.
    EXPECT_EQ(report.clientTime, report.flowEnd.clientTime);
    // Closes the session while the local server still exists: server is destroyed when this body
    // ends, before TearDown runs.
    Session().Close(true);
}

// Sets the challenge and the match state for each case, builds a fresh report and compares the
// kind and id it carries. Kind 1 goes with the challenge's value, 71, and kind 2 with the match
// token, 88.
TEST_F(HubBattleReport, PvpFlagsOfTheReport) {
    struct Case {
        bool challenge;
        std::int32_t matchState;
        std::uint8_t kind;
        std::uint32_t id;
    };
    // A live match wins over a challenge; another match state without a challenge marks nothing.
    const Case cases[] = {{false, 1, 0, 0}, {true, 1, 1, 71}, {false, 0, 2, 88}, {true, 0, 2, 88}, {false, 5, 0, 0}};
    for (const Case& c : cases) {
        VeyGame::LocalRecord& pending = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
        // Kind 0 makes the challenge count and -1 switches it off. The value 71 is set in every
        // case, so {false, 1} shows that the kind decides and not the value.
        pending.kind = c.challenge ? 0 : -1;
        pending.value = 71;
        // State 0 is the live match. In {true, 0} both ids are on offer, and the report has to
        // take the token, 88.
        VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState = c.matchState;
        VeyGame::SignedInPlayer()->GetMatchSystem()->GetMine().token = 88;
        const auto report = Report();
        EXPECT_EQ(c.kind, report->pvpFlag.pvpKind) << c.challenge << " " << c.matchState;
        EXPECT_EQ(c.id, report->pvpFlag.pvpId) << c.challenge << " " << c.matchState;
    }
}

// The limit is inclusive: with reportFromScore at 500, a score of 499 sends no operations and 500
// sends both.
TEST_F(HubBattleReport, TheOperationListGoesFromItsScoreOnAndOnlyWhenRecorded) {
    Round().opData.reportFromScore = 500;
    StoreOps(2);
    Round().score = 499;
    EXPECT_EQ(0u, Report()->ops.opsCount);
    Round().score = 500;
    EXPECT_EQ(2u, Report()->ops.opsCount);
    // With the buffer emptied the count is 0 again, although the score still meets the limit.
    Round().opData.ops.Reset(VeyGame::UserGameVO::OpData::kInitialCapacity);
    EXPECT_EQ(0u, Report()->ops.opsCount);
}

// Builds the pet-skill state from four notifications, in this order: skill configuration, skill
// levels, grid configuration, grid contents. Each later step changes the grids and asks for a new
// report.
TEST_F(HubBattleReport, CarriedSkillsTakeTheWeeklyFreeSkillInItsGrid) {
    VeyGame::PetSkillSystem& skills = *VeyGame::SignedInPlayer()->GetPetSkillSystem();
    // Skills the configuration names, then the player's levels of them.
    auto cfgs = std::make_unique<PkgCS::CSPetSkillCfgNtf>();
    cfgs->totalCount = 3;
    cfgs->skillCount = 3;
    for (int i = 0; i < 3; ++i) {
        cfgs->skills[i].skillId = static_cast<std::uint32_t>(i + 1);
        cfgs->skills[i].value1 = 5;
    }
    skills.OnPetSkillCfgNtf(cfgs.get());
    PkgCS::CSPetSkillListNtf list{};
    list.totalCount = 3;
    list.skillCount = 3;
    // Level i belongs to skill i + 1. Skill 2 has level 4, a number that must not turn up in the
    // first report, since the free skill takes its grid.
    const int levels[] = {2, 4, 1};
    for (int i = 0; i < 3; ++i) {
        list.skills[i].skillId = static_cast<std::uint32_t>(i + 1);
        list.skills[i].skillLevel = static_cast<std::uint32_t>(levels[i]);
    }
    skills.OnPetSkillListNtf(&list);
    PkgCS::CSPetSkillGridCfgNtf cfg{};
    cfg.gridCount = 3;
    for (int i = 0; i < 3; ++i) cfg.grids[i].gridId = static_cast<std::uint32_t>(i + 1);
    skills.OnPetSkillGridCfgNtf(&cfg);
    PkgCS::CSPetSkillGridListNtf grids{};
    grids.gridCount = 3;
    for (int i = 0; i < 3; ++i) {
        grids.grids[i].gridId = static_cast<std::uint32_t>(i + 1);
        grids.grids[i].skillId = static_cast<std::uint32_t>(i + 1);
    }
    skills.OnPetSkillGridListNtf(&grids);
    ASSERT_EQ(3, skills.GetPetSkillGridCount());
    // The slot counts from zero, so 1 means the second grid, which holds skill 2. Skill 9 is not
    // among the three configured ones; its level in the report is the 5 set here.
    skills.mWeekSlot = 1;
    skills.mWeekSkillId = 9;
    skills.mWeekSkillLevel = 5;

    auto report = Report();
    ASSERT_EQ(3u, report->petSkillsCount);
    EXPECT_EQ(1u, report->petSkills[0].skillId);
    EXPECT_EQ(2u, report->petSkills[0].skillLevel);
    EXPECT_EQ(9u, report->petSkills[1].skillId);
    EXPECT_EQ(5u, report->petSkills[1].skillLevel);
    EXPECT_EQ(3u, report->petSkills[2].skillId);
    EXPECT_EQ(1u, report->petSkills[2].skillLevel);

    // A grid without a skill adds nothing, unless it carries the free skill.
    grids.grids[2].skillId = 0;
    skills.OnPetSkillGridListNtf(&grids);
    report = Report();
    // Grid 3 is now empty, which leaves skill 1 and the free skill 9.
    EXPECT_EQ(2u, report->petSkillsCount);

    // Five grids: the report lists the four the round played, though the pages count three.
    grids.gridCount = 5;
    for (int i = 0; i < 5; ++i) {
        grids.grids[i].gridId = static_cast<std::uint32_t>(i + 1);
        // The grids hold skills 1, 2, 3, 1, 2. The fourth entry of the report is thus skill 1
        // again, with its level 2, and the fifth grid is left out.
        grids.grids[i].skillId = static_cast<std::uint32_t>(i % 3 + 1);
    }
    skills.OnPetSkillGridListNtf(&grids);
    EXPECT_EQ(3, skills.GetPetSkillGridCount());
    report = Report();
    ASSERT_EQ(4u, report->petSkillsCount);
    EXPECT_EQ(1u, report->petSkills[3].skillId);
    EXPECT_EQ(2u, report->petSkills[3].skillLevel);
    std::vector<std::uint32_t> started;
    for (const VeyGame::SkillInfo& s : skills.GetCarrySkillsWithWeekFree())
        started.push_back(static_cast<std::uint32_t>(s.skillId));
    // The carried list agrees with the report entry for entry: 1, 2, 3, 1 with the free skill 9 in
    // place of 2.
    EXPECT_EQ((std::vector<std::uint32_t>{1, 9, 3, 1}), started);
}

// Calls the two handlers directly, without sending a report, so the request ids 1 to 3 are
// arbitrary.
TEST_F(HubBattleReport, RepliesAndFailures) {
    auto reply = std::make_unique<PkgCS::CSBattleReportRes>();
    reply->construct();
    // A result such as 5 is a refusal: event 273 and a message box, and no int for the probe.
    reply->result = 5;
    Hub().BattleReport().CommitBattleResultSuccess(*reply, 1);
    // Reading ComponentIds also empties the recorded events, which is why the next check starts
    // counting from one again.
    EXPECT_EQ((std::vector<std::int32_t>{273}), ComponentIds());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(100048)}, Boxes()[0].texts);
    ClearBoxes();

    // The server already had the report: accepted, without data.
    Hub().BattleReport().CommitBattleResultFailure(10007, 2);
    ASSERT_EQ(1u, mComponents.size());
    EXPECT_EQ(272, mComponents[0].id);
    EXPECT_EQ(nullptr, mComponents[0].data);
    mComponents.clear();
    Hub().BattleReport().CommitBattleResultFailure(10001, 3);
    ASSERT_EQ(1u, mComponents.size());
    EXPECT_EQ(274, mComponents[0].id);
    // The failure's error code travels as the int behind 274. It is the sole entry, because 273 is
    // not probed and the 272 above came without data.
    EXPECT_EQ(std::vector<int>{10001}, mResultInts);
    EXPECT_TRUE(Boxes().empty());
}

// A request that cannot be packed still ends through its failure handler, but not before the
// session's next update. The caller therefore has the request id in hand before any event arrives.
TEST_F(HubBattleReport, AReportThatDoesNotPackFailsAtTheNextUpdateWithoutSendingAnything) {
    auto report = Report();
    report->attackData.attackLogCount = 17;  // past the record's bound
    VeyGame::BattleReportService& reports = Hub().BattleReport();
    // Sent by hand instead of through CommitBattleResult, because the report has to be changed
    // after it was filled. The handlers run later, in Update, so the service they hold by
    // reference must live until then.
    const std::uint32_t id = Hub().SendTypedCompressed<PkgCS::CSBattleReportRes>(
        *report,
        [&](const PkgCS::CSBattleReportRes& reply, unsigned n) { reports.CommitBattleResultSuccess(reply, n); },
        [&](int error, unsigned n) { reports.CommitBattleResultFailure(error, n); });
    // The id is non-zero although nothing goes out, so a caller cannot tell this failure from the
    // return value.
    EXPECT_NE(0u, id);
    EXPECT_TRUE(mComponents.empty()) << "never inside the request call";
    EXPECT_TRUE(SentRequests(161).empty());
    Session().Update(0.0f);
    ASSERT_EQ(1u, mComponents.size());
    EXPECT_EQ(274, mComponents[0].id);
    // The packing error, 10004, reaches the listener through the same 274 event as a failed send.
    EXPECT_EQ(std::vector<int>{10004}, mResultInts);
}

TEST_F(HubBattleReport, TheBonusStageReportAndItsRetry) {
    auto start = std::make_unique<PkgCS::CSBonusStageStartRes>();
    start->construct();
    // Wider than 32 bits on purpose: an id cut to its lower half would arrive as 2.
    start->bonusStageId = 0x100000002ull;
    start->coinValuesCount = 3;
    VeyGame::SignedInPlayer()->SetBonusStageConfig(*start);
    Round().bonusCoinCount = 6;
    Round().bonusCoinValue = 5;
    Hub().CommitBonusStage();
    auto sent = SentRequests(1271);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSBonusStageReportReq& req = sent[0].Body().CSBonusStageReportReq;
    EXPECT_EQ(6u, req.bonusValue);
    // Count times value: 6 * 5 = 30.
    EXPECT_EQ(30u, req.bonusProduct);
    // There are three entries because the start reply listed three coin values. The round's one
    // coin kind fills the first, and the other two go out as zeros.
    ASSERT_EQ(3u, req.coinsCount);
    EXPECT_EQ(5u, req.coins[0].coinValue);
    EXPECT_EQ(6u, req.coins[0].coinCount);
    EXPECT_EQ(0u, req.coins[1].coinValue + req.coins[1].coinCount + req.coins[2].coinValue + req.coins[2].coinCount);
    EXPECT_EQ(0x100000002ull, req.bonusStageId);

    auto reply = std::make_unique<PkgCS::CSBonusStageReportRes>();
    reply->construct();
    Hub().BattleReport().HandleBonusStageResultSuccess(*reply, sent[0].requestId);
    reply->result = 1;
    Hub().BattleReport().HandleBonusStageResultSuccess(*reply, sent[0].requestId);
    // Result 0 posts 275 and result 1 posts 276.
    EXPECT_EQ((std::vector<std::int32_t>{275, 276}), ComponentIds());

    Hub().BattleReport().HandleBonusStageResultFailure(10007, sent[0].requestId);
    // 10007 passes without a box, while 10001 below offers to send again.
    EXPECT_TRUE(Boxes().empty());
    Hub().BattleReport().HandleBonusStageResultFailure(10001, sent[0].requestId);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(1, Boxes()[0].kind1);
    Press();
    // Pressing the box's button sends the report a second time; the count includes the first one.
    EXPECT_EQ(2u, SentRequests(1271).size());
}

// Without a player the hub's calls return 0 in place of a request id or level, and no compressed
// package is sent.
TEST_F(HubBattleReport, NothingWithoutAPlayer) {
    Hub().SetPlayer(nullptr);
    EXPECT_EQ(0u, Hub().CommitBattleResult(0));
    EXPECT_EQ(0u, Hub().CommitBonusStage());
    EXPECT_EQ(0, Hub().GetLevel());
    EXPECT_TRUE(SentRequests(161).empty());
}

}  // namespace
}  // namespace HubTest
