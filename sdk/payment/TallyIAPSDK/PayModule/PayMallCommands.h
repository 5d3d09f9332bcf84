#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseHttpResovle.h"
#include "BasePostHttp.h"
#include "GameProductModel.h"
#include "PayEntities.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// The plain part shared by "mp" and "pay_goodsinfo"; the enciphered part is the default one.
class PayMallRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    void setBody() override;
};

// "mp": the promotion levels.
class PayMpRequst : public PayMallRequest {
public:
    using PayMallRequest::PayMallRequest;
};

// Holds the promotion fields, empty lists and texts at start.
class PayMpResovle : public BasePayResovle, public MpInfo {
protected:
    bool ResovleProtocol(const Json::Value& reply) override;
};

// "pay_goodsinfo": the products and their promotion tiers.
class PayGoodsRequest : public PayMallRequest {
public:
    using PayMallRequest::PayMallRequest;
};

class PayGoodsResovle : public BasePayResovle {
public:
    std::shared_ptr<GameProductsModel> Products;
    VqText Mpjson;
    VqText ProductListJson;
    VqText Alljson;  // never filled

    // The tier of an amount among tiers sorted by threshold: the last one not above it.
    static std::shared_ptr<Utpmpinfo> tierFor(const std::vector<std::shared_ptr<Utpmpinfo>>& tiers, long long amount);
    // The bonus of an amount: by rate (rounded up from above a hundredth) or the tier's fixed text.
    static std::string bonusFor(const std::shared_ptr<Utpmpinfo>& tier, const std::string& amount);

protected:
    bool ResovleProtocol(const Json::Value& reply) override;
};

// Reads "[a,b,c]" into its pieces; false when the brackets are missing or out of order.
bool VqBracketList(const std::string& text, std::vector<std::string>* pieces);

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
