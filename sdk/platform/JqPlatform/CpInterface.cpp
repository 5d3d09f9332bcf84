#include "CpInterface.h"

#include <cstdlib>
#include <map>

#include "AppConfiguration.h"
#include "CpApiObject.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "Picture.h"
#include "PushHelper.h"
#include "UserDefaults.h"

namespace {

constexpr int64_t kRefreshSeconds = 2505600;  // 29 days
constexpr int64_t kAccessMarginSeconds = 600;
constexpr int32_t kMaxPictureBytes = 10485760;
constexpr int32_t kMaxThumbBytes = 32768;

std::string Param(const std::map<std::string, std::string>& params, const char* key) {
    const auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

// A titled message with its media object; a thumbnail of 1 to 32767 bytes is decoded and kept,
// anything else is left out.
std::shared_ptr<CpMediaMessage> TitledMessage(const std::string& title, const std::string& desc, const uint8_t* thumb,
                                              int32_t thumbLength, const std::shared_ptr<CpMediaObject>& object,
                                              const std::string& mediaTagName, const std::string& messageExt) {
    auto message = CpMediaMessage::message();
    message->title = title;
    message->description = desc;
    Picture picture;
    if (thumb != nullptr && thumbLength >= 1 && thumbLength < kMaxThumbBytes &&
        Picture::Decode(std::vector<uint8_t>(thumb, thumb + thumbLength), &picture)) {
        message->setThumbImage(picture);
    }
    message->mediaObject = object;
    message->mediaTagName = mediaTagName;
    message->messageExt = messageExt;
    return message;
}

}  // namespace

CpInterface::CpInterface() {
    setAppID(AppConfiguration::Get()->stringForKey("CpAppID"));
    doInit();
}

void CpInterface::doInit() {
    NexoLogger::sharedInstance()->nexoLog("%s*** CpappID: %s", "CpInterface::doInit", appID().c_str());
    CpApi::registerApp(appID());
}

void CpInterface::doAuth(uint32_t permission) {
    (void)permission;
    const bool installed = CpApi::isCpAppInstalled();
    const bool supported = CpApi::isCpAppSupportApi();
    NexoLogger::sharedInstance()->nexoLog("%s*** appid: %s,  isCpAppInstalled: %d, isCpAppSupportApi: %d",
                                          "CpInterface::doAuth:", appID().c_str(), installed ? 1 : 0,
                                          supported ? 1 : 0);
    if (installed && supported) {
        // A fresh state per request: the reply must return it before its code is used.
        mAuthState = JqAuthRecord::genarateGuestHKey();
        SendAuthReq request;
        request.scope = kAuthScope;
        request.state = mAuthState;
        if (!CpApi::sendReq(request)) mAuthState.clear();
        return;
    }
    NotifyLogin(ePlatform_CpApp, installed ? eFlag_Cp_ApiUnsupported : eFlag_Cp_NotInstalled, "");
}

bool CpInterface::doHandleOpenURL(const std::string& url, const std::string& sourceApplication) {
    const std::map<std::string, std::string> params = JqCommonMethods::getKeyValueDictinonaryFromUrlString(url);
    const std::string code = Param(params, "code");
    _openUrl = url;
    mOpenUrlSender = sourceApplication;
    // Only the chat app's authorisation reply to the log-in that waits may hand a code to the
    // server; a link of any other form or state could log the player into a stranger's account.
    const std::string reply = appID() + "://oauth";
    const bool authReply = !appID().empty() && url.compare(0, reply.size(), reply) == 0;
    if (authReply && !mAuthState.empty()) {
        const bool ours = Param(params, "state") == mAuthState;
        if (ours) mAuthState.clear();
        if (ours && !code.empty() && code != "authdeny" && JqPlatform::GetInstance()->GetObserver() != nullptr) {
            OpenApiHttp::sharedInstance()->sendQueryCpFirstLoginInfoWithCpCode(code);
        }
    } else if (!code.empty()) {
        NexoLogger::sharedInstance()->nexoLog("%s*** a code outside a waiting authorisation is ignored",
                                              "CpInterface::doHandleOpenURL:");
    }
    return CpApi::handleOpenURL(url, this);
}

void CpInterface::onResp(BaseResp& response) {
    NexoLogger* log = NexoLogger::sharedInstance();
    if (dynamic_cast<SendMessageToCpResp*>(&response) != nullptr) {
        log->nexoLog("%s*** cperrCode: %d %s", "CpInterface::onResp:", response.errCode, response.errStr.c_str());
        NotifyShare(ePlatform_CpApp, response.errCode == 0 ? eFlag_Succ : eFlag_Cp_Cancelled);
        return;
    }
    if (dynamic_cast<SendAuthResp*>(&response) == nullptr) return;
    log->nexoLog("%s*** cp errCode: %d %s", "CpInterface::onResp:", response.errCode, response.errStr.c_str());
    // A granted authorisation goes on through the code of the reply URL.
    if (response.errCode == 0) return;
    mAuthState.clear();
    int32_t flag = eFlag_Cp_LoginFailed;
    if (response.errCode == -2) flag = eFlag_Cp_Cancelled;
    if (response.errCode == -4) flag = eFlag_Cp_Denied;
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
    NotifyLogin(ePlatform_CpApp, flag, "");
}

void CpInterface::onReq(BaseReq& request) {
    const int32_t flag = _openUrl.empty() ? 0 : parseUrl(_openUrl, mOpenUrlSender);
    auto show = dynamic_cast<ShowMessageFromCpReq*>(&request);
    auto launch = dynamic_cast<LaunchFromCpReq*>(&request);
    if (show == nullptr && launch == nullptr) return;

    const std::shared_ptr<CpMediaMessage>& message = show != nullptr ? show->message : launch->message;
    WakeupRet wakeup;
    wakeup.flag = flag;
    wakeup.platform = ePlatform_CpApp;
    if (show != nullptr) {
        if (message) {
            if (auto extend = dynamic_cast<CpAppExtendObject*>(message->mediaObject.get())) {
                wakeup.media_tag_name = extend->extInfo;
            }
        }
    } else {
        wakeup.media_tag_name = "jqCpGameRecommend";
    }
    wakeup.open_id = request.openID;
    wakeup.lang = show != nullptr ? show->lang : launch->lang;
    wakeup.country = show != nullptr ? show->country : launch->country;
    if (message) wakeup.messageExt = message->messageExt;
    if (!_openUrl.empty()) {
        Json::Value params(Json::objectValue);
        for (const auto& entry : JqCommonMethods::getKeyValueDictinonaryFromUrlString(_openUrl)) {
            params[entry.first] = entry.second;
        }
        wakeup.extInfo = JqCommonMethods::getVectorFromDict(params);
    }

    if (JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver()) {
        observer->OnWakeupNotify(wakeup);
        return;
    }
    if (wakeup.open_id.empty()) return;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setString("CpShareCode", wakeup.open_id);
    defaults->setObject("WakeupShareData", JqCommonMethods::getDictFromWakeUpRet(wakeup));
    defaults->synchronize();
}

void CpInterface::generateLoginInfoByUrl(LoginRet& ret, const std::string& url) {
    const std::map<std::string, std::string> params = JqCommonMethods::getKeyValueDictinonaryFromUrlString(url);
    const std::string accessToken = Param(params, "atoken");
    TokenRet code;
    code.type = eToken_CpCode;
    code.value = Param(params, "code");
    code.expiration = 0;
    ret.token.push_back(code);
    if (accessToken.empty()) return;
    const double now = double(OpenApiCommon::Now());
    const double expired = double(std::strtoll(Param(params, "expired").c_str(), nullptr, 10));
    TokenRet access;
    access.type = eToken_CpAccess;
    access.value = accessToken;
    access.expiration = int64_t(now + expired - double(kAccessMarginSeconds));
    ret.token.push_back(access);
    TokenRet refresh;
    refresh.type = eToken_CpRefresh;
    refresh.value = Param(params, "refreshToken");
    refresh.expiration = int64_t(now + double(kRefreshSeconds));
    ret.token.push_back(refresh);
    ret.pf = Param(params, "pf");
    ret.pf_key = Param(params, "pfkey");
}

void CpInterface::saveLoginInfo(const LoginRet& ret) {
    JqInterfaceImpl::saveLoginInfo(ret);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger("currentPlatformType", ePlatform_CpApp);
    defaults->setString("current_openid", ret.open_id);
    defaults->setString("Jq_PF", ret.pf);
    defaults->synchronize();
    // The pf key signs payments: it is kept in the keychain, not in the plain defaults file.
    if (!JqAuthRecord::savePfKey(ret.pf_key)) {
        NexoLogger::sharedInstance()->nexoLog("%s*** the pf key cannot be kept", "CpInterface::saveLoginInfo:");
    }
    UploadDeviceInfo(ret.open_id);
    LoginRet previous;
    JqPlatform::GetInstance()->JqGetLoginRecord(previous);
    const bool same = JqAuthRecord::compareToken(previous, ret);
    JqAuthRecord::SaveLoginRecord(ret);
    PushHelper::sharedInstance()->sendDeviceAndUserInfo(ret.open_id);
    PushHelper::sharedInstance()->sendPushDeviceInfoWithopenId(ret.open_id);
    if (ret.pf.empty() || ret.pf_key.empty() || !same) OpenApiHttp::sharedInstance()->sendUpdatePfAndPfKeyQuery();
}

bool CpInterface::checkCpSupportOrNot() {
    const bool installed = CpApi::isCpAppInstalled();
    if (installed && CpApi::isCpAppSupportApi()) return true;
    NotifyShare(ePlatform_CpApp, installed ? eFlag_Cp_ApiUnsupported : eFlag_Cp_NotInstalled);
    return false;
}

void CpInterface::sendCpRequest(const std::shared_ptr<CpMediaMessage>& message, int32_t scene) {
    SendMessageToCpReq request;
    request.bText = false;
    request.message = message;
    request.scene = scene;
    LoginRet stored;
    if (JqAuthRecord::LoadLoginRecord(stored) == ePlatform_CpApp) request.openID = stored.open_id;
    // The share's result comes later through onResp.
    CpApi::sendReq(request);
}

Picture CpInterface::imageWithImage(const Picture& image) {
    const double width = double(float(image.width())) * 0.2;
    const double height = double(float(image.height())) * 0.2;
    return image.Scaled(int32_t(width), int32_t(height));
}

bool CpInterface::sendAppContent(int32_t scene, const std::string& title, const std::string& desc,
                                 const std::string& url, const std::string& mediaTagName, const uint8_t* imgData,
                                 int32_t imgDataLen, const std::string& messageExt) {
    if (!JqInterfaceImpl::sendAppContent(scene, title, desc, url, mediaTagName, imgData, imgDataLen, messageExt)) {
        return false;
    }
    if (!JqAuthRecord::CheckPermission("JqSendToChirpix") || !checkCpSupportOrNot()) return false;
    auto extend = CpAppExtendObject::object();
    extend->extInfo = mediaTagName;
    extend->url = url;
    sendCpRequest(TitledMessage(title, desc, imgData, imgDataLen, extend, mediaTagName, messageExt), scene);
    return true;
}

bool CpInterface::sendShareUrlContent(int32_t scene, const std::string& title, const std::string& desc,
                                      const std::string& url, const std::string& mediaTagName, const uint8_t* imgData,
                                      int32_t imgDataLen, const std::string& messageExt) {
    if (!JqInterfaceImpl::sendShareUrlContent(scene, title, desc, url, mediaTagName, imgData, imgDataLen, messageExt) ||
        !checkCpSupportOrNot()) {
        return false;
    }
    auto page = CpWebpageObject::object();
    page->webpageUrl = url;
    sendCpRequest(TitledMessage(title, desc, imgData, imgDataLen, page, mediaTagName, messageExt), scene);
    return true;
}

bool CpInterface::sendPhotoContent(int32_t scene, const std::string& mediaTagName, const uint8_t* imgData,
                                   int32_t imgDataLen, const std::string& messageExt,
                                   const std::string& messageAction) {
    if (!JqInterfaceImpl::sendPhotoContent(scene, mediaTagName, imgData, imgDataLen, messageExt, messageAction)) {
        return false;
    }
    if (!JqAuthRecord::CheckPermission("JqSendToChirpixWithPhoto") || !checkCpSupportOrNot()) return false;
    auto message = CpMediaMessage::message();
    message->messageExt = messageExt;
    message->messageAction = messageAction;
    if (imgData == nullptr || imgDataLen < 1 || imgDataLen >= kMaxPictureBytes) return true;
    const std::vector<uint8_t> bytes(imgData, imgData + imgDataLen);
    Picture picture;
    Picture::Decode(bytes, &picture);
    message->setThumbImage(imageWithImage(picture));
    auto image = CpImageObject::object();
    image->imageData = bytes;
    message->mediaObject = image;
    message->mediaTagName = mediaTagName;
    sendCpRequest(message, scene);
    return true;
}

bool CpInterface::sendAudioContent(int32_t scene, const std::string& title, const std::string& desc,
                                   const std::string& musicUrl, const std::string& musicDataUrl, const uint8_t* imgData,
                                   int32_t imgDataLen, const std::string& mediaTagName, const std::string& messageExt) {
    if (!JqInterfaceImpl::sendAudioContent(scene, title, desc, musicUrl, musicDataUrl, imgData, imgDataLen,
                                           mediaTagName, messageExt)) {
        return false;
    }
    if (!JqAuthRecord::CheckPermission("JqSendToChirpix") || !checkCpSupportOrNot()) return false;
    auto music = CpMusicObject::object();
    music->musicUrl = musicUrl;
    music->musicDataUrl = musicDataUrl;
    sendCpRequest(TitledMessage(title, desc, imgData, imgDataLen, music, mediaTagName, messageExt), scene);
    return true;
}
