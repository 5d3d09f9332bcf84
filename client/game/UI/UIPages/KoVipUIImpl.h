#pragma once

#include "ControllerLinks.h"
#include "KoVipUIDesign.h"

namespace VeyGame {

// The IM service's membership page (page type 38). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class KoVipUIImpl : public KoVipUIDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"KoVipUIImpl", &KoVipUIDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnOpenKoVipSuccess() { RecordCall("OnOpenKoVipSuccess"); }
    void OnOpenKoSuperVipSuccess() { RecordCall("OnOpenKoSuperVipSuccess"); }
    void OnUpgradeKoVipSuccess() { RecordCall("OnUpgradeKoVipSuccess"); }
    void OnOpenKoVipFail() { RecordCall("OnOpenKoVipFail"); }
    void OnOpenKoSuperVipFail() { RecordCall("OnOpenKoSuperVipFail"); }
    void OnUpgradeKoVipFail() { RecordCall("OnUpgradeKoVipFail"); }
};

}  // namespace VeyGame
