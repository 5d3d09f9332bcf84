#pragma once

namespace VeyGame {

// Registers the share page's row with the page table; the app does it at start. Again changes
// nothing.
void RegisterSharePages();

}  // namespace VeyGame
