#pragma once

namespace VeyGame {

// Registers the log-in scene's pages (the start-up logo, the update prompt and the log-in) with the
// page table; the app does it at start. Again changes nothing.
void RegisterLoginPages();

}  // namespace VeyGame
