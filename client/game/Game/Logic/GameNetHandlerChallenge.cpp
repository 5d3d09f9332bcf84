// The hub's asynchronous PvP challenge requests: the PvP rank page, the sent and received lists,
// the two-step start and acceptance, poke, reward, the PvP switch, the live round's attack report,
// and the challenge notifications.
#include <algorithm>
#include <iterator>

#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "PvpConfigTables.h"
#include "RecordText.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kRankKindPvp = 2;
constexpr std::uint32_t kPokeKind = 19;
constexpr std::uint32_t kKeywordStatusWords = 10;
constexpr std::uint32_t kStatusWords = 7;
constexpr std::size_t kPvpSwitchWord = 4;
// A challenge sent after a round without points still carries this score.
constexpr std::uint32_t kScoreForNoPoints = 15;
constexpr std::size_t kMaxAttackTypes = 32;

UserGameVO* RoundValues() { return PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr; }

std::uint32_t RoundScore() {
    const UserGameVO* round = RoundValues();
    return round != nullptr ? static_cast<std::uint32_t>(round->finalScore) : 0;
}

void ShowAtOnce(unsigned command) {
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(100025), command, false);
}

}  // namespace

std::uint32_t GameNetHandler::SendWithFailSlot(unsigned command, void* record, int recordSize, ReplyHandler reply,
                                               FailHandler sessionFailure, FailHandler ownFailure) {
    const std::uint32_t id = Send(command, record, recordSize, reply, sessionFailure);
    InsertFailMap(id, FailSlot(ownFailure));
    return id;
}

void GameNetHandler::PostGuiEventWith(std::int32_t id, std::initializer_list<int> values) {
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    for (int value : values) event.Add(value);
    PostGuiEvent(event);
}

void GameNetHandler::PostGuiEventWith(std::int32_t id, const std::string& text, int value) {
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    event.Add(text).Add(value);
    PostGuiEvent(event);
}

// ---- The PvP rank page and the challenge lists ----

std::uint32_t GameNetHandler::ReqPVPRank(unsigned infoMask, unsigned pageIndex) {
    PkgCS::CSRankGetReq req;
    req.construct();
    req.infoMask = infoMask;
    req.pageIndex = static_cast<std::int32_t>(pageIndex);
    req.rankKind = kRankKindPvp;
    ShowAtOnce(PkgCS::kCmdRankGetReq);
    return SendWithFailSlot(PkgCS::kCmdRankGetReq, &req, sizeof req, &GameNetHandler::PVPRankSuccess,
                            &GameNetHandler::HandleCommonFailure, &GameNetHandler::PVPRankFailure);
}

void GameNetHandler::PVPRankSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSRankGetRes*>(data);
    if (reply->result == 0) {
        if (mPlayer) mPlayer->GetChallengeSystem()->mPvpRankTotal = static_cast<std::int32_t>(reply->totalCount);
        PostGuiEvent(GameEvent_PvpRanksArrived);
    } else {
        PostGuiEvent(GameEvent_PvpRanksArrived);
        PostGuiEvent(GameEvent_PvpRanksFailed);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdRankGetReq);
}

void GameNetHandler::PVPRankFailure(int, unsigned) {
    PostGuiEvent(GameEvent_PvpRanksFailed);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdRankGetReq);
}

std::uint32_t GameNetHandler::ReqSendChallengeRank(PkgCS::PVPINFO_GET_MACRO kind) {
    PkgCS::CSPvpChallengeSendGetReq req;
    req.construct();
    req.getKind = static_cast<std::uint32_t>(kind);
    ShowAtOnce(PkgCS::kCmdPvpChallengeSendGetReq);
    return SendWithFailSlot(PkgCS::kCmdPvpChallengeSendGetReq, &req, sizeof req,
                            &GameNetHandler::SenderChallengeRankSuccess, &GameNetHandler::HandleCommonFailure,
                            &GameNetHandler::SenderChallengeRankFailure);
}

void GameNetHandler::SenderChallengeRankSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeSendGetReq);
    const bool ok = reinterpret_cast<const PkgCS::CSPvpChallengeSendGetRes*>(data)->result == 0;
    if (ok) {
        PostGuiEvent(GameEvent_SentChallengesArrived);
        PostGuiEvent(GameEvent_LobbyEntered);
    } else {
        PostGuiEvent(GameEvent_SentChallengesFailed);
    }
    PostGuiEventWith(GameEvent_SentChallengesLoaded, {ok ? 1 : 0});
}

void GameNetHandler::SenderChallengeRankFailure(int, unsigned) {
    PostGuiEvent(GameEvent_SentChallengesFailed);
    PostGuiEventWith(GameEvent_SentChallengesLoaded, {0});
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeSendGetReq);
}

std::uint32_t GameNetHandler::ReqRecChallengeRank(PkgCS::PVPINFO_GET_MACRO kind) {
    PkgCS::CSPvpChallengeRecvGetReq req;
    req.construct();
    req.getKind = static_cast<std::uint32_t>(kind);
    ShowAtOnce(PkgCS::kCmdPvpChallengeRecvGetReq);
    return SendWithFailSlot(PkgCS::kCmdPvpChallengeRecvGetReq, &req, sizeof req,
                            &GameNetHandler::RecChallengeRankSuccess, &GameNetHandler::HandleCommonFailure,
                            &GameNetHandler::RecChallengeRankFailure);
}

void GameNetHandler::RecChallengeRankSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeRecvGetReq);
    const bool ok = reinterpret_cast<const PkgCS::CSPvpChallengeRecvGetRes*>(data)->result == 0;
    if (ok) {
        PostGuiEvent(GameEvent_ReceivedChallengesArrived);
        PostGuiEvent(GameEvent_LobbyEntered);
    } else {
        PostGuiEvent(GameEvent_ReceivedChallengesFailed);
    }
    PostGuiEventWith(GameEvent_ReceivedChallengesLoaded, {ok ? 1 : 0});
}

void GameNetHandler::RecChallengeRankFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeRecvGetReq);
    PostGuiEvent(GameEvent_ReceivedChallengesFailed);
    PostGuiEventWith(GameEvent_ReceivedChallengesLoaded, {0});
}

// ---- Starting and accepting ----

std::uint32_t GameNetHandler::PreStartChallenge(const std::string& rivalOpenId, int stake) {
    PkgCS::CSPvpChallengePreNewReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, rivalOpenId);
    req.stake = static_cast<std::uint32_t>(stake);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengePreNewReq);
    return SendWithFailSlot(PkgCS::kCmdPvpChallengePreNewReq, &req, sizeof req,
                            &GameNetHandler::PreStartChallengeSuccess, &GameNetHandler::HandleCommonFailure,
                            &GameNetHandler::PreStartChallengeFailure);
}

void GameNetHandler::PreStartChallengeSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSPvpChallengePreNewRes*>(data);
    if (reply->result == 0) {
        if (mPlayer) {
            mPlayer->GetChallengeSystem()->GetPendingAction().value = static_cast<std::int32_t>(reply->challengeKey);
            PostGuiEvent(GameEvent_ChallengePreStarted);
        }
    } else {
        PostGuiEventWith(GameEvent_ChallengeError, {reply->result});
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreNewReq);
}

void GameNetHandler::PreStartChallengeFailure(int, unsigned) {
    PostGuiEventWith(GameEvent_ChallengeError, {0});
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreNewReq);
}

std::uint32_t GameNetHandler::StartChallenge(const std::string& rivalOpenId, int stake) {
    PkgCS::CSPvpChallengeNewReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, rivalOpenId);
    const std::uint32_t score = RoundScore();
    req.score = score == 0 ? kScoreForNoPoints : score;
    req.stake = static_cast<std::uint32_t>(stake);
    if (mPlayer) req.challengeKey = static_cast<std::uint32_t>(mPlayer->GetChallengeSystem()->GetPendingAction().value);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengeNewReq);
    return SendWithFailSlot(PkgCS::kCmdPvpChallengeNewReq, &req, sizeof req, &GameNetHandler::StartChallengeSuccess,
                            &GameNetHandler::HandleKeyFailure, &GameNetHandler::StartChallengeFailure);
}

void GameNetHandler::StartChallengeSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSPvpChallengeNewRes*>(data);
    if (reply->result == 0) {
        if (mPlayer) {
            PostGuiEvent(GameEvent_ChallengeStarted);
            mPlayer->GetChallengeSystem()->RefreshChallengeInfo(1, &reply->challenge, nullptr);
        }
    } else {
        PostGuiEvent(GameEvent_ChallengeStartFailed);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeNewReq);
}

void GameNetHandler::StartChallengeFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeNewReq);
    PostGuiEvent(GameEvent_ChallengeStartFailed);
}

std::uint32_t GameNetHandler::PreAcceptChallenge(const std::string& challengerOpenId) {
    PkgCS::CSPvpChallengePreAcceptReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, challengerOpenId);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengePreAcceptReq);
    return SendWithFailSlot(PkgCS::kCmdPvpChallengePreAcceptReq, &req, sizeof req,
                            &GameNetHandler::PreAcceptChallengeSuccess, &GameNetHandler::HandleCommonFailure,
                            &GameNetHandler::PreAcceptChallengeFailure);
}

void GameNetHandler::PreAcceptChallengeSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreAcceptReq);
    const auto* reply = reinterpret_cast<const PkgCS::CSPvpChallengePreAcceptRes*>(data);
    if (reply->result == 0) {
        if (mPlayer)
            mPlayer->GetChallengeSystem()->GetPendingAction().value = static_cast<std::int32_t>(reply->challengeKey);
        PostGuiEvent(GameEvent_ChallengePreAccepted);
    } else {
        PostGuiEvent(GameEvent_ChallengePreAcceptFailed);
    }
}

void GameNetHandler::PreAcceptChallengeFailure(int, unsigned) {
    PostGuiEvent(GameEvent_ChallengePreAcceptFailed);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengePreAcceptReq);
}

std::uint32_t GameNetHandler::AcceptChallenge(const std::string& challengerOpenId) {
    PkgCS::CSPvpChallengeAcceptReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, challengerOpenId);
    req.score = RoundScore();
    if (mPlayer) req.challengeKey = static_cast<std::uint32_t>(mPlayer->GetChallengeSystem()->GetPendingAction().value);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengeAcceptReq);
    return SendWithFailSlot(PkgCS::kCmdPvpChallengeAcceptReq, &req, sizeof req, &GameNetHandler::AcceptChallengeSuccess,
                            &GameNetHandler::HandleKeyFailure, &GameNetHandler::AcceptChallengeFailure);
}

void GameNetHandler::AcceptChallengeSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSPvpChallengeAcceptRes*>(data);
    if (reply->result == 0) {
        if (mPlayer) mPlayer->GetChallengeSystem()->UpdateChallengeInfo(reply->challenge);
        PostGuiEvent(GameEvent_ChallengeAccepted);
    } else {
        PostGuiEvent(GameEvent_ChallengeAcceptFailed);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeAcceptReq);
}

void GameNetHandler::AcceptChallengeFailure(int, unsigned) {
    PostGuiEvent(GameEvent_ChallengeAcceptFailed);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeAcceptReq);
}

// ---- Poke, reward and the PvP switch ----

std::uint32_t GameNetHandler::PokeChallenge(const std::string& openId) {
    PkgCS::CSPvpChallengePokeReq req;
    req.construct();
    req.pokeKind = kPokeKind;
    GameNetHandlerUtil::PutText(req.openId, openId);
    if (mPlayer) {
        if (const LocalPlayerInfo* entry = mPlayer->GetChallengeSystem()->GetPlayerBaseInfoPtrByUin(openId))
            GameNetHandlerUtil::PutText(req.nickName, entry->name);
    }
    return Send(PkgCS::kCmdPvpChallengePokeReq, &req, sizeof req, &GameNetHandler::IgnoreReply,
                &GameNetHandler::IgnoreFailure);
}

std::uint32_t GameNetHandler::ReqChallengeReward(const std::string& rivalOpenId) {
    PkgCS::CSPvpChallengeGetRewardReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, rivalOpenId);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdPvpChallengeGetRewardReq);
    return SendWithFailSlot(PkgCS::kCmdPvpChallengeGetRewardReq, &req, sizeof req,
                            &GameNetHandler::ChallengeRewardSuccess, &GameNetHandler::HandleCommonFailure,
                            &GameNetHandler::ChallengeRewardFailure);
}

void GameNetHandler::ChallengeRewardSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeGetRewardReq);
    const auto* reply = reinterpret_cast<const PkgCS::CSPvpChallengeGetRewardRes*>(data);
    const std::string rival = RecordText(reply->openId);
    if (reply->result == 0) {
        if (mPlayer) mPlayer->GetChallengeSystem()->DeleteChallengeInfo(mPlayer->GetOpenId(), rival);
        PostGuiEventWith(GameEvent_ChallengeRewarded, rival, 1);
    } else {
        PostGuiEventWith(GameEvent_ChallengeRewardFailed, rival, 1);
    }
}

void GameNetHandler::ChallengeRewardFailure(int, unsigned) {
    PostGuiEventWith(GameEvent_ChallengeRewardFailed, mPlayer ? mPlayer->GetOpenId() : std::string(), 1);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpChallengeGetRewardReq);
}

std::uint32_t GameNetHandler::ReqControlPvpOp(bool on) {
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = 0;
    req.attr.keyword = kKeywordStatusWords;
    PkgCS::statusmark& words = req.attr.value.statusmark;
    words.statusWordsCount = kStatusWords;
    // Word 4 set means the player takes no challenges.
    words.statusWords[kPvpSwitchWord] = on ? 0 : 1;
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::HandleControlPvpSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::HandleControlPvpSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSSetAttrByKeywordRes*>(data);
    if (reply->result != 0) return;
    CommonEvent changed(Talum::kEventTypeEntity, GameEvent_HeartStateChanged, nullptr, false);
    if (mPlayer) {
        mPlayer->UpdatePvpSwitch(mPlayer->GetOpenId(), reply->attr.value.statusmark.statusWords[kPvpSwitchWord]);
        changed.Add(mPlayer->GetOpenId());
    }
    changed.Add(1);
    PostGuiEvent(changed);
}

// ---- The attack reports of a live round ----

std::int32_t GameNetHandler::ReqSendAttackInfo() {
    UserGameVO* round = RoundValues();
    if (round == nullptr) return -1;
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
    for (const auto& entry : table) {
        if (static_cast<std::size_t>(req.list.infoCount) >= kMaxAttackTypes) break;
        PkgCS::PvpMatchBattleInfo& info = req.list.infos[req.list.infoCount++];
        info.attackType = static_cast<std::uint32_t>(entry.first);
        info.attackCount = static_cast<std::uint32_t>(entry.second);
    }
    round->attackReportSeq = sequence;
    const std::uint32_t id = SendWithFailSlot(
        PkgCS::kCmdPvpMatchBattleInfoReportReq, &req, sizeof req, &GameNetHandler::ReqSendAttackInfoSuccess,
        &GameNetHandler::ReqSendAttackInfoFailure, &GameNetHandler::ReqSendAttackInfoFailure);
    return static_cast<std::int32_t>(id);
}

void GameNetHandler::ReqSendAttackInfoSuccess(unsigned char*, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
}

void GameNetHandler::ReqSendAttackInfoFailure(int, unsigned requestId) { DeleteFromFailMap(requestId); }

void GameNetHandler::NotifyEneAttackData(unsigned, unsigned char* data, unsigned) {
    UserGameVO* round = RoundValues();
    if (!mPlayer || round == nullptr) return;
    const PkgCS::PvpMatchBattleInfoList& list = reinterpret_cast<const PkgCS::CSPvpMatchBattleInfoNtf*>(data)->list;
    const auto sequence = static_cast<std::int32_t>(list.sequence);
    // Reports come again after a lost answer: each is applied once.
    if (sequence <= round->rivalAttackSeq) return;
    const std::int32_t count =
        std::clamp<std::int32_t>(list.infoCount, 0, static_cast<std::int32_t>(std::size(list.infos)));
    BattlePetVO& rival = round->rivalPets;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto type = static_cast<AttackType>(list.infos[i].attackType);
        auto held = rival.attackTotals.find(type);
        const std::int32_t already = held != rival.attackTotals.end() ? held->second : 0;
        rival.AddAttacksCount(sequence, type, static_cast<std::int32_t>(list.infos[i].attackCount) - already);
    }
    round->rivalAttackSeq = sequence;
}

// ---- Notifications ----

void GameNetHandler::SenderChallengeRankNotify(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSPvpChallengeSendGetNtf*>(data);
    const int count =
        std::clamp<std::int32_t>(ntf->challengeCount, 0, static_cast<std::int32_t>(std::size(ntf->challenges)));
    mPlayer->GetChallengeSystem()->RefreshChallengeInfo(count, ntf->challenges, ntf->partners);
}

void GameNetHandler::RecChallengeRankNotify(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSPvpChallengeRecvGetNtf*>(data);
    const int count =
        std::clamp<std::int32_t>(ntf->challengeCount, 0, static_cast<std::int32_t>(std::size(ntf->challenges)));
    mPlayer->GetChallengeSystem()->RefreshChallengeInfo(count, ntf->challenges, ntf->partners);
}

void GameNetHandler::NotifyRecom(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    mPlayer->GetChallengeSystem()->RefreshRecommInfo(
        reinterpret_cast<const PkgCS::CSPvpChallengeSysRecomNotify*>(data)->player);
}

void GameNetHandler::NotifyPVPConfig(unsigned, unsigned char* data, unsigned) {
    ChallengeConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
    if (config != nullptr) config->RefreshNetCfg(*reinterpret_cast<const PkgCS::CSPvpChallengeConfigNtf*>(data));
}

void GameNetHandler::NotifyPVPRedMoney(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    mPlayer->mPvpRedMoney =
        static_cast<std::int32_t>(reinterpret_cast<const PkgCS::CSPvpRedMoneyNotify*>(data)->pvpMoney);
}

}  // namespace VeyGame
