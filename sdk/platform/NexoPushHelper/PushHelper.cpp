/*
 * Connects the app's push events with one of two routes, chosen at each event by the permission
 * "JqPushNexo". On the own route, tokens, received messages and badge resets are reported to the
 * server through OpenApiHttp; on the other, PnqPush handles registration and messages. The entry
 * points for launch, token, failure, message and badge first check the push switch. PushHelper
 * also builds the device reports, selects the notices to show from the message table and deletes
 * expired ones with their pictures. The own route's token lives in the user defaults, where the
 * later reports pick it up.
 */
#include "PushHelper.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "AlertView.h"
#include "AnaDevicesUtil.h"
#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "LogMask.h"
#include "MainQueue.h"
#include "NSDataURLCoding.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "NexoLogger.h"
#include "NotificationCenter.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "PnqPush.h"
#include "PushMessageDataModel.h"
#include "RbExtension.h"
#include "UserDefaults.h"

namespace {

constexpr const char kNexoTokenKey[] = "nexoDeviceToken";
constexpr const char kPnTokenKey[] = "PnDeviceToken";

constexpr auto Log = &NexoLogger::LogLine;

constexpr auto Compact = &NexoLogger::CompactJson;

// A value that is not a text reads like a missing one, so a setting given as a number or boolean
// has no effect here.
std::string InfoText(const char* key) {
    const Json::Value value = AppConfiguration::Get()->objectForInfoDictionaryKey(key);
    return value.isString() ? value.asString() : std::string();
}

// Leaves the key out altogether instead of sending an empty text.
void SetIfNotEmpty(Json::Value* dictionary, const char* key, const std::string& value) {
    if (!value.empty()) (*dictionary)[key] = value;
}

std::string DecodedApn() {
    std::string apn;
    // A failed decoding may leave something in apn, so it is cleared and the callers then omit the
    // field.
    if (!JqCommonMethods::replacingCFURLPercentEscapes(AnaDevicesUtil::getAPN(), &apn)) apn.clear();
    return apn;
}

std::string StoredToken() { return UserDefaults::standardUserDefaults()->stringForKey(kNexoTokenKey); }

// The push client's options: texts as they are, other values as compact JSON.
PnqPush::Options Options(const Json::Value& dictionary) {
    PnqPush::Options options;
    // getMemberNames works only on objects, so a start without launch options, passed as null,
    // ends here with no options.
    if (!dictionary.isObject()) return options;
    for (const std::string& key : dictionary.getMemberNames()) {
        const Json::Value& value = dictionary[key];
        options[key] = value.isString() ? value.asString() : Compact(value);
    }
    return options;
}

// The system version read as a number.
double SystemVersion() { return std::atof(DeviceSettings::Get()->systemVersion().c_str()); }

void AskForRemoteNotifications() {
    // The version is compared as a number, so "10.3" ranks above 8.0, which a text comparison
    // would get wrong. atof stops at the second dot: "7.1.2" reads as 7.1. A text without a
    // leading number reads as 0 and takes the older route.
    if (SystemVersion() < 8.0) {
        JqApnsInterface::registerPushBeforeIOS8();
    } else {
        JqApnsInterface::registerPushForIOS8();
    }
}

// Asked anew at each event and not remembered, so a changed permission takes effect with the next
// event.
bool OwnPath() { return JqAuthRecord::CheckPermission("JqPushNexo"); }

// The warning alert of a test environment; one at a time, dismissed by its button.
std::unique_ptr<AlertView>& WarningAlert() {
    static std::unique_ptr<AlertView> alert;
    return alert;
}

}  // namespace

PushHelper* PushHelper::sharedInstance() {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static PushHelper* instance = new PushHelper();  // lives for the whole run
    return instance;
}

std::string PushHelper::ResolutionText() {
    DeviceSettings* device = DeviceSettings::Get();
    char text[64];
    // "%0.f" prints without decimals, so a screen of 750 by 1334 pixels gives "750*1334".
    std::snprintf(text, sizeof text, "%0.f%s%0.f", double(device->screenWidthPixels()), "*",
                  double(device->screenHeightPixels()));
    return text;
}

void PushHelper::AddDeviceFields(const std::string& openId, Json::Value* dictionary) {
    DeviceSettings* device = DeviceSettings::Get();
    SetIfNotEmpty(dictionary, "appid", JqCommonMethods::getPushReqAppID(openId));
    SetIfNotEmpty(dictionary, "openid", openId);
    SetIfNotEmpty(dictionary, "matid", JqCommonMethods::stringWithUUID());
    (*dictionary)["os"] = 2;
    (*dictionary)["osVersion"] = device->systemVersion();
    (*dictionary)["tradeMark"] = JqCommonMethods::getCurrentDeviceModel();
    (*dictionary)["screenDpi"] = double(device->screenScale());
    (*dictionary)["resolution"] = ResolutionText();
    SetIfNotEmpty(dictionary, "apn", DecodedApn());
}

void PushHelper::sendDeviceAndUserInfo(const std::string& openId) {
    // The notice setting switches off this request only; sendPushDeviceInfoWithopenId does not
    // look at it.
    if (!JqCommonMethods::getNoticedFromInfo()) return;
    const std::string appId = JqCommonMethods::getPushReqAppID(openId);
    Json::Value info(Json::objectValue);
    AddDeviceFields(openId, &info);
    info["noticeVersion"] = OpenApiCommon::kNoticeVersion;
    info["nexoVersion"] = OpenApiCommon::kProtocolVersion;
    // Sent as text; "0" when no notice is stored for this app and user.
    info["lastTime"] = std::to_string(getLastUpdateTime(appId));
    info["screenDir"] = JqCommonMethods::getScreenDir();
    OpenApiHttp::sharedInstance()->sendDeviceInfoWithDict(info);
}

// Builds the push registration with numbered keys, unlike the named ones of AddDeviceFields. With
// an open id, the app id follows the platform of the stored log-in; without one it comes from
// getPushReqAppID and key "2" is left out, which is the case after a new device token.
void PushHelper::sendPushDeviceInfoWithopenId(const std::string& openId) {
    DeviceSettings* device = DeviceSettings::Get();
    std::string appId;
    if (!openId.empty()) {
        LoginRet record;
        appId = OpenApiCommon::getAppIdByPlatform(JqPlatform::GetInstance()->JqGetLoginRecord(record));
    } else {
        appId = JqCommonMethods::getPushReqAppID(openId);
    }
    Json::Value info(Json::objectValue);
    SetIfNotEmpty(&info, "1", appId);
    if (!openId.empty()) info["2"] = openId;
    SetIfNotEmpty(&info, "3", JqCommonMethods::stringWithUUID());
    info["4"] = "i";
    info["5"] = device->systemVersion();
    info["6"] = JqCommonMethods::getCurrentDeviceModel();
    info["7"] = ResolutionText();
    SetIfNotEmpty(&info, "8", DecodedApn());
    info["9"] = OpenApiCommon::kProtocolVersion;
    // Read from the user defaults, so a new token has to be stored before this method is called.
    SetIfNotEmpty(&info, "10", StoredToken());
    info["62"] = "20005";
    info["60"] = "1.0";
    OpenApiHttp::sharedInstance()->sendPushDeviceInfoWithDict(info);
}

// Reports a received message to the server by its "msgId". It takes either the launch options,
// which hold the notification under a key of their own, or the notification itself. Shown
// notifications are cancelled first, even if the message turns out to have no "custom" object and
// nothing is reported.
void PushHelper::handlePushWithMessage(const Json::Value& message) {
    NotificationCenter::Get()->cancelAll();
    const Json::Value& remote =
        message.isObject() ? message["UIApplicationLaunchOptionsRemoteNotificationKey"] : message;
    // When the launch key is missing, JsonCpp's const lookup yields a shared null value, so the
    // reference stays valid and the message itself is used.
    const Json::Value& payload = remote.isObject() ? remote : message;
    const Json::Value custom = payload.isObject() ? payload["custom"] : Json::Value();
    if (!custom.isObject()) {
        Log("PushHelper::handlePushWithMessage:", "custom == nil, return");
        return;
    }
    Json::Value report(Json::objectValue);
    report["25"] = RbExtension::stringValueForKey(custom, "msgId", std::string(), 2);
    report["3"] = JqCommonMethods::stringWithUUID();
    report["62"] = "20009";
    SetIfNotEmpty(&report, "10", StoredToken());
    report["4"] = "i";
    // The mask goes into a copy, because the report that is sent needs the real token.
    Json::Value shown = report;
    if (shown.isMember("10")) shown["10"] = LogMask::kMask;  // the device token is never logged
    Log("PushHelper::handlePushWithMessage:", "dictReport == " + Compact(shown));
    OpenApiHttp::sharedInstance()->reportReceivedMsg(report);
}

void PushHelper::cleanBadgeNumber() {
    Json::Value report(Json::objectValue);
    report["62"] = "20010";
    SetIfNotEmpty(&report, "1", OpenApiCommon::getAppIdByPlatform(ePlatform_KoApp));
    SetIfNotEmpty(&report, "3", JqCommonMethods::stringWithUUID());
    SetIfNotEmpty(&report, "10", StoredToken());
    report["60"] = "1.0";
    OpenApiHttp::sharedInstance()->cleanAPNSBadgeNumber(report);
}

// Sorts by "updateTime" in descending order, so the first row holds the newest time: rows with 200
// and 300 give 300. The user is the one of the stored log-in, not one passed by the caller.
int64_t PushHelper::getLastUpdateTime(const std::string& appId) {
    LoginRet record;
    JqPlatform::GetInstance()->JqGetLoginRecord(record);
    Json::Value condition(Json::objectValue);
    condition["appid"] = appId;
    condition["openId"] = record.open_id;
    Json::Value order(Json::objectValue);
    order["by"] = "updateTime";
    order["type"] = "desc";
    const std::vector<Json::Value> rows = MessageDBHelper::shareInstance()->query(condition, order);
    return rows.empty() ? 0 : RbExtension::longLongValueForKey(rows[0], "updateTime", 0);
}

// Selects in two steps: the query narrows by user, type, app and scene, then the loop drops rows
// outside their display time or without usable content. The result keeps the query's order, newest
// first, and the caller owns the models.
std::vector<std::unique_ptr<PushMessageDataModel>> PushHelper::getMSGDataModelArrayWithOpenId(
    const std::string& openId, int32_t type, const std::string& scene) {
    Log("PushHelper::getMSGDataModelArrayWithOpenId:andType:scene:", "openid == " + openId);
    Json::Value condition(Json::objectValue);
    Json::Value openIds(Json::arrayValue);
    // The empty id is always in the list, so notices stored without a user are found for everyone,
    // logged in or not.
    openIds.append("");
    if (!openId.empty()) openIds.append(openId);
    condition["openId"] = openIds;
    Json::Value types(Json::arrayValue);
    // Type 2 asks for both kinds and is widened to 0 and 1; any other value is matched as it is.
    if (type == 2) {
        types.append(0);
        types.append(1);
    } else {
        types.append(type);
    }
    condition["noticeType"] = types;
    Json::Value appIds(Json::arrayValue);
    // The percent signs are SQL LIKE wildcards, so the stored "appid" may contain more than this
    // one id.
    appIds.append("%" + JqCommonMethods::getPushReqAppID(openId) + "%");
    condition["appid"] = appIds;
    // Without a scene every scene is selected: an empty list of scenes forms no condition.
    if (!scene.empty()) {
        Json::Value scenes(Json::arrayValue);
        scenes.append(scene);
        condition["scene"] = scenes;
    }
    Json::Value order(Json::objectValue);
    order["by"] = "updateTime";
    order["type"] = "desc";
    const std::vector<Json::Value> rows = MessageDBHelper::shareInstance()->query(condition, order);

    const int64_t now = OpenApiCommon::Now();
    std::vector<std::unique_ptr<PushMessageDataModel>> models;
    bool pictures = false;
    for (const Json::Value& row : rows) {
        // Both ends are excluded: a notice from 100 to 200 is returned from 101 to 199. A missing
        // "endTime" reads as 0 and drops the row.
        if (RbExtension::longLongValueForKey(row, "beginTime", 0) >= now) continue;
        if (RbExtension::longLongValueForKey(row, "endTime", 0) <= now) continue;
        std::unique_ptr<PushMessageDataModel> model = PushMessageDataModel::parserDataFromJSON(row);
        if (!model) continue;
        // Content type 2 needs a URL and type 1 at least one picture; without them there would be
        // nothing to show.
        if (model->contentType == 2 && model->contentUrl.empty()) continue;
        if (model->contentType == 1 && model->picArray.empty()) continue;
        pictures = pictures || model->contentType == 1;
        models.push_back(std::move(model));
    }
    // Called once after the loop rather than for each notice, since it retries the failed pictures
    // of the whole table.
    if (pictures) NexoImgManger::sharedImgManger()->reLoadFailedPic();
    return models;
}

// Deletes notices whose "endTime" lies before now. One that ends exactly at now is kept for this
// run, although getMSGDataModelArrayWithOpenId already hides it. A row without an end time reads
// as 0 and is deleted once now is positive.
void PushHelper::cleanExpiredMSGWithCurrentTime(int64_t now) {
    MessageDBHelper* table = MessageDBHelper::shareInstance();
    Json::Value order(Json::objectValue);
    order["by"] = "updateTime";
    order["type"] = "desc";
    const std::vector<Json::Value> rows = table->query(Json::Value(Json::objectValue), order);
    for (const Json::Value& row : rows) {
        if (RbExtension::longLongValueForKey(row, "endTime", 0) >= now) continue;
        const std::string msgId = RbExtension::stringValueForKey(row, "messageId", std::string(), 2);
        Json::Value condition(Json::objectValue);
        condition["messageId"] = msgId;
        // The pictures go before the notice. If deleting the notice fails, its row is still there
        // for the next run, and cleanPicInfo simply returns when it finds no picture rows.
        NexoImgManger::sharedImgManger()->cleanPicInfo(condition);
        if (!table->deleteWith(condition)) {
            Log("PushHelper::cleanExpiredMSGWithCurrentTime:", "clean expired msgs failed and msgId = " + msgId);
        }
    }
}

void PushHelper::alertMessage() {
    const Json::Value server = AppConfiguration::Get()->objectForInfoDictionaryKey("Nexo_URL");
    if (server.isNull()) Log("PushHelper::alertMessage", "没有在info里面配置nexo Server URL，不能访问");
    const std::string url = server.isString() ? server.asString() : std::string();
    // The single space stands for "nothing to warn about": the first warning replaces it and the
    // second is appended to it.
    std::string message = " ";
    // "test" and "dev" are matched anywhere in the address, in lower case only. An empty address
    // also warns.
    if (url.empty() || url.find("test") != std::string::npos || url.find("dev") != std::string::npos) {
        message = std::string("使用的Nexo服务器地址为：") + "\n" + url;
    }
    const Json::Value pushHost = AppConfiguration::Get()->objectForInfoDictionaryKey("Nexo_PnPUSH_URL");
    if (!pushHost.isNull()) {
        message += std::string("\n") + "使用的推送测试服务器地址为:" + "\n" +
                   (pushHost.isString() ? pushHost.asString() : Compact(pushHost));
    }
    // size counts bytes. The lone space has 1 and ends here, while either warning text is far
    // longer than 3.
    if (message.size() <= 3) return;
    std::unique_ptr<AlertView>& alert = WarningAlert();
    // Replaces the alert from an earlier call, which is destroyed with it.
    alert.reset(new AlertView(std::string(), message, "hide", {}));
    alert->show();
}

bool PushHelper::isMultitaskingSupported() { return true; }

std::string PushHelper::carrierName() { return DeviceSettings::Get()->carrierName(); }

std::string PushHelper::netWorkStatus() {
    switch (DeviceSettings::Get()->reachability()) {
        case DeviceSettings::kReachableViaWiFi:
            return "wifi";
        case DeviceSettings::kReachableViaWWAN:
            return "2g/3g";
        default:
            return "unknowNetWork";
    }
}

void PushHelper::registerPushMessageToApple() {
    // Unregisters first, so that the registration starts over instead of building on the existing
    // one.
    NotificationCenter::Get()->unregisterForRemoteNotifications();
    NotificationCenter::Get()->registerForRemoteNotifications();
}

bool JqApnsInterface::isPushOn() {
    // Only the exact text "ON" switches push on; a missing key, "on" or a boolean leaves it off.
    if (InfoText("Nexo_PUSH_SWITCH") == "ON") return true;
    Log("JqApnsInterface::isPushOn", "Nexo推送已关闭");
    return false;
}

// On the own route, the message that may have launched the app is reported before notifications
// are asked for. On the other route, the push client is started with its id and key and then
// handed the launch options.
void JqApnsInterface::JqRegisterAPNSPushNotification(const Json::Value& launchOptions) {
    if (!isPushOn()) return;
    if (OwnPath()) {
        PushHelper::sharedInstance()->handlePushWithMessage(launchOptions);
        AskForRemoteNotifications();
        return;
    }
    // The app id is a text and the client wants a number: "1100" becomes 1100, and a text without
    // leading digits becomes 0. The cast keeps the low 32 bits.
    const uint32_t accessId =
        uint32_t(std::strtoll(OpenApiCommon::getAppIdByPlatform(ePlatform_KoApp).c_str(), nullptr, 10));
    const std::string key = OpenApiCommon::getAppKeyByPlatform(ePlatform_KoApp);
    NexoLogger::sharedInstance()->nexoLog(
        "%s*** PnAPPID%lld,%d", "JqApnsInterface::JqRegisterAPNSPushNotification:", (long long)accessId, int(accessId));
    const std::string host = InfoText("Nexo_PnPUSH_URL");
    if (!host.empty()) {
        PnqPush::startAppForNexo(accessId, key, host);
    } else {
        PnqPush::startAppForNexo(accessId, key);
    }
    // The push client runs this block on its store's queue: asking for notifications is main-thread work.
    PnqPush::initForReregister([] { DispatchMainAsync([] { AskForRemoteNotifications(); }); });
    PnqPush::handleLaunching(
        Options(launchOptions),
        [] { Log("JqApnsInterface::JqRegisterAPNSPushNotification:", "HandleLaunching Succeed"); },
        [] { Log("JqApnsInterface::JqRegisterAPNSPushNotification:", "HandleLaunching Failed"); });
}

// The own route passes even an empty token on, because saveNexoDeviceToken then clears the stored
// one. On the other route the old token is removed before the new one is looked at, so an empty
// token cannot leave the old one in place.
void JqApnsInterface::JqSuccessedRegisterdAPNSWithToken(const std::vector<uint8_t>& token) {
    if (!isPushOn()) return;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    if (OwnPath()) {
        saveNexoDeviceToken(token);
        return;
    }
    defaults->removeObjectForKey(kPnTokenKey);
    if (token.empty()) return;
    const std::string text = PnqPush::registerDevice(token);
    // The token is a credential: its line shows only that one was registered.
    Log("JqApnsInterface::JqSuccessedRegisterdAPNSWithToken:",
        "device token by PnqPush:" + std::string(text.empty() ? "" : LogMask::kMask));
    defaults->setData(kPnTokenKey, token);
    defaults->synchronize();
}

// An empty token removes the stored one. Either way the server is informed afterwards, and that
// order matters because the request reads its token from the defaults. A new token is also given
// to LogMask, in the same hexadecimal form in which it is stored.
void JqApnsInterface::saveNexoDeviceToken(const std::vector<uint8_t>& token) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    if (token.empty()) {
        defaults->removeObjectForKey(kNexoTokenKey);
    } else {
        defaults->setString(kNexoTokenKey, NSDataURLCoding::toHexString(token));
        LogMask::AddSecret(NSDataURLCoding::toHexString(token));
    }
    defaults->synchronize();
    PushHelper::sharedInstance()->sendPushDeviceInfoWithopenId(std::string());
}

void JqApnsInterface::JqFailedRegisteredAPNS() {
    if (!isPushOn()) return;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(kPnTokenKey);
    // Stores an empty text instead of removing the key; later reports omit the token field in that
    // case.
    defaults->setString(kNexoTokenKey, std::string());
    defaults->synchronize();
}

void JqApnsInterface::JqCleanBadgeNumber() {
    if (!isPushOn()) return;
    NotificationCenter* center = NotificationCenter::Get();
    if (OwnPath()) {
        // The server is told only if there was a badge to clear: a count of 3 is set to 0 and
        // reported, a count of 0 does neither. The other route sets 0 without asking and sends no
        // report from here.
        if (center->applicationIconBadgeNumber() > 0) {
            center->setApplicationIconBadgeNumber(0);
            PushHelper::sharedInstance()->cleanBadgeNumber();
        }
        return;
    }
    center->setApplicationIconBadgeNumber(0);
}

// A message takes exactly one route, so it is either reported to the server directly or handed to
// the push client, never both.
void JqApnsInterface::JqReceivedMSGFromAPNSWithDict(const Json::Value& notification) {
    if (!isPushOn()) return;
    Log("JqApnsInterface::JqReceivedMSGFromAPNSWithDict:", "received dict = " + Compact(notification));
    if (OwnPath()) {
        PushHelper::sharedInstance()->handlePushWithMessage(notification);
        return;
    }
    PnqPush::handleReceiveNotification(
        Options(notification),
        [] { Log("JqApnsInterface::JqReceivedMSGFromAPNSWithDict:", "HandlePushMessage Succeed"); },
        [] { Log("JqApnsInterface::JqReceivedMSGFromAPNSWithDict:", "HandlePushMessage Failed"); },
        [] { Log("JqApnsInterface::JqReceivedMSGFromAPNSWithDict:", "HandlePushMessage Complete"); });
}

void JqApnsInterface::registerPushForIOS8() {
    NotificationAction accept;
    accept.identifier = "ACCEPT_IDENTIFIER";
    accept.title = "接受";
    accept.activatesInForeground = true;
    accept.destructive = false;
    accept.authenticationRequired = false;
    NotificationCategory invite;
    invite.identifier = "INVITE_CATEGORY";
    invite.defaultActions = {accept};
    // iOS uses the minimal list where space is tight, such as in banners, so the action is entered
    // in both.
    invite.minimalActions = {accept};
    // From iOS 8 on, registering for remote notifications does not by itself allow alerts to be
    // shown; that needs the user notification settings, so both calls are made.
    NotificationCenter::Get()->registerUserNotificationSettings({invite});
    NotificationCenter::Get()->registerForRemoteNotifications();
}

// Passes no categories or actions, as those settings exist only from iOS 8 on.
void JqApnsInterface::registerPushBeforeIOS8() { NotificationCenter::Get()->registerForRemoteNotifications(); }
