#pragma once

#include <cstdint>
#include <optional>

// The game's one random generator: MT19937 seeding and twist, with a tempering whose right shifts
// copy the sign bit, so every result lies in 0..2147483647. Main thread only.
namespace VeyGame {

constexpr int kRandStateSize = 624;

// The generator's words; all zero before the first Srand, so every result is then 0.
extern std::uint32_t g_state_arr[kRandStateSize];
// The next word to hand out; 0 also means "twist before handing out".
extern int g_index;

// Seeds the state with the seed's 32-bit pattern.
void Srand(std::int32_t seed);
// The next number, 0 to 2147483647.
int Rand();
// Regenerates all 624 words (the twist); Rand calls it.
void GenerateNumbers();

// A fixed seed makes a run reproducible: the game seeds its generator with it in place of the
// clock at start-up, and every world starts both generators the game draws from (this one and the
// C library's, which the engine's particles use) from it again, so that what a world draws does not
// depend on how many frames the worlds before it ran, which the server's answers move. Empty (the
// default) leaves the clock's seed and the generators' flow alone.
void SetFixedSeed(std::optional<std::int32_t> seed);
std::optional<std::int32_t> FixedSeed();
// With a fixed seed, both generators start from it again; nothing without one.
void ReseedFromFixedSeed();

}  // namespace VeyGame
