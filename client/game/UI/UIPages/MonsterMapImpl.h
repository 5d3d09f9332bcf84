#pragma once

#include <string>

#include "MonsterMap.h"
#include "MonterAnimUtil.h"
#include "PageCallLog.h"

namespace VeyGame {

class AccountsComp;
class MainWindowComp;
class PetHomeWindowComp;

// The pet monster map (page type 46). So far it keeps its owner and shown flag, records the
// orders it gets, and its back button hands Back to the pet pages' controller when that owns it.
class MonsterMapImpl : public MonsterMap, public PageCallLog {
public:
    static const ZoRTTI sRTTI;
    // Game event: Back on the pet pages.
    static constexpr std::int32_t kGameEventPetBack = 450;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows the map for a show type.
    void ControlShow(MonsterMapShowType type);
    // Hides the map and clears its shown flag.
    void ControlHide();
    // Captures the map into the photo creator, the size of the result page's polaroid from the
    // screen's top left; false (nothing captured) without a photo creator or a polaroid.
    bool Screenshot();
    // "btn_Back": game event 450 without data to the entity manager while the pet pages own the map;
    // under the timed result it leaves the map for the score page.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    // Set by the lobby's controller when it takes the page; not owned.
    MainWindowComp* mMainWindowComp = nullptr;
    // Set by the timed result's controller while the map shows the round's pet bonus; not owned.
    AccountsComp* mAccountsComp = nullptr;
    bool mShown = false;
};

}  // namespace VeyGame
