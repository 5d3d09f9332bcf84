#pragma once

namespace VeyGame {

/// Debug marker of the rules library: formats nothing and writes nothing; it only marks places.
void DebugLog(const char* format, ...);

/// Reports a broken precondition of a rules producer (one line on stderr) and returns `condition`;
/// it never stops the program.
bool Assert(bool condition, const char* conditionText);

/// Number of failed assertions since the process started; tests read it.
int GetAssertFailureCount();

}  // namespace VeyGame
