#include "ShellUrlRoutes.h"

#include "AppConfiguration.h"
#include "UrlOpener.h"

namespace {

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
        if (!list.isArray()) continue;
        for (const Json::Value& scheme : list) {
            if (scheme.isString() && !scheme.asString().empty()) schemes.push_back(scheme.asString());
        }
    }
    return schemes;
}

void ShellUrlRoutesStart(const std::function<bool(const std::string& url, const std::string& source)>& handler) {
    UrlOpener::Get()->registerApp(BundleId(), ShellUrlSchemes(), handler);
}

void ShellUrlRoutesStop() { UrlOpener::Get()->unregisterApp(BundleId()); }
