// The diamond-shop and score-shop requests and the store's configuration notifications.
#include "ShopService.h"

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "Player.h"
#include "Prompts.h"
#include "RequestSerial.h"
#include "ShoppingMallSystem.h"
#include "TextId.h"
#include "TypedReply.h"
#include "VeyGameConfig.h"
#include "ZoSocketService.h"

namespace VeyGame {

namespace {

// Store refusals reach the lottery and diamond-buy pages as this one code.
constexpr int kStoreRefused = -103;

// Shows a message box with an OK button and the given text id's text. Without a Prompts instance
// the message is dropped without an error, so no handler may rely on the player having seen it.
void ShowText(int text) {
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowMessage(kMessageTypePopUpQu, {GameNetHandlerUtil::Text(text)}, kMessageButtonOk);
}

// Null while there is no ConfigCenter, so callers test the result before touching the cached shop
// entries.
VeyGameConfig* GameConfig() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

// The event data of a reply the pages read while the event is handled; they do not change it.
template <class Record>
void* EventData(const Record& reply) {
    // The event interface takes a plain void pointer, hence the cast. The data is the reply
    // itself, not a copy, so a page that needs it after the event must copy what it wants.
    return const_cast<Record*>(&reply);
}

}  // namespace

// ---- Diamond shop ----

std::uint32_t ShopService::BuyShopReq(const PkgCS::ShopDiamondData& entry, std::uint64_t discountEnd) {
    // Sends the chosen pack back to the server as the page showed it, price included, so that the
    // server can answer that the pack has changed. Unlike the store purchases below, it carries no
    // serial and needs no player.
    PkgCS::CSDiamondPurchaseReq req;
    req.construct();
    req.reserved = 0;
    req.entry = entry;
    req.discountEnd = discountEnd;
    // The overlay is keyed by the command id. Both readers of the answer hide it under the same
    // id, and a new way out of this request has to do so too.
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading), PkgCS::kCmdDiamondPurchaseReq,
                                            true);
    // The callbacks capture this, which holds because the hub owns the service and sends the
    // answers. One of the two readers takes the answer, and the returned id is the one they get as
    // requestId.
    return mHub.SendTypedCommon<PkgCS::CSDiamondPurchaseRes>(
        PkgCS::kCmdDiamondPurchaseReq, &req, sizeof req,
        [this](const PkgCS::CSDiamondPurchaseRes& reply, unsigned id) { BuyShopReqSuccess(reply, id); },
        [this](int error, unsigned id) { BuyShopReqFailure(error, id); });
}

// Closes the request first (overlay, then fail map entry) and then acts on the server's result.
// Results 0, -1, -3 and -4 have their own case; the rest end in the general text without an event.
void ShopService::BuyShopReqSuccess(const PkgCS::CSDiamondPurchaseRes& reply, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDiamondPurchaseReq);
    mHub.DeleteFromFailMap(requestId);
    VeyGameConfig* config = GameConfig();
    switch (reply.result) {
        // The echoed request tells what was bought. Hearts are tested first: a pack of 5 hearts
        // and 100 gold posts GameEvent_HeartsBought alone, and a pack with neither shows the text
        // but posts no event.
        case 0:
            ShowText(kTextPurchaseComplete);
            if (reply.request.entry.hearts != 0) {
                mHub.PostFrameworkEntityEvent(GameEvent_HeartsBought);
            } else if (reply.request.entry.gold != 0) {
                mHub.PostFrameworkEntityEvent(GameEvent_GoldBought);
            }
            break;
        // The pack exists but differs from what was sent. The reply's own entry holds the current
        // values, so the cached entry is replaced before the event goes out and a page that
        // redraws on it finds the new price.
        case -4: {
            ShowText(kTextPackChanged);
            if (config != nullptr) {
                ShopDiamondData fresh{};
                fresh.shopId = static_cast<std::int32_t>(reply.entry.key);
                fresh.heartCount = static_cast<std::int32_t>(reply.entry.hearts);
                fresh.goldCount = static_cast<std::int32_t>(reply.entry.gold);
                fresh.diamondPrice = static_cast<std::int32_t>(reply.entry.price);
                config->SetShopDiamondInfo(fresh.shopId, fresh);
            }
            mHub.PostGuiEvent(GameEvent_PackChanged, EventData(reply));
            break;
        }
        // No text here: the page gets the reply with the event and decides what to show.
        case -3:
            mHub.PostGuiEvent(GameEvent_NotEnoughDiamonds, EventData(reply));
            break;
        // The pack is dropped from the cache. The key comes from the echoed request, not from
        // reply.entry as in case -4, and the page is told with the same event after the cache has
        // changed.
        case -1:
            ShowText(kTextPackChanged);
            if (config != nullptr) config->EraseShopDiamondInfo(static_cast<int>(reply.request.entry.key));
            mHub.PostGuiEvent(GameEvent_PackChanged, EventData(reply));
            break;
        default:
            ShowText(kTextDidNotWork);
            break;
    }
}

// No reply was read, so neither the cached packs nor the pages are touched; the player just gets
// the busy text and can try again.
void ShopService::BuyShopReqFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdDiamondPurchaseReq);
    ShowText(kTextNetworkBusy);
}

// ---- Score shop ----

std::uint32_t ShopService::ReqStoreList() {
    // The answer to this request brings just a result. The goods reach the mall system through
    // NotifyGoodsList, so a page should not expect them in the event data.
    PkgCS::CSStoreListReq req;
    req.construct();
    req.reserved = 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreListReq, true);
    return mHub.SendTypedCommon<PkgCS::CSStoreListRes>(
        PkgCS::kCmdStoreListReq, &req, sizeof req,
        [this](const PkgCS::CSStoreListRes& reply, unsigned id) { ReqStoreListSuccess(reply, id); },
        [this](int error, unsigned id) { ReqStoreListFailure(error, id); });
}

// Posts one of two events without data; any result other than 0 counts as a failure, the same
// event that ReqStoreListFailure posts.
void ShopService::ReqStoreListSuccess(const PkgCS::CSStoreListRes& reply, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreListReq);
    mHub.DeleteFromFailMap(requestId);
    mHub.PostGuiEvent(reply.result == 0 ? GameEvent_StoreListed : GameEvent_StoreListFailed);
}

void ShopService::ReqStoreListFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreListReq);
    mHub.PostGuiEvent(GameEvent_StoreListFailed);
}

// Callers must have checked the player and the mall system, as both are dereferenced here. A
// serial of 0 means that none is pending. Example: the first purchase takes 57 and times out, the
// next call finds 57 still stored and returns it again; after an answer the field is 0 and a new
// serial is taken.
std::uint32_t ShopService::StorePurchaseSerial() {
    ShoppingMallSystem& mall = *mHub.GetPlayer()->GetShoppingMallSystem();
    // A serial is kept until the server answered, so that a purchase sent again after a lost
    // reply is known as the same one.
    if (mall.mPurchaseSerial == 0) mall.mPurchaseSerial = RequestSerial::Take();
    return mall.mPurchaseSerial;
}

// Ends the life of the serial from StorePurchaseSerial. The player is checked again because the
// answer arrives later and the player may be gone by then.
void ShopService::EndStorePurchase(int error) {
    Player* player = mHub.GetPlayer();
    if (!player || player->GetShoppingMallSystem() == nullptr) return;
    // After a timeout the server may have carried out the purchase, so the serial stays for the
    // repeat. With a reply (0) or another error it is cleared; keeping it would make the next,
    // separate purchase look like a repeat.
    if (error != kZoErrTimeOut) player->GetShoppingMallSystem()->mPurchaseSerial = 0;
}

// The checks come before the overlay, since a return of 0 sends nothing and no answer would come
// to hide it. They also meet the precondition of StorePurchaseSerial.
std::uint32_t ShopService::ReqStoreLottery(int drawKind) {
    Player* player = mHub.GetPlayer();
    if (!player || player->GetShoppingMallSystem() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreLotteryReq, true);
    PkgCS::CSStoreLotteryReq req;
    req.construct();
    req.drawKind = static_cast<std::uint32_t>(drawKind);
    req.serial = StorePurchaseSerial();
    return mHub.SendTypedCommon<PkgCS::CSStoreLotteryRes>(
        PkgCS::kCmdStoreLotteryReq, &req, sizeof req,
        [this](const PkgCS::CSStoreLotteryRes& reply, unsigned id) { ReqStoreLotterySuccess(reply, id); },
        [this](int error, unsigned id) { ReqStoreLotteryFailure(error, id); });
}

// The serial is given up for a refusal as well as for a draw: in both cases the server has
// answered, and the next draw is a new purchase.
void ShopService::ReqStoreLotterySuccess(const PkgCS::CSStoreLotteryRes& reply, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreLotteryReq);
    mHub.DeleteFromFailMap(requestId);
    EndStorePurchase(0);
    if (reply.result == 0) {
        // The page reads the draw while the event is handled.
        mHub.PostGuiEvent(GameEvent_LotteryDrawn, EventData(reply));
        return;
    }
    // The server's own result is not passed on. A result of -5, for example, reaches the page as
    // -103, while ReqStoreLotteryFailure passes the network error through in the same event.
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_LotteryFailed, nullptr, false);
    event.Add(kStoreRefused);
    mHub.PostGuiEvent(event);
}

// Hands the error to EndStorePurchase as it is, because a timeout must be told from other errors
// to keep the serial.
void ShopService::ReqStoreLotteryFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreLotteryReq);
    EndStorePurchase(error);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_LotteryFailed, nullptr, false);
    event.Add(error);
    mHub.PostGuiEvent(event);
}

// Follows the same steps as ReqStoreLottery: check the player, show the overlay, then take the
// serial and send.
std::uint32_t ShopService::ReqStoreScoreBuy(int goodsId) {
    Player* player = mHub.GetPlayer();
    if (!player || player->GetShoppingMallSystem() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreScoreBuyReq, true);
    PkgCS::CSStoreScoreBuyReq req;
    req.construct();
    req.goodsId = static_cast<std::uint32_t>(goodsId);
    req.serial = StorePurchaseSerial();
    return mHub.SendTypedCommon<PkgCS::CSStoreScoreBuyRes>(
        PkgCS::kCmdStoreScoreBuyReq, &req, sizeof req,
        [this](const PkgCS::CSStoreScoreBuyRes& reply, unsigned id) { ReqStoreScoreBuySuccess(reply, id); },
        [this](int error, unsigned id) { ReqStoreScoreBuyFailure(error, id); });
}

void ShopService::ReqStoreScoreBuySuccess(const PkgCS::CSStoreScoreBuyRes& reply, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreScoreBuyReq);
    mHub.DeleteFromFailMap(requestId);
    EndStorePurchase(0);
    // The event id and its values are chosen by the same test and must stay matched, as a page
    // reads the values by their order. Success carries value1 and then value2; failure carries one
    // number.
    CommonEvent event(Talum::kEventTypeEntity, reply.result == 0 ? GameEvent_ScoreBought : GameEvent_ScoreBuyFailed,
                      nullptr, false);
    if (reply.result == 0) {
        event.Add(static_cast<int>(reply.value1));
        event.Add(static_cast<int>(reply.value2));
    } else {
        // Here the server's result goes to the page unchanged, unlike the lottery and diamond
        // purchases, which send kStoreRefused.
        event.Add(static_cast<int>(reply.result));
    }
    mHub.PostGuiEvent(event);
}

// The page gets the network error in the place where a refusal carries the server's result, so one
// handler of GameEvent_ScoreBuyFailed sees both kinds of number.
void ShopService::ReqStoreScoreBuyFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreScoreBuyReq);
    EndStorePurchase(error);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_ScoreBuyFailed, nullptr, false);
    event.Add(error);
    mHub.PostGuiEvent(event);
}

// Buys store goods by id with the pending serial, unlike BuyShopReq, which sends a whole pack
// entry.
std::uint32_t ShopService::ReqStoreDiamonBuy(int goodsId) {
    Player* player = mHub.GetPlayer();
    if (!player || player->GetShoppingMallSystem() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdStoreDiamondBuyReq, true);
    PkgCS::CSStoreDiamondBuyReq req;
    req.construct();
    req.goodsId = static_cast<std::uint32_t>(goodsId);
    req.serial = StorePurchaseSerial();
    return mHub.SendTypedCommon<PkgCS::CSStoreDiamondBuyRes>(
        PkgCS::kCmdStoreDiamondBuyReq, &req, sizeof req,
        [this](const PkgCS::CSStoreDiamondBuyRes& reply, unsigned id) { ReqStoreDiamonBuySuccess(reply, id); },
        [this](int error, unsigned id) { ReqStoreDiamonBuyFailure(error, id); });
}

void ShopService::ReqStoreDiamonBuySuccess(const PkgCS::CSStoreDiamondBuyRes& reply, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreDiamondBuyReq);
    mHub.DeleteFromFailMap(requestId);
    EndStorePurchase(0);
    CommonEvent event(Talum::kEventTypeEntity, reply.result == 0 ? GameEvent_DiamondBought : GameEvent_DiamondBuyFailed,
                      nullptr, false);
    // One number in either case: with result 0 and value1 30 the page gets 30 with
    // GameEvent_DiamondBought, with another result it gets -103 with GameEvent_DiamondBuyFailed.
    event.Add(reply.result == 0 ? static_cast<int>(reply.value1) : kStoreRefused);
    mHub.PostGuiEvent(event);
}

void ShopService::ReqStoreDiamonBuyFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStoreDiamondBuyReq);
    EndStorePurchase(error);
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_DiamondBuyFailed, nullptr, false);
    event.Add(error);
    mHub.PostGuiEvent(event);
}

// ---- Store configuration ----

void ShopService::AddNotifications() {
    // Each handler is registered by its notification type. The lambdas keep this, so the service
    // must live as long as the hub can deliver notifications.
    mHub.AddTypedNotification<PkgCS::CSGoodsListConfigNtf>(
        [this](const PkgCS::CSGoodsListConfigNtf& ntf) { NotifyGoodsList(ntf); });
    mHub.AddTypedNotification<PkgCS::CSScoreDiamondBuyConfigNtf>(
        [this](const PkgCS::CSScoreDiamondBuyConfigNtf& ntf) { NotifyDiamondBuyConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSStoreLotteryCostConfigNtf>(
        [this](const PkgCS::CSStoreLotteryCostConfigNtf& ntf) { NotifyStoreLotteryCostConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSStoreGiftPkgConfigNtf>(
        [this](const PkgCS::CSStoreGiftPkgConfigNtf& ntf) { NotifyGiftPkgConfig(ntf); });
}

namespace {
// Null without a player or without a mall system. A configuration that arrives then is dropped by
// the four readers below and not kept for later.
ShoppingMallSystem* Mall(GameNetHandler& hub) {
    Player* player = hub.GetPlayer();
    return player != nullptr ? player->GetShoppingMallSystem() : nullptr;
}
}  // namespace

// The mall system gets a pointer to the notification, as do the three readers that follow; this
// service keeps no configuration of its own.
void ShopService::NotifyGoodsList(const PkgCS::CSGoodsListConfigNtf& ntf) {
    if (ShoppingMallSystem* mall = Mall(mHub)) mall->RefreshShoppingMallGoodsList(&ntf);
}

void ShopService::NotifyDiamondBuyConfig(const PkgCS::CSScoreDiamondBuyConfigNtf& ntf) {
    if (ShoppingMallSystem* mall = Mall(mHub)) mall->RefreshDiamondBuyConfig(&ntf);
}

void ShopService::NotifyStoreLotteryCostConfig(const PkgCS::CSStoreLotteryCostConfigNtf& ntf) {
    if (ShoppingMallSystem* mall = Mall(mHub)) mall->RefreshLotteryCostConfig(&ntf);
}

void ShopService::NotifyGiftPkgConfig(const PkgCS::CSStoreGiftPkgConfigNtf& ntf) {
    if (ShoppingMallSystem* mall = Mall(mHub)) mall->RefreshGiftPkgConfig(&ntf);
}

}  // namespace VeyGame
