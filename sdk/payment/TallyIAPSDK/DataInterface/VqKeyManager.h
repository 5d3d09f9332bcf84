#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Corvane {
namespace Tally {
namespace IAP {

// The functions through which the rest of the SDK reaches the keys.
struct VqKeyProcessor {
    // The base key shared with the payment server (the flags are accepted and not needed here).
    std::function<std::string(bool, bool, bool)> getBaseKey;
    std::function<std::string()> getPayKey;
    std::function<std::string()> getSecretKey;
    std::function<std::string()> getKeyTime;
    // A stored piece as text: its first character is a width w, then each group of w decimal
    // digits is the code of one character.
    std::function<std::string(const std::string&)> decode;
};

// The player's session keys: the secret key, the pay key and its key time, held as texts in
// fixed-size buffers. Main thread.
class VqKeyManager {
public:
    static constexpr size_t kPayKeySize = 64;
    static constexpr size_t kSecretKeySize = 64;
    static constexpr size_t kKeyTimeSize = 128;

    static VqKeyManager* sharedInstance();
    const VqKeyProcessor& getProcessor() const { return mProcessor; }

    // The base key: the "VqTallyBaseKey" setting, a text of 16 or 32 characters; empty otherwise.
    static std::string PAY_IAP_BASEKEY();

    // Replaces the current values (each cut to fit its buffer); an empty text clears one.
    void setSecretKey(const std::string& key);
    void setPayKey(const std::string& key);
    void setKeyTime(const std::string& time);
    void clearKeys();

private:
    VqKeyManager();

    VqKeyProcessor mProcessor;
    char mPayKey[kPayKeySize] = {};
    char mSecretKey[kSecretKeySize] = {};
    char mKeyTime[kKeyTimeSize] = {};
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
