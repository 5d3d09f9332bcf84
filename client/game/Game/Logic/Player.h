#pragma once

#include <cstdint>

namespace VeyGame {

// The player's level system. So far it holds the current stage, as the two numbers the level
// manager takes.
struct PuzzleSystem {
    std::int32_t mCurrentStage[2] = {0, 0};
};

// The signed-in player's model. So far it keeps the offset between the server's clock and the
// device's, which every countdown of the game reads through GetServerMoniTime.
class Player {
public:
    Player() : mServerOffset(0) {}
    virtual ~Player() {}

    // Stores server time minus the device's time now (seconds since 1970).
    void ComputerServerOffsetTime(std::uint64_t serverTime);
    // The server's time now: the device's time plus the stored offset (seconds since 1970).
    std::uint64_t GetServerMoniTime() const;
    // Recomputes the hearts from the server time; so far only counted.
    void ResetHeartInfo() { ++mHeartResets; }

    PuzzleSystem& GetPuzzleSystem() { return mPuzzleSystem; }

    std::int32_t mHeartResets = 0;

private:
    std::int64_t mServerOffset;
    PuzzleSystem mPuzzleSystem;
};

}  // namespace VeyGame
