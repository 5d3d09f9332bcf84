#include "VqKeyManager.h"

#include <cstring>

#include "VqGlobalInfoManager.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

void CopyInto(char* buffer, size_t size, const std::string& text) {
    std::memset(buffer, 0, size);
    std::strncpy(buffer, text.c_str(), size - 1);
}

std::string Decode(const std::string& piece) {
    if (piece.empty() || piece[0] < '1' || piece[0] > '9') return std::string();
    const size_t width = size_t(piece[0] - '0');
    std::string text;
    for (size_t at = 1; at + width <= piece.size(); at += width) {
        int code = 0;
        for (size_t i = at; i < at + width; ++i) {
            if (piece[i] < '0' || piece[i] > '9') return std::string();
            code = code * 10 + (piece[i] - '0');
        }
        text.push_back(char(code));
    }
    return text;
}

}  // namespace

VqKeyManager* VqKeyManager::sharedInstance() {
    static VqKeyManager manager;
    return &manager;
}

VqKeyManager::VqKeyManager() {
    mProcessor.getBaseKey = [](bool, bool, bool) { return PAY_IAP_BASEKEY(); };
    mProcessor.getPayKey = [this] { return std::string(mPayKey); };
    mProcessor.getSecretKey = [this] { return std::string(mSecretKey); };
    mProcessor.getKeyTime = [this] { return std::string(mKeyTime); };
    mProcessor.decode = Decode;
}

std::string VqKeyManager::PAY_IAP_BASEKEY() {
    const std::string key = VqGlobalInfoManager::Setting("VqTallyBaseKey");
    return key.size() == 16 || key.size() == 32 ? key : std::string();
}

void VqKeyManager::setSecretKey(const std::string& key) { CopyInto(mSecretKey, sizeof mSecretKey, key); }

void VqKeyManager::setPayKey(const std::string& key) { CopyInto(mPayKey, sizeof mPayKey, key); }

void VqKeyManager::setKeyTime(const std::string& time) { CopyInto(mKeyTime, sizeof mKeyTime, time); }

void VqKeyManager::clearKeys() {
    setSecretKey(std::string());
    setPayKey(std::string());
    setKeyTime(std::string());
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
