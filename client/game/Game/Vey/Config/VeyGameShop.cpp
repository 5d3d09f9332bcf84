// Diamond shop lists and store products.
#include "ConfigCenter.h"
#include "VeyGameTableRead.h"

namespace VeyGame {

namespace {

// Keeps the diamond shop entries and the store products, and decides which products are on show.
// Diamond rows are split by kind into three lists; changes and removals look an entry up by shopId
// in the first two. Store products are loaded whole, and RefreshShowIap then builds the shown list
// from the server's product positions, tags and time windows. It runs after a table load and after
// a new server list, so IapConfig has to be loaded before the server list arrives.
ShopDiamondData* FindDiamond(std::vector<ShopDiamondData>& list, int key) {
    return FindFirst(list, [key](const ShopDiamondData& entry) { return entry.shopId == key; });
}

}  // namespace

void VeyGameConfig::LoadShopDiamondConfig() {
    diamondList1.clear();
    diamondList2.clear();
    diamondList3.clear();
    ReadTable<ShopDiamondData>("DiamondConfig", [this](const ShopDiamondData& unit) {
        switch (unit.kind) {
            case 1:
                diamondList1.push_back(unit);
                break;
            case 2:
                diamondList2.push_back(unit);
                break;
            case 3:
                diamondList3.push_back(unit);
                break;
            // Rows of other kinds are dropped.
            default:
                break;
        }
    });
}

// The reference is writable and points into the list, so EraseShopDiamondInfo or a reload can
// invalidate it. Requests that find nothing share one entry, which the next such request zeroes
// again.
ShopDiamondData& VeyGameConfig::GetShopDiamondData(int index, int kind) {
    std::vector<ShopDiamondData>* list = kind == 1 ? &diamondList1 : kind == 2 ? &diamondList2 : nullptr;
    if (list != nullptr && static_cast<unsigned>(index) < list->size()) {
        return (*list)[static_cast<std::size_t>(index)];
    }
    // A caller may have written into the shared entry: zero it each time.
    mEmptyDiamond.construct();
    return mEmptyDiamond;
}

int VeyGameConfig::GetShopDiamondLength(int kind) const {
    switch (kind) {
        case 1:
            return static_cast<int>(diamondList1.size());
        case 2:
            return static_cast<int>(diamondList2.size());
        case 3:
            return static_cast<int>(diamondList3.size());
        default:
            return 0;
    }
}

void VeyGameConfig::SetShopDiamondInfo(int key, const ShopDiamondData& data) {
    ShopDiamondData* entry = FindDiamond(diamondList1, key);
    if (entry == nullptr) {
        entry = FindDiamond(diamondList2, key);
    }
    if (entry == nullptr) {
        return;
    }
    // The shopId is overwritten too, so later lookups must use the one in data. kind is not
    // copied, and the entry stays in its list.
    entry->shopId = data.shopId;
    entry->heartCount = data.heartCount;
    entry->goldCount = data.goldCount;
    entry->diamondPrice = data.diamondPrice;
}

void VeyGameConfig::EraseShopDiamondInfo(int key) {
    for (std::vector<ShopDiamondData>* list : {&diamondList1, &diamondList2}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->shopId == key) {
                list->erase(it);
                // Returning at once matters, because erase invalidates the iterator. Later entries
                // move down by one index.
                return;
            }
        }
    }
}

void VeyGameConfig::LoadIapConfig() {
    iapProducts.clear();
    shownIapProducts.clear();
    dynamicPrices.clear();
    ReadTable<IapProductData>("IapConfig", [this](const IapProductData& unit) {
        iapProducts.push_back(unit);
        // This full copy remains on show only if RefreshShowIap cannot get the server time.
        shownIapProducts.push_back(unit);
        DynamicPrice price;
        price.productId = FixedText(unit.productId);
        dynamicPrices.push_back(price);
    });
    RefreshShowIap();
}

void VeyGameConfig::SetServerProductList(const std::vector<int>& indexes, const std::vector<int>& tags,
                                         const std::vector<PkgCS::ProductContrl>& windows) {
    serverProductIndexes.clear();
    serverProductTags.clear();
    // The number of loaded products bounds the list, so nothing is kept while iapProducts is
    // empty. Tags may be fewer than indexes; the missing ones count as 0.
    for (std::size_t i = 0; i < indexes.size() && i < iapProducts.size(); ++i) {
        serverProductIndexes.push_back(indexes[i]);
        if (i < tags.size()) {
            serverProductTags.push_back(tags[i]);
        }
    }
    productWindows = windows;
    RefreshShowIap();
}

void VeyGameConfig::RefreshShowIap() {
    std::uint64_t now = 0;
    // Leaving before the clear keeps the previous list on show while the server time is unknown.
    if (ConfigCenter::sPlayerServerTime == nullptr || !ConfigCenter::sPlayerServerTime(now)) {
        return;
    }
    shownIapProducts.clear();
    shownProductTags.clear();
    for (std::size_t i = 0; i < serverProductIndexes.size(); ++i) {
        const std::int32_t p = serverProductIndexes[i];
        const PkgCS::ProductContrl* window = nullptr;
        for (const PkgCS::ProductContrl& w : productWindows) {
            // A window names its product by position in iapProducts, and the first match counts.
            if (static_cast<std::int32_t>(w.value1) == p) {
                window = &w;
                break;
            }
        }
        // A product without a window, or with both times 0, has no time limit. Both ends are
        // inclusive: a window from 100 to 200 still shows the product at 200 and hides it at 201.
        if (window != nullptr && !(window->longValue1 == 0 && window->longValue2 == 0) &&
            (now < window->longValue1 || now > window->longValue2)) {
            continue;
        }
        if (p >= 0 && static_cast<std::size_t>(p) < iapProducts.size()) {
            shownIapProducts.push_back(iapProducts[static_cast<std::size_t>(p)]);
            // The tag is taken by server position i, not by shown position. If the second of three
            // products is hidden, the third moves to shown index 1 but keeps its own tag.
            shownProductTags.push_back(i < serverProductTags.size() ? serverProductTags[i] : 0);
        }
    }
}

// The index counts shown products, not table rows, so its meaning can change with a refresh. On
// failure out and tag are left untouched.
bool VeyGameConfig::GetIapProductInfo(int index, IapProductData& out, int* tag) const {
    if (static_cast<unsigned>(index) >= shownIapProducts.size()) {
        return false;
    }
    out = shownIapProducts[static_cast<std::size_t>(index)];
    if (tag != nullptr && static_cast<std::size_t>(index) < shownProductTags.size()) {
        *tag = shownProductTags[static_cast<std::size_t>(index)];
    }
    return true;
}

// True means that the product is known, not that SetDynamicPrice has already given it a price
// text.
bool VeyGameConfig::GetIapDynamicPrice(const std::string& productId, DynamicPrice& out) const {
    const DynamicPrice* price =
        FindFirst(dynamicPrices, [&productId](const DynamicPrice& entry) { return entry.productId == productId; });
    if (price == nullptr) {
        return false;
    }
    out = *price;
    return true;
}

void VeyGameConfig::SetDynamicPrice(const std::string& productId, const std::string& priceText) {
    DynamicPrice* price =
        FindFirst(dynamicPrices, [&productId](const DynamicPrice& entry) { return entry.productId == productId; });
    // Entries are created by LoadIapConfig, so a price for an unknown product is ignored, and
    // prices must be set again after a reload.
    if (price != nullptr) {
        price->priceText = priceText;
    }
}

}  // namespace VeyGame
