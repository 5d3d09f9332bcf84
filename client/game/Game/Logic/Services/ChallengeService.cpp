// The asynchronous PvP challenge requests: the PvP rank page, the sent and received lists, the
// two-step start and acceptance, poke, reward, the PvP switch, the live round's attack report, and
// the challenge notifications.
#include "ChallengeService.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>

#include "ChallengeSystem.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "Player.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "PvpConfigTables.h"
#include "RecordText.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kRankKindPvp = 2;
constexpr std::uint32_t kPokeKind = 19;
constexpr std::uint32_t kKeywordStatusWords = 10;
constexpr std::uint32_t kStatusWords = 7;
// Counted from zero, so this is the fifth of the seven words sent. ReqControlPvpOp writes it and
// HandleControlPvpSuccess reads it back, so both must keep using the same index.
constexpr std::size_t kPvpSwitchWord = 4;
// A challenge sent after a round without points still carries this score.
constexpr std::uint32_t kScoreForNoPoints = 15;
// Bounds the filling loop in ReqSendAttackInfo. It must not exceed the length of the report's
// infos array, because the loop checks against this constant and not against the array.
constexpr std::size_t kMaxAttackTypes = 32;

// The round's values live inside PlayerData, so the pointer is fetched anew for each use and not
// kept in the service. Callers must expect null while PlayerData does not exist.
UserGameVO* RoundValues() { return PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr; }

// Gives 0 both for a round that ended without points and for no round data at all, so a caller
// cannot tell the two apart. StartChallenge replaces that 0, while AcceptChallenge sends it
// unchanged.
std::uint32_t RoundScore() {
    const UserGameVO* round = RoundValues();
    return round != nullptr ? static_cast<std::uint32_t>(round->finalScore) : 0;
}

// Used by the rank page and the two list requests, where the others call
// GameNetHandlerUtil::ShowLoading. The command given here is the key by which the reply and
// failure readers call HideLoading, so both sides must name the same request command. Without a
// Prompts instance nothing is shown and the request still goes out.
void ShowAtOnce(unsigned command) {
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading), command, false);
}

// Null while the hub has no player. Replies and notifications can arrive in that state, so callers
// test the result each time and do not store it.
ChallengeSystem* Challenges(GameNetHandler& hub) {
    Player* player = hub.GetPlayer();
    return player != nullptr ? player->GetChallengeSystem() : nullptr;
}

// A game event to the pages with integer values, or with a text and an integer.
void PostWith(GameNetHandler& hub, std::int32_t id, std::initializer_list<int> values) {
    // The values are added in the order of the list, and that order is part of the contract with
    // the listeners, which can tell them apart only by position.
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    for (int value : values) event.Add(value);
    hub.PostGuiEvent(event);
}

void PostWith(GameNetHandler& hub, std::int32_t id, const std::string& text, int value) {
    // The text comes first and the integer second. The reward events use this form, with an open
    // id as the text.
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    event.Add(text).Add(value);
    hub.PostGuiEvent(event);
}

}  // namespace

// ---- The PvP rank page and the challenge lists ----

std::uint32_t ChallengeService::ReqPVPRank(unsigned infoMask, unsigned pageIndex) {
    PkgCS::CSRankGetReq req;
    req.construct();
    req.infoMask = infoMask;
    req.pageIndex = static_cast<std::int32_t>(pageIndex);
    req.rankKind = kRankKindPvp;
    ShowAtOnce(PkgCS::kCmdRankGetReq);
    // The success reader runs for a refused request too: the server's refusal arrives as a reply
    // with a nonzero result. The failure reader covers the case where no usable reply came. Both
    // therefore have to end the loading display.
    return mHub.SendTypedCommon<PkgCS::CSRankGetRes>(
        PkgCS::kCmdRankGetReq, &req, sizeof req,
        [this](const PkgCS::CSRankGetRes& reply, unsigned id) { PVPRankSuccess(reply, id); },
        [this](int error, unsigned id) { PVPRankFailure(error, id); });
}

// Takes only the total count from the reply. The total is stored before the event is posted, so a
// page that reacts to the event finds the new number. A refused request leaves the old total in
// place.
void ChallengeService::PVPRankSuccess(const PkgCS::CSRankGetRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.result == 0) {
        if (ChallengeSystem* challenges = Challenges(mHub))
            challenges->mPvpRankTotal = static_cast<std::int32_t>(reply.totalCount);
        mHub.PostGuiEvent(GameEvent_PvpRanksArrived);
    } else {
        // A refusal posts both events, the arrival first. A listener of GameEvent_PvpRanksArrived
        // therefore cannot take it as proof that mPvpRankTotal was refreshed.
        mHub.PostGuiEvent(GameEvent_PvpRanksArrived);
        mHub.PostGuiEvent(GameEvent_PvpRanksFailed);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdRankGetReq);
}

// There is no reply to read here, so the total keeps its earlier value and only the failure event
// is posted.
void ChallengeService::PVPRankFailure(int, unsigned) {
    mHub.PostGuiEvent(GameEvent_PvpRanksFailed);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdRankGetReq);
}

// The answer is read for its result alone. The challenges themselves come in a separate
// notification, which SenderChallengeRankNotify hands to the challenge system.
std::uint32_t ChallengeService::ReqSendChallengeRank(PkgCS::PVPINFO_GET_MACRO kind) {
    PkgCS::CSPvpChallengeSendGetReq req;
    req.construct();
    req.getKind = static_cast<std::uint32_t>(kind);
    ShowAtOnce(PkgCS::kCmdPvpChallengeSendGetReq);
    return mHub.SendTypedCommon<PkgCS::CSPvpChallengeSendGetRes>(
        PkgCS::kCmdPvpChallengeSendGetReq, &req, sizeof req,
        [this](const PkgCS::CSPvpChallengeSendGetRes& reply, unsigned id) { SenderChallengeRankSuccess(reply, id); },
        [this](int error, unsigned id) { SenderChallengeRankFailure(error, id); });
}

void ChallengeService::SenderChallengeRankSuccess(const PkgCS::CSPvpChallengeSendGetRes& reply, unsigned requestId) {
    // Done before the result is looked at, because a refusal is also an answer: once any reply has
    // come, the request must no longer be held as one that may fail.
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeSendGetReq);
    const bool ok = reply.result == 0;
    if (ok) {
        mHub.PostGuiEvent(GameEvent_SentChallengesArrived);
        mHub.PostGuiEvent(GameEvent_LobbyEntered);
    } else {
        mHub.PostGuiEvent(GameEvent_SentChallengesFailed);
    }
    // Posted on both outcomes, with 1 for success and 0 for refusal, after the specific events.
    // SenderChallengeRankFailure posts the same event with 0, so a page waiting for the request to
    // end can listen to this one alone.
    PostWith(mHub, GameEvent_SentChallengesLoaded, {ok ? 1 : 0});
}

void ChallengeService::SenderChallengeRankFailure(int, unsigned) {
    mHub.PostGuiEvent(GameEvent_SentChallengesFailed);
    PostWith(mHub, GameEvent_SentChallengesLoaded, {0});
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeSendGetReq);
}

// The mirror of ReqSendChallengeRank for challenges sent by others, with its own command and
// events. Here too the entries arrive by notification, through RecChallengeRankNotify.
std::uint32_t ChallengeService::ReqRecChallengeRank(PkgCS::PVPINFO_GET_MACRO kind) {
    PkgCS::CSPvpChallengeRecvGetReq req;
    req.construct();
    req.getKind = static_cast<std::uint32_t>(kind);
    ShowAtOnce(PkgCS::kCmdPvpChallengeRecvGetReq);
    return mHub.SendTypedCommon<PkgCS::CSPvpChallengeRecvGetRes>(
        PkgCS::kCmdPvpChallengeRecvGetReq, &req, sizeof req,
        [this](const PkgCS::CSPvpChallengeRecvGetRes& reply, unsigned id) { RecChallengeRankSuccess(reply, id); },
        [this](int error, unsigned id) { RecChallengeRankFailure(error, id); });
}

void ChallengeService::RecChallengeRankSuccess(const PkgCS::CSPvpChallengeRecvGetRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeRecvGetReq);
    const bool ok = reply.result == 0;
    if (ok) {
        mHub.PostGuiEvent(GameEvent_ReceivedChallengesArrived);
        mHub.PostGuiEvent(GameEvent_LobbyEntered);
    } else {
        mHub.PostGuiEvent(GameEvent_ReceivedChallengesFailed);
    }
    PostWith(mHub, GameEvent_ReceivedChallengesLoaded, {ok ? 1 : 0});
}

// Ends with the same 0 as a refused reply, so a waiting page is released whether the server said
// no or did not answer.
void ChallengeService::RecChallengeRankFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeRecvGetReq);
    mHub.PostGuiEvent(GameEvent_ReceivedChallengesFailed);
    PostWith(mHub, GameEvent_ReceivedChallengesLoaded, {0});
}

// ---- Starting and accepting ----

std::uint32_t ChallengeService::PreStartChallenge(const std::string& rivalOpenId, int stake) {
    PkgCS::CSPvpChallengePreNewReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, rivalOpenId);
    req.stake = static_cast<std::uint32_t>(stake);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengePreNewReq);
    return mHub.SendTypedCommon<PkgCS::CSPvpChallengePreNewRes>(
        PkgCS::kCmdPvpChallengePreNewReq, &req, sizeof req,
        [this](const PkgCS::CSPvpChallengePreNewRes& reply, unsigned id) { PreStartChallengeSuccess(reply, id); },
        [this](int error, unsigned id) { PreStartChallengeFailure(error, id); });
}

void ChallengeService::PreStartChallengeSuccess(const PkgCS::CSPvpChallengePreNewRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.result == 0) {
        if (ChallengeSystem* challenges = Challenges(mHub)) {
            // The key is parked in the pending action, a single slot that
            // PreAcceptChallengeSuccess also writes. A start and an acceptance must therefore not
            // be interleaved: the later key replaces the earlier one. A 32-bit key above
            // 0x7FFFFFFF turns negative here, and the cast back to unsigned when it is sent
            // restores it.
            challenges->GetPendingAction().value = static_cast<std::int32_t>(reply.challengeKey);
            mHub.PostGuiEvent(GameEvent_ChallengePreStarted);
        }
    } else {
        // Carries the server's result, which is nonzero in this branch. PreStartChallengeFailure
        // sends 0 in the same event, so a listener can tell a refusal from a request that got no
        // answer.
        PostWith(mHub, GameEvent_ChallengeError, {reply.result});
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreNewReq);
}

void ChallengeService::PreStartChallengeFailure(int, unsigned) {
    PostWith(mHub, GameEvent_ChallengeError, {0});
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreNewReq);
}

std::uint32_t ChallengeService::StartChallenge(const std::string& rivalOpenId, int stake) {
    PkgCS::CSPvpChallengeNewReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, rivalOpenId);
    const std::uint32_t score = RoundScore();
    // A final score of 1200 is sent as 1200, while 0 is sent as 15. Missing round data also reads
    // as 0 and so becomes 15.
    req.score = score == 0 ? kScoreForNoPoints : score;
    req.stake = static_cast<std::uint32_t>(stake);
    if (ChallengeSystem* challenges = Challenges(mHub))
        req.challengeKey = static_cast<std::uint32_t>(challenges->GetPendingAction().value);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengeNewReq);
    // A lost start is offered again (the key failure); the own failure stays until a reply.
    const std::uint32_t id = mHub.SendTyped<PkgCS::CSPvpChallengeNewRes>(
        PkgCS::kCmdPvpChallengeNewReq, &req, sizeof req,
        [this](const PkgCS::CSPvpChallengeNewRes& reply, unsigned requestId) {
            StartChallengeSuccess(reply, requestId);
        },
        [this](int error, unsigned requestId) { mHub.HandleKeyFailure(error, requestId); });
    // Can only be registered after the send, since the id it is filed under is what the send
    // returns. The failure given to the send itself goes to the hub's HandleKeyFailure, and this
    // reader holds what the service does about it. StartChallengeSuccess removes it again by the
    // same id.
    mHub.InsertFailReader(id, [this](int error, unsigned requestId) { StartChallengeFailure(error, requestId); });
    return id;
}

void ChallengeService::StartChallengeSuccess(const PkgCS::CSPvpChallengeNewRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.result == 0) {
        if (ChallengeSystem* challenges = Challenges(mHub)) {
            mHub.PostGuiEvent(GameEvent_ChallengeStarted);
            // The reply holds one challenge, so its address is passed as an array of length 1. It
            // comes without a partner record, hence the null, unlike the notifications, which pass
            // both arrays.
            challenges->RefreshChallengeInfo(1, &reply.challenge, nullptr);
        }
    } else {
        mHub.PostGuiEvent(GameEvent_ChallengeStartFailed);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeNewReq);
}

// Does not touch the pending action, so the key from the first step is still there if the start is
// sent again.
void ChallengeService::StartChallengeFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeNewReq);
    mHub.PostGuiEvent(GameEvent_ChallengeStartFailed);
}

// First step of an acceptance, matching PreStartChallenge but without a stake. AcceptChallenge
// needs the key from this reply and should wait for GameEvent_ChallengePreAccepted.
std::uint32_t ChallengeService::PreAcceptChallenge(const std::string& challengerOpenId) {
    PkgCS::CSPvpChallengePreAcceptReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, challengerOpenId);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengePreAcceptReq);
    return mHub.SendTypedCommon<PkgCS::CSPvpChallengePreAcceptRes>(
        PkgCS::kCmdPvpChallengePreAcceptReq, &req, sizeof req,
        [this](const PkgCS::CSPvpChallengePreAcceptRes& reply, unsigned id) { PreAcceptChallengeSuccess(reply, id); },
        [this](int error, unsigned id) { PreAcceptChallengeFailure(error, id); });
}

void ChallengeService::PreAcceptChallengeSuccess(const PkgCS::CSPvpChallengePreAcceptRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreAcceptReq);
    if (reply.result == 0) {
        if (ChallengeSystem* challenges = Challenges(mHub))
            challenges->GetPendingAction().value = static_cast<std::int32_t>(reply.challengeKey);
        // Posted even when there was no challenge system to keep the key, whereas
        // PreStartChallengeSuccess posts its event only after storing one.
        mHub.PostGuiEvent(GameEvent_ChallengePreAccepted);
    } else {
        mHub.PostGuiEvent(GameEvent_ChallengePreAcceptFailed);
    }
}

void ChallengeService::PreAcceptChallengeFailure(int, unsigned) {
    mHub.PostGuiEvent(GameEvent_ChallengePreAcceptFailed);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreAcceptReq);
}

std::uint32_t ChallengeService::AcceptChallenge(const std::string& challengerOpenId) {
    PkgCS::CSPvpChallengeAcceptReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, challengerOpenId);
    // Sent as it is, with no replacement for 0: the floor of 15 belongs to StartChallenge alone.
    req.score = RoundScore();
    if (ChallengeSystem* challenges = Challenges(mHub))
        req.challengeKey = static_cast<std::uint32_t>(challenges->GetPendingAction().value);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengeAcceptReq);
    const std::uint32_t id = mHub.SendTyped<PkgCS::CSPvpChallengeAcceptRes>(
        PkgCS::kCmdPvpChallengeAcceptReq, &req, sizeof req,
        [this](const PkgCS::CSPvpChallengeAcceptRes& reply, unsigned requestId) {
            AcceptChallengeSuccess(reply, requestId);
        },
        [this](int error, unsigned requestId) { mHub.HandleKeyFailure(error, requestId); });
    // The same two-stage failure arrangement as in StartChallenge: the hub's key failure on the
    // send, and the service's own reader filed under the returned id until a reply removes it.
    mHub.InsertFailReader(id, [this](int error, unsigned requestId) { AcceptChallengeFailure(error, requestId); });
    return id;
}

void ChallengeService::AcceptChallengeSuccess(const PkgCS::CSPvpChallengeAcceptRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.result == 0) {
        // The challenge already exists on this side, so it is updated in place, where a new one
        // goes through RefreshChallengeInfo. The update comes before the event so that listeners
        // see the accepted state.
        if (ChallengeSystem* challenges = Challenges(mHub)) challenges->UpdateChallengeInfo(reply.challenge);
        mHub.PostGuiEvent(GameEvent_ChallengeAccepted);
    } else {
        mHub.PostGuiEvent(GameEvent_ChallengeAcceptFailed);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeAcceptReq);
}

void ChallengeService::AcceptChallengeFailure(int, unsigned) {
    mHub.PostGuiEvent(GameEvent_ChallengeAcceptFailed);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeAcceptReq);
}

// ---- Poke, reward and the PvP switch ----

std::uint32_t ChallengeService::PokeChallenge(const std::string& openId) {
    PkgCS::CSPvpChallengePokeReq req;
    req.construct();
    req.pokeKind = kPokeKind;
    GameNetHandlerUtil::PutText(req.openId, openId);
    // The name is looked up under the open id being poked. When the challenge system or the entry
    // is missing, the field stays as construct() left it and the poke is still sent.
    if (ChallengeSystem* challenges = Challenges(mHub)) {
        if (const LocalPlayerInfo* entry = challenges->GetPlayerBaseInfoPtrByUin(openId))
            GameNetHandlerUtil::PutText(req.nickName, entry->name);
    }
    // Both readers are empty on purpose of the request: no loading was shown, no event is
    // promised, and a lost poke changes no state here.
    return mHub.SendTyped<PkgCS::CSPvpChallengePokeRes>(
        PkgCS::kCmdPvpChallengePokeReq, &req, sizeof req, [](const PkgCS::CSPvpChallengePokeRes&, unsigned) {},
        [](int, unsigned) {});
}

std::uint32_t ChallengeService::ReqChallengeReward(const std::string& rivalOpenId) {
    PkgCS::CSPvpChallengeGetRewardReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, rivalOpenId);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengeGetRewardReq);
    return mHub.SendTypedCommon<PkgCS::CSPvpChallengeGetRewardRes>(
        PkgCS::kCmdPvpChallengeGetRewardReq, &req, sizeof req,
        [this](const PkgCS::CSPvpChallengeGetRewardRes& reply, unsigned id) { ChallengeRewardSuccess(reply, id); },
        [this](int error, unsigned id) { ChallengeRewardFailure(error, id); });
}

void ChallengeService::ChallengeRewardSuccess(const PkgCS::CSPvpChallengeGetRewardRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeGetRewardReq);
    // Taken from the reply and not from the request, since this reader keeps nothing from the
    // call. Both outcomes need it, because each event names the rival it concerns.
    const std::string rival = RecordText(reply.openId);
    if (reply.result == 0) {
        // The challenge is identified by the pair of open ids, the player's own first and the
        // rival's second. It is removed before the event goes out, so a page redrawing on the
        // event no longer lists a challenge whose reward has been taken.
        if (Player* player = mHub.GetPlayer())
            player->GetChallengeSystem()->DeleteChallengeInfo(player->GetOpenId(), rival);
        PostWith(mHub, GameEvent_ChallengeRewarded, rival, 1);
    } else {
        PostWith(mHub, GameEvent_ChallengeRewardFailed, rival, 1);
    }
}

void ChallengeService::ChallengeRewardFailure(int, unsigned) {
    const Player* player = mHub.GetPlayer();
    PostWith(mHub, GameEvent_ChallengeRewardFailed, player != nullptr ? player->GetOpenId() : std::string(), 1);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeGetRewardReq);
}

std::uint32_t ChallengeService::ReqControlPvpOp(bool on) {
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = 0;
    // The keyword states which member of attr.value the request carries, so it has to agree with
    // the statusmark filled below.
    req.attr.keyword = kKeywordStatusWords;
    PkgCS::statusmark& words = req.attr.value.statusmark;
    words.statusWordsCount = kStatusWords;
    // Word 4 set means the player takes no challenges.
    words.statusWords[kPvpSwitchWord] = on ? 0 : 1;
    return mHub.SendTypedCommon<PkgCS::CSSetAttrByKeywordRes>(
        PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSSetAttrByKeywordRes& reply, unsigned id) { HandleControlPvpSuccess(reply, id); });
}

void ChallengeService::HandleControlPvpSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned) {
    if (reply.result != 0) return;
    CommonEvent changed(Talum::kEventTypeEntity, GameEvent_HeartStateChanged, nullptr, false);
    if (Player* player = mHub.GetPlayer()) {
        // The word comes from the reply, so the switch shows what the server stored and not what
        // was asked for. It keeps the inverted sense of the request: 0 means challenges are taken,
        // 1 means they are not.
        player->UpdatePvpSwitch(player->GetOpenId(), reply.attr.value.statusmark.statusWords[kPvpSwitchWord]);
        changed.Add(player->GetOpenId());
    }
    // Follows the open id when there is a player. Without one it is the event's only value.
    changed.Add(1);
    mHub.PostGuiEvent(changed);
}

// ---- The attack reports of a live round ----

std::int32_t ChallengeService::ReqSendAttackInfo() {
    UserGameVO* round = RoundValues();
    if (round == nullptr) return -1;
    // A copy, so the size check, the log line and the loop all work from the same counts. The
    // early returns come before the sequence is raised, so a call that sends nothing uses up no
    // number.
    const std::map<AttackType, std::int32_t> table = round->myPets.attackTotals;
    if (table.empty()) return -1;
    PkgCS::CSPvpMatchBattleInfoReportReq req;
    req.construct();
    const std::int32_t sequence = round->attackReportSeq + 1;
    req.list.sequence = static_cast<std::uint32_t>(sequence);
    // A count past the record's bound would make the report unpackable: the highest types go.
    if (table.size() > kMaxAttackTypes) {
        ubxDebug("GameNetHandler: attack report %d carries %u of %u attack types", sequence,
                 static_cast<unsigned>(kMaxAttackTypes), static_cast<unsigned>(table.size()));
    }
    // The map runs in ascending order of type, so with 40 types the first 32 are written and the
    // last 8 are left out. infoCount is both the write index and the count sent, which is why it
    // must start from the empty record made by construct().
    for (const auto& entry : table) {
        if (static_cast<std::size_t>(req.list.infoCount) >= kMaxAttackTypes) break;
        PkgCS::PvpMatchBattleInfo& info = req.list.infos[req.list.infoCount++];
        info.attackType = static_cast<std::uint32_t>(entry.first);
        info.attackCount = static_cast<std::uint32_t>(entry.second);
    }
    // Raised before sending and not lowered on failure. Reusing a number would make the receiving
    // side drop the later report as already applied.
    round->attackReportSeq = sequence;
    const auto failure = [this](int error, unsigned requestId) { ReqSendAttackInfoFailure(error, requestId); };
    const std::uint32_t id = mHub.SendTyped<PkgCS::kCmdPvpMatchBattleInfoReportRes>(
        PkgCS::kCmdPvpMatchBattleInfoReportReq, &req, sizeof req,
        [this](const PkgCS::CSPvpMatchBattleInfoReportRes& reply, unsigned requestId) {
            ReqSendAttackInfoSuccess(reply, requestId);
        },
        failure);
    // The send and the fail map share one reader, and it only clears the entry. Success and
    // failure thus leave the same state behind.
    mHub.InsertFailReader(id, failure);
    return static_cast<std::int32_t>(id);
}

void ChallengeService::ReqSendAttackInfoSuccess(const PkgCS::CSPvpMatchBattleInfoReportRes&, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
}

// Drops the report without a retry or an event, as the next one repeats the totals.
void ChallengeService::ReqSendAttackInfoFailure(int, unsigned requestId) { mHub.DeleteFromFailMap(requestId); }

void ChallengeService::NotifyEneAttackData(const PkgCS::CSPvpMatchBattleInfoNtf& ntf) {
    UserGameVO* round = RoundValues();
    if (mHub.GetPlayer() == nullptr || round == nullptr) return;
    const PkgCS::PvpMatchBattleInfoList& list = ntf.list;
    const auto sequence = static_cast<std::int32_t>(list.sequence);
    // Reports come again after a lost answer: each is applied once.
    if (sequence <= round->rivalAttackSeq) return;
    // The count comes from the network and is used as an array bound. A negative one becomes 0 and
    // one beyond the array becomes its length, so the loop stays inside infos.
    const std::int32_t count =
        std::clamp<std::int32_t>(list.infoCount, 0, static_cast<std::int32_t>(std::size(list.infos)));
    BattlePetVO& rival = round->rivalPets;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto type = static_cast<AttackType>(list.infos[i].attackType);
        auto held = rival.attackTotals.find(type);
        const std::int32_t already = held != rival.attackTotals.end() ? held->second : 0;
        // Turns the reported total into an increase: with 5 held and 8 reported, 3 is added, and a
        // type not seen before starts from 0. This relies on AddAttacksCount keeping attackTotals
        // current, since the next report is measured against it. Types absent from the report are
        // left alone.
        rival.AddAttacksCount(sequence, type, static_cast<std::int32_t>(list.infos[i].attackCount) - already);
    }
    // Set once the whole list has been applied, and also for an empty list, so that its number
    // counts as used.
    round->rivalAttackSeq = sequence;
}

// ---- Notifications ----

void ChallengeService::SenderChallengeRankNotify(const PkgCS::CSPvpChallengeSendGetNtf& ntf) {
    ChallengeSystem* challenges = Challenges(mHub);
    if (challenges == nullptr) return;
    const int count =
        std::clamp<std::int32_t>(ntf.challengeCount, 0, static_cast<std::int32_t>(std::size(ntf.challenges)));
    challenges->RefreshChallengeInfo(count, ntf.challenges, ntf.partners);
}

// Feeds the same RefreshChallengeInfo as the sent list, so this call does not tell it which list
// the entries came from.
void ChallengeService::RecChallengeRankNotify(const PkgCS::CSPvpChallengeRecvGetNtf& ntf) {
    ChallengeSystem* challenges = Challenges(mHub);
    if (challenges == nullptr) return;
    const int count =
        std::clamp<std::int32_t>(ntf.challengeCount, 0, static_cast<std::int32_t>(std::size(ntf.challenges)));
    challenges->RefreshChallengeInfo(count, ntf.challenges, ntf.partners);
}

void ChallengeService::NotifyRecom(const PkgCS::CSPvpChallengeSysRecomNotify& ntf) {
    if (ChallengeSystem* challenges = Challenges(mHub)) challenges->RefreshRecommInfo(ntf.player);
}

void ChallengeService::NotifyPVPConfig(const PkgCS::CSPvpChallengeConfigNtf& ntf) {
    // The notification can arrive before the config center exists. It is then dropped, and nothing
    // here keeps it for later.
    ChallengeConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
    if (config != nullptr) config->RefreshNetCfg(ntf);
}

void ChallengeService::NotifyPVPRedMoney(const PkgCS::CSPvpRedMoneyNotify& ntf) {
    // The notification carries the balance, not a change to it: the value replaces the old one and
    // is not added.
    if (Player* player = mHub.GetPlayer()) player->mPvpRedMoney = static_cast<std::int32_t>(ntf.pvpMoney);
}

// The template argument selects which notification each reader gets. The readers capture this, so
// the service must live as long as the session can still deliver to them. Notifications answer no
// request, so they have no id and no entry in the fail map to clear.
void ChallengeService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSPvpChallengeSendGetNtf>(
        [this](const PkgCS::CSPvpChallengeSendGetNtf& ntf) { SenderChallengeRankNotify(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPvpChallengeRecvGetNtf>(
        [this](const PkgCS::CSPvpChallengeRecvGetNtf& ntf) { RecChallengeRankNotify(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPvpChallengeSysRecomNotify>(
        [this](const PkgCS::CSPvpChallengeSysRecomNotify& ntf) { NotifyRecom(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPvpChallengeConfigNtf>(
        [this](const PkgCS::CSPvpChallengeConfigNtf& ntf) { NotifyPVPConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPvpRedMoneyNotify>(
        [this](const PkgCS::CSPvpRedMoneyNotify& ntf) { NotifyPVPRedMoney(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPvpMatchBattleInfoNtf>(
        [this](const PkgCS::CSPvpMatchBattleInfoNtf& ntf) { NotifyEneAttackData(ntf); });
}

}  // namespace VeyGame
