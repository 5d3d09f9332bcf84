/*
 * Runs the announcement page through a short list of notices. AddNotice copies the list, Display
 * shows the current entry, and each close click goes through clickProcess to the next entry or,
 * after the last, hides the page and continues the lobby's prompts. Text notices are drawn in the
 * page itself, while web notices use the shared KestrelWebHandler view, which stays hidden until
 * its load callback arrives. mCurrent and mLoading together decide whether that callback still
 * concerns the notice on screen.
 */
#include "BulletinImpl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ControlLookup.h"
#include "JqPlatform.h"
#include "KestrelWebHandler.h"
#include "MainWindowComp.h"
#include "NoticeSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "WebRequestProcessor.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"
#include "ZoGUIScrollable.h"
#include "ZoRichTextHelper.h"
#include "ubxDebug.h"

namespace VeyGame {

BulletinImpl::~BulletinImpl() {
    // Whichever page registered last, the view must not call a page that is gone.
    KestrelWebHandler::GetIns()->SetListener(nullptr);
}

bool BulletinImpl::IsWebAddress(const std::string& address) {
    std::string scheme;
    for (char c : address) {
        if (c == ':') break;
        scheme += char(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || address.compare(colon, 3, "://") != 0) return false;
    return scheme == "http" || scheme == "https";
}

void BulletinImpl::OnBound() { mUi.pan_text->mVScrollSoft = false; }

void BulletinImpl::AddNotice() {
    Player* player = SignedInPlayer();
    NoticeSystem* notices = player != nullptr ? player->GetNoticeSystem() : nullptr;
    if (notices == nullptr) return;
    mCurrent = 0;
    mLoading = 0;
    mNotices.clear();
    const std::vector<PkgCS::Notice>& all = notices->GetAnnouncement();
    // The list is cut before it is reversed: from A, B, C, D the page keeps A, B, C and shows C,
    // B, A.
    mNotices.assign(all.begin(), all.begin() + std::ptrdiff_t(std::min(all.size(), kMaxShown)));
    std::reverse(mNotices.begin(), mNotices.end());
}

void BulletinImpl::Display() {
    fillData(mCurrent);
    Show(true);
}

void BulletinImpl::fillData(std::uint32_t index) {
    if (index >= mNotices.size()) return;
    const PkgCS::Notice& notice = mNotices[index];
    SetVisibleAtOnce(mUi.lab_title, true);
    mUi.lab_title->SetTextA(notice.title);
    const bool detail = notice.text3[0] != '\0';
    SetVisibleAtOnce(mUi.pan_Notice_btn_close, !detail);
    SetVisibleAtOnce(mUi.pan_button, detail);
    switch (notice.displayKind) {
        case 2:
        case 3: {
            SetVisibleAtOnce(mUi.pan_text, false);
            SetVisibleAtOnce(mUi.pic_WebView, true);
            // Remembers which notice the load belongs to; OnWebFinishLoaded compares it with
            // mCurrent before it reveals the view.
            mLoading = std::int32_t(mCurrent);
            KestrelWebHandler* web = KestrelWebHandler::GetIns();
            // The handler is shared, so this page registers itself before each request to get the
            // callbacks.
            web->SetListener(this);
            PlaceWebView();
            if (IsWebAddress(notice.webUrl)) {
                web->RequstUrl(notice.webUrl);
                ShowControlIf(mUi.pic_Loading, true);
            } else {
                // Only web pages are loaded; the area stays as after a failed load.
                ubxLog("BulletinImpl: announcement %llu has no web address; not loaded\n",
                       static_cast<unsigned long long>(notice.tag.noticeId));
                OnWebFailedLoaded(0);
            }
            break;
        }
        case 0:
        case 1:
            ZoRichTextHelper::SetRichEditControl(notice.content, mUi.richt_text);
            SetVisibleAtOnce(mUi.pic_WebView, false);
            SetVisibleAtOnce(mUi.pan_text, true);
            break;
        default:
            break;
    }
}

void BulletinImpl::PlaceWebView() {
    const ZoVector2& at = mUi.pic_WebView->GetRenderRealPTAbs();
    const ZoVector2 scale = mUi.pic_WebView->GetRenderRealScale();
    const ZoVector2 size = mUi.pic_WebView->mRenderSZ.ToReal(mUi.pic_WebView->mAcceptSZLS);
    ZoRect rect;
    rect.left = std::int32_t(at.x);
    rect.top = std::int32_t(at.y);
    // The size is cut to whole units before scaling: a width of 300.7 at scale 1.5 gives 450, so
    // with left at 20 the right edge is 470.
    rect.right = rect.left + std::int32_t(std::trunc(size.x) * scale.x);
    rect.bottom = rect.top + std::int32_t(std::trunc(size.y) * scale.y);
    KestrelWebHandler* web = KestrelWebHandler::GetIns();
    const ZoRect& old = web->GetRect();
    if (old.left == rect.left && old.top == rect.top && old.right == rect.right && old.bottom == rect.bottom) return;
    web->SetRect(rect);
    web->OnViewSizeChanged();
}

void BulletinImpl::clickProcess() {
    ++mCurrent;
    // The web view is hidden before the next notice is filled in, otherwise the old web page would
    // stay over a text notice.
    KestrelWebHandler::GetIns()->ShowWebView(false);
    HideControl(mUi.pic_Loading);
    if (mCurrent >= mNotices.size()) {
        // The run is over: the list is emptied and the counters reset, so a stray detail click
        // finds no notice, and the lobby goes on to its next prompt.
        Hide(true);
        mNotices.clear();
        mCurrent = 0;
        mLoading = 0;
        if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
        return;
    }
    fillData(mCurrent);
}

void BulletinImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.pan_Notice_btn_close || sender == mUi.pan_button_btn_close) {
        clickProcess();
    } else if (sender == mUi.btn_detail && mCurrent < mNotices.size()) {
        const std::string address = mNotices[mCurrent].text3;
        if (IsWebAddress(address)) {
            JqPlatform::GetInstance()->JqOpenUrl(address);
        } else {
            ubxLog("BulletinImpl: a detail address that is no web address is not opened\n");
        }
    }
}

void BulletinImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    ++mFrames;
    // mFrames also counts while the page is hidden, so the first step comes one to eight updates
    // after a box opens, and further steps follow every eighth update.
    if (mFrames % kStepFrames == 0 && mVisible && PopupGUI::self != nullptr && PopupGUI::self->IsBoxOpen()) {
        clickProcess();
    }
}

void BulletinImpl::OnWebFinishLoaded() {
    // Drops a finish that no longer fits: when the run has moved from a web notice at 0 to a text
    // at 1, mLoading is still 0 and does not match. After a failure it is -1, which no index
    // equals.
    if (!mVisible || SignedInPlayer() == nullptr || mLoading != std::int32_t(mCurrent)) return;
    HideControl(mUi.pic_Loading);
    // The page may have moved or been resized during the load, so the rectangle is checked again
    // just before the view appears.
    PlaceWebView();
    KestrelWebHandler::GetIns()->ShowWebView(true);
}

void BulletinImpl::OnWebFailedLoaded(int) {
    mLoading = -1;
    HideControl(mUi.pic_Loading);
}

void BulletinImpl::OnWebAccessClient(const char* address) {
    if (address == nullptr) return;
    WebRequestProcessor::Instance().AnalysisURL(address);
}

}  // namespace VeyGame
