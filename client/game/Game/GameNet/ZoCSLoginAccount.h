#pragma once

#include <cstdint>
#include <string>

// The platform account the account log-in (kCmdAccountLoginReq) speaks for: its platform, channel and tokens
// go out with the log-in, and an accepted log-in's renewed tokens come back to it. The session sits
// below the platform bridge and reaches it only through this interface; the bridge registers itself
// in ZoCSSocketService::sLoginAccount. Main thread only.
class ZoCSLoginAccount {
public:
    // The tokens the log-in and its reply carry, in their order there.
    enum Slot { kSlot1, kSlot2, kAccess, kPay, kSlotCount };
    struct Token {
        std::string text;
        std::int32_t time = 0;  // issue time, seconds
    };

    virtual ~ZoCSLoginAccount() = default;

    // The platform kind of the current log-in (1 the chat service, 5 the guest log-in).
    virtual std::int32_t Platform() = 0;
    virtual std::uint32_t ChannelId() = 0;
    virtual Token GetToken(Slot slot) = 0;
    // An accepted log-in: the open id it was made for, the renewed tokens by slot, the platform
    // account's value and the sharing switch.
    virtual void AcceptLogin(const std::string& openId, const Token (&renewed)[kSlotCount], std::int32_t accountValue,
                             bool shareEnabled) = 0;
    // Ends the platform log-in (refusals that end it).
    virtual void Logout() = 0;
};
