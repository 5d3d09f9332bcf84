#include "RemoveLogic/LogicCommon/LogicDebug.h"

#include <cstdio>

namespace VeyGame {

namespace {
int gAssertFailures = 0;
}

void DebugLog(const char* /*format*/, ...) {}

bool Assert(bool condition, const char* conditionText) {
  if (!condition) {
    ++gAssertFailures;
    std::fprintf(stderr, "removelogic: assertion failed: %s\n", conditionText ? conditionText : "");
  }
  return condition;
}

int GetAssertFailureCount() { return gAssertFailures; }

}  // namespace VeyGame
