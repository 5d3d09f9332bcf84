#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KoArchivable.h"

// What the app tells the IM app about itself when it registers.
class KoPluginMetadata : public KoArchivable {
public:
    // "ApiVersion", "scheme", "displayName", "bundleIdentifier", "version", "iconFiles".
    PlistValue encodeWithCoder() const override;
    // The other fields are read only when "ApiVersion" is above 0.
    static std::shared_ptr<KoPluginMetadata> initWithCoder(const PlistValue& coder);
    // The fields as lines of text, each icon by its name and byte count.
    std::string description() const;

    int32_t ApiVersion = 1;
    std::string scheme;  // the app's callback URL scheme
    std::string displayName;
    std::string bundleIdentifier;
    std::string version;
    std::map<std::string, std::vector<uint8_t>> iconFiles;  // file name -> file bytes
};
