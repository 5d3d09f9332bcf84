#include "OpenApiCommon.h"

#include <cstdlib>

#include "LogMask.h"
#include "TeaCipher.h"

namespace {

std::mutex gKeyLock;

std::string& Key() {
    static std::string key = []() {
        const char* setting = std::getenv("VEYGAME_NEXO_BODY_KEY");
        const std::string chosen = setting && std::string(setting).size() >= 16 ? setting : OpenApiCommon::kDefaultBodyKey;
        LogMask::AddSecret(chosen);
        return chosen;
    }();
    return key;
}

}  // namespace

std::mutex& OpenApiCommon::ClientLock() {
    static std::mutex lock;
    return lock;
}

std::string OpenApiCommon::BodyKey() {
    std::lock_guard<std::mutex> guard(gKeyLock);
    return Key();
}

bool OpenApiCommon::SetBodyKey(const std::string& key) {
    if (key.size() < 16) return false;
    std::lock_guard<std::mutex> guard(gKeyLock);
    Key() = key;
    LogMask::AddSecret(key);
    return true;
}

bool OpenApiCommon::cryptData(const std::vector<uint8_t>& bytes, const std::string& key, std::vector<uint8_t>* out) {
    if (bytes.empty() || key.empty()) return false;
    std::lock_guard<std::mutex> guard(ClientLock());
    const std::vector<uint8_t> copy = bytes;
    std::vector<uint8_t> buffer(copy.size() + 20);
    int32_t length = 0;
    if (!tea_symmetry_encrypt2(copy.data(), int32_t(copy.size()), key.c_str(), buffer.data(), &length)) return false;
    buffer.resize(size_t(length));
    *out = buffer;
    return true;
}

bool OpenApiCommon::cryptData(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* out) {
    return cryptData(bytes, BodyKey(), out);
}
