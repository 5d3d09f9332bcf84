#pragma once

#include <memory>
#include <string>

#include <json/value.h>

#include "APIBase.h"

// The IM SDK's policy: switches with built-in defaults, kept as "CwSdkConfig.plist" in Documents,
// fetched from the policy service and refreshed when its interval has passed. Main thread, apart
// from making the one manager.
class ConfigManager : public APIBaseTarget {
public:
    static constexpr const char* kFileName = "CwSdkConfig.plist";
    static constexpr const char* kPolicyPath = "/koconnectopen/openapi/policy_conf";

    static ConfigManager* GetInstance();
    // Tests: forgets the manager, so that the next use reads the current data root again.
    static void ResetForTests();

    void setAppid(const std::string& appid) { mAppid = appid; }
    const std::string& appid() const { return mAppid; }
    const Json::Value& config() const { return mConfig; }
    void setConfig(const Json::Value& config) { mConfig = config; }

    // Sends the policy request (nothing without a policy host); always true.
    bool requestConfig();
    // Sends it when "ConfigTimeFrequency" hours have passed since "ConfigTimeStamp".
    void updateConfig();
    // Applies a successful answer's known keys; saves (stamped now) when one was copied; then
    // switches the statistics SDK by "DataReportEnable".
    void requestConfigResponse(const APIResponse& response);
    bool saveLocalConfig();
    void loadLocalConfig();
    bool isDataReportEnable() const;
    const std::string& path() const { return mPath; }

private:
    ConfigManager();
    static Json::Value Defaults();

    Json::Value mConfig;
    std::string mPath;
    std::string mIosver;
    std::string mAppid;
    std::unique_ptr<APIBase> mApiRequest;
};
