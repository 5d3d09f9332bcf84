#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KoArchivable.h"

// An advertisement entry the IM app leaves for apps. target is a URL's absolute string.
class KoApiAdItem : public KoArchivable {
public:
    // "version" 1, "title", "desc", "imgdata", "target".
    PlistValue encodeWithCoder() const override;
    // Fields are read only from an archive of "version" 1; any other gives an empty item.
    static std::shared_ptr<KoApiAdItem> initWithCoder(const PlistValue& coder);

    std::string title;
    std::string description;
    std::vector<uint8_t> imageData;
    std::string target;
};
