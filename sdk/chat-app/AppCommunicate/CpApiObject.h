#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Picture;

// The value objects exchanged with the chat app: requests, responses, the media message and its
// media objects. Plain records created empty; an empty text or byte list stands for an absent one.
// Shared by pointer as the exchange hands them on.

class BaseReq {
public:
    virtual ~BaseReq() = default;
    int32_t type = 0;
    std::string openID;
};

class BaseResp {
public:
    virtual ~BaseResp() = default;
    int32_t errCode = 0;
    std::string errStr;
    int32_t type = 0;
};

// The base of the media objects; the message dictionary carries each one's type number.
class CpMediaObject {
public:
    virtual ~CpMediaObject() = default;
};

class CpImageObject : public CpMediaObject {
public:
    static constexpr uint32_t kObjectType = 2;
    static std::shared_ptr<CpImageObject> object() { return std::make_shared<CpImageObject>(); }
    std::vector<uint8_t> imageData;
    std::string imageUrl;
};

class CpMusicObject : public CpMediaObject {
public:
    static constexpr uint32_t kObjectType = 3;
    static std::shared_ptr<CpMusicObject> object() { return std::make_shared<CpMusicObject>(); }
    std::string musicUrl;
    std::string musicLowBandUrl;
    std::string musicDataUrl;
    std::string musicLowBandDataUrl;
};

class CpVideoObject : public CpMediaObject {
public:
    static constexpr uint32_t kObjectType = 4;
    static std::shared_ptr<CpVideoObject> object() { return std::make_shared<CpVideoObject>(); }
    std::string videoUrl;
    std::string videoLowBandUrl;
};

class CpWebpageObject : public CpMediaObject {
public:
    static constexpr uint32_t kObjectType = 5;
    static std::shared_ptr<CpWebpageObject> object() { return std::make_shared<CpWebpageObject>(); }
    std::string webpageUrl;
};

class CpFileObject : public CpMediaObject {
public:
    static constexpr uint32_t kObjectType = 6;
    static std::shared_ptr<CpFileObject> object() { return std::make_shared<CpFileObject>(); }
    std::string fileExtension;
    std::vector<uint8_t> fileData;
};

class CpAppExtendObject : public CpMediaObject {
public:
    static constexpr uint32_t kObjectType = 7;
    static std::shared_ptr<CpAppExtendObject> object() { return std::make_shared<CpAppExtendObject>(); }
    std::string url;
    std::string extInfo;
    std::vector<uint8_t> fileData;
};

class CpEmoticonObject : public CpMediaObject {
public:
    static constexpr uint32_t kObjectType = 8;
    static std::shared_ptr<CpEmoticonObject> object() { return std::make_shared<CpEmoticonObject>(); }
    std::vector<uint8_t> emoticonData;
};

class CpMediaMessage {
public:
    static std::shared_ptr<CpMediaMessage> message() { return std::make_shared<CpMediaMessage>(); }
    // Keeps the picture's JPEG encoding at quality 0.6 as the thumbnail; an empty picture changes
    // nothing.
    void setThumbImage(const Picture& image);

    std::string title;
    std::string description;
    std::vector<uint8_t> thumbData;
    std::string mediaTagName;
    std::shared_ptr<CpMediaObject> mediaObject;
    std::string messageExt;
    std::string messageAction;
};

class SendMessageToCpReq : public BaseReq {
public:
    std::string text;
    std::shared_ptr<CpMediaMessage> message;
    bool bText = false;  // true sends text, false sends message
    int32_t scene = 0;
};

class SendMessageToCpResp : public BaseResp {
public:
    std::string lang;
    std::string country;
};

class SendAuthReq : public BaseReq {
public:
    std::string scope;
    std::string state;
};

class SendAuthResp : public BaseResp {
public:
    std::string code;
    std::string state;
    std::string lang;
    std::string country;
};

class PayReq : public BaseReq {
public:
    std::string partnerId;
    std::string prepayId;
    std::string nonceStr;
    uint32_t timeStamp = 0;
    std::string package;
    std::string sign;
};

class PayResp : public BaseResp {
public:
    std::string returnKey;
};

class GetMessageFromCpReq : public BaseReq {
public:
    std::string lang;
    std::string country;
};

class GetMessageFromCpResp : public BaseResp {
public:
    std::string text;
    std::shared_ptr<CpMediaMessage> message;
    bool bText = false;
};

class ShowMessageFromCpReq : public BaseReq {
public:
    std::shared_ptr<CpMediaMessage> message;
    std::string lang;
    std::string country;
};

class ShowMessageFromCpResp : public BaseResp {};

class LaunchFromCpReq : public BaseReq {
public:
    std::shared_ptr<CpMediaMessage> message;
    std::string lang;
    std::string country;
};

// The flat form of a media message in the message dictionary.
class CpMediaInternalMessage {
public:
    static std::shared_ptr<CpMediaInternalMessage> message() { return std::make_shared<CpMediaInternalMessage>(); }
    std::string title;
    std::string description;
    std::vector<uint8_t> thumbData;
    std::string mediaTagName;
    uint32_t objectType = 0;
    std::string extInfo;
    std::string fileExt;
    std::vector<uint8_t> fileData;
    std::string mediaUrl;
    std::string mediaLowBandUrl;
    std::string mediaDataUrl;
    std::string mediaLowBandDataUrl;
    std::string messageExt;
    std::string messageAction;
};

struct CpAuthInternal {
    std::string scope;
    std::string state;
};
