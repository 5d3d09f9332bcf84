#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Stands in for opening URLs in other apps. Apps are known by the schemes they answer: in-process
// stand-in apps (the game itself, and apps tests register) and further installed schemes from the
// setting VEYGAME_INSTALLED_SCHEMES (comma-separated). An opened URL is recorded and handed, with
// the sender's id, to the app registered for its scheme on the main queue, as an app switch would.
// Main thread.
class UrlOpener {
public:
    // Gets the URL and the id of the app that opened it; answers whether it handled the URL.
    using Handler = std::function<bool(const std::string& url, const std::string& sourceApplication)>;

    static UrlOpener* Get();

    // Registers (or replaces) the in-process app bundleId answering the schemes (any letter case).
    void registerApp(const std::string& bundleId, const std::vector<std::string>& schemes, Handler handler);
    void unregisterApp(const std::string& bundleId);
    void setInstalledSchemes(const std::vector<std::string>& schemes);

    // Whether some app answers the URL's scheme ("http" and "https" always: the browser).
    bool canOpenURL(const std::string& url);
    // Records url and hands it to its app; false when no app answers its scheme.
    bool openURL(const std::string& url, const std::string& sourceApplication);
    // Every URL opened, in order.
    const std::vector<std::string>& openedURLs() const { return mOpened; }

    // The store app's scheme; the store is always installed.
    static constexpr const char* kStoreScheme = "itms-apps";
    // The app's id in the store (VEYGAME_STORE_APP_ID, 0 when unset) and the store's host
    // (VEYGAME_STORE_HOST, "store.local" when unset).
    static unsigned StoreAppId();
    static std::string StoreHost();

    // The scheme of url in lower case; empty without one.
    static std::string SchemeOf(const std::string& url);
    // Tests: forgets apps, schemes and opened URLs and reads the setting again.
    void reset();

private:
    UrlOpener() { reset(); }

    struct App {
        std::set<std::string> schemes;
        Handler handler;
    };
    std::map<std::string, App> mApps;
    std::set<std::string> mInstalled;
    std::vector<std::string> mOpened;
};
