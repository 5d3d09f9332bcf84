#pragma once

#include "Core/Singleton.h"
#include "Core/Updater.h"

namespace VeyGame {

// The current world: resetting it removes every entity and hides every page.
class World : public Talum::Updater, public Talum::Singleton<World> {
public:
    void Reset();
    void Update(float) override {}
};

}  // namespace VeyGame
