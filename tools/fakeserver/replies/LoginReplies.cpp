// The log-in sequence of the sample player: the replies to the session's first requests and the
// pushes after an accepted log-in (the base information, what waits for the lobby, and the old
// activities, whose arrival completes the log-in's five parts).
#include <algorithm>

#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::size_t kRankRows = 30;

// The friends' rank rows (open id, name, head and level of each friend), then the player's own
// when the sample names him.
void FillRankPage(PkgCS::RankPage& page, const SampleData& data) {
    std::vector<SampleFriend> rows(data.friends.begin(),
                                   data.friends.begin() + static_cast<long>(std::min(data.friends.size(), kRankRows - 1)));
    if (!data.name.empty()) rows.push_back(SampleFriend{data.openId, data.name, "", data.level});
    page.rowCount = static_cast<std::int32_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SampleFriend& f = rows[i];
        PkgCS::PlayerBaseInfo& row = page.rows[i];
        FakePackages::CopyText(row.base.openId, f.openId);
        row.base.attributes.attrCount = 1;
        row.base.attributes.attrs[0].keyword = 2;
        row.base.attributes.attrs[0].value.leveldata.level = f.level;
        row.infoCount = 1;
        row.infos[0].infoKind = 2;
        FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, f.name);
        FakePackages::CopyText(row.infos[0].info.detailinfo.avatarUrl, f.head.empty() ? "" : data.headBase + f.head);
    }
}

// The base information (253): hearts, gold, level, stock, the sequence floor, diamonds, the
// new-player word, the invite mark, the highest stage and the store score.
void FillBaseInformation(PkgCS::attribute& list, const SampleData& data) {
    auto next = [&list]() -> PkgCS::attrdata& { return list.attrs[list.attrCount++]; };
    list.attrCount = 0;
    PkgCS::attrdata& hearts = next();
    hearts.keyword = 0;
    hearts.value.heartdata.heartCount = data.hearts;
    hearts.value.heartdata.heartTime = data.heartTime;
    PkgCS::attrdata& gold = next();
    gold.keyword = 1;
    gold.value.moneydata.values[0] = data.gold;
    gold.value.moneydata.values[1] = data.gold;
    PkgCS::attrdata& level = next();
    level.keyword = 2;
    level.value.leveldata.level = data.level;
    level.value.leveldata.levelExp = data.levelExp;
    if (!data.stock.empty()) {
        PkgCS::attrdata& stock = next();
        stock.keyword = 3;
        const std::size_t count = std::min<std::size_t>(data.stock.size(), 10);
        stock.value.itemdata.itemCountsCount = static_cast<std::uint32_t>(count);
        std::copy(data.stock.begin(), data.stock.begin() + static_cast<long>(count), stock.value.itemdata.itemCounts);
    }
    PkgCS::attrdata& floor = next();
    floor.keyword = 5;
    floor.value.value5 = data.seqFloor;
    PkgCS::attrdata& diamonds = next();
    diamonds.keyword = 8;
    diamonds.value.diamonddata.values[0] = data.diamonds;
    diamonds.value.diamonddata.values[1] = data.diamonds;
    if (data.NewPlayerWord() != 0) {
        PkgCS::attrdata& mark = next();
        mark.keyword = 10;
        mark.value.statusmark.statusWordsCount = 2;
        mark.value.statusmark.statusWords[1] = data.NewPlayerWord();
    }
    PkgCS::attrdata& invite = next();
    invite.keyword = 14;
    invite.value.invitemark.value1 = data.inviteAllowed;
    invite.value.invitemark.inviteTime = data.inviteTime;
    PkgCS::attrdata& pets = next();
    pets.keyword = 21;
    pets.value.petattr.value1 = data.petFlags;
    PkgCS::attrdata& stage = next();
    stage.keyword = 23;
    stage.value.maxstageinfo.maxStageId = data.highestStage;
    PkgCS::attrdata& score = next();
    score.keyword = 27;
    score.value.storescoredata.values[0] = data.storeScore;
    score.value.storescoredata.values[1] = data.storeScore;
}

}  // namespace

void AddLoginReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(1, [data](Request request) {
        return Steps{Answer(request, 1, [&](PkgCS::CSPKGBody& body) { body.CSHeartBeat = data.serverTime; })};
    });
    server.AddReply(251, [data](Request request) {
        return Steps{Answer(request, 252, [&](PkgCS::CSPKGBody& body) {
            body.CSGetPlayerInfoRes.heartCooldown = data.heartCooldown;
        })};
    });
    server.AddReply(173, [](Request request) { return Steps{Answer(request, 174)}; });
    // Every rank request gets the friends: the reply with their number, then their rows as 312.
    server.AddReply(300, [data](Request request) {
        Steps steps;
        steps.push_back(Answer(request, 301, [&](PkgCS::CSPKGBody& body) {
            body.CSRankGetRes.totalCount = static_cast<std::uint32_t>(std::min(data.friends.size(), kRankRows - 1));
        }));
        steps.push_back({FakePackages::Package(312, 0, request.head.openId, [&](PkgCS::CSPKGBody& body) {
            FillRankPage(body.CSRankGetNtf.page, data);
        })});
        return steps;
    });
    server.AddReply(703, [data](Request request) {
        return Steps{Answer(request, 704, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSGetAttrByKeywordRes& reply = body.CSGetAttrByKeywordRes;
            reply.attr.keyword = request.body.CSGetAttrByKeywordReq;
            // Keyword 8 is the diamond balance; any other keyword (11, the share status) answers
            // an empty value.
            if (reply.attr.keyword == 8) {
                reply.attr.value.diamonddata.values[0] = data.diamonds;
                reply.attr.value.diamonddata.values[1] = data.diamonds;
            }
        })};
    });

    server.AddLoginPush(Push(253, [&](PkgCS::CSPKGBody& body) { FillBaseInformation(body.CSAttributeNtf.attribute, data); }));
    // What waits for the lobby's start-up chain, each only when the sample has it.
    if (data.signInDay != 0) {
        server.AddLoginPush(Push(260, [&](PkgCS::CSPKGBody& body) { body.CSDailySignInDataNtf.value1 = data.signInDay; }));
    }
    if (data.returningValue != 0) {
        server.AddLoginPush(Push(1291, [&](PkgCS::CSPKGBody& body) {
            body.CSInviteBackFlowInfoNtf.value1 = 1;
            body.CSInviteBackFlowInfoNtf.value2 = data.returningValue;
        }));
    }
    if (data.cardMoney != 0) {
        server.AddLoginPush(Push(726, [&](PkgCS::CSPKGBody& body) { body.CSCpWoCardNtf = data.cardMoney; }));
    }
    if (data.medal >= 0) {
        server.AddLoginPush(Push(303, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSRankRewardNotify& ntf = body.CSRankRewardNotify;
            ntf.result = 0;
            ntf.medal = static_cast<std::uint32_t>(data.medal);
            FillRankPage(ntf.page, data);
        }));
    }
    // Last: the old activities mark the fifth part of the log-in.
    server.AddLoginPush(Push(762));
}
