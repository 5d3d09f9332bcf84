#pragma once

// A step of the PvP page tests on the fake server.

#include "GameNetHandlerCore.h"

namespace PageTest {

// Asks for the first PvP rank page. The PvP lists bring the page that holds the player, but the
// sample's challenge rivals stand on the first page, and a challenge row shows only a player some
// rank page brought.
inline void AskFirstPvpRankPage() {
    constexpr unsigned kPvpPageRankKind = 7;
    if (VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance()) hub->ReqPVPRank(kPvpPageRankKind, 0);
}

}  // namespace PageTest
