#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "KoVipUIDesign.h"

namespace VeyGame {

// The IM service's membership page (page type 38): the open, renew and upgrade buttons that fit the
// player's membership and super membership, and the outcome of a membership purchase, which the
// lobby controller reports, in a message box. The membership buttons start nothing here.
class KoVipUIImpl : public KoVipUIDesign, public ControllerLinks {
public:
    static const ZoRTTI sRTTI;

    KoVipUIImpl();
    ~KoVipUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The card's show animation, then the buttons for the signed-in player's flags (none signed
    // in: the buttons keep their last state).
    void OnEventShow(ZoGUIEventArgs& args) override;
    // "btn_Closed" hides the page with its animation.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    void OnOpenKoVipSuccess();
    void OnOpenKoSuperVipSuccess();
    void OnUpgradeKoVipSuccess();
    void OnOpenKoVipFail();
    void OnOpenKoSuperVipFail();
    // A failed upgrade shows nothing.
    void OnUpgradeKoVipFail();

private:
    static void ShowResult(std::int32_t text);
};

}  // namespace VeyGame
