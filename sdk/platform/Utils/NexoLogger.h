#pragma once

#include <mutex>
#include <string>

#include <json/value.h>

// The platform SDK's logger. Every record goes, with its credentials masked, to "nexo.log" in the
// Caches folder through the analytics SDK's app-log action (uploaded at once while the user
// default "JqLocalLogReport" is on), and also to the system log while "nexoLogDisenabled" is on.
// Callable from any thread; records never interleave.
class NexoLogger {
public:
    static constexpr const char* kSDKVersion = "2.3.4i";

    // The single logger, made on first use.
    static NexoLogger* sharedInstance();

    // Formats like printf; a null format does nothing.
    void nexoLog(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The same with a ready message.
    void nexoLogText(const std::string& message);
    // The same, but only when the logger is free at once: for crash time, when the crashed code
    // may hold it. False when the line was skipped.
    bool tryLogText(const std::string& message);

    // The record of one message: LogReportStart, time, "1", version, app id, open id, "NULL", the
    // message (its "#" as "*SHARP*" and then its "***" as field breaks) and LogReportEnd, joined by
    // "#". Empty app or open ids read "NULL".
    static std::string BuildRecord(const std::string& message, const std::string& localTime, const std::string& appId,
                                   const std::string& openId);
    // One line "operation*** message" through the shared logger.
    static void LogLine(const char* operation, const std::string& message);
    // A JSON value as one line of text, for log lines.
    static std::string CompactJson(const Json::Value& value);
    // "YYYY-MM-DD HH:MM:SS" of the local time now.
    static std::string LocalTimeText();
    // The path of "nexo.log" under the current data root's Caches folder.
    static std::string LogFilePath();

private:
    NexoLogger() = default;
    // Masks, builds and writes the record; the caller holds mLock.
    void WriteLocked(const std::string& message);
    std::mutex mLock;
};
