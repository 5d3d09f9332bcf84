#include "PayOrderCommands.h"

#include "CommonUtility.h"
#include "VqGlobalInfoManager.h"
#include "VqJson.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

std::string Version() { return VqGlobalInfoManager::singleton()->Version; }

// A reply value read as text; false for a list or an object. Absent keys leave *text alone when
// keepWhenAbsent, else reset it.
bool ReadText(const Json::Value& reply, const char* key, VqText* text, bool keepWhenAbsent) {
    const Json::Value& value = VqJsonField(reply, key);
    if (value.isNull()) {
        if (!keepWhenAbsent) text->reset();
        return true;
    }
    std::string read;
    if (!VqJsonText(value, &read)) return false;
    *text = read;
    return true;
}

}  // namespace

void PayOrderRequest::setBody() {
    BasePostHttp::setBody();
    body += "&sig=" + Form(VqGlobalInfoManager::Setting("VqTallyOrderSig"));
    body += "&iossdkversion=" + Form(Version());
}

bool PayOrderResovle::ResovleProtocol(const Json::Value& reply) {
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    if (!ReadText(reply, "billno", &Billno, false)) return false;
    if (Info && !ReadText(reply, "varitem", &Info->VarItem, true)) return false;
    if (!ReadText(reply, "save_bill_time", &global->SaveTime, true)) return false;
    const Json::Value& number = VqJsonField(reply, "save_bill_num");
    if (!number.isNull()) {
        long long value = 0;
        if (!VqJsonInteger(number, &value)) return false;
        global->RecordNumber = int(value);
    }
    if (!ReadText(reply, "gm_time", &global->Currtime, true)) return false;
    return !Info || ReadText(reply, "user_name", &Info->ApplicationUserName, true);
}

void PayProvideRequest::setBody() {
    BasePostHttp::setBody();
    body += "&billno=" + Form(Info->Billno);
    body += "&iossdkversion=" + Form(Version());
}

bool PayGetusernameRequest::EncryptBody() {
    std::string part = "uin=" + Form(Info->Openid);
    part += "&skey=" + Form(Info->OpenKey) + ";" + Form(Info->Session_type);
    extraEncBody(&part);
    return encToReqBody(part);
}

bool PayGetusernameResovle::ResovleProtocol(const Json::Value& reply) {
    return ReadText(reply, "user_name", &Application, false);
}

void PayCheckRequest::setBody() {
    const RequestInfo& info = *Info;
    body += "cmd=" + Form(info.RequestKey);
    body += "&uin=" + Form(info.Openid);
    body += "&appid=" + Form(OfferId());
    body += "&ts=" + Now();
    body += "&uinType=" + Form(info.Session_id);
    body += "&iossdkversion=" + Form(Version());
    body += "&key_len=newkey";
    body += "&key_time=" + KeyTime();
    if (info.Receipt) body += "&receipt=" + Form(std::string(info.Receipt->begin(), info.Receipt->end()));
}

bool PayCheckRequest::EncryptBody() {
    const RequestInfo& info = *Info;
    std::string part = "skey=" + Form(info.OpenKey) + ";" + Form(info.Session_type);
    part += "&producttype=" + std::to_string(info.ProductType);
    if (info.Receipt) part += "&sig=" + CommonUtility::md5(std::string(info.Receipt->begin(), info.Receipt->end()));
    if (info.ApplicationUserName && !info.ApplicationUserName->empty()) {
        part += "&application_username=" + Form(info.ApplicationUserName);
    }
    extraEncBody(&part);
    return encToReqBody(part);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
