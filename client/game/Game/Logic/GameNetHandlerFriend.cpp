// The hub's friends, ranks, hearts, sharing and invitation requests.
#include <algorithm>
#include <cstring>

#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "Prompts.h"
#include "RecordText.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::size_t kMaxFriendInfo = 30;
constexpr int kTextLoading = 100025;
constexpr std::uint32_t kSenderCardKind = 2;

// The server's share code of a caller's share type (0 for types without one).
std::uint32_t ShareCode(int type) {
    static const std::pair<int, std::uint32_t> kCodes[] = {
        {2, 4},  {3, 0},  {5, 5},   {6, 15},  {8, 11},  {9, 10},  {10, 14}, {11, 13}, {12, 12}, {13, 6},  {14, 9},
        {15, 7}, {16, 8}, {17, 16}, {18, 17}, {19, 18}, {20, 21}, {21, 22}, {22, 20}, {23, 23}, {24, 24}, {25, 25}};
    for (const auto& code : kCodes) {
        if (code.first == type) return code.second;
    }
    return 0;
}

// The flow point of a share report.
std::int32_t ShareFlowPoint(int type, bool success) {
    switch (type) {
        case 1:
            return 0;
        case 2:
            return success ? 1 : 2;
        case 3:
            return success ? 3 : 4;
        case 5:
            return success ? 5 : 6;
        case 27:
            return 9;
        case 28:
            return 10;
        default:
            break;
    }
    if (type == 6 || (type >= 8 && type <= 19) || (type >= 22 && type <= 25)) return success ? 7 : 8;
    return -1;
}

int Platform() { return CvPlatformUtil::GetIns()->GetLoginPlatform(); }

}  // namespace

std::uint32_t GameNetHandler::ReqAllFriendRank(int stage) {
    PkgCS::CSStageGetAllFriendsRankReq req;
    req.construct();
    req.value = static_cast<std::uint16_t>(stage);
    return Send(PkgCS::kCmdStageGetAllFriendsRankReq, &req, sizeof req, &GameNetHandler::ReqAllFriendRankSuccess,
                &GameNetHandler::ReqAllFriendRankFail);
}

void GameNetHandler::ReqAllFriendRankSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (!mPlayer) return;
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSStageGetAllFriendsRankRes*>(data);
    if (reply->result == 0) {
        PuzzleSystem& puzzle = mPlayer->GetPuzzleSystem();
        puzzle.mRankTotal = reply->value1;
        puzzle.mRankPage = reply->value2;
        mPlayer->GetWeekGameSystem().mRankPage = reply->value2;
        if (mRankReload) {
            mRankReload = false;
            ClearAllRankEntries(true);
        }
        if (mPlayer->GetRankCount() == 0) ReqRank(7, -1);
        const int rows = std::max(0, std::min<int>(reply->rowCount, 30));
        if (!MergeRankRows(reply->rows, rows, GameEvent_RankPage)) return;
        puzzle.RefreshStageRankInfo(reply);
        PostGuiEvent(GameEvent_StageRanks);
    }
    PostGuiEvent(GameEvent_AllRanksDone);
    PostGuiEvent(GameEvent_AllRanksEnd);
}

void GameNetHandler::ReqAllFriendRankFail(int, unsigned) {
    PostGuiEvent(GameEvent_AllRanksDone);
    PostGuiEvent(GameEvent_AllRanksEnd);
}

std::uint32_t GameNetHandler::ReqSmallMapFriends(int a, int b) {
    PkgCS::CSStageGetSmallMapUnlockedFriendsReq req;
    req.construct();
    req.value1 = static_cast<std::uint16_t>(a);
    req.value2 = static_cast<std::uint16_t>(b);
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading),
                                            PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq, false);
    return Send(PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq, &req, sizeof req,
                &GameNetHandler::ReqSmallMapFriendsSuccess, &GameNetHandler::ReqSmallMapFriendsFail);
}

void GameNetHandler::ReqSmallMapFriendsSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (Prompts* prompts = Prompts::Get()) prompts->HideNetworkLoad(PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq);
    DeleteFromFailMap(requestId);
    if (reinterpret_cast<const PkgCS::CSStageGetSmallMapUnlockedFriendsRes*>(data)->result == 0)
        PostGuiEvent(GameEvent_MapFriendsAsked);
}

void GameNetHandler::ReqSmallMapFriendsFail(int, unsigned) {
    if (Prompts* prompts = Prompts::Get()) prompts->HideNetworkLoad(PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq);
    PostGuiEvent(GameEvent_MapFriendsFailed);
}

std::uint32_t GameNetHandler::ReqFriendInfo(const std::vector<std::string>& openIds) {
    if (openIds.empty()) return 0;
    auto req = std::make_unique<PkgCS::CSGetFriendInfoReq>();
    req->construct();
    req->openIdCount = static_cast<std::int32_t>(std::min(openIds.size(), kMaxFriendInfo));
    for (int i = 0; i < req->openIdCount; ++i) GameNetHandlerUtil::PutText(req->openIds[i], openIds[i]);
    const std::uint32_t id = Send(PkgCS::kCmdGetFriendInfoReq, req.get(), sizeof *req,
                                  &GameNetHandler::ReqFriendInfoSuccess, &GameNetHandler::HandleCommonFailure);
    InsertFailMap(id, FailSlot(&GameNetHandler::ReqFriendInfoFailure));
    return id;
}

void GameNetHandler::ReqFriendInfoSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSGetFriendInfoRes*>(data);
    if (reply->result != 0 || !mPlayer) return;
    mPlayer->AddPuzzleFriendInfo(reply);
    PostGuiEvent(GameEvent_FriendInfo);
}

void GameNetHandler::ReqFriendInfoFailure(int, unsigned) {}

std::uint32_t GameNetHandler::ReqSendHeart(const std::string& openId, const std::string& nickName) {
    if (!mPlayer) return 0;
    auto req = std::make_unique<PkgCS::CSTicketSendReq>();
    req->construct();
    GameNetHandlerUtil::PutText(req->receiver.openId, openId);
    GameNetHandlerUtil::PutText(req->receiver.extraId, nickName);
    // The sender's card from the player's own rank entry.
    const LocalPlayerInfo& me = mPlayer->GetMyRankInfo();
    req->userData.mailType = kSenderCardKind;
    PkgCS::MailClientDisplayData& card = req->userData.content.MailClientDisplayData;
    GameNetHandlerUtil::PutText(card.title, me.name);
    GameNetHandlerUtil::PutText(card.content, me.headUrl);
    card.value1 = static_cast<std::uint32_t>(me.detail);  // the gender
    card.value2 = static_cast<std::uint32_t>(mPlayer->IsLandLord(mPlayer->GetPvpData()));
    const std::uint32_t id = Send(PkgCS::kCmdTicketSendReq, req.get(), sizeof *req, &GameNetHandler::SendHeartSuccess,
                                  &GameNetHandler::HandleCommonFailure);
    if (id != 0) mRequestTexts[id] = openId;
    InsertFailMap(id, FailSlot(&GameNetHandler::SendHeartFailure));
    return id;
}

void GameNetHandler::SendHeartSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSTicketSendRes*>(data);
    if (reply->result != 0) {
        // A refused heart ends like a failed one, so that the friend's row waits no longer.
        ubxDebug("GameNetHandler: heart refused (%d)\n", reply->result);
        SendHeartFailure(reply->result, requestId);
        return;
    }
    if (mPlayer && reply->result == 0) {
        const std::string receiver = RecordText(reply->receiverOpenId);
        mPlayer->UpdateSNSSwitch(receiver, reply->status.statusWords[0]);
        mPlayer->UpdateGiveHeartCDtime(receiver, reply->heartCooldown);
        mPlayer->UpdateSendLoading(receiver, false);
        mPlayer->UpdatePuzzleFriendInfo(reply);
        CommonEvent sent(Talum::kEventTypeEntity, GameEvent_HeartStateChanged, nullptr, false);
        sent.Add(receiver).Add(0);
        PostGuiEvent(sent);
        mShareQueue.push_back(receiver);
        if (mPlayer->mSharesToday < mPlayer->mShareLimit) {
            const std::uint32_t status = mPlayer->GetShareStatus(receiver);
            const int platform = Platform();
            bool offer = true;
            if (platform == 1) offer = status >= 2;
            if (platform == 2) offer = status != 2 && status != 3;
            if (offer) {
                MessageInfo info;
                if (platform == 1) info.type = 6;
                if (platform == 2) info.type = 5;
                info.kind1 = 11;
                info.kind2 = 12;
                info.buttonCallback = new ZoMemberSlot2<GameNetHandler, int, void*>(this, &GameNetHandler::ShareFacade);
                if (Prompts* prompts = Prompts::Get()) {
                    prompts->ShowMessage(info);
                } else {
                    info.DeleteCallbacks();
                }
            }
        }
    }
    mRequestTexts.erase(requestId);
}

void GameNetHandler::SendHeartFailure(int, unsigned requestId) {
    auto found = mRequestTexts.find(requestId);
    if (found == mRequestTexts.end()) return;
    const std::string openId = found->second;
    mRequestTexts.erase(found);
    if (!mPlayer) return;
    mPlayer->UpdateSendLoading(openId, false);
    CommonEvent failed(Talum::kEventTypeEntity, GameEvent_HeartFailed, nullptr, false);
    failed.Add(openId);
    PostGuiEvent(failed);
}

void GameNetHandler::ShareFacade(int button, void*) {
    if (mShareQueue.empty()) return;
    const int platform = Platform();
    PkgCS::SHAREACTION action = 0;
    if (platform == 2) action = button == 0 ? 2 : (button == 1 ? 3 : 0);
    if (platform == 1) action = button == 1 ? 1 : 0;
    const std::string openId = mShareQueue.front();
    mShareQueue.erase(mShareQueue.begin());
    ShareSendTicket(openId, action);
}

std::uint32_t GameNetHandler::ShareSendTicket(const std::string& openId, PkgCS::SHAREACTION action) {
    if (!mPlayer) return 0;
    PkgCS::CSShareTicketSendReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, openId);
    req.shareAction = static_cast<std::uint32_t>(action);
    if (const LocalPlayerInfo* known = mPlayer->GetPlayerBaseInfoByUin(openId))
        GameNetHandlerUtil::PutText(req.nickName, known->name);
    return Send(PkgCS::kCmdShareTicketSendReq, &req, sizeof req, &GameNetHandler::ShareSendTicketSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::ShareSendTicketSuccess(unsigned char* data, unsigned, unsigned) {
    if (reinterpret_cast<const PkgCS::CSShareTicketSendRes*>(data)->result == 0) ReqGetHeartShare();
}

std::uint32_t GameNetHandler::ReqControlHeartOp(bool on) {
    if (!mPlayer) return 0;
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = 0;
    req.attr.keyword = 10;
    PkgCS::statusmark& words = req.attr.value.statusmark;
    words.statusWordsCount = 7;
    const std::uint32_t flags = mPlayer->GetNewPlayer();
    words.statusWords[0] = on ? (flags & ~1u) : (flags | 1u);
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::HandleControlHeartSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::HandleControlHeartSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSSetAttrByKeywordRes*>(data);
    if (reply->result != 0 || !mPlayer) return;
    mPlayer->UpdateSNSSwitch(mPlayer->GetOpenId(), reply->attr.value.statusmark.statusWords[0]);
    CommonEvent changed(Talum::kEventTypeEntity, GameEvent_HeartStateChanged, nullptr, false);
    changed.Add(mPlayer->GetOpenId()).Add(0);
    PostGuiEvent(changed);
}

std::uint32_t GameNetHandler::ReqShareFriendExceedMsg(const std::string& openId, const std::string& text1,
                                                      const std::string& text2, int flag) {
    PkgCS::CSShareFriendExceedReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, openId);
    GameNetHandlerUtil::PutText(req.text1, text1);
    req.text2Length = static_cast<std::uint32_t>(GameNetHandlerUtil::PutText(req.text2, text2));
    req.flag = static_cast<std::uint32_t>(flag);
    return Send(PkgCS::kCmdShareFriendExceedReq, &req, sizeof req, &GameNetHandler::ShareFriendExceedSuccess,
                &GameNetHandler::ShareFriendExceedFailure);
}

// A refusal is an answer too: only result 0 means the share went out.
void GameNetHandler::ShareFriendExceedSuccess(unsigned char* data, unsigned, unsigned) {
    PostFrameworkEntityEvent(reinterpret_cast<const PkgCS::CSShareFriendExceedRes*>(data)->result == 0
                                 ? GameEvent_FriendShareSucceeded
                                 : GameEvent_FriendShareFailed);
}
void GameNetHandler::ShareFriendExceedFailure(int, unsigned) { PostFrameworkEntityEvent(GameEvent_FriendShareFailed); }

std::uint32_t GameNetHandler::ReqShareToLumeoMsg(int type, const std::string& text) {
    PkgCS::CSShareShowoffToLumeoReq req;
    req.construct();
    req.shareType = ShareCode(type);
    req.textLength = static_cast<std::uint32_t>(GameNetHandlerUtil::PutText(req.text, text));
    return Send(PkgCS::kCmdShareShowoffToLumeoReq, &req, sizeof req, &GameNetHandler::ShareLumeoSuccess,
                &GameNetHandler::ShareLumeoFailure);
}

void GameNetHandler::ShareLumeoSuccess(unsigned char* data, unsigned, unsigned) {
    PostFrameworkEntityEvent(reinterpret_cast<const PkgCS::CSShareShowoffToLumeoRes*>(data)->result == 0
                                 ? GameEvent_SpaceShareSucceeded
                                 : GameEvent_SpaceShareFailed);
}

void GameNetHandler::ShareLumeoFailure(int, unsigned) { PostFrameworkEntityEvent(GameEvent_SpaceShareFailed); }

std::uint32_t GameNetHandler::ReqGetLumeoShareStatus() {
    PkgCS::CSGetAttrByKeywordReq req = 11;
    return Send(PkgCS::kCmdGetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::GetLumeoShareStatusSuccess,
                &GameNetHandler::IgnoreFailure);
}

void GameNetHandler::GetLumeoShareStatusSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSGetAttrByKeywordRes*>(data);
    if (mPlayer && reply->result == 0) {
        std::uint32_t words[4] = {};
        std::memcpy(words, &reply->attr.value, sizeof words);
        mPlayer->mLumeoShareState = words[3];
    }
    PostFrameworkEntityEvent(GameEvent_SpaceShareStatus);
}

std::uint32_t GameNetHandler::ReportShareEvent(int type, bool success) {
    PkgCS::CSClientShareFlowNtf req;
    req.construct();
    req.value = 0;
    req.flowPoint = ShareFlowPoint(type, success);
    return Send(PkgCS::kCmdClientShareFlowNtf, &req, sizeof req, nullptr, &GameNetHandler::IgnoreFailure);
}

std::uint32_t GameNetHandler::ReqInviteFriend() {
    PkgCS::CSFriendInviteLimitReq req;
    req.construct();
    return Send(PkgCS::kCmdFriendInviteLimitReq, &req, sizeof req, &GameNetHandler::ReqInviteFriendSuccess,
                &GameNetHandler::ReqInviteFriendFailure);
}

void GameNetHandler::ReqInviteFriendSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSFriendInviteLimitRes*>(data);
    if (reply->result == 0) {
        PostFrameworkEntityEvent(GameEvent_InviteRefused);
        return;
    }
    if (mPlayer) mPlayer->mInviteRemaining = static_cast<std::int32_t>(reply->result) - 1;
    PostFrameworkEntityEvent(GameEvent_InvitePermitted);
    if (reply->value >= 1) {
        CommonEvent limit(Talum::kEventTypeEntity, GameEvent_InviteRewarded, nullptr, false);
        limit.Add(static_cast<int>(reply->value));
        PostEntityEvent(limit);
    }
}

void GameNetHandler::ReqInviteFriendFailure(int, unsigned) { PostFrameworkEntityEvent(GameEvent_InviteFailed); }

std::uint32_t GameNetHandler::ReqInviteLimitStatus() {
    PkgCS::CSGetAttrByKeywordReq req = 14;
    return Send(PkgCS::kCmdGetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::ReqInviteLimitStatusSuccess,
                &GameNetHandler::IgnoreFailure);
}

void GameNetHandler::ReqInviteLimitStatusSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSGetAttrByKeywordRes*>(data);
    if (reply->result != 0 || !mPlayer || reply->attr.keyword != 14) return;
    std::uint32_t values[3] = {};
    std::memcpy(values, &reply->attr.value, sizeof values);
    for (int i = 0; i < 3; ++i) mPlayer->mInviteState[i] = values[i];
    mPlayer->mInviteRemaining = static_cast<std::int32_t>(values[2]);
}

void GameNetHandler::IgnoreFailure(int, unsigned) {}

void GameNetHandler::PostFrameworkEntityEvent(std::int32_t id) {
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace VeyGame
