#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "JqPlatformRecords.h"

// One picture of a stored notice, with its local file.
class PicDataModel {
public:
    std::string picUrl;
    int32_t screenDir = 0;  // 1 portrait, 2 landscape
    std::string picPath;
    int32_t type = 0;  // NexoImgManger::getPicType of the URL
    std::string hashValue;

    // From a picture row; none for a row that is not a dictionary.
    static std::unique_ptr<PicDataModel> parserDataFromJSON(const Json::Value& row);
};

// One stored notice as the screens and the facade use it. A picture notice exists only while all
// its pictures are on the device, undamaged and suited to the screen directions the app supports.
class PushMessageDataModel {
public:
    std::string msgID;
    std::string openID;
    std::string msgTitle;
    std::string msgContent;
    std::string msgUrl;
    int32_t noticeType = eMSG_NOTICETYPE_LINE;
    std::string messageScene;
    std::string startTime;
    std::string endTime;
    int32_t showStyle = 0;
    int32_t showTime = 0;
    int32_t contentType = 0;  // 0 text, 1 picture, 2 web page
    std::string contentUrl;
    std::vector<PicDataModel> picArray;

    // From a notice row; none for a row that is not a dictionary or a picture notice without
    // usable pictures.
    static std::unique_ptr<PushMessageDataModel> parserDataFromJSON(const Json::Value& row);
    NoticeInfo toNoticeInfo() const;
    // 0 stays 0; any other value is 1.
    void setNoticeType(int32_t type);
    // Whether the picture rows may be shown: all downloaded, their hashes matching, and both,
    // portrait or landscape pictures as the app's screen direction asks.
    static bool screenCompare(const std::vector<Json::Value>& rows);
    // The last path component up to its first "."; empty (and a log line) for an empty path or name.
    static std::string getHashValue(const std::string& picPath);
};
