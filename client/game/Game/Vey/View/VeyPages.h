#pragma once

namespace VeyGame {

// Registers the timed round's pages with the page table: the head-up display and the developer's
// replay and archive pages. The app does it at start; again changes nothing.
void RegisterVeyPages();

}  // namespace VeyGame
