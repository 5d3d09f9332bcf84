#include "CrashReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include "DeviceSettings.h"
#include "HttpConnection.h"
#include "MainQueue.h"
#include "ubxDebug.h"
#include "ubxFile.h"

int (*exp_call_back_func)() = nullptr;

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction gPrevious[kSignalCount];
// Its own stack, so that a stack overflow can still be recorded.
char gAltStack[64 * 1024];
volatile sig_atomic_t gHandling = 0;

bool CaptureAllowed() {
    const char* setting = std::getenv("VEYGAME_CRASH_CAPTURE");
    return setting == nullptr || std::strcmp(setting, "off") != 0;
}

std::string ReportUrl() {
    const char* setting = std::getenv("VEYGAME_CRASH_REPORT_URL");
    return setting != nullptr && *setting != '\0' ? std::string(setting)
                                                  : std::string(CrashReporter::kDefaultReportUrl);
}

// Signal-safe output helpers: no allocation, no stdio.
void Put(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t written = write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= size_t(written);
    }
}

void Put(int fd, const char* text) { Put(fd, text, std::strlen(text)); }

// Decimal text of value into buffer (at least 24 bytes); returns its start.
char* Decimal(long long value, char* buffer, size_t size) {
    char* end = buffer + size - 1;
    *end = '\0';
    char* at = end;
    const bool negative = value < 0;
    unsigned long long magnitude = negative ? 0ULL - (unsigned long long)value : (unsigned long long)value;
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && at > buffer + 1);
    if (negative) *--at = '-';
    return at;
}

void Field(int fd, const char* name, const char* value, size_t length) {
    Put(fd, name);
    Put(fd, value, length);
    Put(fd, "\n");
}

void OnSignal(int sig) {
    if (gHandling == 0) {
        gHandling = 1;
        CrashReporter::sharedInstance()->WriteCrashRecord(sig);
    }
    // The default action ends the process (and leaves a core where the system keeps one).
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

CrashReporter* CrashReporter::sharedInstance() {
    static CrashReporter* instance = new CrashReporter();  // lives for the whole run
    return instance;
}

void CrashReporter::setBundleVer(const std::string& version) {
    std::lock_guard<std::mutex> guard(mLock);
    mBundleVer = version;
}

std::string CrashReporter::getBundleVer() {
    std::lock_guard<std::mutex> guard(mLock);
    return mBundleVer;
}

void CrashReporter::setAppKey(const std::string& appKey) {
    if (appKey.empty()) return;
    std::lock_guard<std::mutex> guard(mLock);
    mAppKey = appKey;
}

std::string CrashReporter::getAppKey() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAppKey;
}

void CrashReporter::setUserId(const std::string& userId) {
    std::lock_guard<std::mutex> guard(mLock);
    if (userId.empty() || userId == mUserId) return;
    mUserId = userId;
    mUserIdChanges.push_back(userId);
}

std::string CrashReporter::getUserId() {
    std::lock_guard<std::mutex> guard(mLock);
    return mUserId;
}

std::vector<std::string> CrashReporter::userIdChanges() {
    std::lock_guard<std::mutex> guard(mLock);
    return mUserIdChanges;
}

void CrashReporter::setAttachLog(const std::string& text) {
    const size_t limit = DeviceSettings::Get()->reachability() == DeviceSettings::kReachableViaWiFi ? kAttachLimitWiFi
                                                                                                    : kAttachLimitOther;
    std::lock_guard<std::mutex> guard(mLock);
    mAttachLog = text.substr(0, limit);
}

std::string CrashReporter::getAttachLog() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAttachLog;
}

std::string CrashReporter::RecordFolder() {
    char caches[1024];
    if (ubxGetAppDirectory("/Library/Caches", nullptr, caches, sizeof caches) != 0) return std::string();
    return std::string(caches) + "/CrashReports";
}

std::vector<std::string> CrashReporter::PendingRecords() {
    std::vector<std::string> records;
    const std::string folder = RecordFolder();
    DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
    if (dir == nullptr) return records;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 6 && name.compare(0, 6, "crash_") == 0) records.push_back(folder + "/" + name);
    }
    closedir(dir);
    std::sort(records.begin(), records.end());
    return records;
}

void CrashReporter::PrepareRecordPath() {
    const std::string folder = RecordFolder();
    if (folder.empty() || folder.size() + 64 >= sizeof mRecordFolder || ubxCreateDirectories(folder.c_str()) != 0) {
        ubxLog("CrashReporter: no folder for crash records");
        mRecordFolder[0] = '\0';
        return;
    }
    std::memcpy(mRecordFolder, folder.c_str(), folder.size() + 1);
}

void CrashReporter::install(const std::string& userId, bool uploadAutomatic) {
    if (!CaptureAllowed()) {
        ubxLog("CrashReporter: crash capture is off by setting");
        return;
    }
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (mEverInstalled) {
            ubxLog("CrashReporter: already installed once in this process");
            return;
        }
        mEverInstalled = true;
    }
    setUserId(userId);
    PrepareRecordPath();
    stack_t stack;
    stack.ss_sp = gAltStack;
    stack.ss_size = sizeof gAltStack;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
    {
        std::lock_guard<std::mutex> guard(mLock);
        mInstalled = true;
    }
    if (uploadAutomatic && !PendingRecords().empty()) uploadRecords();
}

void CrashReporter::uninstall() {
    std::lock_guard<std::mutex> guard(mLock);
    if (!mInstalled) return;
    for (size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    mInstalled = false;
}

bool CrashReporter::isInstalled() {
    std::lock_guard<std::mutex> guard(mLock);
    return mInstalled;
}

void CrashReporter::WriteCrashRecord(int sig) {
    if (mRecordFolder[0] == '\0') return;
    char number[32];
    char path[sizeof mRecordFolder + 96];
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // Path: folder + "/crash_" + seconds + "_" + pid + ".txt", built by hand.
    size_t at = 0;
    auto append = [&path, &at](const char* text) {
        const size_t length = std::strlen(text);
        if (at + length >= sizeof path) return;
        std::memcpy(path + at, text, length);
        at += length;
        path[at] = '\0';
    };
    append(mRecordFolder);
    append("/crash_");
    append(Decimal(now.tv_sec, number, sizeof number));
    append("_");
    append(Decimal(getpid(), number, sizeof number));
    append(".txt");
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    Put(fd, "crash record\n");
    const char* text = Decimal(sig, number, sizeof number);
    Field(fd, "signal: ", text, std::strlen(text));
    text = Decimal(now.tv_sec, number, sizeof number);
    Field(fd, "time: ", text, std::strlen(text));
    Field(fd, "appKey: ", mAppKey.data(), mAppKey.size());
    Field(fd, "version: ", mBundleVer.data(), mBundleVer.size());
    Field(fd, "userId: ", mUserId.data(), mUserId.size());
    // The hook may give the attached log its last text.
    if (exp_call_back_func != nullptr) exp_call_back_func();
    Put(fd, "attached log:\n");
    Put(fd, mAttachLog.data(), mAttachLog.size());
    Put(fd, "\n");
    close(fd);
}

void CrashReporter::uploadRecords() {
    const std::string url = ReportUrl();
    for (const std::string& record : PendingRecords()) {
        std::ifstream in(record, std::ios::binary);
        HttpRequest request;
        request.method = "POST";
        request.url = url;
        request.headers.emplace_back("Content-Type", "text/plain");
        request.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        request.timeoutSeconds = 15.0;
        HttpConnection::Send(request, [record](const HttpResponse& response) {
            // Kept for the next start unless the server took it.
            if (response.error == 0 && response.status == 200) unlink(record.c_str());
        });
    }
}

std::string CrashReporter::PendingReportPath() {
    char path[1024];
    if (ubxGetAppDirectory("/Library/Caches/CrashReports/pending.crash", nullptr, path, sizeof path) != 0) return "";
    return path;
}

bool CrashReporter::hasPendingCrashReport() {
    const std::string path = PendingReportPath();
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

bool CrashReporter::loadPendingCrashReport(std::string* data, std::string* error) {
    const std::string path = PendingReportPath();
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        if (error) *error = "no pending crash report";
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "the pending crash report cannot be read";
        return false;
    }
    if (data) *data = bytes.str();
    return true;
}

bool CrashReporter::parseCrashReport(const std::string& data, CrashReport* report) {
    CrashReport parsed;
    bool hasProcess = false;
    std::istringstream in(data);
    std::string line;
    while (std::getline(in, line) && !line.empty()) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos) break;
        const std::string key = line.substr(0, colon);
        const std::string value = line.substr(colon + 2);
        if (key == "Process") {
            parsed.processName = value;
            hasProcess = !value.empty();
        } else if (key == "Free memory") {
            parsed.freeMemory = value;
        } else if (key == "Free disk") {
            parsed.freeDisk = value;
        }
    }
    if (!hasProcess) return false;
    parsed.text = data;
    if (report) *report = parsed;
    return true;
}

bool CrashReporter::purgePendingCrashReport() {
    const std::string path = PendingReportPath();
    if (path.empty()) return true;
    std::remove(path.c_str());
    return !hasPendingCrashReport();
}

bool CrashReporter::enableCrashReporter(std::string* error) {
    if (PendingReportPath().empty()) {
        if (error) *error = "no data root for crash reports";
        return false;
    }
    std::lock_guard<std::mutex> guard(mLock);
    mEnabled = true;
    return true;
}

bool CrashReporter::isEnabled() {
    std::lock_guard<std::mutex> guard(mLock);
    return mEnabled;
}

void CrashReporter::resetForTests() {
    std::lock_guard<std::mutex> guard(mLock);
    mEnabled = false;
}
