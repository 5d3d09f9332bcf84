#include "ubxDebug.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kLogBufferSize = 512;

void WriteLogLine(const char* format, va_list args) {
    // One spare byte for the line feed, so the text and its line end go out in a single write
    // and lines from several threads do not interleave.
    char line[kLogBufferSize + 1];
    int written = vsnprintf(line, kLogBufferSize, format, args);
    if (written < 0) return;
    size_t length = strlen(line);
    if (length == 0 || line[length - 1] != '\n') line[length++] = '\n';
    fwrite(line, 1, length, stderr);
}

}  // namespace

void ubxDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteLogLine(format, args);
    va_end(args);
}

void ubxLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteLogLine(format, args);
    va_end(args);
}
