#pragma once

namespace VeyGame {

// Registers the rows of the pages the page framework builds itself with the page table; the page
// registry does it when it is made. Again changes nothing.
void RegisterCommonPages();

}  // namespace VeyGame
