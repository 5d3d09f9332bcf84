#include "TeaCipher.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "RandomBytes.h"

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 16;
constexpr size_t kKeyBytes = 16;

struct Settings {
    std::mutex lock;
    TeaRandomSource random;
    std::string newKey;
    std::string reportKey;
    std::string symmetryKey;
};

Settings& S() {
    static Settings settings;
    return settings;
}

bool RandomBytes(uint8_t* bytes, size_t count) {
    TeaRandomSource source;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        source = S().random;
    }
    if (source) return source(bytes, count);
    return SystemRandom::Fill(bytes, count);
}

bool KeyUsable(const char* key) { return key && std::strlen(key) >= kKeyBytes; }

std::string FixedKey(std::string Settings::*which) {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().*which;
}

uint32_t Word(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void PutWord(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// The chained decipher; checkTail decides whether the seven zero bytes are tested.
int Decrypt(const uint8_t* cipher, int32_t cipherLength, const uint8_t* key, uint8_t* out, int32_t* plainLength,
            bool checkTail) {
    if (!cipher || !out || !plainLength || cipherLength < 16 || cipherLength % 8 != 0) return 0;
    uint8_t mixed[8];
    TeaDecryptECB(cipher, key, mixed);
    const int32_t pad = mixed[0] & 7;
    const int32_t length = cipherLength - pad - 10;
    if (length < 0 || length > *plainLength) return 0;
    *plainLength = length;

    // Frame bytes come block by block: the first block's are the mixed block itself.
    const uint8_t* previous = nullptr;
    const uint8_t* current = cipher;
    int32_t offset = 0;  // position inside the current 8-byte frame block
    int32_t consumed = 0;
    auto nextFrameByte = [&](uint8_t* byte) -> bool {
        if (offset == 8) {
            if (consumed + 8 >= cipherLength) return false;
            previous = current;
            current += 8;
            consumed += 8;
            uint8_t in[8];
            for (int i = 0; i < 8; ++i) in[i] = uint8_t(mixed[i] ^ current[i]);
            TeaDecryptECB(in, key, mixed);
            offset = 0;
        }
        *byte = previous ? uint8_t(mixed[offset] ^ previous[offset]) : mixed[offset];
        ++offset;
        return true;
    };
    uint8_t byte = 0;
    offset = 1;  // the header byte
    for (int32_t i = 0; i < pad + 2; ++i) {
        if (!nextFrameByte(&byte)) return 0;
    }
    for (int32_t i = 0; i < length; ++i) {
        if (!nextFrameByte(&byte)) return 0;
        out[i] = byte;
    }
    if (checkTail) {
        for (int i = 0; i < 7; ++i) {
            if (!nextFrameByte(&byte) || byte != 0) return 0;
        }
    }
    return 1;
}

}  // namespace

void TeaEncryptECB(const uint8_t* in, const uint8_t* key, uint8_t* out) {
    uint32_t y = Word(in);
    uint32_t z = Word(in + 4);
    const uint32_t k0 = Word(key), k1 = Word(key + 4), k2 = Word(key + 8), k3 = Word(key + 12);
    uint32_t sum = 0;
    for (int i = 0; i < kRounds; ++i) {
        sum += kDelta;
        y += ((z << 4) + k0) ^ (z + sum) ^ ((z >> 5) + k1);
        z += ((y << 4) + k2) ^ (y + sum) ^ ((y >> 5) + k3);
    }
    PutWord(out, y);
    PutWord(out + 4, z);
}

void TeaDecryptECB(const uint8_t* in, const uint8_t* key, uint8_t* out) {
    uint32_t y = Word(in);
    uint32_t z = Word(in + 4);
    const uint32_t k0 = Word(key), k1 = Word(key + 4), k2 = Word(key + 8), k3 = Word(key + 12);
    uint32_t sum = kDelta * uint32_t(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        z -= ((y << 4) + k2) ^ (y + sum) ^ ((y >> 5) + k3);
        y -= ((z << 4) + k0) ^ (z + sum) ^ ((z >> 5) + k1);
        sum -= kDelta;
    }
    PutWord(out, y);
    PutWord(out + 4, z);
}

int32_t tea_symmetry_encrypt2_len(int32_t plainLength) {
    const int32_t r = (plainLength + 10) % 8;
    return r == 0 ? plainLength + 10 : plainLength - r + 18;
}

bool tea_symmetry_encrypt2(const uint8_t* plain, int32_t plainLength, const char* key, uint8_t* out,
                           int32_t* outLength) {
    if (outLength) *outLength = 0;
    if (!out || !outLength || plainLength < 0 || (plainLength > 0 && !plain) || !KeyUsable(key)) return false;
    const uint8_t* k = reinterpret_cast<const uint8_t*>(key);
    const int32_t pad = (8 - (plainLength + 10) % 8) % 8;
    const size_t frameLength = size_t(plainLength) + 10 + size_t(pad);
    std::vector<uint8_t> frame(frameLength, 0);
    uint8_t random[10];
    if (!RandomBytes(random, size_t(pad) + 3)) return false;
    frame[0] = uint8_t((random[0] & 0xF8) | pad);
    std::memcpy(&frame[1], &random[1], size_t(pad) + 2);
    if (plainLength > 0) std::memcpy(&frame[size_t(pad) + 3], plain, size_t(plainLength));
    uint8_t previousCipher[8] = {0};
    uint8_t previousMixed[8] = {0};
    for (size_t at = 0; at < frameLength; at += 8) {
        uint8_t mixed[8];
        for (int i = 0; i < 8; ++i) mixed[i] = uint8_t(frame[at + size_t(i)] ^ previousCipher[i]);
        uint8_t block[8];
        TeaEncryptECB(mixed, k, block);
        for (int i = 0; i < 8; ++i) block[i] = uint8_t(block[i] ^ previousMixed[i]);
        std::memcpy(out + at, block, 8);
        std::memcpy(previousMixed, mixed, 8);
        std::memcpy(previousCipher, block, 8);
    }
    *outLength = int32_t(frameLength);
    return true;
}

int tea_symmetry_decrypt2(const uint8_t* cipher, int32_t cipherLength, const char* key, uint8_t* out,
                          int32_t* plainLength) {
    if (!KeyUsable(key)) return 0;
    return Decrypt(cipher, cipherLength, reinterpret_cast<const uint8_t*>(key), out, plainLength, true);
}

uint8_t* TSetLong(uint8_t* buffer, uint32_t value) {
    PutWord(buffer, value);
    return buffer + 4;
}

const uint8_t* TGetLong(const uint8_t* buffer, uint32_t* value) {
    *value = Word(buffer);
    return buffer + 4;
}

bool KoBEncryptNewWithKey(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength,
                          const char* key) {
    return tea_symmetry_encrypt2(plain, plainLength, key, out, outLength);
}

bool KoBEncryptNew(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength) {
    const std::string key = FixedKey(&Settings::newKey);
    if (outLength) *outLength = 0;
    return !key.empty() && KoBEncryptNewWithKey(plain, plainLength, out, outLength, key.c_str());
}

bool KoBEncryptForReport(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength) {
    const std::string key = FixedKey(&Settings::reportKey);
    if (outLength) *outLength = 0;
    return !key.empty() && KoBEncryptNewWithKey(plain, plainLength, out, outLength, key.c_str());
}

int KoBDecryptNewWithKey(const uint8_t* cipher, int32_t cipherLength, uint8_t* out, int32_t* plainLength,
                         const char* key) {
    if (!KeyUsable(key)) return 0;
    return Decrypt(cipher, cipherLength, reinterpret_cast<const uint8_t*>(key), out, plainLength, false);
}

int KoBDecryptNew(const uint8_t* cipher, int32_t cipherLength, uint8_t* out, int32_t* plainLength) {
    const std::string key = FixedKey(&Settings::newKey);
    return key.empty() ? 0 : KoBDecryptNewWithKey(cipher, cipherLength, out, plainLength, key.c_str());
}

int32_t KoBFindEncryptSize(int32_t plainLength) { return tea_symmetry_encrypt2_len(plainLength); }

bool KoB_symmetry_encrypt2(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength) {
    const std::string key = FixedKey(&Settings::symmetryKey);
    if (outLength) *outLength = 0;
    return !key.empty() && tea_symmetry_encrypt2(plain, plainLength, key.c_str(), out, outLength);
}

int KoB_symmetry_decrypt2(const uint8_t* cipher, int32_t cipherLength, uint8_t* out, int32_t* plainLength) {
    const std::string key = FixedKey(&Settings::symmetryKey);
    return key.empty() ? 0 : tea_symmetry_decrypt2(cipher, cipherLength, key.c_str(), out, plainLength);
}

void TeaSetFixedKeys(const std::string& newKey, const std::string& reportKey, const std::string& symmetryKey) {
    std::lock_guard<std::mutex> guard(S().lock);
    // Keys the cipher would refuse are not kept, so their entry points keep refusing.
    if (newKey.size() >= kKeyBytes) S().newKey = newKey;
    if (reportKey.size() >= kKeyBytes) S().reportKey = reportKey;
    if (symmetryKey.size() >= kKeyBytes) S().symmetryKey = symmetryKey;
}

void TeaSetRandomSource(const TeaRandomSource& source) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().random = source;
}
