#pragma once

#include <string>

// The platform SDK's entry for URLs opened by other apps.
class JqInterface {
public:
    // Routes url to the chat app's or the IM app's log-in; true when one of them took it.
    static bool HandleOpenURL(const std::string& url);
};
