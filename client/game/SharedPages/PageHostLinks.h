#pragma once

namespace VeyGame {

class LevelWorldPageHost;
class LobbyPageHost;

// What a shared page that the lobby or the level world opens keeps of its opener: the host it
// reports its buttons and closing to (none owned, null when none).
class PageHostLinks {
public:
    LobbyPageHost* mMainWindowComp = nullptr;
    LevelWorldPageHost* mPuzzleWindowComp = nullptr;
};

}  // namespace VeyGame
