// Mail counts (210): per mail type of the sample mailbox, its mails, all unread. Mail lists (204):
// the mails of the asked type from the asked index on, at most the asked count, with their send and
// expiry times around the server time and their user data (display data or the first attachment).
// Opening mails (214), taking a system mail's attachments (212), deleting (202) and read marks (208)
// all succeed.
#include <algorithm>

#include "MailUserDataBlock.h"
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::FillNearbyMessages;
using FakeReplies::kNearbyMessageType;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

// The most mails one list reply carries.
constexpr std::uint32_t kMailsPerList = 50;

// The mail's user data: the sender's display data (the head picture's full address on the avatar
// peer, as the rank rows carry it), or its first attachment; none without either.
void PackUserData(const SampleMail& mail, const std::string& headBase, PkgCS::CSMailListInfo& entry) {
    PkgCS::MailUserData data;
    data.construct();
    if (!mail.displayName.empty()) {
        data.mailType = 2;
        PkgCS::MailClientDisplayData& display = data.content.MailClientDisplayData;
        FakePackages::CopyText(display.title, mail.displayName);
        FakePackages::CopyText(display.content, mail.displayHead.empty() ? "" : headBase + mail.displayHead);
        display.value2 = mail.landlord;
    } else if (mail.attachment.size() == 4) {
        data.mailType = 0;
        PkgCS::MailAccessory& accessory = data.content.MailAccessory;
        accessory.accessoriesCount = 1;
        PkgCS::MailAccessoryElem& first = accessory.accessories[0];
        first.value1 = mail.attachment[0];
        first.value2 = mail.attachment[1];
        first.value3 = mail.attachment[2];
        first.value4 = mail.attachment[3];
    } else {
        return;
    }
    if (PkgCS::MailUserDataBlock::pack(data, PkgCS::MailUserDataBlock::kWriteVersion, entry.userData,
                                       &entry.userDataLength) != 0) {
        entry.userDataLength = 0;
    }
}

}  // namespace

void AddMailReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(PkgCS::kCmdMailGetCountReq, [data](Request request) {
        return Steps{Answer(request, PkgCS::kCmdMailGetCountRes, [&](PkgCS::CSPKGBody& body) {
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
    server.AddReply(PkgCS::kCmdMailGetListReq, [data](Request request) {
        const PkgCS::CSMailGetListReq& ask = request.body.CSMailGetListReq;
        return Steps{Answer(request, PkgCS::kCmdMailGetListRes, [&](PkgCS::CSPKGBody& body) {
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
                entry.value2 =
                    static_cast<std::uint32_t>(data.serverTime - std::min<std::uint64_t>(mail.age, data.serverTime));
                entry.value3 = static_cast<std::uint32_t>(data.serverTime + mail.expiresIn);
                FakePackages::CopyText(entry.senderOpenId, mail.from);
                FakePackages::CopyText(entry.title, mail.title);
                FakePackages::CopyText(entry.senderName, mail.extra);
                PackUserData(mail, data.headBase, entry);
            }
            // The nearby players' messages (type 5) are the rank set's.
            if (ask.listKind == kNearbyMessageType) FillNearbyMessages(reply, ask, data);
        })};
    });
    server.AddReply(PkgCS::kCmdMailTypeOpReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdMailTypeOpRes, [&](PkgCS::CSPKGBody& body) {
            body.CSMailTypeOpRes.request = request.body.CSMailTypeOpReq;
            PkgCS::CSMailTypeOpReq& echoed = body.CSMailTypeOpRes.request;
            const std::int32_t count = std::max(0, std::min<std::int32_t>(echoed.mailCount, 50));
            for (std::int32_t i = 0; i < count; ++i) echoed.mails[i].value = 0;
        })};
    });
    server.AddReply(PkgCS::kCmdMailAccessoryFetchReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdMailAccessoryFetchRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailAccessoryFetchRes& reply = body.CSMailAccessoryFetchRes;
            reply.mailId = request.body.CSMailAccessoryFetchReq.mailId;
            reply.value64 = request.body.CSMailAccessoryFetchReq.value64;
            reply.result = 0;
        })};
    });
    server.AddReply(PkgCS::kCmdMailDelReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdMailDelRes, [&](PkgCS::CSPKGBody& body) {
            body.CSMailDelRes.request = request.body.CSMailDelReq;
            for (std::uint32_t& result : body.CSMailDelRes.results) result = 0;
        })};
    });
    server.AddReply(PkgCS::kCmdMailSetStatusReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdMailSetStatusRes, [&](PkgCS::CSPKGBody& body) {
            body.CSMailSetStatusRes.result = 0;
            body.CSMailSetStatusRes.mailId = request.body.CSMailSetStatusReq.mailId;
        })};
    });
}
