#pragma once

#include <cstdint>
#include <vector>

#include "StoreRecords.h"

namespace VeyGame {

// The store configuration the game server pushes after log-in: the shop's goods, the score shop's
// diamond purchase options, the lottery draw costs and the gift packages. Owned by the player.
class ShoppingMallSystem {
public:
    ShoppingMallSystem() = default;
    virtual ~ShoppingMallSystem() = default;
    ShoppingMallSystem(const ShoppingMallSystem&) = delete;
    ShoppingMallSystem& operator=(const ShoppingMallSystem&) = delete;

    // A first part (continuation byte 0) stores its version and replaces the goods; every part
    // appends its records, at most 20.
    void RefreshShoppingMallGoodsList(const PkgCS::CSGoodsListConfigNtf* ntf);
    // As the goods list; the version is not kept.
    void RefreshDiamondBuyConfig(const PkgCS::CSScoreDiamondBuyConfigNtf* ntf);
    // Replaces the lottery costs with the first records, at most 5.
    void RefreshLotteryCostConfig(const PkgCS::CSStoreLotteryCostConfigNtf* ntf);
    // Replaces the gift packages with the first records, at most 20.
    void RefreshGiftPkgConfig(const PkgCS::CSStoreGiftPkgConfigNtf* ntf);

    // The i-th goods record, or null outside the list.
    const PkgCS::GoodsInfo* GetGoodsInfoByIndex(int i) const;
    // The first goods record with that id, or null.
    const PkgCS::GoodsInfo* GetGoodsInfoByID(int id) const;
    // The first package with that id; with a time other than 0 only while start < time < end
    // (server seconds). Null otherwise.
    const PkgCS::StoreGiftPkgConfig* GetGiftPkgInfoByPkgID(int id, std::uint64_t time) const;

    std::uint32_t GetGoodsListVersion() const { return mGoodsVersion; }
    // The number of goods the first part announced, which the score shop pages over; it travels in
    // the word the list's version takes, and may exceed the goods received.
    std::uint32_t GetAnnouncedGoodsCount() const { return mGoodsVersion; }
    const std::vector<PkgCS::GoodsInfo>& GetGoods() const { return mGoods; }
    // False until the first goods list arrived.
    bool mGoodsListReceived = false;
    const std::vector<PkgCS::ScoreDiamondBuyInfo>& GetDiamondBuyConfig() const { return mDiamondBuy; }
    const std::vector<PkgCS::StoreLotteryCostConfig>& GetLotteryCostConfig() const { return mLotteryCosts; }
    const std::vector<PkgCS::StoreGiftPkgConfig>& GetGiftPkgConfig() const { return mGiftPkgs; }

    // Set once the score shop has been entered (its store list arrived); until then the lobby's
    // shop button asks for the store list first.
    void SetHadEnterShoppingMall(bool entered) { mHadEnterShoppingMall = entered; }
    bool GetHadEnterShoppingMall() const { return mHadEnterShoppingMall; }

    // The serial of the store purchase in flight (0: none). The hub takes it from RequestSerial and
    // keeps it across a time-out, so that the purchase sent again is known as the same one.
    std::uint32_t mPurchaseSerial = 0;

private:
    std::vector<PkgCS::GoodsInfo> mGoods;
    std::vector<PkgCS::ScoreDiamondBuyInfo> mDiamondBuy;
    std::vector<PkgCS::StoreLotteryCostConfig> mLotteryCosts;
    std::vector<PkgCS::StoreGiftPkgConfig> mGiftPkgs;
    std::uint32_t mGoodsVersion = 0;
    std::uint32_t mReserved = 0;
    bool mHadEnterShoppingMall = false;
};

}  // namespace VeyGame
