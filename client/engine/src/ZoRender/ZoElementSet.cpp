/*
 * Packs vertex elements one behind the other into a record and translates type codes into GL
 * constants. Copies go through AddElement too, so offsets and stride follow one rule.
 */
#include "ZoElementSet.h"

#include <GLES2/gl2.h>

uint32_t ZoElement::GetGLType() const {
    static constexpr uint32_t kTypes[] = {0,      GL_BYTE,         GL_UNSIGNED_BYTE, GL_SHORT, GL_UNSIGNED_SHORT,
                                          GL_INT, GL_UNSIGNED_INT, GL_FLOAT};
    const uint32_t code = GetTypeCode();
    // Codes 1 to 7 index the table directly: kFloat3 ends in 07 and gives GL_FLOAT.
    return code < sizeof(kTypes) / sizeof(kTypes[0]) ? kTypes[code] : 0;
}

ZoElementSet::ZoElementSet(const ZoElementSet& other) : mStride(0) {
    for (const ZoElement& element : other.mElements) {
        AddElement(element.mFormat);
    }
}

ZoElementSet& ZoElementSet::operator=(const ZoElementSet& other) {
    if (this != &other) {
        const std::vector<ZoElement> source = other.mElements;
        mStride = 0;
        mElements.clear();
        for (const ZoElement& element : source) {
            AddElement(element.mFormat);
        }
    }
    return *this;
}

void ZoElementSet::AddElement(uint32_t format) {
    ZoElement element;
    element.mFormat = format;
    // The stride before it grows is the offset: kFloat3, kFloat2 and kUByte4 land at 0, 12 and 20,
    // and the stride ends at 24.
    element.mOffset = mStride;
    mElements.push_back(element);
    mStride += element.GetSize();
}
