#pragma once

#include "ControllerLinks.h"
#include "GetMedalDesign.h"

namespace VeyGame {

class AccountsComp;

// The weekly medal page (page type 15). So far it keeps the controllers it reports to, records the
// orders it gets, and its confirm button hands back to the timed result's controller when that
// shows it; its other controls come with its layout.
class GetMedalImpl : public GetMedalDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"GetMedalImpl", &GetMedalDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Prepares the page for the lobby and remembers its controller; null detaches.
    void AttachMainWindow(MainWindowComp* lobby) {
        mMainWindowComp = lobby;
        RecordCall("AttachMainWindow", lobby != nullptr);
    }
    // Prepares the page for the timed result and remembers its controller; null detaches.
    void AttachUIAccounts(AccountsComp* accounts) {
        mAccountsComp = accounts;
        RecordCall("AttachUIAccounts", accounts != nullptr);
    }
    void SetMedalInfo(int grade) { RecordCall("SetMedalInfo", grade); }
    // The confirm button: OutGetMedalPage of the timed result's controller (GetMedalImpl.cpp).
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Set while the timed result shows the page; not owned.
    AccountsComp* mAccountsComp = nullptr;
};

}  // namespace VeyGame
