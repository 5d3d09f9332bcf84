#pragma once

#include <string>

// The crash reporter singleton.
class CrashReporter {
public:
    // Made on first use and kept for the run.
    static CrashReporter* sharedInstance();
    // The app version text of its reports.
    void setBundleVer(const std::string& version) { mBundleVer = version; }
    const std::string& getBundleVer() const { return mBundleVer; }
    // The user id of its reports; an empty text or the current one is ignored.
    void setUserId(const std::string& userId) {
        if (!userId.empty() && userId != mUserId) mUserId = userId;
    }
    const std::string& getUserId() const { return mUserId; }

private:
    std::string mBundleVer;
    std::string mUserId;
};
