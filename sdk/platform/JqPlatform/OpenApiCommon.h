#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// The platform server client's shared operations: the body key and the body cipher.
class OpenApiCommon {
public:
    static constexpr const char* kDefaultBodyKey = "qorvqorvqorvqorv";

    // The key of every request and reply body; must equal the platform server's. A setting
    // (VEYGAME_NEXO_BODY_KEY) with the default above; keys under 16 bytes are refused.
    static std::string BodyKey();
    static bool SetBodyKey(const std::string& key);

    // bytes enciphered under key; false for empty bytes or a key the cipher refuses.
    static bool cryptData(const std::vector<uint8_t>& bytes, const std::string& key, std::vector<uint8_t>* out);
    // The same under the body key.
    static bool cryptData(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* out);

    // The lock that serialises enciphering (the server client's lock).
    static std::mutex& ClientLock();
};
