#include "RequestInfo.h"

namespace Corvane {
namespace Tally {
namespace IAP {

RequestInfo::RequestInfo(const std::string& openId, const std::string& openKey, const std::string& sessionId,
                         const std::string& sessionType, const std::string& pf, const std::string& pfKey,
                         const std::string& productId, int productType, const std::string& payItem)
    : Openid(openId),
      OpenKey(openKey),
      Session_id(sessionId),
      Session_type(sessionType),
      Pf(pf),
      Pfkey(pfKey),
      Productid(productId),
      ProductType(productType),
      Payitem(payItem) {}

bool RequestInfo::isEqual(const RequestInfo& other) const {
    if (Receipt) return other.Receipt && *Receipt == *other.Receipt;
    return !other.Receipt && RequestKey == other.RequestKey;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
