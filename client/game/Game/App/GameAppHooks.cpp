/*
 * Answers the game logic's sign-in and log-out requests by forwarding them to the store, payment
 * bridge, tutorial and world loader.
 */
#include "GameAppHooks.h"

#include "CIapControl.h"
#include "CvPayUtil.h"
#include "Game.h"
#include "VeyTutorial.h"
#include "WorldLoader.h"

namespace VeyGame {

GameAppHooks& GameAppHooks::Instance() {
    static GameAppHooks hooks;
    return hooks;
}

std::string GameAppHooks::Version() const { return Game::self != nullptr ? Game::self->GetVersion() : std::string(); }

void GameAppHooks::SignedIn() {
    CIapControl* store = CIapControl::getInstance();
    store->initIapContext();
    store->RequesetProductList(false);
}

// The bridge is fetched only if it already exists; otherwise there is nothing to clear.
void GameAppHooks::ClearPayments() {
    if (CvPayUtil::Exists()) CvPayUtil::GetIns()->Clear();
}

void GameAppHooks::ReturnToLogin() {
    // The running tutorial action is cleared before the world it belongs to is replaced.
    if (VeyTutorial::self != nullptr) VeyTutorial::self->ClearRunningAction();
    if (Game::self != nullptr && Game::self->GetWorldLoader() != nullptr)
        Game::self->GetWorldLoader()->Load(LOAD_LOGIN, true);
}

}  // namespace VeyGame
