#pragma once

#include "PageDesign.h"

namespace VeyGame {
class TutorialUIImpl;
}  // namespace VeyGame

namespace VeyGame {

// The layout binder of the tutorial overlay (page type 30).
class TutorialUIDesign : public PageDesign<TutorialUIDesign, TutorialUIImpl> {
public:
    inline static const ZoRTTI sRTTI{"TutorialUIDesign", &VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/NewbieGuide.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};

}  // namespace VeyGame
