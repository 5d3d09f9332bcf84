#include "CvPlatformObserver.h"

#include <utility>

#include "CvPlatformUtil.h"
#include "GameEvent.h"

namespace VeyGame {

namespace {
// The result the bridge makes up when the SDK never answers a log-in.
constexpr const char kNoCallbackText[] = "CvPlatform Protect: No Callback from Sdk!";
}  // namespace

CvPlatformObserver::CvPlatformObserver() = default;

CvPlatformObserver::~CvPlatformObserver() = default;

void CvPlatformObserver::Queue(Pending pending) {
    std::lock_guard<std::mutex> guard(mLock);
    mQueue.push_back(std::move(pending));
}

void CvPlatformObserver::OnLoginNotify(LoginRet& loginRet) {
    Pending pending;
    pending.type = kRetLogin;
    pending.login = loginRet;
    Queue(std::move(pending));
}

void CvPlatformObserver::OnShareNotify(ShareRet& shareRet) {
    Pending pending;
    pending.type = kRetShare;
    pending.share = shareRet;
    Queue(std::move(pending));
}

void CvPlatformObserver::OnWakeupNotify(WakeupRet& wakeupRet) {
    Pending pending;
    pending.type = kRetWakeup;
    pending.wakeup = wakeupRet;
    Queue(std::move(pending));
}

void CvPlatformObserver::OnRelationNotify(RelationRet& relationRet) { (void)relationRet; }

void CvPlatformObserver::OnLocationNotify(RelationRet& relationRet) { (void)relationRet; }

void CvPlatformObserver::OnLocationGotNotify(LocationRet& locationRet) { (void)locationRet; }

void CvPlatformObserver::OnFeedbackNotify(int flag, std::string desc) {
    (void)flag;
    (void)desc;
}

std::string CvPlatformObserver::OnCrashExtMessageNotify() { return std::string(); }

void CvPlatformObserver::StorePay(PayEvent event, const PayRequest& request, const char* text, int code) {
    std::lock_guard<std::mutex> guard(mLock);
    mPayQueue.push_back(PayResult{event, request, text ? text : "", code});
}

bool CvPlatformObserver::TakePayResult(PayResult& out) {
    std::lock_guard<std::mutex> guard(mLock);
    if (mPayQueue.empty()) return false;
    out = std::move(mPayQueue.front());
    mPayQueue.pop_front();
    return true;
}

void CvPlatformObserver::onOrderSuccess(const char* billNo, const PayRequest& request) {
    StorePay(kPayOrderSuccess, request, billNo, 0);
}
void CvPlatformObserver::onOrderFailure(const PayRequest& request, const char* text, int code) {
    StorePay(kPayOrderFailure, request, text, code);
}
void CvPlatformObserver::onIAPPaySuccess(const PayRequest& request) { StorePay(kPayIapSuccess, request, "", 0); }
void CvPlatformObserver::onIAPPayFailure(const PayRequest& request, const char* text, int code) {
    StorePay(kPayIapFailure, request, text, code);
}
void CvPlatformObserver::onDistributeGoodsSuccess(const PayRequest& request) {
    StorePay(kPayDeliverySuccess, request, "", 0);
}
void CvPlatformObserver::onDistributeGoodsFailure(const PayRequest& request, const char* text, int code) {
    StorePay(kPayDeliveryFailure, request, text, code);
}
void CvPlatformObserver::onRestorableProductRestoreSuccess(const PayRequest& request) {
    StorePay(kPayRestoreSuccess, request, "", 0);
}
void CvPlatformObserver::onRestorableProductRestoreFailure(const PayRequest& request, const char* text, int code) {
    StorePay(kPayRestoreFailure, request, text, code);
}
void CvPlatformObserver::onGetRestorableProductFailure(const char* text, int code) {
    StorePay(kPayRestorableFailure, PayRequest(), text, code);
}
void CvPlatformObserver::onLaunMpSuccess(const PayRequest&, const Corvane::Tally::IAP::VqTallyIAPMpInfo&) {}
void CvPlatformObserver::onLaunMpFailure(const PayRequest&, const char*, int) {}
void CvPlatformObserver::onGetProductInfoFailure(const PayRequest& request, const char* text, int code) {
    StorePay(kPayProductInfoFailure, request, text, code);
}
void CvPlatformObserver::onNetWorkError(int code, const PayRequest& request) {
    StorePay(kPayNetworkError, request, "", code);
}
void CvPlatformObserver::onLoginExpiry(const PayRequest& request) { StorePay(kPayLoginExpiry, request, "", 0); }
void CvPlatformObserver::onGetRecommendedListSucceeded(const PayRequest&, const char*) {}
void CvPlatformObserver::onGetRecommendedListFailure(const PayRequest&, const char*, int) {}
void CvPlatformObserver::onUIVisableStatusChanged(bool) {}
void CvPlatformObserver::onParameterWrong(const char* text) { StorePay(kPayParameterWrong, PayRequest(), text, 0); }

std::size_t CvPlatformObserver::PendingPayCount() {
    std::lock_guard<std::mutex> guard(mLock);
    return mPayQueue.size();
}

std::size_t CvPlatformObserver::PendingCount() {
    std::lock_guard<std::mutex> guard(mLock);
    return mQueue.size();
}

void CvPlatformObserver::OnDataPolling() {
    for (;;) {
        Pending pending;
        {
            std::lock_guard<std::mutex> guard(mLock);
            if (mQueue.empty()) return;
            pending = std::move(mQueue.front());
            mQueue.pop_front();
        }
        switch (pending.type) {
            case kRetLogin:
                // A log-in answer nobody waits for (the watchdog gave up on it) is dropped.
                if (mAwaitedPlatform == 0) continue;
                mLoginPlatform = mAwaitedPlatform;
                mAwaitedPlatform = 0;
                mLoginRet = std::move(pending.login);
                NotifyLoginReally();
                return;
            case kRetShare:
                mShareRet = std::move(pending.share);
                CvPlatformUtil::GetIns()->ProcessShareNotify(mShareRet);
                NotifyShareReally();
                return;
            case kRetWakeup:
                mWakeupRet = std::move(pending.wakeup);
                NotifyWakeupReally();
                return;
            default:
                continue;
        }
    }
}

void CvPlatformObserver::WaitLoginBack(std::int32_t kind) { mAwaitedPlatform = kind; }

void CvPlatformObserver::KillWait() {
    if (mAwaitedPlatform != 0) {
        LoginRet failed;
        failed.flag = mAwaitedPlatform == ePlatform_CpApp ? eFlag_Cp_Cancelled : eFlag_Ko_Cancelled;
        failed.desc = kNoCallbackText;
        failed.platform = ePlatform_None;
        OnLoginNotify(failed);
    } else if (mLoginPlatform != 0) {
        mLoginPlatform = 0;
        LoginRet failed;
        PostPlatformEvent(GameEvent_PlatformLoginFailed, &failed);
    }
}

void CvPlatformObserver::NotifyLoginReally() {
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    mLoginPlatform = 0;
    bridge->SetWatchdog(0.0f);
    if (mLoginRet.flag != eFlag_Succ && mLoginRet.flag != eFlag_Cp_Refreshed) {
        PostPlatformEvent(GameEvent_PlatformLoginFailed, &mLoginRet);
        return;
    }
    bridge->DelTokens();
    bridge->mAuthData.platform = mLoginRet.platform;
    bridge->mAuthData.openId = mLoginRet.open_id;
    for (const TokenRet& token : mLoginRet.token) {
        bridge->SetToken(TokenSlotOf(token.type, true), token.value, std::int32_t(std::uint32_t(token.expiration)),
                         true);
    }
    PostPlatformEvent(GameEvent_PlatformLoginSucceeded, &mLoginRet);
}

void CvPlatformObserver::NotifyShareReally() {
    if (mShareRet.flag != eFlag_Succ) {
        PostPlatformEvent(GameEvent_ShareFailed, &mShareRet);
    } else {
        PostPlatformEvent(GameEvent_ShareSucceeded, nullptr);
    }
}

void CvPlatformObserver::NotifyWakeupReally() {
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    bridge->mWokenPlatform = mWakeupRet.platform;
    PostPlatformEvent(GameEvent_AppWokenUp, &mWakeupRet);
    bridge->ReportEvent(mWakeupRet.media_tag_name, mWakeupRet.media_tag_name, true);
}

}  // namespace VeyGame
