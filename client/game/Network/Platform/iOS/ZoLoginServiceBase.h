#pragma once

#include <string>

#include "ZoVormdSocketServiceCallBack.h"

// The platform's own account log-in (password or ticket, verification codes). Every operation
// does nothing on this platform; the socket manager only pumps it.
class ZoLoginServiceBase : public ZoVormdSocketServiceCallBack {
public:
    ~ZoLoginServiceBase() override {}

    void OnAuthSuccess() override {}
    void OnAuthFailed(int code, const char* text) override {
        (void)code;
        (void)text;
    }
    using ZoVormdSocketServiceCallBack::OnAuthFailed;
    int DoUpdateSig() override { return 0; }

    virtual void Update(float dt) { (void)dt; }
    virtual void LoginWithPassword(const std::string& account, const std::string& password) {
        (void)account;
        (void)password;
    }
    virtual void LoginWithTicket(const std::string& account, const std::string& ticket) {
        (void)account;
        (void)ticket;
    }
    virtual void SendVerifyCode(const std::string& code) { (void)code; }
    virtual void RefreshVerifyCode() {}
    virtual void Cancel() {}
    virtual void Logout() {}
};
