#pragma once

namespace VeyGame {

// The operating activities the server announces; the request hub owns one and empties it at every
// successful log-in.
class ActivityData {
public:
    void ClearData() { ++mClears; }
    int mClears = 0;
};

}  // namespace VeyGame
