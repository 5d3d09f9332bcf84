#pragma once

#include <cstdint>

#include "CommonHeartDesign.h"
#include "NumberScroll.h"

namespace VeyGame {

// The gold and diamond bar (page type 21): both amounts roll to the signed-in player's values in
// at most kScrollSteps frames; its "+" buttons turn the open buy shop to its gold or diamond page.
// Built hidden; a caller that wants it calls Show(). Main thread only.
class CommonHeartImpl : public CommonHeartDesign {
public:
    static const ZoRTTI sRTTI;
    // Frames an amount takes to roll to a new value.
    static constexpr std::int32_t kScrollSteps = 20;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Each frame: follow the player's amounts, then step both rolls.
    void Update(float seconds) override;
    // The diamonds jump to the player's amount when the bar shows.
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs&) override {}
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Shows the bar with its animation and brings it to the front.
    void Show();
    using VeyWindow::Show;

    void SetCoinActionNum(std::int64_t from, std::int64_t to, std::int32_t steps);
    void SetDimondActionNum(std::int64_t from, std::int64_t to, std::int32_t steps);

    NumberScroll mCoinScroll;
    NumberScroll mDiamondScroll;
    std::int64_t mShownCoin = 0;
    std::int64_t mShownDiamond = 0;
    bool mRollStarted = false;
    bool mAutoRefresh = true;

protected:
    // The bar moves up against the top edge of the screen.
    void OnBound() override;

private:
    void CheckChanged();
    void RefreshCoin();
    void UpdateDiamod();
};

}  // namespace VeyGame
