#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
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
// The PvP rival: the PvP configuration, match configurations and red money after the log-in, the
// poke and the report.
void AddPvpReplies(FakeGameServer& server, const SampleData& data);
// The medal pop-ups: the record of the achievement whose grade the timed round reaches.
void AddMedalReplies(FakeGameServer& server, const SampleData& data);
// The live match's rival: the search (430), his push (436), the status heartbeats (432) and the chat
// (439), from the sample's match rival.
void AddPvpMatchReplies(FakeGameServer& server, const SampleData& data);
// The pet skill page: the level (671) and grid (672) tables and the upgrade price after the
// log-in, the learn (662), the exchange of the carried skills (668) and the upgrade (675).
void AddPetSkillReplies(FakeGameServer& server, const SampleData& data);
// The skill level table (671) that log-in pushes, from the sample's "skillPage" levels (at most 50
// rows): the record's word 2 the need, words 3 to 22 the row's words (w3 to w10 the condition's
// words 2 to 9, w11 to w18 the effect's words 2 to 9, w19 and w20 its words 10 and 11, w21 and w22
// the condition's words 10 and 11).
void FillSkillLevelTable(const SampleData& data, PkgCS::CSPetSkillLevelCfgNtf& table);
// The settings page's developer console: a command line (151) answered with "gmResult".
void AddSettingsReplies(FakeGameServer& server, const SampleData& data);
// The IM membership page: the membership notification (809) after the log-in, from player.json
// "membership".
void AddMembershipReplies(FakeGameServer& server, const SampleData& data);
// The tutorial: the skip of the new-player tutorial (737).
void AddTutorialReplies(FakeGameServer& server, const SampleData& data);
// The match lobby: the live matches' time table (438) after the log-in.
void AddMatchLobbyReplies(FakeGameServer& server, const SampleData& data);
// The score shop's lottery draws (1225) and score package purchases (1223).
void AddScoreShopReplies(FakeGameServer& server, const SampleData& data);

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

// The player's sent (459, pushed as 471) or received (461, pushed as 472) challenges of the sample
// (challenges.json), fifty to a push, then the list's answer; those he answered on server are over.
Steps ChallengeListSteps(const FakeGameServer& server, Request request, const SampleData& data, bool sent);

// The friends' rank page (312) that holds the player once his weekly score is at least score (the
// log-in set's rows).
FakeGameServer::Step OwnRankPageAfter(const SampleData& data, std::uint32_t score, const std::string& openId);

// The raised achievement record (257) the battle report's answer follows when the round reaches a
// grade ("medals" of the sample); none otherwise.
Steps RoundGradeReached(const SampleData& data);
// The rival of a live match as the server plays him; a test changes a copy of the sample's and
// installs it (InstallMatchRival) before the step it scripts.
struct MatchRival {
    // What happens after the result, in the answers to the idle and rematch heartbeats: he stays
    // (nothing changes), is ready for a rematch (and agrees to the player's), or leaves.
    enum class After { Stay, Ready, Leave };

    // The search's answer (430): its result (not 0 refuses it) and the seconds the client waits.
    std::int32_t applyResult = 0;
    std::uint32_t searchSeconds = 3;
    // Named (436) right after the search's answer; by default the test pushes him (MatchFoundPush)
    // when it wants the rival found, so that a search alone starts nothing.
    bool foundAtOnce = false;
    std::string openId;
    std::string name;
    std::string head;         // his picture's address
    std::uint32_t score = 0;  // his round's score
    // When set, his score is the player's reported one less this margin (a draw at 0), whatever
    // the round scored.
    bool scoreByMargin = false;
    std::int32_t margin = 0;
    std::uint32_t petAttackScore = 0;
    std::uint32_t ownPetAttackScore = 0;
    std::string phrase;       // his chat: the chat's answer and his status record
    bool reportable = false;  // the report flag of his status record
    After after = After::Stay;
    // The heartbeats' result: 0 answers them; a refusal is negative.
    std::int32_t beatResult = 0;
    // The heartbeats' answers wait for FakeGameServer::Release; dropBeats hangs up instead of answering.
    bool holdBeats = false;
    bool dropBeats = false;
    // The score the player reported, kept across the heartbeats (shared by the copies).
    std::shared_ptr<std::atomic<std::uint32_t>> reported = std::make_shared<std::atomic<std::uint32_t>>(0);
    // The match kinds' stakes and the tickets held per kind, which the ledger takes and pays back
    // (the sample's "matchConfigs" and "matchLobby" tickets; none: no stake).
    std::vector<SamplePvpRow> stakes;
    std::vector<std::uint32_t> tickets;
};
MatchRival SampleMatchRival(const SampleData& data);
// Installs the rival's answers to 430, 432 and 439 (SetReply).
void InstallMatchRival(FakeGameServer& server, const MatchRival& rival);
FakeGameServer::Responder MatchApplyReply(const MatchRival& rival);
FakeGameServer::Responder MatchHeartBeatReply(const MatchRival& rival);
FakeGameServer::Responder MatchChatReply(const MatchRival& rival);
// The push that names the rival (436) and the one that ends a search without one.
FakeGameServer::Step MatchFoundPush(const MatchRival& rival);
FakeGameServer::Step MatchFailedPush();
// The profile details of the player a rank row names (sex, head, achievement records, the status
// words hiding achievements and pets, the first pet's level, name and skills), added to the row.
void FillProfileRow(PkgCS::PlayerBaseInfo& row, const SampleData& data);
// Raises a row's all-time best (achievement record 3) to the weekly scores it carries, adding the
// record when the row has none, so that a profile never reads "no score yet" beside a listed score.
void CarryAllTimeBest(PkgCS::PlayerBaseInfo& row);
// Whether a status-word request (705) sets the player's achievement hide mask (word 3), and its
// answer as the sample says: echoed, refused or none.
bool IsHideAchievementRequest(Request request);
Steps HideAchievementSteps(Request request, const SampleData& data);
// The player's own achievement records of the sample (254, among them the special achievements'
// keys), which follow the answer to the player information (251); none without records.
Steps OwnAchievementSteps(const SampleData& data);
// The round's boss drops of pets.json "bossMap" into a battle report answer (422).
void FillBossDrops(PkgCS::CSBattleReportRes& reply, const SampleData& data);

// The live matches' time table as the server pushes it (438): every half-hour slot of the day,
// open when listed, and the world matches' minimum level, gold and diamonds.
struct MatchTimes {
    std::vector<std::uint32_t> world;
    std::vector<std::uint32_t> rich;
    std::uint32_t minLevel = 0;
    std::uint32_t minGold = 0;
    std::uint32_t minDiamonds = 0;
};
MatchTimes SampleMatchTimes(const SampleData& data);
FakeGameServer::Step MatchTimePush(const MatchTimes& times);
// The score shop's score packages (1230) and lottery costs (1255) of the sample, pushed with the goods
// list's answer; none of a kind the sample leaves empty.
Steps ScoreShopPushes(const SampleData& data);
// Whether a set-attribute request (705) sets the current name icon (keyword 31), and the push of the
// player's name icons (253, attribute 31) with that icon current.
bool IsNameIconRequest(Request request);
FakeGameServer::Step NameIconPush(const SampleData& data, std::uint32_t current);
// The player's name icons as attribute 31 of the base information, with current as the current one.
void FillNameIcons(PkgCS::attrdata& icons, const SampleData& data, std::uint32_t current);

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
