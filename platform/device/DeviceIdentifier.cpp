/*
 * Keeps one random UUID per kind in a file under the user directory and makes a new one when the
 * file is absent or does not hold a UUID. The whole read, check and write runs under one lock.
 */
#include "DeviceIdentifier.h"

#include <cctype>
#include <cstdio>
#include <mutex>
#include <random>

#include "AtomicFile.h"
#include "ubxFile.h"

namespace {

// Without it, two threads on first use could each make an identifier and return different ones. It
// covers this process only.
std::mutex gLock;

bool LooksLikeUUID(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::string DeviceIdentifier::MakeUUID() {
    unsigned char bytes[16];
    std::random_device source;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(source() & 0xFF);
    // The high four bits become 4, the version: 0xAB turns into 0x4B. The next line sets the top
    // two bits to 10, so 0xFF turns into 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

std::string DeviceIdentifier::value(const std::string& kind) {
    // Refusing other kinds first keeps arbitrary text out of the path built below.
    if (kind != kDevice && kind != kVendor) return std::string();
    char root[1024];
    if (ubxGetUserDirectory(nullptr, root, sizeof root) != 0) return std::string();
    const std::string path = std::string(root) + "/Library/Identifiers/" + kind;
    std::lock_guard<std::mutex> guard(gLock);
    std::string stored;
    if (ReadWholeFile(path, &stored)) {
        while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
        // Returned as a copy: GCC 12 takes the move of this 36-byte string for an out-of-bounds one.
        if (LooksLikeUUID(stored)) return std::string(stored);
    }
    const std::string made = MakeUUID();
    // An identifier that could not be stored is not handed out, since the next call would make a
    // different one.
    if (!WriteFileAtomically(path, made + "\n", 0600, 0700)) return std::string();
    return made;
}
