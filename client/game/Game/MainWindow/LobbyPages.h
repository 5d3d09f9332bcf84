#pragma once

namespace VeyGame {

// Registers the lobby's pages (the lobby, its ranks and master list, a nearby player's profile and the
// weekly contest's pages) with the page table; the app does it at start. Again changes nothing.
void RegisterLobbyPages();

}  // namespace VeyGame
