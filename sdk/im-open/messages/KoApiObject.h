#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PlistValue.h"

// The message objects the app and the IM app exchange. Plain value records: creation only stores
// the arguments, and checks happen when a message is sent. An empty text, URL or byte list stands
// for an absent one. URLs are kept as their absolute strings.
class KoApiObject {
public:
    virtual ~KoApiObject() = default;
    // The share scene handed on to the IM app in the share URL; never archived.
    void setCflag(uint64_t flag) { cflag = flag; }
    void setTitle(const std::string& text) { title = text; }
    void setDescription(const std::string& text) { description = text; }

    std::string title;
    std::string description;
    uint64_t cflag = 0;
};

class KoApiTextObject : public KoApiObject {
public:
    explicit KoApiTextObject(const std::string& value = std::string()) : text(value) {}
    static std::shared_ptr<KoApiTextObject> objectWithText(const std::string& text);
    std::string text;
};

// Bytes of a file.
class KoApiExtendObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiExtendObject> objectWithData(const std::vector<uint8_t>& data,
                                                             const std::vector<uint8_t>& previewImageData,
                                                             const std::string& title, const std::string& description);
    std::vector<uint8_t> data;
    std::vector<uint8_t> previewImageData;

protected:
    template <class T>
    static std::shared_ptr<T> Make(const std::vector<uint8_t>& data, const std::vector<uint8_t>& previewImageData,
                                   const std::string& title, const std::string& description) {
        auto object = std::make_shared<T>();
        object->data = data;
        object->previewImageData = previewImageData;
        object->title = title;
        object->description = description;
        return object;
    }
};

// A picture: its bytes are data.
class KoApiImageObject : public KoApiExtendObject {
public:
    static std::shared_ptr<KoApiImageObject> objectWithData(const std::vector<uint8_t>& data,
                                                            const std::vector<uint8_t>& previewImageData,
                                                            const std::string& title, const std::string& description);
};

// The outcome of a send, as the IM app or the web share page tells it.
class KoApiResultObject : public KoApiObject {
public:
    std::string errorDescription;
    std::string error;
    std::string extendInfo;
};

// A link. targetContentType: 0 plain link, 1 music, 2 video, 3 news.
class KoApiURLObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiURLObject> objectWithURL(const std::string& url);
    static std::shared_ptr<KoApiURLObject> objectWithURL(const std::string& url, const std::string& title,
                                                         const std::string& description,
                                                         const std::vector<uint8_t>& previewImageData,
                                                         int32_t targetContentType);
    static std::shared_ptr<KoApiURLObject> objectWithURL(const std::string& url, const std::string& title,
                                                         const std::string& description,
                                                         const std::string& previewImageURL, int32_t targetContentType);

    std::string url;
    std::vector<uint8_t> previewImageData;
    int32_t targetContentType = 0;
    std::string previewImageURL;

protected:
    template <class T>
    static std::shared_ptr<T> Make(const std::string& url, const std::string& title, const std::string& description,
                                   const std::vector<uint8_t>& previewImageData, const std::string& previewImageURL,
                                   int32_t targetContentType) {
        auto object = std::make_shared<T>();
        object->url = url;
        object->title = title;
        object->description = description;
        object->previewImageData = previewImageData;
        object->previewImageURL = previewImageURL;
        object->targetContentType = targetContentType;
        return object;
    }
};

// Music: targetContentType 1; flashURL is the stream.
class KoApiAudioObject : public KoApiURLObject {
public:
    static std::shared_ptr<KoApiAudioObject> objectWithURL(const std::string& url, const std::string& title,
                                                           const std::string& description,
                                                           const std::vector<uint8_t>& previewImageData);
    static std::shared_ptr<KoApiAudioObject> objectWithURL(const std::string& url, const std::string& title,
                                                           const std::string& description,
                                                           const std::string& previewImageURL);
    void setFlashURL(const std::string& stream) { flashURL = stream; }
    std::string flashURL;
};

// A video: targetContentType 2.
class KoApiVideoObject : public KoApiURLObject {
public:
    static std::shared_ptr<KoApiVideoObject> objectWithURL(const std::string& url, const std::string& title,
                                                           const std::string& description,
                                                           const std::vector<uint8_t>& previewImageData);
    static std::shared_ptr<KoApiVideoObject> objectWithURL(const std::string& url, const std::string& title,
                                                           const std::string& description,
                                                           const std::string& previewImageURL);
    void setFlashURL(const std::string& stream) { flashURL = stream; }
    std::string flashURL;
};

// A news page: targetContentType 3.
class KoApiNewsObject : public KoApiURLObject {
public:
    static std::shared_ptr<KoApiNewsObject> objectWithURL(const std::string& url, const std::string& title,
                                                          const std::string& description,
                                                          const std::vector<uint8_t>& previewImageData);
    static std::shared_ptr<KoApiNewsObject> objectWithURL(const std::string& url, const std::string& title,
                                                          const std::string& description,
                                                          const std::string& previewImageURL);
};

// A wallet payment of an order.
class KoApiPayObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiPayObject> objectWithOrderNo(const std::string& orderNo);
    std::string OrderNo;
};

// Laid-out content of texts and pictures with a preview picture.
class KoApiCommonContentObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiCommonContentObject> objectWithLayoutType(
        uint32_t layoutType, const std::vector<std::string>& textArray,
        const std::vector<std::vector<uint8_t>>& pictureArray, const std::vector<uint8_t>& previewImageData);
    // The object of a dictionary form; none when it has neither "textArray" nor "pictureArray", or
    // when a value is of the wrong kind.
    static std::shared_ptr<KoApiCommonContentObject> objectWithDictionary(const PlistValue& dictionary);
    // "textArray", "pictureArray", "layoutType" and "previewimageData" (the payload's spelling).
    PlistValue toDictionary() const;

    uint32_t layoutType = 0;
    std::vector<uint8_t> previewImageData;
    std::vector<std::string> textArray;
    std::vector<std::vector<uint8_t>> pictureDataArray;
};

// A chat with an IM number through the contact widget.
class KoApiRpaObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiRpaObject> objectWithUin(const std::string& uin);
    std::string uin;
};

class KoApiAddFriendObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiAddFriendObject> objecWithOpenID(const std::string& openId);
    void setRemark(const std::string& text) { remark = text; }
    void setSubID(const std::string& text) { subID = text; }
    std::string openID;
    std::string subID;
    std::string remark;
};

// Binding a game union (by its signature) to an IM group.
class KoApiGameBindingGroupObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiGameBindingGroupObject> objectWithGameConsortium(const std::string& signature,
                                                                                 const std::string& unionid,
                                                                                 const std::string& zoneID,
                                                                                 const std::string& appDisplayName);
    std::string signature;
    std::string unionid;
    std::string zoneID;
    std::string appDisplayName;
};
