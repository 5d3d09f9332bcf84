#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "APIBase.h"
#include "CorvaneDelegates.h"
#include "CorvaneRequest.h"
#include "CwLoginViewKit.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "SetHeadImageViewController.h"

class AlertView;
class CorvaneIncrAuthLogic;
class CwUiKit;
class Picture;
class Reachability;

// Share-page parameter keys and the keys of answers and user data.
constexpr const char PARAM_SENDSTORY_TITLE[] = "title";
constexpr const char PARAM_SENDSTORY_SUMMARY[] = "summary";
constexpr const char PARAM_SENDSTORY_COMMENT[] = "description";
constexpr const char PARAM_SENDSTORY_IMAGE[] = "pics";
constexpr const char PARAM_SENDSTORY_URL[] = "url";
constexpr const char PARAM_SENDSTORY_ACT[] = "act";
constexpr const char PARAM_SENDSTORY_RECEIVER[] = "receiver";
constexpr const char PARAM_SETUSERHEAD_PIC[] = "picture";
constexpr const char PARAM_SETUSERHEAD_FILENAME[] = "filename";
constexpr const char PARAM_RETCODE[] = "ret";
constexpr const char PARAM_MESSAGE[] = "msg";
constexpr const char PARAM_USER_DATA[] = "userData";

// The IM open-platform SDK's entry object, one per IM app id: authorises the player through the
// IM app or the web OAuth page, keeps the session (token, open id, pay token, expiry), looks the
// open id up and calls the open API with it. Outcomes reach the session delegate. Main thread.
class CorvaneOAuth : public CorvaneLoginDelegate,
                     public CwLoginViewDelegate,
                     public CorvaneRequestDelegate,
                     public APIBaseTarget,
                     public APIBaseDelegate,
                     public setHeadImageDelegate,
                     public CwWebViewKitDelegate {
public:
    // appId in either form; one in neither leaves the client without app id and unregistered. The
    // delegate is not owned.
    CorvaneOAuth(const std::string& appId, CorvaneSessionDelegate* delegate);
    ~CorvaneOAuth() override;
    CorvaneOAuth(const CorvaneOAuth&) = delete;
    CorvaneOAuth& operator=(const CorvaneOAuth&) = delete;

    static int32_t authorizeState();
    static std::string sdkVersion() { return "2.51"; }
    static std::string sdkSubVersion() { return "1"; }
    static int iphoneKoVersion();
    // Whether the open-API layer took url (an IM-app answer or a browser return).
    static bool HandleOpenURL(const std::string& url);
    // Hands url to the web page (its browser return); false without a page.
    bool handleOpenURL(const std::string& url);
    // "corvane<app id>://<redirect host>".
    std::string getOwnBaseUrl() const;

    bool authorize(const std::vector<std::string>& permissions, bool inSafari);
    bool authorize(const std::vector<std::string>& permissions, const std::string& localAppId, bool inSafari);
    bool authorizeWithPermissions(const std::vector<std::string>& permissions,
                                  const CwLoginViewKit::OrderedParams& extra, CorvaneLoginDelegate* delegate,
                                  bool inSafari);
    bool authorizeWithCorvaneAppAuthInSafari(bool inSafari, const std::vector<std::string>& permissions,
                                             const CwLoginViewKit::OrderedParams& extra,
                                             CorvaneLoginDelegate* delegate);
    bool incrAuthWithPermissions(const std::vector<std::string>& permissions);
    bool reauthorizeWithPermissions(const std::vector<std::string>& permissions);
    // A token from elsewhere: asks the OAuth server for its open id.
    void corvaneDialogLogin(const std::string& token, double expirationDate);
    void logout(CorvaneSessionDelegate* delegate);

    bool isSessionValid() const;
    bool isOpenIdValid() const;

    const std::string& appId() const { return mAppId; }
    const std::string& redirectURI() const { return mRedirectURI; }
    const std::string& accessToken() const { return mAccessToken; }
    void setAccessToken(const std::string& token) { mAccessToken = token; }
    // Seconds since 1970; 0 when there is none.
    double expirationDate() const { return mExpirationDate; }
    void setExpirationDate(double seconds) { mExpirationDate = seconds; }
    const std::string& openId() const { return mOpenId; }
    void setOpenId(const std::string& openId);
    const std::string& payToken() const { return mPayToken; }
    void setPayToken(const std::string& token) { mPayToken = token; }
    const std::string& encryToken() const { return mEncryToken; }
    // Also hands the token to the social-space pages; an empty token only clears it.
    void setEncryToken(const std::string& token);
    const std::vector<std::string>& permissions() const { return mPermissions; }
    const std::string& localAppId() const { return mLocalAppId; }
    const std::string& uin() const { return mUin; }
    void setUin(const std::string& uin);
    const std::string& skey() const { return mSkey; }
    void setSkey(const std::string& skey) { mSkey = skey; }
    const Json::Value& passData() const { return mPassData; }
    void setPassData(const Json::Value& data) { mPassData = data; }
    const std::string& userNick() const { return mUserNick; }
    CorvaneSessionDelegate* sessionDelegate() const { return mSessionDelegate; }
    CorvaneSessionDelegate* delegate() const { return mSessionDelegate; }
    // Also registers app id, delegate and client with the open-API layer.
    void setSessionDelegate(CorvaneSessionDelegate* delegate);
    CwLoginViewKit* loginViewKit() const { return mLoginViewKit.get(); }
    CwUiKit* cwUiKit() const { return mCwUiKit.get(); }
    bool userGetUserInfo() const { return mUserGetUserInfo; }
    // The calls waiting for their answer, by number.
    size_t pendingRequests() const { return mApiRequests.size(); }
    // Login serials of web authorisations waiting for their outcome.
    size_t waitingLogins() const { return mLoginDict.size(); }

    // The clock of expiry dates, seconds since 1970 (tests set their own; null: the system's).
    static double Now();
    static void SetClockForTests(std::function<double()> clock);

    // The client as login delegate.
    void corvaneDidLogin() override;
    void corvaneDidNotLogin(bool cancelled) override;
    void corvaneDidNotNetWork() override;
    void corvaneDidUpdate(CorvaneOAuth* oauth) override;
    void corvaneFailedUpdate(int32_t reason) override;
    bool corvaneNeedPerformIncrAuth(CorvaneOAuth* oauth, const std::vector<std::string>& permissions) override;
    bool corvaneNeedPerformReAuth(CorvaneOAuth* oauth) override;

    // The web page's outcomes.
    void loginViewKitDidSucceedLogin(CwLoginViewKit* kit, const std::string& serial) override;
    void loginViewKitDidFailuredWithError(CwLoginViewKit* kit, const CwWebError* error,
                                          const std::string& serial) override;

    // Open API calls: false (nothing sent) without a valid session and open id.
    bool getUserInfo();
    bool getListAlbum();
    bool getListPhotoWithParams(const CorvaneParams& params);
    bool addShareWithParams(const CorvaneParams& params);
    bool uploadPicWithParams(const CorvaneParams& params);
    bool addAlbumWithParams(const CorvaneParams& params);
    bool addOneBlogWithParams(const CorvaneParams& params);
    bool checkPageFansWithParams(const CorvaneParams& params);
    bool addTopicWithParams(const CorvaneParams& params);
    bool getVipInfo();
    bool getVipRichInfo();
    bool matchNickTips(const CorvaneParams& params);
    bool getIntimateFriends(const CorvaneParams& params);
    // Cancels and drops the call made with exactly that user data; false when none was.
    bool cancel(const Json::Value& userData);
    // "pic" the picture, "filename" its name: shows the head-picture screen.
    bool setUserHeadpic(std::shared_ptr<const Picture> picture, const std::string& fileName);
    // The same, handing the screen to the caller in *viewController instead.
    bool setUserHeadpic(std::shared_ptr<const Picture> picture, const std::string& fileName,
                        std::shared_ptr<SetHeadImageViewController>* viewController);
    int32_t didFinishedSetUserLocalPic(SetHeadImageViewController* screen, std::shared_ptr<const Picture> picture,
                                       const std::string& fileName) override;
    bool didCancelled(int32_t seq) override;
    // Opens the story share page for the friends' open ids; false with an empty title.
    bool sendStory(const Json::Value& story, const Json::Value& friendList);

    // Plain requests to a delegate of the caller's.
    CorvaneRequest* openUrl(const std::string& url, CorvaneParams params, const std::string& httpMethod,
                            CorvaneRequestDelegate* delegate);
    CorvaneRequest* requestWithMethodName(const std::string& methodName, const CorvaneParams& params,
                                          const std::string& httpMethod, CorvaneRequestDelegate* delegate);
    CorvaneRequest* requestWithParams(const CorvaneParams& params, CorvaneRequestDelegate* delegate);
    CorvaneRequest* requestWithGraphPath(const std::string& path, const CorvaneParams& params,
                                         const std::string& httpMethod, CorvaneRequestDelegate* delegate);
    CorvaneRequest* requestWithGraphPath(const std::string& path, const CorvaneParams& params,
                                         CorvaneRequestDelegate* delegate);
    CorvaneRequest* requestWithGraphPath(const std::string& path, CorvaneRequestDelegate* delegate);

    // The plain path's answer (the open-id lookup of an outside token).
    using CorvaneRequestDelegate::request;
    void request(CorvaneRequest* request, const Json::Value& result, const std::vector<uint8_t>& raw) override;
    // Upload progress of the calls.
    void apiBase(APIBase* call, int64_t bytesWritten, int64_t totalBytesWritten,
                 int64_t totalBytesExpectedToWrite) override;
    // The share page's result.
    bool webViewKitShouldStartLoadWithRequest(CwWebViewKit* kit, const std::string& url,
                                              WebViewNavigationType type) override;
    // The JSON text an "m_me" answer carries, without its "callback( ... );" wrapper.
    static std::string UnwrapCallback(const std::string& text);
    // The head picture's upload bytes from its PNG bytes: kept up to 102,400 bytes, else the
    // picture as JPEG at quality 0.5. False when it cannot be encoded.
    static bool HeadPictureBytes(const Picture& picture, std::vector<uint8_t>* bytes);

private:
    enum class Answer {
        kUserInfo,
        kListAlbum,
        kListPhoto,
        kAddShare,
        kUploadPic,
        kAddAlbum,
        kAddOneBlog,
        kCheckPageFans,
        kAddTopic,
        kVipInfo,
        kVipRichInfo,
        kMatchNickTips,
        kIntimateFriends,
        kSetUserHeadpic
    };
    bool Call(const char* path, const char* method, Answer answer, const CorvaneParams& params, bool progress,
              bool convert, bool statistics);
    int32_t StartCall(const char* path, const char* method, Answer answer, CorvaneParams params, bool progress,
                      bool convert, bool statistics);
    void Deliver(Answer answer, bool convert, const APIResponse& response);
    void UserInfoAnswer(const APIResponse& response);
    void HeadpicAnswer(const APIResponse& response);
    void getOpenId(const std::string& serial);
    void getOpenIdResponse(const Json::Value& json, int32_t seq);
    void appBecomeActive();
    bool StartNotifyNetWork();
    void StopNotifyNetWork();
    void ShowNetworkAlert();
    void ForwardLoginOutcome();
    CorvaneLoginDelegate* TakeWaiting(const std::string& serial);

    std::string mAppId;
    std::string mRedirectURI;
    std::map<std::string, std::unique_ptr<APIBase>> mApiRequests;
    bool mUserGetUserInfo = true;
    CorvaneSessionDelegate* mSessionDelegate = nullptr;
    std::string mAccessToken;
    double mExpirationDate = 0.0;
    std::shared_ptr<CorvaneRequest> mRequest;
    std::vector<std::string> mPermissions;
    std::string mLocalAppId;
    std::string mOpenId;
    std::unique_ptr<CwLoginViewKit> mLoginViewKit;
    std::unique_ptr<Reachability> mReachHost;
    std::map<std::string, CorvaneLoginDelegate*> mLoginDict;
    std::string mUserNick;
    std::string mUin;
    std::string mSkey;
    std::string mEncryToken;
    std::string mPayToken;
    MainQueue::TimerId mTimer = 0;
    Json::Value mPassData;
    std::unique_ptr<CwUiKit> mCwUiKit;
    // The incremental authorisations' delegates, kept while the client lives.
    std::vector<std::unique_ptr<CorvaneIncrAuthLogic>> mIncrLogics;
    // The open-id lookups in flight, by serial.
    std::map<int32_t, std::shared_ptr<CorvaneRequest>> mOpenIdRequests;
    std::shared_ptr<SetHeadImageViewController> mHandedOutScreen;
    // Each call's user data, by number (the caller's "userData" parameter).
    std::map<int32_t, Json::Value> mCallUserData;
    // The network alerts shown, dropped once they left the screen.
    std::vector<std::unique_ptr<AlertView>> mAlerts;
    NamedNotificationCenter::ObserverId mActiveObserver = 0;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// The login delegate of one incremental or repeated authorisation: reports its action after an
// IM-app round trip and tells the client's session delegate of the update.
class CorvaneIncrAuthLogic : public CorvaneLoginDelegate {
public:
    CorvaneIncrAuthLogic(CorvaneOAuth* oauth, const std::string& reportAction)
        : mCorvaneOAuth(oauth), mReportAction(reportAction) {}
    void corvaneDidLogin() override;
    void corvaneDidNotLogin(bool cancelled) override;
    void corvaneDidNotNetWork() override;
    bool hasReportAction() const override { return true; }
    void setReportAction(const std::string& action) override { mReportAction = action; }
    const std::string& reportAction() const { return mReportAction; }

private:
    CorvaneOAuth* mCorvaneOAuth;
    std::string mReportAction;
};
