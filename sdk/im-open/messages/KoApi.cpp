#include "KoApi.h"

#include <fstream>
#include <iterator>
#include <typeinfo>

#include "AppConfiguration.h"
#include "CwSettings.h"
#include "KoApiDatastore.h"
#include "KoApiLog.h"
#include "KoApiMessageAndUrlConverter.h"
#include "KoApiTask.h"
#include "KoOpenApiUtility.h"
#include "KoWebViewKit.h"

namespace {

std::vector<uint8_t> ReadResource(const std::string& name, const std::string& type) {
    const std::string path = AppConfiguration::Get()->pathForResource(name, type);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The icon names the bundle declares, from the first key that lists any.
std::vector<std::string> IconNames() {
    AppConfiguration* bundle = AppConfiguration::Get();
    for (const char* key : {"CFBundleIconFiles", "Icon files"}) {
        const Json::Value list = bundle->objectForInfoDictionaryKey(key);
        std::vector<std::string> names;
        if (list.isArray()) {
            for (const Json::Value& name : list) {
                if (name.isString()) names.push_back(name.asString());
            }
        }
        if (!names.empty()) return names;
    }
    for (const char* key : {"CFBundleIconFile", "Icon file"}) {
        const std::string name = bundle->stringForKey(key);
        if (!name.empty()) return {name};
    }
    return {};
}

bool IsLink(const KoApiObject* object) { return dynamic_cast<const KoApiURLObject*>(object) != nullptr; }

}  // namespace

void KoApi::registerKoConnectAppId(const std::string& appId) { KoApiDatastore::instance()->appId = appId; }

void KoApi::registerKoConnectOpenId(const std::string& openId) { KoApiDatastore::instance()->openId = openId; }

void KoApi::registerKoUin(const std::string& uin) { KoApiDatastore::instance()->uin = uin; }

void KoApi::registerPluginWithId(const std::string& scheme) {
    AppConfiguration* bundle = AppConfiguration::Get();
    auto metadata = std::make_shared<KoPluginMetadata>();
    metadata->scheme = scheme;
    metadata->bundleIdentifier = bundle->stringForKey("CFBundleIdentifier");
    metadata->version = bundle->stringForKey("CFBundleVersion");
    metadata->displayName = bundle->stringForKey("CFBundleDisplayName");
    KoApiDatastore::instance()->appName = metadata->displayName;
    for (const std::string& name : IconNames()) {
        if (metadata->iconFiles.size() >= 2) break;
        const std::string::size_type dot = name.find('.');
        if (name.empty() || dot == std::string::npos) continue;
        const std::string::size_type second = name.find('.', dot + 1);
        const std::vector<uint8_t> bytes = ReadResource(
            name.substr(0, dot), name.substr(dot + 1, second == std::string::npos ? second : second - dot - 1));
        if (!bytes.empty()) metadata->iconFiles[name] = bytes;
    }
    if (metadata->iconFiles.empty()) {
        const std::vector<uint8_t> bytes = ReadResource("icon", "png");
        if (!bytes.empty()) metadata->iconFiles["icon.png"] = bytes;
    }
    KoApiDatastore::instance()->registerWithMetadata(metadata);
    KoApiDatastore::instance()->scheme = scheme;
}

bool KoApi::checkKoApiURLMessage(const std::shared_ptr<KoApiMessage>& message) {
    using Converter = KoApiMessageAndUrlConverter;
    if (!message) return false;
    if (!message->object) {
        KOAPI_LOG("param error: object is nil");
        return false;
    }
    const KoApiObject& object = *message->object;
    const auto* link = dynamic_cast<const KoApiURLObject*>(&object);
    if (KoOpenApiUtility::CharacterCount(object.title) > Converter::kTitleLimit) {
        KOAPI_LOG("param error: title is too long");
        return false;
    }
    if (KoOpenApiUtility::CharacterCount(object.description) > Converter::kDescriptionLimit) {
        KOAPI_LOG("param error: description is too long");
        return false;
    }
    if (link && link->previewImageData.size() > Converter::kPreviewLimit) {
        KOAPI_LOG("param error: preview image data is too big");
        return false;
    }
    if (object.title.empty()) {
        KOAPI_LOG("param error: title is nil");
        return false;
    }
    if (!link || link->url.empty()) {
        KOAPI_LOG("param error: url is nil");
        return false;
    }
    if (KoOpenApiUtility::CharacterCount(link->url) > Converter::kURLLimit) {
        KOAPI_LOG("param error: url is too long");
        return false;
    }
    return true;
}

int32_t KoApi::sendMessage(const std::shared_ptr<KoApiMessage>& message) {
    const std::shared_ptr<KoApiObject> object = message ? message->object : nullptr;
    const KoApiObject* raw = object.get();
    // 1. Contact-widget chats and group bindings: the store page when the IM app cannot take them.
    if (dynamic_cast<const KoApiRpaObject*>(raw) || dynamic_cast<const KoApiGameBindingGroupObject*>(raw)) {
        if (dynamic_cast<const KoApiGameBindingGroupObject*>(raw) && !isKoSupportApiForGameConsortiumBindingGroup()) {
            return kUnsupported;
        }
        const std::string url = KoApiMessageAndUrlConverter::urlWithMessage(message);
        if (url.empty() || KoOpenApiUtility::openURL(url) != 0) KoOpenApiUtility::openURL(getKoInstallURL());
        return kOpened;
    }
    // 2. No IM app: links go to the web share page (1 when it opened).
    if (!isKoInstalled()) {
        if (IsLink(raw)) return KoWebViewKit::instance()->shareToFriend(message) ? 1 : 0;
        return kNotInstalled;
    }
    // 3. The scheme of this kind of message.
    if (raw && typeid(*raw) == typeid(KoApiPayObject)) {
        if (!isKoSupportApiForWallet()) return kUnsupported;
    } else if (raw && typeid(*raw) == typeid(KoApiAddFriendObject)) {
        if (!isKoSupportAddFriend()) return kUnsupported;
    } else if (!isKoSupportApi()) {
        if (IsLink(raw)) return KoWebViewKit::instance()->shareToFriend(message) ? 1 : 0;
        return kUnsupported;
    }
    if (KoApiDatastore::instance()->scheme.empty()) return kNotRegistered;
    const uint32_t type = message ? message->type : 0;
    if (type != 2 && type != 4 && type != 5) {
        KOAPI_LOG("parame error: illegal message type");
        return kIllegalType;
    }
    if (!raw) {
        KOAPI_LOG("param error: nil object");
        return kNoObject;
    }
    const std::type_info& kind = typeid(*raw);
    const bool sendable = kind == typeid(KoApiTextObject) || kind == typeid(KoApiExtendObject) ||
                          kind == typeid(KoApiImageObject) || kind == typeid(KoApiAddFriendObject) || IsLink(raw) ||
                          dynamic_cast<const KoApiCommonContentObject*>(raw) ||
                          dynamic_cast<const KoApiPayObject*>(raw);
    if (!sendable) {
        KOAPI_LOG("param error: illegal object type");
        return kIllegalObject;
    }
    if (auto link = dynamic_cast<const KoApiURLObject*>(raw)) {
        if (!checkKoApiURLMessage(message)) return kIllegalObject;
        if (!message->isAssociatedWithTask() && !link->previewImageURL.empty() && link->previewImageData.empty()) {
            auto task = std::make_shared<KoApiTaskDownloadURLObjectPreviewData>(message);
            task->postOnMainThread();
            return kPreviewPending;
        }
    }
    KoApiMessageAndUrlConverter::SetThreadCurrentObject(object);
    const std::string url = KoApiMessageAndUrlConverter::urlWithMessage(message);
    KoApiMessageAndUrlConverter::SetThreadCurrentObject(nullptr);
    if (url.empty()) {
        KOAPI_LOG("param error: illegal object param");
        return kIllegalObject;
    }
    return KoOpenApiUtility::openURL(url) == 0 ? kOpened : kNotOpened;
}

std::shared_ptr<KoApiMessage> KoApi::handleOpenURL(const std::string& url, const std::string& sourceApplication,
                                                   const std::string& annotation) {
    (void)sourceApplication;
    (void)annotation;
    return handleOpenURL(url);
}

std::shared_ptr<KoApiMessage> KoApi::handleOpenURL(const std::string& url) {
    return KoApiMessageAndUrlConverter::messageWithUrl(url);
}

bool KoApi::getAdItemArray(std::vector<std::shared_ptr<KoApiAdItem>>* items) {
    return KoApiDatastore::instance()->getAdItemArray(items);
}

bool KoApi::isKoInstalled() { return KoOpenApiUtility::canOpenURL("rvo://"); }
bool KoApi::isKoSupportApi() { return KoOpenApiUtility::canOpenURL("rvoapi://"); }
bool KoApi::isKoSupportApiForWallet() { return KoOpenApiUtility::canOpenURL("rvoapiwallet://"); }
bool KoApi::isKoSupportAddFriend() { return KoOpenApiUtility::canOpenURL("rvoopensdkfriend://"); }
bool KoApi::isKoSupportApiForRpa() { return KoOpenApiUtility::canOpenURL("rvorpa://"); }
bool KoApi::isKoSupportApiForGameConsortiumBindingGroup() {
    return KoOpenApiUtility::canOpenURL("rvogamebindinggroup://");
}

std::string KoApi::getKoInstallURL() { return CwSettings::StoreURL(); }

bool KoApi::openKoApp() {
    return KoOpenApiUtility::openURL("rvo://sourceScheme=" + KoApiDatastore::instance()->scheme) == 0;
}

bool KoApiInterface::handleOpenURL(const std::string& url, KoApiInterfaceDelegate* delegate) {
    std::shared_ptr<KoApiMessage> message = KoApi::handleOpenURL(url);
    if (!message) return false;
    switch (message->type) {
        case 1:
            showMessageRequestFromKo(message->object, delegate);
            return true;
        case 3:
            getMessageRequestFromKo(delegate);
            return true;
        case 6:
            return responseToSendMessageToKo(message->object, delegate);
        case 2:
        case 4:
        case 5:
            return KoApi::sendMessage(message) == KoApi::kOpened;
        default:
            return false;
    }
}

int32_t KoApiInterface::sendReq(const std::shared_ptr<KoBaseReq>& request) {
    if (!request || request->type != 1 || typeid(*request) != typeid(SendMessageToKoReq)) return KoApi::kNotOpened;
    return KoApi::sendMessage(KoApiMessage::messageWithObject(static_cast<SendMessageToKoReq&>(*request).message, 5));
}

int32_t KoApiInterface::sendResp(const std::shared_ptr<KoBaseResp>& response) {
    if (!response) return KoApi::kNotOpened;
    if (response->type == 0) return sendShowMessageFromKoResp(response);
    if (response->type == 1) return sendGetMessageFromKoResp(response);
    return KoApi::kNotOpened;
}

int32_t KoApiInterface::sendGetMessageFromKoResp(const std::shared_ptr<KoBaseResp>& response) {
    if (!response || typeid(*response) != typeid(GetMessageFromKoResp)) return KoApi::kNotOpened;
    return KoApi::sendMessage(
        KoApiMessage::messageWithObject(static_cast<GetMessageFromKoResp&>(*response).message, 4));
}

int32_t KoApiInterface::sendShowMessageFromKoResp(const std::shared_ptr<KoBaseResp>& response) {
    if (!response || typeid(*response) != typeid(ShowMessageFromKoResp)) return KoApi::kNotOpened;
    auto result = std::make_shared<KoApiResultObject>();
    result->error = response->result;
    result->errorDescription = response->errorDescription;
    return KoApi::sendMessage(KoApiMessage::messageWithObject(result, 2));
}

int32_t KoApiInterface::sendMessageToKoWithReq(const std::shared_ptr<KoBaseReq>& request) {
    if (!request || typeid(*request) != typeid(SendMessageToKoReq)) return KoApi::kNotOpened;
    return sendReq(request);
}

int32_t KoApiInterface::SendMessageToKoRequest(const std::shared_ptr<KoApiMessage>& message) {
    return KoApi::sendMessage(message);
}

int32_t KoApiInterface::responseToGetMessageFromKo(const std::shared_ptr<KoApiMessage>& message) {
    return KoApi::sendMessage(message);
}

int32_t KoApiInterface::responseToShowMessageFromKo(const std::shared_ptr<KoApiMessage>& message) {
    return KoApi::sendMessage(message);
}

void KoApiInterface::showMessageRequestFromKo(const std::shared_ptr<KoApiObject>& object,
                                              KoApiInterfaceDelegate* delegate) {
    auto request = ShowMessageFromKoReq::reqWithContent(object);
    if (delegate) delegate->onReq(*request);
}

void KoApiInterface::getMessageRequestFromKo(KoApiInterfaceDelegate* delegate) {
    auto request = GetMessageFromKoReq::req();
    if (delegate) delegate->onReq(*request);
}

bool KoApiInterface::responseToSendMessageToKo(const std::shared_ptr<KoApiObject>& object,
                                               KoApiInterfaceDelegate* delegate) {
    if (!object || typeid(*object) != typeid(KoApiResultObject)) return false;
    const auto& result = static_cast<const KoApiResultObject&>(*object);
    auto response = SendMessageToKoResp::respWithResult(result.error, result.errorDescription, result.extendInfo);
    if (delegate) delegate->onResp(*response);
    return true;
}
