#pragma once

namespace VeyGame {

// Activity points and gift boxes; made and deleted with the player.
class ActivitySystem {
public:
    ActivitySystem() = default;
    virtual ~ActivitySystem() = default;
    ActivitySystem(const ActivitySystem&) = delete;
    ActivitySystem& operator=(const ActivitySystem&) = delete;
};

}  // namespace VeyGame
