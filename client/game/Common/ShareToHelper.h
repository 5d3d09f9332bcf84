#pragma once

#include <string>

namespace VeyGame {

// Shares a moment from the result, medal, achievement and activity pages: the photo creator's
// last photo with a share message's text goes to the chat or IM service through the platform
// bridge, and every share is reported to the game server. Static only; main thread only.
class ShareToHelper {
public:
    ShareToHelper() = delete;

    // To a chat-service friend (toFriend, with the message's tag text) or the friends feed (its
    // spare text).
    static void Share2Chirpy(int shareId, bool toFriend);
    // To the IM service: a photo when the platform supports it, else with flag a link message,
    // else the share page with description.
    static void Share2Ko(int shareId, bool flag, const std::string& description);
    // The content of share message shareId, with its placeholders; empty when the table lacks it.
    static std::string MessageText(int shareId);
    // Asks the game server to post text to the social-space service.
    static void Send2Server(int shareId, const std::string& text);
};

}  // namespace VeyGame
