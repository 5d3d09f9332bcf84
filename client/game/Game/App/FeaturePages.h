#pragma once

namespace VeyGame {

// Registers the pages of every feature library with the page table (the page framework registers
// its own when the page registry is made); the game does it when it makes its managers. Again
// changes nothing.
void RegisterFeaturePages();

}  // namespace VeyGame
