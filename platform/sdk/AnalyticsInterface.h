#pragma once

#include <string>

// The analytics SDK's entry used at launch.
class AnalyticsInterface {
public:
    // Sets the app version text reported with every event.
    static void setBundleVersion(const std::string& version);
    static const std::string& getBundleVersion();
};
