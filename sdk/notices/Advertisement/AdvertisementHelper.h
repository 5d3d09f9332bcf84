#pragma once

#include <string>

#include <json/value.h>

// The ad query of the platform SDK: asks the platform server for the ads of an open id (when the
// ad configuration's "NeedUpdateAd" is on), stores the positions and ads of its reply and re-arms
// the ad job. Main thread.
class AdvertisementHelper {
public:
    // Made on first use under a lock; lives for the run.
    static AdvertisementHelper* sharedInstance();

    // Asks for the ads of openId (empty when none).
    void getAdvertiseData(const std::string& openId);
    // The body of that query.
    Json::Value advertiseQuery(const std::string& openId);
    // Stores a decoded reply's ads, then its positions, when "msg" is "success" and "ret" 0; re-arms
    // the ad job for any reply object.
    void parserAdvertiseData(const Json::Value& reply);
    void cleanAdData();

private:
    AdvertisementHelper() = default;
};
