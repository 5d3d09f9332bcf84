#pragma once

namespace VeyGame {

class MainWindowComp;
class PuzzleWindowComp;

// What a page that the scene controllers drive keeps of them: the lobby's controller and the
// level map's controller it reports its buttons and closing to (none owned, null when none).
class ControllerLinks {
public:
    MainWindowComp* mMainWindowComp = nullptr;
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;
};

}  // namespace VeyGame
