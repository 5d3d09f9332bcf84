#pragma once

// The resource-update session. So far it does not connect; the game object deletes it when it goes.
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
