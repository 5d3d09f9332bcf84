#pragma once

namespace VeyGame {

// The friends leading each achievement; made and deleted with the player.
class AchievementLeader {
public:
    AchievementLeader() = default;
    virtual ~AchievementLeader() = default;
    AchievementLeader(const AchievementLeader&) = delete;
    AchievementLeader& operator=(const AchievementLeader&) = delete;
};

}  // namespace VeyGame
