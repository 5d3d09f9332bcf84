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

private:
    std::string mBundleVer;
};
