#pragma once

// The resource-update session and the game-server session. So far neither connects; the game
// object deletes whichever exists when it goes.
class RUSocketService {
public:
    // The session, made on first use.
    static RUSocketService* GetInstance();
    // Whether a session exists, without making one.
    static bool Exists();
    static void Release();

private:
    RUSocketService() = default;
};

class ZoCSSocketService {
public:
    static ZoCSSocketService* GetInstance();
    static bool Exists();
    static void Release();

private:
    ZoCSSocketService() = default;
};
