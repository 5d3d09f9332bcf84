#pragma once

#include "BaseHttpResovle.h"
#include "BasePostHttp.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// "order": opens a bill for the purchase. The plain part ends with the signature constant the
// server expects of this SDK (the "VqTallyOrderSig" setting).
class PayOrderRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    void setBody() override;
};

class PayOrderResovle : public BasePayResovle {
public:
    VqText Billno;

protected:
    bool ResovleProtocol(const Json::Value& reply) override;
};

// "provide": delivers a purchase's receipt for its bill.
class PayProvideRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    void setBody() override;
};

class PayProvideResovle : public BasePayResovle {};

// "get_username": the store's application user name of the player.
class PayGetusernameRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    bool EncryptBody() override;
};

class PayGetusernameResovle : public BasePayResovle {
public:
    VqText Application;

protected:
    bool ResovleProtocol(const Json::Value& reply) override;
};

// "check": delivers a restored purchase again.
class PayCheckRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    void setBody() override;
    bool EncryptBody() override;
};

class PayCheckResovle : public BasePayResovle {};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
