#pragma once

namespace VeyGame {

// Registers the shared pages' rows with the page table and their side of what the logic asks of
// the pages (GamePageHooks); the game object does it when it makes the page registry. Again
// changes nothing.
void RegisterSharedPages();

}  // namespace VeyGame
