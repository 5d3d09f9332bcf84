#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KoApiObject.h"

// Requests and responses between the app and the IM app, as the app's delegate sees them.
class KoBaseReq {
public:
    virtual ~KoBaseReq() = default;
    int32_t type = 0;
};

class KoBaseResp {
public:
    virtual ~KoBaseResp() = default;
    int32_t type = 0;
    std::string result;
    std::string errorDescription;
    std::string extendInfo;
};

// The IM app asks the app for content (type 0).
class GetMessageFromKoReq : public KoBaseReq {
public:
    GetMessageFromKoReq() { type = 0; }
    static std::shared_ptr<GetMessageFromKoReq> req() { return std::make_shared<GetMessageFromKoReq>(); }
};

// The app sends a message object to the IM app (type 1).
class SendMessageToKoReq : public KoBaseReq {
public:
    SendMessageToKoReq() { type = 1; }
    static std::shared_ptr<SendMessageToKoReq> reqWithContent(const std::shared_ptr<KoApiObject>& content) {
        auto request = std::make_shared<SendMessageToKoReq>();
        request->message = content;
        return request;
    }
    std::shared_ptr<KoApiObject> message;
};

// The IM app asks the app to show an object (type 2).
class ShowMessageFromKoReq : public KoBaseReq {
public:
    ShowMessageFromKoReq() { type = 2; }
    static std::shared_ptr<ShowMessageFromKoReq> reqWithContent(const std::shared_ptr<KoApiObject>& content) {
        auto request = std::make_shared<ShowMessageFromKoReq>();
        request->message = content;
        return request;
    }
    std::shared_ptr<KoApiObject> message;
};

// The app's answer to a show request (type 0).
class ShowMessageFromKoResp : public KoBaseResp {
public:
    static std::shared_ptr<ShowMessageFromKoResp> respWithResult(const std::string& result,
                                                                 const std::string& errorDescription) {
        auto response = std::make_shared<ShowMessageFromKoResp>();
        response->result = result;
        response->errorDescription = errorDescription;
        return response;
    }
};

// The app's answer to a get request, carrying the content (type 1).
class GetMessageFromKoResp : public KoBaseResp {
public:
    GetMessageFromKoResp() { type = 1; }
    static std::shared_ptr<GetMessageFromKoResp> respWithContent(const std::shared_ptr<KoApiObject>& content) {
        auto response = std::make_shared<GetMessageFromKoResp>();
        response->message = content;
        return response;
    }
    std::shared_ptr<KoApiObject> message;
};

// The IM app's (or the share page's) answer to a send (type 2): result "0" success, "-4" cancelled
// by the user, anything else a failure.
class SendMessageToKoResp : public KoBaseResp {
public:
    SendMessageToKoResp() { type = 2; }
    static std::shared_ptr<SendMessageToKoResp> respWithResult(const std::string& result,
                                                               const std::string& errorDescription,
                                                               const std::string& extendInfo) {
        auto response = std::make_shared<SendMessageToKoResp>();
        response->result = result;
        response->errorDescription = errorDescription;
        response->extendInfo = extendInfo;
        return response;
    }
};
