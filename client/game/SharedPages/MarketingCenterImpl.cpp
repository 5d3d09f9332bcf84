/*
 * Runs a tabbed page of marketing activities: one tab for each activity of the signed-in player's
 * model, plus one for the daily quests. Showing the page or clicking a tab goes through showItem,
 * which either draws the stored body and asks for a refresh, or asks for the body first and leaves
 * the drawing to RefreshSubPanel. Tabs, list items and replies are matched by the address of the
 * activity's key in the model, not by its value. The web view belongs to a shared handler, so
 * switching tabs hides it, and a finished load counts only while its area is still awaited.
 */
#include "MarketingCenterImpl.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

#include "CommonEvent.h"
#include "ControlLookup.h"
#include "DailyQuest.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerActivity.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "GameNetHandlerUtil.h"
#include "IconPicture.h"
#include "JqPlatform.h"
#include "KestrelWebHandler.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "MarketingCenter.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "WebRequestProcessor.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"
#include "ZoGUIScrollable.h"
#include "ZoRichTextHelper.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

const ZoRTTI MarketingCenterImpl::sRTTI("MarketingCenterImpl", &VeyWindow::sRTTI);

namespace {

// Panel kinds of an activity body.
constexpr int kPanelWeb = 0;
constexpr int kPanelText = 1;
constexpr int kPanelTasks = 2;
constexpr int kPanelTitled = 3;

// Task states.
constexpr int kTaskRunning = 0;
// Any state other than these two is drawn by initList4Content as ready to claim, with the receive
// button shown.
constexpr int kTaskClaimed = 1;

// Reward places in a task row. A reward count outside 1 to 3 leaves the row's places as they were.
constexpr std::size_t kRewardSlots = 3;

// Clock behind the request windows, shared by all instances. Replaced through SetClock, and its
// unit must be that of the window constants it is compared with.
std::int64_t (*sClock)() = &ubxTimerGetUST;

// A server text field up to its end or its first zero.
template <std::size_t N>
std::string Field(const char (&text)[N]) {
    // strnlen stops at the array's size, so a field filled to its last byte without a zero is
    // still read whole: 8 characters in a char[8] give a string of 8.
    return std::string(text, strnlen(text, N));
}

// Hands the event to the GUI manager, or drops it when there is none. The data pointer may be the
// address of a caller's local, as in jumpBehavior, so it must not be kept beyond the call.
void PostGuiEvent(std::int32_t id, std::int32_t* data) {
    if (Talum::GUIManager::self == nullptr) return;
    CommonEvent event(Talum::kEventTypeEntity, id, data, false);
    Talum::GUIManager::self->OnEvent(&event);
}

// A bar's fill: what is done of the target, within the bar (a count past its target fills it, a
// target of 0 or less leaves it empty).
float Ratio(std::int32_t current, std::int32_t target) {
    if (target <= 0) return 0.0f;
    // For example 3 of 4 gives 0.75, 7 of 4 gives 1.75 and is cut to 1, and -2 of 4 is raised to
    // 0.
    return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

}  // namespace

// ---- Jump ----

void MarketingCenterImpl::JumpInfo::SetInfo(int kind, int targetId, const std::string& text) {
    // Maps the server's kind to the type that jumpBehavior tests: kind 2 becomes type 0 with a
    // target, kind 1 becomes type 1 with an address, and kind 0 becomes type 0 with target 0. The
    // field a kind does not use is cleared, so nothing of the previous activity's jump stays
    // behind.
    switch (kind) {
        case 2:
            type = 0;
            target = static_cast<std::uint16_t>(targetId);
            address.clear();
            break;
        case 1:
            type = 1;
            target = 0;
            address = text;
            break;
        case 0:
            type = 0;
            target = 0;
            address.clear();
            break;
        default:
            // An unknown kind keeps the jump set before.
            break;
    }
}

// ---- Life cycle ----

MarketingCenterImpl::MarketingCenterImpl() = default;

// The web handler outlives the page and holds a bare pointer to its listener, so the page
// withdraws itself before it is gone. It does so only while it is still the listener, because
// another page may have registered since.
MarketingCenterImpl::~MarketingCenterImpl() {
    KestrelWebHandler* web = KestrelWebHandler::GetIns();
    if (web->GetListener() == this) web->SetListener(nullptr);
    web->ShowWebView(false);
}

// Passing null brings back the default timer.
void MarketingCenterImpl::SetClock(std::int64_t (*clock)()) { sClock = clock != nullptr ? clock : &ubxTimerGetUST; }

std::uint64_t MarketingCenterImpl::Now() { return static_cast<std::uint64_t>(sClock()); }

// Null when nobody is signed in, so callers check the result before they touch the activities.
MarketingCenter* MarketingCenterImpl::Model() const {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetMarketingCenter() : nullptr;
}

// Accepts an address by what stands before its first "://", whatever the letter case: a scheme
// written "HTTPS" passes, while "ftp", a leading space or a missing "://" fails. Both the embedded
// view and the external jump depend on this test.
bool MarketingCenterImpl::IsWebAddress(const std::string& address) {
    std::string scheme;
    const std::size_t colon = address.find("://");
    if (colon == std::string::npos) return false;
    // The cast to unsigned char is needed because std::tolower has undefined behaviour for
    // negative values, which a plain char above 127 can be.
    for (std::size_t i = 0; i < colon; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    return scheme == "http" || scheme == "https";
}

void MarketingCenterImpl::OnBound() {
    mUi.List_task->mVScrollSoft = false;
    mUi.pan_inBottom->mVScrollSoft = false;
    // The translated texts are fetched once here. ResetControllerHead and showPeriod use the
    // stored copies, so binding has to come before the first show.
    mDateFormat = UIText(kTextDateFormat);
    mTimeFormat = UIText(kTextTimeFormat);
    mDailyTabName = UIText(kTextDailyTab);
    UpdateTaskContent();
}

void MarketingCenterImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events sent by other controls stop here; only the page's own starts requests and resets
    // the selection.
    if (args.mSender != this) return;
    MarketingCenter* center = Model();
    if (center == nullptr) return;

    // 1. The check-all request, at most once per window; it holds back the first three
    // activities' own requests for their windows.
    const std::uint64_t now = Now();
    // The test for now >= mLastCheckAll comes first because the subtraction is unsigned: with a
    // clock that went backwards it would wrap to a huge number. In that case the request is simply
    // sent.
    if (!(now >= mLastCheckAll && now - mLastCheckAll <= kCheckAllWindow)) {
        mLastCheckAll = now;
        GameNetHandler::GetInstance()->ReqMarketCenterCheckAllHead();
        // Emptying both maps lets the activities after the third send their own requests again at
        // once, even if they did so shortly before.
        mFirstViewTimes.clear();
        mRefreshTimes.clear();
        int seeded = 0;
        for (const auto& activity : center->GetActivities()) {
            // The counter is compared before it grows, so the loop seeds at 0, 1 and 2 and leaves
            // on the fourth activity.
            if (seeded++ == 3) break;
            mFirstViewTimes[activity.first.activityId] = now;
            mRefreshTimes[activity.first.activityId] = now;
        }
    }
    // 2. The tabs: refreshed in place while they match the model, else rebuilt.
    if (mTabs.size() == center->GetActivities().size() + 1) {
        // Only the number of tabs was compared, with one added for the daily tab. A tab whose key
        // has left the model keeps its old name and icon here; showItem notices the missing key
        // when that tab is opened and rebuilds the list.
        for (unsigned i = 0; i < mTabs.size(); ++i) {
            synchronizedItemHeadData(mTabs[i]);
            if (ZoGUIListBoxAdvItem* item = mUi.List_Activity->GetItem(i)) initItemHead(item, i);
        }
    } else {
        ResetControllerHead(center);
    }
    // 3. The first tab.
    showItem(0);
}

void MarketingCenterImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    if (args.mSender != this) return;
    // Clearing the selection also hides the web view and forgets the awaited area, so a load that
    // finishes after the page is hidden does not bring the view up.
    hideSubPanel(true);
    mUi.List_Activity->SetHScrollValue(0);
}

void MarketingCenterImpl::UpdateSelf(float seconds) {
    BoundPage::UpdateSelf(seconds);
    // A message box (an error, the not-enough-money prompt) takes the player back to the lobby.
    if (mVisible && PopupGUI::self != nullptr && PopupGUI::self->IsBoxOpen()) Close();
}

// Hides the page, then returns control to whichever host is set: the main window if there is one,
// else the puzzle window. With neither, the page is just hidden.
void MarketingCenterImpl::Close() {
    Hide(true);
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->BackMainWindow();
        mMainWindowComp->SetPanelAnimPlay(true);
        mMainWindowComp->SetShowCommonHeart(true);
    } else if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    }
}

// ---- Tabs ----

void MarketingCenterImpl::ResetControllerHead(MarketingCenter* center) {
    // The items go first, because their user pointers refer to keys of the model that may have
    // changed. With the list empty, the deselection in hideSubPanel has no item to redraw.
    mUi.List_Activity->DelItemAll();
    mTabs.clear();
    hideSubPanel(true);
    if (center == nullptr) return;
    const MarketingCenter::Activities& activities = center->GetActivities();
    mTabs.resize(activities.size() + 1);
    HeadInfo daily;
    daily.name = mDailyTabName;
    // The daily tab is the fourth, or the last when there are fewer than four tabs in all.
    std::size_t p = 0;
    // With 5 activities the order is 0, 1, 2, daily, 3, 4. With 2 it is 0, 1, daily. With exactly
    // 3 the loop ends before the test for the fourth place can succeed, and the daily tab is
    // written after it.
    bool dailyWritten = false;
    for (const auto& activity : activities) {
        if (p == 3 && !dailyWritten) {
            mTabs[p++] = daily;
            dailyWritten = true;
        }
        HeadInfo& tab = mTabs[p++];
        tab.name = activity.second.name;
        tab.icon = activity.second.word;
        tab.redPoint = static_cast<std::uint16_t>(activity.second.status);
        // Borrowed from the model: the address serves as the tab's identity and is valid only
        // while that entry exists.
        tab.key = &activity.first;
    }
    // Here p equals the number of activities, at most 3, which is the last place in mTabs.
    if (!dailyWritten) mTabs[p] = daily;
    // mTabs has to be complete before the items are added, since OnEventListBoxItemShow draws each
    // tab from it.
    mUi.List_Activity->AddItem(0, mTabs.size());
}

void MarketingCenterImpl::synchronizedItemHeadData(HeadInfo& tab) {
    MarketingCenter* center = Model();
    // A null key marks the daily tab, which has no entry in the model and stays as it was built.
    if (center == nullptr || tab.key == nullptr) return;
    for (const auto& activity : center->GetActivities()) {
        if (&activity.first != tab.key) continue;
        tab.name = activity.second.name;
        tab.icon = activity.second.word;
        tab.redPoint = static_cast<std::uint16_t>(activity.second.status);
        return;
    }
}

void MarketingCenterImpl::initItemHead(ZoGUIListBoxAdvItem* item, unsigned index) {
    if (item == nullptr || index >= mTabs.size()) return;
    const HeadInfo& tab = mTabs[index];
    ActivityTabBinder row;
    if (!row.Bind(item)) return;
    SetLabelText(row.lab_text, tab.name);
    // Index 0 is the unselected look. Whoever redraws the selected tab must call activateHeadItem
    // afterwards, as redrawSelectedTab and OnEventListBoxItemShow do.
    row.picc_ActivityLab->SetIndex(0);
    row.picc_ActivityContent->SetIndex(0);
    row.picc_ActivityPic->SetIndex(tab.icon);
    ShowIcon(row.picc_ActivityPic, ActivityTabIcon(static_cast<int>(tab.icon)));
    SetVisibleAtOnce(row.pic_RedPoint, tab.redPoint != 0);
    // The key is how clicks and server replies find the activity again. The const_cast only fits
    // the untyped pointer; every reader here takes it back as a pointer to const.
    item->mUserPointer = const_cast<ClientActivityHeadKey*>(tab.key);
}

void MarketingCenterImpl::activateHeadItem(unsigned index, bool active) {
    // An index past the list is ignored, so callers can pass mSelected without checking it first.
    if (index >= mUi.List_Activity->GetItemCount()) return;
    ZoGUIListBoxAdvItem* item = mUi.List_Activity->GetItem(index);
    ActivityTabBinder row;
    if (item == nullptr || !row.Bind(item)) return;
    const unsigned value = active ? 1 : 0;
    row.picc_ActivityLab->SetIndex(value);
    row.picc_ActivityContent->SetIndex(value);
}

// Returns the item's key through the reference and moves the highlight. The key is null for the
// daily tab and also when there is no such item, so showItem treats both as the daily tab.
void MarketingCenterImpl::clickHeadItem(unsigned index, const ClientActivityHeadKey*& key) {
    key = nullptr;
    ZoGUIListBoxAdvItem* item = mUi.List_Activity->GetItem(index);
    if (item == nullptr) return;
    key = static_cast<const ClientActivityHeadKey*>(item->mUserPointer);
    if (index != mSelected) {
        activateHeadItem(index, true);
        activateHeadItem(mSelected, false);
        // Changed last, because the old value is needed to take the highlight off the previous
        // tab.
        mSelected = index;
    }
}

void MarketingCenterImpl::showItem(unsigned index) {
    // The selection is kept here so that clickHeadItem still knows which tab to unlight.
    hideSubPanel(false);
    const ClientActivityHeadKey* key = nullptr;
    clickHeadItem(index, key);
    MarketingCenter* center = Model();
    if (center == nullptr) return;
    // The daily panel needs no request: UpdateTaskContent has filled its list. The jump and the
    // web area are cleared so nothing from an activity panel remains active.
    if (key == nullptr) {
        ShowControlIf(mUi.pan_bottom6, true, true);
        mShownPanel = mUi.pan_bottom6;
        mShownWebArea = nullptr;
        mShownJumpButton = nullptr;
        mJump = JumpInfo{};
        return;
    }
    for (const auto& activity : center->GetActivities()) {
        if (&activity.first != key) continue;
        // A state other than 0 means there is no body to draw yet. All panels then stay hidden
        // until RefreshSubPanel is called with the content.
        if (activity.second.state != 0) {
            requestPanelData(activity.first, false);
        } else {
            // The stored body is drawn before the refresh is requested, so the player sees it
            // while the answer is on its way.
            displayPanel(activity.first, activity.second);
            requestPanelData(activity.first, true);
        }
        return;
    }
    // Heads replaced behind the page: start again from the model.
    ResetControllerHead(center);
    // This recursion ends after one step: the rebuilt first tab either carries a key taken from
    // the current model or is the daily tab with a null key.
    showItem(0);
}

void MarketingCenterImpl::DisplayDefaultPage(MarketingCenter*) { showItem(0); }

// Callers must have checked that mSelected lies within mTabs. The highlight comes last because
// initItemHead draws the tab as unselected.
void MarketingCenterImpl::redrawSelectedTab() {
    synchronizedItemHeadData(mTabs[mSelected]);
    if (ZoGUIListBoxAdvItem* item = mUi.List_Activity->GetItem(mSelected)) initItemHead(item, mSelected);
    activateHeadItem(mSelected, true);
}

void MarketingCenterImpl::RefreshSubPanel(const ClientActivityHeadKey& key, const ClientActivityContent& content) {
    if (!mVisible || mSelected >= mUi.List_Activity->GetItemCount() || mSelected >= mTabs.size()) return;
    ZoGUIListBoxAdvItem* item = mUi.List_Activity->GetItem(mSelected);
    // Content for a tab the player has since left is not drawn. The comparison is by address, so
    // the caller must pass the model's own key and not a copy of it.
    if (item == nullptr || item->mUserPointer != &key) return;
    redrawSelectedTab();
    displayPanel(key, content);
}

// ---- Requests ----

bool MarketingCenterImpl::isNecessary(std::uint64_t id, std::uint64_t window,
                                      std::map<std::uint64_t, std::uint64_t>& times) {
    // Allows one request per id and window, and records the time when it does. With a window of
    // 10, a request at 100 blocks others up to and including 110, and one at 111 passes.
    const std::uint64_t now = Now();
    const auto found = times.find(id);
    // A clock that went backwards lets the request through.
    if (found != times.end() && now >= found->second && now - found->second <= window) return false;
    // Written only when the request is let through, so refused attempts do not lengthen the wait.
    times[id] = now;
    return true;
}

void MarketingCenterImpl::requestPanelData(const ClientActivityHeadKey& key, bool refresh) {
    // First views and refreshes are timed in separate maps, so having just asked for a body does
    // not block the first refresh of the same activity.
    const bool send = refresh ? isNecessary(key.activityId, kRefreshWindow, mRefreshTimes)
                              : isNecessary(key.activityId, kFirstViewWindow, mFirstViewTimes);
    if (send) GameNetHandler::GetInstance()->ReqMarketCenterActivityValid(&key, refresh);
}

// ---- Panels ----

void MarketingCenterImpl::hideSubPanel(bool unselect) {
    for (ZoGUIPanel* panel :
         {mUi.pan_bottom1, mUi.pan_bottom2, mUi.pan_bottom3, mUi.pan_bottom4, mUi.pan_bottom5, mUi.pan_bottom6}) {
        ShowControlIf(panel, false, true);
    }
    // The highlight is removed while mSelected still names the tab; after the reset that index
    // would be lost.
    if (unselect) {
        activateHeadItem(mSelected, false);
        mSelected = kNoTab;
    }
    mShownPanel = nullptr;
    mShownWebArea = nullptr;
    mShownJumpButton = nullptr;
    ShowControlIf(mUi.pic_Loading, false, true);
    // With no awaited area, OnWebFinishLoaded ignores a page that was requested for the previous
    // tab.
    mWaitingWebArea = nullptr;
    // Points into an activity's body, so it is dropped with the panel; initList4Content then
    // leaves rows alone.
    mShownProgress = nullptr;
    KestrelWebHandler::GetIns()->ShowWebView(false);
}

// Writes value1 into the first date and time pair and value2 into the second. Both are read as
// seconds since the Unix epoch and shown in the device's local time.
void MarketingCenterImpl::showPeriod(const ClientActivityHeadKey& key, ZoGUILabel* date1, ZoGUILabel* time1,
                                     ZoGUILabel* date2, ZoGUILabel* time2) const {
    auto show = [this](std::uint32_t seconds, ZoGUILabel* date, ZoGUILabel* time) {
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm local{};
        // On failure the two labels keep their text. Below, tm_mon counts from 0, so January needs
        // the added 1, while tm_mday already counts from 1.
        if (localtime_r(&t, &local) == nullptr) return;
        // Formatted whole, however long the translated format makes the text.
        SetLabelText(
            date, SafeFormat(mDateFormat, {FormatArg::Integer(local.tm_mon + 1), FormatArg::Integer(local.tm_mday)}));
        SetLabelText(time,
                     SafeFormat(mTimeFormat, {FormatArg::Integer(local.tm_hour), FormatArg::Integer(local.tm_min)}));
    };
    show(key.value1, date1, time1);
    show(key.value2, date2, time2);
}

void MarketingCenterImpl::displayPanel(const ClientActivityHeadKey& key, const ClientActivityContent& content) {
    const PkgCS::ActivityBodyStruct& body = content.body;
    // value2 is both the kind of jump and, for a web activity, the choice between the panel with a
    // button and the one without.
    mJump.SetInfo(body.value2, body.value3, Field(body.text5));
    const std::string caption = Field(body.text6);
    switch (body.value1) {
        case kPanelWeb:
            if (body.value2 == 0) {
                ShowControlIf(mUi.pan_bottom1, true, true);
                mShownPanel = mUi.pan_bottom1;
                mShownWebArea = mUi.pan_bottom1_pic_WebView;
                mShownJumpButton = nullptr;
                // mShownWebArea has to be set before this call, which uses it to position the view
                // and to remember which area is waiting.
                loadWebview(Field(body.text1));
                mJump = JumpInfo{};
            } else {
                ShowControlIf(mUi.pan_bottom2, true, true);
                mShownPanel = mUi.pan_bottom2;
                mShownWebArea = mUi.pan_bottom2_pic_WebView;
                mShownJumpButton = mUi.pan_bottom2_btn_participate;
                SetLabelText(mUi.pan_bottom2_btn_participate_lab_buttonName, caption);
                loadWebview(Field(body.text1));
            }
            break;
        case kPanelText:
            ShowControlIf(mUi.pan_bottom3, true, true);
            mShownPanel = mUi.pan_bottom3;
            mShownWebArea = nullptr;
            mShownJumpButton = mUi.pan_bottom3_btn_participate;
            SetLabelText(mUi.pan_bottom3_btn_participate_lab_buttonName, caption);
            showPeriod(key, mUi.pan_bottom3_lab_date1, mUi.pan_bottom3_lab_time1, mUi.pan_bottom3_lab_date2,
                       mUi.pan_bottom3_lab_time2);
            ZoRichTextHelper::SetRichEditControl(Field(body.text2), mUi.pan_bottom3_lab_content);
            break;
        case kPanelTasks:
            ShowControlIf(mUi.pan_bottom4, true, true);
            mShownPanel = mUi.pan_bottom4;
            mShownWebArea = nullptr;
            mShownJumpButton = mUi.pan_bottom4_btn_participate;
            SetLabelText(mUi.pan_bottom4_btn_participate_lab_buttonName, caption);
            showPeriod(key, mUi.pan_bottom4_lab_date1, mUi.pan_bottom4_lab_time1, mUi.pan_bottom4_lab_date2,
                       mUi.pan_bottom4_lab_time2);
            SetLabelText(mUi.pan_bottom4_lab_content, Field(body.progress.text));
            fillProgressList(&body.progress);
            break;
        case kPanelTitled:
            ShowControlIf(mUi.pan_bottom5, true, true);
            mShownPanel = mUi.pan_bottom5;
            mShownWebArea = nullptr;
            mShownJumpButton = mUi.pan_bottom5_btn_participate;
            SetLabelText(mUi.pan_bottom5_btn_participate_lab_buttonName, caption);
            SetLabelText(mUi.lab_title, Field(body.text3));
            ZoRichTextHelper::SetRichEditControl(Field(body.text4), mUi.pan_inBottom_lab_content);
            break;
        // An unknown kind brings up no panel.
        default:
            break;
    }
}

// ---- Embedded web page ----

bool MarketingCenterImpl::placeWebView() {
    // Moves the web view over the shown area. Returns true only if the rectangle really changed,
    // so false covers both no area and a view already in place.
    if (mShownWebArea == nullptr) return false;
    const ZoVector2& p = mShownWebArea->GetRenderRealPTAbs();
    const ZoVector2 s = mShownWebArea->GetRenderRealScale();
    const ZoVector2 size = mShownWebArea->mRenderSZ.ToReal(mShownWebArea->mAcceptSZLS);
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    const int left = static_cast<int>(p.x);
    const int top = static_cast<int>(p.y);
    // Position and size are cut to whole pixels before scaling. With left 10, width 200 and scale
    // 1.5 the right edge is 10 + 300 = 310.
    const ZoRect rect(left, top, left + static_cast<int>(w * s.x), top + static_cast<int>(h * s.y));
    KestrelWebHandler* web = KestrelWebHandler::GetIns();
    if (rect == web->GetRect()) return false;
    web->SetRect(rect);
    web->OnViewSizeChanged();
    return true;
}

void MarketingCenterImpl::loadWebview(const std::string& address) {
    // An activity without an address shows its panel with neither a web page nor the loading
    // picture.
    if (address.empty()) return;
    if (!IsWebAddress(address)) {
        // Only web pages are shown; the panel stays as after a failed load.
        ubxLog("activity centre: address with a scheme other than http or https not opened");
        OnWebFailedLoaded(0);
        return;
    }
    // The awaited area and the listener are set before the request, so that its result finds both
    // in place.
    mWaitingWebArea = mShownWebArea;
    KestrelWebHandler* web = KestrelWebHandler::GetIns();
    web->SetListener(this);
    placeWebView();
    web->RequstUrl(address);
    ShowControlIf(mUi.pic_Loading, true, true);
}

void MarketingCenterImpl::OnWebFinishLoaded() {
    // Accepts the load only if the page is visible, a player is signed in and the area shown is
    // the one that asked. Otherwise the web view would appear over another tab or over the lobby.
    if (!mVisible || SignedInPlayer() == nullptr || mShownPanel == nullptr || mShownWebArea == nullptr ||
        mShownWebArea != mWaitingWebArea) {
        return;
    }
    ShowControlIf(mUi.pic_Loading, false, true);
    // Placed again because the area may have moved or changed size since the request.
    placeWebView();
    KestrelWebHandler::GetIns()->ShowWebView(true);
    mWaitingWebArea = nullptr;
}

// Clears the waiting state without showing the web view, so the panel remains with its area empty.
// The error code is not used.
void MarketingCenterImpl::OnWebFailedLoaded(int) {
    ShowControlIf(mUi.pic_Loading, false, true);
    mWaitingWebArea = nullptr;
}

void MarketingCenterImpl::OnWebAccessClient(const char* url) {
    if (url == nullptr) return;
    WebRequestProcessor::Instance().AnalysisURL(url);
}

void MarketingCenterImpl::jumpBehavior() {
    if (mJump.type == 0) {
        // Copied into a 32-bit local because the event takes a pointer to a 32-bit integer, while
        // the stored target is 16 bits wide.
        std::int32_t target = mJump.target;
        Close();
        PostGuiEvent(GameEvent_ActivityJump, &target);
    } else if (mJump.type == 1) {
        // The address comes from the activity's body, so the scheme is checked before the platform
        // opens it. Unlike the branch above, this one leaves the page open.
        if (!IsWebAddress(mJump.address)) {
            ubxLog("activity centre: jump address with a scheme other than http or https not opened");
            return;
        }
        if (JqPlatform* platform = JqPlatform::GetInstance()) platform->JqOpenUrl(mJump.address);
    }
}

// ---- Buttons ----

void MarketingCenterImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Close) {
        if (Talum::EntityManager::self != nullptr) {
            Talum::Event sound(Talum::kEventTypeEntity, GameEvent_UiCloseSound);
            sound.mPropagate = true;
            sound.mFlag = true;
            Talum::EntityManager::self->OnEvent(&sound);
        }
        Close();
        return;
    }
    // Each panel has its own jump button, and only that of the panel on display is accepted.
    if (mShownJumpButton != nullptr && sender == mShownJumpButton) {
        jumpBehavior();
        return;
    }
    // The list can find the item that holds a control but showItem needs its index, hence the
    // search. Within the item only btn_changeTab switches tabs.
    if (ZoGUIListBoxAdvItem* clicked = mUi.List_Activity->GetItem(sender)) {
        for (unsigned i = 0; i < mUi.List_Activity->GetItemCount(); ++i) {
            if (mUi.List_Activity->GetItem(i) != clicked) continue;
            ActivityTabBinder tab;
            if (tab.Bind(clicked) && tab.btn_changeTab == sender) {
                showItem(i);
                return;
            }
            break;
        }
    }
    // Both handlers report whether the click was theirs, so the reward check runs only if this was
    // not a quest refresh button.
    if (isTaskRefreshButton(sender)) return;
    isActivityRewardReceive(sender);
}

void MarketingCenterImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    // The event carries the row's control as an integer in mParam2 and its index in mParam1. A
    // control of another type becomes null in the cast, which both row fillers check.
    auto* item = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    const unsigned index = static_cast<unsigned>(args.mParam1);
    if (args.mSender == mUi.List_Activity) {
        if (index < mTabs.size()) initItemHead(item, index);
        // initItemHead has just drawn the tab as unselected, so the selected one must be lit again
        // when it comes into view.
        if (index == mSelected) activateHeadItem(index, true);
    } else if (args.mSender == mUi.List_task) {
        initList4Content(item, index);
    }
}

// ---- Progress tasks ----

namespace {

// What a task's bar says: what is done of the task's count, never more than the count; a task with
// no count (a target of 0 or less) says what is done alone.
std::string TaskProgressText(std::int32_t current, std::int32_t target) {
    // A negative count is shown as 0. With a target of 5, a count of 7 reads as 5 of 5 and a count
    // of -2 as 0 of 5.
    const std::int64_t done = std::max<std::int32_t>(current, 0);
    if (target <= 0) return SafeFormat(UIText(kTextTaskCount), {FormatArg::Integer(done)});
    return SafeFormat(UIText(kTextTaskProgress),
                      {FormatArg::Integer(std::min<std::int64_t>(done, target)), FormatArg::Integer(target)});
}

}  // namespace

void MarketingCenterImpl::fillProgressList(const PkgCS::ProgressBodyStruct* body) {
    mUi.List_task->SetHScrollValue(0);
    mUi.List_task->DelItemAll();
    // Set before the rows are added, because their show events read it. It points into the
    // caller's body and is not copied, so that body must live as long as the list shows it.
    mShownProgress = body;
    if (body != nullptr && body->stepCount > 0) {
        // At most 10 rows are made, the same limit initList4Content checks: 12 steps give 10 rows.
        mUi.List_task->AddItem(0, std::min<unsigned>(body->stepCount, 10));
    }
}

void MarketingCenterImpl::initList4Content(ZoGUIListBoxAdvItem* row, unsigned index) {
    if (row == nullptr || mShownProgress == nullptr || index >= mShownProgress->stepCount || index >= 10) return;
    ActivityTaskRowBinder task;
    if (!task.Bind(row)) return;
    ZoGUIButton* receive = task.btn_receive;
    ZoGUIPicture* finished = task.pic_finished;
    ZoGUILabel* unfinished = task.lab_Unfinished;
    ZoGUIPanel* progressPanel = task.pan_taskprogress;
    ZoGUIProgressBar* bar = task.ProgressBar_task;
    // isActivityRewardReceive disables this button after a claim, so filling the row again makes
    // it usable once more.
    SetControlActive(receive, true);
    SetLabelText(task.lab_task, Field(mShownProgress->steps[index].text));
    const PkgCS::ProgressStateStruct& state = mShownProgress->states[index];
    const std::int32_t current = static_cast<std::int32_t>(state.value3);
    const std::int32_t target = static_cast<std::int32_t>(state.value4);
    // The three branches set the same five controls each time, since the row may still show the
    // look of an earlier state.
    if (state.value2 == kTaskRunning) {
        bar->SetProgress(Ratio(current, target));
        bar->SetTextA(TaskProgressText(current, target));
        SetVisibleAtOnce(progressPanel, true);
        SetVisibleAtOnce(bar, true);
        SetVisibleAtOnce(unfinished, true);
        SetVisibleAtOnce(receive, false);
        SetVisibleAtOnce(finished, false);
    } else if (state.value2 == kTaskClaimed) {
        SetVisibleAtOnce(progressPanel, false);
        SetVisibleAtOnce(bar, false);
        SetVisibleAtOnce(receive, false);
        SetVisibleAtOnce(unfinished, false);
        SetVisibleAtOnce(finished, true);
    } else {
        SetVisibleAtOnce(progressPanel, false);
        SetVisibleAtOnce(bar, false);
        SetVisibleAtOnce(finished, false);
        SetVisibleAtOnce(unfinished, false);
        SetVisibleAtOnce(receive, true);
    }
    const PkgCS::ActivityRewardStruct& rewards = mShownProgress->rewards[index];
    const std::size_t count = rewards.rewardsCount;
    if (count >= 1 && count <= kRewardSlots) {
        for (std::size_t k = 0; k < kRewardSlots; ++k) {
            // With 2 rewards, places 0 and 1 are shown and filled and place 2 is hidden.
            SetVisibleAtOnce(task.pan_task[k], k < count);
            if (k < count) {
                setRewardDetail(rewards.rewards[k], task.lab_RewardAmount[k], task.pic_Pet[k], task.picc_reward[k]);
            }
        }
    }
}

void MarketingCenterImpl::setRewardDetail(const PkgCS::OneRewardStruct& reward, ZoGUILabel* amount,
                                          ZoGUIPicture* petPicture, ZoGUIPictureCondition* rewardPicture) {
    SetLabelText(amount, std::to_string(static_cast<std::int32_t>(reward.rewardCount)));
    const std::uint32_t sub = reward.rewardId;
    // Sets the picture's index, skipping a missing picture or a negative value.
    auto index = [&](long value) {
        if (rewardPicture != nullptr && value >= 0) rewardPicture->SetIndex(static_cast<unsigned long>(value));
    };
    switch (reward.rewardType) {
        case 0:
            index(1);
            break;
        case 1:
            index(2);
            break;
        case 2:
            index(0);
            break;
        case 3:
            index(25);
            break;
        case 4:
            index(26);
            break;
        case 5:
            index(27);
            break;
        case 6:
            // Sub-ids 1 to 5 map to indices 3 to 7, so 3 gives 5. Sub-ids 6 and 7 have indices of
            // their own, and others leave the index unchanged.
            if (sub == 7)
                index(20);
            else if (sub == 6)
                index(19);
            else if (sub >= 1 && sub <= 5)
                index(long(sub) + 2);
            break;
        case 7:
            // Widened to long before the addition; sub-id 4 gives index 11.
            index(long(sub) + 7);
            break;
        // A pet is drawn in its own picture, so this case swaps the two pictures the opposite way
        // from the rest and returns before the common ending.
        case 8: {
            Player* player = SignedInPlayer();
            if (player != nullptr && player->GetPetSystem() != nullptr && petPicture != nullptr) {
                player->GetPetSystem()->SetPicWithPetHeadAvatar(petPicture, static_cast<PetTypeID>(sub));
            }
            ShowControlIf(rewardPicture, false, true);
            ShowControlIf(petPicture, true, true);
            return;
        }
        case 9:
            if (sub == 1)
                index(22);
            else if (sub == 3)
                index(21);
            else if (sub == 5)
                index(24);
            else if (sub == 7)
                index(23);
            break;
        case 10:
            index(18);
            break;
        default:
            // For an unknown type the amount has been written, but both pictures stay as they
            // were.
            return;
    }
    // The reward drawn as what it is, from the icon table; a sub-id it has no icon of keeps the one shown.
    const IconId icon = ActivityRewardIcon(static_cast<int>(reward.rewardType), static_cast<int>(sub));
    if (icon != kNoIcon) ShowIcon(rewardPicture, icon);
    ShowControlIf(rewardPicture, true, true);
    ShowControlIf(petPicture, false, true);
}

// Returns true when the click was on a task's receive button, even if no request follows, so true
// means handled and not claimed.
bool MarketingCenterImpl::isActivityRewardReceive(ZoGUIControl* sender) {
    ZoGUIListBoxAdvItem* clicked = mUi.List_task->GetItem(sender);
    if (clicked == nullptr) return false;
    unsigned row = 0;
    bool found = false;
    for (; row < mUi.List_task->GetItemCount(); ++row) {
        if (mUi.List_task->GetItem(row) != clicked) continue;
        ActivityTaskRowBinder task;
        found = task.Bind(clicked) && task.btn_receive == sender;
        break;
    }
    if (!found) return false;
    ZoGUIListBoxAdvItem* tab = mUi.List_Activity->GetItem(mSelected);
    if (tab == nullptr) return true;
    const auto* key = static_cast<const ClientActivityHeadKey*>(tab->mUserPointer);
    MarketingCenter* center = Model();
    if (center == nullptr) return true;
    // The key is an address in the model, so it is checked against the model before it is sent. If
    // it is no longer valid, the tabs are rebuilt and the first one is opened.
    if (!center->IsValidKey(key)) {
        ResetControllerHead(center);
        showItem(0);
        return true;
    }
    // Disabled before the request goes out, so a second click cannot claim the same reward while
    // the answer is pending.
    SetControlActive(sender, false);
    GameNetHandler::GetInstance()->ReqMarketCenterGetReward(key, static_cast<std::uint16_t>(row));
    return true;
}

void MarketingCenterImpl::ReceiveReward(const ClientActivityHeadKey& key, unsigned short index) {
    if (!mVisible || mSelected >= mUi.List_Activity->GetItemCount() || mSelected >= mTabs.size()) return;
    ZoGUIListBoxAdvItem* tab = mUi.List_Activity->GetItem(mSelected);
    // As in RefreshSubPanel, the reply is applied only if its activity is still selected, compared
    // by address.
    if (tab == nullptr || tab->mUserPointer != &key) return;
    redrawSelectedTab();
    ZoGUIListBoxAdvItem* row = mUi.List_task->GetItem(index);
    ActivityTaskRowBinder task;
    if (row == nullptr || !task.Bind(row)) return;
    // The row is switched to the claimed look in place, which keeps the list's scroll position and
    // lets the stamp's animation play on it.
    SetVisibleAtOnce(task.pan_taskprogress, false);
    SetVisibleAtOnce(task.lab_Unfinished, false);
    SetVisibleAtOnce(task.btn_receive, false);
    ZoGUIPicture* finished = task.pic_finished;
    finished->Show(true);
    // The stamp's animation plays again from its first frame.
    RestartFireAnim(finished, 0);
}

// ---- Daily quests ----

void MarketingCenterImpl::UpdateTaskContent() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // Emptied only once a player is known; without one the list stays as it was.
    mUi.List_Daytask->DelItemAll();
    for (int line = 0; line < 2; ++line) {
        const DailyQuest* quest = player->GetDailyQuest(line);
        // A negative task id means the line has no quest, so it gets no row.
        if (quest == nullptr || quest->mCurTaskId < 0) continue;
        const unsigned long at = mUi.List_Daytask->GetItemCount();
        mUi.List_Daytask->AddItem(at);
        // The item is allocated at once because it is filled right here; OnEventListBoxItemShow
        // does not handle this list.
        mUi.List_Daytask->ItemAllocate(at);
        ZoGUIListBoxAdvItem* item = mUi.List_Daytask->GetItem(at);
        DailyQuestRowBinder row;
        if (item == nullptr || !row.Bind(item)) continue;
        row.ProgressBar_task->SetProgress(Ratio(quest->mProgress, quest->mTarget));
        // The text is not limited as the bar is: 7 of 5 shows a full bar with "7/5".
        row.ProgressBar_task->SetTextA(std::to_string(quest->mProgress) + "/" + std::to_string(quest->mTarget));
        SetLabelText(row.lab_RewardAmount, std::to_string(quest->mCurRewardAmount));
        row.picc_RewardPicture->SetIndex(static_cast<unsigned long>(quest->mCurRewardKind));
        ShowIcon(row.picc_RewardPicture, DailyQuestRewardIcon(quest->mCurRewardKind));
        SetLabelText(row.lab_task, quest->mCurTaskText);
        SetLabelText(row.lab_Price, std::to_string(quest->mCurTaskWord));
        // This index also stores which line the row belongs to. isTaskRefreshButton reads it back
        // to choose the quest, so it must stay equal to the line number.
        row.picc_moduel->SetIndex(static_cast<unsigned long>(quest->mLine));
    }
    const bool empty = mUi.List_Daytask->GetItemCount() == 0;
    ShowControlIf(mUi.List_Daytask, !empty, true);
    ShowControlIf(mUi.pan_TaskFinish, empty, true);
}

void MarketingCenterImpl::EnableRefreshButton(bool enable) {
    for (unsigned i = 0; i < mUi.List_Daytask->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* item = mUi.List_Daytask->GetItem(i);
        DailyQuestRowBinder row;
        if (item != nullptr && row.Bind(item)) SetControlActive(row.btn_Refresh, enable);
    }
}

bool MarketingCenterImpl::isTaskRefreshButton(ZoGUIControl* sender) {
    ZoGUIListBoxAdvItem* clicked = mUi.List_Daytask->GetItem(sender);
    DailyQuestRowBinder row;
    if (clicked == nullptr || !row.Bind(clicked) || row.btn_Refresh != sender) return false;
    refreshTask(static_cast<int>(row.picc_moduel->mIndex));
    return true;
}

void MarketingCenterImpl::refreshTask(int kind) {
    Player* player = SignedInPlayer();
    int cost = 0;
    if (player != nullptr) {
        const DailyQuest* quest = player->GetDailyQuest(kind == 0 ? 0 : 1);
        // Without a player or a quest the cost is 0, so the gold check does not stop the request.
        cost = quest != nullptr ? quest->mCurTaskWord : 0;
    }
    const std::uint32_t gold = player != nullptr ? player->GetGold() : GameNetHandlerUtil::GetEmptyGold();
    // Both sides are widened to 64 bits because gold is unsigned and cost is signed: compared
    // directly, a cost of -1 would count as 4294967295. Gold equal to the cost is enough.
    if (static_cast<std::int64_t>(gold) < static_cast<std::int64_t>(cost)) {
        PostGuiEvent(GameEvent_NotEnoughGold, nullptr);
        return;
    }
    // All rows are locked before the request, so no second change can be asked for from this list
    // while one is under way.
    EnableRefreshButton(false);
    GameNetHandler::GetInstance()->ReqChangeTask(kind);
}

}  // namespace VeyGame
