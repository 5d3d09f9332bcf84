#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "Ledger.h"
#include "ReplySets.h"

// The timed round's result: the battle report (421, sent inside 161) is accepted, the friends' rank
// page with the player's new place (and a raised achievement record when the sample's round reaches
// a grade) pushed before the answer, and the round's gold paid to the ledger (pushed before the
// answer): the coin base the report carries (erasedCoinCount) at the sample's money percentage, 100
// (the server sends no membership money rates and holds no result-screen activity); the bonus stage's coin report
// (1271) is accepted with the sample's money and bonus percentages, the money paid to the ledger (pushed before the
// answer) once for each bonus stage; the weekly reward's claim (825) and the achievement keywords the result sets (712)
// are accepted, the latter with no achievement changed. A challenge round's follow-up is accepted: a started challenge
// stays open; an answered one is decided at once against the challenger's recorded round score (RivalRoundScore), the
// higher score winning and a tie left undecided. Tests that need a refusal or no answer set their own reply.

namespace {

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

std::string ResultOpenIdOf(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

void AddResultReplies(FakeGameServer& server, const SampleData& data) {
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdBattleReportReq, [data, ledger](Request request) {
        Steps steps{FakeReplies::OwnRankPageAfter(data, request.body.CSBattleReportReq.score, request.head.openId)};
        const std::uint32_t gold = request.body.CSBattleReportReq.erasedCoinCount;
        FakeReplies::Ledger::Change paid;
        paid.gold = gold;
        if (ledger != nullptr && gold != 0 &&
            ledger->Move(paid, "a round's coins") == FakeReplies::Ledger::Moved::kDone) {
            steps.push_back(ledger->Push());
        }
        // An achievement grade the round reached arrives before the answer (MedalReplies.cpp).
        for (FakeGameServer::Step& reached : FakeReplies::RoundGradeReached(data)) steps.push_back(std::move(reached));
        steps.push_back(Answer(request, PkgCS::kCmdBattleReportRes, [data](PkgCS::CSPKGBody& body) {
            body.CSBattleReportRes.result = 0;
            body.CSBattleReportRes.resultValue = 0;
            // The bosses' drops, for the monster map's prizes.
            FakeReplies::FillBossDrops(body.CSBattleReportRes, data);
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdBonusStageReportReq, [ledger](Request request) {
        Steps steps;
        if (ledger != nullptr &&
            ledger->paidBonusStages.insert(request.body.CSBonusStageReportReq.bonusStageId).second) {
            FakeReplies::Ledger::Change paid;
            paid.gold = FakeReplies::kBonusMoney;
            if (ledger->Move(paid, "a bonus stage's money") == FakeReplies::Ledger::Moved::kDone) {
                steps.push_back(ledger->Push());
            }
        }
        steps.push_back(Answer(request, PkgCS::kCmdBonusStageReportRes, [](PkgCS::CSPKGBody& body) {
            PkgCS::CSBonusStageReportRes& reply = body.CSBonusStageReportRes;
            reply.result = 0;
            reply.value1 = FakeReplies::kBonusMoney;
            reply.value3 = FakeReplies::kBonusPetPercent;
            reply.value6 = FakeReplies::kBonusImPercent;
            reply.value7 = FakeReplies::kBonusChatPercent;
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdPvpChallengeNewReq, [](Request request) {
        const std::string rival =
            ResultOpenIdOf(request.body.CSPvpChallengeNewReq.openId, sizeof request.body.CSPvpChallengeNewReq.openId);
        const std::string me = ResultOpenIdOf(request.head.openId, sizeof request.head.openId);
        const std::uint32_t score = request.body.CSPvpChallengeNewReq.score;
        const std::uint32_t stake = request.body.CSPvpChallengeNewReq.stake;
        return Steps{Answer(request, PkgCS::kCmdPvpChallengeNewRes, [rival, me, score, stake](PkgCS::CSPKGBody& body) {
            PkgCS::CSPvpChallengeNewRes& reply = body.CSPvpChallengeNewRes;
            reply.result = 0;
            FakePackages::CopyText(reply.challenge.senderOpenId, me);
            FakePackages::CopyText(reply.challenge.receiverOpenId, rival);
            reply.challenge.challengeId = 2000;
            reply.challenge.value2 = stake;
            reply.challenge.senderScore = score;
        })};
    });
    const auto rivals = std::make_shared<const SampleData>(data);
    server.AddReply(PkgCS::kCmdPvpChallengeAcceptReq, [rivals](Request request) {
        const std::string challenger = ResultOpenIdOf(request.body.CSPvpChallengeAcceptReq.openId,
                                                      sizeof request.body.CSPvpChallengeAcceptReq.openId);
        const std::string me = ResultOpenIdOf(request.head.openId, sizeof request.head.openId);
        const std::uint32_t score = request.body.CSPvpChallengeAcceptReq.score;
        const std::uint32_t theirs = FakeReplies::RivalRoundScore(*rivals, challenger);
        return Steps{
            Answer(request, PkgCS::kCmdPvpChallengeAcceptRes, [challenger, me, score, theirs](PkgCS::CSPKGBody& body) {
                PkgCS::CSPvpChallengeAcceptRes& reply = body.CSPvpChallengeAcceptRes;
                reply.result = 0;
                FakePackages::CopyText(reply.challenge.senderOpenId, challenger);
                FakePackages::CopyText(reply.challenge.receiverOpenId, me);
                reply.challenge.senderScore = theirs;
                reply.challenge.receiverScore = score;
                if (score != theirs)
                    FakePackages::CopyText(reply.challenge.winnerOpenId, score > theirs ? me : challenger);
            })};
    });
    server.AddReply(PkgCS::kCmdSetAchievementByKeywordReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdSetAchievementByKeywordRes, [](PkgCS::CSPKGBody& body) {
            body.CSSetAchievementByKeywordRes.result = 0;
            body.CSSetAchievementByKeywordRes.achievement.achievementId = 0xFFFFFFFFu;
        })};
    });
    server.AddReply(PkgCS::kCmdGetWeekRewardReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdGetWeekRewardRes,
                            [](PkgCS::CSPKGBody& body) { body.CSGetWeekRewardRes.result = 0; })};
    });
}
