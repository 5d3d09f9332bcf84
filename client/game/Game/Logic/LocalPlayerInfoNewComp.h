#pragma once

#include <string>

#include "LocalPlayerInfo.h"

namespace VeyGame {

// The friends' rank order: the higher score of rank kind 0 first, then the higher history score
// (0 after any other), then the smaller open id. A step is skipped when either entry lacks its
// value.
struct LocalPlayerInfoNewComp {
    // Kept for the callers that name a list; the order does not read it.
    std::string mName;

    bool operator()(const LocalPlayerInfo& a, const LocalPlayerInfo& b) const;
};

}  // namespace VeyGame
