// The level-mode stage requests: the stage list and ranks, the map areas' friend ranks, the
// star-reward boxes, unlocking, the stage start, items, moves, tickets, the random item, and the
// notifications that keep the level world and the level tables up to date.
#include "StageService.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "MessageInfo.h"
#include "Player.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "SafeFormat.h"
#include "TextId.h"
#include "TickManager.h"
#include "TypedReply.h"
#include "VeyGameConfig.h"
#include "ZoMemberSlot.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

namespace {

// Sends the level-mode stage requests and turns the answers into changes on the player's puzzle
// system and events for listeners. A request fills a record and hands the hub its readers; several
// refusals are passed on to the failure reader, so both end alike. Purchases keep a stamp across
// attempts, which marks a resend as the same purchase. Friend ranks are fetched area by area from
// a pending queue, while a map of locked areas keeps an area from being asked for again too soon.
// AddNotifications has to run before pushed stage data can reach the puzzle system or the level
// tables.
constexpr int kStagesPerArea = 30;
// The delay of the timer that releases locked rank areas, ten minutes.
constexpr float kRankAreaLockSeconds = 600.0f;
// Caps the items copied into a start request: of 23 chosen items the first 20 are sent, and a log
// line tells of the cut.
constexpr std::size_t kMaxStartItems = 20;
constexpr std::uint32_t kMaxHelpItems = 32;
// Matched both as the result of a start reply and as the error of a failed start request.
constexpr std::int32_t kResultRefusedStart = -106;
constexpr std::int32_t kResultItemShort = -133;
constexpr std::int32_t kResultTicketsFull = -202;
constexpr std::int32_t kResultRandomItemSpecial = -3;

std::int32_t Signed(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// A purchase stamp: the platform clock of the first attempt.
std::uint64_t Stamp(std::uint64_t& kept) {
    // Zero means that no attempt is open. If the clock reads 5000 at the first call, 5000 is kept
    // and returned, and later calls return 5000 too until the owner sets the stamp back to 0.
    if (kept == 0) kept = static_cast<std::uint64_t>(ubxTimerGetUST());
    return kept;
}

// Without a prompt layer nothing is shown and the request still goes out. The readers hide the
// overlay by the same command, so the two have to match.
void ShowLoadingAtOnce(unsigned command, bool transparent) {
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading), command, transparent);
}

// Null when there is no configuration centre, so callers test the result before using it.
VeyGameConfig* LevelTables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

// The event data of a reply that the listeners read while the event is handled; they do not
// change it.
template <class Value>
void* EventData(const Value& value) {
    return const_cast<Value*>(&value);
}

// A notification for the signed-in player's level world; nothing without a player.
template <class Ntf>
void ToLevelWorld(GameNetHandler& hub, void (PuzzleSystem::*apply)(const Ntf&)) {
    hub.AddTypedNotification<Ntf>([&hub, apply](const Ntf& ntf) {
        // The player is looked up when the notification arrives, not when it is registered, so
        // registration may come before sign-in and a later player is found as well.
        if (Player* player = hub.GetPlayer()) (player->GetPuzzleSystem().*apply)(ntf);
    });
}

// The same for the level world's callback interface, which takes the record by pointer and only
// reads it.
template <class Ntf>
void ToLevelWorldCallBack(GameNetHandler& hub, void (PuzzleSystem::*apply)(Ntf*)) {
    hub.AddTypedNotification<Ntf>([&hub, apply](const Ntf& ntf) {
        if (Player* player = hub.GetPlayer()) (player->GetPuzzleSystem().*apply)(const_cast<Ntf*>(&ntf));
    });
}

// A notification for the level tables of the configuration; it applies without a player.
template <class Ntf>
void ToLevelTables(GameNetHandler& hub, void (VeyGameConfig::*apply)(const Ntf*)) {
    hub.AddTypedNotification<Ntf>([apply](const Ntf& ntf) {
        // The tables are also looked up on arrival, so they need not exist at registration. A
        // notification that finds none is dropped.
        if (VeyGameConfig* tables = LevelTables()) (tables->*apply)(&ntf);
    });
}

}  // namespace

StageService::StageService(GameNetHandler& hub) : mHub(hub) {}

StageService::~StageService() {
    // The timer's slot points at this service, so a timer that outlived it would call a destroyed
    // object. An id of 0 means that no timer is running.
    if (mRankLockTimer != 0 && TickManager::self != nullptr) TickManager::self->UnRegisterTimer(mRankLockTimer);
}

void StageService::AddNotifications() {
    // The handler's parameter gives the record type, which is why most of these registrations do
    // not name one.
    ToLevelWorldCallBack(mHub, &PuzzleSystem::OnStageFinishNtf);
    ToLevelWorldCallBack(mHub, &PuzzleSystem::OnStageSimpleInfoNtf);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshStageData);
    ToLevelTables(mHub, &VeyGameConfig::UpdatePuzzlePropConfig);
    ToLevelTables(mHub, &VeyGameConfig::UpdatePuzzleBuyStepConfig);
    ToLevelTables(mHub, &VeyGameConfig::UpdatePuzzleStageScoreConfig);
    ToLevelTables(mHub, &VeyGameConfig::UpdatePuzzleShopPropConfig);
    ToLevelWorld(mHub, &PuzzleSystem::SetPuzzleBossCfg);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshSmallMapData);
    ToLevelTables(mHub, &VeyGameConfig::UpdatePuzzleFirstPassRewardCfg);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshStarRewardData);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshStarRewardDetailData);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshActStarRewardData);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshActStarRewardDetailData);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshStageActConfig);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshStageRewardConfig);
    // RefreshStageActData is overloaded for two record types, so the type has to be written out
    // here to choose the overload.
    ToLevelWorld<PkgCS::CSActStageActStageChangedNtf>(mHub, &PuzzleSystem::RefreshStageActData);
    ToLevelWorld<PkgCS::CSActStageGetActStageListNtf>(mHub, &PuzzleSystem::RefreshStageActData);
    ToLevelWorld(mHub, &PuzzleSystem::RefreshActivityDiscountData);
    // The level world forgetting its rankings unlocks every rank area.
    PuzzleSystem::sOnRankInfoCleared = []() {
        // The callback is static and captures nothing, so it may be called when no hub exists; it
        // then does nothing.
        if (GameNetHandler::Exists()) GameNetHandler::GetInstance()->Stages().UnlockRankAreas();
    };
}

// ---- Stage list and ranks ----

std::uint32_t StageService::ReqStageGetStageList(int listKey) {
    PkgCS::CSStageGetStageListReq req;
    req.construct();
    req.value = static_cast<std::uint32_t>(listKey);
    return mHub.SendTypedCommon<PkgCS::CSStageGetStageListRes>(
        PkgCS::kCmdStageGetStageListReq, &req, sizeof req,
        [this](const PkgCS::CSStageGetStageListRes& reply, unsigned id) {
            ReceivStageGetStageListResponse(reply, id);
        });
}

void StageService::ReceivStageGetStageListResponse(const PkgCS::CSStageGetStageListRes& reply, unsigned) {
    // A refusal posts nothing, so listeners hear only of a list that was granted.
    if (reply.result == 0) mHub.PostEntityEvent(GameEvent_StageListArrived);
}

std::uint32_t StageService::ReqStageGetStageRank(std::uint32_t actId, std::uint16_t stageId) {
    PkgCS::CSStageGetStageRankReq req;
    req.construct();
    req.actId = actId;
    req.stageId = stageId;
    req.count = 8;
    return mHub.SendTypedCommon<PkgCS::CSStageGetStageRankRes>(
        PkgCS::kCmdStageGetStageRankReq, &req, sizeof req,
        [this](const PkgCS::CSStageGetStageRankRes& reply, unsigned id) { ReceivStageGetStageRankResponse(reply, id); },
        [this](int error, unsigned id) { StageGetStageRankFailure(error, id); });
}

void StageService::ReceivStageGetStageRankResponse(const PkgCS::CSStageGetStageRankRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    if (reply.result != 0) return;
    // The ranks are stored before the event goes out, so a listener that reads the puzzle system
    // finds the new ones. Without a player they are dropped, but the event is still posted.
    if (Player* player = mHub.GetPlayer()) player->GetPuzzleSystem().RefreshStageRank(reply);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_StageRanksArrived, nullptr, false);
    // The stage id travels with the event, so listeners can tell whose ranks came when requests
    // for several stages overlap.
    event.Add(static_cast<int>(reply.stageId));
    mHub.PostEntityEvent(event);
}

// A failed rank request ends quietly: this reader posts no event, shows no message and changes no
// state.
void StageService::StageGetStageRankFailure(int, unsigned) {}

// ---- Map areas' friend ranks ----

void StageService::GetCurReqSmallMapIndexs(unsigned smallMap) {
    Player* player = mHub.GetPlayer();
    if (!player) return;
    const std::vector<PuzzleBigMapItem> maps = player->GetPuzzleSystem().GetPuzzleBigMapItems();
    // Maps are counted from 1, and 0 is taken as the first map, so 0 and 1 both read maps[0].
    const std::size_t k = smallMap == 0 ? 1 : smallMap;
    if (maps.size() < k) return;
    long before = 0;
    // Stages are counted on from map to map, so the maps before this one give its offset. A
    // negative count is taken as 0 and cannot move the offset back.
    for (std::size_t i = 0; i + 1 < k; ++i) before += std::max(0, maps[i].stageCount);
    const long through = before + std::max(0, maps[k - 1].stageCount);
    // The start is rounded down and the end up, so an area shared with a neighbouring map is
    // included. With maps of 40 and 35 stages, map 2 covers offsets 40 to 74: first is 40 / 30 = 1
    // and end is (75 + 29) / 30 = 3, which gives areas 1 and 2.
    const long first = before / kStagesPerArea;
    const long end = (through + kStagesPerArea - 1) / kStagesPerArea;
    for (long area = first; area < end; ++area) {
        // Locked areas are not queued. If all areas of the map are locked the queue stays empty,
        // and the caller returns without a request or an overlay.
        if (mLockedRankAreas.count(static_cast<int>(area)) == 0) mPendingRankAreas.push_back(static_cast<int>(area));
    }
}

// Sends one request, for the area at the front of the queue; the readers call it again for the
// next one. The map's areas are worked out only when the queue is empty, so those follow-up calls
// can pass 0 for both arguments.
void StageService::ReqStageBestRank(unsigned, unsigned smallMap) {
    if (mPendingRankAreas.empty()) GetCurReqSmallMapIndexs(smallMap);
    if (mPendingRankAreas.empty()) return;
    // The area stays at the front until its reply or failure takes it off. Both readers rely on
    // this, because the front of the queue is how they know which area was answered.
    const int area = mPendingRankAreas.front();
    if (mLockedRankAreas.count(area) != 0) {
        mPendingRankAreas.erase(mPendingRankAreas.begin());
        return;
    }
    if (TickManager::self != nullptr) {
        TickManager::self->UnRegisterTimer(mRankLockTimer);
        mRankLockTimer = TickManager::self->RegisterTimer(
            kRankAreaLockSeconds,
            new ZoMemberSlot1<StageService, unsigned>(this, &StageService::LockStagePageReqTimeout));
    }
    // The lock is set before the answer is known, so the area is not queued a second time while
    // its request is out. A refusal or a failure takes the lock away again.
    mLockedRankAreas[area] = mRankLockTimer;
    ShowLoadingAtOnce(PkgCS::kCmdStageGetSmallMapRankReq, false);
    PkgCS::CSStageGetSmallMapRankReq req;
    req.construct();
    // Stage ids start at 1 and areas at 0: area 0 asks from stage 1, area 2 from 2 * 30 + 1 = 61,
    // with 30 stages each time.
    req.firstStageId = static_cast<std::uint16_t>(area * kStagesPerArea + 1);
    req.stageCount = kStagesPerArea;
    // The reader and the failure run as asked for this request's page, and so does the request
    // for the next area that either sends.
    mHub.SendTypedCommon<PkgCS::CSStageGetSmallMapRankRes>(
        PkgCS::kCmdStageGetSmallMapRankReq, &req, sizeof req,
        [this](const PkgCS::CSStageGetSmallMapRankRes& reply, unsigned id) {
            ReceivedStageBestRankResponse(reply, id);
        },
        [this](int error, unsigned id) { StageBestRankFailure(error, id); });
}

void StageService::LockStagePageReqTimeout(unsigned timerId) {
    // Releases the areas whose lock carries this timer's id. erase returns the entry after the
    // removed one, so the loop steps on by itself only when it keeps an entry.
    for (auto it = mLockedRankAreas.begin(); it != mLockedRankAreas.end();) {
        it = it->second == timerId ? mLockedRankAreas.erase(it) : std::next(it);
    }
    // Forgets the timer that has fired, so the destructor does not unregister it. The id of a
    // newer timer is left alone.
    if (mRankLockTimer == timerId) mRankLockTimer = 0;
}

void StageService::ReceivedStageBestRankResponse(const PkgCS::CSStageGetSmallMapRankRes& reply, unsigned requestId) {
    // Read before the queue drops its front entry. With an empty queue -1 is used, which matches
    // no lock because areas start at 0.
    const int area = mPendingRankAreas.empty() ? -1 : mPendingRankAreas.front();
    if (!mPendingRankAreas.empty()) mPendingRankAreas.erase(mPendingRankAreas.begin());
    mHub.DeleteFromFailMap(requestId);
    // A refused area may be asked for again on the next visit.
    if (reply.result != 0) mLockedRankAreas.erase(area);
    // The answered area has to be off the queue by now. ReqStageBestRank looks at the front, and
    // if it found the locked area there it would only remove it and return, without asking for the
    // next one.
    if (!mPendingRankAreas.empty()) {
        ReqStageBestRank(0, 0);
    } else {
        // Both events wait until the queue is empty. The arrived event is posted even if the last
        // area was refused, and the ended event then follows it.
        mHub.PostGuiEvent(GameEvent_StageBestRanksArrived);
        if (reply.result != 0) mHub.PostGuiEvent(GameEvent_StageBestRanksEnded);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSmallMapRankReq);
}

void StageService::StageBestRankFailure(int, unsigned) {
    if (!mPendingRankAreas.empty()) {
        // The lock goes first, because the area's number is known only from the front of the
        // queue, which the next line removes. Without the lock the area can be queued again on a
        // later visit.
        mLockedRankAreas.erase(mPendingRankAreas.front());
        mPendingRankAreas.erase(mPendingRankAreas.begin());
    }
    // A failed area does not stop the ones behind it; the ended event waits until the queue is
    // empty.
    if (!mPendingRankAreas.empty()) {
        ReqStageBestRank(0, 0);
    } else {
        mHub.PostGuiEvent(GameEvent_StageBestRanksEnded);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSmallMapRankReq);
}

// ---- Star-reward boxes and unlocking ----

namespace {

// A star-reward box's answer, of a small map or of an activity map.
void OpenedStarReward(GameNetHandler& hub, std::int32_t result) {
    // Without a player the answer is dropped altogether, message included.
    Player* player = hub.GetPlayer();
    if (!player) return;
    if (result == 0) {
        player->GetPuzzleSystem().OnOpenStarRewardSuccess(0);
        return;
    }
    player->GetPuzzleSystem().OnOpenStarRewardFailed(result);
    hub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextSomethingWentWrong), 0, nullptr, nullptr, hub.AskingPage());
}

// When the request itself failed the message is shown even without a player; only the puzzle
// system's part needs one.
void StarRewardFailed(GameNetHandler& hub, int error) {
    if (Player* player = hub.GetPlayer()) player->GetPuzzleSystem().OnOpenStarRewardFailed(error);
    hub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextSomethingWentWrong), 0, nullptr, nullptr, hub.AskingPage());
}

}  // namespace

// The reply and the failure both hide the overlay by this request's own command, so an activity
// box opened at the same time keeps its own overlay.
void StageService::ReqOpenStarRewardGift(unsigned smallMapId) {
    PkgCS::CSStageSmallMapGiftBagGetReq req;
    req.construct();
    req.smallMapId = smallMapId;
    mHub.SendTyped<PkgCS::CSStageSmallMapGiftBagGetRes>(
        PkgCS::kCmdStageSmallMapGiftBagGetReq, &req, sizeof req,
        [this](const PkgCS::CSStageSmallMapGiftBagGetRes& reply, unsigned id) {
            ReqOpenStarRewardGiftSuccess(reply, id);
        },
        [this](int error, unsigned id) { ReqOpenStarRewardGiftFail(error, id); });
    ShowLoadingAtOnce(PkgCS::kCmdStageSmallMapGiftBagGetReq, true);
}

// Uses its own command and records but ends in the same two helpers as the small map's box, so the
// puzzle system gets the same calls for both kinds.
void StageService::ReqOpenActStarRewardGift(unsigned smallMapId) {
    PkgCS::CSStageSmallMapActGiftBagGetReq req;
    req.construct();
    req.smallMapId = smallMapId;
    mHub.SendTyped<PkgCS::CSStageSmallMapActGiftBagGetRes>(
        PkgCS::kCmdStageSmallMapActGiftBagGetReq, &req, sizeof req,
        [this](const PkgCS::CSStageSmallMapActGiftBagGetRes& reply, unsigned id) {
            ReqOpenActStarRewardGiftSuccess(reply, id);
        },
        [this](int error, unsigned id) { ReqOpenActStarRewardGiftFail(error, id); });
    ShowLoadingAtOnce(PkgCS::kCmdStageSmallMapActGiftBagGetReq, true);
}

void StageService::ReqOpenStarRewardGiftSuccess(const PkgCS::CSStageSmallMapGiftBagGetRes& reply, unsigned) {
    // The overlay is hidden before the helper runs, since the helper returns early without a
    // player.
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapGiftBagGetReq);
    OpenedStarReward(mHub, Signed(reply.result));
}

void StageService::ReqOpenActStarRewardGiftSuccess(const PkgCS::CSStageSmallMapActGiftBagGetRes& reply, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapActGiftBagGetReq);
    OpenedStarReward(mHub, Signed(reply.result));
}

void StageService::ReqOpenStarRewardGiftFail(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapGiftBagGetReq);
    StarRewardFailed(mHub, error);
}

void StageService::ReqOpenActStarRewardGiftFail(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapActGiftBagGetReq);
    StarRewardFailed(mHub, error);
}

std::uint32_t StageService::ReqUnlockSmallMap(int stamp) {
    PkgCS::CSStageSmallMapUnlockReq req;
    req.construct();
    // Widened through a signed 64-bit value, so a negative stamp keeps its sign: -1 is sent with
    // all 64 bits set.
    req.smallMapId = static_cast<std::uint64_t>(static_cast<std::int64_t>(stamp));
    return mHub.SendTyped<PkgCS::CSStageSmallMapUnlockRes>(
        PkgCS::kCmdStageSmallMapUnlockReq, &req, sizeof req,
        [this](const PkgCS::CSStageSmallMapUnlockRes& reply, unsigned id) { ReqUnlockSmallMapSuccess(reply, id); },
        [this](int error, unsigned id) { ReqUnlockSmallMapFailure(error, id); });
}

void StageService::ReqUnlockSmallMapSuccess(const PkgCS::CSStageSmallMapUnlockRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapUnlockReq);
    const std::int32_t result = Signed(reply.result);
    if (result != 0) {
        // A refusal is treated like an error, so the puzzle system learns of both in one way. The
        // fail-map removal and the hiding of the overlay then run twice for the same request.
        ReqUnlockSmallMapFailure(result, requestId);
    } else if (Player* player = mHub.GetPlayer()) {
        player->GetPuzzleSystem().OnUnlockSmallMapSuccess();
    }
}

void StageService::ReqUnlockSmallMapFailure(int error, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapUnlockReq);
    if (Player* player = mHub.GetPlayer()) player->GetPuzzleSystem().OnUnlockSmallMapFailure(error, requestId);
}

// ---- Stage start ----

std::int32_t StageService::ReqStartPuzzleGame(int actId, int stageId, const std::vector<int>& items, bool flag,
                                              int randomItemType) {
    if (!mHub.IsNetConnect()) {
        // Offline play: the start is answered here, with the stage id as its battle id.
        PkgCS::CSStageStartRes local;
        local.construct();
        local.battleId = static_cast<std::uint32_t>(stageId);
        // Request id 0 marks an answer made without the server. The reader then posts the started
        // event and leaves the battle id and the help items as they were.
        StartPuzzleGameSuccess(local, 0);
        // Nothing was sent, so the caller gets -1 instead of a request id.
        return -1;
    }
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoad(GameNetHandlerUtil::Text(kTextLoading), PkgCS::kCmdStageStartReq, true);
    auto req = std::make_unique<PkgCS::CSStageStartReq>();
    req->construct();
    req->actId = static_cast<std::uint32_t>(actId);
    req->stageId = static_cast<std::uint32_t>(stageId);
    if (items.size() > kMaxStartItems)
        ubxLog("GameNetHandler: a stage start carries %zu items; the first %zu go out", items.size(), kMaxStartItems);
    req->itemsCount = static_cast<std::uint32_t>(std::min(items.size(), kMaxStartItems));
    for (std::uint32_t i = 0; i < req->itemsCount; ++i) req->items[i] = static_cast<std::uint32_t>(items[i]);
    // The stamp of the held board is sent only when the board belongs to the same activity and
    // stage. Holding stage 12 and starting stage 13 sends 0; starting stage 12 of the same
    // activity again sends its stamp.
    const PuzzleBoardData& held = PuzzleGameData::GetInstance()->mBoardData;
    req->configVersion =
        held.mActId == actId && held.mStageId == stageId ? static_cast<std::uint32_t>(held.mConfigStamp) : 0;
    req->flag = flag ? 1 : 0;
    req->randomItemType = static_cast<std::uint32_t>(randomItemType);
    ZoSystemInfo::GetTermHardVer(req->flowStart.deviceModel, static_cast<int>(sizeof req->flowStart.deviceModel));
    // Without player data the skin goes out as 0.
    req->flowStart.skinIndex =
        PlayerData::self != nullptr ? static_cast<std::uint32_t>(PlayerData::self->skinIndex) : 0;
    req->flowStart.startTime = static_cast<std::uint64_t>(std::time(nullptr));
    // Copied once every field is set, because a resend from the message box sends this copy
    // unchanged, start time included.
    mKeptStageStart = std::make_unique<PkgCS::CSStageStartReq>(*req);
    return static_cast<std::int32_t>(SendStageStart(*req));
}

// Shared by the first start and the resend, so both end in the same readers. The callers own the
// request and free it soon after, so it has to be read completely during the call.
std::uint32_t StageService::SendStageStart(PkgCS::CSStageStartReq& req) {
    return mHub.SendTyped<PkgCS::CSStageStartRes>(
        PkgCS::kCmdStageStartReq, &req, sizeof req,
        [this](const PkgCS::CSStageStartRes& reply, unsigned id) { StartPuzzleGameSuccess(reply, id); },
        [this](int error, unsigned id) { StartPuzzleGameFailure(error, id); });
}

void StageService::StartPuzzleGameSuccess(const PkgCS::CSStageStartRes& reply, unsigned requestId) {
    if (requestId == 0) {
        // Without the server: only the stage id goes to the level.
        mHub.PostEntityEvent(GameEvent_StageStarted, EventData(reply.battleId));
        // A start without the server showed no overlay, so there is none to hide.
        return;
    }
    const std::int32_t result = Signed(reply.result);
    if (result == 0) {
        // Runs before the started event, so nothing the listeners record there during the event
        // can be reset by this call.
        SecurityFlowUtil::Instance()->init();
        // Sign-extended to 64 bits: 0xFFFFFFFE is kept as 0xFFFFFFFFFFFFFFFE. The stage report
        // casts it to 32 bits again and so sends the value the server gave.
        mHub.SetStageBattleId(static_cast<std::uint64_t>(static_cast<std::int64_t>(Signed(reply.battleId))));
        LogicStageStartRes help;
        help.mResult = result;
        help.mStageBattleId = Signed(reply.battleId);
        // Capped before it bounds the loop below: if the server names 40 help items, 32 are copied
        // and the count says 32.
        help.mHelpItemCount = static_cast<std::int32_t>(std::min(reply.helpCount, kMaxHelpItems));
        for (std::int32_t i = 0; i < help.mHelpItemCount; ++i) {
            help.mHelpItemIdList[i] = Signed(reply.helpItemTypes[i]);
            help.mHelpItemNumList[i] = Signed(reply.helpItemValues[i]);
            help.mHelpItemStepList[i] = Signed(reply.helpSteps[i]);
        }
        // The help items are handed to the session before the event goes out, so listeners that
        // set up the level can already use them.
        PuzzleGameData::GetInstance()->RefreshServerHelpItemInfo(help);
        mHub.PostEntityEvent(GameEvent_StageStarted, EventData(reply.battleId));
    } else {
        // A refusal with -106 posts two events, the refused one first and then the ended one.
        // Other refusals post only the ended event.
        if (result == kResultRefusedStart) mHub.PostEntityEvent(GameEvent_StageStartRefused);
        mHub.PostEntityEvent(GameEvent_StageStartEnded);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageStartReq);
}

void StageService::StartPuzzleGameFailure(int error, unsigned requestId) {
    mHub.UnRegisterCallBack(requestId);
    // An error of -106 gets its own event and no message, so no resend is offered for it. Other
    // errors open a message with a resend button if there is a prompt layer.
    if (error == kResultRefusedStart) {
        mHub.PostEntityEvent(GameEvent_StageStartRefused);
    } else if (Prompts* prompts = Prompts::Get()) {
        MessageInfo info;
        info.type = kMessageTypePopUpQu;
        info.texts = {GameNetHandlerUtil::NetworkErrorText()};
        info.kind1 = kMessageButtonResend;
        info.kind2 = kMessageButtonLater;
        // The buttons come back as their index: 0 for the first, which resends, and 1 for the
        // second, which gives up.
        info.buttonCallback = new ZoMemberSlot2<StageService, int, void*>(this, &StageService::ReReqStartPuzzleGame);
        prompts->ShowMessage(info);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageStartReq);
    // Posted at once, while the message may still be open, so listeners hear of the end before the
    // player has chosen. Giving up posts it again.
    mHub.PostEntityEvent(GameEvent_StageStartEnded);
}

void StageService::ReReqStartPuzzleGame(int button, void*) {
    if (button == 1) {
        mHub.PostEntityEvent(GameEvent_StageStartEnded);
        return;
    }
    // Any other button does nothing, and neither does a resend when no start request has been
    // kept.
    if (button != 0 || !mKeptStageStart) return;
    Player* player = mHub.GetPlayer();
    // The previous start is cleared before the new request goes out and its id is stored. Clearing
    // afterwards could undo the new id.
    if (player) player->ClearStartBattleReqIDCallBack();
    // A copy is sent, so the kept request stays as it is for another resend if this one fails too.
    auto again = std::make_unique<PkgCS::CSStageStartReq>(*mKeptStageStart);
    const std::uint32_t id = SendStageStart(*again);
    if (player && id != 0) player->mStartBattleReqId = id;
}

// ---- Items and moves inside a stage ----

void StageService::ReqUsePuzzleItem(int actId, int weekContestId, int propId, int useTime) {
    PkgCS::CSStageItemUseReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    req.propId = static_cast<std::uint32_t>(propId);
    req.useTime = static_cast<std::uint64_t>(static_cast<std::int64_t>(useTime));
    req.weekContestId = static_cast<std::uint32_t>(weekContestId);
    ShowLoadingAtOnce(PkgCS::kCmdStageItemUseReq, true);
    mHub.SendTyped<PkgCS::CSStageItemUseRes>(
        PkgCS::kCmdStageItemUseReq, &req, sizeof req,
        [this](const PkgCS::CSStageItemUseRes& reply, unsigned id) { UsePuzzleItemSuccess(reply, id); },
        [this](int error, unsigned id) { UsePuzzleItemFailure(error, id); });
}

void StageService::UsePuzzleItemSuccess(const PkgCS::CSStageItemUseRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemUseReq);
    const std::int32_t result = Signed(reply.result);
    if (result == 0) {
        // The event points at the item id inside the reply, so a listener that needs it later has
        // to copy it.
        mHub.PostEntityEvent(GameEvent_LevelItemUseConfirmed, EventData(reply.propId));
        return;
    }
    // Only -133 shows a message, with the item's name in it. If the tables or the item are missing
    // the name stays empty, but the message still appears. The failed event follows for this and
    // every other refusal.
    if (result == kResultItemShort) {
        std::string name;
        const VeyGameConfig* tables = LevelTables();
        if (const auto* prop = tables != nullptr ? tables->GetPuzzlePropDataByPropID(Signed(reply.propId)) : nullptr)
            name = GameNetHandlerUtil::Text(prop->nameText);
        mHub.ShowKindZeroMessage(SafeFormat(GameNetHandlerUtil::Text(kTextItemUseLimited), {FormatArg::Text(name)}), 0,
                                 nullptr, nullptr, mHub.AskingPage());
    }
    mHub.PostEntityEvent(GameEvent_LevelItemUseFailed, EventData(reply));
}

void StageService::UsePuzzleItemFailure(int error, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemUseReq);
    mHub.UnRegisterCallBack(requestId);
    // Points at this call's own parameter, which is gone after the return, so listeners have to
    // read it while the event is handled.
    mHub.PostEntityEvent(GameEvent_LevelItemUseFailed, &error);
}

void StageService::ReqBuyPuzzleItem(int actId, int weekContestId, int propId, int itemCount) {
    PkgCS::CSStageItemBuyReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    req.propId = static_cast<std::uint32_t>(propId);
    req.itemCount = static_cast<std::uint32_t>(itemCount);
    // The first attempt takes the clock; a repeated one sends the same stamp for as long as it has
    // not been cleared.
    req.buyStamp = Stamp(mItemBuyStamp);
    req.weekContestId = static_cast<std::uint32_t>(weekContestId);
    ShowLoadingAtOnce(PkgCS::kCmdStageItemBuyReq, true);
    mHub.SendTypedCommon<PkgCS::CSStageItemBuyRes>(
        PkgCS::kCmdStageItemBuyReq, &req, sizeof req,
        [this](const PkgCS::CSStageItemBuyRes& reply, unsigned id) { BuyPuzzleItemSuccess(reply, id); },
        [this](int error, unsigned id) { BuyPuzzleItemFailure(error, id); });
}

void StageService::BuyPuzzleItemSuccess(const PkgCS::CSStageItemBuyRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemBuyReq);
    // An answer settles the purchase whether it was granted or refused, so the next purchase gets
    // a new stamp.
    mItemBuyStamp = 0;
    if (reply.result != 0) {
        mHub.PostEntityEvent(GameEvent_LevelItemBuyFailed, EventData(reply.result));
        return;
    }
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_LevelItemsGranted, nullptr, false);
    event.Add(Signed(reply.value1));
    event.Add(Signed(reply.value2));
    mHub.PostEntityEvent(event);
}

void StageService::BuyPuzzleItemFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemBuyReq);
    // A purchase the server never answered keeps its stamp, so that a resend is the same purchase.
    if (GameNetHandler::IsConnectServerSuccess(error)) mItemBuyStamp = 0;
    mHub.PostEntityEvent(GameEvent_LevelItemBuyFailed, &error);
}

void StageService::ReqBuyPuzzleStep(int actId, int weekContestId, int extra) {
    Player* player = mHub.GetPlayer();
    // The purchase stamp is kept in the player's puzzle system, so without a player there is no
    // request and no overlay either.
    if (!player) return;
    PkgCS::CSStageDiamondBuyStepReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    req.value2 = static_cast<std::uint32_t>(extra);
    req.buyStamp = Stamp(player->GetPuzzleSystem().mStepBuyStamp);
    req.weekContestId = static_cast<std::uint32_t>(weekContestId);
    ShowLoadingAtOnce(PkgCS::kCmdStageDiamondBuyStepReq, true);
    mHub.SendTyped<PkgCS::CSStageDiamondBuyStepRes>(
        PkgCS::kCmdStageDiamondBuyStepReq, &req, sizeof req,
        [this](const PkgCS::CSStageDiamondBuyStepRes& reply, unsigned id) { BuyPuzzleStepSuccess(reply, id); },
        [this](int error, unsigned id) { BuyPuzzleStepFailure(error, id); });
}

void StageService::BuyPuzzleStepSuccess(const PkgCS::CSStageDiamondBuyStepRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageDiamondBuyStepReq);
    Player* player = mHub.GetPlayer();
    // Cleared before the result is looked at, because a refused purchase is settled as well and
    // must not lend its stamp to the next one.
    if (player) player->GetPuzzleSystem().mStepBuyStamp = 0;
    if (reply.result != 0) {
        mHub.PostEntityEvent(GameEvent_LevelStepBuyFailed);
        return;
    }
    if (player) {
        // Counts granted purchases only, as a refusal has already returned above.
        ++player->GetPuzzleSystem().mBuyTimes;
        // The time a purchase gives, per mille of the stage's time limit, which a time-limit stage's
        // bought time is set from.
        if (reply.value2 == 0)
            player->GetPuzzleSystem().mTimePurchaseValue =
                static_cast<std::int32_t>(std::min<std::uint32_t>(reply.value3, INT32_MAX));
    }
    // Posted after the values above are stored. For a reply with value2 0 and value3 200 the
    // puzzle system already holds 200, so a listener that gets 0 can read the time there. A value3
    // above 2147483647 is held at that limit and does not turn negative.
    mHub.PostEntityEvent(GameEvent_LevelStepsBought, EventData(reply.value2));
}

void StageService::BuyPuzzleStepFailure(int error, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageDiamondBuyStepReq);
    Player* player = mHub.GetPlayer();
    // The stamp is cleared only when the error shows that the server was reached. Otherwise it
    // stays, and the next attempt is the same purchase.
    if (player && GameNetHandler::IsConnectServerSuccess(error)) player->GetPuzzleSystem().mStepBuyStamp = 0;
    mHub.PostEntityEvent(GameEvent_LevelStepBuyFailed);
}

// ---- Short stage information ----

std::uint32_t StageService::ReqStageSimpleInfo(int firstStageId, int lastStageId) {
    // Activity 0 stands for the ordinary stages. The reply's activity id makes the same
    // distinction when its event is chosen.
    return ReqActivityStageSimpleInfo(firstStageId, lastStageId, 0);
}

std::uint32_t StageService::ReqActivityStageSimpleInfo(int firstStageId, int lastStageId, int actId) {
    PkgCS::CSStageGetSimpleInfoReq req;
    req.construct();
    // The activity and stage ids travel in 16 bits, so callers have to keep them between 0 and
    // 65535.
    req.actId = static_cast<std::uint16_t>(actId);
    req.firstStageId = static_cast<std::uint16_t>(firstStageId);
    req.lastStageId = static_cast<std::uint16_t>(lastStageId);
    ShowLoadingAtOnce(PkgCS::kCmdStageGetSimpleInfoReq, true);
    return mHub.SendTyped<PkgCS::CSStageGetSimpleInfoRes>(
        PkgCS::kCmdStageGetSimpleInfoReq, &req, sizeof req,
        [this](const PkgCS::CSStageGetSimpleInfoRes& reply, unsigned id) { ReqStageSimpleInfoSuccess(reply, id); },
        [this](int error, unsigned id) { ReqStageSimpleInfoFailure(error, id); });
}

void StageService::ReqStageSimpleInfoSuccess(const PkgCS::CSStageGetSimpleInfoRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSimpleInfoReq);
    if (reply.result != 0) {
        // A refusal takes the failure path with its result as the error, so listeners get the same
        // failed event for both.
        ReqStageSimpleInfoFailure(Signed(reply.result), requestId);
        return;
    }
    // Only the result and the activity id of the reply are read here; the activity id decides
    // which listeners are told.
    mHub.PostEntityEvent(reply.actId != 0 ? GameEvent_ActivityInfoAsked : GameEvent_StageSummaryArrived);
}

void StageService::ReqStageSimpleInfoFailure(int error, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSimpleInfoReq);
    mHub.HandleCommonFailure(error, requestId);
    mHub.PostEntityEvent(GameEvent_StageSummaryFailed);
}

// ---- Activity stages ----

std::uint32_t StageService::ReqActivityInfo() {
    // The time is noted when the list is asked for, not when it arrives, so it stays set even if
    // the request fails.
    if (Player* player = mHub.GetPlayer()) player->GetPuzzleSystem().mActivityListTime = player->GetServerMoniTime();
    PkgCS::CSActStageGetActStageListReq req;
    req.construct();
    return mHub.SendTyped<PkgCS::CSActStageGetActStageListRes>(
        PkgCS::kCmdActStageGetActStageListReq, &req, sizeof req,
        [this](const PkgCS::CSActStageGetActStageListRes& reply, unsigned id) { ReqActivityInfoSuccess(reply, id); },
        [this](int error, unsigned id) { ReqActivityInfoFailure(error, id); });
}

std::uint32_t StageService::RefreshActivityInfo() {
    if (Player* player = mHub.GetPlayer()) {
        // The refresh marks itself, so that the pages asking each frame whether it is due ask once.
        PuzzleSystem& model = player->GetPuzzleSystem();
        model.mActivityListTime = player->GetServerMoniTime();
        model.mActTimeRefreshMark = player->GetServerMoniTime();
    }
    PkgCS::CSActStageGetActStageListReq req;
    req.construct();
    return mHub.SendTyped<PkgCS::CSActStageGetActStageListRes>(
        PkgCS::kCmdActStageGetActStageListReq, &req, sizeof req,
        [this](const PkgCS::CSActStageGetActStageListRes& reply, unsigned id) {
            RefreshActivityInfoSuccess(reply, id);
        },
        [this](int error, unsigned id) { RefreshActivityInfoFailure(error, id); });
}

void StageService::ReqActivityInfoSuccess(const PkgCS::CSActStageGetActStageListRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageGetActStageListReq);
    const std::int32_t result = Signed(reply.result);
    if (result == 0) {
        // Posted for an asked list only; a refresh that succeeds does not post it.
        mHub.PostEntityEvent(GameEvent_ActivityInfoArrived);
    } else {
        ReqActivityInfoFailure(result, requestId);
    }
}

// A successful refresh ends without an event. A refusal goes on to the failure reader, which posts
// the same failed event as an ordinary list request.
void StageService::RefreshActivityInfoSuccess(const PkgCS::CSActStageGetActStageListRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageGetActStageListReq);
    const std::int32_t result = Signed(reply.result);
    if (result != 0) RefreshActivityInfoFailure(result, requestId);
}

// Reached from a failed request and from a refused reply, for both the list and its refresh. The
// common failure handling gets the code before the failed event goes out.
void StageService::ReqActivityInfoFailure(int error, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageGetActStageListReq);
    mHub.HandleCommonFailure(error, requestId);
    mHub.PostEntityEvent(GameEvent_ActivityInfoFailed);
}

void StageService::RefreshActivityInfoFailure(int error, unsigned requestId) {
    ReqActivityInfoFailure(error, requestId);
}

void StageService::BuyActivityTicketsReq(int actId, int ticketCount) {
    ShowLoadingAtOnce(PkgCS::kCmdActStageDiamondBuyTicketReq, true);
    Player* player = mHub.GetPlayer();
    if (!player) return;
    PkgCS::CSActStageDiamondBuyTicketReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    // The ticket count travels in 16 bits, so it has to lie between 0 and 65535.
    req.value1 = static_cast<std::uint16_t>(ticketCount);
    req.buyStamp = Stamp(player->GetPuzzleSystem().mTicketBuyStamp);
    mHub.SendTyped<PkgCS::CSActStageDiamondBuyTicketRes>(
        PkgCS::kCmdActStageDiamondBuyTicketReq, &req, sizeof req,
        [this](const PkgCS::CSActStageDiamondBuyTicketRes& reply, unsigned id) {
            BuyActivityTicketsSuccess(reply, id);
        },
        [this](int error, unsigned id) { BuyActivityTicketsFailure(error, id); });
}

void StageService::BuyActivityTicketsSuccess(const PkgCS::CSActStageDiamondBuyTicketRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageDiamondBuyTicketReq);
    if (Player* player = mHub.GetPlayer()) player->GetPuzzleSystem().mTicketBuyStamp = 0;
    const std::int32_t result = Signed(reply.result);
    // Exactly one event goes out for an answer: 0 posts the bought event, -202 the ended event and
    // any other result the failed event.
    mHub.PostEntityEvent(
        result == 0 ? GameEvent_ActivityCoinBought
                    : (result == kResultTicketsFull ? GameEvent_ActivityEnded : GameEvent_ActivityCoinBuyFailed));
}

void StageService::BuyActivityTicketsFailure(int error, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageDiamondBuyTicketReq);
    if (Player* player = mHub.GetPlayer()) player->GetPuzzleSystem().mTicketBuyStamp = 0;
    // The code -202 is also matched as a request error and then leads to the same event as in a
    // reply.
    mHub.PostEntityEvent(error == kResultTicketsFull ? GameEvent_ActivityEnded : GameEvent_ActivityCoinBuyFailed);
}

// ---- The stage's random item ----

std::uint32_t StageService::ReqGetStageRandomItem() {
    Player* player = mHub.GetPlayer();
    // The stamp is kept with the player, so without one nothing is sent and 0 is returned.
    if (!player) return 0;
    PkgCS::CSStageRandomItemReq req;
    req.construct();
    // Only a granted item clears this stamp. After a refusal or a failure the next request carries
    // the same one.
    req.requestStamp = Stamp(player->GetPuzzleSystem().mRandomItemStamp);
    return mHub.SendTyped<PkgCS::CSStageRandomItemRes>(
        PkgCS::kCmdStageRandomItemReq, &req, sizeof req,
        [this](const PkgCS::CSStageRandomItemRes& reply, unsigned id) { GetStageRandomItemSuccess(reply, id); },
        [this](int error, unsigned id) { GetStageRandomItemFailure(error, id); });
}

void StageService::GetStageRandomItemSuccess(const PkgCS::CSStageRandomItemRes& reply, unsigned) {
    const std::int32_t result = Signed(reply.result);
    if (result == 0) {
        if (Player* player = mHub.GetPlayer()) player->GetPuzzleSystem().mRandomItemStamp = 0;
        // A granted item posts only this event; the ended event is for refusals and failures.
        mHub.PostGuiEvent(GameEvent_StageRandomItemRolled, EventData(reply.itemId));
        return;
    }
    // For -3 the listeners get the whole reply and no message is shown here. Other refusals show
    // the general message. The ended event follows in both cases.
    if (result == kResultRandomItemSpecial) {
        mHub.PostGuiEvent(GameEvent_NotEnoughDiamonds, EventData(reply));
    } else {
        mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextDidNotWork), 0, nullptr, nullptr, mHub.AskingPage());
    }
    mHub.PostGuiEvent(GameEvent_StageRandomItemEnded);
}

// The stamp is left in place, so asking again repeats the same request to the server.
void StageService::GetStageRandomItemFailure(int, unsigned) {
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextDidNotWork), 0, nullptr, nullptr, mHub.AskingPage());
    mHub.PostGuiEvent(GameEvent_StageRandomItemEnded);
}

}  // namespace VeyGame
