#pragma once

#include <string>

#include <json/value.h>

// One ad of the platform server: its id and version stamp, its validity, its link and picture.
class AdvertisementInfo {
public:
    std::string adID;
    double timestamp = 0.0;
    double beginTime = 0.0;
    double endTime = 0.0;
    std::string adJumpUrl;
    std::string adPicHashVal;
    std::string adPicUrl;

    // From a reply or table row: "adid" (any kind, as text), "timestamp", "beginTime", "endTime"
    // (numbers, 0 when missing), "jumpUrl", "hashValue", "picUrl" (texts only). A picture URL is
    // handed to the picture manager (as the message "ad_" + id), every time, so it is kept local.
    static AdvertisementInfo getInfoByDict(const Json::Value& dictionary);
    // The ad table's row.
    Json::Value toDict() const;
    // Inserts or replaces the ad's row.
    bool saveToDB() const;
    // The picture manager's local file of the picture; empty while it is not downloaded.
    std::string getPicLocalPath() const;
};
