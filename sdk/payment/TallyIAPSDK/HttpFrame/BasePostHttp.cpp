#include "BasePostHttp.h"

#include <cctype>
#include <chrono>

#include "AppConfiguration.h"
#include "CommonUtility.h"
#include "DeviceSettings.h"
#include "PayTool.h"
#include "VqEncryptorAES.h"
#include "VqKeyManager.h"
#include "VqURLTool.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::string BasePostHttp::Form(const std::string& value) { return VqURLTool::formValue(value); }

std::string BasePostHttp::Form(const VqText& value) { return value ? Form(*value) : std::string(); }

std::string BasePostHttp::KeyTime() { return Form(VqKeyManager::sharedInstance()->getProcessor().getKeyTime()); }

std::string BasePostHttp::Now() {
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (Info) Info->Ts = now;
    return std::to_string(static_cast<long long>(now));
}

const std::string& BasePostHttp::OfferId() const {
    return Info && !Info->Appid.empty() ? Info->Appid : VqGlobalInfoManager::singleton()->OfferID();
}

std::string BasePostHttp::cipherKey() const { return VqKeyManager::sharedInstance()->getProcessor().getPayKey(); }

void BasePostHttp::setHeader() {
    method = "POST";
    headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    headers.emplace_back("Connection", "close");
}

void BasePostHttp::setBody() { body += defaultPlainPart(); }

std::string BasePostHttp::defaultPlainPart() {
    const RequestInfo& info = *Info;
    std::string part = "uin=" + Form(info.Openid);
    part += "&cmd=" + Form(info.RequestKey);
    part += "&appid=" + Form(OfferId());
    part += "&ts=" + Now();
    part += "&quantity=" + std::to_string(info.Quantity());
    part += "&uinType=" + Form(info.Session_id);
    part += "&key_len=newkey";
    part += "&key_time=" + KeyTime();
    if (info.Pf) part += "&pf=" + Form(info.Pf);
    if (info.Pfkey) part += "&pfkey=" + Form(info.Pfkey);
    if (info.IsDepositGameCoin) part += "&type=save";
    if (info.Zoneid) part += "&zoneid=" + Form(info.Zoneid);
    if (!Info->From) Info->From = std::string("default");
    part += "&from=" + Form(info.From);
    if (info.Receipt) part += "&receipt=" + Form(std::string(info.Receipt->begin(), info.Receipt->end()));
    if (!Info->VarItem) Info->VarItem = std::string();
    part += "&varitem=" + Form(info.VarItem);
    return part;
}

std::string BasePostHttp::defaultEncryptPart() const {
    const RequestInfo& info = *Info;
    std::string part = "productid=" + Form(info.Productid);
    part += "&uin=" + Form(info.Openid);
    part += "&producttype=" + std::to_string(info.ProductType);
    part += "&payitem=" + Form(info.Payitem);
    part += "&skey=" + Form(info.OpenKey) + ";" + Form(info.Session_type);
    if (info.ApplicationUserName && !info.ApplicationUserName->empty()) {
        part += "&application_username=" + Form(info.ApplicationUserName);
    }
    if (info.Receipt) part += "&sig=" + CommonUtility::md5(std::string(info.Receipt->begin(), info.Receipt->end()));
    if (info.CurrencyType) part += "&currencyType=" + Form(info.CurrencyType);
    if (info.Amt) part += "&amt=" + Form(info.Amt);
    return part;
}

bool BasePostHttp::EncryptBody() {
    std::string part = defaultEncryptPart();
    extraEncBody(&part);
    return encToReqBody(part);
}

void BasePostHttp::extraEncBody(std::string* part) const {
    if (!part) return;
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    global->updateNetworkStatus();
    if (!part->empty()) *part += "&";
    const std::string vendor = CommonUtility::vendorString();
    if (!vendor.empty()) *part += "vendorid=" + Form(vendor);
    *part += global->getExtraInfoString();
    if (!global->networkType.empty()) *part += "&networkType=" + Form(global->networkType);
    *part += std::string("&installko=") + (CommonUtility::isKoInstalled() ? "1" : "0");
    *part += std::string("&installchirpy=") + (CommonUtility::isChirpyInstalled() ? "1" : "0");
    AppConfiguration* bundle = AppConfiguration::Get();
    const std::string version = bundle->stringForKey("CFBundleShortVersionString");
    if (!version.empty()) *part += "&ios_app_version=" + Form(version);
    const std::string build = bundle->stringForKey("CFBundleVersion");
    if (!build.empty()) *part += "&ios_app_build_version=" + Form(build);
    const std::pair<const char*, std::string> device[] = {
        {"&init_v=", CommonUtility::readService("ivd", std::string())},
        {"&deviceGuid=", CommonUtility::readService("did", CommonUtility::sharedKeystoreGroup())},
        {"&appDeviceGuid=", CommonUtility::readService("app_did", std::string())},
        {"&mac=", CommonUtility::getMacAddress()},
        {"&sys_version=", DeviceSettings::Get()->systemVersion()},
        {"&device_model=", CommonUtility::platform()},
    };
    for (const auto& field : device) {
        if (!field.second.empty()) *part += field.first + Form(field.second);
    }
}

bool BasePostHttp::encToReqBody(const std::string& part) {
    mEncryptPart = part;
    if (part.empty()) return true;
    const size_t length = part.size();  // ASCII: characters are bytes
    std::string filled = part;
    while (filled.size() % 16 != 0) filled.push_back('a');
    VqBytes cipher;
    if (!VqEncryptorAES::commonEncryptData(VqBytes(filled.begin(), filled.end()), cipherKey(), nullptr, &cipher)) {
        PayTool::singleton()->AppleLog("cipher refused the key of " + Info->RequestKey + ": nothing is sent");
        return false;
    }
    std::string hex = VqEncryptorAES::hexStringForData(cipher);
    for (char& c : hex) c = char(std::toupper(static_cast<unsigned char>(c)));
    body += "&msg_len=" + std::to_string(length) + "&encrypt_msg=" + hex;
    return true;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
