#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The URL coding of byte buffers that the SDK's helpers share.
namespace NSDataURLCoding {

// Lower-case hexadecimal digits, no separators.
std::string toHexString(const std::vector<uint8_t>& bytes);
// Letters, digits, "-", "." and "_" as they are, every other byte "%XX" (upper case); then every
// "%20" as "+".
std::string stringWithoutURLEncoding(const std::vector<uint8_t>& bytes);
// stringWithoutURLEncoding with "+" back to "%20", escaped once more, so each "%" becomes "%25".
std::string encodeForURL(const std::vector<uint8_t>& bytes);
// encodeForURL with every "%257E" as "~".
std::string encodeForOauthBaseString(const std::vector<uint8_t>& bytes);
// The bytes as text, "+" as "%20", then URL-decoded.
std::vector<uint8_t> dataWithoutURLDecoding(const std::vector<uint8_t>& bytes);

}  // namespace NSDataURLCoding
