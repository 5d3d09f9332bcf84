#include "VqEncryptorAES.h"

#include <cstring>

#include <openssl/evp.h>

#include "TextCoding.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

// Runs one ECB pass without fill; false on a cipher error or input of partial blocks.
bool RunEcb(const EVP_CIPHER* cipher, bool encrypt, const VqBytes& data, const uint8_t* key, VqBytes* out) {
    out->clear();
    if (data.empty() || data.size() % 16 != 0) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    VqBytes result(data.size() + 16);
    int written = 0;
    int last = 0;
    bool ok = EVP_CipherInit_ex(ctx, cipher, nullptr, key, nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
              EVP_CipherUpdate(ctx, result.data(), &written, data.data(), int(data.size())) == 1 &&
              EVP_CipherFinal_ex(ctx, result.data() + written, &last) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    result.resize(size_t(written + last));
    *out = std::move(result);
    return true;
}

// The key text as the cipher reads it: up to its first NUL, at most 200 bytes.
std::string KeyText(const std::string& key) {
    std::string text = key.substr(0, key.find('\0'));
    if (text.size() > 200) text.resize(200);
    return text;
}

}  // namespace

bool VqEncryptorAES::commonEncryptData(const VqBytes& data, const std::string& key, const VqBytes* iv, VqBytes* out) {
    out->clear();
    const std::string text = KeyText(key);
    if (data.empty() || text.empty()) return false;
    // The key's length in bytes picks the cipher, as decryptData and the peer choose it.
    if (text.size() == 16) return encryptData(data, text, iv, out);
    if (text.size() == 32) return encryptUsingCBCModeForData(data, text, iv, out);
    return false;
}

bool VqEncryptorAES::encryptData(const VqBytes& data, const std::string& key, const VqBytes*, VqBytes* out) {
    out->clear();
    if (key.size() < 16) return false;
    return RunEcb(EVP_aes_128_ecb(), true, data, reinterpret_cast<const uint8_t*>(key.data()), out);
}

bool VqEncryptorAES::encryptUsingCBCModeForData(const VqBytes& data, const std::string& key, const VqBytes*,
                                                VqBytes* out) {
    out->clear();
    if (key.size() < 32) return false;
    return RunEcb(EVP_aes_256_ecb(), true, data, reinterpret_cast<const uint8_t*>(key.data()), out);
}

bool VqEncryptorAES::decryptData(const VqBytes& data, const std::string& key, const VqBytes*, VqBytes* out) {
    out->clear();
    if (key.size() < 16) return false;
    const EVP_CIPHER* cipher = key.size() == 32 ? EVP_aes_256_ecb() : EVP_aes_128_ecb();
    return RunEcb(cipher, false, data, reinterpret_cast<const uint8_t*>(key.data()), out);
}

std::string VqEncryptorAES::hexStringForData(const VqBytes& data) { return TextCoding::Hex(data); }

VqBytes VqEncryptorAES::dataForHexString(const std::string& text) {
    auto nibble = [](char c) -> uint8_t {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c >= '0' && c <= '9') return uint8_t(c - '0');
        if (c >= 'a' && c <= 'f') return uint8_t(c - 'a' + 10);
        return 0;
    };
    VqBytes bytes;
    bytes.reserve(text.size() / 2 + 1);
    for (size_t i = 0; i < text.size(); i += 2) {
        const uint8_t high = nibble(text[i]);
        const uint8_t low = i + 1 < text.size() ? nibble(text[i + 1]) : 0;
        bytes.push_back(uint8_t(high << 4 | low));
    }
    return bytes;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
