// Mail counts (210): per mail type of the sample mailbox, its mails, all unread. Mail lists (204):
// the mails of the asked type from the asked index on, at most the asked count, with their send and
// expiry times around the server time and their user data (display data or the first attachment).
// Opening heart mails (214) gives a heart each, taking a system mail's attachments (212) gives the
// currency it carries (kind 0 of the attribute types: hearts, gold, diamonds, shop score; items and
// pets are not the ledger's), each pushed before the answer; a mail taken, opened or deleted is
// gone from the counts and lists, and a second take of it is refused (a mail the sample does not
// hold is taken and gives nothing). Read marks (208) succeed.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

#include "Ledger.h"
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
constexpr std::uint32_t kHeartMailType = 2;
// A mail the server no longer holds (taken, opened or deleted before).
constexpr std::uint32_t kMailGone = 1;

using TakenMails = std::set<std::uint64_t>;

// A mail of the sample (null for one it does not hold, which gives nothing).
const SampleMail* SampleMailOf(const SampleData& data, std::uint64_t id) {
    for (const SampleMail& mail : data.mails) {
        if (mail.id == id) return &mail;
    }
    return nullptr;
}

// What a system mail's first attachment gives the ledger: kind 0 of type 0 hearts, 1 gold, 8
// diamonds, 27 shop score (the attribute keywords); nothing else moves it.
FakeReplies::Ledger::Change AttachmentGift(const SampleMail& mail) {
    FakeReplies::Ledger::Change gift;
    if (mail.attachment.size() != 4 || mail.attachment[0] != 0) return gift;
    const std::int64_t count = mail.attachment[3];
    switch (mail.attachment[1]) {
        case 0:
            gift.hearts = count;
            break;
        case 1:
            gift.gold = count;
            break;
        case 8:
            gift.diamonds = count;
            break;
        case 27:
            gift.score = count;
            break;
        default:
            break;
    }
    return gift;
}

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
    const auto taken = std::make_shared<TakenMails>();
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdMailGetCountReq, [data, taken](Request request) {
        return Steps{Answer(request, PkgCS::kCmdMailGetCountRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailGetCountRes& reply = body.CSMailGetCountRes;
            reply.result = 0;
            reply.typeCount = 0;
            for (std::uint32_t type : data.MailTypes()) {
                PkgCS::CSMailTypeCountInfo& entry = reply.types[reply.typeCount++];
                entry.mailType = type;
                entry.mailCount = data.MailCount(type);
                for (const SampleMail& mail : data.mails) {
                    if (mail.type == type && taken->count(mail.id) != 0 && entry.mailCount > 0) --entry.mailCount;
                }
                entry.value1 = entry.mailCount;
            }
        })};
    });
    server.AddReply(PkgCS::kCmdMailGetListReq, [data, taken](Request request) {
        const PkgCS::CSMailGetListReq& ask = request.body.CSMailGetListReq;
        return Steps{Answer(request, PkgCS::kCmdMailGetListRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailGetListRes& reply = body.CSMailGetListRes;
            reply.result = 0;
            reply.mailCount = 0;
            const std::uint32_t most = std::min(ask.maxCount, kMailsPerList);
            std::uint32_t index = 0;
            for (const SampleMail& mail : data.mails) {
                if (mail.type != ask.listKind || taken->count(mail.id) != 0) continue;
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
    // Every mail named is opened once: a heart mail gives its heart.
    server.AddReply(PkgCS::kCmdMailTypeOpReq, [data, taken, ledger](Request request) {
        PkgCS::CSMailTypeOpReq echoed = request.body.CSMailTypeOpReq;
        const std::int32_t count = std::max(0, std::min<std::int32_t>(echoed.mailCount, 50));
        FakeReplies::Ledger::Change hearts;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::uint64_t id = echoed.mails[i].mailId;
            const bool gone = !taken->insert(id).second;
            echoed.mails[i].value = gone ? kMailGone : 0;
            const SampleMail* mail = SampleMailOf(data, id);
            if (!gone && mail != nullptr && mail->type == kHeartMailType) ++hearts.hearts;
        }
        Steps steps;
        if (ledger != nullptr && hearts.hearts > 0 &&
            ledger->Move(hearts, "opened heart mails") == FakeReplies::Ledger::Moved::kDone) {
            steps.push_back(ledger->Push());
        }
        steps.push_back(Answer(request, PkgCS::kCmdMailTypeOpRes,
                               [echoed](PkgCS::CSPKGBody& body) { body.CSMailTypeOpRes.request = echoed; }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdMailAccessoryFetchReq, [data, taken, ledger](Request request) {
        const PkgCS::CSMailAccessoryFetchReq asked = request.body.CSMailAccessoryFetchReq;
        const bool gone = taken->count(asked.mailId) != 0;
        const SampleMail* mail = SampleMailOf(data, asked.mailId);
        Steps steps;
        std::uint32_t result = gone ? kMailGone : 0;
        if (!gone && mail != nullptr) {
            const FakeReplies::Ledger::Change gift = AttachmentGift(*mail);
            const bool gives = gift.gold != 0 || gift.diamonds != 0 || gift.hearts != 0 || gift.score != 0;
            if (gives && ledger != nullptr) {
                if (ledger->Move(gift, "a mail's attachment") == FakeReplies::Ledger::Moved::kDone) {
                    steps.push_back(ledger->Push());
                } else {
                    result = kMailGone;
                }
            }
        }
        if (result == 0) taken->insert(asked.mailId);
        steps.push_back(Answer(request, PkgCS::kCmdMailAccessoryFetchRes, [asked, result](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailAccessoryFetchRes& reply = body.CSMailAccessoryFetchRes;
            reply.mailId = asked.mailId;
            reply.value64 = asked.value64;
            reply.result = result;
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdMailDelReq, [taken](Request request) {
        const PkgCS::CSMailDelReq asked = request.body.CSMailDelReq;
        for (std::int32_t i = 0; i < std::max(0, std::min<std::int32_t>(asked.mailCount, 10)); ++i)
            taken->insert(asked.mailIds[i]);
        return Steps{Answer(request, PkgCS::kCmdMailDelRes, [asked](PkgCS::CSPKGBody& body) {
            body.CSMailDelRes.request = asked;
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
