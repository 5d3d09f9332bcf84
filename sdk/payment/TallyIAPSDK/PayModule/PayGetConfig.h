#pragma once

#include "BaseHttpResovle.h"
#include "BasePostHttp.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// "pay_get_config": the purchase's settings, answered enciphered under the pay key.
class PayGetConfigRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    void setBody() override;
    bool EncryptBody() override;
};

// Deciphers "encrypt_msg" ("<hex>_<length>") into the global settings: the channel path, the
// service type and code, the quantity and the order URL's HTTPS use. A reply that cannot be read
// is error 1000001.
class PayGetConfigResolve : public BasePayResovle {
protected:
    bool ResovleProtocol(const Json::Value& reply) override;

private:
    bool fail();
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
