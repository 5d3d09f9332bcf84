#include "PayEntities.h"

#include <cerrno>
#include <cstdlib>

namespace Corvane {
namespace Tally {
namespace IAP {

long long VqIntValue(const std::string& text) {
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : value;
}

std::shared_ptr<MpGoodsInfo> MpGoodsInfo::mutableCopy() const {
    auto copy = std::make_shared<MpGoodsInfo>();
    if (!Name.empty()) copy->Name = Name;
    if (!GoodsNumber.empty()) copy->GoodsNumber = GoodsNumber;
    if (!GoodsImageUrl.empty()) copy->GoodsImageUrl = GoodsImageUrl;
    return copy;
}

int Utpmpinfo::myCompare(const Utpmpinfo& other) const {
    const long long mine = VqIntValue(Number);
    const long long theirs = VqIntValue(other.Number);
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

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
