#include "AppRegisterInfo.h"

#include "KeyedArchive.h"

namespace {

// One coded field: its key and how it moves between the record and the archive's dictionary.
template <typename Record>
struct Field {
    const char* key;
    std::string Record::*text;
    bool Record::*flag;
    int64_t Record::*wide;
    uint32_t Record::*unsignedNumber;
    int32_t Record::*number;
};

template <typename Record>
Field<Record> Text(const char* key, std::string Record::*member) {
    return {key, member, nullptr, nullptr, nullptr, nullptr};
}
template <typename Record>
Field<Record> Flag(const char* key, bool Record::*member) {
    return {key, nullptr, member, nullptr, nullptr, nullptr};
}
template <typename Record>
Field<Record> Wide(const char* key, int64_t Record::*member) {
    return {key, nullptr, nullptr, member, nullptr, nullptr};
}
template <typename Record>
Field<Record> Unsigned(const char* key, uint32_t Record::*member) {
    return {key, nullptr, nullptr, nullptr, member, nullptr};
}
template <typename Record>
Field<Record> Number(const char* key, int32_t Record::*member) {
    return {key, nullptr, nullptr, nullptr, nullptr, member};
}

template <typename Record, size_t N>
std::vector<uint8_t> Archive(const Record& record, const Field<Record> (&fields)[N]) {
    Json::Value object(Json::objectValue);
    for (const Field<Record>& field : fields) {
        if (field.text) {
            if (!(record.*field.text).empty()) object[field.key] = record.*field.text;
        } else if (field.flag) {
            object[field.key] = record.*field.flag;
        } else if (field.wide) {
            object[field.key] = Json::Int64(record.*field.wide);
        } else if (field.unsignedNumber) {
            object[field.key] = Json::UInt(record.*field.unsignedNumber);
        } else {
            object[field.key] = Json::Int(record.*field.number);
        }
    }
    return KeyedArchive::archivedDataWithRootObject(object);
}

template <typename Record, size_t N>
bool Unarchive(Record* record, const std::vector<uint8_t>& bytes, const Field<Record> (&fields)[N]) {
    Json::Value object;
    if (!KeyedArchive::unarchiveObjectWithData(bytes, &object) || !object.isObject()) return false;
    for (const Field<Record>& field : fields) {
        const Json::Value& value = object[field.key];
        if (value.isNull()) continue;
        if (field.text && value.isString()) {
            record->*field.text = value.asString();
        } else if (field.flag && (value.isBool() || value.isIntegral())) {
            record->*field.flag = value.asBool();
        } else if (field.wide && value.isIntegral()) {
            record->*field.wide = value.asInt64();
        } else if (field.unsignedNumber && value.isIntegral()) {
            record->*field.unsignedNumber = uint32_t(value.asInt64());
        } else if (field.number && value.isIntegral()) {
            record->*field.number = int32_t(value.asInt64());
        }
    }
    return true;
}

using S = AppSettingItem;
const Field<S> kSettingFields[] = {
    Text<S>("appID", &S::appID),
    Text<S>("openID", &S::openID),
    Unsigned<S>("flag", &S::flag),
    Flag<S>("appAddedByUser", &S::appAddedByUser),
};

using R = AppRegisterInfo;
const Field<R> kRegisterFields[] = {
    Flag<R>("added", &R::appAddedByUser),
    Text<R>("appID", &R::appID),
    Text<R>("appIdentifier", &R::appIdentifier),
    Text<R>("appName", &R::appName),
    Text<R>("appName4ZhTw", &R::appName4ZhTw),
    Text<R>("appName4EnUs", &R::appName4EnUs),
    Text<R>("description", &R::appDescription),
    Text<R>("description4ZhTw", &R::appDescription4ZhTw),
    Text<R>("description4EnUs", &R::appDescription4EnUs),
    Text<R>("appurl", &R::appInstallUrl),
    Flag<R>("needUpdateInfo", &R::needUpdateInfo),
    Flag<R>("needUpdateIcon", &R::needUpdateIcon),
    Flag<R>("needUpdateWaterMark", &R::needUpdateWatermark),
    Unsigned<R>("appInfoVer", &R::appInfoVer),
    Text<R>("appiconurl", &R::appIconUrl),
    Text<R>("appwatermarkurl", &R::appWatermarkUrl),
    Wide<R>("lastUpdateInfoTime", &R::lastUpdateInfoTime),
    Wide<R>("lastUpdateWatermarkTime", &R::lastUpdateWatermarkTime),
    Wide<R>("lastUpdateIconTime", &R::lastUpdateIconTime),
    Text<R>("apptypelist", &R::appTypeList),
    Text<R>("appdevinfo", &R::appDevInfo),
    Number<R>("appinfoflag", &R::appInfoFlag),
    Number<R>("appupdateversion", &R::appUpdateVersion),
    Flag<R>("appcanshownew", &R::appCanShowNew),
    Flag<R>("isnewapp", &R::isNewApp),
    Text<R>("appdownloadurl", &R::appDownloadUrl),
    Text<R>("appdownloadurlmd5", &R::appDownloadUrlMD5),
    Wide<R>("nextupdateinfotime", &R::nextUpdateInfoTime),
};

}  // namespace

std::vector<uint8_t> AppSettingItem::archivedData() const { return Archive(*this, kSettingFields); }

bool AppSettingItem::initWithArchivedData(const std::vector<uint8_t>& bytes) {
    return Unarchive(this, bytes, kSettingFields);
}

std::vector<uint8_t> AppRegisterInfo::archivedData() const { return Archive(*this, kRegisterFields); }

bool AppRegisterInfo::initWithArchivedData(const std::vector<uint8_t>& bytes) {
    return Unarchive(this, bytes, kRegisterFields);
}

std::string AppRegisterInfo::description() const { return "{ name:" + appName + " appid:" + appID + "}"; }
