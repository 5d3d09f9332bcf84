#pragma once

#include "PetWndInfo.h"

namespace VeyGame {

// What a shared page asks of the level world that opened it: its window stack. The level world's
// controller implements it and links itself to the pages it opens; a page holds it without owning
// it. Main thread only.
class LevelWorldPageHost {
public:
    // The buy shop's windows in the level world's stack (WndType values).
    static constexpr WndType kWndBuyHeart = 19;
    static constexpr WndType kWndBuyGold = 20;
    static constexpr WndType kWndBuyDiamond = 21;

    virtual ~LevelWorldPageHost() = default;

    // Back to the window under the top of the stack, to the lobby when it runs empty.
    virtual void RollBack() = 0;
    // Opens the window (push: record it on the stack).
    virtual void EnterBuyShop(WndType type, bool push) = 0;
    virtual void EnterPuzzleQA(bool push) = 0;
    virtual void EnterPuzzleAbout(bool push) = 0;
    virtual void EnterPuzzleStyleSelect(bool push) = 0;
    virtual void EnterPuzzleFeedBack(bool push) = 0;
    virtual void EnterPuzzleNetData(bool push) = 0;
};

}  // namespace VeyGame
