#include "FeaturePages.h"

#include "LobbyPages.h"
#include "LoginPages.h"
#include "PetPages.h"
#include "PuzzlePages.h"
#include "TutorialPages.h"

namespace VeyGame {

void RegisterFeaturePages() {
    RegisterLoginPages();
    RegisterLobbyPages();
    RegisterPetPages();
    RegisterPuzzlePages();
    RegisterTutorialPages();
}

}  // namespace VeyGame
