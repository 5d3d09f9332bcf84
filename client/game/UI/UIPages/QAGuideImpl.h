#pragma once

#include "ControllerLinks.h"
#include "QAGuideDesign.h"

namespace VeyGame {

// The help page (page type 24). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class QAGuideImpl : public QAGuideDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"QAGuideImpl", &QAGuideDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SetShowIndex(int question) { RecordCall("SetShowIndex", question); }
};

}  // namespace VeyGame
