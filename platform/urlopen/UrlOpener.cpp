/*
 * Matches a URL's lower-cased scheme against fixed, installed and registered schemes, records the
 * URL when one answers, and posts the handover to the main queue. openURL asks canOpenURL first,
 * so a refused URL is not recorded. The handler runs when the queue gets to it, not inside
 * openURL, and its answer is dropped. The constructor goes through reset, which fills the
 * installed schemes from the environment.
 */
#include "UrlOpener.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "MainQueue.h"

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for a negative char, hence the cast.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

UrlOpener* UrlOpener::Get() {
    static UrlOpener opener;
    return &opener;
}

std::string UrlOpener::SchemeOf(const std::string& url) {
    const std::string::size_type colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return std::string();
    for (size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::string();
    }
    return Lower(url.substr(0, colon));
}

void UrlOpener::registerApp(const std::string& bundleId, const std::vector<std::string>& schemes, Handler handler) {
    App app;
    for (const std::string& scheme : schemes) {
        if (!scheme.empty()) app.schemes.insert(Lower(scheme));
    }
    app.handler = std::move(handler);
    mApps[bundleId] = app;
}

void UrlOpener::unregisterApp(const std::string& bundleId) { mApps.erase(bundleId); }

void UrlOpener::setInstalledSchemes(const std::vector<std::string>& schemes) {
    mInstalled.clear();
    for (const std::string& scheme : schemes) {
        if (!scheme.empty()) mInstalled.insert(Lower(scheme));
    }
}

bool UrlOpener::canOpenURL(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (scheme.empty()) return false;
    if (scheme == "http" || scheme == "https" || scheme == kStoreScheme || mInstalled.count(scheme)) return true;
    for (const auto& app : mApps) {
        if (app.second.schemes.count(scheme)) return true;
    }
    return false;
}

bool UrlOpener::openURL(const std::string& url, const std::string& sourceApplication) {
    if (!canOpenURL(url)) return false;
    mOpened.push_back(url);
    const std::string scheme = SchemeOf(url);
    // Apps come in order of bundle id, and the first with both the scheme and a handler gets the
    // URL. With no such app, as for a merely installed scheme, the URL stays recorded and the
    // answer is still true.
    for (const auto& app : mApps) {
        if (!app.second.schemes.count(scheme) || !app.second.handler) continue;
        const std::string bundleId = app.first;
        // The captured texts are copies because the task outlives this call and the map entry may
        // be erased before it runs.
        MainQueue::Get()->post([this, bundleId, url, sourceApplication]() {
            // The app may have gone away before the switch.
            auto found = mApps.find(bundleId);
            if (found != mApps.end() && found->second.handler) found->second.handler(url, sourceApplication);
        });
        break;
    }
    return true;
}

unsigned UrlOpener::StoreAppId() {
    const char* setting = std::getenv("VEYGAME_STORE_APP_ID");
    if (setting == nullptr) return 0;
    char* end = nullptr;
    const unsigned long id = std::strtoul(setting, &end, 10);
    // The whole setting must be a decimal number that fits 32 bits: "12" gives 12, "12x" stops at
    // the x and gives 0.
    return end != setting && *end == '\0' && id <= 0xFFFFFFFFul ? unsigned(id) : 0;
}

std::string UrlOpener::StoreHost() {
    const char* setting = std::getenv("VEYGAME_STORE_HOST");
    return setting != nullptr && *setting != '\0' ? std::string(setting) : std::string("store.local");
}

void UrlOpener::reset() {
    mApps.clear();
    mOpened.clear();
    std::vector<std::string> schemes;
    // Unset, no scheme is installed. "a,,b" yields an empty middle piece, which
    // setInstalledSchemes skips.
    if (const char* setting = std::getenv("VEYGAME_INSTALLED_SCHEMES")) {
        std::istringstream list(setting);
        std::string scheme;
        while (std::getline(list, scheme, ',')) schemes.push_back(scheme);
    }
    setInstalledSchemes(schemes);
}
