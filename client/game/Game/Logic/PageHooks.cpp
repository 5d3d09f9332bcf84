/*
 * Keeps one program-wide hooks pointer; a later Register replaces the earlier one.
 */
#include "PageHooks.h"

namespace VeyGame {

namespace {
PageHooks* sHooks = nullptr;
}  // namespace

void PageHooks::Register(PageHooks* hooks) { sHooks = hooks; }

PageHooks* PageHooks::Get() { return sHooks; }

}  // namespace VeyGame
