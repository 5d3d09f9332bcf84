#pragma once

#include <mutex>

// The process-wide lock "__Ybs_LOCK__": every SQL statement on the statistics database file (the
// statistics store, its configuration holder and the push stores) runs holding it, so statements
// of the different users of one file never interleave. Recursive, so that a transaction can hold it
// across its statements.
inline std::recursive_mutex& YbsLock() {
    static std::recursive_mutex lock;  // "__Ybs_LOCK__"
    return lock;
}
