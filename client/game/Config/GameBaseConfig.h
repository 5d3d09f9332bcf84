#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VeyGame {

// The one-row game base table ("C_GameConfig.bin"): web addresses, the contact text, the avatar
// cache lifetime, the tutorial overlay value and the waiting times of the log-in retry.
class GameBaseConfig {
public:
    static constexpr int kTextCount = 10;

    GameBaseConfig();

    // Each record overwrites every field (the last record stands); then the avatar manager's
    // cache lifetime is set from the lifetime, whether or not a record was read. Always true.
    bool LoadCfg(const char* path);
    // 0 when n <= 0 or there are no waiting times; else the entry at min(n, count) - 1.
    std::int32_t GetWaitingTime(std::int32_t n) const;

    float GetAvatarLifetime() const { return mAvatarLifetime; }
    // Text 1 to 10 (empty outside).
    const std::string& GetText(int n) const;
    float GetTutorialValue() const { return mTutorialValue; }
    const std::vector<std::int32_t>& GetWaitingTimes() const { return mWaitingTimes; }

private:
    float mAvatarLifetime;  // seconds
    std::string mTexts[kTextCount];
    std::int32_t mUnused;
    float mTutorialValue;
    std::vector<std::int32_t> mWaitingTimes;
};

}  // namespace VeyGame
