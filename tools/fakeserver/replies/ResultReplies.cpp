#include <cstdint>

#include "ReplySets.h"

// The timed round's result: the battle report (421, sent inside 161) is accepted, the friends' rank
// page with the player's new place pushed before the answer; the bonus stage's coin report (1271)
// is accepted with the sample's money and bonus percentages; the weekly reward's claim (825) and
// the achievement keywords the result sets (712) are accepted, the latter with no achievement
// changed. Tests that need a refusal or no answer set their own reply.

namespace {

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

}  // namespace

void AddResultReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(421, [data](Request request) {
        return Steps{FakeReplies::OwnRankPageAfter(data, request.body.CSBattleReportReq.score, request.head.openId),
                     Answer(request, 422, [](PkgCS::CSPKGBody& body) {
                         body.CSBattleReportRes.result = 0;
                         body.CSBattleReportRes.resultValue = 0;
                     })};
    });
    server.AddReply(1271, [](Request request) {
        return Steps{Answer(request, 1272, [](PkgCS::CSPKGBody& body) {
            PkgCS::CSBonusStageReportRes& reply = body.CSBonusStageReportRes;
            reply.result = 0;
            reply.value1 = FakeReplies::kBonusMoney;
            reply.value3 = FakeReplies::kBonusPetPercent;
            reply.value6 = FakeReplies::kBonusImPercent;
            reply.value7 = FakeReplies::kBonusChatPercent;
        })};
    });
    server.AddReply(712, [](Request request) {
        return Steps{Answer(request, 713, [](PkgCS::CSPKGBody& body) {
            body.CSSetAchievementByKeywordRes.result = 0;
            body.CSSetAchievementByKeywordRes.achievement.achievementId = 0xFFFFFFFFu;
        })};
    });
    server.AddReply(825, [](Request request) {
        return Steps{Answer(request, 826, [](PkgCS::CSPKGBody& body) { body.CSGetWeekRewardRes.result = 0; })};
    });
}
