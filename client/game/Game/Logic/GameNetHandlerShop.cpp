// The hub's shop calls, kept for their callers: the shop service does the work.
#include "GameNetHandlerShop.h"

namespace VeyGame {

std::uint32_t GameNetHandler::BuyShopReq(const PkgCS::ShopDiamondData& entry, std::uint64_t discountEnd) {
    return mShop->BuyShopReq(entry, discountEnd);
}

std::uint32_t GameNetHandler::ReqStoreList() { return mShop->ReqStoreList(); }

std::uint32_t GameNetHandler::ReqStoreLottery(int drawKind) { return mShop->ReqStoreLottery(drawKind); }

std::uint32_t GameNetHandler::ReqStoreScoreBuy(int goodsId) { return mShop->ReqStoreScoreBuy(goodsId); }

std::uint32_t GameNetHandler::ReqStoreDiamonBuy(int goodsId) { return mShop->ReqStoreDiamonBuy(goodsId); }

}  // namespace VeyGame
