#pragma once

namespace VeyGame {

// Registers the pages of the lobby's library with the page table: the lobby with its ranks, prompts,
// profiles, PvP pages and master list, the weekly contest's pages, the server chooser and the
// opening introduction. The app does it at start; again changes nothing.
void RegisterLobbyPages();

}  // namespace VeyGame
