// The player's challenge lists as the server gives them: the sent list (459) pushes the challenges
// the player sent (471), the received list (461) those he received (472), at most 50 to a push,
// each with its rival's name and picture, and then answers. A challenge the player answered (453)
// and a finished one whose reward he collected (467) are no longer listed. A challenge's first
// 64-bit value is its time, which the client reads against its own clock running 230400 seconds
// behind the server's challenge clock.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ReplySets.h"

namespace {

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

constexpr std::uint64_t kChallengeClockLead = 230400;
constexpr std::size_t kChallengesPerPush = 50;

// One challenge with its rival's detail record.
struct ListedChallenge {
    PkgCS::challengesimpleinfo summary{};
    std::string name;
    std::string head;
};

ListedChallenge ListedOf(const SampleData& data, const std::string& me, const SampleChallenge& c) {
    ListedChallenge listed;
    PkgCS::challengesimpleinfo& s = listed.summary;
    FakePackages::CopyText(s.senderOpenId, c.sent ? me : c.rival);
    FakePackages::CopyText(s.receiverOpenId, c.sent ? c.rival : me);
    s.challengeId = data.serverTime + kChallengeClockLead - std::min<std::uint64_t>(c.age, data.serverTime);
    s.challengeTime = data.serverTime - std::min<std::uint64_t>(c.age, data.serverTime);
    s.status = c.state;
    s.senderScore = c.senderScore;
    s.receiverScore = c.receiverScore;
    s.value2 = c.stake;
    if (c.finished) FakePackages::CopyText(s.winnerOpenId, c.won == c.sent ? me : c.rival);
    for (const SampleFriend& f : data.friends) {
        if (f.openId != c.rival) continue;
        listed.name = f.name;
        listed.head = f.head.empty() ? std::string() : data.headBase + f.head;
    }
    return listed;
}

// The sample's challenges of one direction, and for the received list the bulk ones: from the
// friends in order (each pair holds one open challenge), then from made-up players. Challenges
// received from the players in answered and finished ones sent to the players in collected are
// over and left out.
std::vector<ListedChallenge> ListedChallenges(const SampleData& data, const std::string& me, bool sent,
                                              const std::vector<std::string>& answered,
                                              const std::vector<std::string>& collected) {
    std::vector<ListedChallenge> out;
    const auto in = [](const std::vector<std::string>& rivals, const std::string& rival) {
        return std::find(rivals.begin(), rivals.end(), rival) != rivals.end();
    };
    const auto over = [&](const SampleChallenge& c) {
        return c.sent ? c.finished && in(collected, c.rival) : in(answered, c.rival);
    };
    for (const SampleChallenge& c : data.challenges) {
        if (c.sent == sent && !over(c)) out.push_back(ListedOf(data, me, c));
    }
    if (sent) return out;
    for (std::uint32_t i = 0; i < data.bulkReceived; ++i) {
        SampleChallenge bulk;
        if (i < data.friends.size() && !data.friends[i].rival) {
            bulk.rival = data.friends[i].openId;
        } else {
            char id[16];
            std::snprintf(id, sizeof id, "BULK%05u", i);
            bulk.rival = id;
        }
        bulk.senderScore = 100000 + i;
        bulk.age = 60 * (i + 1);
        if (!over(bulk)) out.push_back(ListedOf(data, me, bulk));
    }
    return out;
}

template <typename Notice>
void FillChallengePush(Notice& ntf, const std::vector<ListedChallenge>& listed, std::size_t first) {
    const std::size_t count = std::min(kChallengesPerPush, listed.size() - first);
    ntf.challengeCount = static_cast<std::int32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        ntf.challenges[i] = listed[first + i].summary;
        FakePackages::CopyText(ntf.partners[i].nickName, listed[first + i].name);
        FakePackages::CopyText(ntf.partners[i].avatarUrl, listed[first + i].head);
    }
}

}  // namespace

FakeReplies::Steps FakeReplies::ChallengeListSteps(const FakeGameServer& server, Request request,
                                                   const SampleData& data, bool sent) {
    // The player is who asks; the challenges he answered (453) are decided, and those whose
    // reward he collected (467) are done with.
    const std::string me(request.head.openId, strnlen(request.head.openId, sizeof request.head.openId));
    std::vector<std::string> answered;
    for (const auto& accept : server.ReceivedOf(PkgCS::kCmdPvpChallengeAcceptReq)) {
        const auto& rival = accept->body.CSPvpChallengeAcceptReq.openId;
        answered.emplace_back(rival, strnlen(rival, sizeof rival));
    }
    std::vector<std::string> collected;
    for (const auto& claim : server.ReceivedOf(PkgCS::kCmdPvpChallengeGetRewardReq)) {
        const auto& rival = claim->body.CSPvpChallengeGetRewardReq.openId;
        collected.emplace_back(rival, strnlen(rival, sizeof rival));
    }
    const std::vector<ListedChallenge> listed = ListedChallenges(data, me, sent, answered, collected);
    Steps steps;
    for (std::size_t first = 0; first < listed.size(); first += kChallengesPerPush) {
        if (sent) {
            steps.push_back(Push(PkgCS::kCmdPvpChallengeSendGetNtf, [&listed, first](PkgCS::CSPKGBody& body) {
                FillChallengePush(body.CSPvpChallengeSendGetNtf, listed, first);
            }));
        } else {
            steps.push_back(Push(PkgCS::kCmdPvpChallengeRecvGetNtf, [&listed, first](PkgCS::CSPKGBody& body) {
                FillChallengePush(body.CSPvpChallengeRecvGetNtf, listed, first);
            }));
        }
    }
    if (sent) {
        steps.push_back(Answer(request, PkgCS::kCmdPvpChallengeSendGetRes,
                               [](PkgCS::CSPKGBody& body) { body.CSPvpChallengeSendGetRes.result = 0; }));
    } else {
        steps.push_back(Answer(request, PkgCS::kCmdPvpChallengeRecvGetRes,
                               [](PkgCS::CSPKGBody& body) { body.CSPvpChallengeRecvGetRes.result = 0; }));
    }
    return steps;
}
