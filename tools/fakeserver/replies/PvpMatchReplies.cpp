// The rival the server plays in a live match. A search (430) is answered with the seconds the
// client waits; the rival is named (436) when the test pushes him, or right after the answer when
// the script says so.
// The status heartbeats (432) carry the player's and the rival's status records: the player's
// "I know my rival" starts the round, his score report is taken and the reward heartbeat answers
// both scores and the rival's phrase; after the result the rival stays, asks for a rematch or
// leaves, as scripted. A chat (439) is answered with the rival's phrase. Tests script the rival
// with FakeReplies::InstallMatchRival and push with MatchFoundPush and MatchFailedPush. The player's
// attack reports (741) are accepted.
#include <algorithm>
#include <memory>
#include <string>

#include "Ledger.h"
#include "PvpMatchStatus.h"
#include "ReplySets.h"
#include "SampleData.h"

namespace {

using FakeReplies::Answer;
using FakeReplies::MatchRival;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

// The token the player's status record carries, sent back with the score report.
constexpr std::uint32_t kMatchToken = 4242;
// The match id of the heartbeats' answers.
constexpr std::uint32_t kMatchId = 8100;
// A heartbeat answer that changes nothing.
constexpr std::int32_t kMatchBeatNothing = 3;
// An application whose stake the player's gold or diamonds do not pay.
constexpr std::int32_t kMatchStakeUnpaid = -2;

// The rival's score in the result of a round the player reported at reported.
std::uint32_t RivalScoreAgainst(const MatchRival& rival, std::uint32_t reported) {
    if (!rival.scoreByMargin) return rival.score;
    const std::int64_t byMargin = static_cast<std::int64_t>(reported) - rival.margin;
    return byMargin < 0 ? 0u : static_cast<std::uint32_t>(byMargin);
}

void FillRivalStatus(PkgCS::RivalStatus& status, const MatchRival& rival, std::uint32_t word, std::uint32_t score) {
    FakePackages::CopyText(status.openId, rival.openId);
    status.status = word;
    status.value1 = score;
    const std::size_t length = std::min(rival.phrase.size(), sizeof status.chat);
    status.chatLength = static_cast<std::int32_t>(length);
    std::copy(rival.phrase.begin(), rival.phrase.begin() + static_cast<std::ptrdiff_t>(length), status.chat);
    status.value2 = rival.reportable ? 1 : 0;
    status.value3 = rival.petAttackScore;
}

// The answer to one heartbeat of the player's status word.
Steps MatchBeatAnswer(Request request, const MatchRival& rival) {
    FakeGameServer::Step step;
    if (rival.dropBeats) {
        // Nothing comes back: the connection goes.
        step.hangUp = true;
        step.hold = rival.holdBeats;
        return Steps{step};
    }
    const auto& beat = request.body.CSPvpMatchStatusGetHeartBeatReq;
    const std::uint32_t said = beat.status.status;
    if (said == PkgCS::PVPMATCH_REPORT_SCORE) rival.reported->store(beat.status.score);
    const std::uint32_t reported = rival.reported->load();
    std::int32_t result = rival.beatResult;
    std::uint32_t own = said;
    std::uint32_t theirs = said;
    std::uint32_t theirScore = 0;
    const std::uint32_t score = RivalScoreAgainst(rival, reported);
    switch (said) {
        case PkgCS::PVPMATCH_KNOW_RIVAL:
            // Both know each other and paid: the round starts.
            own = theirs = PkgCS::PVPMATCH_PAYED;
            break;
        case PkgCS::PVPMATCH_REPORT_SCORE:
        case PkgCS::PVPMATCH_GET_REWARD:
            theirScore = score;
            break;
        case PkgCS::PVPMATCH_IDLE:
            theirs = rival.after == MatchRival::After::Leave   ? PkgCS::PVPMATCH_LEAVE
                     : rival.after == MatchRival::After::Ready ? PkgCS::PVPMATCH_AGAIN
                                                               : PkgCS::PVPMATCH_IDLE;
            theirScore = score;
            break;
        case PkgCS::PVPMATCH_AGAIN:
            if (rival.after == MatchRival::After::Ready) {
                // Both asked for another: the new match begins at its first status.
                own = theirs = PkgCS::PVPMATCH_INIT;
            } else {
                theirs = rival.after == MatchRival::After::Leave ? PkgCS::PVPMATCH_LEAVE : PkgCS::PVPMATCH_IDLE;
            }
            break;
        case PkgCS::PVPMATCH_LEAVE:
            if (result == 0) result = kMatchBeatNothing;
            break;
        default:
            break;
    }
    step = Answer(request, PkgCS::kCmdPvpMatchStatusGetHeartBeatRes, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPvpMatchStatusGetHeartBeatRes& res = body.CSPvpMatchStatusGetHeartBeatRes;
        res.result = result;
        res.self.status = own;
        res.self.score = reported;
        res.self.value1 = kMatchToken;
        res.self.value3 = rival.ownPetAttackScore;
        FillRivalStatus(res.rival, rival, theirs, theirScore);
        res.value = kMatchId;
    });
    step.hold = rival.holdBeats;
    return Steps{step};
}

}  // namespace

namespace {

// A match's stake as the ledger holds it: taken on the application, and on the first result
// heartbeat the winner gets twice the stake less the fee, a draw the stake back, a loss nothing.
using MatchStake = FakeReplies::Ledger::MatchStake;

const SamplePvpRow* MatchConfigOf(const MatchRival& rival, std::uint32_t kind) {
    for (const SamplePvpRow& row : rival.stakes)
        if (row.id == kind) return &row;
    return nullptr;
}

std::uint32_t RowValue(const SamplePvpRow& row, std::size_t index) {
    return index < row.values.size() ? row.values[index] : 0;
}

// The stake of a match kind: its gold in a gold match, its diamonds in a diamond or landlord
// match, nothing for a kind the sample does not hold or one the player holds a ticket for.
MatchStake StakeOf(const MatchRival& rival, std::uint32_t kind) {
    MatchStake stake;
    const SamplePvpRow* row = MatchConfigOf(rival, kind);
    if (row == nullptr) return stake;
    if (kind < rival.tickets.size() && rival.tickets[kind] != 0) return stake;
    const std::uint32_t matchKind = RowValue(*row, 5);
    if (matchKind == 1 || matchKind == 2) {
        stake.diamonds = RowValue(*row, 1);
        stake.diamondFee = RowValue(*row, 4);
    } else {
        stake.gold = RowValue(*row, 0);
        stake.goldFee = RowValue(*row, 3);
    }
    return stake;
}

std::uint32_t Gain(std::uint32_t stake, std::uint32_t fee) { return 2 * stake > fee ? 2 * stake - fee : 0; }

struct StakedMatch {
    FakeGameServer::Responder apply;
    FakeGameServer::Responder beat;
};

// The rival's application and heartbeat answers with the ledger's stake taken and paid back.
StakedMatch StakedMatchReplies(const FakeGameServer& server, const MatchRival& rival) {
    StakedMatch staked;
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    const FakeGameServer::Responder apply = FakeReplies::MatchApplyReply(rival);
    staked.apply = [apply, rival, ledger](Request request) {
        const MatchStake stake = StakeOf(rival, request.body.CSPvpMatchApplyReq.matchKind);
        if (ledger == nullptr) return apply(request);
        if (ledger->gold < stake.gold || ledger->diamonds < stake.diamonds) {
            return Steps{Answer(request, PkgCS::kCmdPvpMatchApplyRes,
                                [](PkgCS::CSPKGBody& body) { body.CSPvpMatchApplyRes.result = kMatchStakeUnpaid; })};
        }
        Steps steps = apply(request);
        const bool applied = !steps.empty() && rival.applyResult == 0;
        if (applied && (stake.gold != 0 || stake.diamonds != 0)) {
            ledger->gold -= stake.gold;
            ledger->diamonds -= stake.diamonds;
            ledger->matchStake = stake;
            ledger->matchStake.open = true;
            steps.insert(steps.begin(), ledger->Push());
        }
        return steps;
    };
    const FakeGameServer::Responder beat = FakeReplies::MatchHeartBeatReply(rival);
    staked.beat = [beat, rival, ledger](Request request) {
        Steps steps = beat(request);
        const auto& status = request.body.CSPvpMatchStatusGetHeartBeatReq.status;
        if (ledger == nullptr || !ledger->matchStake.open || status.status != PkgCS::PVPMATCH_GET_REWARD) return steps;
        MatchStake* held = &ledger->matchStake;
        const std::uint32_t own = rival.reported->load();
        const std::uint32_t theirs = RivalScoreAgainst(rival, own);
        FakeReplies::Ledger::Change settled;
        if (own > theirs) {
            settled.gold = Gain(held->gold, held->goldFee);
            settled.diamonds = Gain(held->diamonds, held->diamondFee);
        } else if (own == theirs) {
            settled.gold = held->gold;
            settled.diamonds = held->diamonds;
        }
        ledger->Move(settled, "a live match's settlement");
        held->open = false;
        steps.insert(steps.begin(), ledger->Push());
        return steps;
    };
    return staked;
}

}  // namespace

namespace FakeReplies {

MatchRival SampleMatchRival(const SampleData& data) {
    MatchRival rival;
    rival.searchSeconds = data.matchSearchSeconds;
    rival.openId = data.matchRivalOpenId;
    rival.name = data.matchRivalName;
    rival.head = data.matchRivalHead.empty() ? std::string() : data.headBase + data.matchRivalHead;
    rival.score = data.matchRivalScore;
    rival.phrase = data.matchRivalPhrase;
    rival.stakes = data.pvpMatchConfigs;
    rival.tickets = data.matchTickets;
    return rival;
}

FakeGameServer::Step MatchFoundPush(const MatchRival& rival) {
    return Push(PkgCS::kCmdPvpMatchApplyNtf, [rival](PkgCS::CSPKGBody& body) {
        PkgCS::CSPvpMatchApplyNtf& ntf = body.CSPvpMatchApplyNtf;
        ntf.result = 0;
        FakePackages::CopyText(ntf.rival.openId, rival.openId);
        FakePackages::CopyText(ntf.rival.nickName, rival.name);
        FakePackages::CopyText(ntf.rival.avatarUrl, rival.head);
        ntf.rival.extraLength = 0;
    });
}

FakeGameServer::Step MatchFailedPush() {
    return Push(PkgCS::kCmdPvpMatchApplyNtf, [](PkgCS::CSPKGBody& body) { body.CSPvpMatchApplyNtf.result = 1; });
}

FakeGameServer::Responder MatchApplyReply(const MatchRival& rival) {
    return [rival](Request request) {
        Steps steps{Answer(request, PkgCS::kCmdPvpMatchApplyRes, [&rival](PkgCS::CSPKGBody& body) {
            body.CSPvpMatchApplyRes.result = rival.applyResult;
            body.CSPvpMatchApplyRes.value1 = rival.searchSeconds;
        })};
        if (rival.applyResult == 0 && rival.foundAtOnce) steps.push_back(MatchFoundPush(rival));
        return steps;
    };
}

FakeGameServer::Responder MatchHeartBeatReply(const MatchRival& rival) {
    return [rival](Request request) { return MatchBeatAnswer(request, rival); };
}

FakeGameServer::Responder MatchChatReply(const MatchRival& rival) {
    return [rival](Request request) {
        return Steps{Answer(request, PkgCS::kCmdPvpMatchChatRes, [&rival](PkgCS::CSPKGBody& body) {
            PkgCS::CSPvpMatchChatRes& res = body.CSPvpMatchChatRes;
            res.result = 0;
            const std::size_t length = std::min(rival.phrase.size(), sizeof res.content.text);
            res.content.length = static_cast<std::int32_t>(length);
            std::copy(rival.phrase.begin(), rival.phrase.begin() + static_cast<std::ptrdiff_t>(length),
                      res.content.text);
        })};
    };
}

void InstallMatchRival(FakeGameServer& server, const MatchRival& rival) {
    const StakedMatch staked = StakedMatchReplies(server, rival);
    server.SetReply(PkgCS::kCmdPvpMatchApplyReq, staked.apply);
    server.SetReply(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq, staked.beat);
    server.SetReply(PkgCS::kCmdPvpMatchChatReq, MatchChatReply(rival));
}

}  // namespace FakeReplies

void AddPvpMatchReplies(FakeGameServer& server, const SampleData& data) {
    const MatchRival rival = FakeReplies::SampleMatchRival(data);
    const StakedMatch staked = StakedMatchReplies(server, rival);
    server.AddReply(PkgCS::kCmdPvpMatchApplyReq, staked.apply);
    server.AddReply(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq, staked.beat);
    server.AddReply(PkgCS::kCmdPvpMatchChatReq, FakeReplies::MatchChatReply(rival));
    // The player's attacks in the round are taken; the rival the server plays does not answer them.
    server.AddReply(PkgCS::kCmdPvpMatchBattleInfoReportReq, [](FakeReplies::Request request) {
        return FakeReplies::Steps{
            FakeReplies::Answer(request, PkgCS::kCmdPvpMatchBattleInfoReportRes, [](PkgCS::CSPKGBody& body) {
                body.CSPvpMatchBattleInfoReportRes.result = 0;
                body.CSPvpMatchBattleInfoReportRes.value = 0;
            })};
    });
}
