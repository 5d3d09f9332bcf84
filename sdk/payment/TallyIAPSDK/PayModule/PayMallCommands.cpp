#include "PayMallCommands.h"

#include <algorithm>
#include <cmath>

#include "VqGlobalInfoManager.h"
#include "VqJson.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

// A reply value as text: absent gives an empty text, a list or an object false.
bool Text(const Json::Value& object, const char* key, std::string* text) {
    text->clear();
    return VqJsonText(VqJsonField(object, key), text);
}

bool ReadGifts(const Json::Value& tier, std::vector<std::shared_ptr<MpGoodsInfo>>* gifts) {
    const Json::Value& list = VqJsonField(tier, "ex_send");
    if (!list.isArray() || list.empty()) return true;
    for (const Json::Value& entry : list) {
        auto gift = std::make_shared<MpGoodsInfo>();
        if (!Text(entry, "name", &gift->Name) || !Text(entry, "num", &gift->GoodsNumber) ||
            !Text(entry, "url", &gift->GoodsImageUrl)) {
            return false;
        }
        gifts->push_back(gift);
    }
    return true;
}

bool ReadTier(const Json::Value& entry, std::shared_ptr<Utpmpinfo>* tier) {
    if (!entry.isObject()) return false;
    auto read = std::make_shared<Utpmpinfo>();
    if (!Text(entry, "num", &read->Number) || !Text(entry, "send_type", &read->SendType) ||
        !Text(entry, "send_rate", &read->SendRate) || !Text(entry, "send_num", &read->SendNumber) ||
        !Text(entry, "send_ext", &read->sendExt) || !ReadGifts(entry, &read->GoodsList)) {
        return false;
    }
    *tier = read;
    return true;
}

}  // namespace

bool VqBracketList(const std::string& text, std::vector<std::string>* pieces) {
    pieces->clear();
    const size_t open = text.find('[');
    const size_t close = text.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty()) return true;
    size_t start = 0;
    while (true) {
        const size_t comma = inner.find(',', start);
        pieces->push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

void PayMallRequest::setBody() {
    const RequestInfo& info = *Info;
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    body += "openid=" + Form(info.Openid);
    body += "&openkey=" + Form(info.OpenKey);
    body += "&pf=" + Form(info.Pf);
    body += "&pfkey=" + Form(info.Pfkey);
    body += "&format=json";
    body += "&offerid=" + Form(info.Appid);
    body += "&zoneid=" + Form(info.Zoneid ? info.Zoneid : global->ZoneId);
    body += "&session_id=" + Form(info.Session_id);
    body += "&session_type=" + Form(info.Session_type);
    body += "&iossdkversion=" + Form(global->Version);
    body += "&key_len=newkey";
    body += "&key_time=" + KeyTime();
}

bool PayMpResovle::ResovleProtocol(const Json::Value& reply) {
    if (!Text(reply, "rate", &Rate)) return false;
    std::string list;
    if (!Text(reply, "list", &list)) return false;
    std::vector<std::string> pieces;
    Mplist.clear();
    if (VqBracketList(list, &pieces)) Mplist = pieces;
    if (!Text(reply, "firstsave_present_count", &Frist_present_count)) return false;
    std::string levels;
    if (!Text(reply, "present_level", &levels)) return false;
    if (VqBracketList(levels, &pieces) && pieces.size() % 2 == 0) {
        MpValueList.clear();
        MpPresentList.clear();
        for (size_t i = 0; i < pieces.size(); i += 2) {
            MpValueList.push_back(pieces[i]);
            MpPresentList.push_back(pieces[i + 1]);
        }
    }
    return Text(reply, "begin_time", &BeginTime) && Text(reply, "end_time", &EndTime);
}

std::shared_ptr<Utpmpinfo> PayGoodsResovle::tierFor(const std::vector<std::shared_ptr<Utpmpinfo>>& tiers,
                                                    long long amount) {
    std::shared_ptr<Utpmpinfo> passed;
    for (const auto& tier : tiers) {
        const long long threshold = VqIntValue(tier->Number);
        if (threshold > amount) break;
        passed = tier;
        if (threshold == amount) break;
    }
    return passed;
}

std::string PayGoodsResovle::bonusFor(const std::shared_ptr<Utpmpinfo>& tier, const std::string& amount) {
    if (!tier || amount.empty()) return "0";
    if (tier->SendType != "1") return tier->SendNumber;
    // Single precision on purpose: the server computes the bonus the same way.
    const float rate = float(double(VqIntValue(tier->SendRate)) / 100.0);
    const float x = float(VqIntValue(amount)) * rate;
    const long long whole = static_cast<long long>(x);
    const float hundredths = float(static_cast<long long>(x * 100.0f)) - float(whole) * 100.0f;
    return std::to_string(whole + (hundredths > 1.0f ? 1 : 0));
}

bool PayGoodsResovle::ResovleProtocol(const Json::Value& reply) {
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    const Json::Value& mpInfo = VqJsonField(reply, "mp_info");
    if (mpInfo.isObject()) Mpjson = VqJsonCompact(mpInfo);

    VqText result;
    VqText mall;
    std::string text;
    if (!VqJsonField(reply, "result_url").isNull()) {
        if (!Text(reply, "result_url", &text)) return false;
        result = text;
    }
    if (!VqJsonField(reply, "mall_url").isNull()) {
        if (!Text(reply, "mall_url", &text)) return false;
        mall = text;
    }
    global->Result_url = result;
    global->Mall_url = mall;
    long long flag = 0;
    if (!VqJsonInteger(VqJsonField(reply, "first_save_flag"), &flag)) return false;
    global->IsFristFlag = int(flag);

    std::shared_ptr<Utpmpinfo> first;
    const Json::Value& firstInfo = VqJsonField(mpInfo, "first_mpinfo");
    if (flag == 1 && firstInfo.isObject() && !firstInfo.empty() && !ReadTier(firstInfo, &first)) return false;
    Products = GameProductsModel::gameProductsModel(std::string(), std::string());
    Products->firstChargeInfo = first;

    std::vector<std::shared_ptr<Utpmpinfo>> tiers;
    const Json::Value& tierList = VqJsonField(mpInfo, "utp_mpinfo");
    if (tierList.isArray()) {
        for (const Json::Value& entry : tierList) {
            std::shared_ptr<Utpmpinfo> tier;
            if (!ReadTier(entry, &tier)) return false;
            tiers.push_back(tier);
        }
    }
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a->myCompare(*b) < 0; });

    const Json::Value& productList = VqJsonField(reply, "product_list");
    std::vector<std::shared_ptr<GameProductModel>> products;
    if (productList.isArray()) {
        for (const Json::Value& entry : productList) {
            if (!entry.isObject()) return false;
            const char* keys[] = {"name", "price", "num", "productid"};
            if (!std::all_of(std::begin(keys), std::end(keys),
                             [&](const char* key) { return !VqJsonField(entry, key).isNull(); })) {
                continue;
            }
            std::string name, price, num, productId;
            if (!Text(entry, "name", &name) || !Text(entry, "price", &price) || !Text(entry, "num", &num) ||
                !Text(entry, "productid", &productId)) {
                return false;
            }
            const std::shared_ptr<Utpmpinfo> tier = tierFor(tiers, VqIntValue(num));
            auto product = GameProductModel::gameProductModel(name, productId, price, num, bonusFor(tier, num),
                                                              tier ? VqText(tier->sendExt) : std::nullopt);
            if (tier) {
                product->gamePropertiesPresented.insert(product->gamePropertiesPresented.end(), tier->GoodsList.begin(),
                                                        tier->GoodsList.end());
            }
            products.push_back(product);
        }
    }
    Products->products = products;
    if (!productList.isNull()) ProductListJson = VqJsonCompact(productList);
    return true;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
