#pragma once

#include <string>

#include "BaseHttpResovle.h"
#include "BasePostHttp.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// Asks for new session keys: a new pay key under the secret key ("crypto", KeyType 1), or a new
// pair under the base key ("secret", KeyType 0). The cipher key inside the body and the ECB form
// are the payment server's format.
class PayChangeKeyRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    void setBody() override;
    bool EncryptBody() override;
    std::string cipherKey() const override;
};

// Reads "key_info": the new keys, enciphered under the key the request used.
class PayChangeKeyResovle : public BasePayResovle {
public:
    std::string secKey;
    std::string payKey;
    std::string payKeyTime;

protected:
    bool ResovleProtocol(const Json::Value& reply) override;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
