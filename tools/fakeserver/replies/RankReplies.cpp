// The friends' rank list's own requests: a heart sent to a friend (171) and the player's heart
// option (705 with attribute 10). The rank pages themselves are the log-in set's reply to 300.
#include <algorithm>
#include <cstring>

#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::int32_t kHeartRefused = 1;

}  // namespace

void AddRankReplies(FakeGameServer& server, const SampleData& data) {
    // Accepted: the friend's switch word and the end of his cool-down; a friend marked
    // heartRefused, or one the sample does not know, is refused.
    server.AddReply(171, [data](Request request) {
        const std::string receiver(request.body.CSTicketSendReq.receiver.openId,
                                   strnlen(request.body.CSTicketSendReq.receiver.openId,
                                           sizeof request.body.CSTicketSendReq.receiver.openId));
        const auto known = std::find_if(data.friends.begin(), data.friends.end(),
                                        [&](const SampleFriend& f) { return f.openId == receiver; });
        return Steps{Answer(request, 172, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSTicketSendRes& reply = body.CSTicketSendRes;
            FakePackages::CopyText(reply.receiverOpenId, receiver);
            if (known == data.friends.end() || known->heartRefused) {
                reply.result = kHeartRefused;
                return;
            }
            reply.result = 0;
            reply.status.statusWordsCount = 1;
            reply.status.statusWords[0] = known->refusesHearts ? 1u : 0u;
            reply.heartCooldown = data.serverTime + data.heartSendCooldown;
        })};
    });
    // The heart option and any other attribute the client sets: stored as asked, echoed back.
    server.AddReply(705, [](Request request) {
        return Steps{Answer(request, 706, [&](PkgCS::CSPKGBody& body) {
            body.CSSetAttrByKeywordRes.result = 0;
            body.CSSetAttrByKeywordRes.attr = request.body.CSSetAttrByKeywordReq.attr;
        })};
    });
}
