#pragma once

#include "PageDesign.h"

namespace VeyGame {
class MailBoxWnd;
}  // namespace VeyGame

// The layout binder of the mailbox (page type 18).
class MailBoxWindowUI : public VeyGame::PageDesign<MailBoxWindowUI, VeyGame::MailBoxWnd> {
public:
    inline static const ZoRTTI sRTTI{"MailBoxWindowUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_MailBox.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
