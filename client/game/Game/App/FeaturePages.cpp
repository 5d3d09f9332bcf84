#include "FeaturePages.h"

#include "LobbyPages.h"
#include "LoginPages.h"
#include "PetPages.h"
#include "PuzzlePages.h"

namespace VeyGame {

void RegisterFeaturePages() {
    RegisterLoginPages();
    RegisterLobbyPages();
    RegisterPetPages();
    RegisterPuzzlePages();
}

}  // namespace VeyGame
