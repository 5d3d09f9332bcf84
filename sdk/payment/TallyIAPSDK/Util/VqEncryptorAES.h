#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane {
namespace Tally {
namespace IAP {

using VqBytes = std::vector<uint8_t>;

// The block cipher and hexadecimal forms of the payment server's bodies and of the key file: AES in
// ECB mode without any fill of its own (the callers fill with "a"), as the payment server expects.
// Each operation returns false and leaves *out empty instead of failing.
class VqEncryptorAES {
public:
    // key is read as a text (up to its first NUL, at most 200 bytes): 16 characters select
    // AES-128, 32 characters AES-256; any other length, missing data or a missing key gives false.
    // iv is accepted and not used by the mode.
    static bool commonEncryptData(const VqBytes& data, const std::string& key, const VqBytes* iv, VqBytes* out);
    // AES-128 under the first 16 key bytes; data must be whole 16-byte blocks.
    static bool encryptData(const VqBytes& data, const std::string& key, const VqBytes* iv, VqBytes* out);
    // AES-256 (ECB, whatever the name says) under the first 32 key bytes.
    static bool encryptUsingCBCModeForData(const VqBytes& data, const std::string& key, const VqBytes* iv,
                                           VqBytes* out);
    // A key of exactly 32 bytes selects AES-256, any other of at least 16 bytes AES-128 under its
    // first 16; shorter keys and cipher errors give false.
    static bool decryptData(const VqBytes& data, const std::string& key, const VqBytes* iv, VqBytes* out);

    // Two lower-case digits per byte.
    static std::string hexStringForData(const VqBytes& data);
    // Pairs of characters after lower-casing: a digit or "a" to "f" gives its nibble, anything else
    // 0; a last lone character gives its high nibble.
    static VqBytes dataForHexString(const std::string& text);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
