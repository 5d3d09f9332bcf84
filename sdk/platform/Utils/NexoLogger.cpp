/*
 * Builds one "#"-separated record per message and hands it to the analytics log, with an optional
 * copy on stderr. The logging calls end in WriteLocked, which expects mLock to be held, masks the
 * message, adds time, app id and open id, and writes. nexoLog formats first, LogLine joins
 * operation and message, and tryLogText gives up instead of waiting when the lock is taken.
 */
#include "NexoLogger.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <vector>

#include <json/writer.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "LogMask.h"
#include "UserDefaults.h"
#include "ubxFile.h"

namespace {

// from must not be empty, or the loop would not end. Moving past the inserted text keeps a
// replacement from being replaced again.
void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
    std::string::size_type at = 0;
    while ((at = text->find(from, at)) != std::string::npos) {
        text->replace(at, from.size(), to);
        at += to.size();
    }
}

std::string Field(const std::string& value) {
    // A placeholder keeps the position filled, so the fields after it do not change meaning.
    if (value.empty()) return "NULL";
    std::string out = value;
    ReplaceAll(&out, "#", "*SHARP*");
    return out;
}

}  // namespace

NexoLogger* NexoLogger::sharedInstance() {
    static NexoLogger logger;
    return &logger;
}

std::string NexoLogger::LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string NexoLogger::LogFilePath() {
    char caches[1024];
    if (ubxGetAppDirectory("/Library/Caches", nullptr, caches, sizeof caches) != 0) return std::string();
    return std::string(caches) + "/nexo.log";
}

std::string NexoLogger::BuildRecord(const std::string& message, const std::string& localTime, const std::string& appId,
                                    const std::string& openId) {
    std::string body = message;
    // Real "#" signs are escaped before "***" becomes a separator; the other way round, the new
    // separators would be escaped as well. "Load:*** a#b" ends as "Load:# a*SHARP*b".
    ReplaceAll(&body, "#", "*SHARP*");
    ReplaceAll(&body, "***", "#");
    return "LogReportStart#" + localTime + "#1#" + kSDKVersion + "#" + Field(appId) + "#" + Field(openId) + "#NULL#" +
           body + "#LogReportEnd";
}

void NexoLogger::nexoLog(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures and uses up its argument list, hence the copy; args stays fresh
    // for the second pass. A formatting error or an empty result still logs a record with an empty
    // body.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message;
    if (length > 0) {
        std::vector<char> buffer(size_t(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        message.assign(buffer.data(), size_t(length));
    }
    va_end(args);
    nexoLogText(message);
}

void NexoLogger::nexoLogText(const std::string& message) {
    std::unique_lock<std::mutex> guard(mLock);
    WriteLocked(message);
}

bool NexoLogger::tryLogText(const std::string& message) {
    std::unique_lock<std::mutex> guard(mLock, std::try_to_lock);
    // False means that nothing was written and the message is dropped unless the caller keeps it.
    if (!guard.owns_lock()) return false;
    WriteLocked(message);
    return true;
}

// Code called from here must not log through nexoLogText on the same thread, because std::mutex is
// not recursive.
void NexoLogger::WriteLocked(const std::string& message) {
    // Masking comes before BuildRecord because escaping would change a registered secret that
    // contains "#", and it would no longer be found.
    const std::string masked = LogMask::Mask(message);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const std::string record = BuildRecord(masked, LocalTimeText(), AppConfiguration::Get()->stringForKey("KoAppID"),
                                           defaults->stringForKey("current_openid"));
    const bool realTime = defaults->boolForKey("JqLocalLogReport");
    const bool console = defaults->boolForKey("nexoLogDisenabled");
    const std::string path = LogFilePath();
    // Without a caches directory the upload is skipped, but the stderr copy can still be printed.
    if (!path.empty()) AnalyticsInterface::onAppLogUploadAction(record, realTime, path);
    if (console) std::fprintf(stderr, "%s\n", record.c_str());
}

void NexoLogger::LogLine(const char* operation, const std::string& message) {
    // The "***" turns into a field separator in BuildRecord, so the operation gets a field of its
    // own.
    sharedInstance()->nexoLogText(std::string(operation) + "*** " + message);
}

std::string NexoLogger::CompactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}
