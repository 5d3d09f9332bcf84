#pragma once

// The game-server session. So far it does not connect; the game object deletes it when it goes.
class ZoCSSocketService {
public:
    static ZoCSSocketService* GetInstance();
    static bool Exists();
    static void Release();

    // Closes the session (the game passes 1). So far only counted.
    void Close(int reason) {
        mLastCloseReason = reason;
        ++mCloseCalls;
    }
    int mCloseCalls = 0;
    int mLastCloseReason = 0;

private:
    ZoCSSocketService() = default;
};
