#include "ConfigManager.h"

#include <ctime>
#include <mutex>

#include <plist/plist.h>

#include "CwDataReport.h"
#include "CwSettings.h"
#include "DeviceSettings.h"
#include "PlistJson.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

std::mutex gLock;
ConfigManager* gManager = nullptr;

}  // namespace

ConfigManager* ConfigManager::GetInstance() {
    std::lock_guard<std::mutex> lock(gLock);
    if (!gManager) gManager = new ConfigManager();
    return gManager;
}

void ConfigManager::ResetForTests() {
    std::lock_guard<std::mutex> lock(gLock);
    delete gManager;
    gManager = nullptr;
}

Json::Value ConfigManager::Defaults() {
    Json::Value config(Json::objectValue);
    config["DataReportEnable"] = true;
    config["SafariEnable"] = true;
    config["WebViewEnable"] = true;
    config["ConfigTimeStamp"] = 0.0;
    config["ConfigTimeFrequency"] = 24.0;
    config["CommonSSo"] = 1;
    config["CommonSSoLumeoVersion"] = "3.5.0";
    config["CommonSSOLumeoSchema"] = "newlumeosdk";
    return config;
}

ConfigManager::ConfigManager() : mConfig(Defaults()), mIosver(DeviceSettings::Get()->systemVersion()) {
    char path[1024];
    if (ubxGetAppDirectory("/Documents/", kFileName, path, sizeof path) == 0) mPath = path;
    loadLocalConfig();
}

void ConfigManager::loadLocalConfig() {
    if (mPath.empty()) return;
    bool damaged = false;
    plist_t root = ReadPlistFile(mPath, &damaged);
    if (!root) {
        if (damaged) ubxLog("KoConnect: %s is not a property list; the built-in policy stands", kFileName);
        return;
    }
    const Json::Value loaded = PlistToJson(root);
    plist_free(root);
    if (loaded.isObject()) mConfig = loaded;  // the file replaces the defaults as a whole
}

bool ConfigManager::saveLocalConfig() {
    if (mPath.empty()) return false;
    plist_t root = JsonToPlist(mConfig);
    if (!root) return false;
    const bool saved = WritePlistFile(mPath, root, 0600);
    plist_free(root);
    return saved;
}

bool ConfigManager::isDataReportEnable() const {
    const Json::Value& value = mConfig["DataReportEnable"];
    return value.isBool() ? value.asBool() : (value.isNumeric() && value.asDouble() != 0.0);
}

bool ConfigManager::requestConfig() {
    const std::string host = CwSettings::PolicyHost();
    if (host.empty()) {
        ubxLog("KoConnect: no policy host is set; the policy is not requested");
        return true;
    }
    if (!mApiRequest) {
        mApiRequest.reset(new APIBase(
            this, [this](const APIResponse& response) { requestConfigResponse(response); }, "GET", Json::Value()));
    }
    mApiRequest->openUrl(host + kPolicyPath, "", "", mAppid, {{"client_id", mAppid}});
    return true;
}

void ConfigManager::updateConfig() {
    const double stamp = mConfig["ConfigTimeStamp"].isNumeric() ? mConfig["ConfigTimeStamp"].asDouble() : 0.0;
    const double hours = mConfig["ConfigTimeFrequency"].isNumeric() ? mConfig["ConfigTimeFrequency"].asDouble() : 24.0;
    if (static_cast<double>(std::time(nullptr)) - stamp > hours * 3600.0) requestConfig();
}

void ConfigManager::requestConfigResponse(const APIResponse& response) {
    if (response.retCode != 0) return;
    const Json::Value& answer = response.jsonResponse;
    if (!answer.isObject()) return;
    if (answer["ret"].isNumeric() && answer["ret"].asInt64() != 0) return;
    bool copied = false;
    if (answer["Common_ta_enable"].isNumeric()) {
        mConfig["DataReportEnable"] = answer["Common_ta_enable"].asDouble() != 0.0;
        copied = true;
    }
    if (answer["Common_frequency"].isNumeric()) {
        mConfig["ConfigTimeFrequency"] = answer["Common_frequency"].asDouble();
        copied = true;
    }
    if (answer["Common_SSO"].isNumeric()) {
        mConfig["CommonSSo"] = answer["Common_SSO"].asInt();
        copied = true;
    }
    if (answer["Common_SSO_LumeoVersion"].isString()) {
        mConfig["CommonSSoLumeoVersion"] = answer["Common_SSO_LumeoVersion"];
        copied = true;
    }
    if (answer["Common_SSO_LumeoSchema"].isString()) {
        mConfig["CommonSSOLumeoSchema"] = answer["Common_SSO_LumeoSchema"];
        copied = true;
    }
    if (copied) {
        mConfig["ConfigTimeStamp"] = static_cast<double>(std::time(nullptr));
        saveLocalConfig();
    }
    CwDataReport::ybsSetEnable(isDataReportEnable());
}
