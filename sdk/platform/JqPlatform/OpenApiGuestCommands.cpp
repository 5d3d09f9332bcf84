// The guest identity commands of the platform server client and their reply handlers.
#include <string>

#include <openssl/sha.h>

#include "GuestInterface.h"
#include "JqAuthRecord.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "NSDataURLCoding.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "RbExtension.h"

namespace {

constexpr int64_t kDefaultGuestSeconds = 86400;

void Log(const char* operation, const std::string& message) {
    NexoLogger::sharedInstance()->nexoLogText(std::string(operation) + "*** " + message);
}

// The guest back-end gets a reply only when it carries both the id and the token; otherwise the
// log-in fails and nothing is stored.
void HandGuestReply(OpenApiHttp* client, const std::string& guestId, const Json::Value& reply, int32_t failFlag) {
    const std::string token = RbExtension::stringValueForKey(reply, "accessToken", std::string(), 2);
    const Json::Value expiry = reply["expiration"];
    const int64_t expiration = expiry.isNumeric() ? expiry.asInt64() : OpenApiCommon::Now() + kDefaultGuestSeconds;
    if (guestId.empty() || token.empty()) {
        Log("OpenApiHttp::parseGuestResultWithDict:", "the reply lacks the guest id or the token");
        client->faileNotifyWithPlatform(ePlatform_GuestUser, failFlag);
        return;
    }
    auto* guest = static_cast<GuestInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser));
    if (guest != nullptr) guest->guestDidLogin(guestId, token, expiration);
}

}  // namespace

std::string OpenApiHttp::GuestKeyHash(const std::string& guestKey) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(guestKey.data()), guestKey.size(), digest);
    const uint32_t hash =
        (uint32_t(digest[0]) << 24) | (uint32_t(digest[1]) << 16) | (uint32_t(digest[2]) << 8) | uint32_t(digest[3]);
    return std::to_string(hash);
}

void OpenApiHttp::joinGuestTags() {
    TagHandlers reg;
    reg.onSuccess = [this](const std::vector<uint8_t>& body) {
        Json::Value reply;
        parseGuestRegisterResultWithDict(ParseJsonObject(body, &reply) ? reply : Json::Value());
    };
    reg.onOtherStatus = [this](long) {
        JqAuthRecord::resetGuestID();
        faileNotifyWithPlatform(ePlatform_GuestUser, eFlag_Guest_RegisterFailed);
    };
    reg.onTransportFailure = [this] {
        JqAuthRecord::resetGuestID();
        faileNotifyWithPlatform(ePlatform_GuestUser, eFlag_Guest_RegisterFailed);
    };
    mTags[6022] = reg;

    TagHandlers login;
    login.onSuccess = [this](const std::vector<uint8_t>& body) {
        Json::Value reply;
        parseGuestLoginResultWithDict(ParseJsonObject(body, &reply) ? reply : Json::Value());
    };
    login.onOtherStatus = [this](long) { faileNotifyWithPlatform(ePlatform_GuestUser, eFlag_Guest_LoginFailed); };
    login.onTransportFailure = [this] { faileNotifyWithPlatform(ePlatform_GuestUser, eFlag_Guest_LoginFailed); };
    mTags[6023] = login;
}

bool OpenApiHttp::sendGuestReg() {
    Json::Value body(Json::objectValue);
    const std::string key = JqAuthRecord::getGuestHKey();
    if (!key.empty()) {
        const std::string hash = GuestKeyHash(key);
        std::vector<uint8_t> sealed;
        // The cipher's random padding gives every registration a request id of its own.
        if (OpenApiCommon::cryptData(std::vector<uint8_t>(hash.begin(), hash.end()),
                                     OpenApiCommon::getAppKeyByPlatform(ePlatform_GuestUser), &sealed)) {
            body["reqid"] = NSDataURLCoding::toHexString(sealed);
        }
    }
    sendQueryWithRequest(getHttpRequestWith("/auth/guest_register/", 6022, ePlatform_GuestUser, std::string()), body);
    return true;
}

bool OpenApiHttp::sendGuestLogin() {
    const std::string guestId = JqAuthRecord::getGuestID();
    if (guestId.empty()) return sendGuestReg();
    LoginRet record;
    JqPlatform::GetInstance()->JqGetLoginRecord(record);
    Json::Value body(Json::objectValue);
    const std::string key = JqAuthRecord::getGuestHKey();
    if (!key.empty()) body["reqid"] = GuestKeyHash(key);
    body["guestid"] = guestId;
    for (const TokenRet& token : record.token) {
        if (token.type != eToken_GuestAccess) continue;
        body["accessToken"] = token.value;
        break;
    }
    sendQueryWithRequest(getHttpRequestWith("/auth/guest_login/", 6023, ePlatform_GuestUser, std::string()), body);
    return true;
}

void OpenApiHttp::parseGuestRegisterResultWithDict(const Json::Value& reply) {
    if (!reply.isObject()) {
        JqAuthRecord::resetGuestID();
        faileNotifyWithPlatform(ePlatform_GuestUser, eFlag_Guest_RegisterFailed);
        return;
    }
    HandGuestReply(this, RbExtension::stringValueForKey(reply, "guestid", std::string(), 2), reply,
                   eFlag_Guest_RegisterFailed);
}

void OpenApiHttp::parseGuestLoginResultWithDict(const Json::Value& reply) {
    if (!reply.isObject()) {
        faileNotifyWithPlatform(ePlatform_GuestUser, eFlag_Guest_LoginFailed);
        return;
    }
    std::string guestId = RbExtension::stringValueForKey(reply, "guestid", std::string(), 2);
    if (guestId.empty()) guestId = JqAuthRecord::getGuestID();
    HandGuestReply(this, guestId, reply, eFlag_Guest_LoginFailed);
}
