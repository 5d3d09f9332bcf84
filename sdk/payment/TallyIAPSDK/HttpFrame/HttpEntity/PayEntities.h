#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VqTextUtil.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// One gift item of a promotion tier.
class MpGoodsInfo {
public:
    std::string Name;
    std::string GoodsNumber;
    std::string GoodsImageUrl;

    // A copy whose texts are copied only when non-empty.
    std::shared_ptr<MpGoodsInfo> mutableCopy() const;
};

// One promotion tier of the goods reply.
class Utpmpinfo {
public:
    std::string Number;      // the purchase amount from which the tier applies
    std::string SendNumber;  // fixed bonus
    std::string SendRate;    // bonus percentage
    std::string SendType;    // "1": bonus by rate, anything else: fixed bonus
    std::vector<std::shared_ptr<MpGoodsInfo>> GoodsList;
    std::string sendExt;

    // Orders by Number read as an integer: -1, 0 or 1.
    int myCompare(const Utpmpinfo& other) const;
    // A deep copy, gift by gift.
    std::shared_ptr<Utpmpinfo> mutableCopy() const;
};

// The promotion information handed to the game.
class MpInfo {
public:
    std::string Rate;
    std::vector<std::string> Mplist;
    std::vector<std::string> MpValueList;
    std::vector<std::string> MpPresentList;
    std::string Frist_present_count;
    std::string BeginTime;
    std::string EndTime;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
