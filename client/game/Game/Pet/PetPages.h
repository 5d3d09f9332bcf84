#pragma once

namespace VeyGame {

// Registers the pet pages the pet controller drives (home, synthesis, handbook, summon, overview,
// detail, skills and shield) with the page table; the app does it at start. Again changes nothing.
void RegisterPetPages();

}  // namespace VeyGame
