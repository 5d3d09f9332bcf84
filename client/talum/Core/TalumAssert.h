#pragma once

namespace Talum {

// The framework's assertion: it names the broken condition at the call site and lets the caller
// refuse the operation. It writes nothing and never stops the program; where a refusal must be
// visible the caller logs it itself. Returns condition.
inline bool TalumAssert(bool condition, const char* message) {
    (void)message;
    return condition;
}

}  // namespace Talum
