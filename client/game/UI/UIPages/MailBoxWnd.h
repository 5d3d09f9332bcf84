#pragma once

#include <cstdint>

#include "KestrelWindow.h"

namespace VeyGame {

// The mailbox page (page type 18). So far it only takes the order to stop waiting for mail
// lists; its lists come with the page's layout.
class MailBoxWnd : public KestrelWindow {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Stops the page's wait for a mail list (at log-out).
    void ClearLoading() { ++mClearLoadingCalls; }

    std::int32_t mClearLoadingCalls = 0;
};

}  // namespace VeyGame
