/*
 * Runs the eight page groups' own registration functions in turn, keeping no state and reporting
 * no result.
 */
#include "FeaturePages.h"

#include "LobbyPages.h"
#include "LoginPages.h"
#include "PetPages.h"
#include "PuzzlePages.h"
#include "SharePages.h"
#include "SharedPages.h"
#include "TutorialPages.h"
#include "VeyPages.h"

namespace VeyGame {

void RegisterFeaturePages() {
    RegisterLoginPages();
    RegisterLobbyPages();
    RegisterPetPages();
    RegisterPuzzlePages();
    RegisterVeyPages();
    RegisterTutorialPages();
    RegisterSharePages();
    // Not a repeat of the call above: the names differ by one letter.
    RegisterSharedPages();
}

}  // namespace VeyGame
