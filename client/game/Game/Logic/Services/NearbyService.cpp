// The nearby-player requests: position, nearby list, strangers and messages.
#include "NearbyService.h"

#include <algorithm>

#include "CommonEvent.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "LBSSystem.h"
#include "MailUserDataBlock.h"
#include "Player.h"
#include "TypedReply.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr int kFetchAllInfo = 15;
constexpr std::uint32_t kStrangerInfoMask = 7;
constexpr std::size_t kMaxStrangers = 30;
constexpr std::uint32_t kMessageMailType = 5;
constexpr std::uint32_t kUserDataMessage = 1;
constexpr std::size_t kMaxMessageBytes = 128;

// Copies text into a record's text field, logging what did not fit.
template <std::size_t N>
void PutLogged(char (&field)[N], const std::string& text, const char* what) {
    if (GameNetHandlerUtil::PutText(field, text) < text.size())
        ubxDebug("NearbyService: %s of %u bytes cut to the field's %u", what, unsigned(text.size()), unsigned(N - 1));
}

}  // namespace

// ---- Position and nearby list ----

std::uint32_t NearbyService::SetPlayerPosition(const PkgCS::PositionInfo& position, int value) {
    PkgCS::CSSetPlayerPositionReq req;
    req.construct();
    req.position = position;
    req.gender = static_cast<std::uint32_t>(value);
    return mHub.SendTypedCommon<PkgCS::CSSetPlayerPositionRes>(
        PkgCS::kCmdSetPlayerPositionReq, &req, sizeof req,
        [this](const PkgCS::CSSetPlayerPositionRes& reply, unsigned id) { SetPlayerPositionSuccess(reply, id); },
        [this](int error, unsigned id) { SetPlayerPositionFailure(error, id); });
}

void NearbyService::SetPlayerPositionSuccess(const PkgCS::CSSetPlayerPositionRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.result == 0) {
        ReqLBSRank(kFetchAllInfo, mHub.GetLBSRankType());
    } else {
        mHub.PostGuiEvent(GameEvent_NearbyFailed);
    }
}

void NearbyService::SetPlayerPositionFailure(int, unsigned) { mHub.PostGuiEvent(GameEvent_NearbyFailed); }

std::uint32_t NearbyService::ReqLBSRank(int infoMask, int rankType) {
    PkgCS::CSLBSRankGetReq req;
    req.construct();
    req.infoMask = static_cast<std::uint32_t>(infoMask);
    req.rankType = static_cast<std::uint32_t>(rankType);
    return mHub.SendTypedCommon<PkgCS::CSLBSRankGetRes>(
        PkgCS::kCmdLBSRankGetReq, &req, sizeof req,
        [this](const PkgCS::CSLBSRankGetRes& reply, unsigned id) { ReqLBSRankSuccess(reply, id); },
        [this](int error, unsigned id) { ReqLBSRankFailure(error, id); });
}

void NearbyService::ReqLBSRankSuccess(const PkgCS::CSLBSRankGetRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.notListed != 0) {
        mHub.PostGuiEvent(GameEvent_NearbyFailed);
        return;
    }
    int count = static_cast<int>(reply.playerCount);
    if (Player* player = mHub.GetPlayer()) {
        LBSSystem& nearby = player->GetLBSSystem();
        if (reply.rankType == 1 || reply.rankType == 2) {
            const int gender = static_cast<int>(reply.rankType);
            nearby.RefreshLBSRankInfoByGender(gender);
            count = nearby.GetLBSRankInfoCount(gender);
        } else {
            nearby.RefreshLBSRankInfoByGender(0);
        }
    }
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_NearbyListed, nullptr, false);
    event.Add(0);
    event.Add(count);
    mHub.PostGuiEvent(event);
}

void NearbyService::ReqLBSRankFailure(int, unsigned) { mHub.PostGuiEvent(GameEvent_NearbyFailed); }

std::uint32_t NearbyService::ClearLBSPositon() {
    PkgCS::CSDelPlayerPositionReq req;
    req.construct();
    req.flag = 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdDelPlayerPositionReq, true);
    return mHub.SendTypedCommon<PkgCS::CSDelPlayerPositionRes>(
        PkgCS::kCmdDelPlayerPositionReq, &req, sizeof req,
        [this](const PkgCS::CSDelPlayerPositionRes& reply, unsigned id) { ClearLBSPositonSuccess(reply, id); },
        [this](int error, unsigned id) { ClearLBSPositonFailure(error, id); });
}

void NearbyService::ClearLBSPositonSuccess(const PkgCS::CSDelPlayerPositionRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    mHub.PostGuiEvent(reply.result == 0 ? GameEvent_PositionCleared : GameEvent_PositionNotCleared);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDelPlayerPositionReq);
}

void NearbyService::ClearLBSPositonFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDelPlayerPositionReq);
    mHub.PostGuiEvent(GameEvent_PositionClearFailed);
}

void NearbyService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSLBSRankGetNtf>(
        [this](const PkgCS::CSLBSRankGetNtf& ntf) { NotifyLBSRank(ntf); });
    mHub.AddTypedNotification<PkgCS::CSFriendDeleteNtf>(
        PkgCS::kCmdNeighborDeleteNtf, [this](const PkgCS::CSFriendDeleteNtf& ntf) { NotifyDeleteNeighbor(ntf); });
    mHub.AddBareNotification(PkgCS::kCmdNeighborReloadNtf, [this] { NotifyReloadNeighbor(); });
}

void NearbyService::NotifyLBSRank(const PkgCS::CSLBSRankGetNtf& ntf) {
    if (Player* player = mHub.GetPlayer()) player->GetLBSSystem().RefreshLBSRankInfo(ntf.page);
}

void NearbyService::NotifyReloadNeighbor() {
    if (Player* player = mHub.GetPlayer()) player->GetLBSSystem().ClearLBSRankInfo();
}

void NearbyService::NotifyDeleteNeighbor(const PkgCS::CSFriendDeleteNtf& ntf) {
    if (Player* player = mHub.GetPlayer()) player->GetLBSSystem().DeleteLBSRankInfo(&ntf);
}

// ---- Strangers ----

std::uint32_t NearbyService::ReqStrangerInfo(const std::vector<std::string>& openIds) {
    if (openIds.empty()) return 0;
    PkgCS::CSStrangerInfoGetReq req;
    req.construct();
    req.infoMask = kStrangerInfoMask;
    const std::size_t count = std::min(openIds.size(), kMaxStrangers);
    if (count < openIds.size())
        ubxDebug("NearbyService: asking for %u of %u strangers", unsigned(count), unsigned(openIds.size()));
    for (std::size_t i = 0; i < count; ++i) PutLogged(req.openIds[i], openIds[i], "a stranger's open id");
    req.openIdCount = static_cast<std::int32_t>(count);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStrangerInfoGetReq, true);
    return mHub.SendTypedCommon<PkgCS::CSStrangerInfoGetRes>(
        PkgCS::kCmdStrangerInfoGetReq, &req, sizeof req,
        [this](const PkgCS::CSStrangerInfoGetRes& reply, unsigned id) { StrangerInfoSuccess(reply, id); },
        [this](int error, unsigned id) { StrangerInfoFailure(error, id); });
}

void NearbyService::StrangerInfoSuccess(const PkgCS::CSStrangerInfoGetRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.rowCount >= 1) {
        if (Player* player = mHub.GetPlayer()) player->GetLBSSystem().AddStrangerInfo(&reply);
        mHub.PostGuiEvent(GameEvent_StrangersArrived);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStrangerInfoGetReq);
}

void NearbyService::StrangerInfoFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStrangerInfoGetReq);
}

// ---- Messages ----

std::uint32_t NearbyService::SendMessageReq(const std::string& receiverOpenId, int value, const std::string& text) {
    PkgCS::CSMailSendReq req;
    req.construct();
    PutLogged(req.receiverOpenId, receiverOpenId, "a message receiver's open id");
    req.mailType = kMessageMailType;

    PkgCS::MailUserData user;
    user.construct();
    user.mailType = kUserDataMessage;
    PkgCS::MailMessageData& message = user.content.MailMessageData;
    if (Player* player = mHub.GetPlayer()) {
        LocalPlayerInfo& me = player->GetMyRankInfo();
        PutLogged(message.display.title, me.name, "the own nickname");
        PutLogged(message.display.content, me.headUrl, "the own picture address");
        message.display.value1 = static_cast<std::uint32_t>(me.detail);
        message.display.value2 = player->IsLandLord(player->GetPvpData()) ? 1 : 0;
    }
    message.value1 = static_cast<std::uint32_t>(value);
    // The text is a byte block of at most 128 bytes, cut where a character starts.
    const std::size_t fit = GameNetHandlerUtil::Utf8Fit(text, kMaxMessageBytes + 1);
    if (fit < text.size())
        ubxDebug("NearbyService: a message of %u bytes cut to %u", unsigned(text.size()), unsigned(fit));
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(fit), message.data);
    message.dataLength = static_cast<std::uint32_t>(fit);
    if (PkgCS::MailUserDataBlock::pack(user, PkgCS::MailUserDataBlock::kWriteVersion, req.userData,
                                       &req.userDataLength) != 0) {
        ubxDebug("NearbyService: a message's user data does not pack; sent without it");
    }
    return mHub.SendTypedCommon<PkgCS::CSMailSendRes>(
        PkgCS::kCmdMailSendReq, &req, sizeof req,
        [this](const PkgCS::CSMailSendRes& reply, unsigned id) { SendMessageSuccess(reply, id); },
        [this](int error, unsigned id) { SendMessageFailure(error, id); });
}

void NearbyService::SendMessageSuccess(const PkgCS::CSMailSendRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    const std::string receiver(reply.receiverOpenId);
    Player* player = mHub.GetPlayer();
    if (reply.result != 0) {
        if (player) player->GetLBSSystem().GetMessageBox().DiscardWaittingMsg(receiver);
        // The components read the refusal while the event is handled; they do not change it.
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_MessageRefused,
                           const_cast<PkgCS::CSMailSendRes*>(&reply));
        if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
        return;
    }
    if (player) {
        LBSSystem& nearby = player->GetLBSSystem();
        const long until = static_cast<long>(static_cast<std::uint32_t>(reply.cooldown)) +
                           static_cast<long>(player->GetServerOffsetTime());
        nearby.SetPlayerCdTime(receiver, until);
        nearby.GetMessageBox().AddSelfWaittingMsg(reply.mailId, receiver, reply.cooldown);
    }
    mHub.PostFrameworkEntityEvent(GameEvent_MessageSent);
}

void NearbyService::SendMessageFailure(int, unsigned) { mHub.PostFrameworkEntityEvent(GameEvent_MessageFailed); }

}  // namespace VeyGame
