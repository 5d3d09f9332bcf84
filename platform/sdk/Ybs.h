#pragma once

#include <string>

// The statistics SDK's entry.
class Ybs {
public:
    // Starts the statistics SDK with the application key.
    static void startWithAppkey(const std::string& appKey);
    // The key it was started with; empty before.
    static std::string sAppKey;
};
