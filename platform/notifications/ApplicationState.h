#pragma once

#include <cstdint>

// Stands in for the application object's state as the system reports it, and its icon badge.
// The shell sets the state as its window gains or loses the front; tests set it. Thread-safe.
class ApplicationState {
public:
    enum State { kActive = 0, kInactive = 1, kBackground = 2 };

    static State applicationState();
    static void setApplicationState(State state);
    static int64_t applicationIconBadgeNumber();
    static void setApplicationIconBadgeNumber(int64_t number);
};
