#pragma once

#include <memory>
#include <string>

#include <json/value.h>

#include "VqEncryptorAES.h"
#include "VqGlobalInfoManager.h"

class StoreTransaction;

namespace Corvane {
namespace Tally {
namespace IAP {

// The values of one payment-server request. Texts that are sent "only when present" are optional.
class RequestInfo {
public:
    RequestInfo() = default;
    RequestInfo(const std::string& openId, const std::string& openKey, const std::string& sessionId,
                const std::string& sessionType, const std::string& pf, const std::string& pfKey,
                const std::string& productId, int productType, const std::string& payItem);
    virtual ~RequestInfo() = default;

    std::string Url;
    std::string RequestKey;
    std::string Openid;
    std::string OpenKey;
    std::string Session_id;
    std::string Session_type;
    VqText Pf;
    VqText Pfkey;
    double Ts = 0.0;
    std::string Appid;
    VqText Productid;
    int ProductType = 0;
    VqText Payitem;
    std::shared_ptr<const VqBytes> Receipt;  // the store's receipt text, shared
    VqText Billno;
    VqText Amt;
    int KeyType = 0;        // change-key command: 0 a new secret and pay key, 1 a new pay key
    int ChangeKeyType = 0;  // reason of a key change; reported, never sent
    VqText CurrencyType;
    int Quantity() const { return 1; }
    VqText From;
    VqText Zoneid;
    bool IsChangeKey = false;  // a change-key command that is already the retry of a failed one
    bool IsDepositGameCoin = false;
    VqText VarItem;
    VqText ApplicationUserName;
    std::shared_ptr<StoreTransaction> SkpaymentTransaction;  // held, never sent
    std::string ProductIdentifier;                           // the store product's id; held, never sent
    bool IsUi = false;
    bool isReprovide = false;
    Json::Value context;  // held; the device-information upload sends its texts

    // Equal when both carry the same receipt bytes, or when neither has one and the keys match.
    bool isEqual(const RequestInfo& other) const;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
