// What the lobby asks before and around a round: the round start from the item page, 600 (a timed
// round) and 1269 (a classic bonus stage), each accepted with a battle id; the random item's roll
// (425): the player's new random-item record (attribute 17) with the drawn item, then the
// accepted reply; the invite permission (720), granted with three invites left and no reward; a
// recall of a lapsed friend (810), accepted for him; and the challenges and matches: the
// pre-start (465) and pre-accept (455) of a challenge, its reward (467), the sent and received
// lists (459, 461), the match request (430, a rival found after 3 s) and its heartbeats (432).
// Tests hold or refuse them with SetReply and ClearReply.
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

// The key of an accepted challenge, and the seconds after which a match finds its rival.
constexpr std::uint32_t kChallengeKey = 9001;
constexpr std::uint32_t kRivalFoundSeconds = 3;
// The random-item record's attribute, and the items the rolls draw in turn (all in the sample
// random-item table); the rolls are free.
constexpr std::uint32_t kAttrRandomItem = 17;
constexpr std::uint32_t kDraws[] = {3, 5, 1};

}  // namespace

void AddPreGameReplies(FakeGameServer& server, const SampleData&) {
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
    server.AddReply(465, [](Request request) {
        return Steps{Answer(request, 466, [](PkgCS::CSPKGBody& body) {
            body.CSPvpChallengePreNewRes.result = 0;
            body.CSPvpChallengePreNewRes.challengeKey = kChallengeKey;
        })};
    });
    server.AddReply(455, [](Request request) {
        return Steps{Answer(request, 456, [](PkgCS::CSPKGBody& body) {
            body.CSPvpChallengePreAcceptRes.result = 0;
            body.CSPvpChallengePreAcceptRes.challengeKey = kChallengeKey + 1;
        })};
    });
    server.AddReply(467, [](Request request) {
        const auto& asked = request.body.CSPvpChallengeGetRewardReq.openId;
        const std::string rival(asked, strnlen(asked, sizeof asked));
        return Steps{Answer(request, 468, [rival](PkgCS::CSPKGBody& body) {
            body.CSPvpChallengeGetRewardRes.result = 0;
            FakePackages::CopyText(body.CSPvpChallengeGetRewardRes.openId, rival);
        })};
    });
    server.AddReply(459, [](Request request) {
        return Steps{Answer(request, 460, [](PkgCS::CSPKGBody& body) { body.CSPvpChallengeSendGetRes.result = 0; })};
    });
    server.AddReply(461, [](Request request) {
        return Steps{Answer(request, 462, [](PkgCS::CSPKGBody& body) { body.CSPvpChallengeRecvGetRes.result = 0; })};
    });
    server.AddReply(430, [](Request request) {
        return Steps{Answer(request, 431, [](PkgCS::CSPKGBody& body) {
            body.CSPvpMatchApplyRes.result = 0;
            body.CSPvpMatchApplyRes.value1 = kRivalFoundSeconds;
        })};
    });
    server.AddReply(432, [](Request request) {
        return Steps{Answer(request, 433, [](PkgCS::CSPKGBody& body) { body.CSPvpMatchStatusGetHeartBeatRes.result = 0; })};
    });
}
