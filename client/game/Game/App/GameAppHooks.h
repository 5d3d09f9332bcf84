#pragma once

#include <string>

#include "AppHooks.h"

namespace VeyGame {

// The app's answers to what the game's logic asks at sign-in and log-out: the game object's
// version and world loader, the store control, the payment bridge and the tutorial runner. The
// game object registers the one instance when it is made and takes it back when it goes.
class GameAppHooks : public AppHooks {
public:
    static GameAppHooks& Instance();

    std::string Version() const override;
    void SignedIn() override;
    void ClearPayments() override;
    void ReturnToLogin() override;
};

}  // namespace VeyGame
