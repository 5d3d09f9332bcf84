// The round start from the lobby's item page: 600 (a timed round) and 1269 (a classic bonus
// stage), each accepted with a battle id; and the random item's roll (425): the player's new
// random-item record (attribute 17) with the drawn item, then the accepted reply. Tests hold or
// refuse them with SetReply and ClearReply. The invite-permission request (720) is granted with
// three invites left and no reward; a recall of a lapsed friend (810) is accepted for him.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

// The battle id an accepted timed round gets.
constexpr std::uint32_t kBattleId = 7001;

// The random-item record's attribute, and the items the rolls draw in turn (all in the sample
// random-item table); the rolls are free.
constexpr std::uint32_t kAttrRandomItem = 17;
constexpr std::uint32_t kDraws[] = {3, 5, 1};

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
    auto rolls = std::make_shared<std::size_t>(0);
    server.AddReply(425, [rolls](Request request) {
        const std::uint32_t drawn = kDraws[(*rolls)++ % std::size(kDraws)];
        Steps steps;
        steps.push_back(Push(253, [drawn](PkgCS::CSPKGBody& body) {
            PkgCS::attribute& list = body.CSAttributeNtf.attribute;
            list.attrCount = 1;
            list.attrs[0].keyword = kAttrRandomItem;
            PkgCS::inneritem& offer = list.attrs[0].value.randomitem.items[0];
            offer.valuesCount = 1;
            offer.values[0] = drawn;
            offer.extra = 0;
        }));
        steps.push_back(Answer(request, 426, [drawn](PkgCS::CSPKGBody& body) {
            body.CSGetRandomItemRes.result = 0;
            body.CSGetRandomItemRes.randomItem = drawn;
        }));
        return steps;
    });
    server.AddReply(720, [](Request request) {
        return Steps{Answer(request, 721, [](PkgCS::CSPKGBody& body) { body.CSFriendInviteLimitRes.result = 4; })};
    });
    server.AddReply(810, [](Request request) {
        const auto& asked = request.body.CSInviteLostPlayerReq.friendOpenId;
        const std::string friendOpenId(asked, strnlen(asked, sizeof asked));
        return Steps{Answer(request, 811, [friendOpenId](PkgCS::CSPKGBody& body) {
            FakePackages::CopyText(body.CSInviteLostPlayerRes.friendOpenId, friendOpenId);
            body.CSInviteLostPlayerRes.result = 0;
        })};
    });
}
