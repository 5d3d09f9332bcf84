#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a run script's "front" and "back" steps look at once a page is reached: which page is in
// front, whether a finger can press anything on it, whether the currency bar shows what the
// player model holds, and whether its texts read as a player should see them.

// One rule a reached page failed: the rule's short name ("front", "close", "dead-end",
// "currency", "texts", "overflow") and what is wrong.
struct TourProblem {
    std::string rule;
    std::string detail;
};

// The front-most page a player sees: the shown message box ("box"), else the first shown page of
// the registry in the desktop's order (front first), passing over the pages that lie beside every
// page (the currency bar, the lobby's backdrop and news ticker, level mode's head and foot bars,
// the timed round's effects). Its registry type, or 0 for the box; false when no page is shown.
bool TourFrontPage(int32_t* type, std::string* name);

// Whether the page in front is the one named (a type, or 0 with a window name, or "box"), still
// or moving, and a finger can press a control on it. Empty when all holds; else the problem, with
// rule "front" (or returnRule when given, for a page returned to) or "dead-end".
std::vector<TourProblem> TourFrontProblems(int32_t type, const std::string& name, bool box,
                                           const std::string& returnRule);
// Whether the page in front (or the box) or one of its parents, or any other shown page, still moves
// in or out.
bool TourFrontMoving();
// The currency bars and the score shop, when shown, against the player model: hearts, gold,
// diamonds and the shop score as the model holds them. Empty when they agree or none is shown.
std::vector<TourProblem> TourCurrencyProblems();
// The shown labels of the page in front (the box's panel for a box): stray format marks ("@",
// "$s$", "%s", "%d"), a negative maximum ("1 / -1"), a count of one with a plural noun ("1 days"),
// and text running past its control as the label's font measures it.
std::vector<TourProblem> TourTextProblems();
// "gold G diamonds D hearts H score S" as the player model holds them; empty before the log-in.
std::string TourModelLine();
// A page's name for messages: "TYPE (WINDOW)", "box" for the message box.
std::string TourPageName(int32_t type, const std::string& name);
