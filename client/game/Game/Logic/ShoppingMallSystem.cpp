/*
 * Keeps the shop tables the server pushes and answers lookups in them by position or by id. The
 * goods and diamond tables come in parts: part 0 empties the list and later parts add to it, so
 * part 0 has to be handled first. The lottery and gift tables come whole and replace what was
 * there. Lookups return pointers into the vectors, so a pointer must not be kept across the next
 * refresh of its table.
 */
#include "ShoppingMallSystem.h"

#include <algorithm>

namespace VeyGame {

namespace {

constexpr std::uint32_t kMaxGoodsPerPart = 20;
constexpr std::uint32_t kMaxDiamondBuyPerPart = 20;
constexpr std::uint32_t kMaxLotteryCosts = 5;
constexpr std::uint32_t kMaxGiftPkgs = 20;

template <class T>
void AppendFirst(std::vector<T>& to, const T* records, std::uint32_t count, std::uint32_t limit) {
    // The count comes with the message and is held to limit: a count of 25 with a limit of 20
    // appends the first 20 records.
    to.insert(to.end(), records, records + std::min(count, limit));
}

}  // namespace

void ShoppingMallSystem::RefreshShoppingMallGoodsList(const PkgCS::CSGoodsListConfigNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    if (ntf->pageIndex == 0) {
        // The list's version travels in the 16-bit word after the continuation byte.
        mGoodsVersion = ntf->totalCount;
        mGoods.clear();
    }
    AppendFirst(mGoods, ntf->goods, ntf->goodsCount, kMaxGoodsPerPart);
    // Set for a part without records too, so an empty shop also counts as received.
    mGoodsListReceived = true;
}

void ShoppingMallSystem::RefreshDiamondBuyConfig(const PkgCS::CSScoreDiamondBuyConfigNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    if (ntf->pageIndex == 0) {
        mDiamondBuy.clear();
    }
    AppendFirst(mDiamondBuy, ntf->rows, ntf->rowCount, kMaxDiamondBuyPerPart);
}

void ShoppingMallSystem::RefreshLotteryCostConfig(const PkgCS::CSStoreLotteryCostConfigNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    mLotteryCosts.clear();
    AppendFirst(mLotteryCosts, ntf->costs, ntf->costCount, kMaxLotteryCosts);
}

void ShoppingMallSystem::RefreshGiftPkgConfig(const PkgCS::CSStoreGiftPkgConfigNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    mGiftPkgs.clear();
    AppendFirst(mGiftPkgs, ntf->packages, ntf->packageCount, kMaxGiftPkgs);
}

const PkgCS::GoodsInfo* ShoppingMallSystem::GetGoodsInfoByIndex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= mGoods.size()) {
        return nullptr;
    }
    return &mGoods[static_cast<std::size_t>(i)];
}

const PkgCS::GoodsInfo* ShoppingMallSystem::GetGoodsInfoByID(int id) const {
    for (const PkgCS::GoodsInfo& goods : mGoods) {
        if (goods.goodsId == static_cast<std::uint32_t>(id)) {
            return &goods;
        }
    }
    return nullptr;
}

const PkgCS::StoreGiftPkgConfig* ShoppingMallSystem::GetGiftPkgInfoByPkgID(int id, std::uint64_t time) const {
    for (const PkgCS::StoreGiftPkgConfig& pkg : mGiftPkgs) {
        if (pkg.packageId != static_cast<std::uint32_t>(id)) {
            continue;
        }
        // The package's start and end times are its two 64-bit words.
        if (time == 0 || (pkg.value64a < time && time < pkg.value64b)) {
            return &pkg;
        }
        // The first package with the id decides; a later one with the same id is not tried when
        // time lies outside this one's period.
        return nullptr;
    }
    return nullptr;
}

}  // namespace VeyGame
