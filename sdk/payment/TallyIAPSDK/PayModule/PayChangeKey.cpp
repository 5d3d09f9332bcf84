#include "PayChangeKey.h"

#include "PayEntities.h"
#include "VqEncryptorAES.h"
#include "VqGlobalInfoManager.h"
#include "VqJson.h"
#include "VqKeyManager.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

std::string KeyFor(int keyType) {
    const VqKeyProcessor& keys = VqKeyManager::sharedInstance()->getProcessor();
    return keyType != 0 ? keys.getSecretKey() : keys.getBaseKey(true, false, true);
}

// The first count characters of a UTF-8 text.
std::string Characters(const std::string& text, long long count) {
    size_t at = 0;
    long long seen = 0;
    while (at < text.size()) {
        if ((static_cast<unsigned char>(text[at]) & 0xc0) != 0x80) {
            if (seen == count) break;
            ++seen;
        }
        ++at;
    }
    return text.substr(0, at);
}

}  // namespace

void PayChangeKeyRequest::setBody() {
    const RequestInfo& info = *Info;
    body += "pf=" + Form(info.Pf);
    body += "&pfkey=" + Form(info.Pfkey);
    body += "&openid=" + Form(info.Openid);
    if (info.KeyType != 0) {
        body += "&type=crypto";
    } else {
        body += "&type=secret&vid=" + Form(VqGlobalInfoManager::singleton()->AppVendpayVid);
    }
    body += "&iossdkversion=" + Form(VqGlobalInfoManager::singleton()->Version);
    body += "&key_len=newkey";
}

bool PayChangeKeyRequest::EncryptBody() {
    const RequestInfo& info = *Info;
    std::string part = "openid=" + Form(info.Openid);
    part += "&openkey=" + Form(info.OpenKey);
    part += "&session_id=" + Form(info.Session_id);
    part += "&session_type=" + Form(info.Session_type);
    part += "&key=" + Form(cipherKey());
    extraEncBody(&part);
    return encToReqBody(part);
}

std::string PayChangeKeyRequest::cipherKey() const { return KeyFor(Info ? Info->KeyType : 0); }

bool PayChangeKeyResovle::ResovleProtocol(const Json::Value& reply) {
    const Json::Value& keyInfo = VqJsonField(reply, "key_info");
    if (keyInfo.isNull()) return true;
    std::string hex;
    long long length = 0;
    if (!VqJsonText(keyInfo, &hex) || !VqJsonInteger(VqJsonField(reply, "key_info_len"), &length)) return false;
    const std::string key = KeyFor(Info ? Info->KeyType : 0);
    if (key.empty()) return true;
    VqBytes plain;
    // Key information that does not decipher is a failed reply, not new keys.
    std::string deciphered;
    if (!VqEncryptorAES::decryptData(VqEncryptorAES::dataForHexString(hex), key, nullptr, &plain) ||
        !VqUtf8Text(plain, &deciphered)) {
        return false;
    }
    const std::string text = Characters(deciphered, length);
    if (text.empty()) return true;
    for (const std::string& item : VqSplit(text, '&')) {
        const size_t equals = item.find('=');
        if (equals == std::string::npos) return false;
        // The value is everything after the name's "=": keys may hold "=" themselves.
        const std::string name = item.substr(0, equals);
        const std::string value = item.substr(equals + 1);
        if (name == "key") secKey = value;
        if (name == "cryptkey") payKey = value;
        if (name == "cryptkeytime") payKeyTime = value;
    }
    return true;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
