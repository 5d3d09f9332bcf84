#include "RemoveLogic/Common/PuzzleRand.h"

namespace VeyGame {

namespace {

constexpr int kStateSize = 624;

// The generator works on unsigned words so that wrap-around is defined; the state is kept as
// the signed words it stands for only at the interface.
uint32_t gState[kStateSize] = {};
int gIndex = 0;

// Arithmetic (sign-propagating) right shift of the 32-bit word seen as signed.
inline uint32_t Asr(uint32_t v, unsigned n) {
    const uint32_t shifted = v >> n;
    return (v & 0x80000000u) ? (shifted | ~(0xFFFFFFFFu >> n)) : shifted;
}

void PuzzleGenerateNumbers() {
    // Indexes wrap by a comparison rather than a division; every word is read and written in the
    // same order as before.
    for (int i = 0; i < kStateSize; ++i) {
        const int nextIndex = i + 1 < kStateSize ? i + 1 : i + 1 - kStateSize;
        const int farIndex = i + 397 < kStateSize ? i + 397 : i + 397 - kStateSize;
        const uint32_t next = gState[nextIndex];
        const uint32_t far = gState[farIndex];
        // These masks are the level's own and differ from the textbook generator's.
        const uint32_t y = (gState[i] & 0x8000u) | (next & 0x7FFEu);
        uint32_t value = far ^ (y >> 1);
        if (next & 1u) value ^= 0x9908B0DFu;
        gState[i] = value;
    }
}

}  // namespace

void PuzzleSrand(int32_t seed) {
    gIndex = 0;
    gState[0] = static_cast<uint32_t>(seed);
    for (int i = 1; i < kStateSize; ++i) {
        const uint32_t x = gState[i - 1];
        gState[i] = (x ^ Asr(x, 30)) * 1812433253u + static_cast<uint32_t>(i);
    }
}

int32_t PuzzleRand() {
    if (gIndex == 0) PuzzleGenerateNumbers();
    uint32_t y = gState[gIndex];
    if (++gIndex == kStateSize) gIndex = 0;
    y ^= Asr(y, 11);
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= Asr(y, 18);
    // The last step clears the sign bit, so the value fits a non-negative int.
    return static_cast<int32_t>(y);
}

int32_t PuzzleRandStateWord(int index) {
    if (index < 0 || index >= kStateSize) return 0;
    return static_cast<int32_t>(gState[index]);
}

}  // namespace VeyGame
