#pragma once

#include <algorithm>
#include <cstdint>

namespace VeyGame {

// The server sends gold, diamonds, the shop score and the heart counts as 32-bit unsigned
// numbers. Some are kept in signed 32-bit fields; sums and prices worked from them are worked in
// 64 bits and held to what an amount can be before they are shown or charged.

// The largest amount the server can send.
constexpr std::int64_t kMaxAmount = 0xFFFFFFFFLL;

// A count kept in a signed 32-bit field, read back as the unsigned value the server sent.
constexpr std::uint32_t UnsignedAmount(std::int32_t stored) { return static_cast<std::uint32_t>(stored); }

// Whether an unsigned count covers cost: worked in 64 bits, so that a count of 2^31 or more is no
// negative number and a cost above it is never met; a cost of 0 or less is always covered.
constexpr bool CoversCost(std::uint32_t held, std::int64_t cost) { return cost <= std::int64_t{held}; }

// value held to 0 .. kMaxAmount.
constexpr std::int64_t ClampAmount(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, kMaxAmount); }

// price * percent / 100, rounded down, held to 0 .. kMaxAmount. Both come from the server: a
// hostile percent must neither wrap the price nor make it negative (a negative price would pay
// the player), so a negative factor costs nothing.
constexpr std::int64_t DiscountedAmount(std::int64_t price, std::int64_t percent) {
    if (price <= 0 || percent <= 0) return 0;
    // Each factor held to 32 bits, so that the product fits 64 unsigned bits.
    const auto p = static_cast<std::uint64_t>(std::min(price, kMaxAmount));
    const auto d = static_cast<std::uint64_t>(std::min(percent, kMaxAmount));
    return static_cast<std::int64_t>(std::min<std::uint64_t>(p * d / 100, kMaxAmount));
}

}  // namespace VeyGame
