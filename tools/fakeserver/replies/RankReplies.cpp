// The rank lists' own requests: a heart sent to a friend (171), the player's heart option (705 with
// attribute 10), and the nearby players: the position upload (306), the nearby rank (304, its rows
// pushed as 313 before the reply), the clearing of the stored position (308), a stranger's details
// (310) and a message to a nearby player (200). The friends' rank
// pages themselves are the log-in set's reply to 300.
#include <algorithm>
#include <cstring>

#include "MailUserDataBlock.h"
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

// The result of a refused heart. An accepted one answers 0, and only an accepted one carries a
// cool-down end.
constexpr std::int32_t kHeartRefused = 1;
// The result of a refused position upload or clearing; both handlers answer 0 when the sample says
// "accept".
constexpr std::int32_t kRefused = 1;

// What the nearby profile shows of a player: the hide mask (status word 3), the landlord mark, the
// achievement records and the first pet.
void FillNearbyProfile(PkgCS::PlayerBaseInfo& row, const SampleNearby& n, const SampleData& data) {
    // Attributes and infos are appended at the row's current counts, so FillNearbyRow must have
    // set attrCount to 1 and infoCount to 2 first. Otherwise the level, detail or position entries
    // would be overwritten.
    PkgCS::fattribute& attrs = row.base.attributes;
    // With noMask the attribute is left out altogether, which is not the same as sending a mask of
    // 0.
    if (!n.noMask) {
        PkgCS::attrdata& mark = attrs.attrs[attrs.attrCount++];
        mark.keyword = 10;
        // The count is 4 because the mask sits at index 3; a smaller count would leave it outside
        // the announced words.
        mark.value.statusmark.statusWordsCount = 4;
        mark.value.statusmark.statusWords[3] = n.hideMask;
    }
    // A player without the mark gets no attribute 16 at all. The end time is one day (86400
    // seconds) after the sample's server time.
    if (n.landlord) {
        PkgCS::attrdata& pvp = attrs.attrs[attrs.attrCount++];
        pvp.keyword = 16;
        pvp.value.pvpdata.landlordMark = 1;
        pvp.value.pvpdata.landlordEndTime = data.serverTime + 86400;
    }
    if (!n.achievements.empty()) {
        PkgCS::playerinfodata& info = row.infos[row.infoCount++];
        // The kind tells which member of info is filled: 1 goes with fachievement here, 2 with
        // detailinfo and 3 with lbsinfo in FillNearbyRow.
        info.infoKind = 1;
        PkgCS::fachievement& list = info.info.fachievement;
        // Of 25 sample achievements the first 20 are sent. The loop below runs to this capped
        // count, and each record's grades are cut to 5 in the same way.
        list.achievementCount = static_cast<std::int32_t>(std::min<std::size_t>(n.achievements.size(), 20));
        for (std::int32_t i = 0; i < list.achievementCount; ++i) {
            const SampleNearby::Achievement& a = n.achievements[std::size_t(i)];
            PkgCS::achievementdata& record = list.achievements[i];
            record.achievementId = a.id;
            record.value1 = a.value;
            record.valuesCount = static_cast<std::uint32_t>(std::min<std::size_t>(a.grades.size(), 5));
            for (std::size_t g = 0; g < record.valuesCount; ++g) record.values[g] = a.grades[g];
        }
    }
    // Pet type 0 means no pet, and petCount is then left as it was.
    if (n.pet != 0) {
        row.base.petCount = 1;
        row.base.pets[0].petType = static_cast<std::uint16_t>(n.pet);
        row.base.pets[0].level = static_cast<std::uint16_t>(n.petLevel);
        FakePackages::CopyText(row.base.pets[0].name, n.petName);
    }
}

// Builds one whole row for both the nearby push and the stranger's details. The fixed slots come
// first, because the two calls at the end extend or read what they hold.
void FillNearbyRow(PkgCS::PlayerBaseInfo& row, const SampleNearby& n, const SampleData& data) {
    FakePackages::CopyText(row.base.openId, n.openId);
    row.base.attributes.attrCount = 1;
    row.base.attributes.attrs[0].keyword = 2;
    row.base.attributes.attrs[0].value.leveldata.level = n.level;
    row.base.scores.scoreCount = 1;
    row.base.scores.scores[0].score = n.score;
    row.base.scores.historyScores[0].score = n.lastScore;
    row.infoCount = 2;
    row.infos[0].infoKind = 2;
    row.infos[0].info.detailinfo.gender = n.sex;
    FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, n.name);
    // An empty head stays empty instead of becoming the bare headBase, which would look like a
    // picture address.
    FakePackages::CopyText(row.infos[0].info.detailinfo.avatarUrl, n.head.empty() ? "" : data.headBase + n.head);
    row.infos[1].infoKind = 3;
    row.infos[1].info.lbsinfo.value1 = n.x;
    row.infos[1].info.lbsinfo.value2 = n.y;
    row.infos[1].info.lbsinfo.flag = static_cast<std::uint8_t>(n.flag);
    FillNearbyProfile(row, n, data);
    // Last on purpose: it compares the achievement records with the scores the row carries, so
    // both must already be in place.
    FakeReplies::CarryAllTimeBest(row);
}

}  // namespace

namespace FakeReplies {

void FillNearbyMessages(PkgCS::CSMailGetListRes& reply, const PkgCS::CSMailGetListReq& ask, const SampleData& data) {
    // At most 50 entries, even when the client asks for more; a maxCount of 0 adds none.
    const std::uint32_t most = std::min<std::uint32_t>(ask.maxCount, 50);
    // Entries the reply already holds count toward the limit. With 45 messages, startIndex 40 and
    // maxCount 20, an empty reply gets the 5 messages 40 to 44; a start past the end adds nothing.
    for (std::size_t i = ask.startIndex; i < data.nearbyMessages.size() && reply.mailCount < most; ++i) {
        const SampleNearbyMessage& m = data.nearbyMessages[i];
        PkgCS::CSMailListInfo& entry = reply.mails[reply.mailCount++];
        entry.mailId = m.id;
        entry.mailType = kNearbyMessageType;
        entry.status = m.read ? 1 : 0;
        entry.value2 = m.time;
        FakePackages::CopyText(entry.senderOpenId, m.from);
        PkgCS::MailUserData user;
        user.construct();
        // This is the type inside the packed block and goes with MailMessageData. It differs from
        // the list entry's own type, kNearbyMessageType.
        user.mailType = 1;
        PkgCS::MailMessageData& message = user.content.MailMessageData;
        FakePackages::CopyText(message.display.title, m.name);
        FakePackages::CopyText(message.display.content, m.head.empty() ? "" : data.headBase + m.head);
        message.display.value1 = m.sex;
        // A text longer than the buffer is cut to fit. No terminator is written, so dataLength
        // alone tells where the text ends.
        message.dataLength = static_cast<std::uint32_t>(std::min<std::size_t>(m.text.size(), sizeof message.data));
        std::copy_n(m.text.begin(), message.dataLength, message.data);
        // The length goes in as the room in entry.userData and is taken as the packed size once
        // pack returns 0. On any other result the entry stays in the list with userDataLength
        // untouched.
        std::uint32_t length = sizeof entry.userData;
        if (PkgCS::MailUserDataBlock::pack(user, PkgCS::MailUserDataBlock::kWriteVersion, entry.userData, &length) == 0)
            entry.userDataLength = length;
    }
}

}  // namespace FakeReplies

// The replies that use the sample capture their own copy of it, so they don't depend on the
// caller's object staying alive, and later changes to that object don't reach them.
void AddRankReplies(FakeGameServer& server, const SampleData& data) {
    // The achievement leaders with their rows, after the log-in.
    if (!data.leaders.empty()) {
        server.AddLoginPush(FakeReplies::Push(PkgCS::kCmdAchievementLeader, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSAchievementLeader& ntf = body.CSAchievementLeader;
            ntf.leaderCount = 0;
            ntf.rowCount = 0;
            for (const SampleLeader& l : data.leaders) {
                // At most 31 leaders are pushed. Each one adds a pair and a row together, so
                // leaders[i] and rows[i] name the same player.
                if (ntf.leaderCount >= 31) break;
                PkgCS::AchievementLeaderData& pair = ntf.leaders[ntf.leaderCount++];
                pair.achievementId = l.achievement;
                FakePackages::CopyText(pair.openId, l.openId);
                PkgCS::PlayerBaseInfo& row = ntf.rows[ntf.rowCount++];
                FakePackages::CopyText(row.base.openId, l.openId);
                row.base.attributes.attrCount = 0;
                if (!l.noMask) {
                    PkgCS::attrdata& mask = row.base.attributes.attrs[row.base.attributes.attrCount++];
                    mask.keyword = 10;
                    // Here the mask is status word 0 with a count of 1, while a nearby row carries
                    // its mask in word 3.
                    mask.value.statusmark.statusWordsCount = 1;
                    mask.value.statusmark.statusWords[0] = l.hideMask;
                }
                row.infoCount = 2;
                row.infos[0].infoKind = 2;
                FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, l.name);
                FakePackages::CopyText(row.infos[0].info.detailinfo.avatarUrl,
                                       l.head.empty() ? "" : data.headBase + l.head);
                row.infos[1].infoKind = 1;
                PkgCS::fachievement& list = row.infos[1].info.fachievement;
                list.achievementCount = 1;
                list.achievements[0].achievementId = l.achievement;
                list.achievements[0].value1 = l.value;
                list.achievements[0].valuesCount =
                    static_cast<std::uint32_t>(std::min<std::size_t>(l.grades.size(), 5));
                // The bounds match valuesCount above: of 7 grades, the first 5 are written and
                // counted.
                for (std::size_t g = 0; g < l.grades.size() && g < 5; ++g) list.achievements[0].values[g] = l.grades[g];
            }
        }));
    }
    // Accepted: the friend's switch word and the end of his cool-down; a friend marked heartRefused,
    // one the level world lists as refusing hearts, or one the sample does not know, is refused.
    server.AddReply(PkgCS::kCmdTicketSendReq, [data](Request request) {
        // strnlen stops at the end of the field, so an open id that fills it without a terminator
        // is still read within bounds.
        const std::string receiver(
            request.body.CSTicketSendReq.receiver.openId,
            strnlen(request.body.CSTicketSendReq.receiver.openId, sizeof request.body.CSTicketSendReq.receiver.openId));
        const auto known = std::find_if(data.friends.begin(), data.friends.end(),
                                        [&](const SampleFriend& f) { return f.openId == receiver; });
        const auto& hearts = data.levelWorld.friendHearts;
        const auto heart = std::find_if(hearts.begin(), hearts.end(),
                                        [&](const SampleFriendHeart& h) { return h.openId == receiver; });
        // A receiver who isn't in the level world's list doesn't refuse here; the friends' list
        // still decides.
        const bool worldRefuses = heart != hearts.end() && heart->refuses;
        return Steps{Answer(request, PkgCS::kCmdTicketSendRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSTicketSendRes& reply = body.CSTicketSendRes;
            FakePackages::CopyText(reply.receiverOpenId, receiver);
            reply.status.statusWordsCount = 1;
            // Set before the refusal check, so a refused answer carries the word too. The word and
            // the result are separate: a friend with refusesHearts alone gives word 1 and result
            // 0, one with heartRefused alone gives word 0 and result 1.
            reply.status.statusWords[0] =
                worldRefuses || (known != data.friends.end() && known->refusesHearts) ? 1u : 0u;
            // The unknown receiver must be tested first, since known can't be dereferenced at the
            // end of the list.
            if (known == data.friends.end() || known->heartRefused || worldRefuses) {
                reply.result = kHeartRefused;
                return;
            }
            reply.result = 0;
            // An end time, not a duration: server time 1000 and a cool-down of 600 send 1600.
            reply.heartCooldown = data.serverTime + data.heartSendCooldown;
        })};
    });
    // The heart option and any other attribute the client sets: stored as asked, echoed back.
    server.AddReply(PkgCS::kCmdSetAttrByKeywordReq, [data](Request request) {
        // Checked before the echo below, because the sample may have this request refused or left
        // unanswered. Returning here keeps it from getting a second answer.
        if (FakeReplies::IsHideAchievementRequest(request)) return FakeReplies::HideAchievementSteps(request, data);
        Steps steps{Answer(request, PkgCS::kCmdSetAttrByKeywordRes, [&](PkgCS::CSPKGBody& body) {
            body.CSSetAttrByKeywordRes.result = 0;
            body.CSSetAttrByKeywordRes.attr = request.body.CSSetAttrByKeywordReq.attr;
        })};
        // A new current name icon is recorded, and the player's name icons come back with it.
        if (FakeReplies::IsNameIconRequest(request))
            steps.push_back(FakeReplies::NameIconPush(
                data, request.body.CSSetAttrByKeywordReq.attr.value.nameicondata.currentIconId));
        return steps;
    });
    server.AddReply(PkgCS::kCmdSetPlayerPositionReq, [data](Request request) {
        return Steps{Answer(request, PkgCS::kCmdSetPlayerPositionRes, [&](PkgCS::CSPKGBody& body) {
            // Any value other than "accept", an empty one included, refuses the upload.
            body.CSSetPlayerPositionRes.result = data.nearbyPosition == "accept" ? 0 : kRefused;
        })};
    });
    // Every nearby player, whatever the filter: the client sorts and counts them by sex.
    server.AddReply(PkgCS::kCmdLBSRankGetReq, [data](Request request) {
        Steps steps;
        // Built with Package rather than Push, so that it carries the request's open id, which
        // Push leaves empty. Sequence 0 marks it as a push and not the answer.
        steps.push_back(
            {FakePackages::Package(PkgCS::kCmdLBSRankGetNtf, 0, request.head.openId, [&](PkgCS::CSPKGBody& body) {
                PkgCS::RankPage& page = body.CSLBSRankGetNtf.page;
                page.rowCount = static_cast<std::int32_t>(std::min<std::size_t>(data.nearby.size(), 30));
                for (std::int32_t i = 0; i < page.rowCount; ++i)
                    FillNearbyRow(page.rows[i], data.nearby[std::size_t(i)], data);
            })});
        steps.push_back(Answer(request, PkgCS::kCmdLBSRankGetRes, [&](PkgCS::CSPKGBody& body) {
            // The same cap of 30 as the pushed page, so the count agrees with the rows: 42 nearby
            // players give 30 rows and a count of 30.
            body.CSLBSRankGetRes.playerCount =
                static_cast<std::uint32_t>(std::min<std::size_t>(data.nearby.size(), 30));
            body.CSLBSRankGetRes.rankType = request.body.CSLBSRankGetReq.rankType;
            body.CSLBSRankGetRes.notListed = 0;
        }));
        return steps;
    });
    // "fail" never answers: the client's request times out.
    server.AddReply(PkgCS::kCmdDelPlayerPositionReq, [data](Request request) {
        if (data.nearbyClear == "fail") return Steps{};
        return Steps{Answer(request, PkgCS::kCmdDelPlayerPositionRes, [&](PkgCS::CSPKGBody& body) {
            body.CSDelPlayerPositionRes.result = data.nearbyClear == "accept" ? 0 : kRefused;
        })};
    });
    // Deleting mails (202) is the mail set's; marking them read:
    server.AddReply(PkgCS::kCmdMailBatchSetStatusReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdMailBatchSetStatusRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailBatchSetStatusRes& reply = body.CSMailBatchSetStatusRes;
            // Nothing is recorded: the request succeeds and its mail ids are echoed.
            reply.result = 0;
            reply.mailCount = request.body.CSMailBatchSetStatusReq.mailCount;
            for (std::int32_t i = 0; i < reply.mailCount && i < 50; ++i)
                reply.mailIds[i] = request.body.CSMailBatchSetStatusReq.mailIds[i];
        })};
    });
    // A mail sent: a message to a nearby player or the report of a PvP rival; answered with the
    // sample's result (0 takes it at the server's time), or never.
    server.AddReply(PkgCS::kCmdMailSendReq, [data, nextMailId = std::uint64_t(9001)](Request request) mutable {
        if (data.nearbySendSilent) return Steps{};
        return Steps{Answer(request, PkgCS::kCmdMailSendRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSMailSendRes& reply = body.CSMailSendRes;
            reply.result = data.nearbySendResult;
            // The counter lives in the lambda and moves only on an accepted message: the first
            // gets 9001, the next 9002. A refusal sends id 0 and uses up no number.
            reply.mailId = data.nearbySendResult == 0 ? nextMailId++ : 0;
            // Copies the whole fixed-size field, so the request's field must be at least as large
            // as the reply's.
            std::memcpy(reply.receiverOpenId, request.body.CSMailSendReq.receiverOpenId, sizeof reply.receiverOpenId);
            // The client files the sent message under this server time.
            reply.cooldown = data.nearbySendResult == 0 ? data.serverTime : 0;
        })};
    });
    // A stranger's details: the nearby player of that open id, else a message's sender.
    server.AddReply(PkgCS::kCmdStrangerInfoGetReq, [data](Request request) {
        const PkgCS::CSStrangerInfoGetReq& ask = request.body.CSStrangerInfoGetReq;
        return Steps{Answer(request, PkgCS::kCmdStrangerInfoGetRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStrangerInfoGetRes& reply = body.CSStrangerInfoGetRes;
            reply.rowCount = 0;
            for (std::int32_t i = 0; i < ask.openIdCount && i < 30; ++i) {
                const std::string openId(ask.openIds[i], strnlen(ask.openIds[i], sizeof ask.openIds[i]));
                // Starts with the open id alone. A player known only as a message's sender gets
                // name, head and sex from the message, and the other values stay SampleNearby's
                // defaults.
                SampleNearby known;
                known.openId = openId;
                bool found = false;
                // The loop doesn't stop at a match, so the last of several entries with the same
                // open id wins. Among messages it is the first, because found then blocks the
                // rest.
                for (const SampleNearby& n : data.nearby) {
                    if (n.openId == openId) {
                        known = n;
                        found = true;
                    }
                }
                for (const SampleNearbyMessage& m : data.nearbyMessages) {
                    if (!found && m.from == openId) {
                        known.name = m.name;
                        known.head = m.head;
                        known.sex = m.sex;
                        found = true;
                    }
                }
                // An unknown open id adds no row, so rows don't line up with the asked ids. Asking
                // for A, X and B with X unknown gives two rows, B in rows[1]. An id asked twice
                // gets two rows.
                if (found) FillNearbyRow(reply.rows[reply.rowCount++], known, data);
            }
        })};
    });
}
