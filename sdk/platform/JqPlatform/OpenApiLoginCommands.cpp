// The log-in and token commands of the platform server client and their reply handlers.
#include <memory>
#include <string>

#include "AnalyticsInterface.h"
#include "CpInterface.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "NexoDBHelper.h"
#include "NexoJobManger.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "RbExtension.h"
#include "UserDefaults.h"
#include "Ybs.h"
#include "YbsAppMonitorStat.h"

namespace {

constexpr const char kPayTokenKey[] = "paytokenExpiredTime";
constexpr const char kPfKey[] = "Jq_PF";
constexpr const char kLocalLogReportKey[] = "JqLocalLogReport";
constexpr const char kReportedOpenIdKey[] = "currentReportOpenId";
constexpr int64_t kRefreshTokenSeconds = 2505600;  // 29 days
constexpr int64_t kAccessMarginSeconds = 1800;
constexpr int64_t kDefaultPayTokenSeconds = 172800;
constexpr int64_t kPayTokenMarginSeconds = 600;
constexpr int64_t kRetryMicros = 3000000;
constexpr const char* kSevenSwitches[] = {
    "JqLoginKo",        "JqLoginCp", "JqSendToKo", "JqSendToChirpix", "JqSendToChirpixWithPhoto",
    "JqRefreshCpToken", "JqPushNexo"};

void Log(const char* operation, const std::string& message) {
    NexoLogger::sharedInstance()->nexoLogText(std::string(operation) + "*** " + message);
}

std::string Text(const Json::Value& dictionary, const char* key) {
    return RbExtension::stringValueForKey(dictionary, key, std::string(), 2);
}

// The reply as a dictionary; an empty object when it does not parse, so that "msg" and "ret" read
// their defaults.
Json::Value Parse(const std::vector<uint8_t>& body) {
    Json::Value reply(Json::objectValue);
    if (!OpenApiHttp::ParseJsonObject(body, &reply)) reply = Json::Value(Json::objectValue);
    return reply;
}

bool Succeeded(const Json::Value& reply) { return Text(reply, "msg") == "success"; }

void ApplyLogUploadSwitch(const Json::Value& reply) {
    const Json::Value other = RbExtension::dictionaryValueForKey(reply, "otherFuncs", Json::Value());
    if (!other.isObject() || !RbExtension::boolValueForKey(other, kLocalLogReportKey, false)) return;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setBool(kLocalLogReportKey, true);
    defaults->synchronize();
    AnalyticsInterface::doUploadAppLogRecords();
}

// The stored record, or false (logged) when it has no open id.
bool StoredLogin(const char* operation, LoginRet* record, int32_t* platform) {
    *platform = JqPlatform::GetInstance()->JqGetLoginRecord(*record);
    if (!record->open_id.empty()) return true;
    Log(operation, "r~~~~~et.open_id ==empty");
    return false;
}

// "refreshToken" from the chat refresh tokens and "accessToken" from the chat access tokens; a
// later token of a kind wins.
void AddChatTokens(const LoginRet& record, Json::Value* body) {
    for (const TokenRet& token : record.token) {
        if (token.type == eToken_CpRefresh) (*body)["refreshToken"] = token.value;
        if (token.type == eToken_CpAccess) (*body)["accessToken"] = token.value;
    }
}

void AddDeviceInfo(Json::Value* body) {
    const Json::Value info = JqCommonMethods::getDeviceInfo();
    if (!info.isNull()) (*body)["deviceInfo"] = info;
}

void RemoveReportedOpenId() {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(kReportedOpenIdKey);
    defaults->synchronize();
}

void NotifyLogin(LoginRet& record) {
    if (JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver()) observer->OnLoginNotify(record);
}

// A token check's reply: "ret" 0 hands the stored record (with its expiry marks) to the game, any
// other value (or a reply that does not parse) is -2, which keeps the stored log-in.
void CheckTokenReply(OpenApiHttp* client, const std::vector<uint8_t>& body, int32_t platform, const char* operation,
                     const char* dictLabel, const char* failLabel) {
    const Json::Value reply = Parse(body);
    Log(operation, std::string(dictLabel) + " login dict = " + reply.toStyledString());
    if (RbExtension::intValueForKey(reply, "ret", -1) != 0) {
        Log(operation, std::string(failLabel) + " checkToken failed");
        client->faileNotifyWithPlatform(platform, eFlag_NoValidLogin);
        return;
    }
    LoginRet record;
    JqPlatform::GetInstance()->JqGetLoginRecord(record);
    NotifyLogin(record);
}

}  // namespace

const TokenRet* OpenApiHttp::FirstToken(const LoginRet& record, std::initializer_list<int32_t> types) {
    for (const TokenRet& token : record.token) {
        for (int32_t type : types) {
            if (token.type == type) return &token;
        }
    }
    return nullptr;
}

void OpenApiHttp::joinLoginTags() {
    auto fail = [this](int32_t platform, int32_t flag, const char* log) {
        return [this, platform, flag, log](long) {
            if (log != nullptr) Log("OpenApiHttp::requestFinished:", log);
            faileNotifyWithPlatform(platform, flag);
        };
    };
    auto failed = [this](int32_t platform, int32_t flag) {
        return [this, platform, flag]() { faileNotifyWithPlatform(platform, flag); };
    };

    TagHandlers ko;
    ko.onSuccess = [this](const std::vector<uint8_t>& body) { setKoInfoWith(body); };
    ko.onOtherStatus = fail(ePlatform_KoApp, eFlag_Ko_LoginFailed, "kologin success but requestcode not 200");
    ko.onTransportFailure = failed(ePlatform_KoApp, eFlag_Ko_LoginFailed);
    mTags[6001] = ko;

    TagHandlers first;
    first.onSuccess = [this](const std::vector<uint8_t>& body) { setChirPixInfoWith(body, eFlag_Succ); };
    first.onOtherStatus = fail(ePlatform_CpApp, eFlag_NoValidLogin, "chirpix login failed");
    first.onTransportFailure = failed(ePlatform_CpApp, eFlag_Cp_LoginFailed);
    mTags[6002] = first;

    TagHandlers refresh;
    refresh.onSuccess = [this](const std::vector<uint8_t>& body) { setChirPixInfoWith(body, eFlag_Cp_Refreshed); };
    refresh.onOtherStatus = fail(ePlatform_CpApp, eFlag_Cp_RefreshFailed, "chirpix refresh failed");
    refresh.onTransportFailure = failed(ePlatform_CpApp, eFlag_Cp_RefreshFailed);
    mTags[6003] = refresh;

    TagHandlers pf;
    pf.onSuccess = [this](const std::vector<uint8_t>& body) { updatePfPfkeyAndRegisiterChannel(body); };
    pf.onOtherStatus = [](long) { Log("OpenApiHttp::requestFinished:", "update PfPfkey failed"); };
    mTags[6005] = pf;

    for (int32_t tag : {6015, 6016}) {
        TagHandlers timed;
        timed.onSuccess = [this, tag](const std::vector<uint8_t>& body) {
            reportRefreshStat(tag, 0);
            setChirPixInfoWith(body, eFlag_Succ);
        };
        timed.onOtherStatus = [this, tag](long) {
            reportRefreshStat(tag, 0);
            Log("OpenApiHttp::requestFinished:", "chirpix refresh failed");
            faileNotifyWithPlatform(ePlatform_CpApp, eFlag_NoValidLogin);
        };
        timed.onTransportError = [this, tag](int32_t error) {
            if (tag == 6015 && error == HttpResponse::kErrorConnection) {
                // One more try a little later: the network may just be coming back.
                MainQueue::Get()->addTimer(kRetryMicros, 0, [this] { updateCpTokenWithRefresh(6016); });
                return;
            }
            if (tag == 6015 && error == HttpResponse::kErrorTimeout) reportRefreshStat(tag, 2);
            if (tag == 6016) reportRefreshStat(tag, 1);
            faileNotifyWithPlatform(ePlatform_CpApp, eFlag_NoValidLogin);
        };
        mTags[tag] = timed;
    }

    TagHandlers cpCheck;
    cpCheck.onSuccess = [this](const std::vector<uint8_t>& body) { setCheckCpTokenInfo(body); };
    cpCheck.onOtherStatus = fail(ePlatform_CpApp, eFlag_NoValidLogin, "chirpix refresh failed");
    cpCheck.onTransportFailure = failed(ePlatform_CpApp, eFlag_NoValidLogin);
    mTags[6031] = cpCheck;

    TagHandlers koCheck;
    koCheck.onSuccess = [this](const std::vector<uint8_t>& body) { setCheckKoTokenInfo(body); };
    koCheck.onOtherStatus = fail(ePlatform_KoApp, eFlag_NoValidLogin, "Ko refresh failed");
    koCheck.onTransportFailure = failed(ePlatform_KoApp, eFlag_NoValidLogin);
    mTags[6032] = koCheck;

    joinGuestTags();
}

void OpenApiHttp::reportRefreshStat(int32_t tag, int32_t returnCode) {
    int64_t& start = tag == 6015 ? mRefreshStart6015 : mRefreshStart6016;
    YbsAppMonitorStat stat;
    stat.setInterface(tag == 6015 ? "jqFirstRefreshTime" : "jqSecondRefreshTime");
    // Whole seconds, as the statistics server has always received them.
    stat.setConsumedMilliseconds(OpenApiCommon::Now() - start);
    stat.setReturnCode(returnCode);
    start = 0;
    Ybs::reportAppMonitorStat(&stat);
}

void OpenApiHttp::sendQueryKoLoginInfo() {
    LoginRet record;
    int32_t platform = 0;
    if (!StoredLogin("OpenApiHttp::sendQueryKoLoginInfo", &record, &platform)) return;
    Json::Value body(Json::objectValue);
    setCommonRequestInfoOnDict(&body, ePlatform_KoApp);
    body["userid"] = record.open_id;
    if (const TokenRet* pay = FirstToken(record, {eToken_KoPay})) body["accessToken"] = pay->value;
    body["flag"] = ePlatform_KoApp;
    AddDeviceInfo(&body);
    sendQueryWithRequest(getHttpRequestWith("/auth/getlogin_info/", 6001, ePlatform_KoApp, std::string()), body);
}

void OpenApiHttp::sendQueryCpFirstLoginInfoWithCpCode(const std::string& code) {
    if (code.empty()) {
        Log("OpenApiHttp::sendQueryCpFirstLoginInfoWithCpCode:", "cpCode == nil");
        return;
    }
    Json::Value body(Json::objectValue);
    setCommonRequestInfoOnDict(&body, ePlatform_CpApp);
    body["code"] = code;
    AddDeviceInfo(&body);
    sendQueryWithRequest(getHttpRequestWith("/auth/cpfirst_login/", 6002, ePlatform_CpApp, std::string()), body);
}

void OpenApiHttp::sendQueryCpExpiredLoginInfo() {
    LoginRet record;
    JqPlatform::GetInstance()->JqGetLoginRecord(record);
    Json::Value body(Json::objectValue);
    setCommonRequestInfoOnDict(&body, ePlatform_CpApp);
    AddChatTokens(record, &body);
    RemoveReportedOpenId();
    sendQueryWithRequest(getHttpRequestWith("/auth/cpexpired_login/", 6003, ePlatform_CpApp, std::string()), body);
}

void OpenApiHttp::updateCpTokenWithRefresh(int32_t tag) {
    LoginRet record;
    JqPlatform::GetInstance()->JqGetLoginRecord(record);
    Json::Value body(Json::objectValue);
    setCommonRequestInfoOnDict(&body, ePlatform_CpApp);
    AddChatTokens(record, &body);
    Log("OpenApiHttp::updateCpTokenWithRefresh:", "dict == " + body.toStyledString());
    if (tag == 6015) mRefreshStart6015 = OpenApiCommon::Now();
    if (tag == 6016) mRefreshStart6016 = OpenApiCommon::Now();
    RemoveReportedOpenId();
    AddDeviceInfo(&body);
    sendQueryWithRequest(getHttpRequestWith("/auth/cpexpired_login/", tag, ePlatform_CpApp, std::string()), body);
}

void OpenApiHttp::checkNexoToken() {
    LoginRet record;
    int32_t platform = 0;
    if (!StoredLogin("OpenApiHttp::checkNexoToken", &record, &platform)) return;
    Json::Value body(Json::objectValue);
    if (const TokenRet* token = FirstToken(record, {eToken_KoPay, eToken_CpAccess})) body["accessToken"] = token->value;
    body["flag"] = record.platform;
    int32_t tag = 0;
    const char* path = nullptr;
    if (record.platform == ePlatform_CpApp) {
        body["userid"] = record.open_id;
        setCommonRequestInfoOnDict(&body, ePlatform_CpApp);
        body["isCheckToken"] = "1";
        AddChatTokens(record, &body);
        tag = 6031;
        path = "/auth/cpexpired_login/";
    } else if (record.platform == ePlatform_KoApp) {
        body["userid"] = record.open_id;
        setCommonRequestInfoOnDict(&body, ePlatform_KoApp);
        if (const TokenRet* access = FirstToken(record, {eToken_KoAccess})) body["koAccessToken"] = access->value;
        body["isCheckKoToken"] = "1";
        body["isCheckPayToken"] = "1";
        tag = 6032;
        path = "/auth/getlogin_info/";
    } else {
        return;
    }
    AddDeviceInfo(&body);
    Log("OpenApiHttp::checkNexoToken", "checkNexoToken" + body.toStyledString());
    sendQueryWithRequest(getHttpRequestWith(path, tag, record.platform, std::string()), body);
}

void OpenApiHttp::sendUpdatePfAndPfKeyQuery() {
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    if (platform == ePlatform_None) {
        Log("OpenApiHttp::sendUpdatePfAndPfKeyQuery", "没有登录");
        return;
    }
    if (record.open_id.empty()) {
        Log("OpenApiHttp::sendUpdatePfAndPfKeyQuery", "r~~~~~et.open_id ==empty");
        return;
    }
    Json::Value body(Json::objectValue);
    setCommonRequestInfoOnDict(&body, platform);
    body["userid"] = record.open_id;
    if (const TokenRet* token = FirstToken(record, {eToken_KoPay, eToken_CpAccess, eToken_GuestAccess})) {
        body["accessToken"] = token->value;
    }
    body["flag"] = platform;
    sendQueryWithRequest(getHttpRequestWith("/auth/getlogin_info/", 6005, platform, std::string()), body);
}

void OpenApiHttp::setKoInfoWith(const std::vector<uint8_t>& body) {
    const Json::Value reply = Parse(body);
    Log("OpenApiHttp::setKoInfoWith:", "ko login dict = " + reply.toStyledString());
    ApplyLogUploadSwitch(reply);
    if (!Succeeded(reply)) {
        Log("OpenApiHttp::setKoInfoWith:", "kologin success but msg not success");
        faileNotifyWithPlatform(ePlatform_KoApp, eFlag_Ko_LoginFailed);
        return;
    }
    setPaytokenExpiredTime(RbExtension::longLongValueForKey(reply, "15004", 0));
    setPermissionWithDict(getPermission(reply));
    setRegisterChannelIdWithString(reply["regChannel"]);
    setPlatform(ePlatform_KoApp, reply["pf"], reply["pfKey"]);
    if (JqPlatform::GetInstance()->GetObserver() == nullptr) return;
    LoginRet record;
    JqAuthRecord::LoadLoginRecord(record);
    record.desc = "Ko授权成功";
    NotifyLogin(record);
}

void OpenApiHttp::setChirPixInfoWith(const std::vector<uint8_t>& body, int32_t flag) {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
    const Json::Value reply = Parse(body);
    Log("OpenApiHttp::setChirPixInfoWith:andFlag:", "cp login dict = " + reply.toStyledString());
    ApplyLogUploadSwitch(reply);
    if (!Succeeded(reply)) {
        Log("OpenApiHttp::setChirPixInfoWith:andFlag:", "chirpix login msg not success");
        faileNotifyWithPlatform(ePlatform_CpApp, eFlag_Cp_LoginFailed);
        return;
    }
    setPermissionWithDict(getPermission(reply));
    setRegisterChannelIdWithString(reply["regChannel"]);

    const int64_t now = OpenApiCommon::Now();
    LoginRet ret;
    ret.flag = flag;
    ret.desc = flag == eFlag_Cp_Refreshed ? "Cp刷新成功" : "Cp授权成功";
    ret.platform = ePlatform_CpApp;
    ret.open_id = Text(reply, "openid");
    TokenRet access;
    access.type = eToken_CpAccess;
    access.value = Text(reply, "accessToken");
    access.expiration = now + RbExtension::longLongValueForKey(reply, "expired", 0) - kAccessMarginSeconds;
    TokenRet refresh;
    refresh.type = eToken_CpRefresh;
    refresh.value = Text(reply, "refreshToken");
    refresh.expiration = now + kRefreshTokenSeconds;
    ret.token = {access, refresh};
    ret.pf = Text(reply, "pf");
    ret.pf_key = Text(reply, "pfKey");

    if (JqInterfaceImpl* chat = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)) chat->saveLoginInfo(ret);
    if (JqCommonMethods::shouldStartAutoRefreshJob()) {
        NexoJobManger::sharedInstance()->addJob(std::make_unique<NexoTokenJobs>());
    }
    NotifyLogin(ret);
}

void OpenApiHttp::setCheckCpTokenInfo(const std::vector<uint8_t>& body) {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
    CheckTokenReply(this, body, ePlatform_CpApp, "OpenApiHttp::setCheckCpTokenInfo:", "cp", "chirpix");
}

void OpenApiHttp::setCheckKoTokenInfo(const std::vector<uint8_t>& body) {
    CheckTokenReply(this, body, ePlatform_KoApp, "OpenApiHttp::setCheckKoTokenInfo:", "ko", "Ko");
}

void OpenApiHttp::updatePfPfkeyAndRegisiterChannel(const std::vector<uint8_t>& body) {
    const Json::Value reply = Parse(body);
    Log("OpenApiHttp::updatePfPfkeyAndRegisiterChannel:", "pfpfkey request finished dict =" + reply.toStyledString());
    if (!Succeeded(reply)) return;
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    setRegisterChannelIdWithString(reply["regChannel"]);
    setPlatform(platform, reply["pf"], reply["pfKey"]);
    if (platform != ePlatform_GuestUser) return;
    // The guest log-in is complete only now: the game hears of it here.
    record.flag = eFlag_Succ;
    record.desc = "Guest授权成功";
    record.pf = Text(reply, "pf");
    record.pf_key = Text(reply, "pfKey");
    JqAuthRecord::SaveLoginRecord(record);
    NotifyLogin(record);
}

void OpenApiHttp::setPermissionWithDict(const Json::Value& permissions) {
    if (!permissions.isObject()) {
        Log("OpenApiHttp::setPermissionWithDict:", "permisssion json error");
        return;
    }
    Json::Value zero(Json::objectValue);
    for (const char* name : kSevenSwitches) zero[name] = 0;
    PermissionDBHeper* table = PermissionDBHeper::shareInstance();
    if (!table->updateWith(zero)) Log("OpenApiHttp::setPermissionWithDict:", "permission before insert failed");
    if (!table->updateWith(permissions)) Log("OpenApiHttp::setPermissionWithDict:", "permission insert failed!!!");
}

Json::Value OpenApiHttp::getPermission(const Json::Value& reply) {
    Json::Value permissions(Json::objectValue);
    for (const char* key : {"funcs", "otherFuncs"}) {
        const Json::Value part = RbExtension::dictionaryValueForKey(reply, key, Json::Value());
        if (!part.isObject()) continue;
        for (const std::string& name : part.getMemberNames()) permissions[name] = part[name];
    }
    return permissions;
}

void OpenApiHttp::setRegisterChannelIdWithString(const Json::Value& channel) {
    if (!channel.isString()) {
        Log("OpenApiHttp::setRegisterChannelIdWithString:", "register channelId == nil");
        return;
    }
    JqPlatform::GetInstance()->SetRegisterChannelId(channel.asString());
}

void OpenApiHttp::setPlatform(int32_t platform, const Json::Value& pf, const Json::Value& pfKey) {
    if (!pf.isString() || !pfKey.isString()) {
        Log("OpenApiHttp::setPlatform:withPf:andPfkey:", "set pf and pfkey dict == nil");
        return;
    }
    Json::Value row(Json::objectValue);
    row["pf"] = pf.asString();
    row["pfKey"] = pfKey.asString();
    NexoDBHelper* table = nullptr;
    if (platform == ePlatform_CpApp) table = CpDBHelper::shareInstance();
    if (platform == ePlatform_KoApp) table = KoDBHelper::shareInstance();
    if (platform == ePlatform_GuestUser) table = GuestDBHelper::shareInstance();
    if (table != nullptr) table->updateWith(row);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setString(kPfKey, pf.asString());
    defaults->synchronize();
    // The pf key signs payments: it stays in the keychain, out of the plain defaults file.
    const std::string key = pfKey.asString();
    if (!JqAuthRecord::savePfKey(key)) {
        Log("OpenApiHttp::setPlatform:withPf:andPfkey:", "the pf key cannot be kept");
    }
}

void OpenApiHttp::setPaytokenExpiredTime(int64_t seconds) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const int64_t stored = defaults->integerForKey(kPayTokenKey);
    const bool act = (seconds >= 1 && stored != seconds + kPayTokenMarginSeconds) ||
                     (seconds <= 0 && stored == kPayTokenMarginSeconds);
    if (!act) return;
    const int64_t validity = seconds >= 1 ? seconds : kDefaultPayTokenSeconds;
    LoginRet record;
    JqAuthRecord::LoadLoginRecord(record);
    for (TokenRet& token : record.token) {
        if (token.type == eToken_KoPay) token.expiration += validity - (stored - kPayTokenMarginSeconds);
    }
    JqAuthRecord::SaveLoginRecord(record);
    defaults->setInteger(kPayTokenKey, validity);
    defaults->synchronize();
}
