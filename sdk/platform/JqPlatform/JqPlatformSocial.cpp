// The facade's social calls: shares through the log-in back-ends, profile and friend queries, game
// messages and cards through the platform server, feedback, the IM app's group and friend requests,
// which apps are installed, and the location calls.
#include <string>
#include <vector>

#include "AppConfiguration.h"
#include "CorvaneOAuth.h"
#include "CpApi.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "KoApi.h"
#include "LocationManager.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"

namespace {

// Routes the game's social calls to whichever component carries them out. Shares, group binding
// and friend requests go to the back-end of the target app, while profile queries, messages to a
// named friend and location clearing go through OpenApiHttp. The C-style text parameters are
// checked by Given where they are required and converted by Str or Chars, which treat null
// differently. Many calls only reorder arguments or fill in defaults, so parameter order must be
// compared on both sides when a signature changes.
constexpr auto Log = &NexoLogger::LogLine;

// Null stays null, so an optional text left out by the game reaches the query as a null pointer.
// The result points into the caller's buffer and is valid only as long as that is.
const char* Chars(const unsigned char* text) { return reinterpret_cast<const char*>(text); }

// Null becomes an empty string, since constructing std::string from a null pointer is undefined.
// Callees therefore cannot tell a null text from an empty one.
std::string Str(const unsigned char* text) { return text != nullptr ? Chars(text) : std::string(); }

// Whether every required text is given; logs the operation otherwise.
bool Given(const char* operation, std::initializer_list<const unsigned char*> texts) {
    for (const unsigned char* text : texts) {
        // Only null is refused; an empty text counts as given and is passed on.
        if (text == nullptr) {
            Log(operation, "required parameter is null");
            return false;
        }
    }
    return true;
}

// The back-end that shares to platform's app; it exists for the whole run.
JqInterfaceImpl* BackEnd(int32_t platform) { return JqInterfaceImpl::getLoginInstance(platform); }

}  // namespace

bool JqPlatform::JqSendToChirpixWithUrl(int32_t scene, const std::string& title, const std::string& desc,
                                        const std::string& url, const std::string& mediaTag, const uint8_t* image,
                                        int32_t imageLength, const std::string& messageExt) {
    // The permission is looked up under "JqSendToChirpix", not under this method's own name. A
    // refusal returns false before the back-end is reached.
    if (!JqAuthRecord::CheckPermission("JqSendToChirpix")) return false;
    return BackEnd(ePlatform_CpApp)->sendAppContent(scene, title, desc, url, mediaTag, image, imageLength, messageExt);
}

// This form takes no scene and no address: the share goes to the chat scene with an empty url.
bool JqPlatform::JqSendToChirpix(const std::string& title, const std::string& desc, const std::string& mediaTag,
                                 const uint8_t* thumb, int32_t thumbLength, const std::string& messageExt) {
    return BackEnd(ePlatform_CpApp)
        ->sendAppContent(ChirpyScene_Chat, title, desc, std::string(), mediaTag, thumb, thumbLength, messageExt);
}

bool JqPlatform::JqSendToChirpixWithPhoto(int32_t scene, const std::string& mediaTag, const uint8_t* image,
                                          int32_t imageLength) {
    // Empty messageExt and messageAction select the longer overload, which does the sending, so
    // both forms share one path.
    return JqSendToChirpixWithPhoto(scene, mediaTag, image, imageLength, std::string(), std::string());
}

bool JqPlatform::JqSendToChirpixWithPhoto(int32_t scene, const std::string& mediaTag, const uint8_t* image,
                                          int32_t imageLength, const std::string& messageExt,
                                          const std::string& messageAction) {
    return BackEnd(ePlatform_CpApp)->sendPhotoContent(scene, mediaTag, image, imageLength, messageExt, messageAction);
}

// The unnamed text parameter is accepted and ignored. mediaTag comes before the thumbnail here but
// after its length in sendAudioContent; as the two sides differ, keep the order when editing.
bool JqPlatform::JqSendToChirpixWithMusic(int32_t scene, const std::string& title, const std::string& desc,
                                          const std::string& musicUrl, const std::string& musicDataUrl,
                                          const std::string& mediaTag, const uint8_t* thumb, int32_t thumbLength,
                                          const std::string& /*unused*/, const std::string& messageExt) {
    return BackEnd(ePlatform_CpApp)
        ->sendAudioContent(scene, title, desc, musicUrl, musicDataUrl, thumb, thumbLength, mediaTag, messageExt);
}

bool JqPlatform::JqSendToKo(int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                            const uint8_t* preview, int32_t previewLength) {
    return BackEnd(ePlatform_KoApp)->sendAppContent(scene, title, desc, url, preview, previewLength);
}

bool JqPlatform::JqSendToKoWithPhoto(int32_t scene, const uint8_t* image, int32_t imageLength) {
    // This app's photo share takes no media tag from the game, so the back-end's tag argument is
    // filled with an empty text.
    return BackEnd(ePlatform_KoApp)->sendPhotoContent(scene, std::string(), image, imageLength);
}

// Unlike the Chirpix music share, the picture is given as an address and not as image bytes with a
// length.
bool JqPlatform::JqSendToKoWithMusic(int32_t scene, const std::string& title, const std::string& desc,
                                     const std::string& musicUrl, const std::string& musicDataUrl,
                                     const std::string& imageUrl) {
    return BackEnd(ePlatform_KoApp)->sendAudioContent(scene, title, desc, musicUrl, musicDataUrl, imageUrl);
}

bool JqPlatform::JqIsPlatformInstalled(int32_t platform) {
    // Registers the app id before the switch, so it happens for every platform asked about, not
    // just for ePlatform_CpApp.
    CpApi::registerApp(AppConfiguration::Get()->stringForKey("CpAppID"));
    switch (platform) {
        case ePlatform_CpApp:
            return CpApi::isCpAppInstalled();
        case ePlatform_KoApp:
            return KoApi::isKoInstalled();
        case ePlatform_GuestUser:
            // A guest needs no other app, so the answer is true; ePlatform_None and unknown values
            // give false.
            return true;
        default:
            return false;
    }
}

void JqPlatform::JqFeedback(const std::string& game, const std::string& text) {
    // Without an argument the lookup can come back null, unlike the lookups for a fixed platform.
    // The feedback is then logged and dropped, and since the method returns nothing, the caller is
    // not told.
    JqInterfaceImpl* backEnd = JqInterfaceImpl::getLoginInstance();
    if (backEnd == nullptr) {
        Log("JqPlatform::JqFeedback", "no log-in platform");
        return;
    }
    backEnd->feedBack(game, text);
}

void JqPlatform::JqFeedback(const std::string& text) { JqFeedback(std::string(), text); }

bool JqPlatform::JqQueryKoMyInfo() { return OpenApiHttp::sharedInstance()->sendRelationKoProfileQuery(); }

bool JqPlatform::JqQueryKoGameFriendsInfo() { return OpenApiHttp::sharedInstance()->sendRelationKoFriendsQuery(); }

bool JqPlatform::JqQueryCpMyInfo() { return OpenApiHttp::sharedInstance()->sendRelationCpProfileQuery(); }

bool JqPlatform::JqQueryCpGameFriendsInfo() { return OpenApiHttp::sharedInstance()->sendRelationCpFriendsQuery(); }

bool JqPlatform::JqSendToKoGameFriend(int act, const unsigned char* fopenid, const unsigned char* title,
                                      const unsigned char* summary, const unsigned char* targetUrl,
                                      const unsigned char* imgUrl, const unsigned char* previewText,
                                      const unsigned char* gameTag, const unsigned char* extInfo) {
    // previewText, gameTag and extInfo are not in this list, so they may be null; the five listed
    // texts may not, because a null in any of them ends the call with false.
    if (!Given("JqPlatform::JqSendToKoGameFriend", {fopenid, title, summary, targetUrl, imgUrl})) return false;
    // The query takes the picture before the target address, the reverse of this method's
    // parameters, and expects a list of receivers, here holding the one friend. Both addresses are
    // plain character pointers, so swapping them would still compile.
    return OpenApiHttp::sharedInstance()->sendShareToKoQuery(Str(title), Chars(summary), Chars(imgUrl),
                                                             Chars(targetUrl), {Str(fopenid)}, Chars(previewText),
                                                             Chars(gameTag), act, Chars(extInfo));
}

bool JqPlatform::JqSendToKoGameFriend(int act, const unsigned char* fopenid, const unsigned char* title,
                                      const unsigned char* summary, const unsigned char* targetUrl,
                                      const unsigned char* imgUrl, const unsigned char* previewText,
                                      const unsigned char* gameTag) {
    return JqSendToKoGameFriend(act, fopenid, title, summary, targetUrl, imgUrl, previewText, gameTag, nullptr);
}

bool JqPlatform::JqSendToCpGameFriend(const unsigned char* fopenid, const unsigned char* title,
                                      const unsigned char* desc, const unsigned char* mediaId,
                                      const unsigned char* messageExt, const unsigned char* mediaTagName,
                                      const unsigned char* extNexoInfo) {
    // Only these four are required; messageExt, mediaTagName and extNexoInfo may be null and are
    // passed on as null.
    if (!Given("JqPlatform::JqSendToCpGameFriend", {fopenid, title, desc, mediaId})) return false;
    // mediaTagName moves ahead of the receiver and mediaId in the query, so the arguments do not
    // follow the parameter order.
    return OpenApiHttp::sharedInstance()->sendShareToCpQuery(Str(title), Chars(desc), Chars(mediaTagName), Str(fopenid),
                                                             Chars(mediaId), Chars(messageExt), Chars(extNexoInfo));
}

bool JqPlatform::JqSendToCpGameFriend(const unsigned char* fopenid, const unsigned char* title,
                                      const unsigned char* desc, const unsigned char* mediaId,
                                      const unsigned char* messageExt, const unsigned char* mediaTagName) {
    return JqSendToCpGameFriend(fopenid, title, desc, mediaId, messageExt, mediaTagName, nullptr);
}

bool JqPlatform::JqSendMessageToChirpyGameCenter(const unsigned char* fopenid, const unsigned char* title,
                                                 const unsigned char* content, CpMessageTypeInfo* typeInfo,
                                                 CpMessageButton* button, const unsigned char* extInfo) {
    if (!Given("JqPlatform::JqSendMessageToChirpyGameCenter", {fopenid, title, content})) return false;
    _eCpMessageType kind = eCpMessageType_Text;
    // The parser is handed kind, so this has to stay a separate statement ahead of
    // getTypeStringWith(kind) below. Without typeInfo, kind remains eCpMessageType_Text and the
    // JSON is empty.
    const std::string typeJson = typeInfo != nullptr ? typeInfo->parserToJsonString(kind) : std::string();
    const std::string buttonJson = button != nullptr ? button->parserToJsonString() : std::string();
    // Empty JSON is sent as a null pointer, meaning no type details or no button. The other
    // c_str() pointers refer to the two local strings and are valid only until this method
    // returns.
    return OpenApiHttp::sharedInstance()->SendMessageToCpGameCenter(
        Str(fopenid), Str(title), Str(content), JqCommonMethods::getTypeStringWith(kind),
        typeJson.empty() ? nullptr : typeJson.c_str(), buttonJson.empty() ? nullptr : buttonJson.c_str(),
        Chars(extInfo));
}

void JqPlatform::JqBindKoGroup(const unsigned char* unionId, const unsigned char* unionName,
                               const unsigned char* zoneId, const unsigned char* signature) {
    // Group binding is checked under the same "JqSendToKo" permission as the friend request below.
    // A refusal ends the call without any result for the caller.
    if (!JqAuthRecord::CheckPermission("JqSendToKo")) return;
    // bindGroup takes signature, unionId, zoneId, unionName, a different order from the parameters
    // above. All are strings, so the compiler would not notice a mix-up; null texts arrive as
    // empty ones.
    JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)
        ->bindGroup(Str(signature), Str(unionId), Str(zoneId), Str(unionName));
}

void JqPlatform::JqAddGameFriendToKo(const unsigned char* fopenid, const unsigned char* remark,
                                     const unsigned char* description) {
    if (!JqAuthRecord::CheckPermission("JqSendToKo")) return;
    // addFriend has a fourth text for which this call has no parameter, so it is passed empty.
    JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)
        ->addFriend(Str(fopenid), Str(remark), Str(description), std::string());
}

// Follows the same cases as JqIsPlatformInstalled: guests depend on no app and get true, unknown
// platforms get false.
bool JqPlatform::JqIsPlatformSupportApi(int32_t platform) {
    switch (platform) {
        case ePlatform_CpApp:
            return CpApi::isCpAppSupportApi();
        case ePlatform_KoApp:
            return KoApi::isKoSupportApi();
        case ePlatform_GuestUser:
            return true;
        default:
            return false;
    }
}

int JqPlatform::JqGetIphoneKoVersion() { return CorvaneOAuth::iphoneKoVersion(); }

void JqPlatform::JqGetNearbyPersonInfo() { LocationManager::sharedInstance()->getNearbyPersons(); }

// The result is true in every case; it says that setLocation was called, not that a position was
// found.
bool JqPlatform::JqGetLocationInfo() {
    LocationManager::sharedInstance()->setLocation();
    return true;
}

bool JqPlatform::JqCleanLocation() { return OpenApiHttp::sharedInstance()->clearLocationInfo(); }
