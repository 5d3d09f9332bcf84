#pragma once

#include <string>
#include <vector>

#include <json/value.h>

// One ad position: its id, the page interval of its gallery, its page URL and the ids of its ads.
class AdvertisementPosInfo {
public:
    std::string posID;
    double loopInternal = 0.0;
    std::string adPosUrl;
    std::vector<std::string> adIds;

    // From a reply or table row: "posid" (any kind, as text), "pLooptime" (number), "adUrl" (text
    // only), "adids" (an array; texts as they are, numbers as decimal text, others dropped).
    static AdvertisementPosInfo getInfoByDict(const Json::Value& dictionary);
    // The position table's row.
    Json::Value toDict() const;
    // The position's row, then one relation row per ad id, in order; false when one fails.
    bool saveToDB() const;
};
