#pragma once

namespace VeyGame {

// Registers the level mode's pages (its head-up display) with the page table; the app does it at
// start. Again changes nothing.
void RegisterPuzzlePages();

}  // namespace VeyGame
