#pragma once

namespace VeyGame {

class PetHomeWindowComp;

// Holds the pet pages' controller it is made with, and nothing else; the controller owns it.
class PetHomeJumpCtr {
public:
    explicit PetHomeJumpCtr(PetHomeWindowComp* controller) : mController(controller) {}

    // Not owned.
    PetHomeWindowComp* mController;
};

}  // namespace VeyGame
