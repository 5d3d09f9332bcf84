/*
 * Turns archivable objects into keyed-archive bytes and back, with a PlistValue as the form in
 * between. On reading, the class name stored in the archive chooses which class rebuilds the
 * object.
 */
#include "KoArchivable.h"

#include "KeyedArchiver.h"
#include "KoApiAdItem.h"
#include "KoApiMessage.h"
#include "KoDataArray.h"
#include "KoPluginMetadata.h"

std::vector<uint8_t> KoArchivable::archive() const {
    return KeyedArchiver::archivedDataWithRootObject(encodeWithCoder());
}

std::shared_ptr<KoArchivable> KoArchivable::unarchive(const std::vector<uint8_t>& bytes) {
    PlistValue coder;
    if (!KeyedUnarchiver::unarchiveObjectWithData(bytes, &coder)) return nullptr;
    return initWithCoder(coder);
}

// A new archivable class needs its own branch here, with the exact name its archive carries; an
// unlisted name gives null.
std::shared_ptr<KoArchivable> KoArchivable::initWithCoder(const PlistValue& coder) {
    if (coder.type() != PlistValue::kObject) return nullptr;
    const std::string& name = coder.className();
    if (name == "KoApiMessage") return KoApiMessage::initWithCoder(coder);
    if (name == "KoApiAdItem") return KoApiAdItem::initWithCoder(coder);
    if (name == "KoPluginMetadata") return KoPluginMetadata::initWithCoder(coder);
    if (name == "KoDataArray") return KoDataArray::initWithCoder(coder);
    return nullptr;
}
