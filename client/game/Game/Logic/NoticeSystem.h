#pragma once

namespace VeyGame {

// The server's notices; made and deleted with the player.
class NoticeSystem {
public:
    NoticeSystem() = default;
    virtual ~NoticeSystem() = default;
    NoticeSystem(const NoticeSystem&) = delete;
    NoticeSystem& operator=(const NoticeSystem&) = delete;
};

}  // namespace VeyGame
