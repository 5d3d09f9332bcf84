/*
 * Decodes the block at the start of a rival's extra data; both loads end in the byte form, which
 * resets the record before filling it.
 */
#include "ExtraDefiniteInfo.h"

#include <algorithm>
#include <cstring>

#include "DefinitionsRecords.h"

namespace PkgCS {

int ExtraDefiniteInfo::construct() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    return 0;
}

void ExtraDefiniteInfo::loadFrom(const PvpRivalInfo& rival) {
    // A negative length has to be caught before the cast, which would make it huge and let
    // std::min pass the whole array.
    const std::size_t length =
        rival.extraLength <= 0 ? 0 : std::min(static_cast<std::size_t>(rival.extraLength), sizeof rival.extraData);
    loadFrom(rival.extraData, length);
}

void ExtraDefiniteInfo::loadFrom(const std::uint8_t* bytes, std::size_t length) {
    construct();
    std::uint8_t block[kBlockSize] = {};
    if (bytes != nullptr) {
        std::memcpy(block, bytes, std::min(length, kBlockSize));
    }
    // Decoded value by value so that the block reads the same on any host.
    std::uint16_t values[kBlockSize / 2];
    for (std::size_t i = 0; i < kBlockSize / 2; ++i) {
        // The low byte comes first: bytes 0x34 0x12 give 0x1234.
        values[i] = static_cast<std::uint16_t>(block[2 * i] | (block[2 * i + 1] << 8));
    }
    value0 = values[0];
    value1 = values[1];
    value2 = values[2];
    value3 = values[3];
    skillCount = values[4];
    std::copy(values + 5, values + 10, skillIds);
    std::copy(values + 10, values + 15, skillLevels);
    value4 = values[15];
    value5 = values[16];
}

// The count is kept as received, so a skillCount of 9 gives 5 here and loops over the slots stay
// in bounds.
std::size_t ExtraDefiniteInfo::usableSkillCount() const { return std::min<std::size_t>(skillCount, kMaxSkills); }

}  // namespace PkgCS
