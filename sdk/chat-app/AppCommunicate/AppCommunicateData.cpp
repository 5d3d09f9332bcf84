#include "AppCommunicateData.h"

#include "ChirpyApiUtil.h"
#include "Picture.h"

namespace {

bool Within(const std::string& text, size_t limit) { return ChirpyApiUtil::characterCount(text) <= limit; }

// Which message-dictionary key each media object's values go to.
struct LinkValues {
    uint32_t type = 0;
    std::string mediaUrl;
    std::string mediaLowBandUrl;
    std::string mediaDataUrl;
    std::string mediaLowBandDataUrl;
    std::string extInfo;
    std::string fileExt;
    std::vector<uint8_t> bytes;
};

bool LinkValuesOf(const CpMediaObject* object, LinkValues* values) {
    if (auto image = dynamic_cast<const CpImageObject*>(object)) {
        values->type = CpImageObject::kObjectType;
        values->mediaUrl = image->imageUrl;
        values->bytes = image->imageData;
    } else if (auto music = dynamic_cast<const CpMusicObject*>(object)) {
        values->type = CpMusicObject::kObjectType;
        values->mediaUrl = music->musicUrl;
        values->mediaLowBandUrl = music->musicLowBandUrl;
        values->mediaDataUrl = music->musicDataUrl;
        values->mediaLowBandDataUrl = music->musicLowBandDataUrl;
    } else if (auto video = dynamic_cast<const CpVideoObject*>(object)) {
        values->type = CpVideoObject::kObjectType;
        values->mediaUrl = video->videoUrl;
        values->mediaLowBandUrl = video->videoLowBandUrl;
    } else if (auto page = dynamic_cast<const CpWebpageObject*>(object)) {
        values->type = CpWebpageObject::kObjectType;
        values->mediaUrl = page->webpageUrl;
    } else if (auto file = dynamic_cast<const CpFileObject*>(object)) {
        values->type = CpFileObject::kObjectType;
        values->fileExt = file->fileExtension;
        values->bytes = file->fileData;
    } else if (auto extend = dynamic_cast<const CpAppExtendObject*>(object)) {
        values->type = CpAppExtendObject::kObjectType;
        values->mediaUrl = extend->url;
        values->extInfo = extend->extInfo;
        values->bytes = extend->fileData;
    } else if (auto emoticon = dynamic_cast<const CpEmoticonObject*>(object)) {
        values->type = CpEmoticonObject::kObjectType;
        values->bytes = emoticon->emoticonData;
    } else {
        return false;
    }
    return true;
}

// The media object of a type number filled from the link values; null for an unknown number.
std::shared_ptr<CpMediaObject> ObjectFrom(const LinkValues& values) {
    switch (values.type) {
        case CpImageObject::kObjectType: {
            auto image = CpImageObject::object();
            image->imageUrl = values.mediaUrl;
            image->imageData = values.bytes;
            return image;
        }
        case CpMusicObject::kObjectType: {
            auto music = CpMusicObject::object();
            music->musicUrl = values.mediaUrl;
            music->musicLowBandUrl = values.mediaLowBandUrl;
            music->musicDataUrl = values.mediaDataUrl;
            music->musicLowBandDataUrl = values.mediaLowBandDataUrl;
            return music;
        }
        case CpVideoObject::kObjectType: {
            auto video = CpVideoObject::object();
            video->videoUrl = values.mediaUrl;
            video->videoLowBandUrl = values.mediaLowBandUrl;
            return video;
        }
        case CpWebpageObject::kObjectType: {
            auto page = CpWebpageObject::object();
            page->webpageUrl = values.mediaUrl;
            return page;
        }
        case CpFileObject::kObjectType: {
            auto file = CpFileObject::object();
            file->fileExtension = values.fileExt;
            file->fileData = values.bytes;
            return file;
        }
        case CpAppExtendObject::kObjectType: {
            auto extend = CpAppExtendObject::object();
            extend->url = values.mediaUrl;
            extend->extInfo = values.extInfo;
            extend->fileData = values.bytes;
            return extend;
        }
        case CpEmoticonObject::kObjectType: {
            auto emoticon = CpEmoticonObject::object();
            emoticon->emoticonData = values.bytes;
            return emoticon;
        }
        default:
            return nullptr;
    }
}

bool LinkWithinLimits(const LinkValues& values) {
    if (values.mediaUrl.empty() && values.bytes.empty() && values.extInfo.empty()) return false;
    for (const std::string* url :
         {&values.mediaUrl, &values.mediaLowBandUrl, &values.mediaDataUrl, &values.mediaLowBandDataUrl}) {
        if (!Within(*url, AppCommunicateData::kMaxUrl)) return false;
    }
    return Within(values.extInfo, AppCommunicateData::kMaxExtInfo) &&
           Within(values.fileExt, AppCommunicateData::kMaxFileExt) &&
           values.bytes.size() <= AppCommunicateData::kMaxBytes;
}

}  // namespace

AppCommunicateData::AppCommunicateData(const PlistValue& dictionary) {
    if (!dictionary.has("command")) return;
    command = uint32_t(ChirpyApiUtil::integerValue(dictionary["command"]));
    conversationAccount = dictionary["account"].string();
    returnFromApp = dictionary["returnFromApp"].string() == "1";
    openID = dictionary["openID"].string();
    sdkVer = dictionary["sdkver"].string();
    lang = dictionary["language"].string();
    country = dictionary["country"].string();
    if (dictionary.has("result")) result = int32_t(ChirpyApiUtil::integerValue(dictionary["result"]));
    if (dictionary.has("scene")) scene = int32_t(ChirpyApiUtil::integerValue(dictionary["scene"]));
    propertList = dictionary;
}

void AppCommunicateData::SetText(const char* key, const std::string& value) {
    if (!value.empty()) propertList.set(key, value);
}

void AppCommunicateData::SetBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return;
    // Before iOS 7 the bytes travel on the file pasteboard, later inside the dictionary.
    if (ChirpyApiUtil::isiOS7plus()) {
        propertList.set("fileData", bytes);
    } else {
        fileData = bytes;
    }
}

std::string AppCommunicateData::Text(const char* key) const { return propertList[key].string(); }

std::vector<uint8_t> AppCommunicateData::Bytes() const { return fileData; }

void AppCommunicateData::initCommonField(uint32_t newCommand) {
    command = newCommand;
    propertList = PlistValue::NewDictionary();
    propertList.set("command", std::to_string(command));
    propertList.set("returnFromApp", returnFromApp ? "1" : "0");
    propertList.set("result", std::to_string(result));
    SetText("account", conversationAccount);
    propertList.set("sdkver", ChirpyApiUtil::kSDKVersion);
}

bool AppCommunicateData::MakeCommand(uint32_t newCommand) {
    initCommonField(newCommand);
    return true;
}

bool AppCommunicateData::ReqToData(const BaseReq& request) { return ReqToData(request, nullptr); }

bool AppCommunicateData::ReqToData(const BaseReq& request, const CpMediaInternalMessage* internalMessage) {
    if (auto auth = dynamic_cast<const SendAuthReq*>(&request)) {
        initCommonField(kAuthRequest);
        return MakeAuthRequest(*auth);
    }
    if (auto share = dynamic_cast<const SendMessageToCpReq*>(&request)) {
        bool made = false;
        if (share->bText) {
            initCommonField(kTextMessage);
            made = MakeTextMessage(share->text);
        } else {
            initCommonField(kMediaMessage);
            made = MakeMediaMessage(share->message.get());
        }
        propertList.set("scene", std::to_string(share->scene));
        SetText("openID", share->openID);
        return made;
    }
    if (auto get = dynamic_cast<const GetMessageFromCpReq*>(&request)) {
        initCommonField(kGetMessageRequest);
        SetText("openID", get->openID);
        SetText("language", get->lang);
        SetText("country", get->country);
        return true;
    }
    const ShowMessageFromCpReq* show = dynamic_cast<const ShowMessageFromCpReq*>(&request);
    const LaunchFromCpReq* launch = dynamic_cast<const LaunchFromCpReq*>(&request);
    if (show == nullptr && launch == nullptr) return false;
    initCommonField(show != nullptr ? kMediaMessage : kLaunchRequest);
    if (internalMessage != nullptr) MakeMediaInternalMessage(internalMessage);
    SetText("openID", request.openID);
    SetText("language", show != nullptr ? show->lang : launch->lang);
    SetText("country", show != nullptr ? show->country : launch->country);
    return true;
}

bool AppCommunicateData::RespToData(const BaseResp& response) {
    if (auto auth = dynamic_cast<const SendAuthResp*>(&response)) {
        initCommonField(kAuthResponse);
        return MakeAuthResp(*auth);
    }
    if (auto get = dynamic_cast<const GetMessageFromCpResp*>(&response)) {
        if (get->bText) {
            initCommonField(kTextMessage);
            return MakeTextMessage(get->text);
        }
        initCommonField(kMediaMessage);
        return MakeMediaMessage(get->message.get());
    }
    if (dynamic_cast<const ShowMessageFromCpResp*>(&response) != nullptr) {
        initCommonField(kShowMessageResponse);
        return true;
    }
    if (auto share = dynamic_cast<const SendMessageToCpResp*>(&response)) {
        initCommonField(kShareResponse);
        SetText("language", share->lang);
        SetText("country", share->country);
        return true;
    }
    return false;
}

bool AppCommunicateData::MakeTextMessage(const std::string& text) {
    if (text.empty() || !Within(text, kMaxText)) return false;
    propertList.set("title", text);
    return true;
}

bool AppCommunicateData::MakeMediaMessage(const CpMediaMessage* message) {
    if (message == nullptr) return false;
    if (!Within(message->title, kMaxTitle) || !Within(message->description, kMaxDescription) ||
        !Within(message->mediaTagName, kMaxTagName) || !Within(message->messageExt, kMaxExtOrAction) ||
        !Within(message->messageAction, kMaxExtOrAction)) {
        return false;
    }
    if (!message->thumbData.empty()) {
        Picture thumb;
        if (message->thumbData.size() > kMaxThumbBytes || !Picture::Decode(message->thumbData, &thumb)) return false;
    }
    SetText("title", message->title);
    SetText("description", message->description);
    if (!message->thumbData.empty()) propertList.set("thumbData", message->thumbData);
    SetText("mediaTagName", message->mediaTagName);
    SetText("messageExt", message->messageExt);
    SetText("messageAction", message->messageAction);
    return MakeLinkObject(message->mediaObject.get());
}

bool AppCommunicateData::MakeLinkObject(const CpMediaObject* object) {
    LinkValues values;
    if (object == nullptr || !LinkValuesOf(object, &values) || !LinkWithinLimits(values)) return false;
    propertList.set("objectType", std::to_string(values.type));
    SetText("mediaUrl", values.mediaUrl);
    SetText("mediaLowBandUrl", values.mediaLowBandUrl);
    SetText("mediaDataUrl", values.mediaDataUrl);
    SetText("mediaLowBandDataUrl", values.mediaLowBandDataUrl);
    SetText("extInfo", values.extInfo);
    SetText("fileExt", values.fileExt);
    SetBytes(values.bytes);
    return true;
}

bool AppCommunicateData::MakeMediaInternalMessage(const CpMediaInternalMessage* message) {
    if (message == nullptr) return false;
    if (!propertList.isDictionary()) initCommonField(kMediaMessage);
    SetText("title", message->title);
    SetText("description", message->description);
    if (!message->thumbData.empty()) propertList.set("thumbData", message->thumbData);
    propertList.set("objectType", std::to_string(message->objectType));
    SetText("mediaTagName", message->mediaTagName);
    SetText("messageExt", message->messageExt);
    SetText("messageAction", message->messageAction);
    SetText("mediaUrl", message->mediaUrl);
    SetText("mediaLowBandUrl", message->mediaLowBandUrl);
    SetText("mediaDataUrl", message->mediaDataUrl);
    SetText("mediaLowBandDataUrl", message->mediaLowBandDataUrl);
    SetText("extInfo", message->extInfo);
    SetText("fileExt", message->fileExt);
    SetBytes(message->fileData);
    return true;
}

bool AppCommunicateData::MakeAuthRequest(const SendAuthReq& request) {
    if (request.scope.empty() || !Within(request.scope, kMaxScopeOrState) || !Within(request.state, kMaxScopeOrState)) {
        return false;
    }
    SetText("scope", request.scope);
    SetText("state", request.state);
    return true;
}

bool AppCommunicateData::MakeAuthResp(const SendAuthResp& response) {
    if (!Within(response.state, kMaxScopeOrState)) return false;
    SetText("state", response.state);
    return true;
}

std::shared_ptr<BaseReq> AppCommunicateData::DataToReq() const {
    switch (command) {
        case kLaunchRequest: {
            auto launch = std::make_shared<LaunchFromCpReq>();
            launch->openID = openID;
            launch->lang = lang;
            launch->country = country;
            launch->message = mediaMessage();
            return launch;
        }
        case kGetMessageRequest: {
            auto get = std::make_shared<GetMessageFromCpReq>();
            get->openID = openID;
            get->lang = lang;
            get->country = country;
            return get;
        }
        case kMediaMessage: {
            std::shared_ptr<CpMediaMessage> message = mediaMessage();
            if (!message || !dynamic_cast<CpAppExtendObject*>(message->mediaObject.get())) return nullptr;
            auto show = std::make_shared<ShowMessageFromCpReq>();
            show->openID = openID;
            show->message = message;
            show->lang = lang;
            show->country = country;
            return show;
        }
        default:
            return nullptr;
    }
}

std::shared_ptr<BaseResp> AppCommunicateData::DataToResp() const {
    switch (command) {
        case kShareResponseWithLanguage: {
            auto share = std::make_shared<SendMessageToCpResp>();
            share->errCode = result;
            share->lang = lang;
            share->country = country;
            return share;
        }
        case kShareResponse: {
            auto share = std::make_shared<SendMessageToCpResp>();
            share->errCode = result;
            return share;
        }
        case kAuthResponse: {
            auto auth = std::make_shared<SendAuthResp>();
            auth->errCode = result;
            return auth;
        }
        default:
            return nullptr;
    }
}

std::shared_ptr<CpMediaMessage> AppCommunicateData::mediaMessage() const {
    if (command == kLaunchRequest) {
        auto message = CpMediaMessage::message();
        message->messageExt = Text("messageExt");
        message->messageAction = Text("messageAction");
        return message;
    }
    if (command != kMediaMessage || !propertList.has("objectType")) return nullptr;
    LinkValues values;
    values.type = uint32_t(ChirpyApiUtil::integerValue(propertList["objectType"]));
    values.mediaUrl = Text("mediaUrl");
    values.mediaLowBandUrl = Text("mediaLowBandUrl");
    values.mediaDataUrl = Text("mediaDataUrl");
    values.mediaLowBandDataUrl = Text("mediaLowBandDataUrl");
    values.extInfo = Text("extInfo");
    values.fileExt = Text("fileExt");
    values.bytes = Bytes();
    std::shared_ptr<CpMediaObject> object = ObjectFrom(values);
    if (!object) return nullptr;
    auto message = CpMediaMessage::message();
    message->title = Text("title");
    message->description = Text("description");
    message->thumbData = propertList["thumbData"].data();
    message->mediaTagName = Text("mediaTagName");
    message->messageExt = Text("messageExt");
    message->messageAction = Text("messageAction");
    message->mediaObject = object;
    return message;
}

std::shared_ptr<CpMediaInternalMessage> AppCommunicateData::mediaInternalMessage() const {
    if (command != kMediaMessage || !propertList.has("objectType")) return nullptr;
    auto message = CpMediaInternalMessage::message();
    message->title = Text("title");
    message->description = Text("description");
    message->thumbData = propertList["thumbData"].data();
    message->mediaTagName = Text("mediaTagName");
    message->objectType = uint32_t(ChirpyApiUtil::integerValue(propertList["objectType"]));
    message->extInfo = Text("extInfo");
    message->fileExt = Text("fileExt");
    message->fileData = Bytes();
    message->mediaUrl = Text("mediaUrl");
    message->mediaLowBandUrl = Text("mediaLowBandUrl");
    message->mediaDataUrl = Text("mediaDataUrl");
    message->mediaLowBandDataUrl = Text("mediaLowBandDataUrl");
    message->messageExt = Text("messageExt");
    message->messageAction = Text("messageAction");
    LinkValues link;
    link.mediaUrl = message->mediaUrl;
    link.mediaLowBandUrl = message->mediaLowBandUrl;
    link.mediaDataUrl = message->mediaDataUrl;
    link.mediaLowBandDataUrl = message->mediaLowBandDataUrl;
    link.extInfo = message->extInfo;
    link.fileExt = message->fileExt;
    link.bytes = message->fileData;
    if (!Within(message->title, kMaxTitle) || !Within(message->description, kMaxDescription) ||
        message->thumbData.size() > kMaxThumbBytes || !Within(message->mediaTagName, kMaxTagName) ||
        !Within(message->messageExt, kMaxExtOrAction) || !Within(message->messageAction, kMaxExtOrAction) ||
        !LinkWithinLimits(link)) {
        return nullptr;
    }
    return message;
}

bool AppCommunicateData::textMessage(std::string* text) const {
    if (command != kTextMessage || !propertList["title"].isString()) return false;
    const std::string title = Text("title");
    if (!Within(title, kMaxText)) return false;
    *text = title;
    return true;
}

std::unique_ptr<CpAuthInternal> AppCommunicateData::authRequest() const {
    if (command != kAuthRequest) return nullptr;
    const std::string scope = Text("scope");
    const std::string state = Text("state");
    if (scope.empty() || !Within(scope, kMaxScopeOrState) || !Within(state, kMaxScopeOrState)) return nullptr;
    auto auth = std::make_unique<CpAuthInternal>();
    auth->scope = scope;
    auth->state = state;
    return auth;
}

std::shared_ptr<SendAuthResp> AppCommunicateData::authResp() const {
    if (command != kAuthRequest) return nullptr;
    const std::string state = Text("state");
    if (!Within(state, kMaxScopeOrState)) return nullptr;
    auto response = std::make_shared<SendAuthResp>();
    response->state = state;
    return response;
}
