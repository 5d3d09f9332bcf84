#pragma once

#include <string>

// The platform SDK's entry for URLs through which other apps open the game.
class JqInterface {
public:
    // Hands url to the IM app's or the chat app's back-end (by the "ko_m" or "chirpy" marker, else by
    // the app ids it contains), which turns it into wake-up data and a URL log-in; sourceApplication
    // is the sender's id, empty when unknown. Returns the back-end's answer.
    static bool HandleOpenURL(const std::string& url, const std::string& sourceApplication);
    // The sender is unknown.
    static bool HandleOpenURL(const std::string& url);
};
