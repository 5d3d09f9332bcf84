#pragma once

#include <string>

namespace VeyGame {

// What the game's logic asks of the app above it at sign-in and log-out: the app implements it and
// registers it when it makes the game object, so that the logic links neither the game object, the
// store control nor the tutorial runner. With none registered nothing happens and the version is
// empty. Main thread only.
class AppHooks {
public:
    virtual ~AppHooks() = default;

    // The game's version text, as the server's per-version configurations name it.
    virtual std::string Version() const = 0;
    // Signed in to the game server: the store opens and asks for its product list.
    virtual void SignedIn() = 0;
    // The payment bridge forgets the signed-out player's orders.
    virtual void ClearPayments() = 0;
    // The log-out ends: the tutorial's running action stops and the log-in world loads.
    virtual void ReturnToLogin() = 0;

    // The registered hooks (not owned), or null for none.
    static void Register(AppHooks* hooks);
    static AppHooks* Get();
};

}  // namespace VeyGame
