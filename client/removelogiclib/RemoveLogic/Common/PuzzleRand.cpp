#include "RemoveLogic/Common/PuzzleRand.h"

namespace VeyGame {

namespace PuzzleRandDetail {

int32_t gValues[kBlockSize] = {};
int gNext = 0;

}  // namespace PuzzleRandDetail

namespace {

constexpr int kStateSize = PuzzleRandDetail::kBlockSize;

// The generator works on unsigned words so that wrap-around is defined; the state is kept as
// the signed words it stands for only at the interface. Each word's value is found once, when the
// block is renewed, into PuzzleRandDetail::gValues: until the next renewal or seeding a draw only
// reads it.
uint32_t gState[kStateSize] = {};

// Arithmetic (sign-propagating) right shift of the 32-bit word seen as signed, for 0 < n < 32:
// the sign bit, spread to a full word, fills the n top bits.
inline uint32_t Asr(uint32_t v, unsigned n) { return (v >> n) | ((0u - (v >> 31)) << (32u - n)); }

// One word of the regeneration from the word itself, the next one and the far one.
inline uint32_t Twist(uint32_t self, uint32_t next, uint32_t far) {
    // These masks are the level's own and differ from the textbook generator's.
    const uint32_t y = (self & 0x8000u) | (next & 0x7FFEu);
    return far ^ (y >> 1) ^ ((0u - (next & 1u)) & 0x9908B0DFu);
}

// The value a state word gives.
inline int32_t Temper(uint32_t y) {
    y ^= Asr(y, 11);
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= Asr(y, 18);
    // The last step clears the sign bit, so the value fits a non-negative int.
    return static_cast<int32_t>(y);
}

void PuzzleGenerateNumbers() {
    // In place and in index order, as one loop over all words with wrapped indexes would do it; the
    // three stretches only spare the wrapping: words from 227 on read far words already renewed,
    // and the last word reads the renewed first one.
    // The first stretch runs in groups of four words and its last three words on their own, so that
    // every loop's length is a multiple of four and the compiler renews four words at a time (each
    // word reads only words after it or words renewed well before it).
    constexpr int kFar = 397;
    constexpr int kSplit = kStateSize - kFar;
    constexpr int kGrouped = kSplit / 4 * 4;
    static_assert((kStateSize - 1 - kSplit) % 4 == 0 && kStateSize % 4 == 0, "stretches of whole groups");
    for (int i = 0; i < kGrouped; ++i) gState[i] = Twist(gState[i], gState[i + 1], gState[i + kFar]);
    for (int i = kGrouped; i < kSplit; ++i) gState[i] = Twist(gState[i], gState[i + 1], gState[i + kFar]);
    for (int i = kSplit; i < kStateSize - 1; ++i) gState[i] = Twist(gState[i], gState[i + 1], gState[i - kSplit]);
    gState[kStateSize - 1] = Twist(gState[kStateSize - 1], gState[0], gState[kFar - 1]);
}

}  // namespace

void PuzzleSrand(int32_t seed) {
    PuzzleRandDetail::gNext = 0;
    gState[0] = static_cast<uint32_t>(seed);
    for (int i = 1; i < kStateSize; ++i) {
        const uint32_t x = gState[i - 1];
        gState[i] = (x ^ Asr(x, 30)) * 1812433253u + static_cast<uint32_t>(i);
    }
}

int32_t PuzzleRandDetail::RenewBlock() {
    PuzzleGenerateNumbers();
    for (int i = 0; i < kStateSize; ++i) gValues[i] = Temper(gState[i]);
    gNext = 1;
    return gValues[0];
}

void PuzzleRandSkip(int64_t count) {
    using PuzzleRandDetail::gNext;
    if (count <= 0) return;
    const int64_t left = gNext == 0 ? 0 : kStateSize - gNext;  // values still to come in this block
    if (count < left) {
        gNext += static_cast<int>(count);
        return;
    }
    count -= left;
    // From here every block is renewed before its first draw. A block whose draws are all skipped
    // only has its words renewed; its values are never read.
    while (count >= kStateSize) {
        PuzzleGenerateNumbers();
        count -= kStateSize;
    }
    if (count == 0) {
        gNext = 0;
        return;
    }
    PuzzleRandDetail::RenewBlock();
    gNext = static_cast<int>(count);
}

int32_t PuzzleRandStateWord(int index) {
    if (index < 0 || index >= kStateSize) return 0;
    return static_cast<int32_t>(gState[index]);
}

}  // namespace VeyGame
