// Mail counts (210): per mail type of the sample mailbox, its mails, all unread. Mail lists (204):
// the mails of the asked type from the asked index on, at most the asked count.
#include <algorithm>

#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;
using FakeReplies::FillNearbyMessages;
using FakeReplies::kNearbyMessageType;

namespace {

// The most mails one list reply carries.
constexpr std::uint32_t kMailsPerList = 50;

}  // namespace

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
    server.AddReply(204, [data](Request request) {
        const PkgCS::CSMailGetListReq& ask = request.body.CSMailGetListReq;
        return Steps{Answer(request, 205, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailGetListRes& reply = body.CSMailGetListRes;
            reply.result = 0;
            reply.mailCount = 0;
            const std::uint32_t most = std::min(ask.maxCount, kMailsPerList);
            std::uint32_t index = 0;
            for (const SampleMail& mail : data.mails) {
                if (mail.type != ask.listKind) continue;
                if (index++ < ask.startIndex || reply.mailCount >= most) continue;
                PkgCS::CSMailListInfo& entry = reply.mails[reply.mailCount++];
                entry.mailId = mail.id;
                entry.mailType = mail.type;
                FakePackages::CopyText(entry.senderOpenId, mail.from);
                FakePackages::CopyText(entry.title, mail.title);
                const std::size_t length = std::min(mail.content.size(), sizeof entry.userData);
                std::copy_n(mail.content.begin(), length, entry.userData);
                entry.userDataLength = static_cast<std::uint32_t>(length);
            }
            // The nearby players' messages (type 5) are the rank set's.
            if (ask.listKind == kNearbyMessageType) FillNearbyMessages(reply, ask, data);
        })};
    });
}
