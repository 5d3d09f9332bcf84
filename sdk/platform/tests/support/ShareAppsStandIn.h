#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ChirpyStandIn.h"
#include "KoStandIn.h"

// The two apps the platform SDK shares to, for tests: the chat and the IM stand-in apps installed,
// the SDK's chat and IM back-ends registered with their apps' SDKs under the app ids kCpAppId and
// kKoAppId, and the shares allowed by the permission table of the SDK database in the current data
// root (opened anew, and closed again at the end). The apps go away with this object.
class ShareAppsStandIn {
public:
    static constexpr const char* kCpAppId = "cpx100";
    static constexpr const char* kKoAppId = "1007";

    ShareAppsStandIn();
    ~ShareAppsStandIn();
    ShareAppsStandIn(const ShareAppsStandIn&) = delete;
    ShareAppsStandIn& operator=(const ShareAppsStandIn&) = delete;

    // Only the named operations are allowed from now on.
    static void allow(const std::vector<const char*>& names);
    // Runs the app switches queued so far (and the answers they bring back).
    static void settle();

    ChirpyStandIn& chat() { return *mChat; }
    KoStandIn& im() { return *mIm; }

private:
    std::unique_ptr<ChirpyStandIn> mChat;
    std::unique_ptr<KoStandIn> mIm;
};
