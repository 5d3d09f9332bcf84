#pragma once

#include <cstdint>

#include "WeekGameSystem.h"

namespace VeyGame {

// The player's level system. So far it holds the current stage, as the two numbers the level
// manager takes.
struct PuzzleSystem {
    std::int32_t mCurrentStage[2] = {0, 0};
};

// The signed-in player's model. So far it keeps the offset between the server's clock and the
// device's, which every countdown of the game reads through GetServerMoniTime, the PvP flag of the
// current battle, the gold and the weekly contest.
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

    // The device clock in seconds since 1970 that the server time builds on; null restores the
    // system clock. Tests hold the clock still with it.
    static void SetDeviceClock(std::int64_t (*clock)());

    // True while the current battle is a PvP battle.
    bool IsPVP() const { return mPvp; }
    void SetPVP(bool pvp) { mPvp = pvp; }
    // The player's gold, compared unsigned with prices.
    std::uint32_t& GetGold() { return mGold; }
    void SetGold(std::uint32_t gold) { mGold = gold; }
    WeekGameSystem& GetWeekGameSystem() { return mWeekGame; }

private:
    std::int64_t mServerOffset;
    PuzzleSystem mPuzzleSystem;
    bool mPvp = false;
    std::uint32_t mGold = 0;
    WeekGameSystem mWeekGame;
};

}  // namespace VeyGame
