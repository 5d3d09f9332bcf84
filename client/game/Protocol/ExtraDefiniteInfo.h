#pragma once

#include <cstddef>
#include <cstdint>

namespace PkgCS {

struct PvpRivalInfo;

// The rival block at the start of PvpRivalInfo::extraData: seventeen 16-bit values stored least
// significant byte first, not coded by the codec.
struct ExtraDefiniteInfo {
    static constexpr std::size_t kBlockSize = 34;
    static constexpr std::size_t kMaxSkills = 5;

    std::uint16_t value0;
    std::uint16_t value1;
    std::uint16_t value2;
    std::uint16_t value3;
    std::uint16_t skillCount;               // as sent; see usableSkillCount()
    std::uint16_t skillIds[kMaxSkills];     // 0 means none
    std::uint16_t skillLevels[kMaxSkills];  // one per id
    std::uint16_t value4;
    std::uint16_t value5;

    // All values 0.
    int construct();
    // Constructs, then takes the first 34 bytes of the rival's block; a shorter block leaves the
    // rest 0, and a length field outside the block's bounds is taken as the part that exists.
    void loadFrom(const PvpRivalInfo& rival);
    // The same from raw little-endian bytes.
    void loadFrom(const std::uint8_t* bytes, std::size_t length);
    // Skills to read: skillCount, but never more than the five slots.
    std::size_t usableSkillCount() const;
};

static_assert(sizeof(ExtraDefiniteInfo) == ExtraDefiniteInfo::kBlockSize, "the block is 34 bytes");

}  // namespace PkgCS
