#include "CrashReporter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ubxFile.h"

CrashReporter* CrashReporter::sharedInstance() {
    static CrashReporter instance;
    return &instance;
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
