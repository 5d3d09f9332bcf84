#pragma once

// Console log of the engine. Both names do the same: the text is formatted like printf into a
// 512-byte buffer (a longer text is cut at 511 bytes) and written as one line to standard error.
void ubxDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ubxLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
