#pragma once

#include "ControllerLinks.h"
#include "ServerListWndUI.h"

namespace VeyGame {

class ServerListComp;

// The server chooser (page type 7). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class ServerListWnd : public ServerListWndUI, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"ServerListWnd", &ServerListWndUI::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The server list scene that shows the page; not owned.
    ServerListComp* mOwner = nullptr;
};

}  // namespace VeyGame
