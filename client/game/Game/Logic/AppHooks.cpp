/*
 * Holds one process-wide pointer to the registered hooks, replaced by each Register.
 */
#include "AppHooks.h"

namespace VeyGame {

namespace {
AppHooks* sAppHooks = nullptr;
}  // namespace

void AppHooks::Register(AppHooks* hooks) { sAppHooks = hooks; }

AppHooks* AppHooks::Get() { return sAppHooks; }

}  // namespace VeyGame
