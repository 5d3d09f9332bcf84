#pragma once

#include <cstdint>

namespace VeyGame {

namespace PuzzleRandDetail {

constexpr int kBlockSize = 624;
/// The values the current block of state words gives, in draw order, and the index of the next
/// draw (0: the block is renewed first). Only PuzzleRand and PuzzleSrand touch them.
extern int32_t gValues[kBlockSize];
extern int gNext;
/// Renews the block of state words and their values; returns the first value and sets gNext to 1.
int32_t RenewBlock();

}  // namespace PuzzleRandDetail

/// Seeds the level generator; every stage seeds it once before anything is generated.
void PuzzleSrand(int32_t seed);
/// The next value of the level generator, 0 to 2147483647. Replays depend on this exact sequence.
/// Inline: the reshuffle of a board without a move draws hundreds of values per move.
inline int32_t PuzzleRand() {
    const int next = PuzzleRandDetail::gNext;
    if (next == 0) return PuzzleRandDetail::RenewBlock();
    PuzzleRandDetail::gNext = next + 1 == PuzzleRandDetail::kBlockSize ? 0 : next + 1;
    return PuzzleRandDetail::gValues[next];
}
/// Moves the generator on as `count` calls of PuzzleRand would (none when `count` is not positive),
/// without giving their values.
void PuzzleRandSkip(int64_t count);
/// Word `index` (0..623) of the generator state as a signed 32-bit value; 0 outside. For checks.
int32_t PuzzleRandStateWord(int index);

}  // namespace VeyGame
