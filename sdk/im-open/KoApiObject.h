#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The message objects handed to the IM app, and its requests and responses. Plain records; an
// empty text or byte list stands for an absent one.

class KoApiObject {
public:
    virtual ~KoApiObject() = default;
    // The share scene handed on to the IM app.
    void setCflag(uint64_t flag) { cflag = flag; }
    uint64_t cflag = 0;
    std::string title;
    std::string description;
    std::vector<uint8_t> previewImageData;
    std::string previewImageURL;
};

// A web page.
class KoApiNewsObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiNewsObject> objectWithURL(const std::string& url, const std::string& title,
                                                          const std::string& description,
                                                          const std::vector<uint8_t>& previewImageData);
    std::string url;
};

class KoApiExtendObject : public KoApiObject {
public:
    std::vector<uint8_t> data;
};

// A picture.
class KoApiImageObject : public KoApiExtendObject {
public:
    static std::shared_ptr<KoApiImageObject> objectWithData(const std::vector<uint8_t>& data,
                                                            const std::vector<uint8_t>& previewImageData,
                                                            const std::string& title, const std::string& description);
};

// A piece of music.
class KoApiAudioObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiAudioObject> objectWithURL(const std::string& url, const std::string& title,
                                                           const std::string& description,
                                                           const std::string& previewImageURL);
    static std::shared_ptr<KoApiAudioObject> objectWithURL(const std::string& url, const std::string& title,
                                                           const std::string& description,
                                                           const std::vector<uint8_t>& previewImageData);
    void setFlashURL(const std::string& stream) { flashURL = stream; }
    std::string url;
    std::string flashURL;
};

class KoApiAddFriendObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiAddFriendObject> objecWithOpenID(const std::string& openId);
    std::string openID;
    std::string remark;
    std::string subID;
};

class KoApiGameBindingGroupObject : public KoApiObject {
public:
    static std::shared_ptr<KoApiGameBindingGroupObject> objectWithGameConsortium(const std::string& consortium,
                                                                                 const std::string& unionId,
                                                                                 const std::string& zoneId,
                                                                                 const std::string& appDisplayName);
    std::string gameConsortium;
    std::string unionid;
    std::string zoneID;
    std::string appDisplayName;
};

class KoApiReq {
public:
    virtual ~KoApiReq() = default;
    int32_t type = 0;
};

class KoApiResp {
public:
    virtual ~KoApiResp() = default;
    int32_t type = 0;
};

// A send-message request (type 1) carrying one message object, or none.
class SendMessageToKoReq : public KoApiReq {
public:
    static std::shared_ptr<SendMessageToKoReq> reqWithContent(const std::shared_ptr<KoApiObject>& content);
    std::shared_ptr<KoApiObject> message;
};

// The IM app's answer to a send-message request (type 2): "0" success, "-4" cancelled by the user,
// anything else failure.
class SendMessageToKoResp : public KoApiResp {
public:
    std::string result;
};
