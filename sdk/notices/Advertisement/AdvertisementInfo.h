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
    // (numbers, 0 when missing), "jumpUrl", "hashValue", "picUrl" (texts only).
    static AdvertisementInfo getInfoByDict(const Json::Value& dictionary);
    // The ad table's row.
    Json::Value toDict() const;
    // The local file of the picture once it has been downloaded; empty before.
    std::string getPicLocalPath() const;

    // The folder the downloaded notice and ad pictures are kept in, each under the safe file name
    // of its picture name; empty without a data root.
    static std::string PictureCacheFolder();
};
