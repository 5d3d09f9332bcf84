#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "FakePackages.h"
#include "SampleData.h"

// The fake game server's replies by topic, each set made from the sample player. A set installs
// the replies of the commands it answers (FakeGameServer::AddReply) and the pushes that follow an
// accepted log-in (FakeGameServer::AddLoginPush). A command belongs to the first set that answers
// it; a later feature extends that set's reply rather than adding a second one.
void AddLoginReplies(FakeGameServer& server, const SampleData& data);
void AddNoticeReplies(FakeGameServer& server, const SampleData& data);
void AddMailReplies(FakeGameServer& server, const SampleData& data);
void AddStageReplies(FakeGameServer& server, const SampleData& data);
void AddLobbyReplies(FakeGameServer& server, const SampleData& data);
void AddLevelWorldReplies(FakeGameServer& server, const SampleData& data);
void AddShopReplies(FakeGameServer& server, const SampleData& data);
void AddRankReplies(FakeGameServer& server, const SampleData& data);
// The round start from the item page, the random item, invites, recalls, challenges and matches.
void AddPreGameReplies(FakeGameServer& server, const SampleData& data);
void AddBuyShopReplies(FakeGameServer& server, const SampleData& data);
// The lobby's start-up pages (sign-in table) and the recall window's reward and steps.
void AddPromptReplies(FakeGameServer& server, const SampleData& data);
// The stage start's pages: held stage items, the random item draw and activity tickets.
void AddLevelStartReplies(FakeGameServer& server, const SampleData& data);
// The pet pages: the attack-queue change, summons and synthesis.
void AddPetReplies(FakeGameServer& server, const SampleData& data);
// The timed round's result: the battle report, the bonus stage's coin report, and the challenge
// started or answered by a round.
void AddResultReplies(FakeGameServer& server, const SampleData& data);
// The pet monster map: the boss configuration, the player's boss progress and the friends at the
// bosses.
void AddPetMapReplies(FakeGameServer& server, const SampleData& data);
// The weekly contest: its period, record, tickets, runs and star boxes.
void AddWeekReplies(FakeGameServer& server, const SampleData& data);
// The PvP rival: the PvP configuration, match configurations and red money after the log-in, and
// the poke.
void AddPvpReplies(FakeGameServer& server, const SampleData& data);

namespace FakeReplies {

// The bonus stage's coin report answer: money won and the pet, IM and chat bonus percentages.
constexpr std::uint32_t kBonusMoney = 860;
constexpr std::uint32_t kBonusPetPercent = 10;
constexpr std::uint32_t kBonusImPercent = 20;
constexpr std::uint32_t kBonusChatPercent = 15;
// The score of a challenge's rival who has no recorded round: a round that answers or starts a
// challenge with him is weighed against it.
constexpr std::uint32_t kChallengerScore = 150000;
// The rival's recorded round score (friends.json "pvpRoundScore"), kChallengerScore for a rival
// without one.
std::uint32_t RivalRoundScore(const SampleData& data, const std::string& openId);
// The push (471) that finishes a started challenge: the rival played his recorded round, and the
// higher score wins (a tie none); the partner row carries his name and picture.
FakeGameServer::Step ChallengeFinishedPush(const SampleData& data, const PkgCS::challengesimpleinfo& started);

// The mail type of the nearby players' messages, answered from nearby.json.
constexpr std::uint32_t kNearbyMessageType = 5;
// Appends the nearby messages from the asked index on to a mail list reply (the rank set's data).
void FillNearbyMessages(PkgCS::CSMailGetListRes& reply, const PkgCS::CSMailGetListReq& ask, const SampleData& data);

using Request = const PkgCS::CSPKG&;
using Steps = std::vector<FakeGameServer::Step>;

// The friends' rank page (312) that holds the player once his weekly score is at least score (the
// log-in set's rows).
FakeGameServer::Step OwnRankPageAfter(const SampleData& data, std::uint32_t score, const std::string& openId);

// The round's boss drops of pets.json "bossMap" into a battle report answer (422).
void FillBossDrops(PkgCS::CSBattleReportRes& reply, const SampleData& data);

// Every set of ReplySets.cpp, in its order.
void AddAll(FakeGameServer& server, const SampleData& data);

// The answer to request: command cmd with the request's sequence and open id.
inline FakeGameServer::Step Answer(Request request, std::uint32_t cmd, const FakePackages::BodyFill& fill = {}) {
    return FakeGameServer::Step{FakePackages::Package(cmd, request.head.sequence, request.head.openId, fill)};
}
// A push of the server (sequence 0).
inline FakeGameServer::Step Push(std::uint32_t cmd, const FakePackages::BodyFill& fill = {}) {
    return FakeGameServer::Step{FakePackages::Package(cmd, 0, "", fill)};
}

}  // namespace FakeReplies
