#pragma once

namespace VeyGame {

// One line of daily quests; the player keeps lines 0 and 1.
class DailyQuest {
public:
    // Binds the object to its quest line.
    void Init(int line) { mLine = line; }
    int GetLine() const { return mLine; }

private:
    int mLine = 0;
};

}  // namespace VeyGame
