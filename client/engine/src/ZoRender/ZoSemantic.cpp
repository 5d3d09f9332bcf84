/*
 * Turns vertex semantic names into fixed numbers. The one-argument NameToGUID scans kNames for an
 * exact match; the two-argument form computes texture coordinate sets itself and leaves other
 * names to the first.
 */
#include "ZoSemantic.h"

#include <cstring>

namespace {

struct SemanticName {
    const char* name;
    uint32_t number;
};

constexpr SemanticName kNames[] = {
    {"POSITION", 0},      {"NORMAL", 1},
    {"BINORMAL", 2},      {"TANGENT", 3},
    {"TEXCOORD0", 4},     {"TEXCOORD1", 5},
    {"TEXCOORD2", 6},     {"TEXCOORD3", 7},
    {"TEXCOORD4", 8},     {"TEXCOORD5", 9},
    {"TEXCOORD6", 10},    {"TEXCOORD7", 11},
    {"TEXCOORD8", 12},    {"TEXCOORD9", 13},
    {"BLENDINDICES", 14}, {"BLENDWEIGHT", 15},
    {"COLOR", 16},        {"INDEX", 17},
    {"BONEMATRICES", 18}, {"BONEPALETTE", 19},
    {"TRANSFORMS", 20},   {"INSTANCETRANSFORMS", 21},
    {"USER", 22},
};

constexpr uint32_t kTexCoord0 = 4;
// TEXCOORD0 to TEXCOORD9 exist; a higher index would alias the semantics after them.
constexpr uint32_t kTexCoordSets = 10;

}  // namespace

namespace ZoSemantic {

uint32_t NameToGUID(const std::string& name) {
    for (const SemanticName& entry : kNames) {
        if (name == entry.name) {
            return entry.number;
        }
    }
    return kInvalid;
}

uint32_t NameToGUID(const std::string& name, uint32_t index) {
    if (name == TEXCOORD()) {
        // Index 3 gives 4 + 3 = 7, the number of TEXCOORD3; index 10 would give 14, which is
        // BLENDINDICES.
        return index < kTexCoordSets ? kTexCoord0 + index : kInvalid;
    }
    const uint32_t number = NameToGUID(name);
    // A name that already carries its digit is refused, so TEXCOORD3 with index 2 gives kInvalid
    // rather than either set.
    if (number >= kTexCoord0 && number < kTexCoord0 + kTexCoordSets) {
        return kInvalid;
    }
    return number;
}

const std::string& POSITION() {
    // Built at the first call, so static initialisers in other files can use it too.
    static const std::string text("POSITION");
    return text;
}

const std::string& TEXCOORD() {
    static const std::string text("TEXCOORD");
    return text;
}

const std::string& COLOR() {
    static const std::string text("COLOR");
    return text;
}

const std::string& INDEX() {
    static const std::string text("INDEX");
    return text;
}

}  // namespace ZoSemantic
