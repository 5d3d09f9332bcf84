// The hub's nearby-player requests: position, nearby list, strangers and messages.
#include <algorithm>

#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "MailUserDataBlock.h"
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
        ubxDebug("GameNetHandler: %s of %u bytes cut to the field's %u", what, unsigned(text.size()), unsigned(N - 1));
}

}  // namespace

// ---- Position and nearby list ----

std::uint32_t GameNetHandler::SetPlayerPosition(const PkgCS::PositionInfo& position, int value) {
    PkgCS::CSSetPlayerPositionReq req;
    req.construct();
    req.position = position;
    req.gender = static_cast<std::uint32_t>(value);
    return SendWithFailSlot(PkgCS::kCmdSetPlayerPositionReq, &req, sizeof req,
                            &GameNetHandler::SetPlayerPositionSuccess, &GameNetHandler::SetPlayerPositionFailure);
}

void GameNetHandler::SetPlayerPositionSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    if (reinterpret_cast<const PkgCS::CSSetPlayerPositionRes*>(data)->result == 0) {
        ReqLBSRank(kFetchAllInfo, mLBSRankType);
    } else {
        PostGuiEvent(GameEvent_NearbyFailed);
    }
}

void GameNetHandler::SetPlayerPositionFailure(int, unsigned) { PostGuiEvent(GameEvent_NearbyFailed); }

std::uint32_t GameNetHandler::ReqLBSRank(int infoMask, int rankType) {
    PkgCS::CSLBSRankGetReq req;
    req.construct();
    req.infoMask = static_cast<std::uint32_t>(infoMask);
    req.rankType = static_cast<std::uint32_t>(rankType);
    return SendWithFailSlot(PkgCS::kCmdLBSRankGetReq, &req, sizeof req, &GameNetHandler::ReqLBSRankSuccess,
                            &GameNetHandler::ReqLBSRankFailure);
}

void GameNetHandler::ReqLBSRankSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSLBSRankGetRes*>(data);
    if (reply->notListed != 0) {
        PostGuiEvent(GameEvent_NearbyFailed);
        return;
    }
    int count = static_cast<int>(reply->playerCount);
    if (mPlayer) {
        LBSSystem& nearby = mPlayer->GetLBSSystem();
        if (reply->rankType == 1 || reply->rankType == 2) {
            const int gender = static_cast<int>(reply->rankType);
            nearby.RefreshLBSRankInfoByGender(gender);
            count = nearby.GetLBSRankInfoCount(gender);
        } else {
            nearby.RefreshLBSRankInfoByGender(0);
        }
    }
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_NearbyListed, nullptr, false);
    event.Add(0);
    event.Add(count);
    PostGuiEvent(event);
}

void GameNetHandler::ReqLBSRankFailure(int, unsigned) { PostGuiEvent(GameEvent_NearbyFailed); }

std::uint32_t GameNetHandler::ClearLBSPositon() {
    PkgCS::CSDelPlayerPositionReq req;
    req.construct();
    req.flag = 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdDelPlayerPositionReq, true);
    return SendWithFailSlot(PkgCS::kCmdDelPlayerPositionReq, &req, sizeof req, &GameNetHandler::ClearLBSPositonSuccess,
                            &GameNetHandler::ClearLBSPositonFailure);
}

void GameNetHandler::ClearLBSPositonSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const bool cleared = reinterpret_cast<const PkgCS::CSDelPlayerPositionRes*>(data)->result == 0;
    PostGuiEvent(cleared ? GameEvent_PositionCleared : GameEvent_PositionNotCleared);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDelPlayerPositionReq);
}

void GameNetHandler::ClearLBSPositonFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDelPlayerPositionReq);
    PostGuiEvent(GameEvent_PositionClearFailed);
}

void GameNetHandler::NotifyLBSRank(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    mPlayer->GetLBSSystem().RefreshLBSRankInfo(reinterpret_cast<const PkgCS::CSLBSRankGetNtf*>(data)->page);
}

void GameNetHandler::NotifyReloadNeighbor(unsigned, unsigned char*, unsigned) {
    if (mPlayer) mPlayer->GetLBSSystem().ClearLBSRankInfo();
}

void GameNetHandler::NotifyDeleteNeighbor(unsigned, unsigned char* data, unsigned) {
    if (mPlayer) mPlayer->GetLBSSystem().DeleteLBSRankInfo(reinterpret_cast<const PkgCS::CSFriendDeleteNtf*>(data));
}

// ---- Strangers ----

std::uint32_t GameNetHandler::ReqStrangerInfo(const std::vector<std::string>& openIds) {
    if (openIds.empty()) return 0;
    PkgCS::CSStrangerInfoGetReq req;
    req.construct();
    req.infoMask = kStrangerInfoMask;
    const std::size_t count = std::min(openIds.size(), kMaxStrangers);
    if (count < openIds.size())
        ubxDebug("GameNetHandler: asking for %u of %u strangers", unsigned(count), unsigned(openIds.size()));
    for (std::size_t i = 0; i < count; ++i) PutLogged(req.openIds[i], openIds[i], "a stranger's open id");
    req.openIdCount = static_cast<std::int32_t>(count);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStrangerInfoGetReq, true);
    return SendWithFailSlot(PkgCS::kCmdStrangerInfoGetReq, &req, sizeof req, &GameNetHandler::StrangerInfoSuccess,
                            &GameNetHandler::StrangerInfoFailure);
}

void GameNetHandler::StrangerInfoSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSStrangerInfoGetRes*>(data);
    if (reply->rowCount >= 1) {
        if (mPlayer) mPlayer->GetLBSSystem().AddStrangerInfo(reply);
        PostGuiEvent(GameEvent_StrangersArrived);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStrangerInfoGetReq);
}

void GameNetHandler::StrangerInfoFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStrangerInfoGetReq);
}

// ---- Messages ----

std::uint32_t GameNetHandler::SendMessageReq(std::string receiverOpenId, int value, const std::string& text) {
    PkgCS::CSMailSendReq req;
    req.construct();
    PutLogged(req.receiverOpenId, receiverOpenId, "a message receiver's open id");
    req.mailType = kMessageMailType;

    PkgCS::MailUserData user;
    user.construct();
    user.mailType = kUserDataMessage;
    PkgCS::MailMessageData& message = user.content.MailMessageData;
    if (mPlayer) {
        LocalPlayerInfo& me = mPlayer->GetMyRankInfo();
        PutLogged(message.display.title, me.name, "the own nickname");
        PutLogged(message.display.content, me.headUrl, "the own picture address");
        message.display.value1 = static_cast<std::uint32_t>(me.detail);
        message.display.value2 = mPlayer->IsLandLord(mPlayer->GetPvpData()) ? 1 : 0;
    }
    message.value1 = static_cast<std::uint32_t>(value);
    // The text is a byte block of at most 128 bytes, cut where a character starts.
    const std::size_t fit = GameNetHandlerUtil::Utf8Fit(text, kMaxMessageBytes + 1);
    if (fit < text.size())
        ubxDebug("GameNetHandler: a message of %u bytes cut to %u", unsigned(text.size()), unsigned(fit));
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(fit), message.data);
    message.dataLength = static_cast<std::uint32_t>(fit);
    if (PkgCS::MailUserDataBlock::pack(user, PkgCS::MailUserDataBlock::kWriteVersion, req.userData,
                                       &req.userDataLength) != 0) {
        ubxDebug("GameNetHandler: a message's user data does not pack; sent without it");
    }
    return SendWithFailSlot(PkgCS::kCmdMailSendReq, &req, sizeof req, &GameNetHandler::SendMessageSuccess,
                            &GameNetHandler::SendMessageFailure);
}

void GameNetHandler::SendMessageSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    auto* reply = reinterpret_cast<PkgCS::CSMailSendRes*>(data);
    const std::string receiver(reply->receiverOpenId);
    if (reply->result != 0) {
        if (mPlayer) mPlayer->GetLBSSystem().GetMessageBox().DiscardWaittingMsg(receiver);
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_MessageRefused, reply);
        if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
        return;
    }
    if (mPlayer) {
        LBSSystem& nearby = mPlayer->GetLBSSystem();
        const long until = static_cast<long>(static_cast<std::uint32_t>(reply->cooldown)) +
                           static_cast<long>(mPlayer->GetServerOffsetTime());
        nearby.SetPlayerCdTime(receiver, until);
        nearby.GetMessageBox().AddSelfWaittingMsg(reply->mailId, receiver, reply->cooldown);
    }
    PostFrameworkEntityEvent(GameEvent_MessageSent);
}

void GameNetHandler::SendMessageFailure(int, unsigned) { PostFrameworkEntityEvent(GameEvent_MessageFailed); }

}  // namespace VeyGame
