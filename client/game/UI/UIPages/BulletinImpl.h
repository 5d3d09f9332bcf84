#pragma once

#include "ControllerLinks.h"
#include "BulletinUI.h"

namespace VeyGame {

// The announcement page (page type 35). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class BulletinImpl : public BulletinUI, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"BulletinImpl", &BulletinUI::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void AddNotice() { RecordCall("AddNotice"); }
    void Display() { RecordCall("Display"); }
};

}  // namespace VeyGame
