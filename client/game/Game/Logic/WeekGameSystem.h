#pragma once

#include <cstdint>

namespace VeyGame {

// The player's weekly contest. So far it holds what the server's opening-time notification sets.
class WeekGameSystem {
public:
    // The opening window, seconds since 1970.
    void SetOpenDuration(std::uint64_t start, std::uint64_t end) {
        mOpenStart = start;
        mOpenEnd = end;
    }
    std::uint64_t GetOpenStart() const { return mOpenStart; }
    std::uint64_t GetOpenEnd() const { return mOpenEnd; }

    void SetWeekGameId(std::uint32_t id) { mWeekGameId = id; }
    std::uint32_t GetWeekGameId() const { return mWeekGameId; }
    void SetMaxStageId(std::uint32_t id) { mMaxStageId = id; }
    std::uint32_t GetMaxStageId() const { return mMaxStageId; }

private:
    std::uint64_t mOpenStart = 0;
    std::uint64_t mOpenEnd = 0;
    std::uint32_t mWeekGameId = 0;
    std::uint32_t mMaxStageId = 0;
};

}  // namespace VeyGame
