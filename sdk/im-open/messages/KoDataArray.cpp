#include "KoDataArray.h"

KoDataArray::KoDataArray(const std::vector<Element>& objects) {
    for (const Element& object : objects) mEntries.push_back(Entry(object));
}

std::shared_ptr<KoDataArray> KoDataArray::arrayWithObjectArray(const std::vector<Element>& objects) {
    return std::make_shared<KoDataArray>(objects);
}

PlistValue KoDataArray::Entry(const Element& object) {
    const std::vector<uint8_t> bytes = object ? object->archive() : std::vector<uint8_t>();
    return bytes.empty() ? PlistValue() : PlistValue::Data(bytes);
}

PlistValue KoDataArray::encodeWithCoder() const {
    return PlistValue::Object("KoDataArray", {{"array", PlistValue::NewArray(mEntries)}});
}

std::shared_ptr<KoDataArray> KoDataArray::initWithCoder(const PlistValue& coder) {
    auto array = std::make_shared<KoDataArray>();
    const PlistValue& entries = coder["array"];
    if (entries.type() != PlistValue::kArray) return array;
    for (const PlistValue& entry : entries.array()) {
        array->mEntries.push_back(entry.type() == PlistValue::kData ? entry : PlistValue());
    }
    return array;
}

std::vector<KoDataArray::Element> KoDataArray::objectArray() const {
    std::vector<Element> objects;
    for (const PlistValue& entry : mEntries) {
        objects.push_back(entry.isNone() ? nullptr : KoArchivable::unarchive(entry.data()));
    }
    return objects;
}

void KoDataArray::addObject(const Element& object) {
    if (object) mEntries.push_back(Entry(object));
}

bool KoDataArray::replaceObjectAtIndex(int32_t index, const Element& object) {
    if (!object || index < 0 || index >= count()) return false;
    mEntries[static_cast<size_t>(index)] = Entry(object);
    return true;
}

bool KoDataArray::removeObjectAtIndex(int32_t index) {
    if (index < 0 || index >= count()) return false;
    mEntries.erase(mEntries.begin() + index);
    return true;
}
