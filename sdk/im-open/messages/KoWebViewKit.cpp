#include "KoWebViewKit.h"

#include <memory>
#include <typeinfo>

#include <json/writer.h>

#include "CwApiTool.h"
#include "CwSettings.h"
#include "DeviceSettings.h"
#include "KoApiDatastore.h"
#include "KoApiLog.h"
#include "KoOpenApiUtility.h"
#include "SdkJson.h"
#include "UrlOpener.h"
#include "ubxDebug.h"

KoWebViewKit* KoWebViewKit::instance() {
    static KoWebViewKit* kit = new KoWebViewKit();
    return kit;
}

std::string KoWebViewKit::ShareURL(const std::shared_ptr<KoApiMessage>& message) {
    if (!message || !message->object) return std::string();
    const KoApiObject& object = *message->object;
    std::map<std::string, std::string> params = CwApiTool::SDKInfo();
    auto setSummary = [&params](const std::string& text) {
        if (text.empty()) return;
        params["summary"] =
            KoOpenApiUtility::CharacterCount(text) > 200 ? KoOpenApiUtility::CharacterPrefix(text, 199) : text;
    };
    if (typeid(object) == typeid(KoApiTextObject)) {
        setSummary(static_cast<const KoApiTextObject&>(object).text);
    } else {
        if (!object.title.empty()) {
            params["title"] = KoOpenApiUtility::CharacterCount(object.title) > 40
                                  ? KoOpenApiUtility::CharacterPrefix(object.title, 39)
                                  : object.title;
        }
        setSummary(object.description);
        if (typeid(object) == typeid(KoApiExtendObject)) return std::string();
        if (auto link = dynamic_cast<const KoApiURLObject*>(&object)) {
            if (!link->url.empty()) params["targeturl"] = link->url;
            if (!link->previewImageURL.empty()) params["imageUrl"] = link->previewImageURL;
        }
    }
    const std::string appId = KoApiDatastore::instance()->appId;
    if (!appId.empty()) params["appId"] = appId;
    params["page"] = "shareindex.html";
    params["style"] = "9";
    const std::string host = CwSettings::ShareHost();
    if (host.empty()) {
        KOAPI_LOG("no share host is set; the web share page is not opened");
        return std::string();
    }
    return CwApiTool::GetURLWithParam(host + "/api/check", params);
}

bool KoWebViewKit::shareToFriend(const std::shared_ptr<KoApiMessage>& message) {
    const std::string url = ShareURL(message);
    if (url.empty()) return false;
    if (!CwApiTool::isRegistSchemeInfoPlistFile("corvane" + KoApiDatastore::instance()->appId)) return false;
    if (!DeviceSettings::Get()->isMultitaskingSupported()) return false;
    if (!UrlOpener::Get()->canOpenURL(url)) return false;
    return KoOpenApiUtility::openURL(url) == 0;
}

bool KoWebViewKit::canHanleOpenUrlFromSafari(const std::string& url) {
    if (url.empty()) return false;
    const std::string authHost = CwSettings::AuthHostName();
    if (authHost.empty()) return false;
    return url.find("corvane" + KoApiDatastore::instance()->appId) != std::string::npos &&
           url.find(authHost) != std::string::npos;
}

std::shared_ptr<KoApiMessage> KoWebViewKit::messageWithSafariUrl(const std::string& url) {
    if (!canHanleOpenUrlFromSafari(url)) return nullptr;
    std::map<std::string, std::string> params = dictionaryByParseUrlFromSeparator(url, "?#");
    if (params["action"] != "shareToKo") return nullptr;
    auto result = std::make_shared<KoApiResultObject>();
    const std::string& outcome = params["result"];
    if (outcome == "cancel") {
        result->error = "-4";
        result->errorDescription = "the user give up the current operation";
    } else if (outcome == "complete") {
        ubxLog("%s", KoLogMask::Mask(params["response"]).c_str());
        const Json::Value response = JSONValue(params["response"]);
        const Json::Value& ret = response.isObject() ? response["ret"] : Json::Value::nullSingleton();
        if (ret.isString()) {
            result->error = ret.asString();
        } else if (!ret.isNull()) {
            Json::StreamWriterBuilder writer;
            writer["indentation"] = "";
            result->error = Json::writeString(writer, ret);
        }
        if (response.isObject() && response["msg"].isString()) result->errorDescription = response["msg"].asString();
    } else {
        result->error = "-5";
        result->errorDescription = "unknown error";
    }
    return KoApiMessage::messageWithObject(result, 6);
}

Json::Value KoWebViewKit::JSONValue(const std::string& text) {
    Json::Value value;
    std::string errors;
    if (!SdkJson::Parse(text, &value, &errors)) {
        ubxLog("-JSONValue failed. Error trace is: %s", errors.c_str());
        return Json::Value();
    }
    return value;
}

std::map<std::string, std::string> KoWebViewKit::dictionaryByParseUrlFromSeparator(const std::string& text,
                                                                                   const std::string& separator) {
    return URLTools::dictionaryByParseUrlFromSeparator(text, separator);
}

void KoWebViewKit::openWebKit() {
    if (timer) MainQueue::Get()->cancelTimer(timer);
    timer = 0;
    if (webViewKit) webViewKit->open();
}
