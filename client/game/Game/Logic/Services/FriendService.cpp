// The friends' requests: ranks, details, hearts, sharing and invitations.
#include "FriendService.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "CommonEvent.h"
#include "CvPlatformUtil.h"
#include "EnvelopeRecords.h"
#include "FriendRankService.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "MessageInfo.h"
#include "Player.h"
#include "Prompts.h"
#include "PuzzleSystem.h"
#include "RecordText.h"
#include "TextId.h"
#include "TypedReply.h"
#include "WeekGameSystem.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Sends the friends' requests through the hub and applies the answers to the player, then tells
// the screens by events. A Req method fills a record and hands the hub callbacks that lead back to
// the matching reader here, with the request id. Rank rows are passed on to FriendRankService, so
// replies and notifications share one merging path. Hearts keep state between calls:
// mHeartReceivers ties a pending request to its friend, and a successful heart puts that friend in
// mShareQueue, from which ShareFacade takes the front entry when the share prompt is answered.
constexpr std::size_t kMaxFriendInfo = 30;
constexpr int kMaxRankRows = 30;
constexpr std::uint32_t kSenderCardKind = 2;
constexpr std::uint32_t kHeartSwitchKeyword = 10;
constexpr std::uint32_t kHeartSwitchWordCount = 7;
constexpr std::uint32_t kKeywordLumeoShare = 11;
constexpr std::uint32_t kKeywordInviteLimit = 14;

// The server's share code of a caller's share type (0 for types without one).
std::uint32_t ShareCode(int type) {
    // Pairs of the caller's type and the server's code. Type 6 gives 15; type 7 is not listed and
    // gives 0, the same code that type 3 is given explicitly.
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
    // Types 1, 27 and 28 have one point whatever the outcome; the other cases here have one for
    // success and one for failure.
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
    // The remaining share types use a common pair: type 12 gives 7 on success and 8 on failure.
    // Types outside these ranges, such as 7, 20 or 21, fall through to -1.
    if (type == 6 || (type >= 8 && type <= 19) || (type >= 22 && type <= 25)) return success ? 7 : 8;
    return -1;
}

int Platform() { return CvPlatformUtil::GetIns()->GetLoginPlatform(); }

// For requests that leave no pending state or loading prompt behind, so that a failure has nothing
// to undo here.
void NothingOnFailure(int, unsigned) {}

}  // namespace

// ---- Ranks and details ----

std::uint32_t FriendService::ReqAllFriendRank(int stage) {
    PkgCS::CSStageGetAllFriendsRankReq req;
    req.construct();
    // The record carries 16 bits, so a stage must lie between 0 and 65535 to arrive unchanged.
    req.value = static_cast<std::uint16_t>(stage);
    return mHub.SendTyped<PkgCS::CSStageGetAllFriendsRankRes>(
        PkgCS::kCmdStageGetAllFriendsRankReq, &req, sizeof req,
        [this](const PkgCS::CSStageGetAllFriendsRankRes& reply, unsigned id) { ReqAllFriendRankSuccess(reply, id); },
        [this](int error, unsigned id) { ReqAllFriendRankFail(error, id); });
}

void FriendService::ReqAllFriendRankSuccess(const PkgCS::CSStageGetAllFriendsRankRes& reply, unsigned requestId) {
    Player* player = mHub.GetPlayer();
    if (!player) return;
    mHub.DeleteFromFailMap(requestId);
    if (reply.result == 0) {
        PuzzleSystem& puzzle = player->GetPuzzleSystem();
        // The totals and page numbers are stored before the rows are merged, so they stay updated
        // even when the merge ends the list early.
        puzzle.mRankTotal = reply.value1;
        puzzle.mRankPage = reply.value2;
        player->GetWeekGameSystem().mRankPage = reply.value2;
        // The count comes from the reply and is bounded before rows are read: -1 becomes 0 and 45
        // becomes 30.
        const int rows = std::clamp<int>(reply.rowCount, 0, kMaxRankRows);
        if (!mHub.FriendRanks().MergeRanksAfterReload(reply.rows, rows, true, GameEvent_RankPage)) return;
        puzzle.RefreshStageRankInfo(&reply);
        mHub.PostGuiEvent(GameEvent_StageRanks);
    }
    // Reached by a refused reply as well, so a screen waiting for the end of the request is
    // released in that case too.
    mHub.PostGuiEvent(GameEvent_AllRanksDone);
    mHub.PostGuiEvent(GameEvent_AllRanksEnd);
}

// Posts the same closing pair as the reply does, so listeners need not tell a failure from a
// refusal.
void FriendService::ReqAllFriendRankFail(int, unsigned) {
    mHub.PostGuiEvent(GameEvent_AllRanksDone);
    mHub.PostGuiEvent(GameEvent_AllRanksEnd);
}

std::uint32_t FriendService::ReqSmallMapFriends(int a, int b) {
    PkgCS::CSStageGetSmallMapUnlockedFriendsReq req;
    req.construct();
    req.value1 = static_cast<std::uint16_t>(a);
    req.value2 = static_cast<std::uint16_t>(b);
    // The prompt is shown under the request's command number. Both the reply and the failure hide
    // it with the same number, so the three places must stay in step.
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading),
                                            PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq, false);
    return mHub.SendTyped<PkgCS::CSStageGetSmallMapUnlockedFriendsRes>(
        PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq, &req, sizeof req,
        [this](const PkgCS::CSStageGetSmallMapUnlockedFriendsRes& reply, unsigned id) {
            ReqSmallMapFriendsSuccess(reply, id);
        },
        [this](int error, unsigned id) { ReqSmallMapFriendsFail(error, id); });
}

void FriendService::ReqSmallMapFriendsSuccess(const PkgCS::CSStageGetSmallMapUnlockedFriendsRes& reply,
                                              unsigned requestId) {
    // Hidden before the result is looked at, so a refusal does not leave the loading prompt on
    // screen.
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq);
    mHub.DeleteFromFailMap(requestId);
    // Reports that the request was accepted, not that rows are there: they arrive through
    // FriendRankService::NotifySmallMapFriends.
    if (reply.result == 0) mHub.PostGuiEvent(GameEvent_MapFriendsAsked);
}

void FriendService::ReqSmallMapFriendsFail(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq);
    mHub.PostGuiEvent(GameEvent_MapFriendsFailed);
}

std::uint32_t FriendService::ReqFriendInfo(const std::vector<std::string>& openIds) {
    if (openIds.empty()) return 0;
    auto req = std::make_unique<PkgCS::CSGetFriendInfoReq>();
    req->construct();
    // Of 45 ids the first 30 are sent and the rest dropped, so a caller with more has to split the
    // list. The loop below runs to this bounded count.
    req->openIdCount = static_cast<std::int32_t>(std::min(openIds.size(), kMaxFriendInfo));
    for (int i = 0; i < req->openIdCount; ++i) GameNetHandlerUtil::PutText(req->openIds[i], openIds[i]);
    // Its own failure needs nothing beyond the common message.
    return mHub.SendTypedCommon<PkgCS::CSGetFriendInfoRes>(
        PkgCS::kCmdGetFriendInfoReq, req.get(), sizeof *req,
        [this](const PkgCS::CSGetFriendInfoRes& reply, unsigned id) { ReqFriendInfoSuccess(reply, id); },
        NothingOnFailure);
}

void FriendService::ReqFriendInfoSuccess(const PkgCS::CSGetFriendInfoRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    Player* player = mHub.GetPlayer();
    if (reply.result != 0 || !player) return;
    // The details are stored before the event, so a listener can read them from the player at
    // once.
    player->AddPuzzleFriendInfo(&reply);
    mHub.PostGuiEvent(GameEvent_FriendInfo);
}

// ---- Hearts and the share after one ----

std::uint32_t FriendService::ReqSendHeart(const std::string& openId, const std::string& nickName) {
    Player* player = mHub.GetPlayer();
    if (!player) return 0;
    auto req = std::make_unique<PkgCS::CSTicketSendReq>();
    req->construct();
    GameNetHandlerUtil::PutText(req->receiver.openId, openId);
    // The nickname travels in the receiver's extraId field.
    GameNetHandlerUtil::PutText(req->receiver.extraId, nickName);
    // The sender's card from the player's own rank entry.
    const LocalPlayerInfo& me = player->GetMyRankInfo();
    req->userData.mailType = kSenderCardKind;
    PkgCS::MailClientDisplayData& card = req->userData.content.MailClientDisplayData;
    // The mail's text fields are reused for the card: the title holds the sender's name and the
    // content holds the head picture's address.
    GameNetHandlerUtil::PutText(card.title, me.name);
    GameNetHandlerUtil::PutText(card.content, me.headUrl);
    card.value1 = static_cast<std::uint32_t>(me.detail);  // the gender
    card.value2 = static_cast<std::uint32_t>(player->IsLandLord(player->GetPvpData()));
    const std::uint32_t id = mHub.SendTypedCommon<PkgCS::CSTicketSendRes>(
        PkgCS::kCmdTicketSendReq, req.get(), sizeof *req,
        [this](const PkgCS::CSTicketSendRes& reply, unsigned requestId) { SendHeartSuccess(reply, requestId); },
        [this](int error, unsigned requestId) { SendHeartFailure(error, requestId); });
    // Keyed by request id, so several hearts can be pending at once without mixing up their
    // friends. An id of 0 counts as no request and keeps no entry.
    if (id != 0) mHeartReceivers[id] = openId;
    return id;
}

void FriendService::SendHeartSuccess(const PkgCS::CSTicketSendRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.result != 0) {
        // A refused heart ends like a failed one, so that the friend's row waits no longer.
        ubxDebug("FriendService: heart refused (%d)\n", reply.result);
        // The failure reader removes the pending entry and ends the friend's waiting state, so the
        // erase at the end of this method is not needed on this path.
        SendHeartFailure(reply.result, requestId);
        return;
    }
    Player* player = mHub.GetPlayer();
    if (player) {
        // Taken from the reply rather than from mHeartReceivers, which serves the failure path.
        const std::string receiver = RecordText(reply.receiverOpenId);
        // All the friend's fields are updated before the event below, so a row that redraws on it
        // shows the new switch, cooldown and loading state together.
        player->UpdateSNSSwitch(receiver, reply.status.statusWords[0]);
        player->UpdateGiveHeartCDtime(receiver, reply.heartCooldown);
        player->UpdateSendLoading(receiver, false);
        player->UpdatePuzzleFriendInfo(&reply);
        CommonEvent sent(Talum::kEventTypeEntity, GameEvent_HeartStateChanged, nullptr, false);
        sent.Add(receiver).Add(0);
        mHub.PostGuiEvent(sent);
        // Queued before the share limit and the platform rules are tested, so the queue can also
        // hold a friend for whom no prompt was shown.
        mShareQueue.push_back(receiver);
        // With a limit of 5, the fifth share of the day is the last: at 5 shares no prompt is
        // offered.
        if (player->mSharesToday < player->mShareLimit) {
            const std::uint32_t status = player->GetShareStatus(receiver);
            const int platform = Platform();
            // Platforms other than 1 and 2 keep this true and leave the message type at its
            // default.
            bool offer = true;
            // Statuses 0 and 1 give no offer; 2 and above do.
            if (platform == 1) offer = status >= 2;
            // Nearly the reverse of platform 1: statuses 2 and 3 give no offer, while 0, 1 and 4
            // do.
            if (platform == 2) offer = status != 2 && status != 3;
            if (offer) {
                MessageInfo info;
                if (platform == 1) info.type = kMessageTypeCpShare;
                if (platform == 2) info.type = kMessageTypeKoShare;
                info.kind1 = kMessageButtonClose;
                info.kind2 = kMessageButtonAccept;
                // The callback is allocated here and belongs to the message. The answer comes back
                // later through ShareFacade, which finds the friend in mShareQueue, as the message
                // itself carries no open id.
                info.buttonCallback = new ZoMemberSlot2<FriendService, int, void*>(this, &FriendService::ShareFacade);
                if (Prompts* prompts = Prompts::Get()) {
                    prompts->ShowMessage(info);
                } else {
                    // Nobody has taken over the message on this branch, so its callback has to be
                    // freed here.
                    info.DeleteCallbacks();
                }
            }
        }
    }
    // Runs without a player too, so an answered heart leaves no entry behind.
    mHeartReceivers.erase(requestId);
}

void FriendService::SendHeartFailure(int, unsigned requestId) {
    auto found = mHeartReceivers.find(requestId);
    // An id that is not pending is ignored, so a second failure for the same heart changes
    // nothing.
    if (found == mHeartReceivers.end()) return;
    // Copied before the erase, which destroys the string inside the map entry.
    const std::string openId = found->second;
    // Erased before the player is tested, so the entry goes even when nobody is signed in.
    mHeartReceivers.erase(found);
    Player* player = mHub.GetPlayer();
    if (!player) return;
    player->UpdateSendLoading(openId, false);
    CommonEvent failed(Talum::kEventTypeEntity, GameEvent_HeartFailed, nullptr, false);
    failed.Add(openId);
    mHub.PostGuiEvent(failed);
}

void FriendService::ShareFacade(int button, void*) {
    // The queue may have been emptied by ClearShareQueue while the prompt was open.
    if (mShareQueue.empty()) return;
    const int platform = Platform();
    PkgCS::SHAREACTION action = 0;
    // On platform 2 both buttons stand for an action: button 0 gives 2, button 1 gives 3, and
    // other values give 0.
    if (platform == 2) action = button == 0 ? 2 : (button == 1 ? 3 : 0);
    // On platform 1 button 1 alone shares; closing the prompt gives 0.
    if (platform == 1) action = button == 1 ? 1 : 0;
    const std::string openId = mShareQueue.front();
    mShareQueue.erase(mShareQueue.begin());
    // Sent even when the action is 0, so declining also uses up the queued friend and is reported
    // to the server.
    ShareSendTicket(openId, action);
}

std::uint32_t FriendService::ShareSendTicket(const std::string& openId, PkgCS::SHAREACTION action) {
    Player* player = mHub.GetPlayer();
    if (!player) return 0;
    PkgCS::CSShareTicketSendReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, openId);
    req.shareAction = static_cast<std::uint32_t>(action);
    // An open id the player has no entry for is sent without a nickname; the request does not
    // depend on it.
    if (const LocalPlayerInfo* known = player->GetPlayerBaseInfoByUin(openId))
        GameNetHandlerUtil::PutText(req.nickName, known->name);
    return mHub.SendTypedCommon<PkgCS::CSShareTicketSendRes>(
        PkgCS::kCmdShareTicketSendReq, &req, sizeof req,
        [this](const PkgCS::CSShareTicketSendRes& reply, unsigned id) { ShareSendTicketSuccess(reply, id); });
}

void FriendService::ShareSendTicketSuccess(const PkgCS::CSShareTicketSendRes& reply, unsigned) {
    // The local share state is not changed here; a fresh copy is asked from the server instead.
    if (reply.result == 0) mHub.ReqGetHeartShare();
}

std::uint32_t FriendService::ReqControlHeartOp(bool on) {
    Player* player = mHub.GetPlayer();
    if (!player) return 0;
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = 0;
    req.attr.keyword = kHeartSwitchKeyword;
    PkgCS::statusmark& words = req.attr.value.statusmark;
    // The count announces the whole block of words, though word 0 is the one written here.
    words.statusWordsCount = kHeartSwitchWordCount;
    // Bit 0 of word 0 set means the player takes no hearts.
    const std::uint32_t flags = player->GetNewPlayer();
    // The other bits of the word are kept, as the whole word is sent. Flags of 7 become 6 when
    // hearts are switched on, and flags of 6 become 7 when they are switched off. The player's own
    // copy changes later, when the reply arrives.
    words.statusWords[0] = on ? (flags & ~1u) : (flags | 1u);
    return mHub.SendTypedCommon<PkgCS::CSSetAttrByKeywordRes>(
        PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSSetAttrByKeywordRes& reply, unsigned id) { HandleControlHeartSuccess(reply, id); });
}

void FriendService::HandleControlHeartSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (reply.result != 0 || !player) return;
    // Stores the word the server returned, not the one that was sent, so the player follows the
    // server's state.
    player->UpdateSNSSwitch(player->GetOpenId(), reply.attr.value.statusmark.statusWords[0]);
    // The same event as for a sent heart, here with the player's own open id, so one listener can
    // handle both.
    CommonEvent changed(Talum::kEventTypeEntity, GameEvent_HeartStateChanged, nullptr, false);
    changed.Add(player->GetOpenId()).Add(0);
    mHub.PostGuiEvent(changed);
}

// ---- Shares and show-offs ----

std::uint32_t FriendService::ReqShareFriendExceedMsg(const std::string& openId, const std::string& text1,
                                                     const std::string& text2, int flag) {
    PkgCS::CSShareFriendExceedReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.openId, openId);
    GameNetHandlerUtil::PutText(req.text1, text1);
    // The length sent is the one PutText returns for the copied text, so the two stay in step. The
    // first text has no length set here.
    req.text2Length = static_cast<std::uint32_t>(GameNetHandlerUtil::PutText(req.text2, text2));
    req.flag = static_cast<std::uint32_t>(flag);
    return mHub.SendTyped<PkgCS::CSShareFriendExceedRes>(
        PkgCS::kCmdShareFriendExceedReq, &req, sizeof req,
        [this](const PkgCS::CSShareFriendExceedRes& reply, unsigned id) { ShareFriendExceedSuccess(reply, id); },
        [this](int error, unsigned id) { ShareFriendExceedFailure(error, id); });
}

// A refusal is an answer too: only result 0 means the share went out.
void FriendService::ShareFriendExceedSuccess(const PkgCS::CSShareFriendExceedRes& reply, unsigned) {
    mHub.PostFrameworkEntityEvent(reply.result == 0 ? GameEvent_FriendShareSucceeded : GameEvent_FriendShareFailed);
}

void FriendService::ShareFriendExceedFailure(int, unsigned) {
    // The same event as a refusal, so the screen handles both endings alike.
    mHub.PostFrameworkEntityEvent(GameEvent_FriendShareFailed);
}

std::uint32_t FriendService::ReqShareToLumeoMsg(int type, const std::string& text) {
    PkgCS::CSShareShowoffToLumeoReq req;
    req.construct();
    // A type without a code is still sent, with code 0.
    req.shareType = ShareCode(type);
    req.textLength = static_cast<std::uint32_t>(GameNetHandlerUtil::PutText(req.text, text));
    return mHub.SendTyped<PkgCS::CSShareShowoffToLumeoRes>(
        PkgCS::kCmdShareShowoffToLumeoReq, &req, sizeof req,
        [this](const PkgCS::CSShareShowoffToLumeoRes& reply, unsigned id) { ShareLumeoSuccess(reply, id); },
        [this](int error, unsigned id) { ShareLumeoFailure(error, id); });
}

void FriendService::ShareLumeoSuccess(const PkgCS::CSShareShowoffToLumeoRes& reply, unsigned) {
    mHub.PostFrameworkEntityEvent(reply.result == 0 ? GameEvent_SpaceShareSucceeded : GameEvent_SpaceShareFailed);
}

void FriendService::ShareLumeoFailure(int, unsigned) { mHub.PostFrameworkEntityEvent(GameEvent_SpaceShareFailed); }

std::uint32_t FriendService::ReqGetLumeoShareStatus() {
    // This record is a plain number, the keyword itself, so there is no construct() call.
    PkgCS::CSGetAttrByKeywordReq req = kKeywordLumeoShare;
    return mHub.SendTyped<PkgCS::CSGetAttrByKeywordRes>(
        PkgCS::kCmdGetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSGetAttrByKeywordRes& reply, unsigned id) { GetLumeoShareStatusSuccess(reply, id); },
        NothingOnFailure);
}

void FriendService::GetLumeoShareStatusSuccess(const PkgCS::CSGetAttrByKeywordRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (player && reply.result == 0) {
        std::uint32_t words[4] = {};
        // Copies the first 16 bytes of the value as four raw words, whichever form the value was
        // filled in; the share state is the last of them.
        std::memcpy(words, &reply.attr.value, sizeof words);
        player->mLumeoShareState = words[3];
    }
    // Posted after a refusal as well. The player then still holds the earlier state, so the event
    // means "answered", not "changed".
    mHub.PostFrameworkEntityEvent(GameEvent_SpaceShareStatus);
}

std::uint32_t FriendService::ReportShareEvent(int type, bool success) {
    PkgCS::CSClientShareFlowNtf req;
    req.construct();
    req.value = 0;
    // A type without a flow point is reported too, with -1.
    req.flowPoint = ShareFlowPoint(type, success);
    return mHub.SendReport(PkgCS::kCmdClientShareFlowNtf, &req, sizeof req);
}

// ---- Invitations ----

std::uint32_t FriendService::ReqInviteFriend() {
    PkgCS::CSFriendInviteLimitReq req;
    req.construct();
    return mHub.SendTyped<PkgCS::CSFriendInviteLimitRes>(
        PkgCS::kCmdFriendInviteLimitReq, &req, sizeof req,
        [this](const PkgCS::CSFriendInviteLimitRes& reply, unsigned id) { ReqInviteFriendSuccess(reply, id); },
        [this](int error, unsigned id) { ReqInviteFriendFailure(error, id); });
}

void FriendService::ReqInviteFriendSuccess(const PkgCS::CSFriendInviteLimitRes& reply, unsigned) {
    // The meaning of result is turned round in this reply: 0 is the refusal, and other values
    // carry the remaining invitations plus one.
    if (reply.result == 0) {
        mHub.PostFrameworkEntityEvent(GameEvent_InviteRefused);
        return;
    }
    // A result of 1 leaves 0 invitations and a result of 4 leaves 3. The events below are posted
    // even without a player.
    if (Player* player = mHub.GetPlayer()) player->mInviteRemaining = static_cast<std::int32_t>(reply.result) - 1;
    mHub.PostFrameworkEntityEvent(GameEvent_InvitePermitted);
    // An additional event beside the permission, carrying the value; a value of 0 posts none.
    if (reply.value >= 1) {
        CommonEvent limit(Talum::kEventTypeEntity, GameEvent_InviteRewarded, nullptr, false);
        limit.Add(static_cast<int>(reply.value));
        mHub.PostEntityEvent(limit);
    }
}

// Has its own event, so a request that failed can be told from an invitation the server refused.
void FriendService::ReqInviteFriendFailure(int, unsigned) { mHub.PostFrameworkEntityEvent(GameEvent_InviteFailed); }

std::uint32_t FriendService::ReqInviteLimitStatus() {
    PkgCS::CSGetAttrByKeywordReq req = kKeywordInviteLimit;
    return mHub.SendTyped<PkgCS::CSGetAttrByKeywordRes>(
        PkgCS::kCmdGetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSGetAttrByKeywordRes& reply, unsigned id) { ReqInviteLimitStatusSuccess(reply, id); },
        NothingOnFailure);
}

void FriendService::ReqInviteLimitStatusSuccess(const PkgCS::CSGetAttrByKeywordRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    // This reply type also answers other keywords, so the keyword is checked before the value is
    // read as invitation counts.
    if (reply.result != 0 || !player || reply.attr.keyword != kKeywordInviteLimit) return;
    std::uint32_t values[3] = {};
    std::memcpy(values, &reply.attr.value, sizeof values);
    for (int i = 0; i < 3; ++i) player->mInviteState[i] = values[i];
    // The third word doubles as the remaining count, the same field that ReqInviteFriendSuccess
    // updates. No event is posted here, so screens read the new numbers from the player.
    player->mInviteRemaining = static_cast<std::int32_t>(values[2]);
}

}  // namespace VeyGame
