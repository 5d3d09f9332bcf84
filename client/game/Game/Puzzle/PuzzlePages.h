#pragma once

namespace VeyGame {

// Registers the level mode's pages with the page table: the level maps and the scrolling map, the
// world overview, the bars, the maps' pop-ups, the stage start's pages, the head-up display, the
// level result's pages and the timed round's rank-up and level-up pages. The app does it at start;
// again changes nothing.
void RegisterPuzzlePages();

}  // namespace VeyGame
