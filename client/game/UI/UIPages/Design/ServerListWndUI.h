#pragma once

#include "PageDesign.h"

namespace VeyGame {
class ServerListWnd;
}  // namespace VeyGame

// The layout binder of the server chooser (page type 7).
class ServerListWndUI : public VeyGame::PageDesign<ServerListWndUI, VeyGame::ServerListWnd> {
public:
    inline static const ZoRTTI sRTTI{"ServerListWndUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/ServerList/ServerList.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
