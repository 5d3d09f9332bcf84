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

bool VqUtf8Text(const std::vector<uint8_t>& bytes, std::string* text) {
    text->clear();
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t c = bytes[i];
        size_t extra = 0;
        uint32_t code = 0;
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= bytes.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((bytes[i + k] & 0xc0) != 0x80) return false;
            code = code << 6 | (bytes[i + k] & 0x3f);
        }
        const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += extra + 1;
    }
    text->assign(bytes.begin(), bytes.end());
    return true;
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
