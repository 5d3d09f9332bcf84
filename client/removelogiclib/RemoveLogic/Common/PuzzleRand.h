#pragma once

#include <cstdint>

namespace VeyGame {

/// Seeds the level generator; every stage seeds it once before anything is generated.
void PuzzleSrand(int32_t seed);

/// The next value of the level generator, 0 to 2147483647. Replays depend on this exact sequence.
int32_t PuzzleRand();

/// Word `index` (0..623) of the generator state as a signed 32-bit value; 0 outside. For checks.
int32_t PuzzleRandStateWord(int index);

}  // namespace VeyGame
