#pragma once

#include <mutex>
#include <string>

// One crash report read back from its file.
struct CrashReport {
    std::string processName;
    std::string freeMemory;  // empty when the report does not say
    std::string freeDisk;    // empty when the report does not say
    std::string text;        // the whole report as plain text
};

// The crash reporter singleton. Capturing crashes belongs to the crash-report SDK; here a pending
// report is the file "Library/Caches/CrashReports/pending.crash" under the data root: header lines
// "Process: ...", optionally "Free memory: ..." and "Free disk: ...", then the report's text.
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

    // The pending report's file under the current data root; empty without a data root.
    static std::string PendingReportPath();
    bool hasPendingCrashReport();
    // The pending report's bytes; false with error set when it cannot be read.
    bool loadPendingCrashReport(std::string* data, std::string* error);
    // False when data holds no "Process:" header line.
    static bool parseCrashReport(const std::string& data, CrashReport* report);
    // Removes the pending report; true when none is left.
    bool purgePendingCrashReport();
    // Switches capture on (only recorded here); false with error set without a data root.
    bool enableCrashReporter(std::string* error);
    bool isEnabled();
    // Tests: off again.
    void resetForTests();

private:
    std::string mBundleVer;
    std::string mUserId;
    std::mutex mLock;
    bool mEnabled = false;
};
