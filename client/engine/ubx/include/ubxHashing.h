#pragma once

#include <cstddef>
#include <cstdint>

// 64-bit MurmurHash2 for 32-bit machines (MurmurHash64B): two 32-bit lanes, 8 bytes per step.
// The result holds the first lane in its high 32 bits and the second lane in its low 32 bits.
// Input bytes are read as little-endian words, so the value is the same on every host.
uint64_t ubxMurmurHash64(const void* data, size_t length, uint32_t seed);
