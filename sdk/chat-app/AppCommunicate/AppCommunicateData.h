#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CpApiObject.h"
#include "PlistValue.h"

// One message of the chat-app exchange and its conversion to and from the flat message
// dictionary: every value a decimal or plain text except "thumbData" and "fileData" (bytes).
// Writers answer false and readers null on refusal; a writer that fails part-way leaves the keys
// it wrote. Main thread.
class AppCommunicateData {
public:
    enum Command : uint32_t {
        kMediaMessage = 1010,
        kTextMessage = 1020,
        kAuthRequest = 1030,
        kShowMessageResponse = 1070,
        kGetMessageRequest = 2000,
        kShareResponseWithLanguage = 2010,
        kShareResponse = 2020,
        kAuthResponse = 2030,
        kLaunchRequest = 2040,
    };

    static constexpr size_t kMaxText = 10240;
    static constexpr size_t kMaxTitle = 512;
    static constexpr size_t kMaxDescription = 1024;
    static constexpr size_t kMaxThumbBytes = 32768;
    static constexpr size_t kMaxTagName = 64;
    static constexpr size_t kMaxExtOrAction = 2048;
    static constexpr size_t kMaxUrl = 10240;
    static constexpr size_t kMaxExtInfo = 2048;
    static constexpr size_t kMaxFileExt = 64;
    static constexpr size_t kMaxBytes = 10485760;
    static constexpr size_t kMaxScopeOrState = 1024;

    // An empty message (result 1, no dictionary).
    AppCommunicateData() = default;
    // A received dictionary: without "command" the message has command 0 and no dictionary.
    explicit AppCommunicateData(const PlistValue& dictionary);

    uint32_t command = 0;
    PlistValue propertList;  // the message dictionary, or none
    std::vector<uint8_t> fileData;
    bool returnFromApp = false;
    std::string conversationAccount;
    int32_t result = 1;
    int32_t scene = 0;
    std::string openID;
    std::string sdkVer;
    std::string lang;
    std::string country;

    // Starts a fresh dictionary with the common keys; the caller sets the account, the return
    // flag and the result first.
    void initCommonField(uint32_t newCommand);
    bool MakeCommand(uint32_t newCommand);

    bool ReqToData(const BaseReq& request);
    bool ReqToData(const BaseReq& request, const CpMediaInternalMessage* internalMessage);
    bool RespToData(const BaseResp& response);
    bool MakeTextMessage(const std::string& text);
    bool MakeMediaMessage(const CpMediaMessage* message);
    bool MakeLinkObject(const CpMediaObject* object);
    bool MakeMediaInternalMessage(const CpMediaInternalMessage* message);
    bool MakeAuthRequest(const SendAuthReq& request);
    bool MakeAuthResp(const SendAuthResp& response);

    std::shared_ptr<BaseReq> DataToReq() const;
    std::shared_ptr<BaseResp> DataToResp() const;
    std::shared_ptr<CpMediaMessage> mediaMessage() const;
    std::shared_ptr<CpMediaInternalMessage> mediaInternalMessage() const;
    // The text of a text message; false when there is none or it is too long.
    bool textMessage(std::string* text) const;
    std::unique_ptr<CpAuthInternal> authRequest() const;
    std::shared_ptr<SendAuthResp> authResp() const;

private:
    void SetText(const char* key, const std::string& value);
    void SetBytes(const std::vector<uint8_t>& bytes);
    std::string Text(const char* key) const;
    std::vector<uint8_t> Bytes() const;
};
