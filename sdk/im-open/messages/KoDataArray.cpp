#include "KoDataArray.h"

KoDataArray::KoDataArray(const std::vector<Element>& objects) {
    for (const Element& object : objects) mEntries.push_back(Entry(object));
}

std::shared_ptr<KoDataArray> KoDataArray::arrayWithObjectArray(const std::vector<Element>& objects) {
    return std::make_shared<KoDataArray>(objects);
}

ArchiveValue KoDataArray::Entry(const Element& object) {
    const std::vector<uint8_t> bytes = object ? object->archive() : std::vector<uint8_t>();
    return bytes.empty() ? ArchiveValue() : ArchiveValue::Data(bytes);
}

ArchiveValue KoDataArray::encodeWithCoder() const {
    return ArchiveValue::Object("KoDataArray", {{"array", ArchiveValue::Array(mEntries)}});
}

std::shared_ptr<KoDataArray> KoDataArray::initWithCoder(const ArchiveValue& coder) {
    auto array = std::make_shared<KoDataArray>();
    const ArchiveValue& entries = coder["array"];
    if (entries.kind() != ArchiveValue::kArray) return array;
    for (const ArchiveValue& entry : entries.items()) {
        array->mEntries.push_back(entry.kind() == ArchiveValue::kData ? entry : ArchiveValue());
    }
    return array;
}

std::vector<KoDataArray::Element> KoDataArray::objectArray() const {
    std::vector<Element> objects;
    for (const ArchiveValue& entry : mEntries) {
        objects.push_back(entry.isNull() ? nullptr : KoArchivable::unarchive(entry.data()));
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
