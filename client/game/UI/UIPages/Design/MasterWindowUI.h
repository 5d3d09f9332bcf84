#pragma once

#include "PageDesign.h"

namespace VeyGame {
class MasterWindowImpl;
}  // namespace VeyGame

// The layout binder of the master list page (page type 36).
class MasterWindowUI : public VeyGame::PageDesign<MasterWindowUI, VeyGame::MasterWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"MasterWindowUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Menu/MasterList.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
