#pragma once

#include <cstdint>
#include <string>

#include "CpCardGiftDesign.h"

namespace VeyGame {

class MainWindowComp;

// The chat service's card gift page (page type 43): one of the lobby's start-up prompts. It shows
// the granted amount, animates its award panel in and, closed, hands on to the next prompt.
class CpCardGiftImpl : public CpCardGiftDesign {
public:
    inline static const ZoRTTI sRTTI{"CpCardGiftImpl", &VeyWindow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Starts the award panel's animation on the second update after SetGiftMoney.
    void Update(float seconds) override;
    // btn_close once the award panel has started and stands still.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the page for an amount and rewinds its animation.
    void SetGiftMoney(int amount);
    // "+" and the amount with "," between groups of three digits.
    static std::string AmountText(int amount);

    // The lobby controller, not owned.
    MainWindowComp* mMainWindowComp = nullptr;
    std::int32_t mFrameCount = 0;
};

}  // namespace VeyGame
