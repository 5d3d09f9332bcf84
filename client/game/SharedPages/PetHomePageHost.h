#pragma once

#include "PetWndInfo.h"

namespace VeyGame {

// What a shared page asks of the pet pages' controller that opened it: its back stack and the buy
// shop over it. The controller implements it and links itself to the pages it opens; a page holds
// it without owning it. Main thread only.
class PetHomePageHost {
public:
    virtual ~PetHomePageHost() = default;

    // Back to the pet page under the top of the stack.
    virtual void RollBack() = 0;
    // Opens the buy shop on the level world's tab (push: record it on the stack).
    virtual void EnterPuzzleBuyShop(WndType tab, bool push) = 0;
};

}  // namespace VeyGame
