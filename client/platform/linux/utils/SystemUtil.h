#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace VeyGame {

// The device services the game needs from the platform: the weak-device test, the location, the
// system browser and a font file made from a system font. What only the application shell knows
// or what stands above this layer (weak device, location, translated texts) reaches it through the
// hooks the shell registers at launch; with none registered those calls do nothing. Main thread,
// except the font job's ready flag.
class SystemUtil {
public:
    // Installed by the application shell; any of them may be left empty.
    struct PlatformHooks {
        std::function<bool()> isWeakDevice;
        // Starts a location request and later calls success() or failure(errorCode) on the main thread.
        std::function<void(std::function<void()> success, std::function<void(std::int32_t)> failure)> getLocation;
        std::function<double()> longitude;
        std::function<double()> latitude;
        // The text of a translation id, for the platform's own alerts (the system-font alert); the
        // game's translation table stands above this layer. Without it the alert's texts are empty.
        std::function<std::string(std::int32_t)> translation;
    };
    static void SetPlatformHooks(const PlatformHooks& hooks);

    // The platform's weak-device test; false without a registered hook.
    static bool CheckWeakDevice();
    // Asks the platform for the location; its answer posts GameEvent_LocationFound or GameEvent_LocationFailed to the
    // entity manager.
    static void Locating();
    // The last known coordinates; left as they are without registered hooks.
    static void GetLocation(double& longitude, double& latitude);
    // Opens the URL in the system browser.
    static void OpenWebView(const std::string& url);
    static void JumpToSetting() {}

    // path = caches folder + "/" + name. True at once when that file exists; otherwise false, and a
    // background job writes the file from the system font of that name (or the first font of the
    // system font folder) and sets the ready flag when it is written. A failure shows an alert;
    // when the file cannot be written (a full disk), the system font file itself becomes the first
    // system font (ZoConfig) so that the alert is readable, and its button tries again.
    static bool CreateSystemFont(const std::string& name, std::string& path);
    static bool IsSystemFontReady();
    // Waits until a running font job has ended (shut-down, tests); nothing when none runs.
    static void WaitSystemFontJob();
    // Where the job looks for system fonts (default: kSystemFontFolder).
    static void SetSystemFontFolder(const std::string& folder);
    // WenQuanYi Micro Hei's folder: it stands in for the phone's Chinese system face the game asks for
    // by name, as in the shell's windows, and carries the fullwidth signs the store's prices start with.
    static constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/wqy/";
};

}  // namespace VeyGame
