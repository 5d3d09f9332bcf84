/*
 * Keeps a heart count that refills with time until hearts and golden hearts together reach the
 * cap. SetHeartInfo takes the server's figures, ResetHeartInfo turns the server time since then
 * into whole hearts and sets the countdown, and OnUpdate carries on from there frame by frame.
 */
#include "VeyHeart.h"

#include <algorithm>
#include <cstdint>

#include "Player.h"

namespace VeyGame {

std::int64_t VeyHeart::Total() const {
    return std::int64_t{mHearts} + (mOwner != nullptr ? mOwner->GetGoldHeartNum() : 0);
}

void VeyHeart::SetHeartInfo(const PkgCS::heartdata& data) {
    // A count past the signed range is held at its top rather than read as a negative count,
    // which would start refilling.
    mHearts = static_cast<std::int32_t>(std::min<std::uint32_t>(data.heartCount, INT32_MAX));
    mLastRefill = data.heartTime;
}

std::int64_t VeyHeart::ResetHeartInfo(std::uint64_t now) {
    if (!mActive || now < mLastRefill || mLastRefill == 0) {
        return Total();
    }
    // With interval 300, last refill 1000, now 1700 and 2 hearts, refills at 1300 and 1600 give 4
    // hearts and the countdown below becomes 200.
    while (Total() < kCap) {
        const std::uint64_t next = mLastRefill + static_cast<std::uint64_t>(mInterval);
        if (now < next) {
            break;
        }
        ++mHearts;
        mLastRefill = next;
    }
    if (Total() < kCap) {
        mCountdown = static_cast<float>(mLastRefill + static_cast<std::uint64_t>(mInterval) - now);
    }
    return Total();
}

void VeyHeart::OnUpdate(float seconds) {
    if (!mActive || Total() >= kCap) {
        return;
    }
    mCountdown -= seconds;
    if (mCountdown > 0.0f) {
        return;
    }
    if (Total() < kCap) {
        ++mHearts;
        mLastRefill += static_cast<std::uint64_t>(mInterval);
    }
    // Adding the interval keeps the overshoot: -0.5 becomes 299.5.
    mCountdown += static_cast<float>(mInterval);
}

}  // namespace VeyGame
