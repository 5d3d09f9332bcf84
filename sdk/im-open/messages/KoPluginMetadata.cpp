#include "KoPluginMetadata.h"

#include <cstdio>

PlistValue KoPluginMetadata::encodeWithCoder() const {
    PlistValue icons = PlistValue::NewDictionary();
    for (const auto& icon : iconFiles) icons.set(icon.first, PlistValue::Data(icon.second));
    return PlistValue::Object("KoPluginMetadata", {{"ApiVersion", PlistValue::Integer(ApiVersion)},
                                                   {"scheme", PlistValue::String(scheme)},
                                                   {"displayName", PlistValue::String(displayName)},
                                                   {"bundleIdentifier", PlistValue::String(bundleIdentifier)},
                                                   {"version", PlistValue::String(version)},
                                                   {"iconFiles", icons}});
}

std::shared_ptr<KoPluginMetadata> KoPluginMetadata::initWithCoder(const PlistValue& coder) {
    auto metadata = std::make_shared<KoPluginMetadata>();
    metadata->ApiVersion = static_cast<int32_t>(coder["ApiVersion"].integer());
    if (metadata->ApiVersion <= 0) return metadata;
    metadata->scheme = coder["scheme"].string();
    metadata->displayName = coder["displayName"].string();
    metadata->bundleIdentifier = coder["bundleIdentifier"].string();
    metadata->version = coder["version"].string();
    const PlistValue& icons = coder["iconFiles"];
    if (icons.type() == PlistValue::kDictionary) {
        for (const auto& icon : icons.entries()) {
            if (icon.second.type() == PlistValue::kData) metadata->iconFiles[icon.first] = icon.second.data();
        }
    }
    return metadata;
}

std::string KoPluginMetadata::description() const {
    char number[32];
    std::snprintf(number, sizeof number, "%d", ApiVersion);
    std::string text = std::string("ApiVersion: ") + number + "\n" + "scheme: " + scheme + "\n" +
                       "displayName: " + displayName + "\n" + "bundleIdentifier: " + bundleIdentifier + "\n" +
                       "version: " + version + "\n" + "iconFiles:\n{\n";
    for (const auto& icon : iconFiles) {
        std::snprintf(number, sizeof number, "%d", static_cast<int>(icon.second.size()));
        text += "iconname: " + icon.first + "\niconsize: " + number + "\n";
    }
    return text + "}";
}
