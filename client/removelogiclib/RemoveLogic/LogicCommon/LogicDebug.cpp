/*
 * Sends rule diagnostics to stderr and counts failed checks in one process-wide counter, which
 * nothing here resets.
 */
#include "RemoveLogic/LogicCommon/LogicDebug.h"

#include <cstdarg>
#include <cstdio>

namespace VeyGame {

namespace {
int gAssertFailures = 0;
}

void DebugLog(const char* /*format*/, ...) {}

void LogicLog(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    // Text beyond 511 characters is cut but still terminated; a null format leaves just the prefix
    // on the line.
    std::vsnprintf(line, sizeof(line), format ? format : "", args);
    va_end(args);
    std::fprintf(stderr, "removelogic: %s\n", line);
}

bool Assert(bool condition, const char* conditionText) {
    if (!condition) {
        ++gAssertFailures;
        std::fprintf(stderr, "removelogic: assertion failed: %s\n", conditionText ? conditionText : "");
    }
    return condition;
}

int GetAssertFailureCount() { return gAssertFailures; }

}  // namespace VeyGame
