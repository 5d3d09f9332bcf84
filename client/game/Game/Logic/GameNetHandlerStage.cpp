// The hub's level-mode stage requests: the stage list and ranks, the map areas' friend ranks, the
// star-reward boxes, unlocking, the stage start, items, moves, tickets, the random item, and the
// notifications that keep the level world and the level tables up to date.
#include <algorithm>
#include <cstring>
#include <ctime>

#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "SafeFormat.h"
#include "TickManager.h"
#include "VeyGameConfig.h"
#include "ZoCSSocketService.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

namespace {

constexpr int kStagesPerArea = 30;
constexpr float kRankAreaLockSeconds = 600.0f;
constexpr std::size_t kMaxStartItems = 20;
constexpr std::int32_t kResultRefusedStart = -106;
constexpr std::int32_t kResultItemShort = -133;
constexpr std::int32_t kResultTicketsFull = -202;
constexpr std::int32_t kResultRandomItemSpecial = -3;

constexpr int kTextGiftFailed = 100013;
constexpr int kTextRandomItemFailed = 100024;
constexpr int kTextItemShort = 530261;

std::int32_t Signed(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// A purchase stamp: the platform clock of the first attempt.
std::uint64_t Stamp(std::uint64_t& kept) {
    if (kept == 0) kept = static_cast<std::uint64_t>(ubxTimerGetUST());
    return kept;
}

void ShowLoadingAtOnce(unsigned command, bool transparent) {
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(100025), command, transparent);
}

VeyGameConfig* LevelTables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

}  // namespace

void GameNetHandler::AddStageNotifications() {
    AddNotification(PkgCS::kCmdStageFinishedNtf, &GameNetHandler::NotifyStageFinishList);
    AddNotification(PkgCS::kCmdStageGetSimpleInfoNtf, &GameNetHandler::NotifyStageSimpleInfo);
    AddNotification(PkgCS::kCmdStageChangedNtf, &GameNetHandler::NotifyStageChanged);
    AddNotification(PkgCS::kCmdStageItemDataNtf, &GameNetHandler::NotifyStageItemData);
    AddNotification(PkgCS::kCmdBuyLastStepCfgNtf, &GameNetHandler::NotifyBuyStepData);
    AddNotification(PkgCS::kCmdStageScoreDataNtf, &GameNetHandler::NotifyStageScoreData);
    AddNotification(PkgCS::kCmdStageItemShopNtf, &GameNetHandler::NotifyItemShop);
    AddNotification(PkgCS::kCmdStageBossCfgNtf, &GameNetHandler::NotifyPuzzleBossCfg);
    mStageConfig->AddNotifications();
    AddNotification(PkgCS::kCmdStageBigMapCfgNtf, &GameNetHandler::StageBigMapConfigDataNtf);
    AddNotification(PkgCS::kCmdStageFirstPassRewardCfgNtf, &GameNetHandler::NotifyFirstRewardCfg);
    AddNotification(PkgCS::kCmdStageSmallMapGiftBagNtf, &GameNetHandler::NotifyStarRewardChanged);
    AddNotification(PkgCS::kCmdStageSmallMapGiftBagDetailCfgNtf, &GameNetHandler::NotifyStarRewardDetailConfig);
    AddNotification(PkgCS::kCmdStageSmallMapActGiftBagNtf, &GameNetHandler::NotifyActStarRewardChanged);
    AddNotification(PkgCS::kCmdStageSmallMapActGiftBagDetailCfgNtf, &GameNetHandler::NotifyActStarRewardDetailConfig);
    AddNotification(PkgCS::kCmdActStageActDataNtf, &GameNetHandler::NotifyStageActConfig);
    AddNotification(PkgCS::kCmdActStageRewardCfgNtf, &GameNetHandler::NotifyStageActRewardConfig);
    AddNotification(PkgCS::kCmdActStageActStageChangedNtf, &GameNetHandler::NotifyStageActDataChange);
    AddNotification(PkgCS::kCmdActStageGetActStageListNtf, &GameNetHandler::NotifyStageActData);
    AddNotification(PkgCS::kCmdOperaActivityInfoNtf, &GameNetHandler::NotifyActivityDiscountData);
    // The level world forgetting its rankings unlocks every rank area.
    PuzzleSystem::sOnRankInfoCleared = []() {
        if (GameNetHandler::Exists()) GameNetHandler::GetInstance()->mLockedRankAreas.clear();
    };
}

// ---- Stage list and ranks ----

std::uint32_t GameNetHandler::ReqStageGetStageList(int listKey) {
    PkgCS::CSStageGetStageListReq req;
    req.construct();
    req.value = static_cast<std::uint32_t>(listKey);
    return Send(PkgCS::kCmdStageGetStageListReq, &req, sizeof req, &GameNetHandler::ReceivStageGetStageListResponse,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::ReceivStageGetStageListResponse(unsigned char* data, unsigned, unsigned) {
    if (reinterpret_cast<const PkgCS::CSStageGetStageListRes*>(data)->result == 0)
        PostEntityEvent(GameEvent_StageListArrived);
}

std::uint32_t GameNetHandler::ReqStageGetStageRank(std::uint32_t actId, std::uint16_t stageId) {
    PkgCS::CSStageGetStageRankReq req;
    req.construct();
    req.actId = actId;
    req.stageId = stageId;
    req.count = 8;
    const std::uint32_t id =
        Send(PkgCS::kCmdStageGetStageRankReq, &req, sizeof req, &GameNetHandler::ReceivStageGetStageRankResponse,
             &GameNetHandler::HandleCommonFailure);
    InsertFailMap(id, FailSlot(&GameNetHandler::StageGetStageRankFailure));
    return id;
}

void GameNetHandler::ReceivStageGetStageRankResponse(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSStageGetStageRankRes*>(data);
    if (reply->result != 0) return;
    if (mPlayer) mPlayer->GetPuzzleSystem().RefreshStageRank(*reply);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_StageRanksArrived, nullptr, false);
    event.Add(static_cast<int>(reply->stageId));
    PostEntityEvent(event);
}

void GameNetHandler::StageGetStageRankFailure(int, unsigned) {}

// ---- Map areas' friend ranks ----

void GameNetHandler::GetCurReqSmallMapIndexs(unsigned smallMap) {
    if (!mPlayer) return;
    const std::vector<PuzzleBigMapItem> maps = mPlayer->GetPuzzleSystem().GetPuzzleBigMapItems();
    const std::size_t k = smallMap == 0 ? 1 : smallMap;
    if (maps.size() < k) return;
    long before = 0;
    for (std::size_t i = 0; i + 1 < k; ++i) before += std::max(0, maps[i].stageCount);
    const long through = before + std::max(0, maps[k - 1].stageCount);
    const long first = before / kStagesPerArea;
    const long end = (through + kStagesPerArea - 1) / kStagesPerArea;
    for (long area = first; area < end; ++area) {
        if (mLockedRankAreas.count(static_cast<int>(area)) == 0) mPendingRankAreas.push_back(static_cast<int>(area));
    }
}

void GameNetHandler::ReqStageBestRank(unsigned, unsigned smallMap) {
    if (mPendingRankAreas.empty()) GetCurReqSmallMapIndexs(smallMap);
    if (mPendingRankAreas.empty()) return;
    const int area = mPendingRankAreas.front();
    if (mLockedRankAreas.count(area) != 0) {
        mPendingRankAreas.erase(mPendingRankAreas.begin());
        return;
    }
    if (TickManager::self != nullptr) {
        TickManager::self->UnRegisterTimer(mRankLockTimer);
        mRankLockTimer = TickManager::self->RegisterTimer(
            kRankAreaLockSeconds,
            new ZoMemberSlot1<GameNetHandler, unsigned>(this, &GameNetHandler::LockStagePageReqTimeout));
    }
    mLockedRankAreas[area] = mRankLockTimer;
    ShowLoadingAtOnce(PkgCS::kCmdStageGetSmallMapRankReq, false);
    PkgCS::CSStageGetSmallMapRankReq req;
    req.construct();
    req.firstStageId = static_cast<std::uint16_t>(area * kStagesPerArea + 1);
    req.stageCount = kStagesPerArea;
    const std::uint32_t id = Send(PkgCS::kCmdStageGetSmallMapRankReq, &req, sizeof req,
                                  &GameNetHandler::ReceivedStageBestRankResponse, &GameNetHandler::HandleCommonFailure);
    InsertFailMap(id, FailSlot(&GameNetHandler::StageBestRankFailure));
}

void GameNetHandler::LockStagePageReqTimeout(unsigned timerId) {
    for (auto it = mLockedRankAreas.begin(); it != mLockedRankAreas.end();) {
        it = it->second == timerId ? mLockedRankAreas.erase(it) : std::next(it);
    }
    if (mRankLockTimer == timerId) mRankLockTimer = 0;
}

void GameNetHandler::ReceivedStageBestRankResponse(unsigned char* data, unsigned, unsigned requestId) {
    const int area = mPendingRankAreas.empty() ? -1 : mPendingRankAreas.front();
    if (!mPendingRankAreas.empty()) mPendingRankAreas.erase(mPendingRankAreas.begin());
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSStageGetSmallMapRankRes*>(data);
    // A refused area may be asked for again on the next visit.
    if (reply->result != 0) mLockedRankAreas.erase(area);
    if (!mPendingRankAreas.empty()) {
        // The next area is asked for the page that asked for this one.
        auto asked = mRequestPages.find(requestId);
        const PageAsking asking(asked != mRequestPages.end() ? asked->second : mAskingPage);
        ReqStageBestRank(0, 0);
    } else {
        PostGuiEvent(GameEvent_StageBestRanksArrived);
        if (reply->result != 0) PostGuiEvent(GameEvent_StageBestRanksEnded);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSmallMapRankReq);
}

void GameNetHandler::StageBestRankFailure(int, unsigned) {
    if (!mPendingRankAreas.empty()) {
        mLockedRankAreas.erase(mPendingRankAreas.front());
        mPendingRankAreas.erase(mPendingRankAreas.begin());
    }
    if (!mPendingRankAreas.empty()) {
        ReqStageBestRank(0, 0);
    } else {
        PostGuiEvent(GameEvent_StageBestRanksEnded);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSmallMapRankReq);
}

// ---- Star-reward boxes and unlocking ----

void GameNetHandler::ReqOpenStarRewardGift(unsigned smallMapId) {
    PkgCS::CSStageSmallMapGiftBagGetReq req;
    req.construct();
    req.smallMapId = smallMapId;
    Send(PkgCS::kCmdStageSmallMapGiftBagGetReq, &req, sizeof req, &GameNetHandler::ReqOpenStarRewardGiftSuccess,
         &GameNetHandler::ReqOpenStarRewardGiftFail);
    ShowLoadingAtOnce(PkgCS::kCmdStageSmallMapGiftBagGetReq, true);
}

void GameNetHandler::ReqOpenActStarRewardGift(unsigned smallMapId) {
    PkgCS::CSStageSmallMapActGiftBagGetReq req;
    req.construct();
    req.smallMapId = smallMapId;
    Send(PkgCS::kCmdStageSmallMapActGiftBagGetReq, &req, sizeof req, &GameNetHandler::ReqOpenActStarRewardGiftSuccess,
         &GameNetHandler::ReqOpenActStarRewardGiftFail);
    ShowLoadingAtOnce(PkgCS::kCmdStageSmallMapActGiftBagGetReq, true);
}

void GameNetHandler::ReqOpenStarRewardGiftSuccess(unsigned char* data, unsigned, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapGiftBagGetReq);
    const std::int32_t result = Signed(reinterpret_cast<const PkgCS::CSStageSmallMapGiftBagGetRes*>(data)->result);
    if (!mPlayer) return;
    if (result == 0) {
        mPlayer->GetPuzzleSystem().OnOpenStarRewardSuccess(0);
        return;
    }
    mPlayer->GetPuzzleSystem().OnOpenStarRewardFailed(result);
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextGiftFailed), 0, nullptr, nullptr, mAskingPage);
}

void GameNetHandler::ReqOpenActStarRewardGiftSuccess(unsigned char* data, unsigned, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapActGiftBagGetReq);
    const std::int32_t result = Signed(reinterpret_cast<const PkgCS::CSStageSmallMapActGiftBagGetRes*>(data)->result);
    if (!mPlayer) return;
    if (result == 0) {
        mPlayer->GetPuzzleSystem().OnOpenStarRewardSuccess(0);
        return;
    }
    mPlayer->GetPuzzleSystem().OnOpenStarRewardFailed(result);
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextGiftFailed), 0, nullptr, nullptr, mAskingPage);
}

void GameNetHandler::ReqOpenStarRewardGiftFail(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapGiftBagGetReq);
    if (mPlayer) mPlayer->GetPuzzleSystem().OnOpenStarRewardFailed(error);
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextGiftFailed), 0, nullptr, nullptr, mAskingPage);
}

void GameNetHandler::ReqOpenActStarRewardGiftFail(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapActGiftBagGetReq);
    if (mPlayer) mPlayer->GetPuzzleSystem().OnOpenStarRewardFailed(error);
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextGiftFailed), 0, nullptr, nullptr, mAskingPage);
}

std::uint32_t GameNetHandler::ReqUnlockSmallMap(int stamp) {
    PkgCS::CSStageSmallMapUnlockReq req;
    req.construct();
    req.smallMapId = static_cast<std::uint64_t>(static_cast<std::int64_t>(stamp));
    return Send(PkgCS::kCmdStageSmallMapUnlockReq, &req, sizeof req, &GameNetHandler::ReqUnlockSmallMapSuccess,
                &GameNetHandler::ReqUnlockSmallMapFailure);
}

void GameNetHandler::ReqUnlockSmallMapSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapUnlockReq);
    const std::int32_t result = Signed(reinterpret_cast<const PkgCS::CSStageSmallMapUnlockRes*>(data)->result);
    if (result != 0) {
        ReqUnlockSmallMapFailure(result, requestId);
    } else if (mPlayer) {
        mPlayer->GetPuzzleSystem().OnUnlockSmallMapSuccess();
    }
}

void GameNetHandler::ReqUnlockSmallMapFailure(int error, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageSmallMapUnlockReq);
    if (mPlayer) mPlayer->GetPuzzleSystem().OnUnlockSmallMapFailure(error, requestId);
}

// ---- Stage start ----

std::int32_t GameNetHandler::ReqStartPuzzleGame(int actId, int stageId, const std::vector<int>& items, bool flag,
                                                int randomItemType) {
    if (!mNetConnect) {
        // Offline play: the start is answered here, with the stage id as its battle id.
        PkgCS::CSStageStartRes local;
        local.construct();
        local.battleId = static_cast<std::uint32_t>(stageId);
        StartPuzzleGameSuccess(reinterpret_cast<unsigned char*>(&local), sizeof local, 0);
        return -1;
    }
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoad(GameNetHandlerUtil::Text(100025), PkgCS::kCmdStageStartReq, true);
    auto req = std::make_unique<PkgCS::CSStageStartReq>();
    req->construct();
    req->actId = static_cast<std::uint32_t>(actId);
    req->stageId = static_cast<std::uint32_t>(stageId);
    if (items.size() > kMaxStartItems)
        ubxLog("GameNetHandler: a stage start carries %zu items; the first %zu go out", items.size(), kMaxStartItems);
    req->itemsCount = static_cast<std::uint32_t>(std::min(items.size(), kMaxStartItems));
    for (std::uint32_t i = 0; i < req->itemsCount; ++i) req->items[i] = static_cast<std::uint32_t>(items[i]);
    const PuzzleBoardData& held = PuzzleGameData::GetInstance()->mBoardData;
    req->configVersion =
        held.mActId == actId && held.mStageId == stageId ? static_cast<std::uint32_t>(held.mConfigStamp) : 0;
    req->flag = flag ? 1 : 0;
    req->randomItemType = static_cast<std::uint32_t>(randomItemType);
    ZoSystemInfo::GetTermHardVer(req->flowStart.deviceModel, static_cast<int>(sizeof req->flowStart.deviceModel));
    req->flowStart.skinIndex =
        PlayerData::self != nullptr ? static_cast<std::uint32_t>(PlayerData::self->skinIndex) : 0;
    req->flowStart.startTime = static_cast<std::uint64_t>(std::time(nullptr));
    mKeptStageStart = std::make_unique<PkgCS::CSStageStartReq>(*req);
    return static_cast<std::int32_t>(Send(PkgCS::kCmdStageStartReq, req.get(), sizeof *req,
                                          &GameNetHandler::StartPuzzleGameSuccess,
                                          &GameNetHandler::StartPuzzleGameFailure));
}

void GameNetHandler::StartPuzzleGameSuccess(unsigned char* data, unsigned, unsigned requestId) {
    auto* reply = reinterpret_cast<PkgCS::CSStageStartRes*>(data);
    if (requestId == 0) {
        // Without the server: only the stage id goes to the level.
        PostEntityEvent(GameEvent_StageStarted, &reply->battleId);
        return;
    }
    const std::int32_t result = Signed(reply->result);
    if (result == 0) {
        SecurityFlowUtil::Instance()->init();
        mStageBattleId = static_cast<std::uint64_t>(static_cast<std::int64_t>(Signed(reply->battleId)));
        LogicStageStartRes help;
        help.mResult = result;
        help.mStageBattleId = Signed(reply->battleId);
        help.mHelpItemCount = static_cast<std::int32_t>(std::min<std::uint32_t>(reply->helpCount, 32));
        for (std::int32_t i = 0; i < help.mHelpItemCount; ++i) {
            help.mHelpItemIdList[i] = Signed(reply->helpItemTypes[i]);
            help.mHelpItemNumList[i] = Signed(reply->helpItemValues[i]);
            help.mHelpItemStepList[i] = Signed(reply->helpSteps[i]);
        }
        PuzzleGameData::GetInstance()->RefreshServerHelpItemInfo(help);
        PostEntityEvent(GameEvent_StageStarted, &reply->battleId);
    } else {
        if (result == kResultRefusedStart) PostEntityEvent(GameEvent_StageStartRefused);
        PostEntityEvent(GameEvent_StageStartEnded);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageStartReq);
}

void GameNetHandler::StartPuzzleGameFailure(int error, unsigned requestId) {
    UnRegisterCallBack(requestId);
    if (error == kResultRefusedStart) {
        PostEntityEvent(GameEvent_StageStartRefused);
    } else if (Prompts* prompts = Prompts::Get()) {
        MessageInfo info;
        info.type = 0;
        info.texts = {GameNetHandlerUtil::NetworkErrorText()};
        info.kind1 = 1;
        info.kind2 = 3;
        info.buttonCallback =
            new ZoMemberSlot2<GameNetHandler, int, void*>(this, &GameNetHandler::ReReqStartPuzzleGame);
        prompts->ShowMessage(info);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageStartReq);
    PostEntityEvent(GameEvent_StageStartEnded);
}

void GameNetHandler::ReReqStartPuzzleGame(int button, void*) {
    if (button == 1) {
        PostEntityEvent(GameEvent_StageStartEnded);
        return;
    }
    if (button != 0 || !mKeptStageStart) return;
    if (mPlayer) mPlayer->ClearStartBattleReqIDCallBack();
    PkgCS::CSStageStartReq again = *mKeptStageStart;
    const std::uint32_t id = Send(PkgCS::kCmdStageStartReq, &again, sizeof again,
                                  &GameNetHandler::StartPuzzleGameSuccess, &GameNetHandler::StartPuzzleGameFailure);
    if (mPlayer && id != 0) mPlayer->mStartBattleReqId = id;
}

// ---- Items and moves inside a stage ----

void GameNetHandler::ReqUsePuzzleItem(int actId, int weekContestId, int propId, int useTime) {
    PkgCS::CSStageItemUseReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    req.propId = static_cast<std::uint32_t>(propId);
    req.useTime = static_cast<std::uint64_t>(static_cast<std::int64_t>(useTime));
    req.weekContestId = static_cast<std::uint32_t>(weekContestId);
    ShowLoadingAtOnce(PkgCS::kCmdStageItemUseReq, true);
    Send(PkgCS::kCmdStageItemUseReq, &req, sizeof req, &GameNetHandler::UsePuzzleItemSuccess,
         &GameNetHandler::UsePuzzleItemFailure);
}

void GameNetHandler::UsePuzzleItemSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemUseReq);
    auto* reply = reinterpret_cast<PkgCS::CSStageItemUseRes*>(data);
    const std::int32_t result = Signed(reply->result);
    if (result == 0) {
        PostEntityEvent(GameEvent_LevelItemUseConfirmed, &reply->propId);
        return;
    }
    if (result == kResultItemShort) {
        std::string name;
        const VeyGameConfig* tables = LevelTables();
        if (const auto* prop = tables != nullptr ? tables->GetPuzzlePropDataByPropID(Signed(reply->propId)) : nullptr)
            name = GameNetHandlerUtil::Text(prop->nameText);
        ShowKindZeroMessage(SafeFormat(GameNetHandlerUtil::Text(kTextItemShort), {FormatArg::Text(name)}), 0, nullptr,
                            nullptr, mAskingPage);
    }
    PostEntityEvent(GameEvent_LevelItemUseFailed, reply);
}

void GameNetHandler::UsePuzzleItemFailure(int error, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemUseReq);
    UnRegisterCallBack(requestId);
    PostEntityEvent(GameEvent_LevelItemUseFailed, &error);
}

void GameNetHandler::ReqBuyPuzzleItem(int actId, int weekContestId, int propId, int itemCount) {
    PkgCS::CSStageItemBuyReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    req.propId = static_cast<std::uint32_t>(propId);
    req.itemCount = static_cast<std::uint32_t>(itemCount);
    req.buyStamp = Stamp(mItemBuyStamp);
    req.weekContestId = static_cast<std::uint32_t>(weekContestId);
    ShowLoadingAtOnce(PkgCS::kCmdStageItemBuyReq, true);
    const std::uint32_t id = Send(PkgCS::kCmdStageItemBuyReq, &req, sizeof req, &GameNetHandler::BuyPuzzleItemSuccess,
                                  &GameNetHandler::HandleCommonFailure);
    InsertFailMap(id, FailSlot(&GameNetHandler::BuyPuzzleItemFailure));
}

void GameNetHandler::BuyPuzzleItemSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemBuyReq);
    mItemBuyStamp = 0;
    auto* reply = reinterpret_cast<PkgCS::CSStageItemBuyRes*>(data);
    if (reply->result != 0) {
        PostEntityEvent(GameEvent_LevelItemBuyFailed, &reply->result);
        return;
    }
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_LevelItemsGranted, nullptr, false);
    event.Add(Signed(reply->value1));
    event.Add(Signed(reply->value2));
    PostEntityEvent(event);
}

void GameNetHandler::BuyPuzzleItemFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageItemBuyReq);
    // A purchase the server never answered keeps its stamp, so that a resend is the same purchase.
    if (IsConnectServerSuccess(error)) mItemBuyStamp = 0;
    PostEntityEvent(GameEvent_LevelItemBuyFailed, &error);
}

void GameNetHandler::ReqBuyPuzzleStep(int actId, int weekContestId, int extra) {
    if (!mPlayer) return;
    PkgCS::CSStageDiamondBuyStepReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    req.value2 = static_cast<std::uint32_t>(extra);
    req.buyStamp = Stamp(mPlayer->GetPuzzleSystem().mStepBuyStamp);
    req.weekContestId = static_cast<std::uint32_t>(weekContestId);
    ShowLoadingAtOnce(PkgCS::kCmdStageDiamondBuyStepReq, true);
    Send(PkgCS::kCmdStageDiamondBuyStepReq, &req, sizeof req, &GameNetHandler::BuyPuzzleStepSuccess,
         &GameNetHandler::BuyPuzzleStepFailure);
}

void GameNetHandler::BuyPuzzleStepSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageDiamondBuyStepReq);
    if (mPlayer) mPlayer->GetPuzzleSystem().mStepBuyStamp = 0;
    auto* reply = reinterpret_cast<PkgCS::CSStageDiamondBuyStepRes*>(data);
    if (reply->result != 0) {
        PostEntityEvent(GameEvent_LevelStepBuyFailed);
        return;
    }
    if (mPlayer) {
        ++mPlayer->GetPuzzleSystem().mBuyTimes;
        if (reply->value2 == 0) mPlayer->GetPuzzleSystem().mStepPurchaseValue = reply->value3;
    }
    PostEntityEvent(GameEvent_LevelStepsBought, &reply->value2);
}

void GameNetHandler::BuyPuzzleStepFailure(int error, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageDiamondBuyStepReq);
    if (mPlayer && IsConnectServerSuccess(error)) mPlayer->GetPuzzleSystem().mStepBuyStamp = 0;
    PostEntityEvent(GameEvent_LevelStepBuyFailed);
}

// ---- Short stage information ----

std::uint32_t GameNetHandler::ReqStageSimpleInfo(int firstStageId, int lastStageId) {
    return ReqActivityStageSimpleInfo(firstStageId, lastStageId, 0);
}

std::uint32_t GameNetHandler::ReqActivityStageSimpleInfo(int firstStageId, int lastStageId, int actId) {
    PkgCS::CSStageGetSimpleInfoReq req;
    req.construct();
    req.actId = static_cast<std::uint16_t>(actId);
    req.firstStageId = static_cast<std::uint16_t>(firstStageId);
    req.lastStageId = static_cast<std::uint16_t>(lastStageId);
    ShowLoadingAtOnce(PkgCS::kCmdStageGetSimpleInfoReq, true);
    return Send(PkgCS::kCmdStageGetSimpleInfoReq, &req, sizeof req, &GameNetHandler::ReqStageSimpleInfoSuccess,
                &GameNetHandler::ReqStageSimpleInfoFailure);
}

void GameNetHandler::ReqStageSimpleInfoSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSimpleInfoReq);
    const auto* reply = reinterpret_cast<const PkgCS::CSStageGetSimpleInfoRes*>(data);
    if (reply->result != 0) {
        ReqStageSimpleInfoFailure(Signed(reply->result), requestId);
        return;
    }
    PostEntityEvent(reply->actId != 0 ? GameEvent_ActivityInfoAsked : GameEvent_StageSummaryArrived);
}

void GameNetHandler::ReqStageSimpleInfoFailure(int error, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageGetSimpleInfoReq);
    HandleCommonFailure(error, requestId);
    PostEntityEvent(GameEvent_StageSummaryFailed);
}

// ---- Activity stages ----

std::uint32_t GameNetHandler::ReqActivityInfo() {
    if (mPlayer) mPlayer->GetPuzzleSystem().mActivityListTime = mPlayer->GetServerMoniTime();
    PkgCS::CSActStageGetActStageListReq req;
    req.construct();
    return Send(PkgCS::kCmdActStageGetActStageListReq, &req, sizeof req, &GameNetHandler::ReqActivityInfoSuccess,
                &GameNetHandler::ReqActivityInfoFailure);
}

std::uint32_t GameNetHandler::RefreshActivityInfo() {
    if (mPlayer) {
        // The refresh marks itself, so that the pages asking each frame whether it is due ask once.
        PuzzleSystem& model = mPlayer->GetPuzzleSystem();
        model.mActivityListTime = mPlayer->GetServerMoniTime();
        model.mActTimeRefreshMark = mPlayer->GetServerMoniTime();
    }
    PkgCS::CSActStageGetActStageListReq req;
    req.construct();
    return Send(PkgCS::kCmdActStageGetActStageListReq, &req, sizeof req, &GameNetHandler::RefreshActivityInfoSuccess,
                &GameNetHandler::RefreshActivityInfoFailure);
}

void GameNetHandler::ReqActivityInfoSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageGetActStageListReq);
    const std::int32_t result = Signed(reinterpret_cast<const PkgCS::CSActStageGetActStageListRes*>(data)->result);
    if (result == 0) {
        PostEntityEvent(GameEvent_ActivityInfoArrived);
    } else {
        ReqActivityInfoFailure(result, requestId);
    }
}

void GameNetHandler::RefreshActivityInfoSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageGetActStageListReq);
    const std::int32_t result = Signed(reinterpret_cast<const PkgCS::CSActStageGetActStageListRes*>(data)->result);
    if (result != 0) RefreshActivityInfoFailure(result, requestId);
}

void GameNetHandler::ReqActivityInfoFailure(int error, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageGetActStageListReq);
    HandleCommonFailure(error, requestId);
    PostEntityEvent(GameEvent_ActivityInfoFailed);
}

void GameNetHandler::RefreshActivityInfoFailure(int error, unsigned requestId) {
    ReqActivityInfoFailure(error, requestId);
}

void GameNetHandler::BuyActivityTicketsReq(int actId, int ticketCount) {
    ShowLoadingAtOnce(PkgCS::kCmdActStageDiamondBuyTicketReq, true);
    if (!mPlayer) return;
    PkgCS::CSActStageDiamondBuyTicketReq req;
    req.construct();
    req.actId = static_cast<std::uint32_t>(actId);
    req.value1 = static_cast<std::uint16_t>(ticketCount);
    req.buyStamp = Stamp(mPlayer->GetPuzzleSystem().mTicketBuyStamp);
    Send(PkgCS::kCmdActStageDiamondBuyTicketReq, &req, sizeof req, &GameNetHandler::BuyActivityTicketsSuccess,
         &GameNetHandler::BuyActivityTicketsFailure);
}

void GameNetHandler::BuyActivityTicketsSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageDiamondBuyTicketReq);
    if (mPlayer) mPlayer->GetPuzzleSystem().mTicketBuyStamp = 0;
    const std::int32_t result = Signed(reinterpret_cast<const PkgCS::CSActStageDiamondBuyTicketRes*>(data)->result);
    PostEntityEvent(result == 0
                        ? GameEvent_ActivityCoinBought
                        : (result == kResultTicketsFull ? GameEvent_ActivityEnded : GameEvent_ActivityCoinBuyFailed));
}

void GameNetHandler::BuyActivityTicketsFailure(int error, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdActStageDiamondBuyTicketReq);
    if (mPlayer) mPlayer->GetPuzzleSystem().mTicketBuyStamp = 0;
    PostEntityEvent(error == kResultTicketsFull ? GameEvent_ActivityEnded : GameEvent_ActivityCoinBuyFailed);
}

// ---- The stage's random item ----

std::uint32_t GameNetHandler::ReqGetStageRandomItem() {
    if (!mPlayer) return 0;
    PkgCS::CSStageRandomItemReq req;
    req.construct();
    req.requestStamp = Stamp(mPlayer->GetPuzzleSystem().mRandomItemStamp);
    return Send(PkgCS::kCmdStageRandomItemReq, &req, sizeof req, &GameNetHandler::GetStageRandomItemSuccess,
                &GameNetHandler::GetStageRandomItemFailure);
}

void GameNetHandler::GetStageRandomItemSuccess(unsigned char* data, unsigned, unsigned) {
    auto* reply = reinterpret_cast<PkgCS::CSStageRandomItemRes*>(data);
    const std::int32_t result = Signed(reply->result);
    if (result == 0) {
        if (mPlayer) mPlayer->GetPuzzleSystem().mRandomItemStamp = 0;
        PostGuiEvent(GameEvent_StageRandomItemRolled, &reply->itemId);
        return;
    }
    if (result == kResultRandomItemSpecial) {
        PostGuiEvent(GameEvent_NotEnoughDiamonds, reply);
    } else {
        ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextRandomItemFailed), 0, nullptr, nullptr, mAskingPage);
    }
    PostGuiEvent(GameEvent_StageRandomItemEnded);
}

void GameNetHandler::GetStageRandomItemFailure(int, unsigned) {
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextRandomItemFailed), 0, nullptr, nullptr, mAskingPage);
    PostGuiEvent(GameEvent_StageRandomItemEnded);
}

// ---- Level-world notifications ----

namespace {

// A notification for the signed-in player's level world; nothing without a player.
template <typename Record>
void ToLevelWorld(Player* player, unsigned char* data, void (PuzzleSystem::*apply)(const Record&)) {
    if (player != nullptr && data != nullptr)
        (player->GetPuzzleSystem().*apply)(*reinterpret_cast<const Record*>(data));
}

// A notification for the level tables of the configuration; it applies without a player.
template <typename Record>
void ToLevelTables(unsigned char* data, void (VeyGameConfig::*apply)(const Record*)) {
    if (VeyGameConfig* tables = LevelTables()) (tables->*apply)(reinterpret_cast<const Record*>(data));
}

}  // namespace

void GameNetHandler::NotifyStageChanged(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshStageData);
}

void GameNetHandler::NotifyStageItemData(unsigned, unsigned char* data, unsigned) {
    ToLevelTables(data, &VeyGameConfig::UpdatePuzzlePropConfig);
}

void GameNetHandler::NotifyBuyStepData(unsigned, unsigned char* data, unsigned) {
    ToLevelTables(data, &VeyGameConfig::UpdatePuzzleBuyStepConfig);
}

void GameNetHandler::NotifyStageScoreData(unsigned, unsigned char* data, unsigned) {
    ToLevelTables(data, &VeyGameConfig::UpdatePuzzleStageScoreConfig);
}

void GameNetHandler::NotifyItemShop(unsigned, unsigned char* data, unsigned) {
    ToLevelTables(data, &VeyGameConfig::UpdatePuzzleShopPropConfig);
}

void GameNetHandler::NotifyFirstRewardCfg(unsigned, unsigned char* data, unsigned) {
    ToLevelTables(data, &VeyGameConfig::UpdatePuzzleFirstPassRewardCfg);
}

void GameNetHandler::NotifyStarRewardChanged(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshStarRewardData);
}

void GameNetHandler::NotifyStarRewardDetailConfig(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshStarRewardDetailData);
}

void GameNetHandler::NotifyActStarRewardChanged(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshActStarRewardData);
}

void GameNetHandler::NotifyActStarRewardDetailConfig(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshActStarRewardDetailData);
}

void GameNetHandler::NotifyStageActConfig(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshStageActConfig);
}

void GameNetHandler::NotifyStageActRewardConfig(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshStageRewardConfig);
}

void GameNetHandler::NotifyStageActDataChange(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld<PkgCS::CSActStageActStageChangedNtf>(mPlayer.get(), data, &PuzzleSystem::RefreshStageActData);
}

void GameNetHandler::NotifyStageActData(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld<PkgCS::CSActStageGetActStageListNtf>(mPlayer.get(), data, &PuzzleSystem::RefreshStageActData);
}

void GameNetHandler::NotifyActivityDiscountData(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshActivityDiscountData);
}

void GameNetHandler::StageBigMapConfigDataNtf(unsigned, unsigned char* data, unsigned) {
    ToLevelWorld(mPlayer.get(), data, &PuzzleSystem::RefreshSmallMapData);
}

void GameNetHandler::NotifyStageSimpleInfo(unsigned, unsigned char* data, unsigned) {
    if (mPlayer && data != nullptr)
        mPlayer->GetPuzzleSystem().OnStageSimpleInfoNtf(reinterpret_cast<PkgCS::CSStageGetSimpleInfoNtf*>(data));
}

void GameNetHandler::NotifyStageFinishList(unsigned, unsigned char* data, unsigned) {
    if (mPlayer && data != nullptr)
        mPlayer->GetPuzzleSystem().OnStageFinishNtf(reinterpret_cast<PkgCS::CSStageFinishedNtf*>(data));
}

void GameNetHandler::NotifyPuzzleBossCfg(unsigned, unsigned char* data, unsigned) {
    if (mPlayer && data != nullptr)
        mPlayer->GetPuzzleSystem().SetPuzzleBossCfg(*reinterpret_cast<const PkgCS::CSStageBossCfgNtf*>(data));
}

}  // namespace VeyGame
