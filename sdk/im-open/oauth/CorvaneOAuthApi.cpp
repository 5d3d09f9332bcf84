// The open API calls of the OAuth client: user information, albums, shares, topics, membership,
// friends, the head picture and the story share page, and plain requests.
#include <algorithm>
#include <chrono>

#include "AlertView.h"
#include "CorvaneOAuth.h"
#include "CwDataReport.h"
#include "CwOpenSDKErrorUtil.h"
#include "CwOpenSettings.h"
#include "CwSettings.h"
#include "CwUiKit.h"
#include "Picture.h"
#include "URLTools.h"
#include "ubxDebug.h"

namespace {

// 3264 x 2448 points.
constexpr double kMaxHeadPictureArea = 7990272.0;
constexpr size_t kMaxPngBytes = 102400;
constexpr const char* kShareTitle = "分享";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

bool CorvaneOAuth::Call(const char* path, const char* method, Answer answer, const CorvaneParams& params, bool progress,
                        bool convert, bool statistics) {
    if (!isSessionValid() || !isOpenIdValid()) return false;
    return StartCall(path, method, answer, params, progress, convert, statistics) != -1;
}

int32_t CorvaneOAuth::StartCall(const char* path, const char* method, Answer answer, CorvaneParams params,
                                bool progress, bool convert, bool statistics) {
    const std::string host = CwSettings::OpenApiHost();
    if (host.empty()) {
        ubxLog("KoApi: no open API server is set; %s is not sent", path);
        return -1;
    }
    std::weak_ptr<bool> alive = mAlive;
    APIBase::Selector selector = [this, alive, answer, convert](const APIResponse& response) {
        if (!alive.expired()) Deliver(answer, convert, response);
    };
    std::unique_ptr<APIBase> call(progress ? new APIBase(this, selector, method, this, Json::Value())
                                           : new APIBase(this, selector, method, Json::Value()));
    const auto user = params.find(PARAM_USER_DATA);
    mCallUserData[call->seq()] = user != params.end() ? Json::Value(user->second.text) : Json::Value();
    // skey and uin travel over https too, like every credential.
    if (!mUin.empty() && !mSkey.empty()) {
        call->openUrlBySkey(host + "/api/" + path, mSkey, mUin, mAppId, std::move(params));
    } else {
        call->openUrl(host + "/" + path, mAccessToken, mOpenId, mAppId, std::move(params));
    }
    const int32_t seq = call->seq();
    mApiRequests[std::to_string(seq)] = std::move(call);
    if (statistics) CwDataReport::ybsReportApi(path);
    return seq;
}

void CorvaneOAuth::Deliver(Answer answer, bool convert, const APIResponse& answered) {
    const auto it = mApiRequests.find(std::to_string(answered.seq));
    if (it != mApiRequests.end()) {
        // The call is still telling us: it goes on the next pump.
        std::shared_ptr<APIBase> done(it->second.release());
        DispatchMainAsync([done]() {});
        mApiRequests.erase(it);
    }
    mCallUserData.erase(answered.seq);
    APIResponse response = answered;
    if (convert && response.retCode == 0) CwOpenSDKErrorUtil::apiResponseConvert(&response);
    CorvaneSessionDelegate* d = mSessionDelegate;
    switch (answer) {
        case Answer::kUserInfo:
            UserInfoAnswer(response);
            return;
        case Answer::kSetUserHeadpic:
            HeadpicAnswer(response);
            return;
        default:
            break;
    }
    if (!d) return;
    switch (answer) {
        case Answer::kListAlbum:
            d->getListAlbumResponse(response);
            break;
        case Answer::kListPhoto:
            d->getListPhotoResponse(response);
            break;
        case Answer::kAddShare:
            d->addShareResponse(response);
            break;
        case Answer::kUploadPic:
            d->uploadPicResponse(response);
            break;
        case Answer::kAddAlbum:
            d->addAlbumResponse(response);
            break;
        case Answer::kAddOneBlog:
            d->addOneBlogResponse(response);
            break;
        case Answer::kCheckPageFans:
            d->checkPageFansResponse(response);
            break;
        case Answer::kAddTopic:
            d->addTopicResponse(response);
            break;
        case Answer::kVipInfo:
            d->getVipInfoResponse(response);
            break;
        case Answer::kVipRichInfo:
            d->getVipRichInfoResponse(response);
            break;
        case Answer::kMatchNickTips:
            d->matchNickTipsResponse(response);
            break;
        case Answer::kIntimateFriends:
            d->getIntimateFriendsResponse(response);
            break;
        default:
            break;
    }
}

void CorvaneOAuth::UserInfoAnswer(const APIResponse& response) {
    const bool forPage = !mUserGetUserInfo;
    mUserGetUserInfo = true;
    if (response.retCode == 0 && response.jsonResponse.isObject() && response.jsonResponse["nickname"].isString()) {
        std::string nick = response.jsonResponse["nickname"].asString();
        nick = Replace(nick, "\\n", "\n");
        nick = Replace(nick, "&#92;", "\\");
        nick = Replace(nick, "&#39;", "'");
        nick = Replace(nick, "&quot;", "\"");
        nick = Replace(nick, "&lt;", "<");
        nick = Replace(nick, "&gt;", ">");
        mUserNick = nick;
        if (forPage && mCwUiKit) {
            Json::Value data(Json::objectValue);
            data["nick"] = mUserNick;
            mCwUiKit->setViewControllerData(data);
        }
    }
    if (!forPage && mSessionDelegate) mSessionDelegate->getUserInfoResponse(response);
}

void CorvaneOAuth::HeadpicAnswer(const APIResponse& response) {
    if (mCwUiKit) mCwUiKit->setViewControllerResponse(&response);
    if (mSessionDelegate) mSessionDelegate->setUserHeadpicResponse(response);
}

bool CorvaneOAuth::getUserInfo() {
    return Call("user/get_simple_userinfo", "GET", Answer::kUserInfo, CorvaneParams(), false, false, false);
}
bool CorvaneOAuth::getListAlbum() {
    return Call("photo/list_album", "GET", Answer::kListAlbum, CorvaneParams(), false, false, false);
}
bool CorvaneOAuth::getListPhotoWithParams(const CorvaneParams& params) {
    return Call("photo/list_photo", "GET", Answer::kListPhoto, params, false, false, false);
}
bool CorvaneOAuth::addShareWithParams(const CorvaneParams& params) {
    return Call("share/add_share", "POST", Answer::kAddShare, params, false, false, true);
}
bool CorvaneOAuth::uploadPicWithParams(const CorvaneParams& params) {
    return Call("photo/upload_pic", "POST", Answer::kUploadPic, params, true, false, true);
}
bool CorvaneOAuth::addAlbumWithParams(const CorvaneParams& params) {
    return Call("photo/add_album", "POST", Answer::kAddAlbum, params, false, false, false);
}
bool CorvaneOAuth::addOneBlogWithParams(const CorvaneParams& params) {
    return Call("blog/add_one_blog", "POST", Answer::kAddOneBlog, params, false, false, false);
}
bool CorvaneOAuth::checkPageFansWithParams(const CorvaneParams& params) {
    return Call("user/check_page_fans", "GET", Answer::kCheckPageFans, params, false, false, false);
}
bool CorvaneOAuth::addTopicWithParams(const CorvaneParams& params) {
    return Call("status/add_topic", "POST", Answer::kAddTopic, params, false, false, true);
}
bool CorvaneOAuth::getVipInfo() {
    return Call("user/get_vip_info", "GET", Answer::kVipInfo, CorvaneParams(), false, true, false);
}
bool CorvaneOAuth::getVipRichInfo() {
    return Call("user/get_vip_rich_info", "GET", Answer::kVipRichInfo, CorvaneParams(), false, true, false);
}
bool CorvaneOAuth::matchNickTips(const CorvaneParams& params) {
    return Call("friends/match_nick_tips_microblog", "GET", Answer::kMatchNickTips, params, false, true, false);
}
bool CorvaneOAuth::getIntimateFriends(const CorvaneParams& params) {
    return Call("friends/get_intimate_friends_microblog", "GET", Answer::kIntimateFriends, params, false, true, false);
}

bool CorvaneOAuth::cancel(const Json::Value& userData) {
    for (auto it = mApiRequests.begin(); it != mApiRequests.end(); ++it) {
        const int32_t seq = it->second->seq();
        const auto user = mCallUserData.find(seq);
        if (user == mCallUserData.end() || user->second.isNull() || user->second != userData) continue;
        it->second->cancel();
        mApiRequests.erase(it);
        mCallUserData.erase(user);
        return true;
    }
    return false;
}

void CorvaneOAuth::apiBase(APIBase* call, int64_t bytesWritten, int64_t totalBytesWritten,
                           int64_t totalBytesExpectedToWrite) {
    if (!mSessionDelegate) return;
    const auto user = mCallUserData.find(call->seq());
    mSessionDelegate->corvaneOAuthDidSendBodyData(this, bytesWritten, totalBytesWritten, totalBytesExpectedToWrite,
                                                  user != mCallUserData.end() ? user->second : Json::Value());
}

bool CorvaneOAuth::setUserHeadpic(std::shared_ptr<const Picture> picture, const std::string& fileName) {
    return setUserHeadpic(std::move(picture), fileName, nullptr);
}

bool CorvaneOAuth::setUserHeadpic(std::shared_ptr<const Picture> picture, const std::string& fileName,
                                  std::shared_ptr<SetHeadImageViewController>* viewController) {
    if (!isSessionValid() || !isOpenIdValid()) return false;
    if (!picture || picture->empty() || double(picture->width()) * double(picture->height()) > kMaxHeadPictureArea) {
        APIResponse refused;
        refused.retCode = 1;
        refused.detailRetCode = 65536;
        refused.errorMsg = CwOpenSDKErrorUtil::openSDKErrorMsgForErrorCode(65536);
        if (mSessionDelegate) mSessionDelegate->setUserHeadpicResponse(refused);
        return true;
    }
    if (!mCwUiKit) mCwUiKit.reset(new CwUiKit(mAppId));
    if (mUserNick.empty()) {
        mUserGetUserInfo = false;
        getUserInfo();
    }
    if (viewController) {
        mHandedOutScreen = mCwUiKit->getHeadImageViewController(this, picture, fileName, mUserNick);
        *viewController = mHandedOutScreen;
    } else {
        mCwUiKit->popSetHeadImageViewWnd(this, picture, fileName, mUserNick);
    }
    return true;
}

bool CorvaneOAuth::HeadPictureBytes(const Picture& picture, std::vector<uint8_t>* bytes) {
    if (bytes->size() <= kMaxPngBytes) return true;
    return picture.EncodeJPEG(0.5f, bytes);
}

int32_t CorvaneOAuth::didFinishedSetUserLocalPic(SetHeadImageViewController*, std::shared_ptr<const Picture> picture,
                                                 const std::string& fileName) {
    std::vector<uint8_t> bytes;
    if (!picture || !picture->EncodePNG(&bytes) || !HeadPictureBytes(*picture, &bytes)) return -1;
    CorvaneParams params;
    params[PARAM_SETUSERHEAD_PIC] = CorvaneParam::Data(bytes);
    params[PARAM_SETUSERHEAD_FILENAME] = fileName.empty() ? "koPic" : fileName;
    if (!isSessionValid() || !isOpenIdValid()) return -1;
    return StartCall("user/set_user_face", "POST", Answer::kSetUserHeadpic, params, true, true, true);
}

bool CorvaneOAuth::didCancelled(int32_t seq) {
    (void)seq;
    MainQueue::Get()->cancelTimer(mTimer);
    std::weak_ptr<bool> alive = mAlive;
    mTimer = MainQueue::Get()->addTimer(100000, 0, [this, alive]() {
        if (alive.expired()) return;
        mTimer = 0;
        if (mSessionDelegate) mSessionDelegate->corvaneOAuthDoCloseViewController(this, mHandedOutScreen.get());
        mHandedOutScreen.reset();
        if (mCwUiKit) mCwUiKit->doClose();
    });
    return true;
}

bool CorvaneOAuth::sendStory(const Json::Value& story, const Json::Value& friendList) {
    const Json::Value& title = story[PARAM_SENDSTORY_TITLE];
    if (!title.isString() || URLExtend::trim(title.asString()).empty()) {
        mAlerts.emplace_back(new AlertView("分享失败", "标题不能为空", "我知道啦", {}));
        mAlerts.back()->show();
        return false;
    }
    std::string receivers;
    if (friendList.isArray()) {
        for (const Json::Value& id : friendList) {
            if (id.isString()) receivers += (receivers.empty() ? "" : ",") + id.asString();
        }
        if (!friendList.empty()) {
            CwDataReport::reportDataWithTime(false, "10784", mAppId, Now(), std::string());
        }
    }
    URLTools::Params params;
    if (story.isObject()) {
        for (const std::string& key : story.getMemberNames()) {
            if (story[key].isString()) params[key] = story[key].asString();
        }
    }
    params["source"] = "4";
    for (const char* key : {PARAM_SENDSTORY_TITLE, PARAM_SENDSTORY_SUMMARY, PARAM_SENDSTORY_COMMENT}) {
        if (params.count(key)) params[key] = URLExtend::trim(params[key]);
    }
    params["platform"] = "ioslm";
    params["access_token"] = mAccessToken;
    params["keytype"] = "21";
    params["openid"] = mOpenId;
    params["oauth_consumer_key"] = mAppId;
    params[PARAM_SENDSTORY_RECEIVER] = receivers;
    const std::string page =
        "https://" + CwOpenSettings::SocialWebHost() + "/open/mobile/sendstory/sdk_sendstory_v1.3.html";
    if (!mCwUiKit) mCwUiKit.reset(new CwUiKit(mAppId));
    mCwUiKit->popWebViewWnd(URLTools::GetURLWithParam(page, params), kShareTitle, this);
    CwDataReport::ybsReportApi("story");
    return true;
}

bool CorvaneOAuth::webViewKitShouldStartLoadWithRequest(CwWebViewKit* kit, const std::string& url,
                                                        WebViewNavigationType) {
    if (kit->webTitle() != kShareTitle) return true;
    if (url.find("corvane" + mAppId) == std::string::npos || url.find("sendStory") == std::string::npos) return true;
    kit->doClose();
    // The words of the page's answer, the last one found winning.
    int32_t code = -1;
    if (url.find("success") != std::string::npos) code = 0;
    if (url.find("cancel") != std::string::npos) code = 2;
    if (url.find("fail") != std::string::npos) code = 12;
    if (code < 0) return false;
    std::shared_ptr<APIResponse> response = CwOpenSDKErrorUtil::apiResponseFromErrorCode(code);
    response->retCode = code == 0 ? 0 : 1;
    Json::Value json(Json::objectValue);
    for (const auto& p : URLTools::dictionaryByParseUrlFromSeparator(url, "?")) json[p.first] = p.second;
    response->jsonResponse = json;
    if (mSessionDelegate) mSessionDelegate->sendStoryResponse(*response);
    return false;
}

CorvaneRequest* CorvaneOAuth::openUrl(const std::string& url, CorvaneParams params, const std::string& httpMethod,
                                      CorvaneRequestDelegate* delegate) {
    params["format"] = "json";
    params["oauth_consumer_key"] = mAppId;
    if (isSessionValid()) params["access_token"] = mAccessToken;
    if (!mOpenId.empty()) params["openid"] = mOpenId;
    if (mRequest) mRequest->cancel();
    mRequest = CorvaneRequest::getRequestWithParams(params, httpMethod, delegate, url);
    mRequest->connect();
    return mRequest.get();
}

CorvaneRequest* CorvaneOAuth::requestWithMethodName(const std::string& methodName, const CorvaneParams& params,
                                                    const std::string& httpMethod, CorvaneRequestDelegate* delegate) {
    const std::string host = CwSettings::OpenApiHost();
    if (host.empty()) return nullptr;
    return openUrl(host + "/" + methodName, params, httpMethod, delegate);
}

CorvaneRequest* CorvaneOAuth::requestWithParams(const CorvaneParams& params, CorvaneRequestDelegate* delegate) {
    const auto method = params.find("method");
    if (method == params.end()) return nullptr;
    return requestWithMethodName(method->second.text, params, "GET", delegate);
}

CorvaneRequest* CorvaneOAuth::requestWithGraphPath(const std::string& path, const CorvaneParams& params,
                                                   const std::string& httpMethod, CorvaneRequestDelegate* delegate) {
    return openUrl(CwOpenSettings::OAuthBaseUrl() + path, params, httpMethod, delegate);
}

CorvaneRequest* CorvaneOAuth::requestWithGraphPath(const std::string& path, const CorvaneParams& params,
                                                   CorvaneRequestDelegate* delegate) {
    return requestWithGraphPath(path, params, "GET", delegate);
}

CorvaneRequest* CorvaneOAuth::requestWithGraphPath(const std::string& path, CorvaneRequestDelegate* delegate) {
    return requestWithGraphPath(path, CorvaneParams(), "GET", delegate);
}
