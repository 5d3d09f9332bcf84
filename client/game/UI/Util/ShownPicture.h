#pragma once

#include <string>

namespace VeyGame {

// ---- What a picture of the screen shows, beside the picture (the page tests' snapshots and the run
// script's shots), for the readability check and the gallery ----

// The pages shown (page type and window name, one a line) into path, after a line naming what took the
// picture ("# " and writer: a page test, a run script), so that two pictures are told apart as states of
// one test or as one state reached by two; false when it cannot be written.
bool WriteShownPages(const std::string& path, const std::string& writer);
// Every shown text, back to front as drawn: its control's name, the rect its lines are drawn in as far
// as its clip leaves it drawn (in screen pixels; a text clipped away is left out), its size as described
// and as drawn, its ink
// (r,g,b,a), the text (tabs and line breaks escaped), the window it belongs to and its state: "enabled"
// (it and the controls it lies in), "disabled" (drawn greyed) or "passing" (a passing effect's text, a
// score flying off the board for a moment), one a line after a heading line; false when it cannot be
// written.
bool WriteShownTexts(const std::string& path);

}  // namespace VeyGame
