#pragma once

#include <cstddef>
#include <string>

// The IM SDK's log: each line goes to the console and to "KoApi.log" in Documents (owner-only,
// cut to its last 512 KiB when it has grown past 1 MiB at the first line of a run). Credentials in
// the text (access, pay and encrypted tokens, skey) are masked first. Main thread.
void KoApiLog(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
#define KOAPI_LOG(...) KoApiLog(__FILE__, __LINE__, __VA_ARGS__)

// The length of the text after the last "/" of path (0 for none, "" or a path ending in "/"); that
// text, cut to 63 characters, is copied into the buffer KoApiLastPathComponent returns.
size_t KoApiGetLastPathComponent(const char* path);
const char* KoApiLastPathComponent();

// The log file's limits.
constexpr long kKoApiLogLimit = 1048576;
constexpr long kKoApiLogKept = 524288;

// Tests: closes the log file, so that the next line opens (and cuts) it again.
void KoApiLogCloseForTests();

namespace KoLogMask {

// text with the value after every name holding "token" or "skey" (any letter case; in "name=value",
// "name: value" and JSON "name":"value" forms) replaced by "***".
std::string Mask(const std::string& text);
// A URL without its query and fragment, for lines about URLs that may carry credentials.
std::string WithoutQuery(const std::string& url);

}  // namespace KoLogMask
