// The weekly contest: after the log-in its period (1303), the week's record and last week's rank
// reward as base information (253, attributes 42 and 44), the ticket price (1304), last week's
// star boxes (1315) and the games a ticket needs (900, kind 17); the run's start 1292 (a ticket
// taken, the next stage's configuration 1294 from a readable stage with its boss, then 1293; or
// -113, or another refusal), the stage report 1295 (the stage counted as finished with its keys
// as stars, the following stage's configuration while the run goes on, then 1296), the run's
// commit 1297 (the best run's total as the player's weekly score in his rank row 312, a fresh
// run's record, then 1298), the ticket purchase 1301 (the new ticket count in a base-information
// push, then 1302; or a refusal) and the star box 1307 (the box's gift in 1308, or -114 to -116).
// The rank reward's taking 1305 is recorded, unanswered.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "FakePackages.h"
#include "LevelWorld.h"
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::int32_t kWeekStartFull = -113;
constexpr std::uint32_t kWeekRefused = 1;
constexpr std::uint32_t kLoginWeekGamesPerTicket = 17;
constexpr std::uint32_t kAttrWeekRecord = 42;
constexpr std::uint32_t kAttrWeekRankReward = 44;

std::uint32_t WeekU(std::int32_t value) { return static_cast<std::uint32_t>(value); }

void FillWeekRecord(PkgCS::attrdata& attr, const SampleWeekContest& w) {
    attr.keyword = kAttrWeekRecord;
    PkgCS::weeklymatchdata& d = attr.value.weeklymatchdata;
    d.ticketCount = w.tickets;
    d.shareTicketCount = w.shareTickets;
    d.adventureTicketCount = w.adventureTickets;
    d.adventurePlayCount = w.gamesPlayed;
    d.starCount1 = w.firstStars;
    d.starCount2 = w.secondStars;
    d.finishedStageId = w.finishedStage;
    // One record per stage finished in the run; the client plays their count + 1 next.
    d.stageRecordsCount = std::min<std::uint32_t>(w.finishedStage, 10);
    for (std::uint32_t i = 0; i < d.stageRecordsCount; ++i) d.stageRecords[i] = 1;
    const std::size_t boxes = std::min<std::size_t>(w.thresholds.size(), 10);
    d.collectStarsCount = static_cast<std::uint32_t>(boxes);
    for (std::size_t i = 0; i < boxes; ++i) {
        d.collectStars[i].boxId = static_cast<std::uint32_t>(i + 1);
        d.collectStars[i].starThreshold = w.thresholds[i];
        d.collectStars[i].opened = i < w.opened.size() ? w.opened[i] : 0;
    }
}

// The contest's record as the server keeps it while it runs, and the scores of the run going on.
struct WeekState {
    SampleWeekContest contest;
    std::uint32_t runScore = 0;
};

// Bullets of every animal kind hit a contest stage's boss.
constexpr std::uint32_t kWeekBulletFirstAnimal = 30;
constexpr std::uint32_t kWeekBulletAnimals = 5;

std::uint32_t WeekBossLife(const SampleWeekContest& w, std::uint32_t stageId) {
    if (w.bossLives.empty()) return 0;
    return w.bossLives[std::min<std::size_t>(stageId == 0 ? 0 : stageId - 1, w.bossLives.size() - 1)];
}

FakeGameServer::Step WeekStageConfig(const ReadableStage& stage, std::uint32_t stageId, std::uint32_t bossLife) {
    return Push(PkgCS::kCmdWeekMatchConfigDataNtf, [&stage, stageId, bossLife](PkgCS::CSPKGBody& body) {
        PkgCS::CSWeekMatchConfigDataNtf& ntf = body.CSWeekMatchConfigDataNtf;
        ntf.stageId = stageId;
        stage.FillConfig(ntf.config, 0);
        ntf.config.weekBossStatus = bossLife;
        ntf.config.bossBullets.bulletCount = kWeekBulletAnimals;
        for (std::uint32_t i = 0; i < kWeekBulletAnimals; ++i) {
            ntf.config.bossBullets.bulletTypes[i] = kWeekBulletFirstAnimal + i;
            ntf.config.bossBullets.bulletParams[i] = 0;
        }
    });
}

FakeGameServer::Step WeekRecordPush(const SampleWeekContest& w) {
    return Push(PkgCS::kCmdAttributeNtf, [&w](PkgCS::CSPKGBody& body) {
        body.CSAttributeNtf.attribute.attrCount = 1;
        FillWeekRecord(body.CSAttributeNtf.attribute.attrs[0], w);
    });
}

// The player's own rank row with his weekly score (score kind 3) and its end of the week, beside
// his friends' rank score, so that merging it changes nothing else.
FakeGameServer::Step OwnWeekRankRow(const SampleData& data, std::uint32_t weekScore) {
    return Push(PkgCS::kCmdRankGetNtf, [&data, weekScore](PkgCS::CSPKGBody& body) {
        PkgCS::CSRankGetNtf& ntf = body.CSRankGetNtf;
        // Neither the friends' nor the PvP rank: the client keeps its first-player records.
        ntf.rankKind = 7;
        ntf.page.rowCount = 1;
        PkgCS::PlayerBaseInfo& row = ntf.page.rows[0];
        FakePackages::CopyText(row.base.openId, data.openId);
        PkgCS::fattribute& attrs = row.base.attributes;
        attrs.attrCount = 1;
        attrs.attrs[0].keyword = 2;
        attrs.attrs[0].value.leveldata.level = data.level;
        row.base.scores.scoreCount = 4;
        row.base.scores.scores[0].score = data.ownScore;
        row.base.scores.scores[0].scoreTime = data.serverTime + data.weekResetIn;
        row.base.scores.historyScores[0].score = data.ownLastScore;
        row.base.scores.scores[3].score = weekScore;
        row.base.scores.scores[3].scoreTime = data.serverTime + data.weekResetIn;
        row.base.scores.historyScores[3].score = weekScore;
        row.infoCount = 1;
        row.infos[0].infoKind = 2;
        FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, data.name);
    });
}

}  // namespace

void AddWeekReplies(FakeGameServer& server, const SampleData& data) {
    if (data.weekContest.id == 0) return;
    auto state = std::make_shared<WeekState>(WeekState{data.weekContest});
    const std::uint64_t now = data.serverTime;
    server.AddLoginPush(Push(PkgCS::kCmdWeekMatchTimeNtf, [state, now](PkgCS::CSPKGBody& body) {
        const SampleWeekContest& w = state->contest;
        body.CSWeekMatchTimeNtf.weekGameId = w.id;
        body.CSWeekMatchTimeNtf.startTime = now - w.openAround;
        body.CSWeekMatchTimeNtf.endTime = now + w.openAround;
        body.CSWeekMatchTimeNtf.maxStageId = w.maxStage;
    }));
    server.AddLoginPush(Push(PkgCS::kCmdAttributeNtf, [state](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 2;
        FillWeekRecord(list.attrs[0], state->contest);
        list.attrs[1].keyword = kAttrWeekRankReward;
        list.attrs[1].value.weeklymatchweekreward.value1 = state->contest.rankReward;
        list.attrs[1].value.weeklymatchweekreward.value2 = state->contest.rankRewardRank;
    }));
    server.AddLoginPush(Push(PkgCS::kCmdWeekMatchTicketInfoNtf, [state](PkgCS::CSPKGBody& body) {
        body.CSWeekMatchTicketInfoNtf.ticketPrice = state->contest.ticketPrice;
    }));
    server.AddLoginPush(Push(PkgCS::kCmdWeekStarBoxInfoNtf, [state](PkgCS::CSPKGBody& body) {
        PkgCS::CSWeekStarBoxInfoNtf& ntf = body.CSWeekStarBoxInfoNtf;
        ntf.boxesCount = std::min<std::uint32_t>(state->contest.lastWeekBoxes, 10);
        for (std::uint32_t i = 0; i < ntf.boxesCount; ++i) {
            ntf.boxes[i].boxId = i + 1;
            ntf.boxes[i].amountKind1 = state->contest.boxDiamonds;
            ntf.boxes[i].amountKind2 = state->contest.boxCoins;
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdLoginCfgDataNtf, [state](PkgCS::CSPKGBody& body) {
        PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
        ntf.configCount = 1;
        ntf.configs[0].configType = kLoginWeekGamesPerTicket;
        ntf.configs[0].intValue = static_cast<std::int32_t>(state->contest.gamesPerTicket);
    }));

    auto world = std::make_shared<LevelWorld>(data);
    server.AddReply(PkgCS::kCmdWeekMatchStartReq, [state, world](Request request) {
        SampleWeekContest& w = state->contest;
        if (w.start != "accept") {
            return Steps{Answer(request, PkgCS::kCmdWeekMatchStartRes, [&](PkgCS::CSPKGBody& body) {
                body.CSWeekMatchStartRes.result = w.start == "full" ? WeekU(kWeekStartFull) : kWeekRefused;
            })};
        }
        // A run takes a ticket and goes on from the stage after the last finished one.
        if (w.tickets > 0) --w.tickets;
        state->runScore = 0;
        Steps steps;
        steps.push_back(WeekRecordPush(w));
        const std::uint32_t stageId = w.finishedStage + 1;
        if (const ReadableStage* stage = world->StageOf(stageId))
            steps.push_back(WeekStageConfig(*stage, stageId, WeekBossLife(w, stageId)));
        steps.push_back(Answer(request, PkgCS::kCmdWeekMatchStartRes, [](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchStartRes.result = 0;
            body.CSWeekMatchStartRes.battleId = 77;
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdWeekMatchStageUpdateReq, [state, world](Request request) {
        SampleWeekContest& w = state->contest;
        const PkgCS::CSWeekMatchStageUpdateReq& report = request.body.CSWeekMatchStageUpdateReq;
        // Every reported stage counts as finished; the client decides whether the run goes on.
        state->runScore += report.stageInfo.score;
        w.secondStars += report.stageInfo.scoreBonusKeyCount + report.stageInfo.bossAddKeyCount;
        w.finishedStage = std::max(w.finishedStage, report.stageId);
        Steps steps;
        steps.push_back(WeekRecordPush(w));
        const std::uint32_t next = report.stageId + 1;
        if (next <= w.maxStage) {
            if (const ReadableStage* stage = world->StageOf(next))
                steps.push_back(WeekStageConfig(*stage, next, WeekBossLife(w, next)));
        }
        steps.push_back(Answer(request, PkgCS::kCmdWeekMatchStageUpdateRes, [&](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchStageUpdateRes.result = 0;
            body.CSWeekMatchStageUpdateRes.weekGameId = report.weekGameId;
            body.CSWeekMatchStageUpdateRes.stageId = report.stageId;
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdWeekMatchReportReq, [state, data](Request request) {
        SampleWeekContest& w = state->contest;
        // The week counts the best run; the next run starts from the first stage again.
        w.ownScore = std::max(w.ownScore, state->runScore);
        state->runScore = 0;
        w.finishedStage = 0;
        return Steps{WeekRecordPush(w), OwnWeekRankRow(data, w.ownScore),
                     Answer(request, PkgCS::kCmdWeekMatchReportRes, [&](PkgCS::CSPKGBody& body) {
                         body.CSWeekMatchReportRes.result = 0;
                         body.CSWeekMatchReportRes.weekGameId = request.body.CSWeekMatchReportReq.weekGameId;
                     })};
    });
    server.AddReply(PkgCS::kCmdWeekMatchDiamondBuyTicketReq, [state](Request request) {
        SampleWeekContest& w = state->contest;
        Steps steps;
        if (w.purchase == "accept") {
            ++w.tickets;
            steps.push_back(WeekRecordPush(w));
        }
        steps.push_back(Answer(request, PkgCS::kCmdWeekMatchDiamondBuyTicketRes, [&](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchDiamondBuyTicketRes.result = w.purchase == "accept" ? 0 : kWeekRefused;
            body.CSWeekMatchDiamondBuyTicketRes.value1 = w.tickets;
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdWeekGetStarBoxReq, [state](Request request) {
        SampleWeekContest& w = state->contest;
        const std::uint32_t boxId = request.body.CSWeekGetStarBoxReq.boxId;
        return Steps{Answer(request, PkgCS::kCmdWeekGetStarBoxRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSWeekGetStarBoxRes& res = body.CSWeekGetStarBoxRes;
            if (w.box != "accept") {
                res.result = WeekU(static_cast<std::int32_t>(std::strtol(w.box.c_str(), nullptr, 10)));
                return;
            }
            res.result = 0;
            res.box.boxId = boxId;
            res.box.amountKind1 = w.boxDiamonds;
            res.box.amountKind2 = w.boxCoins;
            if (boxId >= 1 && boxId <= w.opened.size()) w.opened[boxId - 1] = 1;
        })};
    });
    // Taking last week's reward has no answer: the client never waits for one.
    server.AddReply(PkgCS::kCmdGetWeeklyMatchWeekRewardReq, [](Request) { return Steps{}; });
}
