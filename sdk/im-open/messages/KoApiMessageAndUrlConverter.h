#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KoApiMessage.h"
#include "KoApiURLCoding.h"

// Turns messages into the URLs the IM app opens (with their bulky parts on the large-data
// pasteboard) and the URLs the IM app or the share page opens back into messages. Main thread.
class KoApiMessageAndUrlConverter {
public:
    using Query = KoApiURLEncoder::Query;
    static constexpr size_t kTitleLimit = 128;
    static constexpr size_t kDescriptionLimit = 512;
    static constexpr size_t kTextLimit = 1536;
    static constexpr size_t kURLLimit = 512;
    static constexpr size_t kDataLimit = 5242880;
    static constexpr size_t kPreviewLimit = 1048576;

    // Empty when the message fails its checks (each logged) or cannot be written as a URL.
    static std::string urlWithMessage(const std::shared_ptr<KoApiMessage>& message);
    static std::shared_ptr<KoApiMessage> messageWithUrl(const std::string& url);
    static std::shared_ptr<KoApiMessage> messageWithUrlNoClipboard(const std::string& url);
    // The message on the message pasteboard when the URL asks for it ("NeedToGetData" "true").
    static std::shared_ptr<KoApiMessage> messageWithUrlUsedClipboard(const std::string& url);
    static std::shared_ptr<KoApiObject> getObjectByUrl(const KoApiURLDecoder& decoder);

    static std::string urlWithTextObject(const KoApiTextObject& object, uint32_t type);
    static std::string urlWithExtendObject(const KoApiExtendObject& object, uint32_t type);
    static std::string urlWithImageObject(const KoApiImageObject& object, uint32_t type);
    static std::string urlWithURLObject(const KoApiURLObject& object, uint32_t type);
    static std::string urlWithCommonContentObject(const KoApiCommonContentObject& object, uint32_t type);
    static std::string urlWithPayObject(const KoApiPayObject& object, uint32_t type);
    static std::string urlWithRpaObject(const KoApiRpaObject& object, uint32_t type);
    static std::string urlWithAddFriendObject(const KoApiAddFriendObject& object, uint32_t type);
    static std::string urlWithApiGameConsortiumBindingGroupObject(const KoApiGameBindingGroupObject& object,
                                                                  uint32_t type);

    static std::string urlWithQueryItem(Query query, uint32_t type);
    static std::string urlWithQueryItemForPay(Query query, uint32_t type);
    static std::string urlWithQueryItemForRpa(const Query& query, uint32_t type);
    static std::string urlWithQueryItemForAddFriend(const Query& query, uint32_t type);
    static std::string urlWithQueryItemForGameBindingGroup(const Query& query, uint32_t type);

    static void setTitle(const std::string& title, const std::string& description, const std::string& appName,
                         Query* query);
    static void setTitle(const std::string& title, const std::string& description, Query* query);
    static void setPreviewImageData(const std::vector<uint8_t>& bytes, Query* query);
    static void setString(const std::string& text, const std::string& key, Query* query);
    static void setURL(const std::string& url, const std::string& key, Query* query);
    // Writes the large-data payload, even when it ends up empty.
    static void setPasteBoardPrevImageData(const std::vector<uint8_t>& preview, const std::vector<uint8_t>& fileData);

    // The object whose cflag the share URL carries, one per thread (set by the send path).
    static void SetThreadCurrentObject(const std::shared_ptr<KoApiObject>& object);
    static std::shared_ptr<KoApiObject> ThreadCurrentObject();
};

// Forwards to the converter.
class KoApiMessageUtil {
public:
    static std::shared_ptr<KoApiMessage> messageWithURL(const std::string& url) {
        return KoApiMessageAndUrlConverter::messageWithUrl(url);
    }
    static std::string URLWithMessage(const std::shared_ptr<KoApiMessage>& message) {
        return KoApiMessageAndUrlConverter::urlWithMessage(message);
    }
};
