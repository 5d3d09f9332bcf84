// The facade's notice, ad and browser services.
#include "AdvertisementAlertView.h"
#include "AnnouncementManager.h"
#include "JqCommonMethods.h"
#include "JqGameWebViewController.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "NexoDBHelper.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "PushHelper.h"
#include "PushMessageDataModel.h"
#include "YrAlertView.h"

namespace {

// Shows stored notices, pause ads and web pages for the game. The notice calls first consult
// getNoticedFromInfo, then look the models up under the login record's open id; work on the notice
// window is posted to the main queue. Pages pass through JqOpenUrl to OpenBrowser, which reuses an
// open browser or builds one with the facade's observer. The ad observer is shared state kept
// under mLock.
constexpr auto Log = &NexoLogger::LogLine;

// Opens the browser on url with the facade's observer, or loads url in the one already open.
void OpenBrowser(const std::string& url) {
    if (JqGameWebViewController* open = JqGameWebViewController::ActiveBrowser()) {
        open->loadUrl(url);
        return;
    }
    LoginRet record;
    JqPlatform* facade = JqPlatform::GetInstance();
    facade->JqGetLoginRecord(record);
    auto browser = JqGameWebViewController::initWithHome(url, facade->GetObserver(), record.open_id);
    DispatchMainAsync([browser]() { browser->show(); });
}

}  // namespace

void JqPlatform::JqShowNotice(_eMSG_NOTICETYPE type, const std::string& scene) {
    if (!JqCommonMethods::getNoticedFromInfo()) return;
    LoginRet record;
    JqGetLoginRecord(record);
    // The lambda copies this vector, so its shared pointers keep the models alive until the main
    // queue runs it, even when this method has long returned.
    std::vector<std::shared_ptr<PushMessageDataModel>> list;
    for (auto& model : PushHelper::sharedInstance()->getMSGDataModelArrayWithOpenId(record.open_id, type, scene)) {
        list.push_back(std::move(model));
    }
    DispatchMainAsync([list]() {
        AnnouncementManager::setUrlOpener([](const std::string& url) { JqPlatform::GetInstance()->JqOpenUrl(url); });
        AnnouncementManager::sharedInstance()->showAlertWithModelList(list);
    });
}

std::vector<NoticeInfo> JqPlatform::JqGetNoticeData(_eMSG_NOTICETYPE type, const std::string& scene) {
    std::vector<NoticeInfo> notices;
    if (!JqCommonMethods::getNoticedFromInfo()) return notices;
    LoginRet record;
    JqGetLoginRecord(record);
    for (const auto& model :
         PushHelper::sharedInstance()->getMSGDataModelArrayWithOpenId(record.open_id, type, scene)) {
        // A null model becomes a default NoticeInfo, so the result has one entry per model, in the
        // same order.
        notices.push_back(model ? model->toNoticeInfo() : NoticeInfo());
    }
    return notices;
}

void JqPlatform::JqHideScrollNotice() {
    DispatchMainAsync([] { AnnouncementManager::sharedInstance()->hideAlert(1); });
}

void JqPlatform::JqShowAD(const _eADType&) {
    if (!JqCommonMethods::shouldUpdateAdOrNot()) return;
    const std::vector<AdvertisementInfo> ads = AdvertisementDBHelper::getPauseAdInfo();
    if (ads.empty()) return;
    // The window holds the card while it is shown; one refused by another pop-up goes at once.
    AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ads, 1)->show();
}

void JqPlatform::JqCloseAD(const _eADType&) {
    if (YrAlertView* shown = YrAlertView::getPopedView()) shown->dismiss();
}

void JqPlatform::JqSetADObserver(JqADObserver* observer) {
    std::lock_guard<std::mutex> guard(mLock);
    m_adObserver = observer;
}

// The lock covers copying the pointer, not its later use, so the observer must outlive anyone
// still holding the result.
JqADObserver* JqPlatform::GetADObserver() const {
    std::lock_guard<std::mutex> guard(mLock);
    return m_adObserver;
}

void JqPlatform::JqOpenUrl(const std::string& url) {
    if (JqGameWebViewController::ActiveBrowser() == nullptr) {
        OpenBrowser(url);
        return;
    }
    // The open browser loads the page, so the game's observer is handed back once when it closes.
    DispatchMainAsync([url]() { OpenBrowser(url); });
}

bool JqPlatform::JqOpenZmsCenter(const std::string& params) {
    size_t characters = 0;
    // Counts characters, not bytes: "é" is C3 A9, where C3 counts and the continuation byte A9
    // does not, giving 1.
    for (unsigned char c : params) characters += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
    if (characters > kMaxZmsParamsLength) {
        Log("JqPlatform::JqOpenZmsCenter", "params longer than 256 characters");
        return false;
    }
    std::string page = OpenApiCommon::getZMSServerUrlFromInfo();
    // The text is appended as given, so the caller must have URL-encoded it and left out a leading
    // separator: "page?a=1" with "b=2" becomes "page?a=1&b=2".
    if (!params.empty()) page += (page.find('?') == std::string::npos ? "?" : "&") + params;
    JqOpenUrl(page);
    return true;
}
