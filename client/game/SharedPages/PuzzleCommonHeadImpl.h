#pragma once

#include <cstdint>

#include "NumberScroll.h"
#include "PuzzleCommonHeadDesign.h"
#include "ZoVector2.h"

namespace VeyGame {

class LevelWorldPageHost;
class LobbyPageHost;
class PetHomePageHost;
class RoundResultPageHost;

// The top bar of the level-mode pages (page type 160), shared with the lobby, the pet pages and the
// timed round's result: hearts (or an activity's coins), gold and diamonds with their "+" buttons.
// Gold and diamonds roll to the player's values; the owner decides where a "+" leads. Built once,
// then only shown and hidden; it updates every frame, hidden or not. Main thread only.
class PuzzleCommonHeadImpl : public PuzzleCommonHeadDesign {
public:
    static const ZoRTTI sRTTI;
    // Steps of a rolling change (two thirds of a second at 30 frames a second).
    static constexpr std::int32_t kScrollSteps = 20;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The counters and the hearts, after the base update.
    void Update(float seconds) override;
    // With a player, brings the bar to the front and sets the diamond counter without its effect.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // The button sound, then the "+" buttons by owner.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs&) override {}

    // Stores the activity id (0 the normal world), shows the bar and brings it to the front.
    void ControlShow(std::int32_t activityId);
    void ControlShowButNotBringToFront(std::int32_t activityId);
    void ControlHide();
    // Shows the three "+" buttons and makes them pressable.
    void ShowBuyButtons();
    // Enables or disables the three "+" buttons.
    void SetHeartButton(bool enabled);
    // Where flying hearts land: the absolute position of lab_Fuheart1, in pixels.
    ZoVector2 GetHeartPos() const;
    // The screen row, in pixels, where the bar's band ends: what the pages below it must keep clear.
    float GetBarBottom() const;
    // Start a rolling change of the gold or diamond counter (amounts 0 to 4294967295).
    void SetCoinActionNum(std::int64_t from, std::int64_t to, std::int32_t steps);
    void SetDimondActionNum(std::int64_t from, std::int64_t to, std::int32_t steps);

    // The owners, none owned; whoever takes the bar over sets its own and clears the others.
    LevelWorldPageHost* mPuzzleWindowComp = nullptr;
    PetHomePageHost* mPetHomeWindowComp = nullptr;
    LobbyPageHost* mMainWindowComp = nullptr;
    RoundResultPageHost* mAccountsComp = nullptr;

    NumberScroll mCoinScroll;
    NumberScroll mDiamondScroll;
    // The values the counters were last sent towards.
    std::int64_t mShownCoin = 0;
    std::int64_t mShownDiamond = 0;
    bool mCountersPrimed = false;
    // Cleared by the lobby while a timed round starts, so that the spent cost does not roll.
    bool mTrackPlayerValues = true;
    // The activity whose map is shown; 0 the normal world.
    std::int32_t mActivityId = 0;

private:
    // Moves the bar to the screen's top edge.
    void OnBound() override;
    void CheckChanged();
    void RefreshCoin();
    void UpdateDiamod();
    void RefreshHeartStatus();
    // Opens the shop page for a "+" button: its level-mode page (19 to 21) and lobby show type.
    void BuyFor(std::int32_t page, std::int32_t showType);
};

}  // namespace VeyGame
