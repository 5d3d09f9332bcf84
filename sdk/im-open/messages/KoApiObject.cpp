/*
 * Creates the message objects that KoApiMessageAndUrlConverter sends and receives, and turns
 * common content into a plist dictionary and back. The factories fill a new object from their
 * arguments without judging them: an empty url or oversized data is refused only when the
 * converter builds a URL. objectWithDictionary is stricter, as it checks value types and returns
 * null for a dictionary it cannot use. The link factories pass the same fields to Make and differ
 * in the class and the targetContentType.
 */
#include "KoApiObject.h"

std::shared_ptr<KoApiTextObject> KoApiTextObject::objectWithText(const std::string& text) {
    return std::make_shared<KoApiTextObject>(text);
}

// Both byte vectors have the same type, so swapped data and preview compile without a warning; the
// same holds for the picture factory. The converter then applies the smaller preview limit to the
// file.
std::shared_ptr<KoApiExtendObject> KoApiExtendObject::objectWithData(const std::vector<uint8_t>& data,
                                                                     const std::vector<uint8_t>& previewImageData,
                                                                     const std::string& title,
                                                                     const std::string& description) {
    return Make<KoApiExtendObject>(data, previewImageData, title, description);
}

std::shared_ptr<KoApiImageObject> KoApiImageObject::objectWithData(const std::vector<uint8_t>& data,
                                                                   const std::vector<uint8_t>& previewImageData,
                                                                   const std::string& title,
                                                                   const std::string& description) {
    return Make<KoApiImageObject>(data, previewImageData, title, description);
}

// Calls Make directly: an empty {} passed to the five-argument overloads would fit both the byte
// vector and the string and be ambiguous. The result has no title, so one must be set before
// urlWithURLObject accepts it.
std::shared_ptr<KoApiURLObject> KoApiURLObject::objectWithURL(const std::string& url) {
    return Make<KoApiURLObject>(url, "", "", {}, "", 0);
}

// The caller chooses targetContentType, and the converter derives file_type from it: 0 is sent as
// "url", 1 as "audio".
std::shared_ptr<KoApiURLObject> KoApiURLObject::objectWithURL(const std::string& url, const std::string& title,
                                                              const std::string& description,
                                                              const std::vector<uint8_t>& previewImageData,
                                                              int32_t targetContentType) {
    return Make<KoApiURLObject>(url, title, description, previewImageData, "", targetContentType);
}

// Takes the preview as an address, so previewImageData stays empty. The converter then sends
// previewimageUrl in the query and puts no preview into the payload.
std::shared_ptr<KoApiURLObject> KoApiURLObject::objectWithURL(const std::string& url, const std::string& title,
                                                              const std::string& description,
                                                              const std::string& previewImageURL,
                                                              int32_t targetContentType) {
    return Make<KoApiURLObject>(url, title, description, {}, previewImageURL, targetContentType);
}

// The fixed 1 is what LinkFileType turns into "audio". The converter goes by this number and not
// by the class, so a wrong value would send the link as another kind.
std::shared_ptr<KoApiAudioObject> KoApiAudioObject::objectWithURL(const std::string& url, const std::string& title,
                                                                  const std::string& description,
                                                                  const std::vector<uint8_t>& previewImageData) {
    return Make<KoApiAudioObject>(url, title, description, previewImageData, "", 1);
}

std::shared_ptr<KoApiAudioObject> KoApiAudioObject::objectWithURL(const std::string& url, const std::string& title,
                                                                  const std::string& description,
                                                                  const std::string& previewImageURL) {
    return Make<KoApiAudioObject>(url, title, description, {}, previewImageURL, 1);
}

// The fixed 2 corresponds to "video" in LinkFileType. The flash address is not a parameter; it can
// be set on the returned object.
std::shared_ptr<KoApiVideoObject> KoApiVideoObject::objectWithURL(const std::string& url, const std::string& title,
                                                                  const std::string& description,
                                                                  const std::vector<uint8_t>& previewImageData) {
    return Make<KoApiVideoObject>(url, title, description, previewImageData, "", 2);
}

std::shared_ptr<KoApiVideoObject> KoApiVideoObject::objectWithURL(const std::string& url, const std::string& title,
                                                                  const std::string& description,
                                                                  const std::string& previewImageURL) {
    return Make<KoApiVideoObject>(url, title, description, {}, previewImageURL, 2);
}

// The fixed 3 corresponds to "news" in LinkFileType.
std::shared_ptr<KoApiNewsObject> KoApiNewsObject::objectWithURL(const std::string& url, const std::string& title,
                                                                const std::string& description,
                                                                const std::vector<uint8_t>& previewImageData) {
    return Make<KoApiNewsObject>(url, title, description, previewImageData, "", 3);
}

std::shared_ptr<KoApiNewsObject> KoApiNewsObject::objectWithURL(const std::string& url, const std::string& title,
                                                                const std::string& description,
                                                                const std::string& previewImageURL) {
    return Make<KoApiNewsObject>(url, title, description, {}, previewImageURL, 3);
}

// An empty orderNo still gives an object; urlWithPayObject is where it is refused.
std::shared_ptr<KoApiPayObject> KoApiPayObject::objectWithOrderNo(const std::string& orderNo) {
    auto object = std::make_shared<KoApiPayObject>();
    object->OrderNo = orderNo;
    return object;
}

// Accepts lists of any length, but the converter sends one text and one picture at most and
// insists on a preview. An object built here with two pictures is valid in memory and yields an
// empty URL.
std::shared_ptr<KoApiCommonContentObject> KoApiCommonContentObject::objectWithLayoutType(
    uint32_t layoutType, const std::vector<std::string>& textArray,
    const std::vector<std::vector<uint8_t>>& pictureArray, const std::vector<uint8_t>& previewImageData) {
    auto object = std::make_shared<KoApiCommonContentObject>();
    object->layoutType = layoutType;
    object->textArray = textArray;
    object->pictureDataArray = pictureArray;
    object->previewImageData = previewImageData;
    return object;
}

// Reads the keys that toDictionary writes. Either list may be missing, but not both, and a present
// value of the wrong type rejects the whole dictionary. An empty "textArray" with no
// "pictureArray" passes and gives an object with two empty lists, which the converter then refuses
// to send.
std::shared_ptr<KoApiCommonContentObject> KoApiCommonContentObject::objectWithDictionary(const PlistValue& dictionary) {
    if (dictionary.type() != PlistValue::kDictionary) return nullptr;
    const PlistValue& texts = dictionary["textArray"];
    const PlistValue& pictures = dictionary["pictureArray"];
    if (texts.isNone() && pictures.isNone()) return nullptr;
    std::vector<std::string> textArray;
    std::vector<std::vector<uint8_t>> pictureArray;
    if (!texts.isNone()) {
        if (texts.type() != PlistValue::kArray) return nullptr;
        for (const PlistValue& text : texts.array()) {
            // A single element that is not a string fails the whole dictionary instead of being
            // skipped, so a returned object holds each text in its original position. Pictures
            // follow the same rule with binary data.
            if (text.type() != PlistValue::kString) return nullptr;
            textArray.push_back(text.string());
        }
    }
    if (!pictures.isNone()) {
        if (pictures.type() != PlistValue::kArray) return nullptr;
        for (const PlistValue& picture : pictures.array()) {
            if (picture.type() != PlistValue::kData) return nullptr;
            pictureArray.push_back(picture.data());
        }
    }
    const PlistValue& preview = dictionary["previewimageData"];
    // The preview is optional here, although sending requires it; only a preview of another type
    // is refused.
    if (!preview.isNone() && preview.type() != PlistValue::kData) return nullptr;
    return objectWithLayoutType(static_cast<uint32_t>(dictionary["layoutType"].integer()), textArray, pictureArray,
                                preview.data());
}

// Both lists are written even when empty, so the result passes the test in objectWithDictionary
// that at least one is present. The bytes are copied into the dictionary, so later changes to the
// object do not reach it.
PlistValue KoApiCommonContentObject::toDictionary() const {
    std::vector<PlistValue> texts;
    for (const std::string& text : textArray) texts.push_back(PlistValue::String(text));
    std::vector<PlistValue> pictures;
    for (const auto& picture : pictureDataArray) pictures.push_back(PlistValue::Data(picture));
    PlistValue dictionary = PlistValue::NewDictionary({{"textArray", PlistValue::NewArray(texts)},
                                                       {"pictureArray", PlistValue::NewArray(pictures)},
                                                       {"layoutType", PlistValue::Integer(layoutType)}});
    // An empty preview leaves the key out, which objectWithDictionary accepts as no preview.
    if (!previewImageData.empty()) dictionary.set("previewimageData", PlistValue::Data(previewImageData));
    return dictionary;
}

std::shared_ptr<KoApiRpaObject> KoApiRpaObject::objectWithUin(const std::string& uin) {
    auto object = std::make_shared<KoApiRpaObject>();
    object->uin = uin;
    return object;
}

// Leaves subID and remark empty. Set on the returned object, they are added to the link; otherwise
// the converter omits them.
std::shared_ptr<KoApiAddFriendObject> KoApiAddFriendObject::objecWithOpenID(const std::string& openId) {
    auto object = std::make_shared<KoApiAddFriendObject>();
    object->openID = openId;
    return object;
}

// Four strings in a row, so a wrong order goes unnoticed by the compiler. An empty appDisplayName
// makes the converter use the app's own display name.
std::shared_ptr<KoApiGameBindingGroupObject> KoApiGameBindingGroupObject::objectWithGameConsortium(
    const std::string& signature, const std::string& unionid, const std::string& zoneID,
    const std::string& appDisplayName) {
    auto object = std::make_shared<KoApiGameBindingGroupObject>();
    object->signature = signature;
    object->unionid = unionid;
    object->zoneID = zoneID;
    object->appDisplayName = appDisplayName;
    return object;
}
