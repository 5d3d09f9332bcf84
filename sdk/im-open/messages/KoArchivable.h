#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PlistValue.h"

// A record the app and the IM app leave for each other as a keyed archive: a message, an ad item,
// the plug-in metadata or a data array.
class KoArchivable {
public:
    virtual ~KoArchivable() = default;
    // The keyed object this record is archived as; a null value when it cannot be archived.
    virtual PlistValue encodeWithCoder() const = 0;

    // The keyed archive of the record; empty when it cannot be archived.
    std::vector<uint8_t> archive() const;
    // The record of an archive, by the class it was recorded under; null for anything else.
    static std::shared_ptr<KoArchivable> unarchive(const std::vector<uint8_t>& bytes);
    static std::shared_ptr<KoArchivable> initWithCoder(const PlistValue& coder);
};
