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
    static constexpr std::int32_t kScrollSteps = 20;
    // Game event: the button sound.
    static constexpr std::int32_t kEventButtonSound = 298;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Binds, then moves the bar to the screen's top edge.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The rolling numbers, after the base update.
    void Update(float seconds) override;
    // With a player, the diamond label jumps to the current amount.
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs&) override {}
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Shows the bar with its animation and brings it to the front.
    void Show();
    using CommonHeartDesign::Show;

    void SetCoinActionNum(std::int32_t from, std::int32_t to, std::int32_t steps);
    void SetDimondActionNum(std::int32_t from, std::int32_t to, std::int32_t steps);

    NumberScroll mCoinScroll;
    NumberScroll mDiamondScroll;
    std::int32_t mShownCoin = 0;
    std::int32_t mShownDiamond = 0;
    bool mRollStarted = false;
    bool mAutoRefresh = true;

private:
    void CheckChanged();
    void RefreshCoin();
    void UpdateDiamod();
};

}  // namespace VeyGame
