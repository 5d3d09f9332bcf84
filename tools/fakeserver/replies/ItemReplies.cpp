// The round start from the lobby's item page: 600 (a timed round) and 1269 (a classic bonus
// stage), each accepted with a battle id. Tests hold or refuse them with SetReply and ClearReply.
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

// The battle id an accepted timed round gets.
constexpr std::uint32_t kBattleId = 7001;

}  // namespace

void AddItemReplies(FakeGameServer& server, const SampleData&) {
    server.AddReply(600, [](Request request) {
        return Steps{Answer(request, 601, [](PkgCS::CSPKGBody& body) {
            body.CSBattleStartRes.result = 0;
            body.CSBattleStartRes.battleId = kBattleId;
        })};
    });
    server.AddReply(1269, [](Request request) {
        const std::uint64_t stage = request.body.CSBonusStageStartReq.bonusStageId;
        return Steps{Answer(request, 1270, [stage](PkgCS::CSPKGBody& body) {
            body.CSBonusStageStartRes.result = 0;
            body.CSBonusStageStartRes.bonusStageId = stage;
        })};
    });
}

