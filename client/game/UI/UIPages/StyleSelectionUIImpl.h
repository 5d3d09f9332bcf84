#pragma once

#include "ControllerLinks.h"
#include "StyleSelectionUIDesign.h"

namespace VeyGame {

// The board-style page (page type 25). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class StyleSelectionUIImpl : public StyleSelectionUIDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"StyleSelectionUIImpl", &StyleSelectionUIDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void LoadStyleConfig() { RecordCall("LoadStyleConfig"); }
};

}  // namespace VeyGame
