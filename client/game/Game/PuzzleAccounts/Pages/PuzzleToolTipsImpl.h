#pragma once

#include <cstdint>
#include <vector>

#include "PuzzleToolTipsDesign.h"

namespace VeyGame {

class PuzzleAccountsComp;

// The tool offer after a stage lost again and again (page type 172): one tool of the level props,
// drawn at random, with its name and price. Confirm takes it as the next start's item and goes to
// the level map, or opens the diamond shop when the player can neither pay nor holds one; cancel
// leaves for the level map at the end of the body's hide animation. The level result component
// owns it. Main thread only.
class PuzzleToolTipsImpl : public PuzzleToolTipsDesign {
public:
    inline static const ZoRTTI sRTTI{"PuzzleToolTipsImpl", &VeyWindow::sRTTI};
    static constexpr std::int32_t kCurrencyGold = 0;
    static constexpr std::int32_t kCurrencyDiamond = 1;

    // A listed tool: its prop row's six numbers, then its shop row's first number, currency and
    // price (none, -1, and 0 when the prop has no shop row).
    struct MyPropData {
        std::int32_t values[6] = {0, 0, 0, 0, 0, 0};
        std::int32_t shopValue1 = 0;
        std::int32_t currency = -1;
        std::int32_t price = 0;
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Whether a tool can be drawn: position 0 is never offered, so two entries at least.
    bool CanOffer() const { return mPropList.size() >= 2; }
    // Draws the tool and fills the offer; says so and draws nothing when no tool can be offered.
    void RefreshToolTipsPropUI();
    void ControlShow();
    bool IsEnoughMoneyForItem(int index) const;
    void CbOnConfirmUseTool(ZoGUIEventArgs& args);
    void CbOnCancelUseTool(ZoGUIEventArgs& args);
    void CbBuyToolShowAnimStop(ZoGUIEventArgs& args);

    PuzzleAccountsComp* mPuzzleAccountsComp = nullptr;
    std::vector<MyPropData> mPropList;
    std::int32_t mChooseIndex = 0;

private:
    // The buttons' and the body's handlers, and the tools that may be offered.
    void OnBound() override;
    void BuildPropList();
    static void LeaveForTheMap();
};

}  // namespace VeyGame
