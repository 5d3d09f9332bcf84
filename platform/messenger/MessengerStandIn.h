#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <jsoncpp/json/json.h>

// Stands in for the messenger app beside a run: an in-process app on the URL stand-in that answers
// the messenger's log-in schemes. It takes the SDK's log-in hand-off (a URL naming the asking app's
// scheme and the pasteboard type that holds its request on the general pasteboard) and answers the
// way its answers say, one answer a hand-off in turn, the last for every later one:
//   grant=OPEN_ID  a granted log-in: the open id, an access token, a pay token and their lifetime,
//                  written where the request was and handed back by the asking app's scheme;
//   refuse         an answer that grants nothing (no open id, no token);
//   silent         no answer: the player comes back to the game by himself (the app becomes
//                  active again) with nothing from the messenger.
// The setting VEYGAME_MESSENGER holds the answers, comma-separated; without it no messenger is
// installed. Installed while it lives. Main thread.
class MessengerStandIn {
public:
    enum class Reply { kGrant, kRefuse, kSilent };
    struct Answer {
        Reply reply = Reply::kSilent;
        std::string openId;  // the grant's
    };

    // The messenger's id as the sender of URLs.
    static constexpr const char* kBundleId = "org.messenger.app";
    // The lifetime of the tokens it grants, seconds.
    static constexpr int kGrantSeconds = 7776000;

    // The answers of a setting; false (and out untouched) when a word is none of the three forms.
    static bool ParseAnswers(const std::string& setting, std::vector<Answer>* out);
    // The access token a grant for openId carries: the platform peer takes any.
    static std::string AccessToken(const std::string& openId) { return "messenger-access-" + openId; }

    explicit MessengerStandIn(std::vector<Answer> answers);
    ~MessengerStandIn();
    MessengerStandIn(const MessengerStandIn&) = delete;
    MessengerStandIn& operator=(const MessengerStandIn&) = delete;

    // The hand-offs taken, and the request the last one carried (null when it carried none).
    size_t handOffs() const { return mHandOffs; }
    const Json::Value& lastRequest() const { return mLastRequest; }

private:
    bool TakeHandOff(const std::string& url);

    std::vector<Answer> mAnswers;
    size_t mHandOffs = 0;
    Json::Value mLastRequest;
};
