#pragma once

#include <string>

// Hides credentials in a log text before it is written anywhere. Every value that follows a
// credential name (in any letter case, as a JSON member, a URL or form pair "name=value", or a
// description "name = value;") is replaced by the mask, and every registered secret value is
// replaced wherever it stands.
namespace LogMask {

constexpr const char* kMask = "[MASKED]";

// Whether a key names a credential: it contains "token", "password", "secret", "appkey",
// "app_key", "guestkey", "guest_key", "bodykey", "body_key", "pf_key", "pfkey",
// "nexoencodeparam", "authcode", "auth_code" or "authorization_code", or it is "code", "sig",
// "reqid", "key" or "pwd"
// (letter case ignored).
bool IsCredentialName(const std::string& name);
// text with every credential value masked.
std::string Mask(const std::string& text);
// Values masked wherever they appear (keys, tokens known to the SDK); texts under 6 bytes are
// ignored so that short common words are not hidden.
void AddSecret(const std::string& value);
void ClearSecrets();

}  // namespace LogMask
