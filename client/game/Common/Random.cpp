#include "Random.h"

#include <cstdlib>

namespace VeyGame {

std::uint32_t g_state_arr[kRandStateSize] = {};
int g_index = 0;

namespace {

std::optional<std::int32_t> gFixedSeed;

// Right shift of the word read as a signed number: the vacated bits take the sign bit. Written on
// unsigned words, where every shift is defined.
std::uint32_t ShiftRightKeepingSign(std::uint32_t word, unsigned bits) {
    const std::uint32_t shifted = word >> bits;
    if ((word & 0x80000000u) == 0) {
        return shifted;
    }
    return shifted | ~(0xFFFFFFFFu >> bits);
}

}  // namespace

void SetFixedSeed(std::optional<std::int32_t> seed) { gFixedSeed = seed; }

std::optional<std::int32_t> FixedSeed() { return gFixedSeed; }

void ReseedFromFixedSeed() {
    if (!gFixedSeed) return;
    Srand(*gFixedSeed);
    std::srand(static_cast<unsigned>(*gFixedSeed));
}

void Srand(std::int32_t seed) {
    g_index = 0;
    g_state_arr[0] = static_cast<std::uint32_t>(seed);
    for (int i = 1; i < kRandStateSize; ++i) {
        const std::uint32_t previous = g_state_arr[i - 1];
        g_state_arr[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
}

void GenerateNumbers() {
    for (int i = 0; i < kRandStateSize; ++i) {
        const std::uint32_t next = g_state_arr[(i + 1) % kRandStateSize];
        const std::uint32_t far = g_state_arr[(i + 397) % kRandStateSize];
        const std::uint32_t y = (g_state_arr[i] & 0x80000000u) | (next & 0x7FFFFFFFu);
        std::uint32_t word = far ^ (y >> 1);
        if ((next & 1u) != 0) {
            word ^= 0x9908B0DFu;
        }
        g_state_arr[i] = word;
    }
}

int Rand() {
    if (g_index == 0) {
        GenerateNumbers();
    }
    std::uint32_t y = g_state_arr[g_index];
    g_index = (g_index + 1) % kRandStateSize;
    y ^= ShiftRightKeepingSign(y, 11);
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= ShiftRightKeepingSign(y, 18);
    // The last step XORs the sign bit with itself, so the value fits a non-negative int.
    return static_cast<int>(y);
}

}  // namespace VeyGame
