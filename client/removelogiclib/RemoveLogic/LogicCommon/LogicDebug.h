#pragma once

namespace VeyGame {

/// Debug marker of the rules library: formats nothing and writes nothing; it only marks places.
void DebugLog(const char* format, ...);

/// One printf-style line on stderr, prefixed "removelogic: ": what the rules refused or cut short.
void LogicLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/// Reports a broken precondition of a rules producer (one line on stderr) and returns `condition`;
/// it never stops the program.
bool Assert(bool condition, const char* conditionText);

/// Number of failed assertions since the process started; tests read it.
int GetAssertFailureCount();

}  // namespace VeyGame
