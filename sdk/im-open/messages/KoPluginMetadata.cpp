#include "KoPluginMetadata.h"

#include <cstdio>

ArchiveValue KoPluginMetadata::encodeWithCoder() const {
    ArchiveValue icons = ArchiveValue::Dictionary();
    for (const auto& icon : iconFiles) icons.set(icon.first, ArchiveValue::Data(icon.second));
    return ArchiveValue::Object("KoPluginMetadata", {{"ApiVersion", ArchiveValue::Integer(ApiVersion)},
                                                     {"scheme", ArchiveValue::String(scheme)},
                                                     {"displayName", ArchiveValue::String(displayName)},
                                                     {"bundleIdentifier", ArchiveValue::String(bundleIdentifier)},
                                                     {"version", ArchiveValue::String(version)},
                                                     {"iconFiles", icons}});
}

std::shared_ptr<KoPluginMetadata> KoPluginMetadata::initWithCoder(const ArchiveValue& coder) {
    auto metadata = std::make_shared<KoPluginMetadata>();
    metadata->ApiVersion = static_cast<int32_t>(coder["ApiVersion"].integer());
    if (metadata->ApiVersion <= 0) return metadata;
    metadata->scheme = coder["scheme"].text();
    metadata->displayName = coder["displayName"].text();
    metadata->bundleIdentifier = coder["bundleIdentifier"].text();
    metadata->version = coder["version"].text();
    const ArchiveValue& icons = coder["iconFiles"];
    if (icons.kind() == ArchiveValue::kDictionary) {
        for (const auto& icon : icons.entries()) {
            if (icon.second.kind() == ArchiveValue::kData) metadata->iconFiles[icon.first] = icon.second.data();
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
