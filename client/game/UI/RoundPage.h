#pragma once

namespace VeyGame {

// What the timed round's rules and count-downs ask of the round's page: the keep-life offer, the
// colour tool's effect and the bars of the timers. The round's head-up display implements it; the
// rules and timers reach it through Find, so that they include no page. Main thread only.
class RoundPage {
public:
    virtual ~RoundPage() = default;

    // ---- Keep-life offer ----
    // The face-change offer, free or for price diamonds.
    virtual void ShowChangeFaceTips(bool free, int price) = 0;
    // The offer of seconds more for price diamonds.
    virtual void ShowAddTimeTips(int price, int seconds) = 0;
    virtual void HideKeepLifeTips() = 0;
    // The way to the shop when the player lacks the diamonds.
    virtual void ShowShopGuide() = 0;
    virtual void ShowDiamondWarning() = 0;
    // The life bought.
    virtual void PlayLifeKeepedAni() = 0;

    // The colour-changing tool's effect over the board.
    virtual void ShowChangeColorToolsUIEffect() = 0;

    // ---- Timer bars: remaining in seconds, fraction of the timer left (0 to 1) ----
    virtual void RefreshComboTime(float remaining, float fraction) = 0;
    virtual void RefreshSuperTime(float remaining, float fraction) = 0;
    virtual void RefreshPromptTime(float remaining, float fraction) = 0;
    // The combo counts back to zero and the super mode's lights off: the combo timer has run out.
    virtual void InitSuperModeLight() = 0;

    // The round's page when the page registry holds it, else null; never builds the page. Not
    // owned: the desktop owns the page.
    static RoundPage* Find();
};

}  // namespace VeyGame
