// The weekly contest: after the log-in its period (1303), the week's record and last week's rank
// reward as base information (253, attributes 42 and 44), the ticket price (1304), last week's
// star boxes (1315) and the games a ticket needs (900, kind 17); the run's start 1292 (the next
// stage's configuration 1294 from a readable stage, then 1293; or -113, or another refusal), the
// stage report 1295 (1296), the run's commit 1297 (1298), the ticket purchase 1301 (the new
// ticket count in a base-information push, then 1302; or a refusal) and the star box 1307 (the
// box's gift in 1308, or -114 to -116). The rank reward's taking 1305 is recorded, unanswered.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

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
    const std::size_t boxes = std::min<std::size_t>(w.thresholds.size(), 10);
    d.collectStarsCount = static_cast<std::uint32_t>(boxes);
    for (std::size_t i = 0; i < boxes; ++i) {
        d.collectStars[i].boxId = static_cast<std::uint32_t>(i + 1);
        d.collectStars[i].starThreshold = w.thresholds[i];
        d.collectStars[i].opened = i < w.opened.size() ? w.opened[i] : 0;
    }
}

// The contest's record as the server keeps it while it runs.
struct WeekState {
    SampleWeekContest contest;
};

}  // namespace

void AddWeekReplies(FakeGameServer& server, const SampleData& data) {
    if (data.weekContest.id == 0) return;
    auto state = std::make_shared<WeekState>(WeekState{data.weekContest});
    const std::uint64_t now = data.serverTime;
    server.AddLoginPush(Push(1303, [state, now](PkgCS::CSPKGBody& body) {
        const SampleWeekContest& w = state->contest;
        body.CSWeekMatchTimeNtf.weekGameId = w.id;
        body.CSWeekMatchTimeNtf.startTime = now - w.openAround;
        body.CSWeekMatchTimeNtf.endTime = now + w.openAround;
        body.CSWeekMatchTimeNtf.maxStageId = w.maxStage;
    }));
    server.AddLoginPush(Push(253, [state](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 2;
        FillWeekRecord(list.attrs[0], state->contest);
        list.attrs[1].keyword = kAttrWeekRankReward;
        list.attrs[1].value.weeklymatchweekreward.value1 = state->contest.rankReward;
        list.attrs[1].value.weeklymatchweekreward.value2 = state->contest.rankRewardRank;
    }));
    server.AddLoginPush(Push(1304, [state](PkgCS::CSPKGBody& body) {
        body.CSWeekMatchTicketInfoNtf.ticketPrice = state->contest.ticketPrice;
    }));
    server.AddLoginPush(Push(1315, [state](PkgCS::CSPKGBody& body) {
        PkgCS::CSWeekStarBoxInfoNtf& ntf = body.CSWeekStarBoxInfoNtf;
        ntf.boxesCount = std::min<std::uint32_t>(state->contest.lastWeekBoxes, 10);
        for (std::uint32_t i = 0; i < ntf.boxesCount; ++i) {
            ntf.boxes[i].boxId = i + 1;
            ntf.boxes[i].amountKind1 = state->contest.boxDiamonds;
            ntf.boxes[i].amountKind2 = state->contest.boxCoins;
        }
    }));
    server.AddLoginPush(Push(900, [state](PkgCS::CSPKGBody& body) {
        PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
        ntf.configCount = 1;
        ntf.configs[0].configType = kLoginWeekGamesPerTicket;
        ntf.configs[0].intValue = static_cast<std::int32_t>(state->contest.gamesPerTicket);
    }));

    auto world = std::make_shared<LevelWorld>(data);
    server.AddReply(1292, [state, world](Request request) {
        const SampleWeekContest& w = state->contest;
        if (w.start != "accept") {
            return Steps{Answer(request, 1293, [&](PkgCS::CSPKGBody& body) {
                body.CSWeekMatchStartRes.result = w.start == "full" ? WeekU(kWeekStartFull) : kWeekRefused;
            })};
        }
        Steps steps;
        const std::uint32_t stageId = request.body.CSWeekMatchStartReq.stageId;
        if (const ReadableStage* stage = world->StageOf(stageId == 0 ? 1 : stageId)) {
            steps.push_back(Push(1294, [&](PkgCS::CSPKGBody& body) {
                body.CSWeekMatchConfigDataNtf.stageId = stageId;
                stage->FillConfig(body.CSWeekMatchConfigDataNtf.config, 0);
            }));
        }
        steps.push_back(Answer(request, 1293, [](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchStartRes.result = 0;
            body.CSWeekMatchStartRes.battleId = 77;
        }));
        return steps;
    });
    server.AddReply(1295, [](Request request) {
        return Steps{Answer(request, 1296, [&](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchStageUpdateRes.result = 0;
            body.CSWeekMatchStageUpdateRes.weekGameId = request.body.CSWeekMatchStageUpdateReq.weekGameId;
            body.CSWeekMatchStageUpdateRes.stageId = request.body.CSWeekMatchStageUpdateReq.stageId;
        })};
    });
    server.AddReply(1297, [](Request request) {
        return Steps{Answer(request, 1298, [&](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchReportRes.result = 0;
            body.CSWeekMatchReportRes.weekGameId = request.body.CSWeekMatchReportReq.weekGameId;
        })};
    });
    server.AddReply(1301, [state](Request request) {
        SampleWeekContest& w = state->contest;
        Steps steps;
        if (w.purchase == "accept") {
            ++w.tickets;
            steps.push_back(Push(253, [&](PkgCS::CSPKGBody& body) {
                body.CSAttributeNtf.attribute.attrCount = 1;
                FillWeekRecord(body.CSAttributeNtf.attribute.attrs[0], w);
            }));
        }
        steps.push_back(Answer(request, 1302, [&](PkgCS::CSPKGBody& body) {
            body.CSWeekMatchDiamondBuyTicketRes.result = w.purchase == "accept" ? 0 : kWeekRefused;
            body.CSWeekMatchDiamondBuyTicketRes.value1 = w.tickets;
        }));
        return steps;
    });
    server.AddReply(1307, [state](Request request) {
        SampleWeekContest& w = state->contest;
        const std::uint32_t boxId = request.body.CSWeekGetStarBoxReq.boxId;
        return Steps{Answer(request, 1308, [&](PkgCS::CSPKGBody& body) {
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
    server.AddReply(1305, [](Request) { return Steps{}; });
}
