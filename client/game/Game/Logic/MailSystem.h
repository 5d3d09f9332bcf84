#pragma once

namespace VeyGame {

// The player's mail box; made and deleted with the player.
class MailSystem {
public:
    MailSystem() = default;
    virtual ~MailSystem() = default;
    MailSystem(const MailSystem&) = delete;
    MailSystem& operator=(const MailSystem&) = delete;
};

}  // namespace VeyGame
