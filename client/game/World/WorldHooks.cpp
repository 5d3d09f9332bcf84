/*
 * Holds one unowned pointer; a new registration replaces it, null clears it.
 */
#include "WorldHooks.h"

namespace VeyGame {

namespace {
WorldHooks* sHooks = nullptr;
}

void WorldHooks::Register(WorldHooks* hooks) { sHooks = hooks; }

WorldHooks* WorldHooks::Get() { return sHooks; }

}  // namespace VeyGame
