#include "KoApiObject.h"

std::shared_ptr<KoApiNewsObject> KoApiNewsObject::objectWithURL(const std::string& url, const std::string& title,
                                                                const std::string& description,
                                                                const std::vector<uint8_t>& previewImageData) {
    auto object = std::make_shared<KoApiNewsObject>();
    object->url = url;
    object->title = title;
    object->description = description;
    object->previewImageData = previewImageData;
    return object;
}

std::shared_ptr<KoApiImageObject> KoApiImageObject::objectWithData(const std::vector<uint8_t>& data,
                                                                   const std::vector<uint8_t>& previewImageData,
                                                                   const std::string& title,
                                                                   const std::string& description) {
    auto object = std::make_shared<KoApiImageObject>();
    object->data = data;
    object->previewImageData = previewImageData;
    object->title = title;
    object->description = description;
    return object;
}

std::shared_ptr<KoApiAudioObject> KoApiAudioObject::objectWithURL(const std::string& url, const std::string& title,
                                                                  const std::string& description,
                                                                  const std::string& previewImageURL) {
    auto object = std::make_shared<KoApiAudioObject>();
    object->url = url;
    object->title = title;
    object->description = description;
    object->previewImageURL = previewImageURL;
    return object;
}

std::shared_ptr<KoApiAudioObject> KoApiAudioObject::objectWithURL(const std::string& url, const std::string& title,
                                                                  const std::string& description,
                                                                  const std::vector<uint8_t>& previewImageData) {
    auto object = std::make_shared<KoApiAudioObject>();
    object->url = url;
    object->title = title;
    object->description = description;
    object->previewImageData = previewImageData;
    return object;
}

std::shared_ptr<KoApiAddFriendObject> KoApiAddFriendObject::objecWithOpenID(const std::string& openId) {
    auto object = std::make_shared<KoApiAddFriendObject>();
    object->openID = openId;
    return object;
}

std::shared_ptr<KoApiGameBindingGroupObject> KoApiGameBindingGroupObject::objectWithGameConsortium(
    const std::string& consortium, const std::string& unionId, const std::string& zoneId,
    const std::string& appDisplayName) {
    auto object = std::make_shared<KoApiGameBindingGroupObject>();
    object->gameConsortium = consortium;
    object->unionid = unionId;
    object->zoneID = zoneId;
    object->appDisplayName = appDisplayName;
    return object;
}

std::shared_ptr<SendMessageToKoReq> SendMessageToKoReq::reqWithContent(const std::shared_ptr<KoApiObject>& content) {
    auto request = std::make_shared<SendMessageToKoReq>();
    request->type = 1;
    request->message = content;
    return request;
}
