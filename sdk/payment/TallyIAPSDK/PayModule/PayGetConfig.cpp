#include "PayGetConfig.h"

#include "PayEntities.h"
#include "VqEncryptorAES.h"
#include "VqGlobalInfoManager.h"
#include "VqJson.h"
#include "VqKeyManager.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

// A flag as the server writes it: true, a non-zero number, or a text starting with "Y", "T" or a
// digit 1 to 9.
bool Flag(const Json::Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0.0;
    if (!value.isString()) return false;
    const std::string text = value.asString();
    const size_t at = text.find_first_not_of(" \t+-0");
    if (at == std::string::npos) return false;
    const char c = text[at];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

}  // namespace

void PayGetConfigRequest::setBody() {
    BasePostHttp::setBody();
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    body += "&openid=" + Form(global->OpenId);
    body += "&format=json";
    body += "&offerid=" + Form(global->OfferID());
    body += "&iossdkversion=" + Form(global->Version);
    body += "&key_len=newkey";
    body += "&key_time=" + KeyTime();
}

bool PayGetConfigRequest::EncryptBody() {
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    std::string part = "openid=" + Form(global->OpenId);
    part += "&openkey=" + Form(global->OpenKey);
    part += "&pf=" + Form(global->PfStr);
    part += "&pfkey=" + Form(global->PfKeyStr);
    part += "&zoneid=" + Form(global->ZoneId);
    part += "&session_id=" + Form(global->SessionID);
    part += "&session_type=" + Form(global->SessionType);
    part += "&iossdkversion=" + Form(global->Version);
    part += "&payitem=" + Form(Info->Payitem);
    part += "&varitem=" + Form(Info->VarItem);
    part += "&productid=" + Form(global->productID);
    part += "&producttype=" + std::to_string(Info->ProductType);
    extraEncBody(&part);
    return encToReqBody(part);
}

bool PayGetConfigResolve::fail() {
    IsEorror = true;
    EorrorCode = kErrorReading;
    return true;
}

bool PayGetConfigResolve::ResovleProtocol(const Json::Value& reply) {
    std::string message;
    if (!VqJsonText(VqJsonField(reply, "encrypt_msg"), &message)) return fail();
    const size_t separator = message.find('_');
    if (separator == std::string::npos) return fail();
    const long long length = VqIntValue(message.substr(separator + 1));
    if (length <= 0) return fail();
    VqBytes plain;
    std::string text;
    const std::string key = VqKeyManager::sharedInstance()->getProcessor().getPayKey();
    if (!VqEncryptorAES::decryptData(VqEncryptorAES::dataForHexString(message.substr(0, separator)), key, nullptr,
                                     &plain) ||
        !VqUtf8Text(plain, &text)) {
        return fail();
    }
    if (text.size() < size_t(length)) return fail();
    text.resize(size_t(length));
    Json::Value settings;
    if (!VqParseJson(text, &settings) || !settings.isObject() || settings.empty()) return fail();

    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    std::string value;
    const std::pair<const char*, VqText*> texts[] = {{"ios_url", &global->otherPath},
                                                     {"service_type", &global->serviceType},
                                                     {"service_code", &global->serviceCode}};
    for (const auto& field : texts) {
        const Json::Value& read = VqJsonField(settings, field.first);
        if (read.isNull()) {
            field.second->reset();
        } else if (VqJsonText(read, &value)) {
            *field.second = value;
        } else {
            return fail();
        }
    }
    long long quantity = 0;
    if (!VqJsonInteger(VqJsonField(settings, "quantity"), &quantity)) return fail();
    global->quantity = int(quantity);
    global->setHttpsSwitch(Flag(VqJsonField(settings, "safe")));
    return true;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
