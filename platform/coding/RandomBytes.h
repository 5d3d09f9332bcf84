#pragma once

#include <cstddef>
#include <cstdint>

namespace SystemRandom {

// Fills count bytes from the system's cryptographic random source (getrandom); false when it
// gives none. Taken from the kernel rather than the TLS library, whose generator's first use loads
// its provider (see Md5.h).
bool Fill(uint8_t* bytes, size_t count);

}  // namespace SystemRandom
