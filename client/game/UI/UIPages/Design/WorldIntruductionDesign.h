#pragma once

#include "PageDesign.h"

class ZoGUIPicture;

namespace VeyGame {
class WorldIntruductionImpl;
}  // namespace VeyGame

// The layout binder of the opening world introduction (page type 55).
class WorldIntruductionDesign : public VeyGame::PageDesign<WorldIntruductionDesign, VeyGame::WorldIntruductionImpl> {
public:
    inline static const ZoRTTI sRTTI{"WorldIntruductionDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/OP.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The fitting, then the opening picture (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPicture* pic_op_anim = nullptr;
};
