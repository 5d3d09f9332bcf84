#pragma once

#include "Core/Singleton.h"
#include "Core/Updater.h"

namespace VeyGame {

// The current world: resetting it removes every entity and hides every page.
class World : public Talum::Updater, public Talum::Singleton<World> {
public:
    void Reset();
    void Update(float) override {}

    // Hides every page; registered by the page registry, which sits above the world (unset, a
    // reset hides nothing).
    static void (*sHidePages)();
};

}  // namespace VeyGame
