#pragma once

#include "PageDesign.h"

namespace VeyGame {
class MainWindow;
}  // namespace VeyGame

// The layout binder of the lobby page (page type 6).
class MainWindowUI : public VeyGame::PageDesign<MainWindowUI, VeyGame::MainWindow> {
public:
    inline static const ZoRTTI sRTTI{"MainWindowUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/MainWindow.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
