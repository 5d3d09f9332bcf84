#pragma once

#include "ControllerLinks.h"
#include "MasterWindowUI.h"

namespace VeyGame {

// The master list page (page type 36). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class MasterWindowImpl : public MasterWindowUI, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"MasterWindowImpl", &MasterWindowUI::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};

}  // namespace VeyGame
