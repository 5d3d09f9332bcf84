#pragma once

#include <cstdint>
#include <string>

// The base of the three log-in back-ends and their registry: one long-lived object per platform
// (chat app 1, IM app 2, guest 5), each knowing the app id under which its platform knows the game.
// Main thread.
class JqInterfaceImpl {
public:
    virtual ~JqInterfaceImpl() = default;

    // The app id of this back-end's platform; empty when not configured.
    const std::string& appID() const { return mAppID; }
    void setAppID(const std::string& appID) { mAppID = appID; }

    // Creates, each only once, the chat, the IM and the guest back-end; they live for the run.
    static void createAllInstance();
    // The back-end of the stored log-in's platform, or of the platform last asked for when nothing
    // is stored; null for none.
    static JqInterfaceImpl* getLoginInstance();
    // The back-end of platform (1, 2 or 5), null for any other; remembers platform as the fallback.
    static JqInterfaceImpl* getLoginInstance(int32_t platform);
    // The platform last asked for through getLoginInstance(platform); 0 at first.
    static int32_t platformID();

    // Reports the device and the account once per open id: nothing for an empty open id or the
    // one reported last ("currentReportOpenId").
    static void UploadDeviceInfo(const std::string& openId);
    static void doUploadDeviceInfo(const std::string& openId);

    // Tests: forgets platformID (the objects stay, as in a run).
    static void ResetForTests();

protected:
    JqInterfaceImpl() = default;

private:
    std::string mAppID;
};

// The chat-app back-end; its app id is the Info.plist "CpAppID".
class CpInterface : public JqInterfaceImpl {
public:
    CpInterface();
};

// The IM-app back-end; its app id is the Info.plist "KoAppID".
class KoInterface : public JqInterfaceImpl {
public:
    KoInterface();
};

// The guest back-end; its app id is "G_" and "KoAppID", or "CpAppID" when there is no IM app id.
class GuestInterface : public JqInterfaceImpl {
public:
    GuestInterface();
};
