// Mail counts (210): per mail type of the sample mailbox, its mails, all unread.
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

void AddMailReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(210, [data](Request request) {
        return Steps{Answer(request, 211, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailGetCountRes& reply = body.CSMailGetCountRes;
            reply.result = 0;
            reply.typeCount = 0;
            for (std::uint32_t type : data.MailTypes()) {
                PkgCS::CSMailTypeCountInfo& entry = reply.types[reply.typeCount++];
                entry.mailType = type;
                entry.mailCount = data.MailCount(type);
                entry.value1 = entry.mailCount;
            }
        })};
    });
}
