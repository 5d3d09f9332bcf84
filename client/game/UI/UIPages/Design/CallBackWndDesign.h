#pragma once

#include "PageDesign.h"

namespace VeyGame {
class CallBackWindowImpl;
}  // namespace VeyGame

// The layout binder of the recall-friends window (page type 56).
class CallBackWndDesign : public VeyGame::PageDesign<CallBackWndDesign, VeyGame::CallBackWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"CallBackWndDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_Return.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
