/*
 * Fills a mailbox page with two lists, one of other players' mails and one of system mails, and
 * sends the requests that open them. The lists are copies taken from the signed-in player's mail
 * system; controllers call the refresh and Recv methods when those mails change. A rebuild clears
 * a list and adds bare rows, and the item-show events then fill the rows one by one. Closing runs
 * from the close button through the frame's hide animation to HideMailWnd, which hands control to
 * the attached lobby or level map. The loading count, the summary flag and the current tab
 * together decide whether the empty-mailbox state may show.
 */
#include "MailBoxWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "LevelWorldPageHost.h"
#include "LobbyAction.h"
#include "LobbyPageHost.h"
#include "MailUserDataBlock.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "SafeFormat.h"
#include "Services/MailService.h"
#include "SignedInPlayer.h"
#include "SystemMailVisual.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoColor.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUITab.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kSystemMailType = 1;
constexpr std::int64_t kDay = 86400;
// The tip needs more than this many mails: 20 leave it hidden, 21 show it.
constexpr std::int32_t kTipAbove = 20;
// Counted in whole elapsed days, so a mail reaches it 345600 seconds after its send time.
constexpr std::int32_t kOldMailDays = 4;
constexpr int kOpenHearts = 2;

// Null while nobody is signed in, so callers test the result before use.
MailSystem* Mails() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetMailSystem() : nullptr;
}

std::int64_t ServerNow() {
    Player* player = SignedInPlayer();
    return player != nullptr ? static_cast<std::int64_t>(player->GetServerMoniTime()) : 0;
}

// Builds a fresh vector on each call, empty without a mail system. Code that runs for each row
// shown goes through HeartRows instead.
std::vector<CSMailListInfoEx> HeartMails() {
    std::vector<CSMailListInfoEx> out;
    if (MailSystem* mails = Mails()) mails->GetMailInfoVecExclude(out, kSystemMailType);
    return out;
}

// Splits the time in the device's time zone. localtime_r writes into the caller's own struct, not
// into a shared static one.
std::tm LocalParts(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

// A field filled to its full size may have no terminator, so the length is bounded by the field's
// size.
std::string Text(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// A list's row at list position k when it shows an index, else null.
template <class F>
void ForShownRows(ZoGUIListBoxCol* list, F each) {
    if (list == nullptr) return;
    for (unsigned long k = 0; k < list->GetItemCount(); ++k) {
        ZoGUIListBoxAdvItem* row = list->GetItem(k);
        if (row != nullptr && row->GetIndex() >= 0 && row->mVisible) each(row);
    }
}

// A row counts as shown when it is a visible row object and its index also lies in the list's view
// range. A null list leaves shown false, and the && then stops before the list is dereferenced.
bool IndexShown(ZoGUIListBoxCol* list, long index) {
    bool shown = false;
    ForShownRows(list, [&](ZoGUIListBoxAdvItem* row) { shown = shown || row->GetIndex() == index; });
    return shown && index >= list->GetViewStart() && index <= list->GetViewFinal();
}

}  // namespace

const ZoRTTI MailBoxWnd::sRTTI("MailBoxWnd", &VeyWindow::sRTTI);

// Both comparisons are strict, as std::sort requires: two mails of equal type and send time are
// neither before the other, and their order is unspecified.
bool MailDateCompare(const MailShowInfo& a, const MailShowInfo& b) {
    if (a.mail.mailType != b.mail.mailType) return a.mail.mailType < b.mail.mailType;
    return a.mail.value2 > b.mail.value2;
}

// The summary and detail popups are given slots that point at this page. They are dropped here so
// that a later answer does not reach a destroyed object.
MailBoxWnd::~MailBoxWnd() {
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// ---- Loading ----

void MailBoxWnd::OnBound() {
    // Must be set before rows are added: OnEventListBoxItemShow fills only rows that cast to
    // SystemMailVisual.
    mUi.ListCol_SysMail->mItemCreator = &SystemMailVisual::CreateItem;
    SetCurTab(mCurTab);
}

// ---- Lists ----

void MailBoxWnd::RefreshMailListInfo() {
    // Taken first whatever the tab, because the choice of tab below depends on whether system mail
    // is held.
    RefreshSystemMailInfoVec();
    if (IsHeartMailEmpty() && !IsSystemMailEmpty()) {
        SetCurTab(1);
        SetVisibleAtOnce(mUi.MailBoxTabPage1, false);
        SetVisibleAtOnce(mUi.MailBoxTabPage2, true);
        // Called directly because a tab page that was already visible sends no show event. The
        // rebuild starts by deleting the rows, so a second run does not double them.
        RefreshSystemMailListInfo();
    } else if (mCurTab == 1) {
        RefreshSystemMailListInfo();
    } else {
        RefreshHeartMailListInfo();
    }
}

// Without a mail system the copy is left empty and both flags keep their values.
void MailBoxWnd::RefreshSystemMailInfoVec() {
    mSystemMails.clear();
    if (MailSystem* mails = Mails()) {
        mails->GetMailInfoVec(mSystemMails, kSystemMailType);
        mSystemMailsValid = true;
        mSystemMailsDirty = false;
    }
}

bool MailBoxWnd::IsHeartMailEmpty() const { return HeartMails().empty(); }

bool MailBoxWnd::IsSystemMailEmpty() {
    if (!mSystemMailsValid || mSystemMailsDirty) RefreshSystemMailInfoVec();
    return mSystemMails.empty();
}

// True as soon as one held mail, of either tab, is old enough: at 345599 seconds the division
// gives 3 and the mail does not count, at 345600 it gives 4 and it does.
bool MailBoxWnd::CalAllMailElapse() const {
    MailSystem* mails = Mails();
    if (mails == nullptr) return false;
    const std::int64_t now = ServerNow();
    for (const CSMailListInfoEx& mail : mails->GetMails()) {
        if ((now - static_cast<std::int64_t>(mail.value2)) / kDay >= kOldMailDays) return true;
    }
    return false;
}

void MailBoxWnd::RefreshHeartMailListInfo() {
    // Both resets come before the rows are added: Render then fits the new names again, and the
    // rows' show events read a freshly sorted cache.
    mNameFitPasses = 0;
    mSortedValid = false;
    mUi.ListCol_Mail->DelItemAll();
    const std::int32_t count = static_cast<std::int32_t>(HeartMails().size());
    HideControl(mUi.pan_Tips);
    if (count > kTipAbove || CalAllMailElapse()) ShowControlIf(mUi.pan_Tips, true);
    if (count >= 1) {
        // 73 mails give 50 rows; the others come up in a later rebuild once earlier ones are gone.
        mUi.ListCol_Mail->AddItem(0, static_cast<unsigned long>(std::min(count, kMostRows)));
        ControlNoMail(false);
    } else if (!mSummaryShown) {
        ControlNoMail(true);
    }
}

void MailBoxWnd::RefreshSystemMailListInfo() {
    mUi.ListCol_SysMail->DelItemAll();
    // Must run before the size is read, since this call refills the copy when it is missing or
    // dirty.
    const bool none = IsSystemMailEmpty();
    const std::int32_t count = static_cast<std::int32_t>(mSystemMails.size());
    HideControl(mUi.pan_Tips);
    if (count > kTipAbove || CalAllMailElapse()) ShowControlIf(mUi.pan_Tips, true);
    if (none) {
        ControlNoMail(true);
        return;
    }
    mUi.ListCol_SysMail->AddItem(0, static_cast<unsigned long>(std::min(count, kMostRows)));
    ControlNoMail(false);
}

void MailBoxWnd::ControlNoMail(bool none) {
    // While a list is on its way the page cannot tell it is empty: the loading mark shows alone,
    // and the end of the loading looks again (ShowMailLoading).
    const bool empty = none && mLoadingCount == 0;
    ShowControlIf(mUi.btn_ReceiveAll, !none);
    ShowControlIf(mUi.lab_nomail1, empty);
    // The second line speaks of hearts: it belongs to the heart tab.
    ShowControlIf(mUi.lab_nomail2, empty && mCurTab == 0);
    ShowControlIf(mUi.pic_Aninomail, empty);
    if (empty) RestartFireAnim(mUi.pic_Aninomail, 0);
    // The first line of the switch above shows the button for either tab, so the system tab has to
    // hide it again afterwards.
    if (mCurTab == 1) HideControl(mUi.btn_ReceiveAll);
}

// An arrow tells that the list goes on in that direction. With 10 rows and indices 3 to 7 in view,
// rows 0 and 9 are both out of sight and both arrows show.
void MailBoxWnd::UpdateArrow(ZoGUIListBoxCol* list) {
    if (list == nullptr) return;
    const long count = static_cast<long>(list->GetItemCount());
    SetVisibleAtOnce(mUi.pic_UpArrow, count >= 1 && !IndexShown(list, 0));
    if (count >= 1) SetVisibleAtOnce(mUi.pic_DownArrow, !IndexShown(list, count - 1));
}

// Leaves mCurTab alone: the shown page's show event reaches OnEventShow, which sets the tab and
// rebuilds its list.
void MailBoxWnd::SwitchTab(std::uint8_t tab) {
    SetVisibleAtOnce(tab == 0 ? static_cast<ZoGUIControl*>(mUi.MailBoxTabPage2) : mUi.MailBoxTabPage1, false);
    ZoGUIControl* shown = tab == 0 ? static_cast<ZoGUIControl*>(mUi.MailBoxTabPage1) : mUi.MailBoxTabPage2;
    if (shown->mVisible) {
        // Already shown: the show event would not come, so rebuild as it would.
        ZoGUIEventArgs again(shown, 0, 0);
        OnEventShow(again);
    } else {
        SetVisibleAtOnce(shown, true);
    }
}

// Changes the stored tab and the two tab faces. Showing the matching page and filling its list is
// left to the caller.
void MailBoxWnd::SetCurTab(std::uint8_t tab) {
    mCurTab = tab;
    mUi.picc_HeartTab->SetIndex(tab == 0 ? kTabChosen : kTabNotChosen);
    mUi.picc_SystemTab->SetIndex(tab == 1 ? kTabChosen : kTabNotChosen);
}

void MailBoxWnd::OnEventShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventShow(args);
    if (args.mSender == mUi.MailBoxTabPage1) {
        SetCurTab(0);
        RefreshHeartMailListInfo();
    } else if (args.mSender == mUi.MailBoxTabPage2) {
        SetCurTab(1);
        RefreshSystemMailInfoVec();
        RefreshSystemMailListInfo();
    }
    // Brought forward on every show event handled here, so the common head bar lies above the page
    // just shown.
    if (PanelCenter::self != nullptr) {
        if (ZoGUIControl* bar = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true)) {
            bar->BringToFront();
            bar->Show(true);
        }
    }
}

std::vector<MailShowInfo> MailBoxWnd::SortedHeartMails() const {
    std::vector<MailShowInfo> rows;
    const std::int64_t now = ServerNow();
    for (const CSMailListInfoEx& mail : HeartMails()) {
        MailShowInfo info;
        info.mail = mail;
        // Whole 24-hour periods, not calendar days: a mail sent 180000 seconds ago gets 2.
        info.days = static_cast<std::int32_t>((now - static_cast<std::int64_t>(mail.value2)) / kDay);
        rows.push_back(info);
    }
    std::sort(rows.begin(), rows.end(), MailDateCompare);
    // Needs the sorted order, since each row is compared with the one before it: day counts 0, 0,
    // 1, 3 give the flags 1, 0, 1, 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].firstOfDay = i == 0 || rows[i].days != rows[i - 1].days ? 1 : 0;
    return rows;
}

// The returned reference is to the cache and holds until the next refill. The count compared
// covers system mails too; a change that leaves it equal is noticed only through mSortedValid,
// which RefreshHeartMailListInfo clears.
const std::vector<MailShowInfo>& MailBoxWnd::HeartRows() {
    MailSystem* mails = Mails();
    const std::size_t count = mails != nullptr ? mails->GetMails().size() : 0;
    // Sorting every held mail for each row shown made scrolling a long list dear.
    if (!mSortedValid || count != mSortedFromCount) {
        mSortedHearts = SortedHeartMails();
        mSortedFromCount = count;
        mSortedValid = true;
    }
    return mSortedHearts;
}

void MailBoxWnd::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventListBoxItemShow(args);
    // The event carries the row's index in its first parameter and the row's pointer in its
    // second. The cast can give null, which both branches below check for.
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    const int index = static_cast<int>(args.mParam1);
    if (args.mSender == mUi.ListCol_Mail) {
        HeartMailListItemShow(row, index);
    } else if (args.mSender == mUi.ListCol_SysMail) {
        UpdateArrow(mUi.ListCol_SysMail);
        auto* visual = ZoDynamicCast<SystemMailVisual>(row);
        if (visual == nullptr) return;
        // RecvSystemMailConfirm marks the copy dirty without rebuilding the list, so a row
        // scrolled into view may be the first to need the new copy.
        if (!mSystemMailsValid || mSystemMailsDirty) RefreshSystemMailInfoVec();
        // The copy may have shrunk since the rebuild: such a row is not filled.
        if (index >= 0 && static_cast<std::size_t>(index) < mSystemMails.size())
            visual->InitVisual(mSystemMails[index]);
    }
}

// Fills a row that may have shown another mail before, so every look set for one sender has to be
// reset for the next. The arrows are updated first, even when the row itself cannot be filled.
void MailBoxWnd::HeartMailListItemShow(ZoGUIListBoxAdvItem* row, int index) {
    UpdateArrow(mUi.ListCol_Mail);
    const std::vector<MailShowInfo>& rows = HeartRows();
    if (rows.empty() || row == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    const PkgCS::CSMailListInfo& mail = rows[static_cast<std::size_t>(index)].mail;
    const std::string sender = Text(mail.senderOpenId, sizeof mail.senderOpenId);
    MailHeartRowBinder shown;
    if (!shown.Bind(row)) return;
    // PressHeartRow reads the mail's id back from this text.
    row->mUserText = std::to_string(mail.mailId);
    if (mUi.piccon_BtnBG->mRenderDataList.size() >= 2) {
        // The two looks are plain faces: both keep the button's own tint (its style's colour, which
        // its caption reads on), as a reused row's second fill does.
        const auto& looks = mUi.piccon_BtnBG->mRenderDataList;
        std::vector<ZoGUIFrameRefWrap>& back = shown.btn_MailBtn->mBackFrames;
        // Read before back is replaced below, because the tint is taken from the frame being
        // overwritten.
        const ZoColor tint = back.empty() ? ZoColor::White : back.front().mColor;
        back = {ZoGUIFrameRefWrap(looks[0].mFrame, tint)};
        shown.btn_MailBtn->mDownFrames = {ZoGUIFrameRefWrap(looks[1].mFrame, tint)};
    }
    // Image_CallBack finds the rows of a sender by this text.
    shown.btn_MailBtn->mUserText = sender;
    PkgCS::MailUserData data;
    data.construct();
    // Data shorter than 5 bytes is not tried, and an unpack result of 0 means success. Nothing in
    // data is used unless this holds.
    const bool unpacked =
        mail.userDataLength >= 5 && PkgCS::MailUserDataBlock::unpack(mail.userData, mail.userDataLength, &data) == 0;
    shown.lab_lefttime->SetTextA(GetMailDateWords(ServerNow(), mail.value2));
    shown.lab_lefttime->Show(false);
    // Clears the landlord icon and border a reused row may still carry; the landlord step below
    // puts them back where they apply.
    HideControl(shown.pic_RichIcon);
    ShowControlIf(shown.picc_bordercover, true);
    shown.picc_bordercover->SetIndex(0);
    HideControl(shown.pic_SystemPic);
    auto landlord = [&] {
        ShowControlIf(shown.pic_RichIcon, true);
        shown.picc_bordercover->SetIndex(1);
    };
    Player* player = SignedInPlayer();
    LocalPlayerInfo* known = player != nullptr ? player->GetPlayerBaseInfoByUin(sender) : nullptr;
    std::string head;
    // A sender with a local record is drawn from that record. Otherwise a mail whose data has type
    // 2 brings its own display block: title as name, content as picture address, a nonzero value2
    // as landlord mark. With neither, the row's texts are blanked and no picture is asked for.
    if (known != nullptr) {
        if (player->IsLandLord(player->GetOtherPvpData(*known)) != 0) landlord();
        FitLabelText(shown.lab_NameText, known->name);
        head = PlayerUrlUtil::GetPlayerUrl(known->headUrl, known->IsNpc(), false);
    } else if (unpacked && data.mailType == 2) {
        const PkgCS::MailClientDisplayData& display = data.content.MailClientDisplayData;
        FitLabelText(shown.lab_NameText, Text(display.title, sizeof display.title));
        head = PlayerUrlUtil::GetPlayerUrl(Text(display.content, sizeof display.content), false, false);
        if (display.value2 != 0) landlord();
    } else {
        shown.lab_NameText->SetTextA("");
        shown.lab_ItemText->SetTextA("");
        return;
    }
    // value3 is read as the expiry time, while value2 is the send time used for sorting and dates.
    shown.lab_ItemText->SetTextA(GetMailItemTimeWords(ServerNow(), mail.value3));
    // The sender goes along as the key and no row pointer is kept, since by the time the picture
    // arrives the row may belong to another mail.
    if (UserImageMgr* avatars = UserImageMgr::self) avatars->SetContent(&MailBoxWnd::Image_CallBack, sender, head);
}

// Static, so it finds the page again through the panel centre and does nothing when the page is
// gone. Several rows can share a sender, and each of them gets the picture.
void MailBoxWnd::Image_CallBack(const char* key, int) {
    auto* page = PanelCenter::self != nullptr
                     ? ZoDynamicCast<MailBoxWnd>(PanelCenter::self->GetPanel(PanelType_MailBox, false))
                     : nullptr;
    if (page == nullptr || key == nullptr || UserImageMgr::self == nullptr) return;
    ForShownRows(page->mUi.ListCol_Mail, [&](ZoGUIListBoxAdvItem* row) {
        MailHeartRowBinder shown;
        if (!shown.Bind(row) || shown.btn_MailBtn->mUserText != key) return;
        UserImageMgr::self->setPic(key, shown.pic_User, shown.pic_Defaule);
    });
}

void MailBoxWnd::Render() {
    VeyWindow::Render();
    // The count starts at 0 with each heart rebuild, which gives four frames of fitting. Frames
    // spent on the system tab do not use them up.
    if (mCurTab != 0 || mNameFitPasses > 3) return;
    // Label widths settle only after layout: fit the names again in the first frames.
    ForShownRows(mUi.ListCol_Mail, [&](ZoGUIListBoxAdvItem* row) {
        MailHeartRowBinder shown;
        if (shown.Bind(row)) FitLabelText(shown.lab_NameText, shown.lab_NameText->GetTextA());
    });
    ++mNameFitPasses;
}

// ---- Texts ----

std::string MailBoxWnd::GetMailDateWords(std::int64_t now, std::int64_t sent) {
    // Whole 24-hour periods: a mail sent 46 hours ago gives 1 and reads as yesterday.
    const std::int64_t days = (now - sent) / kDay;
    if (days == 2) return UIText(kTextTwoDaysAgo);
    if (days == 1) return UIText(kTextYesterday);
    const std::tm then = LocalParts(sent);
    // Less than 24 hours can still cross midnight: sent at 23:00 and read at 01:00 gives 0 days
    // but different dates, so it reads as yesterday.
    if (days == 0) return LocalParts(now).tm_mday == then.tm_mday ? UIText(kTextToday) : UIText(kTextYesterday);
    // tm_mon counts from 0, so March is stored as 2 and printed as 3.
    return std::to_string(then.tm_mon + 1) + UIText(kTextMonth) + std::to_string(then.tm_mday) + UIText(kTextDay);
}

std::string MailBoxWnd::GetMailItemTimeWords(std::int64_t now, std::int64_t when) {
    // Seconds left, rounded down to one unit: 3540 gives 59 minutes, 5400 gives 1 hour and 200000
    // gives 2 days.
    const std::int64_t d = when - now;
    std::string word;
    if (d > -kDay && d < kDay) {
        word = d < 3600 ? std::to_string(d / 60) + UIText(kTextMinutesSuffix)
                        : std::to_string(d / 3600) + UIText(kTextHoursSuffix);
    } else if (d >= kDay) {
        word = std::to_string(d / kDay) + UIText(kTextDaysSuffix);
    }
    std::string out = SafeFormat(UIText(kTextLeft), {FormatArg::Text(word)});
    if (out.size() > 255) out.resize(255);
    return out;
}

// ---- Loading ----

void MailBoxWnd::ShowMailLoading(bool show) {
    if (show) {
        // Only the first wait changes the controls. Two waits begun and one ended leave the count
        // at 1, and the mark stays until the second ends.
        if (++mLoadingCount == 1) {
            ShowControlIf(mUi.pic_Loading, true);
            ShowControlIf(mUi.lab_Loadingtip, true);
            SetControlActive(mUi.ListCol_Mail, false);
            SetControlActive(mUi.btn_ReceiveAll, false);
            for (ZoGUIControl* empty :
                 std::initializer_list<ZoGUIControl*>{mUi.lab_nomail1, mUi.lab_nomail2, mUi.pic_Aninomail})
                HideControl(empty);
        }
        return;
    }
    // The test keeps an end without a matching start, as after ClearLoading, from driving the
    // count below zero.
    if (mLoadingCount > 0) {
        --mLoadingCount;
        if (mLoadingCount >= 1) return;
    }
    // Must come before ControlNoMail, which shows the empty state only at a loading count of 0.
    ClearLoading();
    // The empty state waited for the lists: the shown tab's is known now.
    const bool none = mCurTab == 1 ? IsSystemMailEmpty() : IsHeartMailEmpty() && !mSummaryShown;
    if (none) ControlNoMail(true);
}

void MailBoxWnd::ClearLoading() {
    HideControl(mUi.pic_Loading);
    HideControl(mUi.lab_Loadingtip);
    SetControlActive(mUi.ListCol_Mail, true);
    SetControlActive(mUi.btn_ReceiveAll, true);
    mLoadingCount = 0;
}

// ---- Opening and closing ----

void MailBoxWnd::OnShow(ZoGUIEventArgs& args) {
    VeyWindow::OnShow(args);
    if (args.mSender != this) return;
    ShowControlIf(mUi.DerivedPanel, true, true);
    mUi.pan_Setting->SetShowAnimPlay();
}

void MailBoxWnd::OnHide(ZoGUIEventArgs& args) {
    VeyWindow::OnHide(args);
    // The click handler disables this button so that a second press cannot start the close again
    // during the animation; it is made usable here for the next opening.
    if (args.mSender == this) SetControlActive(mUi.btn_Closed, true);
}

// Without animation the page is just hidden: HideMailWnd does not run, so no controller is called
// and mShowType stays as it is.
void MailBoxWnd::HideMailBox(bool play) {
    if (!play) {
        Hide(false);
        return;
    }
    ShowControlIf(mUi.DerivedPanel, false, true);
    mUi.pan_Setting->SetHideAnimPlay();
}

void MailBoxWnd::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // The frame's animation end matters only for a hide, and only while the page is still visible:
    // a direct HideMailBox(false) may have hidden it in the meantime.
    if (args.mSender == mUi.pan_Setting && anim != nullptr && anim->mEventID == ZoGUIEvent_Hide && mVisible)
        HideMailWnd();
}

// Goes back or on to the shop through one controller, the lobby first and the level map only when
// there is no lobby. Other values of mShowType just close the page.
void MailBoxWnd::HideMailWnd() {
    Hide(true);
    const std::int32_t showType = mShowType;
    if (showType == 0) {
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->BackMainWindow();
            mMainWindowComp->SetPanelAnimPlay(true);
        } else if (mPuzzleWindowComp != nullptr) {
            mPuzzleWindowComp->RollBack();
        }
    } else if (showType >= 3 && showType <= 5) {
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->OnlyForShowBuy(showType);
        } else if (mPuzzleWindowComp != nullptr) {
            // The level map takes a window type instead of a tab number: 3, 4 and 5 become 19, 20
            // and 21.
            mPuzzleWindowComp->EnterBuyShop(static_cast<WndType>(showType + 16), true);
        }
    }
    ControlNoMail(false);
    // Cleared so that the next plain close goes back instead of opening the shop again.
    mShowType = 0;
    if (mMainWindowComp != nullptr) mMainWindowComp->SetShowType(kLobbyActionNone);
}

// ---- Clicks ----

void MailBoxWnd::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Closed) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        SetControlActive(mUi.btn_Closed, false);
        HideMailBox(true);
    } else if (sender == mUi.btn_ReceiveAll) {
        ReceiveAll();
    } else if (sender == mUi.btn_ConfirmReceiveItem) {
        ShowMainPanel();
    } else if (sender == mUi.btn_HeartTab) {
        SwitchTab(0);
    } else if (sender == mUi.btn_SystemTab) {
        SwitchTab(1);
    } else if (mUi.ListCol_Mail->WasDescendant(sender)) {
        if (auto* button = ZoDynamicCast<ZoGUIButton>(sender)) PressHeartRow(button);
    }
}

void MailBoxWnd::PressHeartRow(ZoGUIButton* button) {
    SetControlActive(button, false);
    PostPetEntityEvent(GameEvent_GiveHeartSound);
    ZoGUIControl* row = button->mParent;
    // The id comes from the text stored at the row's fill. Without a parent row it is 0, and the
    // lookup below decides whether such a mail is held.
    const std::uint64_t id = row != nullptr ? std::strtoull(row->mUserText.c_str(), nullptr, 10) : 0;
    MailSystem* mails = Mails();
    if (mails != nullptr && mails->GetMailInfo(id) != nullptr) {
        // One request per mail until ResetButtonState empties the list. A repeated press sends
        // nothing and leaves its button inactive.
        if (std::find(mPressedMailIds.begin(), mPressedMailIds.end(), id) != mPressedMailIds.end()) return;
        HubMail(PanelType_MailBox)->ReqOpenMail({id}, kOpenHearts);
        mPressedMailIds.push_back(id);
    }
    SetControlActive(button, true);
}

void MailBoxWnd::ReceiveAll() {
    PostPetEntityEvent(GameEvent_GiveHeartSound);
    // Stays set from the first press until ResetButtonState, so a second press plays the sound but
    // sends no further batches.
    if (mReceiveAllBusy) return;
    if (Mails() != nullptr) {
        // Only the heart tab offers it, so only its mails go: a system mail's gift is taken from its
        // own row, after the checks that the player can hold it.
        const std::vector<CSMailListInfoEx> held = HeartMails();
        mOpenedTotal = 0;
        // With 120 mails held this sends batches of 50, 50 and 20, the last one cut short by the i
        // < held.size() test.
        for (std::size_t start = 0; start < held.size(); start += kOpenBatch) {
            std::vector<std::uint64_t> ids;
            for (std::size_t i = start; i < held.size() && i < start + kOpenBatch; ++i) ids.push_back(held[i].mailId);
            // Raised before the request goes out, because RecvAllMailConfirm ignores a reply that
            // finds nothing pending.
            mPendingOpenCount = std::max(0, mPendingOpenCount + static_cast<std::int32_t>(ids.size()));
            HubMail(PanelType_MailBox)->ReqOpenMail(ids, kOpenHearts);
        }
    }
    mReceiveAllBusy = true;
}

// ---- Receive-all summary ----

void MailBoxWnd::RecvAllMailConfirm(int opened) {
    // Replies that come while no receive-all is pending, such as those to a single row's press,
    // get no summary. For 120 pending mails, replies of 50, 50 and 20 leave 70, 20 and 0, and the
    // last one opens the summary with a total of 120.
    if (mPendingOpenCount < 1) return;
    mPendingOpenCount = std::max(0, mPendingOpenCount - opened);
    mOpenedTotal += std::max(0, opened);
    if (mPendingOpenCount > 0) return;
    // The summary counts every reply of the receive-all, not only the one that completed it.
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->ShowMessage(
            kMessageTypePopUpQu, {SafeFormat(UIText(kTextOpenedAll), {FormatArg::Integer(mOpenedTotal)})},
            kMessageButtonOk, new ZoMemberSlot2<MailBoxWnd, int, void*>(this, &MailBoxWnd::RecvAllMailCallBack));
    }
    mOpenedTotal = 0;
    mSummaryShown = true;
}

void MailBoxWnd::RecvAllMailCallBack(int, void*) {
    mSummaryShown = false;
    ControlNoMail(true);
}

// Drops the running total and takes 1000 off the pending count, stopping at 0: 120 pending become
// 0, and replies arriving after that are ignored.
void MailBoxWnd::ResetRecvAllMailConfirm() {
    mSummaryShown = false;
    mPendingOpenCount = std::max(0, mPendingOpenCount - 1000);
    mOpenedTotal = 0;
}

// Allows a new receive-all and lets mails already pressed be requested again.
void MailBoxWnd::ResetButtonState() {
    mReceiveAllBusy = false;
    mPressedMailIds.clear();
}

// ---- System mail ----

void MailBoxWnd::ShowMailDetail(const CSMailListInfoEx& mail, std::uint64_t mask, const std::string& title,
                                const std::string& content) {
    // Copied before the box opens, so the answer acts on the mail that was displayed even if the
    // list has been rebuilt since.
    mDetailMail = mail;
    mDetailMask = mask;
    if (PopupGUI::self == nullptr) return;
    PopupGUI::self->ShowMessage(kMessageTypeSysMailDetail, {content, title}, mask != 0 ? 18 : 19, 3,
                                new ZoMemberSlot2<MailBoxWnd, int, void*>(this, &MailBoxWnd::MailDetailInfoConfirm));
}

void MailBoxWnd::MailDetailInfoConfirm(int button, void*) {
    if (button != 0) return;
    // The mask kept from ShowMailDetail chooses the action: 0 means there is nothing to take and
    // the mail is deleted, otherwise its attachment is requested unless the type is unknown.
    if (mDetailMask == 0) {
        SystemMailVisual::DeleteMail(mDetailMail);
    } else if (!SystemMailVisual::IsUnknownMailType(mDetailMail, mDetailMask)) {
        SystemMailVisual::GetAccessory(mDetailMail, mDetailMask);
    }
}

void MailBoxWnd::RecvSystemMailConfirm(int kind, int type, int id, int count) {
    // Makes the next reader of the system mails fetch them again; the list itself is not rebuilt
    // here.
    mSystemMailsDirty = true;
    ShowMailReceiveMessageBox(kind, type, id, count);
}

void MailBoxWnd::RewardIndices(int type, int id, int& picture, int& name) {
    static constexpr int kProps[] = {3, 4, 5, 6, 7, 19, 20};
    switch (type) {
        case 0:
            picture = 2;
            name = 2;
            return;
        case 1:
            picture = 1;
            name = 1;
            return;
        case 3:
            // The table is indexed by id after the range check: id 5 gives picture 19, while id 7
            // or a negative id gives 0.
            picture = id >= 0 && id <= 6 ? kProps[id] : 0;
            name = 3;
            return;
        case 8:
            picture = 0;
            name = 0;
            return;
        case 24:
            picture = id + 7;
            name = 4;
            return;
        case 27:
            picture = 18;
            name = 6;
            return;
        case 41:
            // Tested in this order, so the fixed ids 1 and 3 win over the two that depend on
            // s_DiamondCheck.
            picture = id == 1                                 ? 22
                      : id == 3                               ? 21
                      : id == MatchSystem::s_DiamondCheck     ? 24
                      : id == MatchSystem::s_DiamondCheck + 2 ? 23
                                                              : 0;
            name = 7;
            return;
        default:
            picture = -1;
            name = -1;
            return;
    }
}

void MailBoxWnd::ShowMailReceiveMessageBox(int kind, int type, int id, int count) {
    // The main panel takes no input while the receipt lies over it; ShowMainPanel undoes this and
    // the next two steps when the receipt is confirmed.
    SetControlActive(mUi.MainPanel, false);
    SetVisibleAtOnce(mUi.pic_CoverBG, true);
    SetVisibleAtOnce(mUi.MailReceiveTipPanel, true);
    mUi.MailReceiveTipPanel->SetShowAnimPlay();
    // The pet head with its tip line and the item picture with its name panel share the receipt,
    // so showing one side hides the other.
    auto itemShown = [&](bool item) {
        ShowControlIf(mUi.pic_PetHead, !item);
        ShowControlIf(mUi.ItemPictureCondition, item);
        SetVisibleAtOnce(mUi.pan_RewardItem, item);
        SetVisibleAtOnce(mUi.lab_PetItemTips, !item);
    };
    auto setIndices = [&](int picture, int name) {
        mUi.ItemPictureCondition->SetIndex(static_cast<unsigned long>(picture));
        mUi.labc_RewardItemName->SetIndex(static_cast<unsigned long>(name));
    };
    // Kind 3 has a fixed picture and name, kind 2 reads type as a pet type, and kind 0 looks both
    // indices up by type and id. Any other kind keeps the receipt's previous look and changes only
    // the number.
    if (kind == 3) {
        itemShown(true);
        setIndices(17, 5);
    } else if (kind == 2) {
        itemShown(false);
        Player* player = SignedInPlayer();
        if (player != nullptr && player->GetPetSystem() != nullptr)
            player->GetPetSystem()->SetPicWithPetHeadAvatar(mUi.pic_PetHead, static_cast<PetTypeID>(type));
    } else if (kind == 0) {
        itemShown(true);
        int picture = -1;
        int name = -1;
        RewardIndices(type, id, picture, name);
        setIndices(picture, name);
    }
    // The attachment drawn as what it is, from the icon table; a pet shows its head instead.
    if (kind == 0 || kind == 3) ShowIcon(mUi.ItemPictureCondition, MailReceiptIcon(kind, type, id));
    mUi.lab_RewardItemNum->SetTextA(std::to_string(count));
}

void MailBoxWnd::ShowMainPanel() {
    SetControlActive(mUi.MainPanel, true);
    SetVisibleAtOnce(mUi.pic_CoverBG, false);
    SetVisibleAtOnce(mUi.MailReceiveTipPanel, false);
}

}  // namespace VeyGame
