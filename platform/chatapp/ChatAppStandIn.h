#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "PlistValue.h"

// Stands in for the chat app beside a run: an in-process app on the URL stand-in that answers the
// chat app's schemes. It takes the chat SDK's share hand-off ("chirpix://app/<app id>/sendreq/?",
// the message under the asking app's id on the exchange pasteboard: alone on the general pasteboard,
// or on "chirpy_data" beside the other apps' messages, its bytes on "chirpy_file") and answers the way
// its answers say, one answer a share in turn, the last for every later one:
//   accept  the share is sent: a share response of result 0, written where the message was and
//           handed back by the asking app's URL "<app id>://platformId=chirpy";
//   refuse  the player cancels the share in the chat app: a share response of result -2;
//   silent  no answer: the player comes back to the game by himself (the app becomes active again)
//           with nothing from the chat app.
// Any other hand-off (an opening, an authorisation) is taken without an answer, the player coming
// back by himself. The setting VEYGAME_CHAT_APP holds the answers, comma-separated; without it no chat
// app is installed. Installed while it lives. Main thread.
class ChatAppStandIn {
public:
    enum class Reply { kAccept, kRefuse, kSilent };

    // The chat app's id as the sender of URLs.
    static constexpr const char* kBundleId = "com.chirpy.app";
    // The result of a refused share: the player cancelled it.
    static constexpr int kRefusedResult = -2;

    // The answers of a setting; false (and out untouched) when a word is none of the three.
    static bool ParseAnswers(const std::string& setting, std::vector<Reply>* out);

    explicit ChatAppStandIn(std::vector<Reply> answers);
    ~ChatAppStandIn();
    ChatAppStandIn(const ChatAppStandIn&) = delete;
    ChatAppStandIn& operator=(const ChatAppStandIn&) = delete;

    // The shares taken, and the message the last one carried (none when it carried none).
    size_t shares() const { return mShares; }
    const PlistValue& lastMessage() const { return mLastMessage; }
    // The byte count of the last share's picture (inside the message or on the file pasteboard).
    size_t lastPictureBytes() const { return mLastPictureBytes; }

private:
    bool TakeHandOff(const std::string& url);

    std::vector<Reply> mAnswers;
    size_t mShares = 0;
    PlistValue mLastMessage;
    size_t mLastPictureBytes = 0;
};
