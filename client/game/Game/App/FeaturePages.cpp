#include "FeaturePages.h"

#include "LobbyPages.h"
#include "LoginPages.h"
#include "PuzzlePages.h"

namespace VeyGame {

void RegisterFeaturePages() {
    RegisterLoginPages();
    RegisterLobbyPages();
    RegisterPuzzlePages();
}

}  // namespace VeyGame
