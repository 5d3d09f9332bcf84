#include "ShellUrlRoutes.h"

#include <cstdlib>
#include <memory>

#include "AppConfiguration.h"
#include "ChatAppStandIn.h"
#include "MessengerStandIn.h"
#include "UrlOpener.h"
#include "ubxDebug.h"

namespace {

// The messenger app beside a run, when the setting asks for one.
std::unique_ptr<MessengerStandIn> sMessenger;
// The chat app beside a run, when the setting asks for one.
std::unique_ptr<ChatAppStandIn> sChatApp;

// Worked out anew on each call, so registering and unregistering agree only while the
// configuration gives the same id.
std::string BundleId() {
    const std::string id = AppConfiguration::Get()->stringForKey("CFBundleIdentifier");
    return id.empty() ? "veygame" : id;
}

}  // namespace

std::vector<std::string> ShellUrlSchemes() {
    std::vector<std::string> schemes;
    const Json::Value types = AppConfiguration::Get()->objectForInfoDictionaryKey("CFBundleURLTypes");
    if (!types.isArray()) return schemes;
    for (const Json::Value& type : types) {
        const Json::Value& list = type["CFBundleURLSchemes"];
        // An entry without the key gives a null value here, which is no array, so it is passed
        // over and the other entries still count.
        if (!list.isArray()) continue;
        for (const Json::Value& scheme : list) {
            if (scheme.isString() && !scheme.asString().empty()) schemes.push_back(scheme.asString());
        }
    }
    return schemes;
}

void ShellUrlRoutesStart(const std::function<bool(const std::string& url, const std::string& source)>& handler) {
    UrlOpener::Get()->registerApp(BundleId(), ShellUrlSchemes(), handler);
    // A variable set to an empty text still enters this branch, since getenv returns null only for
    // an unset one.
    if (const char* setting = std::getenv("VEYGAME_MESSENGER")) {
        std::vector<MessengerStandIn::Answer> answers;
        if (MessengerStandIn::ParseAnswers(setting, &answers)) {
            sMessenger = std::make_unique<MessengerStandIn>(std::move(answers));
        } else {
            ubxLog(
                "shell: VEYGAME_MESSENGER \"%s\" does not read (grant=OPEN_ID, refuse or silent, comma-separated): "
                "no messenger\n",
                setting);
        }
    }
    if (const char* setting = std::getenv("VEYGAME_CHAT_APP")) {
        std::vector<ChatAppStandIn::Reply> answers;
        if (ChatAppStandIn::ParseAnswers(setting, &answers)) {
            sChatApp = std::make_unique<ChatAppStandIn>(std::move(answers));
        } else {
            ubxLog(
                "shell: VEYGAME_CHAT_APP \"%s\" does not read (accept, refuse or silent, comma-separated): no chat "
                "app\n",
                setting);
        }
    }
}

void ShellUrlRoutesStop() {
    sMessenger.reset();
    sChatApp.reset();
    UrlOpener::Get()->unregisterApp(BundleId());
}
