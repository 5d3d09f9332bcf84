#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// One crash report read back from its file.
struct CrashReport {
    std::string processName;
    std::string freeMemory;  // empty when the report does not say
    std::string freeDisk;    // empty when the report does not say
    std::string text;        // the whole report as plain text
};

// Called by the crash handler after it wrote the crash record and before it adds the attached log;
// null until someone sets it. It runs inside a signal handler.
extern int (*exp_call_back_func)();

// The crash reporter: catches fatal signals once installed, writes a text crash record with
// async-signal-safe calls only (into "Library/Caches/CrashReports" under the data root), calls
// exp_call_back_func, appends the attached log and lets the signal's default action end the
// process. Records of earlier runs are posted to the crash-report address (the setting
// VEYGAME_CRASH_REPORT_URL) and removed after a 200 answer. The setting VEYGAME_CRASH_CAPTURE=off
// keeps it from installing (tests, so that sanitizer runs keep their own handlers).
class CrashReporter {
public:
    static constexpr size_t kAttachLimitWiFi = 204800;
    static constexpr size_t kAttachLimitOther = 20480;
    static constexpr const char* kDefaultReportUrl = "http://crash.nexo.invalid/crash/upload";

    // Made on first use and kept for the run.
    static CrashReporter* sharedInstance();

    // The app version text of its reports.
    void setBundleVer(const std::string& version);
    std::string getBundleVer();
    // The app id of its reports; an empty text is ignored.
    void setAppKey(const std::string& appKey);
    std::string getAppKey();
    // Installs the capture, once per process (a later call logs a warning); stores a non-empty
    // userId; with uploadAutomatic posts the records of earlier runs at once.
    void install(const std::string& userId, bool uploadAutomatic);
    // Removes the capture when it is installed.
    void uninstall();
    bool isInstalled();
    // The user id of its reports; an empty text or the current one is ignored; a change is kept for
    // the daily usage summary.
    void setUserId(const std::string& userId);
    std::string getUserId();
    std::vector<std::string> userIdChanges();
    // The attached log of the next crash record, cut to 204800 characters on a wireless LAN and to
    // 20480 otherwise.
    void setAttachLog(const std::string& text);
    std::string getAttachLog();

    // The folder of the crash records; empty without a data root.
    static std::string RecordFolder();
    // The crash records waiting for upload, sorted by name.
    static std::vector<std::string> PendingRecords();
    // Posts every pending record; each one is removed after a 200 answer (on the main queue).
    void uploadRecords();

    // The crash handler's work for signal sig: the record, the hook, the attached log. Signal
    // context only.
    void WriteCrashRecord(int sig);

    // The report the statistics client hands over at its next start: the file
    // "Library/Caches/CrashReports/pending.crash" under the data root, with header lines
    // "Process: ...", optionally "Free memory: ..." and "Free disk: ...", then the report's text.
    // Empty without a data root.
    static std::string PendingReportPath();
    bool hasPendingCrashReport();
    // The pending report's bytes; false with error set when it cannot be read.
    bool loadPendingCrashReport(std::string* data, std::string* error);
    // False when data holds no "Process:" header line.
    static bool parseCrashReport(const std::string& data, CrashReport* report);
    // Removes the pending report; true when none is left.
    bool purgePendingCrashReport();
    // The statistics client's switch: only recorded (capture is install's); false with error set
    // without a data root.
    bool enableCrashReporter(std::string* error);
    bool isEnabled();
    // Tests: the switch off again.
    void resetForTests();

private:
    CrashReporter() = default;
    void PrepareRecordPath();

    std::mutex mLock;
    std::string mBundleVer;
    std::string mAppKey;
    std::string mUserId;
    std::vector<std::string> mUserIdChanges;
    std::string mAttachLog;
    bool mEverInstalled = false;
    bool mInstalled = false;
    bool mEnabled = false;
    // Made before a crash, so that the handler does not build strings.
    char mRecordFolder[1024] = {0};
};
