// The hub's diamond-shop and score-shop requests and the store's configuration notifications.
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "Prompts.h"
#include "RequestSerial.h"
#include "VeyGameConfig.h"
#include "ZoSocketService.h"

namespace VeyGame {

namespace {

// Store refusals reach the lottery and diamond-buy pages as this one code.
constexpr int kStoreRefused = -103;

constexpr int kTextPackFailed = 100014;
constexpr int kTextPackBought = 100023;
constexpr int kTextPackRefused = 100024;
constexpr int kTextLoading = 100025;
constexpr int kTextPackChanged = 100032;

void ShowText(int text) {
    if (Prompts* prompts = Prompts::Get()) prompts->ShowMessage(0, {GameNetHandlerUtil::Text(text)}, 0);
}

VeyGameConfig* GameConfig() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

}  // namespace

// ---- Diamond shop ----

std::uint32_t GameNetHandler::BuyShopReq(const PkgCS::ShopDiamondData& entry, std::uint64_t discountEnd) {
    PkgCS::CSDiamondPurchaseReq req;
    req.construct();
    req.reserved = 0;
    req.entry = entry;
    req.discountEnd = discountEnd;
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading), PkgCS::kCmdDiamondPurchaseReq,
                                            true);
    return SendWithFailSlot(PkgCS::kCmdDiamondPurchaseReq, &req, sizeof req, &GameNetHandler::BuyShopReqSuccess,
                            &GameNetHandler::BuyShopReqFailure);
}

void GameNetHandler::BuyShopReqSuccess(unsigned char* data, unsigned, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDiamondPurchaseReq);
    DeleteFromFailMap(requestId);
    auto* reply = reinterpret_cast<PkgCS::CSDiamondPurchaseRes*>(data);
    VeyGameConfig* config = GameConfig();
    switch (reply->result) {
        case 0:
            ShowText(kTextPackBought);
            if (reply->request.entry.hearts != 0) {
                PostFrameworkEntityEvent(GameEvent_HeartsBought);
            } else if (reply->request.entry.gold != 0) {
                PostFrameworkEntityEvent(GameEvent_GoldBought);
            }
            break;
        case -4: {
            ShowText(kTextPackChanged);
            if (config != nullptr) {
                ShopDiamondData fresh{};
                fresh.shopId = static_cast<std::int32_t>(reply->entry.key);
                fresh.heartCount = static_cast<std::int32_t>(reply->entry.hearts);
                fresh.goldCount = static_cast<std::int32_t>(reply->entry.gold);
                fresh.diamondPrice = static_cast<std::int32_t>(reply->entry.price);
                config->SetShopDiamondInfo(fresh.shopId, fresh);
            }
            PostGuiEvent(GameEvent_PackChanged, reply);
            break;
        }
        case -3:
            PostGuiEvent(GameEvent_NotEnoughDiamonds, reply);
            break;
        case -1:
            ShowText(kTextPackChanged);
            if (config != nullptr) config->EraseShopDiamondInfo(static_cast<int>(reply->request.entry.key));
            PostGuiEvent(GameEvent_PackChanged, reply);
            break;
        default:
            ShowText(kTextPackRefused);
            break;
    }
}

void GameNetHandler::BuyShopReqFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDiamondPurchaseReq);
    ShowText(kTextPackFailed);
}

// ---- Score shop ----

std::uint32_t GameNetHandler::ReqStoreList() {
    PkgCS::CSStoreListReq req;
    req.construct();
    req.reserved = 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreListReq, true);
    return SendWithFailSlot(PkgCS::kCmdStoreListReq, &req, sizeof req, &GameNetHandler::ReqStoreListSuccess,
                            &GameNetHandler::ReqStoreListFailure);
}

void GameNetHandler::ReqStoreListSuccess(unsigned char* data, unsigned, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreListReq);
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSStoreListRes*>(data);
    PostGuiEvent(reply->result == 0 ? GameEvent_StoreListed : GameEvent_StoreListFailed);
}

void GameNetHandler::ReqStoreListFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreListReq);
    PostGuiEvent(GameEvent_StoreListFailed);
}

std::uint32_t GameNetHandler::StorePurchaseSerial() {
    ShoppingMallSystem& mall = *mPlayer->GetShoppingMallSystem();
    // A serial is kept until the server answered, so that a purchase sent again after a lost
    // reply is known as the same one.
    if (mall.mPurchaseSerial == 0) mall.mPurchaseSerial = RequestSerial::Take();
    return mall.mPurchaseSerial;
}

void GameNetHandler::EndStorePurchase(int error) {
    if (!mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return;
    if (error != kZoErrTimeOut) mPlayer->GetShoppingMallSystem()->mPurchaseSerial = 0;
}

std::uint32_t GameNetHandler::ReqStoreLottery(int drawKind) {
    if (!mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreLotteryReq, true);
    PkgCS::CSStoreLotteryReq req;
    req.construct();
    req.drawKind = static_cast<std::uint32_t>(drawKind);
    req.serial = StorePurchaseSerial();
    return SendWithFailSlot(PkgCS::kCmdStoreLotteryReq, &req, sizeof req, &GameNetHandler::ReqStoreLotterySuccess,
                            &GameNetHandler::ReqStoreLotteryFailure);
}

void GameNetHandler::ReqStoreLotterySuccess(unsigned char* data, unsigned, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreLotteryReq);
    DeleteFromFailMap(requestId);
    EndStorePurchase(0);
    auto* reply = reinterpret_cast<PkgCS::CSStoreLotteryRes*>(data);
    if (reply->result == 0) {
        // The page reads the draw while the event is handled.
        PostGuiEvent(GameEvent_LotteryDrawn, reply);
        return;
    }
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_LotteryFailed, nullptr, false);
    event.Add(kStoreRefused);
    PostGuiEvent(event);
}

void GameNetHandler::ReqStoreLotteryFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreLotteryReq);
    EndStorePurchase(error);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_LotteryFailed, nullptr, false);
    event.Add(error);
    PostGuiEvent(event);
}

std::uint32_t GameNetHandler::ReqStoreScoreBuy(int goodsId) {
    if (!mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreScoreBuyReq, true);
    PkgCS::CSStoreScoreBuyReq req;
    req.construct();
    req.goodsId = static_cast<std::uint32_t>(goodsId);
    req.serial = StorePurchaseSerial();
    return SendWithFailSlot(PkgCS::kCmdStoreScoreBuyReq, &req, sizeof req, &GameNetHandler::ReqStoreScoreBuySuccess,
                            &GameNetHandler::ReqStoreScoreBuyFailure);
}

void GameNetHandler::ReqStoreScoreBuySuccess(unsigned char* data, unsigned, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreScoreBuyReq);
    DeleteFromFailMap(requestId);
    EndStorePurchase(0);
    const auto* reply = reinterpret_cast<const PkgCS::CSStoreScoreBuyRes*>(data);
    CommonEvent event(Talum::kEventTypeEntity, reply->result == 0 ? GameEvent_ScoreBought : GameEvent_ScoreBuyFailed,
                      nullptr, false);
    if (reply->result == 0) {
        event.Add(static_cast<int>(reply->value1));
        event.Add(static_cast<int>(reply->value2));
    } else {
        event.Add(static_cast<int>(reply->result));
    }
    PostGuiEvent(event);
}

void GameNetHandler::ReqStoreScoreBuyFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreScoreBuyReq);
    EndStorePurchase(error);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_ScoreBuyFailed, nullptr, false);
    event.Add(error);
    PostGuiEvent(event);
}

std::uint32_t GameNetHandler::ReqStoreDiamonBuy(int goodsId) {
    if (!mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreDiamondBuyReq, true);
    PkgCS::CSStoreDiamondBuyReq req;
    req.construct();
    req.goodsId = static_cast<std::uint32_t>(goodsId);
    req.serial = StorePurchaseSerial();
    return SendWithFailSlot(PkgCS::kCmdStoreDiamondBuyReq, &req, sizeof req, &GameNetHandler::ReqStoreDiamonBuySuccess,
                            &GameNetHandler::ReqStoreDiamonBuyFailure);
}

void GameNetHandler::ReqStoreDiamonBuySuccess(unsigned char* data, unsigned, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreDiamondBuyReq);
    DeleteFromFailMap(requestId);
    EndStorePurchase(0);
    const auto* reply = reinterpret_cast<const PkgCS::CSStoreDiamondBuyRes*>(data);
    CommonEvent event(Talum::kEventTypeEntity,
                      reply->result == 0 ? GameEvent_DiamondBought : GameEvent_DiamondBuyFailed, nullptr, false);
    event.Add(reply->result == 0 ? static_cast<int>(reply->value1) : kStoreRefused);
    PostGuiEvent(event);
}

void GameNetHandler::ReqStoreDiamonBuyFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreDiamondBuyReq);
    EndStorePurchase(error);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_DiamondBuyFailed, nullptr, false);
    event.Add(error);
    PostGuiEvent(event);
}

// ---- Store configuration ----

void GameNetHandler::NotifyGoodsList(unsigned, unsigned char* data, unsigned) {
    if (data == nullptr || !mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return;
    mPlayer->GetShoppingMallSystem()->RefreshShoppingMallGoodsList(
        reinterpret_cast<const PkgCS::CSGoodsListConfigNtf*>(data));
}

void GameNetHandler::NotifyDiamondBuyConfig(unsigned, unsigned char* data, unsigned) {
    if (data == nullptr || !mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return;
    mPlayer->GetShoppingMallSystem()->RefreshDiamondBuyConfig(
        reinterpret_cast<const PkgCS::CSScoreDiamondBuyConfigNtf*>(data));
}

void GameNetHandler::NotifyStoreLotteryCostConfig(unsigned, unsigned char* data, unsigned) {
    if (data == nullptr || !mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return;
    mPlayer->GetShoppingMallSystem()->RefreshLotteryCostConfig(
        reinterpret_cast<const PkgCS::CSStoreLotteryCostConfigNtf*>(data));
}

void GameNetHandler::NotifyGiftPkgConfig(unsigned, unsigned char* data, unsigned) {
    if (data == nullptr || !mPlayer || mPlayer->GetShoppingMallSystem() == nullptr) return;
    mPlayer->GetShoppingMallSystem()->RefreshGiftPkgConfig(
        reinterpret_cast<const PkgCS::CSStoreGiftPkgConfigNtf*>(data));
}

}  // namespace VeyGame
