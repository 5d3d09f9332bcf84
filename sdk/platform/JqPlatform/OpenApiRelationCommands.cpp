// The profile, friend and location commands of the platform server client and their replies.
#include <string>

#include "JqPlatform.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "RbExtension.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

std::string Text(const Json::Value& dictionary, const char* key) {
    return RbExtension::stringValueForKey(dictionary, key, std::string(), 2);
}

JqPlatformObserver* Observer() { return JqPlatform::GetInstance()->GetObserver(); }

// The reply's code, message and extension; persons are the caller's.
RelationRet Header(const Json::Value& reply) {
    RelationRet ret;
    ret.flag = RbExtension::intValueForKey(reply, "ret", eFlag_Error);
    ret.desc = Text(reply, "msg");
    ret.extInfo = Text(reply, "nexoExtInfo");
    return ret;
}

// The persons of a successful reply: its "lists" in order, or the reply itself as one person.
void ReadPersons(const Json::Value& reply, RelationRet& ret) {
    const Json::Value& lists = reply["lists"];
    if (!lists.isArray()) {
        OpenApiHttp::parserPersonInfoWithDict(reply, ret);
        return;
    }
    for (const Json::Value& person : lists) OpenApiHttp::parserPersonInfoWithDict(person, ret);
}

// The parts both person parsers share: the "sex" rule, the pictures and the common texts.
void ReadCommon(const Json::Value& person, PersonInfo& info) {
    info.city = Text(person, "city");
    info.lang = Text(person, "language");
    info.country = Text(person, "country");
    info.gpsCity = Text(person, "gpsCity");
    info.isFriend = RbExtension::boolValueForKey(person, "is_friend", true);
    info.distance = RbExtension::intValueForKey(person, "distance", 0);
    const int32_t sex = RbExtension::intValueForKey(person, "sex", 0);
    if (sex == 2) {
        info.gender = "女";
    } else if (sex != 0) {
        info.gender = "男";
    }
    const std::string figure = Text(person, "figureurl_ko");
    const std::string picture = Text(person, "picture");
    if (!figure.empty()) {
        info.pictureSmall = figure + "40";
        info.pictureMiddle = figure + "40";
        info.pictureLarge = figure + "100";
    } else if (!picture.empty()) {
        info.pictureSmall = picture + "/46";
        info.pictureMiddle = picture + "/96";
        info.pictureLarge = picture + "/132";
    } else {
        info.pictureSmall = Text(person, "picture40");
        info.pictureMiddle = Text(person, "picture40");
        info.pictureLarge = Text(person, "picture100");
    }
    if (info.pictureSmall.empty()) info.pictureSmall = Text(person, "kopicture");
}

}  // namespace

bool OpenApiHttp::StoredLoginOn(const char* operation, int32_t platform, LoginRet* record) {
    if (JqPlatform::GetInstance()->JqGetLoginRecord(*record) != platform) {
        Log(operation, "没有登录");
        return false;
    }
    if (record->open_id.empty()) {
        Log(operation, "r~~~~~et.open_id ==empty");
        return false;
    }
    return true;
}

void OpenApiHttp::AddToken(const LoginRet& record, std::initializer_list<int32_t> types, const char* key,
                           Json::Value* body) {
    if (const TokenRet* token = FirstToken(record, types)) (*body)[key] = token->value;
}

void OpenApiHttp::joinRelationTags() {
    TagHandlers relation;
    relation.onSuccess = [this](const std::vector<uint8_t>& body) {
        Json::Value reply;
        if (!ParseJsonObject(body, &reply)) reply = Json::Value();
        parserRelationResultWithDict(reply);
    };
    relation.onOtherStatus = [this](long) { relationFailedCallBack(); };
    relation.onTransportFailure = [this]() { relationFailedCallBack(); };
    mTags[6006] = relation;
    mTags[6007] = relation;
    mTags[6009] = relation;

    TagHandlers profile = relation;
    profile.onSuccess = [this](const std::vector<uint8_t>& body) {
        Json::Value reply;
        if (!ParseJsonObject(body, &reply)) reply = Json::Value();
        parserCpUserInfoInfoWithDict(reply);
    };
    mTags[6036] = profile;

    auto location = [this](const std::vector<uint8_t>& body) {
        Json::Value reply;
        if (!ParseJsonObject(body, &reply)) reply = Json::Value();
        parserLocationResultWithDict(reply);
    };
    TagHandlers nearby;
    nearby.onSuccess = location;
    nearby.onOtherStatus = [this](long) { locationFailedCallBack(eFlag_LocationCallFailed, "定位接口调用失败"); };
    nearby.onTransportFailure = [this]() { relationFailedCallBack(); };
    mTags[6014] = nearby;

    TagHandlers clear;
    clear.onSuccess = location;
    clear.onOtherStatus = [this](long) { locationFailedCallBack(eFlag_Error, "清除位置信息失败"); };
    clear.onTransportFailure = [this]() { locationFailedCallBack(eFlag_Error, "清除位置信息调用接口网络错误"); };
    mTags[6017] = clear;

    TagHandlers set;
    set.onSuccess = [](const std::vector<uint8_t>& body) {
        Log("OpenApiHttp::requestFinished:", "SET_LOCATION dict = " + std::string(body.begin(), body.end()));
    };
    set.onOtherStatus = [this](long) { locationFailedCallBack(eFlag_LocationCallFailed, "定位接口调用失败"); };
    mTags[6025] = set;
}

bool OpenApiHttp::sendRelationKoProfileQuery() {
    return sendKoRelationQuery("-[OpenApiHttp sendRelationKoProfileQuery]", "/relation/koprofile/", 6006,
                               {eToken_KoAccess});
}

bool OpenApiHttp::sendRelationKoFriendsQuery() {
    return sendKoRelationQuery("-[OpenApiHttp sendRelationKoFriendsQuery]", "/relation/kofriends_detail/", 6007,
                               {eToken_KoAccess, eToken_CpAccess});
}

bool OpenApiHttp::sendKoRelationQuery(const char* operation, const char* path, int32_t tag,
                                      std::initializer_list<int32_t> tokenTypes) {
    LoginRet record;
    if (!StoredLoginOn(operation, ePlatform_KoApp, &record)) return false;
    const std::string appId = OpenApiCommon::getAppIdByPlatform(ePlatform_KoApp);
    if (appId.empty()) {
        Log(operation, "~ appid 为空");
        return false;
    }
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    AddToken(record, tokenTypes, "accessToken", &body);
    body["appid"] = appId;
    sendQueryWithRequest(getHttpRequestWith(path, tag, ePlatform_KoApp, std::string()), body);
    return true;
}

bool OpenApiHttp::sendRelationCpProfileQuery() {
    LoginRet record;
    if (!StoredLoginOn("-[OpenApiHttp sendRelationCpProfileQuery]", ePlatform_CpApp, &record)) return false;
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    AddToken(record, {eToken_CpAccess}, "accessToken", &body);
    body["appid"] = OpenApiCommon::getInfoValueWithKey("CpAppID");
    sendQueryWithRequest(getHttpRequestWith("/relation/cpuserinfo", 6036, ePlatform_CpApp, std::string()), body);
    return true;
}

bool OpenApiHttp::sendRelationCpFriendsQuery() {
    LoginRet record;
    if (!StoredLoginOn("-[OpenApiHttp sendRelationCpFriendsQuery]", ePlatform_CpApp, &record)) return false;
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    AddToken(record, {eToken_CpAccess}, "accessToken", &body);
    sendQueryWithRequest(getHttpRequestWith("/relation/cpfriends_profile/", 6009, ePlatform_CpApp, std::string()),
                         body);
    return true;
}

void OpenApiHttp::parserRelationResultWithDict(const Json::Value& reply) {
    if (!reply.isObject()) {
        relationFailedCallBack();
        return;
    }
    RelationRet ret = Header(reply);
    if (ret.flag == eFlag_Succ) ReadPersons(reply, ret);
    if (JqPlatformObserver* observer = Observer()) observer->OnRelationNotify(ret);
}

void OpenApiHttp::parserCpUserInfoInfoWithDict(const Json::Value& reply) {
    if (!reply.isObject()) {
        relationFailedCallBack();
        return;
    }
    RelationRet ret = Header(reply);
    if (ret.flag == eFlag_Succ) parserCpUserInfoInfoWithDict(reply, ret);
    if (JqPlatformObserver* observer = Observer()) observer->OnRelationNotify(ret);
}

void OpenApiHttp::parserPersonInfoWithDict(const Json::Value& person, RelationRet& ret) {
    if (!person.isObject()) return;
    PersonInfo info;
    info.gender = Text(person, "gender");
    info.nickName = Text(person, "nickName");
    info.provice = Text(person, "provice");
    info.openId = Text(person, "openid");
    ReadCommon(person, info);
    ret.persons.push_back(info);
}

void OpenApiHttp::parserCpUserInfoInfoWithDict(const Json::Value& person, RelationRet& ret) {
    if (!person.isObject()) return;
    PersonInfo info;
    info.nickName = Text(person, "nickname");
    info.provice = Text(person, "province");
    LoginRet record;
    if (JqPlatform::GetInstance()->JqGetLoginRecord(record) == ePlatform_CpApp && !record.open_id.empty()) {
        info.openId = record.open_id;
    }
    ReadCommon(person, info);
    ret.persons.push_back(info);
}

void OpenApiHttp::relationFailedCallBack() {
    JqPlatformObserver* observer = Observer();
    if (observer == nullptr) return;
    RelationRet ret;
    ret.flag = eFlag_Error;
    ret.desc = "Query失败";
    observer->OnRelationNotify(ret);
}

bool OpenApiHttp::sendNearbyFriendsQuery(const std::string& locationText) {
    const char* operation = "-[OpenApiHttp sendNearbyFriendsQuery:]";
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    const std::string platformText = OpenApiCommon::getPlatStrByType(platform);
    HttpRequest request = getHttpRequestWith("/relation/nearby/", 6014, platform, std::string());
    if (record.open_id.empty()) {
        Log(operation, "r~~~~~et.open_id ==empty");
        return false;
    }
    Json::Value body(Json::objectValue);
    body["platform"] = platformText;
    body["openid"] = record.open_id;
    AddToken(record, {eToken_KoAccess, eToken_CpAccess}, "accessToken", &body);
    const std::string appId = OpenApiCommon::getAppIdByPlatform(platform);
    if (appId.empty()) {
        Log(operation, "~ appid 为空");
        return false;
    }
    body["appid"] = appId;
    body["pf"] = "tessaport_ios";
    body["location"] = locationText;
    sendQueryWithRequest(std::move(request), body);
    return true;
}

bool OpenApiHttp::sendSetLocationQuery(const std::string& locationText) {
    const char* operation = "-[OpenApiHttp sendSetLocationQuery:]";
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    if (platform == ePlatform_None) {
        Log(operation, "没有登录");
        return false;
    }
    if (record.open_id.empty()) {
        Log(operation, "r~~~~~et.open_id ==empty");
        return false;
    }
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    const std::string appId = OpenApiCommon::getAppIdByPlatform(platform);
    if (!appId.empty()) body["appid"] = appId;
    body["locInfo"] = locationText;
    sendQueryWithRequest(getHttpRequestWith("/relation/set_location/", 6025, platform, std::string()), body);
    return true;
}

bool OpenApiHttp::clearLocationInfo() {
    const char* operation = "-[OpenApiHttp clearLocationInfo]";
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    if (platform == ePlatform_None) {
        Log(operation, "没有登录");
        return false;
    }
    HttpRequest request = getHttpRequestWith("/relation/clear_location/", 6017, platform, std::string());
    if (record.open_id.empty()) {
        Log(operation, "r~~~~~et.open_id ==empty");
        return false;
    }
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    AddToken(record, {eToken_KoAccess, eToken_CpAccess}, "accessToken", &body);
    const std::string appId = OpenApiCommon::getAppIdByPlatform(platform);
    if (appId.empty()) {
        Log(operation, "~ appid 为空");
        return false;
    }
    body["appid"] = appId;
    sendQueryWithRequest(std::move(request), body);
    return true;
}

void OpenApiHttp::parserLocationResultWithDict(const Json::Value& reply) {
    if (!reply.isObject()) {
        locationFailedCallBack(eFlag_LocationCallFailed, "定位接口返回的数据错误");
        return;
    }
    RelationRet ret = Header(reply);
    if (ret.flag == eFlag_Succ) ReadPersons(reply, ret);
    if (JqPlatformObserver* observer = Observer()) observer->OnLocationNotify(ret);
}

void OpenApiHttp::locationFailedCallBack(int32_t flag, const std::string& desc) {
    JqPlatformObserver* observer = Observer();
    if (observer == nullptr) return;
    RelationRet ret;
    ret.flag = flag;
    ret.desc = desc;
    observer->OnLocationNotify(ret);
}
