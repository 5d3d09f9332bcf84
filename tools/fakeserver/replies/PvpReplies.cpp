// The PvP rival the server plays: after the log-in it pushes the challenge configuration (474:
// levels, reward rows and details), the match configurations (437) and the red money (441) of the
// sample; a poke (469) is answered for the poked player. A challenge is decided against the rival's
// recorded round score (RivalRoundScore); the push that finishes a started challenge
// (ChallengeFinishedPush) is sent by the test that plays it. A report of the rival is a mail (200),
// answered with the other mails (RankReplies.cpp).
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "ReplySets.h"

namespace {

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

// The value of a sample row at index, 0 past its end.
std::uint32_t PvpRowValue(const SamplePvpRow& row, std::size_t index) {
    return index < row.values.size() ? row.values[index] : 0;
}

}  // namespace

namespace FakeReplies {

// A round score of 0 counts as not recorded: the search goes on past such a friend, and an id with
// no other entry gets kChallengerScore, as does an id that is not among the friends. A rival who
// scored 0 therefore can't be expressed in the sample.
std::uint32_t RivalRoundScore(const SampleData& data, const std::string& openId) {
    for (const SampleFriend& f : data.friends) {
        if (f.openId == openId && f.pvpRoundScore != 0) return f.pvpRoundScore;
    }
    return kChallengerScore;
}

// Finishes a copy of the started challenge from the receiver's side. The sender's score has to be
// in started already, because only the receiver's is filled in here.
FakeGameServer::Step ChallengeFinishedPush(const SampleData& data, const PkgCS::challengesimpleinfo& started) {
    PkgCS::challengesimpleinfo finished = started;
    // The ids are fixed-size character fields, so the length is bounded by the field in case no
    // terminator is found.
    const std::string sender(started.senderOpenId, strnlen(started.senderOpenId, sizeof started.senderOpenId));
    const std::string receiver(started.receiverOpenId, strnlen(started.receiverOpenId, sizeof started.receiverOpenId));
    finished.receiverScore = RivalRoundScore(data, receiver);
    // A tie leaves the challenge without a winner, as an answered one does.
    if (finished.receiverScore != finished.senderScore) {
        // With a sender's 66,000 against a receiver's 50,000 the sender's id is written. On equal
        // scores the field keeps what started held.
        FakePackages::CopyText(finished.winnerOpenId,
                               finished.senderScore > finished.receiverScore ? sender : receiver);
    }
    std::string name;
    std::string head;
    // The loop has no break, so the last friend with the receiver's id gives name and head. For an
    // unknown receiver both stay empty, and the push still goes out.
    for (const SampleFriend& f : data.friends) {
        if (f.openId == receiver) {
            name = f.name;
            // The base address is put only before a head that exists, otherwise the client would
            // get the bare base as a picture address.
            head = f.head.empty() ? std::string() : data.headBase + f.head;
        }
    }
    // Captured by value, so the filler needs neither this function's locals nor data once it has
    // returned.
    return Push(PkgCS::kCmdPvpChallengeSendGetNtf, [finished, name, head](PkgCS::CSPKGBody& body) {
        PkgCS::CSPvpChallengeSendGetNtf& ntf = body.CSPvpChallengeSendGetNtf;
        ntf.challengeCount = 1;
        ntf.challenges[0] = finished;
        FakePackages::CopyText(ntf.partners[0].nickName, name);
        FakePackages::CopyText(ntf.partners[0].avatarUrl, head);
    });
}

}  // namespace FakeReplies

void AddPvpReplies(FakeGameServer& server, const SampleData& data) {
    // One copy of the sample is shared by the fillers of both configuration pushes. It keeps them
    // valid after the caller's data is gone, but later changes to that data don't reach them.
    const auto pvp = std::make_shared<const SampleData>(data);
    // One filled table is enough to send all three; an empty one goes out with count 0.
    if (!data.pvpLevels.empty() || !data.pvpRewards.empty() || !data.pvpDetails.empty()) {
        server.AddLoginPush(Push(PkgCS::kCmdPvpChallengeConfigNtf, [pvp](PkgCS::CSPKGBody& body) {
            PkgCS::CSPvpChallengeConfigNtf& ntf = body.CSPvpChallengeConfigNtf;
            // The count is cut to the packet's fixed array, which also bounds the loop below;
            // surplus sample rows are dropped.
            ntf.levelCount = static_cast<std::int32_t>(std::min(pvp->pvpLevels.size(), std::size(ntf.levels)));
            for (std::int32_t i = 0; i < ntf.levelCount; ++i) {
                const SamplePvpRow& row = pvp->pvpLevels[static_cast<std::size_t>(i)];
                ntf.levels[i] = {static_cast<std::int32_t>(row.id), PvpRowValue(row, 0), PvpRowValue(row, 1),
                                 PvpRowValue(row, 2)};
            }
            ntf.rewardCount = static_cast<std::int32_t>(std::min(pvp->pvpRewards.size(), std::size(ntf.rewards)));
            for (std::int32_t i = 0; i < ntf.rewardCount; ++i) {
                const SamplePvpRow& row = pvp->pvpRewards[static_cast<std::size_t>(i)];
                ntf.rewards[i].rewardId = static_cast<std::int32_t>(row.id);
                // The packet's array sets the number of values: a shorter sample row is filled up
                // with 0, a longer one is cut.
                for (std::size_t v = 0; v < std::size(ntf.rewards[i].values); ++v)
                    ntf.rewards[i].values[v] = PvpRowValue(row, v);
            }
            ntf.detailCount = static_cast<std::int32_t>(std::min(pvp->pvpDetails.size(), std::size(ntf.details)));
            for (std::int32_t i = 0; i < ntf.detailCount; ++i) {
                const SamplePvpRow& row = pvp->pvpDetails[static_cast<std::size_t>(i)];
                ntf.details[i] = {row.id, PvpRowValue(row, 0), PvpRowValue(row, 1), PvpRowValue(row, 2),
                                  PvpRowValue(row, 3)};
            }
        }));
    }
    if (!data.pvpMatchConfigs.empty()) {
        server.AddLoginPush(Push(PkgCS::kCmdPvpMatchRewardConfigNtf, [pvp](PkgCS::CSPKGBody& body) {
            PkgCS::CSPvpMatchRewardConfigNtf& ntf = body.CSPvpMatchRewardConfigNtf;
            ntf.configCount = static_cast<std::int32_t>(std::min(pvp->pvpMatchConfigs.size(), std::size(ntf.configs)));
            for (std::int32_t i = 0; i < ntf.configCount; ++i) {
                const SamplePvpRow& row = pvp->pvpMatchConfigs[static_cast<std::size_t>(i)];
                PkgCS::PvpMatchRewardConfig& config = ntf.configs[i];
                config.value1 = row.id;
                // The id takes value1, so the row's values land one field further on: values[0] in
                // value2, values[5] in value7. StakeOf reads the same rows by index, so their
                // order must suit both.
                std::uint32_t* const rest[] = {&config.value2, &config.value3, &config.value4, &config.value5,
                                               &config.value6, &config.value7, &config.value8, &config.value9};
                for (std::size_t v = 0; v < std::size(rest); ++v) *rest[v] = PvpRowValue(row, v);
            }
        }));
    }
    if (data.pvpRedMoney != 0) {
        const std::uint32_t money = data.pvpRedMoney;
        server.AddLoginPush(Push(PkgCS::kCmdPvpRedMoneyNotify,
                                 [money](PkgCS::CSPKGBody& body) { body.CSPvpRedMoneyNotify.pvpMoney = money; }));
    }
    server.AddReply(PkgCS::kCmdPvpChallengePokeReq, [](Request request) {
        // The reference keeps the array type, so sizeof gives the field's size and not a
        // pointer's.
        const auto& asked = request.body.CSPvpChallengePokeReq.openId;
        const std::string poked(asked, strnlen(asked, sizeof asked));
        // The asked id is echoed with result 0 without looking it up among the friends.
        return Steps{Answer(request, PkgCS::kCmdPvpChallengePokeRes, [poked](PkgCS::CSPKGBody& body) {
            body.CSPvpChallengePokeRes.result = 0;
            FakePackages::CopyText(body.CSPvpChallengePokeRes.openId, poked);
        })};
    });
}
