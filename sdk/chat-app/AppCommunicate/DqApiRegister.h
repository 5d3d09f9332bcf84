#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "PlistValue.h"

class Pasteboard;

// The app's registration entry on the persistent "chirpy_register" pasteboard, beside the other
// apps' entries: its name, identifier, icon, description and first and latest launch times.
// Main thread.
class DqApiRegister {
public:
    static std::string getRegisterPasteboardName() { return "chirpy_register"; }
    // The root dictionary of a pasteboard's "content" item (not cleared), or none.
    static PlistValue getRegisterDictionary(Pasteboard* board);
    // The path of the app's icon file in the bundle folder; empty without one.
    static std::string getIconString();
    // The entry for appId, keeping "firstLaunchTime" of the old entry (none when there is none).
    static PlistValue buildAppDictionary(const std::string& appId, const PlistValue& oldEntry);
    static bool registerApp(const std::string& appId);
    // A description of 1 to 1024 characters is added as "appDescriptionSDK".
    static bool registerApp(const std::string& appId, const std::string& description);

    // Whole seconds since 1970; tests set a clock (an empty function restores the real one).
    static int64_t Now();
    static void SetClockForTests(std::function<int64_t()> clock);
};
