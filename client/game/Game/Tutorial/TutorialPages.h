#pragma once

namespace VeyGame {

// Registers the tutorial overlay page with the page table; the app does it at start. Again changes
// nothing.
void RegisterTutorialPages();

}  // namespace VeyGame
