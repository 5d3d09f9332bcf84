#include "PayEntities.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::shared_ptr<MpGoodsInfo> MpGoodsInfo::mutableCopy() const {
    auto copy = std::make_shared<MpGoodsInfo>();
    if (!Name.empty()) copy->Name = Name;
    if (!GoodsNumber.empty()) copy->GoodsNumber = GoodsNumber;
    if (!GoodsImageUrl.empty()) copy->GoodsImageUrl = GoodsImageUrl;
    return copy;
}

int Utpmpinfo::myCompare(const Utpmpinfo& other) const { return VqCompareIntegers(Number, other.Number); }

std::shared_ptr<Utpmpinfo> Utpmpinfo::mutableCopy() const {
    auto copy = std::make_shared<Utpmpinfo>();
    copy->Number = Number;
    copy->SendNumber = SendNumber;
    copy->SendRate = SendRate;
    copy->SendType = SendType;
    copy->sendExt = sendExt;
    for (const auto& goods : GoodsList) {
        if (goods) copy->GoodsList.push_back(goods->mutableCopy());
    }
    return copy;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
