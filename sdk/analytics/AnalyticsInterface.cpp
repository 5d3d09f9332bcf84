/*
 * Keeps analytics events in memory and app-log records in a file, and posts both over HTTP to
 * addresses from the environment or the setters. An event gets an id when kept, and a direct one
 * is posted at once and erased by that id after a 200 answer. The log is posted whole, and only
 * the posted part is cut off afterwards. All state sits in one struct behind one mutex that is not
 * recursive, so methods let go of it before calling another that locks, and before sending.
 */
#include "AnalyticsInterface.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <json/json.h>

#include "AtomicFile.h"
#include "HttpConnection.h"

namespace {

constexpr const char* kSDKVersion = "1.6.2";

// Guarded by lock as a whole; helpers that take a State& rely on the caller holding it.
struct State {
    std::mutex lock;
    std::string bundleVersion;
    std::string appKey;
    std::string userId = "10000";
    bool enabled = false;
    bool eventsOn = true;
    bool addressesRead = false;
    std::string analyticsAddress;
    std::string appLogAddress;
    // The id finds an event again when its answer arrives, as positions shift when others are
    // erased.
    std::vector<std::pair<uint64_t, AnalyticsEvent>> events;
    uint64_t nextEventId = 1;
    std::string appLogPath;
    // True from the start of an upload until its answer or failure, so that the same bytes are not
    // posted twice at once.
    bool appLogUploading = false;
    // Counts the app log's moves aside, so that an upload begun before one leaves the new file be.
    uint64_t appLogRotations = 0;
};

State& S() {
    static State state;
    return state;
}

// Call with the lock held. The environment is read at most once; an unset variable leaves its
// address empty, which turns that upload off.
void ReadAddresses(State& s) {
    if (s.addressesRead) return;
    s.addressesRead = true;
    const char* analytics = std::getenv("VEYGAME_ANALYTICS_URL");
    const char* appLog = std::getenv("VEYGAME_APPLOG_URL");
    if (analytics) s.analyticsAddress = analytics;
    if (appLog) s.appLogAddress = appLog;
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n";
    const std::string::size_type start = text.find_first_not_of(space);
    if (start == std::string::npos) return std::string();
    // For " a b " start is 1 and the last kept character 3, so 3 characters, "a b", remain.
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

AnalyticsInterface::Params TrimParams(const AnalyticsInterface::Params& params) {
    AnalyticsInterface::Params out;
    for (const auto& entry : params) {
        const std::string key = Trim(entry.first);
        // Blank keys are dropped, and of keys that become equal by trimming the later one wins.
        if (!key.empty()) out[key] = Trim(entry.second);
    }
    return out;
}

std::vector<uint8_t> EventBody(const AnalyticsEvent& event, const std::string& appKey, const std::string& version) {
    Json::Value body(Json::objectValue);
    body["appKey"] = appKey;
    body["version"] = version;
    body["userId"] = event.userId;
    body["name"] = event.name;
    body["succeed"] = event.succeed;
    body["elapse"] = Json::Int64(event.elapse);
    body["size"] = Json::Int64(event.size);
    Json::Value params(Json::objectValue);
    for (const auto& entry : event.params) params[entry.first] = entry.second;
    body["params"] = params;
    Json::StreamWriterBuilder writer;
    // No indentation puts the JSON on one line.
    writer["indentation"] = "";
    const std::string text = Json::writeString(writer, body);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// After a 200 answer: what was posted goes; records appended meanwhile stay for the next upload.
void DropUploaded(const std::string& path, size_t uploaded) {
    // Runs under the state's lock, which appending also takes, so no record can slip in between
    // this read and the rewrite.
    std::string now;
    if (!ReadWholeFile(path, &now)) return;
    if (now.size() <= uploaded) {
        std::remove(path.c_str());
        return;
    }
    // Appending only adds at the end, so the posted bytes are the file's first ones: with 100
    // posted and 130 there now, the last 30 stay.
    WriteFileAtomically(path, now.substr(uploaded));
}

void UploadAppLog(const std::string& path) {
    State& s = S();
    std::string address;
    uint64_t rotations = 0;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        ReadAddresses(s);
        if (s.appLogUploading || s.appLogAddress.empty() || path.empty()) return;
        address = s.appLogAddress;
        s.appLogUploading = true;
        // Noted before the file is read, so a move at any later point shows as a different count.
        rotations = s.appLogRotations;
    }
    std::string text;
    // With nothing to post the flag must be cleared here, as no answer will come to do it.
    if (!ReadWholeFile(path, &text) || text.empty()) {
        std::lock_guard<std::mutex> guard(s.lock);
        s.appLogUploading = false;
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = address;
    request.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
    request.body.assign(text.begin(), text.end());
    const size_t uploaded = text.size();
    // Sent without the lock, because the callback takes it too. On any failure the file stays
    // whole and goes out with the next upload.
    const bool sent = HttpConnection::Send(request, [path, uploaded, rotations](const HttpResponse& response) {
        State& state = S();
        std::lock_guard<std::mutex> guard(state.lock);
        state.appLogUploading = false;
        // What was posted lies in the moved-aside file when the log was moved meanwhile.
        if (response.error == 0 && response.status == 200 && state.appLogRotations == rotations) {
            DropUploaded(path, uploaded);
        }
    });
    // A request that was not sent must not leave the flag set, or each later upload would return
    // early.
    if (!sent) {
        std::lock_guard<std::mutex> guard(s.lock);
        s.appLogUploading = false;
    }
}

// Returns true once the event is kept, whatever becomes of its upload; false means a refused name
// or events switched off.
bool Keep(const std::string& name, bool succeed, int64_t elapse, int64_t size, const AnalyticsInterface::Params& params,
          bool direct) {
    if (!AnalyticsInterface::IsValidEventName(name)) {
        std::fprintf(stderr, "AnalyticsInterface: event name \"%s\" refused\n", name.c_str());
        return false;
    }
    State& s = S();
    AnalyticsEvent event;
    uint64_t id = 0;
    std::string address;
    std::vector<uint8_t> body;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (!s.eventsOn) return false;
        event.name = name;
        event.succeed = succeed;
        event.elapse = elapse;
        event.size = size;
        event.params = TrimParams(params);
        // The user id is fixed at this moment, so a later setUserId does not change events already
        // kept.
        event.userId = s.userId;
        id = s.nextEventId++;
        s.events.emplace_back(id, event);
        ReadAddresses(s);
        if (!direct || s.analyticsAddress.empty()) return true;
        address = s.analyticsAddress;
        // Built under the lock because it reads the app key and the version.
        body = EventBody(event, s.appKey, s.bundleVersion);
    }
    HttpRequest request;
    request.method = "POST";
    request.url = address;
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = body;
    HttpConnection::Send(request, [id](const HttpResponse& response) {
        if (response.error != 0 || response.status != 200) return;  // kept for the next batch
        State& state = S();
        std::lock_guard<std::mutex> guard(state.lock);
        // The event may be gone by now, for instance after ResetForTests; then the loop finds
        // nothing and changes nothing.
        for (auto it = state.events.begin(); it != state.events.end(); ++it) {
            if (it->first == id) {
                state.events.erase(it);
                break;
            }
        }
    });
    return true;
}

}  // namespace

void AnalyticsInterface::setBundleVersion(const std::string& version) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().bundleVersion = version;
}

const std::string& AnalyticsInterface::getBundleVersion() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().bundleVersion;
}

void AnalyticsInterface::setAppKey(const std::string& appKey) {
    // An empty key leaves the current one in place; a longer one is cut to 20 bytes.
    if (appKey.empty()) return;
    std::lock_guard<std::mutex> guard(S().lock);
    S().appKey = appKey.substr(0, 20);
}

std::string AnalyticsInterface::getAppKey() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().appKey;
}

bool AnalyticsInterface::enableAnalytics(const std::string& userId, const std::string& gatewayIP) {
    (void)gatewayIP;  // uploads go to the analytics address setting
    {
        // The check and the change share one lock, so of two simultaneous calls just one succeeds.
        // A second call also leaves the user id alone.
        std::lock_guard<std::mutex> guard(S().lock);
        if (S().enabled) {
            std::fprintf(stderr, "AnalyticsInterface: analytics already enabled\n");
            return false;
        }
        S().enabled = true;
    }
    // Outside the block above because setUserId locks the same mutex.
    setUserId(userId);
    return true;
}

void AnalyticsInterface::setUserId(const std::string& userId) {
    std::lock_guard<std::mutex> guard(S().lock);
    // An empty id brings back the default, and a long one is cut to 128 bytes.
    S().userId = userId.empty() ? "10000" : userId.substr(0, 128);
}

std::string AnalyticsInterface::getUserId() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().userId;
}

bool AnalyticsInterface::onUserAction(const std::string& name, bool succeed, int64_t elapse, int64_t size,
                                      const Params& params) {
    return Keep(name, succeed, elapse, size, params, false);
}

bool AnalyticsInterface::onDirectUserAction(const std::string& name, bool succeed, int64_t elapse, int64_t size,
                                            const Params& params) {
    return Keep(name, succeed, elapse, size, params, true);
}

bool AnalyticsInterface::onLogin(bool succeed, int64_t elapse, int64_t size, const Params& params) {
    return onDirectUserAction("login", succeed, elapse, size, params);
}

// Returns true even when the record is refused or cannot be written; such failures show only on
// stderr.
bool AnalyticsInterface::onAppLogUploadAction(const std::string& logText, bool isRealTime,
                                              const std::string& savePath) {
    {
        std::lock_guard<std::mutex> guard(S().lock);
        S().appLogPath = savePath;
        // The newline goes in front, so it counts toward the cap and a new file begins with an
        // empty line.
        const std::string record = "\n" + logText;
        if (record.size() > kAppLogCapBytes) {
            std::fprintf(stderr, "AnalyticsInterface: an app-log record of %zu bytes refused\n", record.size());
            return true;
        }
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(savePath, error);
        // A missing file sets error and skips the move. Were the cap 100, a 90-byte file would
        // still take a 10-byte record, while a 91-byte one would be moved aside first.
        if (!error && size + record.size() > kAppLogCapBytes) {
            // Replaces an earlier ".1", so one older log is kept. If the move fails, the record
            // still goes to the end of the current file.
            std::filesystem::rename(savePath, savePath + ".1", error);
            if (error) {
                std::fprintf(stderr, "AnalyticsInterface: cannot move the app-log file \"%s\" aside\n",
                             savePath.c_str());
            } else {
                ++S().appLogRotations;
            }
        }
        // The log names the player's ids: readable by the owner only, an older file included.
        if (!AppendToFile(savePath, record, 0600)) {
            std::fprintf(stderr, "AnalyticsInterface: cannot open the app-log file \"%s\"\n", savePath.c_str());
        }
    }
    // Called after the lock is released, since UploadAppLog takes it again.
    if (isRealTime) UploadAppLog(savePath);
    return true;
}

void AnalyticsInterface::doUploadAppLogRecords() {
    std::string path;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        path = S().appLogPath;
    }
    // Before the first record the path is empty and UploadAppLog returns at once.
    UploadAppLog(path);
}

std::string AnalyticsInterface::getSDKVersion() { return kSDKVersion; }

void AnalyticsInterface::setAnalyticsAddress(const std::string& url) {
    std::lock_guard<std::mutex> guard(S().lock);
    // Marked as read so that the environment does not later overwrite the address set here.
    S().addressesRead = true;
    S().analyticsAddress = url;
}

void AnalyticsInterface::setAppLogAddress(const std::string& url) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().addressesRead = true;
    S().appLogAddress = url;
}

void AnalyticsInterface::setEventsEnabled(bool enabled) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().eventsOn = enabled;
}

// Copies under the lock, oldest first, so the caller's list is unaffected by later events and
// answers.
std::vector<AnalyticsEvent> AnalyticsInterface::keptEvents() {
    std::lock_guard<std::mutex> guard(S().lock);
    std::vector<AnalyticsEvent> out;
    for (const auto& entry : S().events) out.push_back(entry.second);
    return out;
}

bool AnalyticsInterface::IsValidEventName(const std::string& name) {
    // Names have 1 to 128 bytes: "login" passes, "log in" fails on its space.
    if (name.empty() || name.size() > 128) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.' || c == ':';
        if (!ok) return false;
    }
    return true;
}

void AnalyticsInterface::ResetForTests() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.appKey.clear();
    s.userId = "10000";
    s.enabled = false;
    s.eventsOn = true;
    // Marked as read with both addresses empty, so a test sends nothing until it sets one,
    // whatever the environment holds.
    s.addressesRead = true;
    s.analyticsAddress.clear();
    s.appLogAddress.clear();
    // nextEventId is not wound back, so a late answer to an earlier event cannot erase a new one
    // with the same id.
    s.events.clear();
    s.appLogPath.clear();
    s.appLogUploading = false;
    s.appLogRotations = 0;
}
