#pragma once

#include <cstdint>
#include <string>

#include "ShareUIDesign.h"

namespace VeyGame {

// The share dialog, offered when the logged-in platform cannot send photos. So far it keeps what
// it was asked to share.
class ShareUIImpl : public ShareUIDesign {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Fills the page for shareId and text; the caller shows it.
    void Share(int shareId, const std::string& text, bool flag) {
        mShareId = shareId;
        mText = text;
        mFlag = flag;
    }

    std::int32_t mShareId = 0;
    std::string mText;
    bool mFlag = false;
};

}  // namespace VeyGame
