#pragma once

#include <string>

// The platform's own account log-in (password or ticket, verification codes). Every operation
// does nothing on this platform; the socket manager only pumps it.
class ZoLoginServiceBase {
public:
    virtual ~ZoLoginServiceBase() {}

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
