/*
 * Runs a mailbox page with a heart tab and a system tab, both fed from the signed-in player's
 * MailSystem. A refresh only sets how many rows a list has; each row is filled later, when the
 * list reports it shown, from the sorted heart cache or the copy of the system mails. Presses send
 * open requests, and counters follow the replies until a receive-all can be summed up. Closing
 * runs in stages: the panel's hide animation, its end event, then the return to the page's owner.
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
#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "MailUserDataBlock.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "PuzzleWindowComp.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "SystemMailVisual.h"
#include "UIText.h"
#include "UserImageMgr.h"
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

// Mails of this type go to the system tab; HeartMails takes all the others.
constexpr std::uint32_t kSystemMailType = 1;
constexpr std::int64_t kDay = 86400;
// The tips panel appears above this count, so from the 21st mail on, or earlier when a mail is old
// enough for CalAllMailElapse.
constexpr std::int32_t kTipAbove = 20;
constexpr std::int32_t kOldMailDays = 4;
constexpr int kOpenHearts = 2;

constexpr std::int32_t kTextToday = 100026;
constexpr std::int32_t kTextYesterday = 100027;
constexpr std::int32_t kTextTwoDaysAgo = 100028;
constexpr std::int32_t kTextMonth = 100029;
constexpr std::int32_t kTextDay = 100030;
constexpr std::int32_t kTextHoursLeft = 100033;
constexpr std::int32_t kTextMinutesLeft = 100034;
constexpr std::int32_t kTextDaysLeft = 100051;
constexpr std::int32_t kTextLeft = 100060;
constexpr std::int32_t kTextOpenedAll = 100132;

// Null when nobody is signed in, so callers test the result before using it.
MailSystem* Mails() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetMailSystem() : nullptr;
}

std::int64_t ServerNow() {
    Player* player = SignedInPlayer();
    return player != nullptr ? static_cast<std::int64_t>(player->GetServerMoniTime()) : 0;
}

// Builds a fresh copy at each call and returns an empty one without a mail system.
std::vector<CSMailListInfoEx> HeartMails() {
    std::vector<CSMailListInfoEx> out;
    if (MailSystem* mails = Mails()) mails->GetMailInfoVecExclude(out, kSystemMailType);
    return out;
}

// Splits the time in the device's time zone, so the day words follow the player's own calendar.
std::tm LocalParts(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

// The field need not end in a zero: strnlen stops at its size, so a full 4-byte field "abcd" gives
// four characters.
std::string Text(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// A list's row at list position k when it shows an index, else null.
template <class F>
void ForShownRows(ZoGUIListBoxCol* list, F each) {
    if (list == nullptr) return;
    for (unsigned long k = 0; k < list->GetItemCount(); ++k) {
        ZoGUIListBoxAdvItem* row = list->GetItem(k);
        // Rows without an index and hidden rows are passed over, so the callback can use the row
        // without testing it for null.
        if (row != nullptr && row->GetIndex() >= 0 && row->mVisible) each(row);
    }
}

bool IndexShown(ZoGUIListBoxCol* list, long index) {
    bool shown = false;
    ForShownRows(list, [&](ZoGUIListBoxAdvItem* row) { shown = shown || row->GetIndex() == index; });
    // A null list visits no row, so shown stays false and the test ends before the list is used. A
    // row must be both present and within the view range to count.
    return shown && index >= list->GetViewStart() && index <= list->GetViewFinal();
}

}  // namespace

const ZoRTTI MailBoxWnd::sRTTI("MailBoxWnd", &MailBoxWindowUI::sRTTI);

// Lower mail types come first and, within a type, the later value2. Types and times 3/900, 2/100,
// 2/300 sort to 2/300, 2/100, 3/900. Equal mails compare false both ways, as std::sort requires.
bool MailDateCompare(const MailShowInfo& a, const MailShowInfo& b) {
    if (a.mail.mailType != b.mail.mailType) return a.mail.mailType < b.mail.mailType;
    return a.mail.value2 > b.mail.value2;
}

MailBoxWnd::~MailBoxWnd() {
    // The message boxes opened here hold slots bound to this page; without this call, a button
    // pressed later could run a method on a destroyed object.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// ---- Loading ----

void MailBoxWnd::OnLoadChildren(ZoGUIEventArgs& args) {
    MailBoxWindowUI::OnLoadChildren(args);
    m_DerivedPanel = FindControl<ZoGUIPanel>(this, "DerivedPanel");
    m_MainPanel = FindControl<ZoGUIPanel>(this, "MainPanel");
    m_pan_Setting = FindControl<ZoGUIPanel>(this, "pan_Setting");
    m_MailBoxTabPage1 = FindControl<ZoGUITabPage>(this, "MailBoxTabPage1");
    m_MailBoxTabPage2 = FindControl<ZoGUITabPage>(this, "MailBoxTabPage2");
    m_ListCol_Mail = FindControl<ZoGUIListBoxCol>(this, "ListCol_Mail");
    m_ListCol_SysMail = FindControl<ZoGUIListBoxCol>(this, "ListCol_SysMail");
    m_piccon_BtnBG = FindControl<ZoGUIPictureCondition>(this, "piccon_BtnBG");
    m_btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
    m_btn_ReceiveAll = FindControl<ZoGUIButton>(this, "btn_ReceiveAll");
    m_btn_HeartTab = FindControl<ZoGUIButton>(this, "btn_HeartTab");
    m_btn_SystemTab = FindControl<ZoGUIButton>(this, "btn_SystemTab");
    m_lab_nomail1 = FindControl<ZoGUILabel>(this, "lab_nomail1");
    m_lab_nomail2 = FindControl<ZoGUILabel>(this, "lab_nomail2");
    m_pic_UpArrow = FindControl<ZoGUIPicture>(this, "pic_UpArrow");
    m_pic_DownArrow = FindControl<ZoGUIPicture>(this, "pic_DownArrow");
    m_pic_Aninomail = FindControl<ZoGUIPicture>(this, "pic_Aninomail");
    m_pan_Tips = FindControl<ZoGUIPanel>(this, "pan_Tips");
    m_pic_Loading = FindControl<ZoGUIPicture>(this, "pic_Loading");
    m_lab_Loadingtip = FindControl<ZoGUILabel>(this, "lab_Loadingtip");
    m_MailReceiveTipPanel = FindControl<ZoGUIPanel>(this, "MailReceiveTipPanel");
    m_pan_RewardItem = FindControl<ZoGUIPanel>(this, "pan_RewardItem");
    m_ItemPictureCondition = FindControl<ZoGUIPictureCondition>(this, "ItemPictureCondition");
    m_labc_RewardItemName = FindControl<ZoGUILabelCondition>(this, "labc_RewardItemName");
    m_lab_PetItemTips = FindControl<ZoGUILabel>(this, "lab_PetItemTips");
    m_pic_PetHead = FindControl<ZoGUIPicture>(this, "pic_PetHead");
    m_btn_ConfirmReceiveItem = FindControl<ZoGUIButton>(this, "btn_ConfirmReceiveItem");
    m_lab_RewardItemNum = FindControl<ZoGUILabel>(this, "lab_RewardItemNum");
    m_pic_CoverBG = FindControl<ZoGUIPicture>(this, "pic_CoverBG");
    // Starts hidden; OnShow brings it in with its show animation.
    HideControl(m_pan_Setting);
    HideControl(m_btn_ReceiveAll);
    HideControl(m_pan_Tips);
    SetVisibleAtOnce(m_pic_CoverBG, false);
    // The system list must make its rows as SystemMailVisual, because OnEventListBoxItemShow
    // leaves a row of another type unfilled.
    if (m_ListCol_SysMail != nullptr) m_ListCol_SysMail->mItemCreator = &SystemMailVisual::CreateItem;
}

// ---- Lists ----

void MailBoxWnd::RefreshMailListInfo() {
    // Comes first so that the emptiness test below judges the current mails and not an older copy.
    RefreshSystemMailInfoVec();
    // With only system mails to show, the page moves to the system tab by itself, whichever tab
    // was open.
    if (IsHeartMailEmpty() && !IsSystemMailEmpty()) {
        mCurTab = 1;
        SetVisibleAtOnce(m_MailBoxTabPage1, false);
        SetVisibleAtOnce(m_MailBoxTabPage2, true);
        // If the tab page was already visible no show event comes to rebuild the list, so it is
        // done here.
        RefreshSystemMailListInfo();
    } else if (mCurTab == 1) {
        RefreshSystemMailListInfo();
    } else {
        RefreshHeartMailListInfo();
    }
}

void MailBoxWnd::RefreshSystemMailInfoVec() {
    // Without a mail system the copy ends up empty and the flags stay as they were, so a copy
    // marked stale is tried again at its next use.
    mSystemMails.clear();
    if (MailSystem* mails = Mails()) {
        mails->GetMailInfoVec(mSystemMails, kSystemMailType);
        mSystemMailsValid = true;
        mSystemMailsDirty = false;
    }
}

bool MailBoxWnd::IsHeartMailEmpty() const { return HeartMails().empty(); }

bool MailBoxWnd::IsSystemMailEmpty() {
    // The copy is renewed on demand, so asking whether it is empty can replace mSystemMails.
    if (!mSystemMailsValid || mSystemMailsDirty) RefreshSystemMailInfoVec();
    return mSystemMails.empty();
}

// True as soon as one held mail has reached the age limit, not when all have. It looks at the
// mails of both tabs.
bool MailBoxWnd::CalAllMailElapse() const {
    MailSystem* mails = Mails();
    if (mails == nullptr) return false;
    const std::int64_t now = ServerNow();
    for (const CSMailListInfoEx& mail : mails->GetMails()) {
        // Whole days of 86400 seconds count: a mail 345600 seconds old gives 4 and passes, one
        // second less gives 3 and does not.
        if ((now - static_cast<std::int64_t>(mail.value2)) / kDay >= kOldMailDays) return true;
    }
    return false;
}

void MailBoxWnd::RefreshHeartMailListInfo() {
    // Lets Render fit the names of the new rows again.
    mNameFitPasses = 0;
    // Forces a new sort at the next row shown, even if the number of mails is unchanged.
    mSortedValid = false;
    if (m_ListCol_Mail != nullptr) m_ListCol_Mail->DelItemAll();
    const std::int32_t count = static_cast<std::int32_t>(HeartMails().size());
    HideControl(m_pan_Tips);
    if (count > kTipAbove || CalAllMailElapse()) ShowControlIf(m_pan_Tips, true);
    if (count >= 1) {
        // Adds rows without content, at most kMostRows of them; HeartMailListItemShow fills each
        // one when the list shows it.
        if (m_ListCol_Mail != nullptr)
            m_ListCol_Mail->AddItem(0, static_cast<unsigned long>(std::min(count, kMostRows)));
        ControlNoMail(false);
    } else if (!mSummaryShown) {
        // While the receive-all summary is up the empty marks wait; RecvAllMailCallBack shows them
        // when the box is answered.
        ControlNoMail(true);
    }
}

void MailBoxWnd::RefreshSystemMailListInfo() {
    if (m_ListCol_SysMail != nullptr) m_ListCol_SysMail->DelItemAll();
    // Must run before the size is read, since this call may renew the copy that the size is taken
    // from.
    const bool none = IsSystemMailEmpty();
    const std::int32_t count = static_cast<std::int32_t>(mSystemMails.size());
    HideControl(m_pan_Tips);
    if (count > kTipAbove || CalAllMailElapse()) ShowControlIf(m_pan_Tips, true);
    if (none) {
        ControlNoMail(true);
        return;
    }
    if (m_ListCol_SysMail != nullptr)
        m_ListCol_SysMail->AddItem(0, static_cast<unsigned long>(std::min(count, kMostRows)));
    ControlNoMail(false);
}

void MailBoxWnd::ControlNoMail(bool none) {
    // While a list is on its way the page cannot tell it is empty: the loading mark shows alone,
    // and the end of the loading looks again (ShowMailLoading).
    const bool empty = none && mLoadingCount == 0;
    ShowControlIf(m_btn_ReceiveAll, !none);
    ShowControlIf(m_lab_nomail1, empty);
    // The second line speaks of hearts: it belongs to the heart tab.
    ShowControlIf(m_lab_nomail2, empty && mCurTab == 0);
    ShowControlIf(m_pic_Aninomail, empty);
    if (empty) RestartFireAnim(m_pic_Aninomail, 0);
    // Receive-all belongs to the heart tab, so the system tab takes back what the first line of
    // the marks decided.
    if (mCurTab == 1) HideControl(m_btn_ReceiveAll);
}

void MailBoxWnd::UpdateArrow(ZoGUIListBoxCol* list) {
    if (list == nullptr) return;
    const long count = static_cast<long>(list->GetItemCount());
    // The up arrow means that the first row is out of view, the down arrow that the last one is.
    // With 10 rows and rows 3 to 6 in view, both show.
    SetVisibleAtOnce(m_pic_UpArrow, count >= 1 && !IndexShown(list, 0));
    if (count >= 1) SetVisibleAtOnce(m_pic_DownArrow, !IndexShown(list, count - 1));
}

// Leaves mCurTab alone: OnEventShow sets it when the wanted page reports that it is shown.
void MailBoxWnd::SwitchTab(std::uint8_t tab) {
    SetVisibleAtOnce(tab == 0 ? static_cast<ZoGUIControl*>(m_MailBoxTabPage2) : m_MailBoxTabPage1, false);
    ZoGUIControl* shown = tab == 0 ? static_cast<ZoGUIControl*>(m_MailBoxTabPage1) : m_MailBoxTabPage2;
    if (shown != nullptr && shown->mVisible) {
        // Already shown: the show event would not come, so rebuild as it would.
        ZoGUIEventArgs again(shown, 0, 0);
        OnEventShow(again);
    } else {
        SetVisibleAtOnce(shown, true);
    }
}

void MailBoxWnd::OnEventShow(ZoGUIEventArgs& args) {
    MailBoxWindowUI::OnEventShow(args);
    // The null test matters: an event without a sender would otherwise match a tab page that was
    // not found.
    if (args.mSender == m_MailBoxTabPage1 && m_MailBoxTabPage1 != nullptr) {
        mCurTab = 0;
        RefreshHeartMailListInfo();
    } else if (args.mSender == m_MailBoxTabPage2 && m_MailBoxTabPage2 != nullptr) {
        mCurTab = 1;
        // The system copy is renewed at each showing of the tab, while the heart rows are sorted
        // only when one is needed.
        RefreshSystemMailInfoVec();
        RefreshSystemMailListInfo();
    }
    if (PanelCenter::self != nullptr) {
        // Runs for every show event that gets here, whoever sent it, so the common head bar stays
        // above what has just appeared.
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
        // Counts full 24-hour spans and not calendar days: a mail sent 30 hours ago gives 1.
        info.days = static_cast<std::int32_t>((now - static_cast<std::int64_t>(mail.value2)) / kDay);
        rows.push_back(info);
    }
    std::sort(rows.begin(), rows.end(), MailDateCompare);
    // Needs the sorted order, as each row is compared with the one before it: days of 0, 0, 1 give
    // marks of 1, 0, 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].firstOfDay = i == 0 || rows[i].days != rows[i - 1].days ? 1 : 0;
    return rows;
}

// The cache is renewed when it was marked invalid or the number of held mails changed. A change
// that leaves the number equal goes unseen, so code that makes one must clear mSortedValid, as
// RefreshHeartMailListInfo does.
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
    MailBoxWindowUI::OnEventListBoxItemShow(args);
    // The event carries the row as a pointer in mParam2 and its list index in mParam1.
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    const int index = static_cast<int>(args.mParam1);
    if (args.mSender == m_ListCol_Mail && m_ListCol_Mail != nullptr) {
        HeartMailListItemShow(row, index);
    } else if (args.mSender == m_ListCol_SysMail && m_ListCol_SysMail != nullptr) {
        UpdateArrow(m_ListCol_SysMail);
        auto* visual = ZoDynamicCast<SystemMailVisual>(row);
        if (visual == nullptr) return;
        if (!mSystemMailsValid || mSystemMailsDirty) RefreshSystemMailInfoVec();
        // The copy may have shrunk since the rebuild: such a row is not filled.
        if (index >= 0 && static_cast<std::size_t>(index) < mSystemMails.size())
            visual->InitVisual(mSystemMails[index]);
    }
}

void MailBoxWnd::HeartMailListItemShow(ZoGUIListBoxAdvItem* row, int index) {
    // Done before the row is checked, so the arrows follow the scrolling even when the row cannot
    // be filled.
    UpdateArrow(m_ListCol_Mail);
    const std::vector<MailShowInfo>& rows = HeartRows();
    // The mails may have become fewer since the rows were added; a row beyond the end is left as
    // it is.
    if (rows.empty() || row == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    const PkgCS::CSMailListInfo& mail = rows[static_cast<std::size_t>(index)].mail;
    const std::string sender = Text(mail.senderOpenId, sizeof mail.senderOpenId);
    // The row keeps its mail id as text, and PressHeartRow turns it back into a number to know
    // which mail to open.
    row->mUserText = std::to_string(mail.mailId);
    if (auto* button = FindControl<ZoGUIButton>(row, "btn_MailBtn")) {
        // The picture condition serves as a store of looks: entry 0 is the button's normal
        // background and entry 1 its pressed one. With fewer than two entries the button keeps its
        // own frames.
        if (m_piccon_BtnBG != nullptr && m_piccon_BtnBG->mRenderDataList.size() >= 2) {
            const auto& looks = m_piccon_BtnBG->mRenderDataList;
            button->mBackFrames = {ZoGUIFrameRefWrap(looks[0].mFrame, looks[0].mColor)};
            button->mDownFrames = {ZoGUIFrameRefWrap(looks[1].mFrame, looks[1].mColor)};
        }
        // Image_CallBack finds the rows that wait for a picture by this sender id.
        button->mUserText = sender;
    }
    PkgCS::MailUserData data;
    data.construct();
    // Data under five bytes is not unpacked at all. When this is false, the code below does not
    // read the display data.
    const bool unpacked =
        mail.userDataLength >= 5 && PkgCS::MailUserDataBlock::unpack(mail.userData, mail.userDataLength, &data) == 0;
    auto* date = FindControl<ZoGUILabel>(row, "lab_lefttime");
    if (date != nullptr) {
        date->SetTextA(GetMailDateWords(ServerNow(), mail.value2));
        date->Show(false);
    }
    auto* rich = FindControl<ZoGUIPicture>(row, "pic_RichIcon");
    auto* border = FindControl<ZoGUIPictureCondition>(row, "picc_bordercover");
    // Back to the plain look first: if the row is filled again for another mail, the icon and
    // border of a landlord must not stay on it.
    HideControl(rich);
    ShowControlIf(border, true);
    if (border != nullptr) border->SetIndex(0);
    HideControl(FindControl<ZoGUIPicture>(row, "pic_SystemPic"));
    auto* name = FindControl<ZoGUILabel>(row, "lab_NameText");
    auto* left = FindControl<ZoGUILabel>(row, "lab_ItemText");
    auto landlord = [&] {
        ShowControlIf(rich, true);
        if (border != nullptr) border->SetIndex(1);
    };
    Player* player = SignedInPlayer();
    // A sender the player knows supplies name and picture from the local record. Otherwise the
    // display data inside the mail is used, and if that is missing too the row gets empty texts
    // and no picture request.
    LocalPlayerInfo* known = player != nullptr ? player->GetPlayerBaseInfoByUin(sender) : nullptr;
    std::string head;
    if (known != nullptr) {
        if (player->IsLandLord(player->GetOtherPvpData(*known)) != 0) landlord();
        FitLabelText(name, known->name);
        head = PlayerUrlUtil::GetPlayerUrl(known->headUrl, known->IsNpc(), false);
    } else if (unpacked && data.mailType == 2) {
        const PkgCS::MailClientDisplayData& display = data.content.MailClientDisplayData;
        FitLabelText(name, Text(display.title, sizeof display.title));
        head = PlayerUrlUtil::GetPlayerUrl(Text(display.content, sizeof display.content), false, false);
        if (display.value2 != 0) landlord();
    } else {
        if (name != nullptr) name->SetTextA("");
        if (left != nullptr) left->SetTextA("");
        return;
    }
    // value3 is the time the mail runs out, so the words tell how long is left.
    if (left != nullptr) left->SetTextA(GetMailItemTimeWords(ServerNow(), mail.value3));
    // The picture may arrive later; Image_CallBack then puts it into the rows that carry the same
    // sender id.
    if (UserImageMgr* avatars = UserImageMgr::self) avatars->SetContent(&MailBoxWnd::Image_CallBack, sender, head);
}

// Being static, it has no page to rely on and looks the mailbox up again, because the page can be
// gone by the time a picture arrives. Several rows from one sender all get the picture.
void MailBoxWnd::Image_CallBack(const char* key, int) {
    auto* page = PanelCenter::self != nullptr
                     ? ZoDynamicCast<MailBoxWnd>(PanelCenter::self->GetPanel(PanelType_MailBox, false))
                     : nullptr;
    if (page == nullptr || page->m_ListCol_Mail == nullptr || key == nullptr || UserImageMgr::self == nullptr) return;
    ForShownRows(page->m_ListCol_Mail, [&](ZoGUIListBoxAdvItem* row) {
        auto* button = FindControl<ZoGUIButton>(row, "btn_MailBtn");
        if (button == nullptr || button->mUserText != key) return;
        UserImageMgr::self->setPic(key, FindControl<ZoGUIRemotePicture>(row, "pic_User"),
                                   FindControl<ZoGUIPicture>(row, "pic_Defaule"));
    });
}

void MailBoxWnd::Render() {
    MailBoxWindowUI::Render();
    // Passes 0 to 3 make four frames of fitting after each rebuild of the heart list. Frames spent
    // on the system tab do not count.
    if (mCurTab != 0 || mNameFitPasses > 3) return;
    // Label widths settle only after layout: fit the names again in the first frames.
    ForShownRows(m_ListCol_Mail, [&](ZoGUIListBoxAdvItem* row) {
        auto* name = FindControl<ZoGUILabel>(row, "lab_NameText");
        if (name != nullptr) FitLabelText(name, name->GetTextA());
    });
    ++mNameFitPasses;
}

// ---- Texts ----

std::string MailBoxWnd::GetMailDateWords(std::int64_t now, std::int64_t sent) {
    // Whole 24-hour spans: 50 hours give 2.
    const std::int64_t days = (now - sent) / kDay;
    if (days == 2) return UIText(kTextTwoDaysAgo);
    if (days == 1) return UIText(kTextYesterday);
    const std::tm then = LocalParts(sent);
    // Less than 24 hours can still cross midnight: a mail sent at 23:00 and read at 01:00 has 0
    // days but another day of the month, so it reads as yesterday.
    if (days == 0) return LocalParts(now).tm_mday == then.tm_mday ? UIText(kTextToday) : UIText(kTextYesterday);
    // tm_mon counts from 0, so March is 2 and needs the 1 added.
    return std::to_string(then.tm_mon + 1) + UIText(kTextMonth) + std::to_string(then.tm_mday) + UIText(kTextDay);
}

std::string MailBoxWnd::GetMailItemTimeWords(std::int64_t now, std::int64_t when) {
    const std::int64_t d = when - now;
    std::string word;
    if (d > -kDay && d < kDay) {
        // Whole units, rounded down: 1800 seconds left give 30 minutes and 5400 give 1 hour. From
        // a full day on the branch below takes over, where 172800 give 2 days.
        word = d < 3600 ? std::to_string(d / 60) + UIText(kTextMinutesLeft)
                        : std::to_string(d / 3600) + UIText(kTextHoursLeft);
    } else if (d >= kDay) {
        word = std::to_string(d / kDay) + UIText(kTextDaysLeft);
    }
    std::string out = SafeFormat(UIText(kTextLeft), {FormatArg::Text(word)});
    // Caps the result at 255 bytes.
    if (out.size() > 255) out.resize(255);
    return out;
}

// ---- Loading ----

void MailBoxWnd::ShowMailLoading(bool show) {
    if (show) {
        // Loads nest: after two calls with true, the first false lowers the count to 1 and leaves
        // the mark up, and the second ends it. The controls are switched only by the first call.
        if (++mLoadingCount == 1) {
            ShowControlIf(m_pic_Loading, true);
            ShowControlIf(m_lab_Loadingtip, true);
            SetControlActive(m_ListCol_Mail, false);
            SetControlActive(m_btn_ReceiveAll, false);
            for (ZoGUIControl* empty :
                 std::initializer_list<ZoGUIControl*>{m_lab_nomail1, m_lab_nomail2, m_pic_Aninomail})
                HideControl(empty);
        }
        return;
    }
    // A false without a matching true cannot push the count below zero; it goes on to clear the
    // mark.
    if (mLoadingCount > 0) {
        --mLoadingCount;
        if (mLoadingCount >= 1) return;
    }
    // Must come before ControlNoMail, which shows the empty marks only when the loading count is
    // 0.
    ClearLoading();
    // The empty state waited for the lists: the shown tab's is known now.
    const bool none = mCurTab == 1 ? IsSystemMailEmpty() : IsHeartMailEmpty() && !mSummaryShown;
    if (none) ControlNoMail(true);
}

// Ends the loading state whatever the count is, dropping loads that are still open.
void MailBoxWnd::ClearLoading() {
    HideControl(m_pic_Loading);
    HideControl(m_lab_Loadingtip);
    SetControlActive(m_ListCol_Mail, true);
    SetControlActive(m_btn_ReceiveAll, true);
    mLoadingCount = 0;
}

// ---- Opening and closing ----

void MailBoxWnd::OnShow(ZoGUIEventArgs& args) {
    MailBoxWindowUI::OnShow(args);
    if (args.mSender != this) return;
    ShowControlIf(m_DerivedPanel, true, true);
    if (m_pan_Setting != nullptr) m_pan_Setting->SetShowAnimPlay();
}

void MailBoxWnd::OnHide(ZoGUIEventArgs& args) {
    MailBoxWindowUI::OnHide(args);
    // Undoes the lock that a press on the close button set, so the page can be closed again at its
    // next opening.
    if (args.mSender == this) SetControlActive(m_btn_Closed, true);
}

// With play, the page stays up while the panel's hide animation runs, and OnEventAnimStop finishes
// the closing. Without it the page just hides: HideMailWnd does not run, so the owner is not told
// and mShowType keeps its value.
void MailBoxWnd::HideMailBox(bool play) {
    if (!play) {
        Hide(false);
        return;
    }
    ShowControlIf(m_DerivedPanel, false, true);
    if (m_pan_Setting != nullptr) {
        m_pan_Setting->SetHideAnimPlay();
    } else {
        // With no panel there is no animation end to wait for, so the closing is finished at once.
        HideMailWnd();
    }
}

void MailBoxWnd::OnEventAnimStop(ZoGUIEventArgs& args) {
    MailBoxWindowUI::OnEventAnimStop(args);
    // Only the animation kind of event arguments tells which animation ended. The tests below let
    // through the hide animation of this one panel, and only while the page is still visible.
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (args.mSender == m_pan_Setting && m_pan_Setting != nullptr && anim != nullptr &&
        anim->mEventID == ZoGUIEvent_Hide && mVisible)
        HideMailWnd();
}

void MailBoxWnd::HideMailWnd() {
    Hide(true);
    const std::int32_t showType = mShowType;
    // The show type says where to go after closing: 0 returns to the owner, 3 to 5 open a buying
    // page, and other values do nothing more. The main window is preferred when both owners are
    // set.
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
            // The shop takes the type moved up by 16, so 3, 4 and 5 become 19, 20 and 21.
            mPuzzleWindowComp->EnterBuyShop(static_cast<WndType>(showType + 16), true);
        }
    }
    // Puts the empty marks away and the type back to 0, so the next opening does not start from
    // this one's state.
    ControlNoMail(false);
    mShowType = 0;
    if (mMainWindowComp != nullptr) mMainWindowComp->SetShowType(0);
}

// ---- Clicks ----

void MailBoxWnd::OnEventButtonClick(ZoGUIEventArgs& args) {
    MailBoxWindowUI::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_Closed) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // Locked until OnHide, so a second press during the animation cannot start the closing
        // again.
        SetControlActive(m_btn_Closed, false);
        HideMailBox(true);
    } else if (sender == m_btn_ReceiveAll) {
        ReceiveAll();
    } else if (sender == m_btn_ConfirmReceiveItem) {
        ShowMainPanel();
    } else if (sender == m_btn_HeartTab) {
        SwitchTab(0);
    } else if (sender == m_btn_SystemTab) {
        SwitchTab(1);
    } else if (m_ListCol_Mail != nullptr && m_ListCol_Mail->WasDescendant(sender)) {
        if (auto* button = ZoDynamicCast<ZoGUIButton>(sender)) PressHeartRow(button);
    }
}

void MailBoxWnd::PressHeartRow(ZoGUIButton* button) {
    SetControlActive(button, false);
    PostPetEntityEvent(GameEvent_GiveHeartSound);
    ZoGUIControl* row = button->mParent;
    // Reads back the id that HeartMailListItemShow stored on the row; a button without a parent
    // gives 0.
    const std::uint64_t id = row != nullptr ? std::strtoull(row->mUserText.c_str(), nullptr, 10) : 0;
    MailSystem* mails = Mails();
    if (mails != nullptr && mails->GetMailInfo(id) != nullptr) {
        // This mail has been asked for already: no second request goes out, and the button stays
        // locked.
        if (std::find(mPressedMailIds.begin(), mPressedMailIds.end(), id) != mPressedMailIds.end()) return;
        // A named object, so that it lives until the request below has been made.
        const PageAsking asking(PanelType_MailBox);
        GameNetHandler::GetInstance()->ReqOpenMail({id}, kOpenHearts);
        mPressedMailIds.push_back(id);
    }
    SetControlActive(button, true);
}

void MailBoxWnd::ReceiveAll() {
    PostPetEntityEvent(GameEvent_GiveHeartSound);
    // One receive-all at a time: the flag stays set until ResetButtonState.
    if (mReceiveAllBusy) return;
    MailSystem* mails = Mails();
    if (mails != nullptr) {
        const std::vector<CSMailListInfoEx>& held = mails->GetMails();
        mOpenedTotal = 0;
        // Sends the ids in groups of at most kOpenBatch. If that were 20, 45 mails would go out as
        // 20, 20 and 5.
        for (std::size_t start = 0; start < held.size(); start += kOpenBatch) {
            std::vector<std::uint64_t> ids;
            for (std::size_t i = start; i < held.size() && i < start + kOpenBatch; ++i) ids.push_back(held[i].mailId);
            // Added before the request is made, because RecvAllMailConfirm ignores a reply that
            // finds nothing pending.
            mPendingOpenCount = std::max(0, mPendingOpenCount + static_cast<std::int32_t>(ids.size()));
            const PageAsking asking(PanelType_MailBox);
            GameNetHandler::GetInstance()->ReqOpenMail(ids, kOpenHearts);
        }
    }
    mReceiveAllBusy = true;
}

// ---- Receive-all summary ----

void MailBoxWnd::RecvAllMailConfirm(int opened) {
    // Replies that come when no receive-all is pending, such as one to a single heart press, end
    // here without a summary.
    if (mPendingOpenCount < 1) return;
    // With 45 pending, replies of 20, 20 and 5 leave 25, 5 and 0. Only the last one opens the box,
    // which then reports 45.
    mPendingOpenCount = std::max(0, mPendingOpenCount - opened);
    mOpenedTotal += std::max(0, opened);
    if (mPendingOpenCount > 0) return;
    // The summary counts every reply of the receive-all, not only the one that completed it.
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->ShowMessage(0, {SafeFormat(UIText(kTextOpenedAll), {FormatArg::Integer(mOpenedTotal)})}, 0,
                                    new ZoMemberSlot2<MailBoxWnd, int, void*>(this, &MailBoxWnd::RecvAllMailCallBack));
    }
    mOpenedTotal = 0;
    // Holds the empty marks back until the player answers the box.
    mSummaryShown = true;
}

void MailBoxWnd::RecvAllMailCallBack(int, void*) {
    mSummaryShown = false;
    ControlNoMail(true);
}

void MailBoxWnd::ResetRecvAllMailConfirm() {
    mSummaryShown = false;
    // Takes off 1000 and stops at zero, so 45 pending become 0 while 1200 would leave 200. Replies
    // that arrive at zero are then ignored.
    mPendingOpenCount = std::max(0, mPendingOpenCount - 1000);
    mOpenedTotal = 0;
}

// Frees the receive-all button and forgets the pressed ids, so the same mails can be asked for
// again.
void MailBoxWnd::ResetButtonState() {
    mReceiveAllBusy = false;
    mPressedMailIds.clear();
}

// ---- System mail ----

void MailBoxWnd::ShowMailDetail(const CSMailListInfoEx& mail, std::uint64_t mask, const std::string& title,
                                const std::string& content) {
    // The box is answered later through MailDetailInfoConfirm, which gets only the button, so the
    // mail and its mask are kept here until then.
    mDetailMail = mail;
    mDetailMask = mask;
    if (PopupGUI::self == nullptr) return;
    // The mask picks the kind of buttons here and the action in MailDetailInfoConfirm, so both
    // must go by the same value.
    PopupGUI::self->ShowMessage(11, {content, title}, mask != 0 ? 18 : 19, 3,
                                new ZoMemberSlot2<MailBoxWnd, int, void*>(this, &MailBoxWnd::MailDetailInfoConfirm));
}

void MailBoxWnd::MailDetailInfoConfirm(int button, void*) {
    if (button != 0) return;
    // A mask of 0 means there is nothing to collect, so confirming deletes the mail. Otherwise the
    // attachment is fetched, unless its type is unknown, in which case nothing happens.
    if (mDetailMask == 0) {
        SystemMailVisual::DeleteMail(mDetailMail);
    } else if (!SystemMailVisual::IsUnknownMailType(mDetailMail, mDetailMask)) {
        SystemMailVisual::GetAccessory(mDetailMail, mDetailMask);
    }
}

void MailBoxWnd::RecvSystemMailConfirm(int kind, int type, int id, int count) {
    // Only marks the copy as stale; it is read again when a row is shown or the emptiness is asked
    // for.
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
            // The table covers ids 0 to 6: id 5 gives picture 19, and an id outside it gives 0.
            picture = id >= 0 && id <= 6 ? kProps[id] : 0;
            name = 3;
            return;
        case 8:
            picture = 0;
            name = 0;
            return;
        case 24:
            // Pictures for this type follow the id in one run: id 4 gives 11.
            picture = id + 7;
            name = 4;
            return;
        case 27:
            picture = 18;
            name = 6;
            return;
        case 41:
            // Tested from the top, so ids 1 and 3 win over the two that depend on s_DiamondCheck;
            // any other id gets picture 0.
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
    // The page below is locked and covered while the reward box is up. ShowMainPanel undoes all
    // three settings and must change along with them.
    SetControlActive(m_MainPanel, false);
    SetVisibleAtOnce(m_pic_CoverBG, true);
    SetVisibleAtOnce(m_MailReceiveTipPanel, true);
    if (m_MailReceiveTipPanel != nullptr) m_MailReceiveTipPanel->SetShowAnimPlay();
    // Item and pet rewards share the box: each call shows the controls of one and hides those of
    // the other.
    auto itemShown = [&](bool item) {
        ShowControlIf(m_pic_PetHead, !item);
        ShowControlIf(m_ItemPictureCondition, item);
        SetVisibleAtOnce(m_pan_RewardItem, item);
        SetVisibleAtOnce(m_lab_PetItemTips, !item);
    };
    auto setIndices = [&](int picture, int name) {
        if (m_ItemPictureCondition != nullptr) m_ItemPictureCondition->SetIndex(static_cast<unsigned long>(picture));
        if (m_labc_RewardItemName != nullptr) m_labc_RewardItemName->SetIndex(static_cast<unsigned long>(name));
    };
    // Kind 3 has a fixed picture and name, kind 2 reads type as a pet type, and kind 0 looks the
    // pair up from type and id. Other kinds leave the box's last picture and name, and only the
    // number changes.
    if (kind == 3) {
        itemShown(true);
        setIndices(17, 5);
    } else if (kind == 2) {
        itemShown(false);
        Player* player = SignedInPlayer();
        if (player != nullptr && player->GetPetSystem() != nullptr && m_pic_PetHead != nullptr)
            player->GetPetSystem()->SetPicWithPetHeadAvatar(m_pic_PetHead, static_cast<PetTypeID>(type));
    } else if (kind == 0) {
        itemShown(true);
        int picture = -1;
        int name = -1;
        RewardIndices(type, id, picture, name);
        setIndices(picture, name);
    }
    if (m_lab_RewardItemNum != nullptr) m_lab_RewardItemNum->SetTextA(std::to_string(count));
}

void MailBoxWnd::ShowMainPanel() {
    SetControlActive(m_MainPanel, true);
    SetVisibleAtOnce(m_pic_CoverBG, false);
    SetVisibleAtOnce(m_MailReceiveTipPanel, false);
}

}  // namespace VeyGame
