#pragma once

#include <cstdint>
#include <string>

#include "JqInterfaceImpl.h"

// The guest back-end (platform 5): an identity the platform server issues to the device, without
// any app switch. Its app id is "G_" and "KoAppID", or "CpAppID" when there is no IM app id.
class GuestInterface : public JqInterfaceImpl {
public:
    GuestInterface();

    // Logs in with the stored guest id, or registers when there is none; the mask is not used.
    void doAuth(uint32_t permission) override;
    // Stores a finished guest log-in, keeps the guest identity and asks for the pf update, whose
    // reply tells the game.
    void saveLoginInfo(const LoginRet& ret) override;

    // The server's answer to a guest command: id, token and expiry (seconds since 1970).
    void guestDidLogin(const std::string& guestId, const std::string& token, int64_t expiration);
    // Failure notices (1001 cancelled, else 1002; 1003 without network), reported as platform 5.
    void corvaneDidNotLogin(bool cancelled);
    void corvaneDidNotNetWork();
    void corvaneDidLogout();
};
