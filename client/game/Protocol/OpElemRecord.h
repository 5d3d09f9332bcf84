#pragma once

#include <cstdint>
#include <cstdlib>

#include "BattleRecords.h"

namespace PkgCS {

// Bits of the battle start reply's opFieldMask: which parts of each logged operation are filled.
constexpr std::uint32_t kOpFieldStart = 1;     // startX, startY
constexpr std::uint32_t kOpFieldMove = 2;      // moveX, moveY
constexpr std::uint32_t kOpFieldTick = 4;      // startTick
constexpr std::uint32_t kOpFieldDuration = 8;  // durationTicks

// One finished touch operation of a timed round as its log keeps it. Points are in touch coordinates
// (kept as their low 16 bits), ticks are the round's tick counter at the start and at the end; parts
// whose bit is not in opFieldMask stay 0. A distance of 256 or more is recorded as 255.
inline OpElem makeOpElem(std::uint32_t opFieldMask, int startX, int startY, int endX, int endY, std::uint32_t startTick,
                         std::uint32_t endTick) {
    OpElem e{};
    if (opFieldMask & kOpFieldStart) {
        e.startX = static_cast<std::uint16_t>(startX);
        e.startY = static_cast<std::uint16_t>(startY);
    }
    if (opFieldMask & kOpFieldMove) {
        // Computed in 64 bits so that no pair of ints can overflow the difference.
        const long long dx = std::llabs(static_cast<long long>(endX) - startX);
        const long long dy = std::llabs(static_cast<long long>(endY) - startY);
        e.moveX = static_cast<std::uint8_t>(dx >= 256 ? 255 : dx);
        e.moveY = static_cast<std::uint8_t>(dy >= 256 ? 255 : dy);
    }
    if (opFieldMask & kOpFieldTick) {
        e.startTick = static_cast<std::uint16_t>(startTick);
    }
    if (opFieldMask & kOpFieldDuration) {
        e.durationTicks = static_cast<std::uint8_t>(endTick - startTick);
    }
    return e;
}

// Adds one operation to the round's log unless it already holds opMaxCount of them, and never more
// than the list holds; returns whether the operation was kept.
inline bool appendOpElem(OpDesc& log, const OpElem& e, std::uint32_t opMaxCount) {
    constexpr std::uint32_t kCapacity = sizeof log.ops / sizeof log.ops[0];
    const std::uint32_t limit = opMaxCount < kCapacity ? opMaxCount : kCapacity;
    if (log.opsCount >= limit) {
        return false;
    }
    log.ops[log.opsCount++] = e;
    return true;
}

}  // namespace PkgCS
