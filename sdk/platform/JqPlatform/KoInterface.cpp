#include "KoInterface.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "AppConfiguration.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "KoPermissions.h"
#include "NexoLogger.h"
#include "OpenApi.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "PushHelper.h"
#include "UrlOpener.h"
#include "UserDefaults.h"

namespace {

std::string Param(const std::map<std::string, std::string>& params, const char* key) {
    const auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

std::vector<uint8_t> Bytes(const uint8_t* data, int32_t length) {
    if (data == nullptr || length <= 0) return {};
    return std::vector<uint8_t>(data, data + length);
}

bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Bit by bit, the permissions that a mask other than "everything" asks for.
const std::pair<uint32_t, const char*> kPermissionBits[] = {
    {0x2, kOPEN_PERMISSION_GET_USER_INFO},
    {0x4, kOPEN_PERMISSION_GET_SIMPLE_USER_INFO},
    {0x8, kOPEN_PERMISSION_ADD_ALBUM},
    {0x10, kOPEN_PERMISSION_ADD_IDOL},
    {0x20, kOPEN_PERMISSION_ADD_ONE_BLOG},
    {0x40, kOPEN_PERMISSION_ADD_PIC_T},
    {0x80, kOPEN_PERMISSION_ADD_SHARE},
    {0x100, kOPEN_PERMISSION_ADD_TOPIC},
    {0x200, kOPEN_PERMISSION_CHECK_PAGE_FANS},
    {0x400, kOPEN_PERMISSION_DEL_IDOL},
    {0x800, kOPEN_PERMISSION_DEL_T},
    {0x1000, kOPEN_PERMISSION_GET_FANSLIST},
    {0x2000, kOPEN_PERMISSION_GET_IDOLLIST},
    {0x4000, kOPEN_PERMISSION_GET_INFO},
    {0x8000, kOPEN_PERMISSION_GET_OTHER_INFO},
    {0x10000, kOPEN_PERMISSION_GET_REPOST_LIST},
    {0x20000, kOPEN_PERMISSION_LIST_ALBUM},
    {0x40000, kOPEN_PERMISSION_UPLOAD_PIC},
    {0x80000, kOPEN_PERMISSION_GET_VIP_INFO},
    {0x100000, kOPEN_PERMISSION_GET_VIP_RICH_INFO},
    {0x200000, kOPEN_PERMISSION_GET_INTIMATE_FRIENDS_MICROBLOG},
    {0x400000, kOPEN_PERMISSION_MATCH_NICK_TIPS_MICROBLOG},
    {0x800000, "get_app_friends"},
};

}  // namespace

KoInterface::KoInterface() {
    setAppID(AppConfiguration::Get()->stringForKey("KoAppID"));
    doInit();
}

void KoInterface::doInit() {
    NexoLogger::sharedInstance()->nexoLog("%s*** KoappID: %s", "KoInterface::doInit", appID().c_str());
    _corvaneOAuth = std::make_unique<CorvaneOAuth>(appID(), this);
}

std::vector<std::string> KoInterface::permissionNames(uint32_t mask) {
    if (mask == kAllPermissions) return {"all"};
    std::vector<std::string> names;
    for (const auto& bit : kPermissionBits) {
        if ((mask & bit.first) != 0) names.push_back(bit.second);
    }
    return names;
}

void KoInterface::doAuth(uint32_t permission) {
    NexoLogger* log = NexoLogger::sharedInstance();
    log->nexoLog("%s*** appid: %s, isKoAppInstalled: %d, isKoAppSupportApi: %d",
                 "KoInterface::doAuth:", appID().c_str(), KoApi::isKoInstalled() ? 1 : 0,
                 KoApi::isKoSupportApi() ? 1 : 0);
    const std::vector<std::string> names = permissionNames(permission);
    log->nexoLog("%s*** next is corvaneOAuth authorize adn corvane.appid =%s",
                 "KoInterface::doAuth:", _corvaneOAuth->appId().c_str());
    _corvaneOAuth->authorize(names, false);
    // Without the IM app the authorisation goes to the web OAuth page; this build's web view has no
    // page engine, so that page shows nothing and its redirect never comes, and the log-in would
    // wait for ever. The page is closed as its own close button closes it: the log-in ends as
    // cancelled, and the game says so and offers its buttons again.
    if (CorvaneOAuth::authorizeState() == OpenApi::kStateWebPage && _corvaneOAuth->loginViewKit() != nullptr) {
        log->nexoLog("%s*** the web OAuth page cannot be shown here: closed", "KoInterface::doAuth:");
        _corvaneOAuth->loginViewKit()->onClickClose();
    }
}

bool KoInterface::doHandleOpenURL(const std::string& url, const std::string& sourceApplication) {
    JqInterfaceImpl::doHandleOpenURL(url, sourceApplication);
    if (KoApiInterface::handleOpenURL(url, this)) return true;
    return CorvaneOAuth::HandleOpenURL(url);
}

void KoInterface::corvaneDidLogin() {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
    if (_corvaneOAuth->accessToken().empty()) {
        NotifyLogin(ePlatform_KoApp, eFlag_Ko_NoToken, "Ko授权失败");
        return;
    }
    LoginRet ret;
    ret.flag = eFlag_Succ;
    ret.desc = "Ko授权成功";
    ret.platform = ePlatform_KoApp;
    ret.open_id = _corvaneOAuth->openId();
    const int64_t now = OpenApiCommon::Now();
    TokenRet access;
    access.type = eToken_KoAccess;
    access.value = _corvaneOAuth->accessToken();
    // The expiry was kept as a 32-bit count; it stays so.
    access.expiration = int64_t(int32_t(now + kAccessSeconds));
    ret.token.push_back(access);
    if (!_corvaneOAuth->payToken().empty()) {
        TokenRet pay;
        pay.type = eToken_KoPay;
        pay.value = _corvaneOAuth->payToken();
        pay.expiration = now + UserDefaults::standardUserDefaults()->integerForKey("paytokenExpiredTime");
        ret.token.push_back(pay);
    }
    saveLoginInfo(ret);
}

void KoInterface::corvaneDidNotLogin(bool cancelled) {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
    NotifyLogin(ePlatform_KoApp, cancelled ? eFlag_Ko_Cancelled : eFlag_Ko_LoginFailed, "");
}

void KoInterface::corvaneDidNotNetWork() {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
    NotifyLogin(ePlatform_KoApp, eFlag_Ko_NetworkError, "");
}

void KoInterface::corvaneDidLogout() {}

void KoInterface::saveLoginInfo(const LoginRet& ret) {
    JqAuthRecord::SaveLoginRecord(ret);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger("currentPlatformType", ret.platform);
    defaults->setString("current_openid", ret.open_id);
    defaults->synchronize();
    updateKoAuthInfo(ret);
    UploadDeviceInfo(ret.open_id);
    OpenApiHttp::sharedInstance()->sendQueryKoLoginInfo();
    PushHelper::sharedInstance()->sendDeviceAndUserInfo(ret.open_id);
    PushHelper::sharedInstance()->sendPushDeviceInfoWithopenId(ret.open_id);
    JqInterfaceImpl::saveLoginInfo(ret);
}

void KoInterface::updateKoAuthInfo(const LoginRet& ret) {
    if (ret.open_id.empty()) return;
    for (const TokenRet& token : ret.token) {
        if (token.type != eToken_KoAccess) continue;
        if (token.value.empty()) return;
        _corvaneOAuth->setOpenId(ret.open_id);
        _corvaneOAuth->setAccessToken(token.value);
        _corvaneOAuth->setExpirationDate(double(token.expiration));
        return;
    }
}

void KoInterface::alertOpenIdToCorvaneOauth() {
    LoginRet stored;
    JqPlatform::GetInstance()->JqGetLoginRecord(stored);
    NexoLogger::sharedInstance()->nexoLog("%s*** openid == %s", "KoInterface::alertOpenIdToCorvaneOauth",
                                          stored.open_id.c_str());
    _corvaneOAuth->setOpenId(stored.open_id);
}

void KoInterface::generateLoginInfoByUrl(LoginRet& ret, const std::string& url) {
    if (url.empty()) return;
    const std::map<std::string, std::string> params = JqCommonMethods::getKeyValueDictinonaryFromUrlString(url);
    const std::string accessToken = Param(params, "atoken");
    if (accessToken.empty()) return;
    ret.pf_key = Param(params, "pfkey");
    ret.user_id.clear();
    ret.desc = "Ko授权成功";
    const int64_t now = OpenApiCommon::Now();
    TokenRet access;
    access.type = eToken_KoAccess;
    access.value = accessToken;
    access.expiration = int64_t(int32_t(now + kAccessSeconds));
    ret.token.push_back(access);
    const std::string payToken = Param(params, "ptoken");
    if (payToken.empty()) return;
    TokenRet pay;
    pay.type = eToken_KoPay;
    pay.value = payToken;
    pay.expiration = now + UserDefaults::standardUserDefaults()->integerForKey("paytokenExpiredTime");
    ret.token.push_back(pay);
}

void KoInterface::handleSendResult(int32_t code) {
    int32_t flag = 0;
    switch (code) {
        case -1:
            flag = eFlag_Ko_NetworkError;
            break;
        case 1:
            flag = eFlag_Ko_NotInstalled;
            break;
        case 2:
            flag = eFlag_Ko_ApiUnsupported;
            break;
        case 3:
            flag = eFlag_Ko_ShareRefused3;
            break;
        case 4:
            flag = eFlag_Ko_ShareRefused4;
            break;
        case 5:
            flag = eFlag_Ko_ShareRefused5;
            break;
        case 6:
            flag = eFlag_Ko_ShareRefused6;
            break;
        default:
            return;  // handed to the IM app: its answer comes through onResp
    }
    NotifyShare(ePlatform_KoApp, flag);
}

bool KoInterface::checkKoSupportOrNot() {
    const bool installed = KoApi::isKoInstalled();
    if (installed && KoApi::isKoSupportApi()) return true;
    NotifyShare(ePlatform_KoApp, installed ? eFlag_Ko_ApiUnsupported : eFlag_Ko_NotInstalled);
    return false;
}

void KoInterface::Send(const std::shared_ptr<KoApiObject>& object, int32_t scene) {
    if (object) object->setCflag(uint64_t(int64_t(scene)));
    handleSendResult(KoApiInterface::sendReq(SendMessageToKoReq::reqWithContent(object)));
}

bool KoInterface::sendAppContent(int32_t scene, const std::string& title, const std::string& desc,
                                 const std::string& url, const uint8_t* imgData, int32_t imgDataLen) {
    if (!JqInterfaceImpl::sendAppContent(scene, title, desc, url, imgData, imgDataLen)) return false;
    if (!JqAuthRecord::CheckPermission("JqSendToKo")) return false;
    alertOpenIdToCorvaneOauth();
    Send(KoApiNewsObject::objectWithURL(url, title, desc, Bytes(imgData, imgDataLen)), scene);
    return true;
}

bool KoInterface::sendShareUrlContent(int32_t scene, const std::string& title, const std::string& desc,
                                      const std::string& url, const std::string& mediaTagName, const uint8_t* imgData,
                                      int32_t imgDataLen, const std::string& messageExt) {
    // The IM app has no link message of this form: only the guest check of the base runs.
    return JqInterfaceImpl::sendAppContent(scene, title, desc, url, mediaTagName, imgData, imgDataLen, messageExt);
}

bool KoInterface::sendPhotoContent(int32_t scene, const std::string& mediaTagName, const uint8_t* imgData,
                                   int32_t imgDataLen) {
    if (!JqInterfaceImpl::sendPhotoContent(scene, mediaTagName, imgData, imgDataLen)) return false;
    if (!checkKoSupportOrNot()) return false;
    alertOpenIdToCorvaneOauth();
    Send(KoApiImageObject::objectWithData(Bytes(imgData, imgDataLen), {}, "", ""), scene);
    return true;
}

bool KoInterface::sendAudioContent(int32_t scene, const std::string& title, const std::string& desc,
                                   const std::string& musicUrl, const std::string& musicDataUrl,
                                   const std::string& imgUrl) {
    if (!JqInterfaceImpl::sendAudioContent(scene, title, desc, musicUrl, musicDataUrl, imgUrl)) return false;
    if (!JqAuthRecord::CheckPermission("JqSendToKo") || !checkKoSupportOrNot()) return false;
    alertOpenIdToCorvaneOauth();
    std::vector<uint8_t> preview;
    if (ReadFile(imgUrl, &preview)) {
        sendAudioWithTitle(title, desc, musicUrl, musicDataUrl, "", preview, scene);
    } else {
        sendAudioWithTitle(title, desc, musicUrl, musicDataUrl, imgUrl, {}, scene);
    }
    return true;
}

bool KoInterface::sendAudioContent(int32_t scene, const std::string& title, const std::string& desc,
                                   const std::string& musicUrl, const std::string& musicDataUrl, const uint8_t* imgData,
                                   int32_t imgDataLen) {
    if (!JqInterfaceImpl::sendAudioContent(scene, title, desc, musicUrl, musicDataUrl, imgData, imgDataLen)) {
        return false;
    }
    if (!checkKoSupportOrNot()) return false;
    alertOpenIdToCorvaneOauth();
    sendAudioWithTitle(title, desc, musicUrl, musicDataUrl, "", Bytes(imgData, imgDataLen), scene);
    return true;
}

bool KoInterface::sendAudioContent(int32_t scene, const std::string& title, const std::string& desc,
                                   const std::string& musicUrl, const std::string& musicDataUrl, const uint8_t* imgData,
                                   int32_t imgDataLen, const std::string& mediaTagName, const std::string& messageExt) {
    (void)mediaTagName;
    (void)messageExt;
    return sendAudioContent(scene, title, desc, musicUrl, musicDataUrl, imgData, imgDataLen);
}

void KoInterface::sendAudioWithTitle(const std::string& title, const std::string& desc, const std::string& musicUrl,
                                     const std::string& musicDataUrl, const std::string& imgUrl,
                                     const std::vector<uint8_t>& imgData, int32_t scene) {
    std::shared_ptr<KoApiAudioObject> music;
    if (!imgUrl.empty()) {
        music = KoApiAudioObject::objectWithURL(musicUrl, title, desc, imgUrl);
    } else if (!imgData.empty()) {
        music = KoApiAudioObject::objectWithURL(musicUrl, title, desc, imgData);
    }
    if (music) music->setFlashURL(musicDataUrl);
    Send(music, scene);
}

void KoInterface::addFriend(const std::string& openId, const std::string& remark, const std::string& description,
                            const std::string& subId) {
    if (!checkKoSupportOrNot()) return;
    alertOpenIdToCorvaneOauth();
    auto object = KoApiAddFriendObject::objecWithOpenID(openId);
    object->remark = remark;
    object->description = description;
    object->subID = subId;
    handleSendResult(KoApiInterface::sendReq(SendMessageToKoReq::reqWithContent(object)));
}

void KoInterface::bindGroup(const std::string& signature, const std::string& unionId, const std::string& zoneId,
                            const std::string& appDisplayName) {
    if (!checkKoSupportOrNot()) return;
    alertOpenIdToCorvaneOauth();
    auto object = KoApiGameBindingGroupObject::objectWithGameConsortium(signature, unionId, zoneId, appDisplayName);
    handleSendResult(KoApiInterface::sendReq(SendMessageToKoReq::reqWithContent(object)));
}

bool KoInterface::joinGroup(const std::string& groupKey) {
    const std::string url =
        "rvoapi://card/show_pslcard?src_type=internal&version=1&key=" + groupKey + "&card_type=group&source=external";
    if (!UrlOpener::Get()->canOpenURL(url)) return false;
    UrlOpener::Get()->openURL(url, AppConfiguration::Get()->stringForKey("CFBundleIdentifier"));
    return true;
}

void KoInterface::onReq(KoBaseReq& request) { (void)request.type; }

void KoInterface::onResp(KoBaseResp& response) {
    auto send = dynamic_cast<SendMessageToKoResp*>(&response);
    if (response.type != 2 || send == nullptr) return;
    int32_t flag = eFlag_Ko_NetworkError;
    if (send->result == "0") flag = eFlag_Succ;
    if (send->result == "-4") flag = eFlag_Ko_Cancelled;
    NotifyShare(ePlatform_KoApp, flag);
}
