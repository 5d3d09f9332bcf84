#pragma once

#include "ControllerLinks.h"
#include "VeyGameSettingUIDesign.h"

namespace VeyGame {

// The settings page (page type 10). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class VeyGameSettingUIImpl : public VeyGameSettingUIDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"VeyGameSettingUIImpl", &VeyGameSettingUIDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void LoadSettingConfig() { RecordCall("LoadSettingConfig"); }
    void SettingShowPlay() { RecordCall("SettingShowPlay"); }
};

}  // namespace VeyGame
