#pragma once

// The shop service of the request hub.

#include <cstdint>

#include "AskedService.h"

namespace PkgCS {
struct CSDiamondPurchaseRes;
struct CSGoodsListConfigNtf;
struct CSScoreDiamondBuyConfigNtf;
struct CSStoreDiamondBuyRes;
struct CSStoreGiftPkgConfigNtf;
struct CSStoreListRes;
struct CSStoreLotteryCostConfigNtf;
struct CSStoreLotteryRes;
struct CSStoreScoreBuyRes;
struct ShopDiamondData;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The diamond shop (kCmdDiamondPurchaseReq): a pack of hearts or gold for diamonds. The score shop: the goods
// list (kCmdStoreListReq; the goods follow as kCmdGoodsListConfigNtf), a lottery draw (kCmdStoreLotteryReq), goods for
// store score (1221) or for diamonds (1223); the three purchases carry the mall system's purchase
// serial and send nothing (0) without a player. The store's configuration notifications go to the
// mall system. Owned by the hub, main thread only; each request returns its id.
class ShopService {
public:
    // The hub owns the service and outlives it.
    explicit ShopService(GameNetHandler& hub) : mHub(hub) {}

    // discountEnd is the end of the shop discount that applies to the entry (0: none).
    std::uint32_t BuyShopReq(const PkgCS::ShopDiamondData& entry, std::uint64_t discountEnd);
    std::uint32_t ReqStoreList();
    std::uint32_t ReqStoreLottery(int drawKind);
    std::uint32_t ReqStoreScoreBuy(int goodsId);
    std::uint32_t ReqStoreDiamonBuy(int goodsId);
    // Registers the store's configuration notifications with the session.
    void AddNotifications();

    // The readers of the replies, the failures and the notifications.
    void BuyShopReqSuccess(const PkgCS::CSDiamondPurchaseRes& reply, unsigned requestId);
    void BuyShopReqFailure(int error, unsigned requestId);
    void ReqStoreListSuccess(const PkgCS::CSStoreListRes& reply, unsigned requestId);
    void ReqStoreListFailure(int error, unsigned requestId);
    void ReqStoreLotterySuccess(const PkgCS::CSStoreLotteryRes& reply, unsigned requestId);
    void ReqStoreLotteryFailure(int error, unsigned requestId);
    void ReqStoreScoreBuySuccess(const PkgCS::CSStoreScoreBuyRes& reply, unsigned requestId);
    void ReqStoreScoreBuyFailure(int error, unsigned requestId);
    void ReqStoreDiamonBuySuccess(const PkgCS::CSStoreDiamondBuyRes& reply, unsigned requestId);
    void ReqStoreDiamonBuyFailure(int error, unsigned requestId);
    void NotifyGoodsList(const PkgCS::CSGoodsListConfigNtf& ntf);
    void NotifyDiamondBuyConfig(const PkgCS::CSScoreDiamondBuyConfigNtf& ntf);
    void NotifyStoreLotteryCostConfig(const PkgCS::CSStoreLotteryCostConfigNtf& ntf);
    void NotifyGiftPkgConfig(const PkgCS::CSStoreGiftPkgConfigNtf& ntf);

private:
    // The mall system's serial for a store purchase, taken when none is pending.
    std::uint32_t StorePurchaseSerial();
    // A store purchase ended with error (0 for a reply): the serial goes unless it timed out.
    void EndStorePurchase(int error);

    GameNetHandler& mHub;
};

// The request hub's shop service with the requests sent through it asked for a page (its registry
// type), for callers that need the shops only. The hub is made when there is none.
AskedService<ShopService> HubShop(std::int32_t askingPage);

}  // namespace VeyGame
