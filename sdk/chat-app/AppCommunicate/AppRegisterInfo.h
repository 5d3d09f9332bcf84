#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Two archivable records declared with the chat-app SDK; the exchange itself neither writes nor
// reads them. Each codes its fields under fixed keys with keyed archiving; a field missing from an
// archive keeps its default.

class AppSettingItem {
public:
    std::string appID;
    std::string openID;
    uint32_t flag = 0;
    bool appAddedByUser = false;

    std::vector<uint8_t> archivedData() const;
    // False (and the fields unchanged) for bytes that are no archive.
    bool initWithArchivedData(const std::vector<uint8_t>& bytes);
};

class AppRegisterInfo {
public:
    bool appAddedByUser = false;
    std::string appID;
    std::string appIdentifier;
    std::string appName;
    std::string appName4ZhTw;
    std::string appName4EnUs;
    std::string appDescription;
    std::string appDescription4ZhTw;
    std::string appDescription4EnUs;
    std::string appInstallUrl;
    bool needUpdateInfo = false;
    bool needUpdateIcon = false;
    bool needUpdateWatermark = false;
    uint32_t appInfoVer = 0;
    std::string appIconUrl;
    std::string appWatermarkUrl;
    int64_t lastUpdateInfoTime = 0;
    int64_t lastUpdateWatermarkTime = 0;
    int64_t lastUpdateIconTime = 0;
    std::string appTypeList;
    std::string appDevInfo;
    int32_t appInfoFlag = 0;
    int32_t appUpdateVersion = 0;
    bool appCanShowNew = false;
    bool isNewApp = false;
    std::string appDownloadUrl;
    std::string appDownloadUrlMD5;
    int64_t nextUpdateInfoTime = 0;
    uint32_t rankWeight = 0;  // not archived

    std::vector<uint8_t> archivedData() const;
    bool initWithArchivedData(const std::vector<uint8_t>& bytes);
    // "{ name:<app name> appid:<app id>}".
    std::string description() const;
};
