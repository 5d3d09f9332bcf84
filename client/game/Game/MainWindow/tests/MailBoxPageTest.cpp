// The mailbox opened from the lobby on the fake server's sample mail, driven through the page
// harness: its heart and system lists, the date and remaining-time words, loading, closing into the
// shop, taking hearts one by one and all at once, the system mail's holding checks and the receipt.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "IconPicture.h"
#include "MailBoxWnd.h"
#include "MailUserDataBlock.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PageRowsSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "SystemMailVisual.h"
#include "VeyGameConfig.h"
#include "VeyUI_MailBoxBinder.h"
#include "ZoColor.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUITab.h"
#include "ZoSocketService.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

// The tests sign in, open the mailbox from the lobby and compare its lists, tabs, message boxes
// and sent requests with the sample mail. Mails reach the page in two ways: the fake server
// answers the list requests, or AddMails puts them straight into the mail system, and the page
// then shows them at its next refresh or tab change. Event 154 ends one pending list request. The
// controls are read through binders, and a test asserts Binds before it reads them.
constexpr std::int64_t kDay = 86400;
// The theme sheet's loading ring and unread mark (ThemeArt.zoSprite frames 17 and 32), 40 pixels each.
constexpr std::uint32_t kLoadingRing = 17;
constexpr std::uint32_t kUnreadMark = 32;

// InLobby has to succeed before the helpers that go through SignedInPlayer, such as Mails, Now and
// AddMails, can be used. OpenFromLobby needs the lobby page on screen, because it presses that
// page's button.
class MailBoxPageTest : public PageHarness {
protected:
    ::testing::AssertionResult InLobby() {
        // A failed step's own result is returned, so the ASSERT_TRUE around the call reports which
        // step stopped and why.
        if (auto r = SignIn(); !r) return r;
        if (auto r = EnterWorld(6); !r) return r;
        return Settle();
    }
    ::testing::AssertionResult OpenFromLobby() {
        if (auto r = Press("btn_mailbox"); !r) return r;
        Frames(5);
        return Settle();
    }
    // Looks the page up without building it, so a test can get null here and asserts against that
    // before using the box.
    static MailBoxWnd* Box() {
        return ZoDynamicCast<MailBoxWnd>(PanelCenter::self->GetPanel(PanelType_MailBox, false));
    }
    // The controller is reached through the lobby page, and is null when that page has not been
    // built.
    static MainWindowComp* Lobby() {
        auto* page = ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(PanelType_MainWindow, false));
        return page != nullptr ? page->GetComponent() : nullptr;
    }
    static MailSystem* Mails() { return SignedInPlayer()->GetMailSystem(); }
    // Signed, so that subtracting days from it or comparing it with earlier times cannot wrap
    // around.
    static std::int64_t Now() { return static_cast<std::int64_t>(SignedInPlayer()->GetServerMoniTime()); }
    // Gives the mail system `count` mails of a type from id `first` on, sent an hour ago.
    static void AddMails(std::uint64_t first, int count, std::uint32_t type) {
        // A reply is filled with at most 50 mails, so larger counts go in several replies while
        // the ids run on: 120 mails from id 5000 become replies of 50, 50 and 20 with the ids 5000
        // to 5119.
        for (int done = 0; done < count;) {
            auto reply = std::make_unique<PkgCS::CSMailGetListRes>();
            reply->construct();
            const int n = std::min(50, count - done);
            reply->mailCount = static_cast<std::uint32_t>(n);
            for (int i = 0; i < n; ++i) {
                PkgCS::CSMailListInfo& mail = reply->mails[i];
                mail.mailId = first + static_cast<std::uint64_t>(done + i);
                mail.mailType = type;
                // value2 is the time of sending and value3 the time of expiry, both in seconds;
                // these mails are an hour old and have a day left.
                mail.value2 = static_cast<std::uint32_t>(Now() - 3600);
                mail.value3 = static_cast<std::uint32_t>(Now() + kDay);
            }
            int added = 0;
            Mails()->AddMailInfo(*reply, added);
            done += n;
        }
    }
    // What the mailbox shows, read through its own binder.
    static VeyGame::VeyUI_MailBoxBinder Ui(MailBoxWnd* box) {
        // The binder is bound again at each call, so a check after a refresh reads the page's
        // current controls and not pointers kept from before.
        return PageTest::ShownOn<VeyGame::VeyUI_MailBoxBinder>(box);
    }
    // Which tab's face shows it chosen: 0 the heart tab's, 1 the system tab's, -1 none or both.
    static int ChosenFace(MailBoxWnd* box) {
        // Both faces are read, since a tab change has to alter the two together. If both or
        // neither look chosen the answer is -1, which matches no tab and fails the comparison.
        const bool hearts = Ui(box).picc_HeartTab->mIndex == MailBoxWnd::kTabChosen;
        const bool system = Ui(box).picc_SystemTab->mIndex == MailBoxWnd::kTabChosen;
        return hearts == system ? -1 : (hearts ? 0 : 1);
    }
    // The contrast ratio (1 to 21) of two colours, as a reader's eye takes them (WCAG 2).
    static double Contrast(const ZoColor& a, const ZoColor& b) {
        // Relative luminance: each channel is made linear, then weighted by how bright the eye
        // finds it. Alpha is not counted.
        auto luminance = [](const ZoColor& c) {
            auto channel = [](float v) {
                return v <= 0.03928f ? v / 12.92 : std::pow((static_cast<double>(v) + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
        };
        const double x = luminance(a);
        const double y = luminance(b);
        // The brighter colour goes on top, so the order of the arguments does not matter. White on
        // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    }
    // What a system row shows, read through its template's binder.
    static VeyGame::MailSystemRowBinder RowUi(SystemMailVisual* row) {
        return PageTest::ShownOn<VeyGame::MailSystemRowBinder>(row);
    }
    // The system row showing that mail, null when none does.
    static SystemMailVisual* SystemRow(MailBoxWnd* box, std::uint64_t id) {
        for (unsigned long k = 0; k < Ui(box).ListCol_SysMail->GetItemCount(); ++k) {
            auto* row = ZoDynamicCast<SystemMailVisual>(Ui(box).ListCol_SysMail->GetItem(k));
            // A row with a negative index is passed over, so a row object that is not in use
            // cannot match by the mail it holds.
            if (row != nullptr && row->GetIndex() >= 0 && row->mMail.mailId == id) return row;
        }
        return nullptr;
    }
    // A mail with one attachment, as the mail system keeps it.
    static CSMailListInfoEx Attached(std::uint64_t id, std::uint32_t kind, std::uint32_t type, std::uint32_t item,
                                     std::uint32_t count) {
        // The mail starts zeroed, so just the fields set below differ from an empty mail. Its
        // single attachment is the one that mask 1 selects in the calls further down.
        CSMailListInfoEx mail{};
        mail.mailId = id;
        mail.mailType = 1;
        mail.decodedUserData.mailType = 0;
        mail.decodedUserData.content.MailAccessory.accessoriesCount = 1;
        PkgCS::MailAccessoryElem& first = mail.decodedUserData.content.MailAccessory.accessories[0];
        // The meaning of the type depends on the kind: with kind 0 it names a sort of item and
        // value3 the item within it, while with kind 2 it is the pet's species id and the item
        // stays 0.
        first.value1 = kind;
        first.value2 = type;
        first.value3 = item;
        first.value4 = count;
        return mail;
    }

    // Promotion end texts and mail dates are local times: one zone for every run.
    PageRows::FixedTimeZone mZone{"UTC"};
};

TEST_F(MailBoxPageTest, TheLobbysMailButtonListsTheSamplesHeartMail) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromLobby());
    MailBoxWnd* box = Box();
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->mVisible);
    EXPECT_EQ(Lobby(), box->mMainWindowComp);
    EXPECT_EQ(2u, Sent(PkgCS::kCmdMailGetListReq).size()) << "one list request per mail type";
    // Each of the two requests raised the count when it was sent, and each answer took one back.
    EXPECT_EQ(0, box->mLoadingCount);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_MailBoxBinder>(box));
    EXPECT_FALSE(Ui(box).pic_Loading->mVisible);
    // The game's own mail is answered first: with no heart held yet, the page takes the system tab,
    // and the tabs' faces say so.
    EXPECT_EQ(1, box->mCurTab);
    EXPECT_EQ(1, ChosenFace(box));
    ASSERT_TRUE(Press("btn_HeartTab"));
    EXPECT_EQ(0, box->mCurTab);
    EXPECT_EQ(0, ChosenFace(box));
    EXPECT_TRUE(Ui(box).MailBoxTabPage1->mVisible);
    EXPECT_FALSE(Ui(box).MailBoxTabPage2->mVisible);
    ASSERT_EQ(3u, Ui(box).ListCol_Mail->GetItemCount());
    EXPECT_TRUE(Ui(box).btn_ReceiveAll->mVisible);
    EXPECT_TRUE(Ui(box).pan_Tips->mVisible) << "one heart mail is four days old";

    // Newest first: the friend's heart of an hour ago, the stranger's display data, the old one.
    ZoGUIListBoxAdvItem* friendRow = PageRows::Row(Ui(box).ListCol_Mail, 0);
    ZoGUIListBoxAdvItem* strangerRow = PageRows::Row(Ui(box).ListCol_Mail, 1);
    ZoGUIListBoxAdvItem* oldRow = PageRows::Row(Ui(box).ListCol_Mail, 2);
    ASSERT_NE(nullptr, friendRow);
    ASSERT_NE(nullptr, strangerRow);
    ASSERT_NE(nullptr, oldRow);
    EXPECT_EQ("101", friendRow->mUserText);
    EXPECT_EQ("Ivo", PageRows::RowText(friendRow, "lab_NameText")) << "a friend on the player's rank page";
    // The words for half an hour left: the count of minutes, then the unit's text, set into the
    // sentence of text 100060.
    EXPECT_EQ(SafeFormat(Text(100060), {FormatArg::Text("30" + Text(100034))}),
              PageRows::RowText(friendRow, "lab_ItemText"));
    EXPECT_FALSE(PageRows::RowShown(friendRow, "pic_RichIcon"));
    EXPECT_FALSE(PageRows::RowShown(friendRow, "pic_SystemPic"));
    EXPECT_TRUE(
        PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(friendRow, "pic_SystemPic"), VeyGame::kIconMailGift))
        << "the system's mark, hidden on a heart, is a system mail's sender icon at its 90 pixels";
    EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIControl>(friendRow, "pic_Defaule"), VeyGame::kIconDefaultHead90))
        << "the default head at its 90 pixels until the picture comes";
    EXPECT_EQ("Wanderer", PageRows::RowText(strangerRow, "lab_NameText"))
        << "a sender known only by the mail's display data";
    EXPECT_TRUE(PageRows::RowShown(strangerRow, "pic_RichIcon")) << "its landlord mark";
    EXPECT_EQ(1u, PageTest::ControlOrFail<ZoGUIPictureCondition>(strangerRow, "picc_bordercover")->mIndex);
    // Yesterday goes by the calendar: 36 hours before 22:13 on the 14th is 10:13 on the 13th.
    EXPECT_EQ(Text(100027), PageRows::RowText(strangerRow, "lab_lefttime")) << "sent 36 hours ago";
    // The expected words come from the page's own function here; DateAndRemainingTimeWords checks
    // that function against fixed texts.
    EXPECT_EQ(MailBoxWnd::GetMailDateWords(Now(), Now() - 4 * kDay), PageRows::RowText(oldRow, "lab_lefttime"));
    // A row's take button wears the row's two looks in its own face colour: its caption reads on both.
    for (ZoGUIListBoxAdvItem* row : {friendRow, strangerRow, oldRow}) {
        auto* take = FindControl<ZoGUIButton>(row, "btn_MailBtn");
        ASSERT_NE(nullptr, take);
        // Asserted before front() is read below, which needs a frame to be there.
        ASSERT_EQ(1u, take->mBackFrames.size());
        ASSERT_EQ(1u, take->mDownFrames.size());
        // Entry 1 of the box's button background is the pressed look, so the row's button has to
        // carry that same frame when it is held down.
        EXPECT_EQ(Ui(box).piccon_BtnBG->mRenderDataList[1].mFrame, take->mDownFrames.front().mFrame);
        const ZoColor caption = take->mTextBackDraw.mNormalColor;
        // 4.5 is the least contrast WCAG asks for normal text at level AA. It is checked against
        // the resting and the pressed face, as the caption keeps one colour on both.
        EXPECT_GE(Contrast(caption, take->mBackFrames.front().mColor), 4.5) << row->mUserText;
        EXPECT_GE(Contrast(caption, take->mDownFrames.front().mColor), 4.5) << row->mUserText;
    }
    // The stranger's head picture comes from the avatar peer, as a friend's does.
    EXPECT_TRUE([&] {
        // The picture arrives some frames later, so up to 300 frames are run until it shows and
        // the default head is hidden. Waiting for both keeps a half-finished change from passing.
        for (int frame = 0; frame < 300; ++frame) {
            if (PageRows::RowShown(strangerRow, "pic_User") && !PageRows::RowShown(strangerRow, "pic_Defaule"))
                return true;
            Frames(1);
        }
        return false;
    }()) << "the stranger's head picture arrived";
    Frames(1);
    EXPECT_TRUE(Snapshot("mailbox-hearts"));

    // The system tab: the game's four mails, without receive-all.
    ASSERT_TRUE(Press("btn_SystemTab"));
    EXPECT_EQ(1, box->mCurTab);
    EXPECT_EQ(1, ChosenFace(box));
    EXPECT_FALSE(Ui(box).btn_ReceiveAll->mVisible);
    ASSERT_EQ(4u, Ui(box).ListCol_SysMail->GetItemCount());
    // Row 0 is the mail with a single attachment, so its mask below is 1, the lowest bit.
    auto* prop = ZoDynamicCast<SystemMailVisual>(PageRows::Row(Ui(box).ListCol_SysMail, 0));
    ASSERT_NE(nullptr, prop);
    EXPECT_EQ("Weekly reward", prop->mTitle);
    EXPECT_EQ("Your weekly medal reward.", prop->mContent);
    ASSERT_TRUE(PageTest::Binds<VeyGame::MailSystemRowBinder>(prop));
    EXPECT_EQ(2u, RowUi(prop).pc_SystemPic->mIndex) << "the icon key wins over the attachment";
    EXPECT_EQ(1u, prop->mAttachMask);
    EXPECT_TRUE(RowUi(prop).pic_unRead->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(RowUi(prop).pic_unRead, kUnreadMark)) << "the theme's unread mark at its 40 pixels";
    EXPECT_EQ("(" + Text(100173) + SafeFormat(Text(100175), {FormatArg::Integer(7)}) + ")",
              RowUi(prop).lab_lefttime->GetTextA());
    auto* none = ZoDynamicCast<SystemMailVisual>(PageRows::Row(Ui(box).ListCol_SysMail, 3));
    ASSERT_NE(nullptr, none);
    EXPECT_FALSE(RowUi(none).btn_ReceiveMailBtn->mVisible) << "no attachment, no button";
    EXPECT_EQ(0u, RowUi(none).pc_SystemPic->mIndex);
    // Each row shows the icon of what it brings, at the size the row shows it: the stage items' mail its
    // items, the mail of nothing a gift.
    auto* items = ZoDynamicCast<SystemMailVisual>(PageRows::Row(Ui(box).ListCol_SysMail, 1));
    ASSERT_NE(nullptr, items);
    for (const auto& [row, icon] : {std::pair<SystemMailVisual*, VeyGame::IconId>{prop, VeyGame::kIconMailDiamonds},
                                    {items, VeyGame::kIconMailStageItems},
                                    {none, VeyGame::kIconMailGift}}) {
        SCOPED_TRACE(row->mTitle);
        const ZoGUIControl* picture = RowUi(row).pc_SystemPic;
        ASSERT_EQ(1u, picture->mBackFrames.size());
        EXPECT_EQ(static_cast<std::uint32_t>(icon), picture->mBackFrames[0].mFrame.mFrameID);
        // The frame is as wide as the control that shows it, so the icon is drawn without scaling.
        EXPECT_EQ(picture->GetOwnRealRTAbs().Width(), picture->mBackFrames[0].mFrame.GetFrameBounding().Width());
    }
    Frames(1);
    EXPECT_TRUE(Snapshot("mailbox-system"));
}

TEST_F(MailBoxPageTest, DateAndRemainingTimeWords) {
    ASSERT_TRUE(InLobby());
    // 2023-11-14 22:13:20 UTC is the sample's server time.
    const std::int64_t now = 1700000000;
    // The words follow calendar days, not spans of 24 hours. Three days back is 11 November,
    // written with month and day, both 11 here; 23 hours back is 23:13 on the 13th and so counts
    // as yesterday.
    const struct {
        std::int64_t sent;
        std::string words;
    } kDates[] = {
        {now - 3 * kDay, "11" + Text(100029) + "11" + Text(100030)},
        {now - 2 * kDay, Text(100028)},
        {now - 36 * 3600, Text(100027)},
        {now - 3600, Text(100026)},
        {now - 23 * 3600, Text(100027)},  // under a day, but on the previous calendar day
    };
    for (const auto& c : kDates) EXPECT_EQ(c.words, MailBoxWnd::GetMailDateWords(now, c.sent)) << now - c.sent;
    // The largest unit that fits is named with its whole count: 1800 seconds are 30 minutes and 5
    // * 3600 are 5 hours. For a mail that expired more than a day ago the word is empty, and the
    // sentence around it stays.
    const struct {
        std::int64_t left;
        std::string word;
    } kLefts[] = {
        {1800, "30" + Text(100034)},
        {5 * 3600, "5" + Text(100033)},
        {2 * kDay, "2" + Text(100051)},
        {-kDay - 1, ""},
    };
    for (const auto& c : kLefts) {
        EXPECT_EQ(SafeFormat(Text(100060), {FormatArg::Text(c.word)}),
                  MailBoxWnd::GetMailItemTimeWords(now, now + c.left))
            << c.left;
    }
}

TEST_F(MailBoxPageTest, ASystemMailsTimeLeftNamesItsUnitInTheCountsNumber) {
    ASSERT_TRUE(InLobby());
    // A row that was never placed in a list is enough, because the text depends on mMail.value3
    // and the server time.
    SystemMailVisual row;
    // A month counts as 31 days, 2678400 seconds, and counts are rounded down: 40 days are 1
    // month, 29 hours are 1 day, and 119 seconds are 1 minute. Less than a minute has no unit left
    // and gives Unknown.
    const struct {
        std::int64_t left;
        const char* text;
    } kCases[] = {
        {2678400 + 9 * kDay, "(Expires in 1 month)"}, {2 * 2678400, "(Expires in 2 months)"},
        {kDay + 5 * 3600, "(Expires in 1 day)"},      {7 * kDay, "(Expires in 7 days)"},
        {3600 + 59 * 60, "(Expires in 1 hour)"},      {60 + 59, "(Expires in 1 minute)"},
        {5 * 60, "(Expires in 5 minutes)"},           {59, "(Expires in Unknown)"},
    };
    for (const auto& c : kCases) {
        // The expiry is taken from the clock right before the text is read, with no frame run in
        // between, so that an exact value such as 7 days does not slip to 6.
        row.mMail.value3 = static_cast<std::uint32_t>(Now() + c.left);
        EXPECT_EQ(c.text, row.GetSystemMailTimeStr()) << c.left << " s left";
    }
}

TEST_F(MailBoxPageTest, OnlySystemMailSwitchesTabsAndManyHeartsShowFiftyRowsAndTheTip) {
    std::vector<SampleMail> system;
    for (const SampleMail& mail : Sample().mails) {
        if (mail.type == 1) system.push_back(mail);
    }
    // Replaced before signing in, so that the lists the server answers with hold no heart at all.
    Sample().mails = system;
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromLobby());
    MailBoxWnd* box = Box();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, box->mCurTab);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_MailBoxBinder>(box));
    EXPECT_TRUE(Ui(box).MailBoxTabPage2->mVisible);
    EXPECT_FALSE(Ui(box).MailBoxTabPage1->mVisible);
    EXPECT_FALSE(Ui(box).btn_ReceiveAll->mVisible);

    // One heart more than the 50 rows the list shows. They are only an hour old, so here the tip
    // comes from their number and not from their age, as it does in the first test.
    AddMails(1000, 51, 2);
    ASSERT_TRUE(Press("btn_HeartTab"));
    EXPECT_EQ(0, box->mCurTab);
    EXPECT_EQ(50u, Ui(box).ListCol_Mail->GetItemCount());
    EXPECT_TRUE(Ui(box).pan_Tips->mVisible);
}

TEST_F(MailBoxPageTest, LoadingLastsUntilTheLastListAndClosingWithAShopTypeOpensTheShop) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromLobby());
    MailBoxWnd* box = Box();
    ASSERT_NE(nullptr, box);
    // Loading is counted: two calls put the count at 2, and each event 154 takes one off. The mark
    // has to stay, and the list has to stay disabled, until the count is back at 0.
    box->ShowMailLoading(true);
    box->ShowMailLoading(true);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_MailBoxBinder>(box));
    EXPECT_TRUE(Ui(box).pic_Loading->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(Ui(box).pic_Loading, kLoadingRing)) << "the theme's loading ring at its 40 pixels";
    EXPECT_FALSE(Ui(box).ListCol_Mail->mEnable);
    Post(154);
    Frames(1);
    EXPECT_TRUE(Ui(box).pic_Loading->mVisible) << "one list is still on its way";
    Post(154);
    Frames(1);
    EXPECT_FALSE(Ui(box).pic_Loading->mVisible);
    EXPECT_TRUE(Ui(box).ListCol_Mail->mEnable);

    // Closed by its own button: back to the lobby page.
    ASSERT_TRUE(Press("btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(box->mVisible);
    ASSERT_NE(nullptr, PanelCenter::self->GetPanel(PanelType_MainWindow, false));
    EXPECT_TRUE(PanelCenter::self->GetPanel(PanelType_MainWindow, false)->mVisible);

    // The currency bar's gold "+" while the mailbox is open: it closes, then the gold page opens.
    ASSERT_TRUE(OpenFromLobby());
    // The 4 is kept as the page's show type while it closes, and leads to the gold page once the
    // mailbox is hidden.
    ASSERT_TRUE(Lobby()->HideMailBoxForBuy(4));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(box->mVisible);
    // Back at 0 after use, so the request for the shop is not carried over to a later close.
    EXPECT_EQ(0, box->mShowType);
    auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, false));
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(BuyShopImpl::kPageGold, shop->mOpenPage);
}

TEST_F(MailBoxPageTest, ListsThatNeverArriveShowOnlyTheLoadingMarkOnEitherTab) {
    ASSERT_TRUE(InLobby());
    // The server takes the list requests and answers none of them.
    Server().ClearReply(204);
    ASSERT_TRUE(OpenFromLobby());
    MailBoxWnd* box = Box();
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(2u, Sent(PkgCS::kCmdMailGetListReq).size());
    // The system tab comes twice so that returning to a tab is checked too, and it comes last
    // because the checks after the events expect it to be the shown one.
    for (const char* tab : {"btn_SystemTab", "btn_HeartTab", "btn_SystemTab"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(Press(tab));
        ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_MailBoxBinder>(box));
        EXPECT_TRUE(Ui(box).lab_Loadingtip->mVisible);
        EXPECT_FALSE(Ui(box).lab_nomail1->mVisible) << "nothing is known to be empty yet";
        EXPECT_FALSE(Ui(box).lab_nomail2->mVisible);
        EXPECT_FALSE(Ui(box).pic_Aninomail->mVisible);
    }
    // Both requests end without a list (as their time-outs end them): the empty state of the
    // shown tab, the heart line on the heart tab only.
    Post(154);
    Post(154);
    Frames(1);
    EXPECT_FALSE(Ui(box).lab_Loadingtip->mVisible);
    EXPECT_TRUE(Ui(box).lab_nomail1->mVisible);
    EXPECT_FALSE(Ui(box).lab_nomail2->mVisible) << "the system tab";
    ASSERT_TRUE(Press("btn_HeartTab"));
    EXPECT_TRUE(Ui(box).lab_nomail1->mVisible);
    EXPECT_TRUE(Ui(box).lab_nomail2->mVisible);
    EXPECT_TRUE(Ui(box).pic_Aninomail->mVisible);
    // The picture belongs to the empty heart tab, together with the second line of text, while the
    // first line shows on both tabs.
    EXPECT_TRUE(PageTest::ShowsIcon(Ui(box).pic_Aninomail, VeyGame::kIconMailEmpty)) << "an empty envelope at its 100";
    EXPECT_TRUE(PageTest::PlaysActor(Ui(box).pic_Aninomail, "mail_empty")) << "the envelope's own pop";
    Frames(8);
    EXPECT_TRUE(Snapshot("mailbox-empty"));
}

TEST_F(MailBoxPageTest, AListsTimeOutMessageBelongsToTheMailbox) {
    const struct {
        const char* what;
        bool closeFirst;
    } kCases[] = {{"closed before the time-out", true}, {"open at the time-out, closed after", false}};
    ASSERT_TRUE(InLobby());
    Server().ClearReply(204);
    // Both cases run in one session. The first leaves the mailbox closed on the lobby page, which
    // is where OpenFromLobby in the second case has to start.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenFromLobby());
        MailBoxWnd* box = Box();
        ASSERT_NE(nullptr, box);
        if (c.closeFirst) {
            ASSERT_TRUE(Press("btn_Closed"));
            ASSERT_TRUE(Settle());
        }
        // The boxes are counted before the time-out, so that one already open is not taken for the
        // mailbox's message.
        const std::size_t boxes = Boxes().size();
        // A reply that finds its page closed is reported on stderr, one line for each of the two
        // requests, which is why two line ends are expected below.
        testing::internal::CaptureStderr();
        // Past the session's time-out of the two list requests.
        for (int i = 0; i < 25; ++i) Advance(1000);
        // Read before the branch, because the capture has to be ended in both cases before the
        // next one begins.
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.closeFirst) {
            EXPECT_EQ(boxes, Boxes().size()) << "no message over the lobby";
            EXPECT_EQ(2, std::count(said.begin(), said.end(), '\n')) << said;
            EXPECT_NE(std::string::npos, said.find("is gone")) << said;
            continue;
        }
        ASSERT_GT(Boxes().size(), boxes) << said;
        // The newest box is the one to look at, and its first text has to be the words for the
        // time-out error.
        EXPECT_EQ(PopupGUI::ManageErrorStr(kZoErrTimeOut), Boxes().back().texts.at(0));
        // The mailbox closes under its message (the currency bar's "+" takes it away): the message goes.
        ASSERT_TRUE(Lobby()->HideMailBoxForBuy(4));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(box->mVisible);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(MailBoxPageTest, HeartsAreTakenOneByOneOrAllAtOnce) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromLobby());
    MailBoxWnd* box = Box();
    ASSERT_NE(nullptr, box);
    ASSERT_TRUE(Press("btn_HeartTab"));
    // A heart row's button twice: one request.
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_MailBoxBinder>(box));
    ZoGUIListBoxAdvItem* row = PageRows::Row(Ui(box).ListCol_Mail, 0);
    ASSERT_NE(nullptr, row);
    auto* button = FindControl<ZoGUIButton>(row, "btn_MailBtn");
    ASSERT_NE(nullptr, button);
    // The id 0 belongs to no mail, so the page has to get past it and still send the request for
    // the pressed row.
    box->mPressedMailIds.push_back(0);  // a stale entry changes nothing
    ZoGUIEventArgs press(button, 0, 0);
    // The handler is called directly, since a disabled button would not pass a second tap on. This
    // checks that the page itself remembers the pressed mail.
    box->OnEventButtonClick(press);
    box->OnEventButtonClick(press);
    EXPECT_FALSE(button->mEnable) << "the second press leaves the button disabled";
    Frames(3);
    const auto one = Sent(PkgCS::kCmdMailTypeOpReq);
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ(1, one[0]->body.CSMailTypeOpReq.mailCount);
    EXPECT_EQ(101u, one[0]->body.CSMailTypeOpReq.mails[0].mailId);
    // The kind of operation sent for taking a heart.
    EXPECT_EQ(2u, one[0]->body.CSMailTypeOpReq.opKind);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Boxes().empty()) << "a single heart shows no summary";

    // 120 held mails: three batches, one summary with every removed mail.
    Mails()->ClearMail();
    AddMails(5000, 120, 2);
    // Clears what the presses above left behind before the list is rebuilt from the new mails.
    box->ResetButtonState();
    box->RefreshMailListInfo();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_ReceiveAll"));
    ASSERT_TRUE(Press("btn_ReceiveAll")) << "the second press sends nothing";
    Frames(5);
    const auto batches = Sent(PkgCS::kCmdMailTypeOpReq);
    // Entry 0 is the single heart from before, so the batches are the entries 1 to 3: 50 + 50 + 20
    // = 120.
    ASSERT_EQ(4u, batches.size());
    EXPECT_EQ(50, batches[1]->body.CSMailTypeOpReq.mailCount);
    EXPECT_EQ(50, batches[2]->body.CSMailTypeOpReq.mailCount);
    EXPECT_EQ(20, batches[3]->body.CSMailTypeOpReq.mailCount);
    ASSERT_TRUE(Settle());
    // The three answers are gathered into one box; a box for each batch would show 50, 50 and 20
    // instead of 120.
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{SafeFormat(Text(100132), {FormatArg::Integer(120)})}, Boxes()[0].texts);
    EXPECT_TRUE(box->mSummaryShown);
    // Answering the box clears mSummaryShown, and as all the mails are gone the list shows its
    // empty text.
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_FALSE(box->mSummaryShown);
    EXPECT_TRUE(Ui(box).lab_nomail1->mVisible);
}

TEST_F(MailBoxPageTest, TakeAllTakesTheHeartTabsMailsAndItsSummaryCountsThem) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromLobby());
    MailBoxWnd* box = Box();
    ASSERT_NE(nullptr, box);
    ASSERT_TRUE(Press("btn_HeartTab"));
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_MailBoxBinder>(box));
    ASSERT_EQ(3u, Ui(box).ListCol_Mail->GetItemCount());
    ASSERT_TRUE(Press("btn_ReceiveAll"));
    Frames(3);
    // The server is asked for the three hearts the tab lists, none of the four system mails.
    const auto sent = Sent(PkgCS::kCmdMailTypeOpReq);
    // Three mails fit in one batch, so one request is expected.
    ASSERT_EQ(1u, sent.size());
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < sent[0]->body.CSMailTypeOpReq.mailCount; ++i)
        ids.push_back(sent[0]->body.CSMailTypeOpReq.mails[i].mailId);
    // Sorted, because the order of the ids in the request is not part of what is checked.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<std::uint64_t>{101, 102, 103}), ids);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{SafeFormat(Text(100132), {FormatArg::Integer(3)})}, Boxes()[0].texts);
    ASSERT_TRUE(AnswerBox(0));
    // The system tab keeps its mails, their gifts still to take.
    ASSERT_TRUE(Press("btn_SystemTab"));
    EXPECT_EQ(4u, Ui(box).ListCol_SysMail->GetItemCount());
    // The mails 202 and 203 carry gifts; they must still be listed after everything on the other
    // tab was taken.
    EXPECT_NE(nullptr, SystemRow(box, 202));
    EXPECT_NE(nullptr, SystemRow(box, 203));
}

TEST_F(MailBoxPageTest, SystemMailChecksWhatThePlayerCanHoldAndShowsTheReceipt) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromLobby());
    MailBoxWnd* box = Box();
    ASSERT_NE(nullptr, box);
    Player* player = SignedInPlayer();
    struct Case {
        const char* name;
        CSMailListInfoEx mail;
        std::vector<std::string> box;  // empty: the attachments are requested
    };
    VeyGameConfig* config = ConfigCenter::self->GetVeyGameConfig();
    // The attachment counts props from 0 and the config from 1, so item 2 in the cases below is
    // prop 3 here.
    const std::string propName = config->GetPropName(3);
    // The sample player's level decides which result is expected, so the test holds whether or not
    // the prop is unlocked at that level.
    const bool propLocked = static_cast<int>(player->GetLevel()) < config->GetPropUnlockValue(3, 0);
    // A locked prop is refused before its count is looked at, so the second case expects the
    // locked message, 100187, as long as the prop is locked, and otherwise the one for too many,
    // 100178. Stage item 10 gets a box with two texts.
    const Case kCases[] = {
        {"prop", Attached(201, 0, 3, 2, 1),
         propLocked ? std::vector<std::string>{SafeFormat(Text(100187), {FormatArg::Text(propName)})}
                    : std::vector<std::string>{}},
        {"prop over its maximum",
         Attached(201, 0, 3, 2, 100000),
         {SafeFormat(Text(propLocked ? 100187 : 100178), {FormatArg::Text(propName)})}},
        {"stage item 10", Attached(202, 0, 24, 10, 1), {Text(530208), Text(530207)}},
    };
    // Capacity equal to the number of pets held means no free place. It is set here for the pet
    // case after the loop.
    player->GetPetSystem()->mPackCapacity = static_cast<std::uint32_t>(player->GetPetSystem()->GetPetCount());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Counted anew for each case, because a request sent by an earlier case stays in the list.
        const std::size_t before = Sent(PkgCS::kCmdMailAccessoryFetchReq).size();
        const std::uint64_t mask = 1;
        // The unknown check comes first and GetAccessory is called just for what passes it, so a
        // mail with an unknown attachment is never requested.
        if (SystemMailVisual::IsUnknownMailType(c.mail, mask)) {
            SystemMailVisual::ShowUnknownMailTypeMessageBox();
        } else {
            SystemMailVisual::GetAccessory(c.mail, mask);
        }
        Frames(3);
        if (c.box.empty()) {
            EXPECT_EQ(before + 1, Sent(PkgCS::kCmdMailAccessoryFetchReq).size());
        } else {
            EXPECT_EQ(before, Sent(PkgCS::kCmdMailAccessoryFetchReq).size()) << "nothing is requested";
            ASSERT_FALSE(Boxes().empty());
            EXPECT_EQ(c.box, Boxes()[0].texts);
            // Each box is answered before the next case, so that Boxes()[0] is that case's own.
            ASSERT_TRUE(AnswerBox(0));
        }
    }

    // A pet of a known species with a full pet space.
    PetSystem* pets = player->GetPetSystem();
    // Without a species in the player's data there is no valid type id to build the mail from, so
    // the case is left out.
    if (pets->GetPetSpeciesCount() > 0) {
        const CSMailListInfoEx pet =
            Attached(203, 2, static_cast<std::uint32_t>(pets->GetPetSpeciesByIndex(0)->typeId), 0, 1);
        EXPECT_FALSE(SystemMailVisual::IsUnknownMailType(pet, 1));
        const std::size_t before = Sent(PkgCS::kCmdMailAccessoryFetchReq).size();
        SystemMailVisual::GetAccessory(pet, 1);
        Frames(3);
        EXPECT_EQ(before, Sent(PkgCS::kCmdMailAccessoryFetchReq).size());
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(std::vector<std::string>{Text(530202)}, Boxes()[0].texts);
        ASSERT_TRUE(AnswerBox(0));
    }
    EXPECT_TRUE(SystemMailVisual::IsUnknownMailType(Attached(203, 2, 999999, 0, 1), 1)) << "an unknown species";
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_MailBoxBinder>(box));
    // If the prop was unlocked, its request was answered and the receipt may be open. The receipt
    // disables the main panel, so it has to be confirmed before a tab can be pressed.
    if (Ui(box).MailReceiveTipPanel->mVisible) {
        ASSERT_TRUE(Press("btn_ConfirmReceiveItem"));
    }

    // The mail without attachments: its detail box offers deleting, which its first button does.
    ASSERT_TRUE(Press("btn_SystemTab"));
    SystemMailVisual* none = SystemRow(box, 204);
    ASSERT_NE(nullptr, none);
    ASSERT_TRUE(PageTest::Binds<VeyGame::MailSystemRowBinder>(none));
    // Tapping the name opens the detail box, and opening it also marks the mail as read on the
    // server.
    PageTest::Tap(RowUi(none).lab_ItemName);
    Frames(3);
    EXPECT_GE(Sent(PkgCS::kCmdMailSetStatusReq).size(), 1u) << "the mail is marked read";
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(19, Boxes()[0].kind1);
    ASSERT_TRUE(AnswerBox(0));
    Frames(3);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdMailDelReq).size());
    EXPECT_EQ(204u, Sent(PkgCS::kCmdMailDelReq)[0]->body.CSMailDelReq.mailIds[0]);

    // The stage-item mail taken: its receipt shows picture 10 and name 4 with the count.
    SystemMailVisual* stage = SystemRow(box, 202);
    ASSERT_NE(nullptr, stage);
    ZoGUIEventArgs take(RowUi(stage).btn_ReceiveMailBtn, 0, 0);
    stage->OnEventButtonClick(take);
    Frames(3);
    ASSERT_TRUE(Settle());
    // The last request is taken, since the prop case may have sent one before it.
    EXPECT_EQ(202u, Sent(PkgCS::kCmdMailAccessoryFetchReq).back()->body.CSMailAccessoryFetchReq.mailId);
    EXPECT_TRUE(Ui(box).MailReceiveTipPanel->mVisible);
    EXPECT_TRUE(Ui(box).pic_CoverBG->mVisible);
    // The page behind the receipt takes no input until the receipt is confirmed; the end of this
    // test checks that it is enabled again.
    EXPECT_FALSE(Ui(box).MainPanel->mEnable);
    // Stage items 1 to 10 use the pictures from 8 on, 7 plus the id, so stage item 3 gives 10.
    EXPECT_EQ(10u, Ui(box).ItemPictureCondition->mIndex);
    ASSERT_NE(nullptr, Ui(box).labc_RewardItemName);
    EXPECT_EQ(4u, Ui(box).labc_RewardItemName->mIndex);
    // Guards the read of entry 4 below, which would run past the end of a shorter list.
    ASSERT_LT(4u, Ui(box).labc_RewardItemName->mRenderTextList.size());
    EXPECT_EQ(L"Stage items", Ui(box).labc_RewardItemName->mRenderTextList[4].mText);
    EXPECT_EQ("2", Ui(box).lab_RewardItemNum->GetTextA());
    // Stage item 3 is the striped candy, drawn at the receipt's 100 pixels: the reward sheet drew a plus.
    EXPECT_TRUE(PageTest::ShowsIcon(Ui(box).ItemPictureCondition, kIconReceiptStripedCandy));
    Frames(1);
    EXPECT_TRUE(Snapshot("mailbox-receipt"));
    ASSERT_TRUE(Press("btn_ConfirmReceiveItem"));
    EXPECT_FALSE(Ui(box).MailReceiveTipPanel->mVisible);
    EXPECT_TRUE(Ui(box).MainPanel->mEnable);

    // The receipt indices of the other kind-0 types, and the icon each is drawn as.
    const struct {
        int type;
        int id;
        int picture;
        int name;
        IconId icon;
    } kIndices[] = {{0, 0, 2, 2, kIconReceiptHeart},
                    {1, 0, 1, 1, kIconReceiptGold},
                    {3, 0, 3, 3, kIconReceiptExtraTime},
                    {3, 1, 4, 3, kIconRandomBomb},
                    {3, 5, 19, 3, kIconReceiptShield},
                    {3, 6, 20, 3, kIconReceiptSword},
                    {3, 9, 0, 3, kIconReceiptItems},
                    {3, -1, 0, 3, kIconReceiptItems},
                    {8, 0, 0, 0, kIconReceiptDiamonds},
                    {24, 1, 8, 4, kIconBuyToolThreeSteps},
                    {24, 2, 9, 4, kIconRandomRainbow},
                    {24, 3, 10, 4, kIconReceiptStripedCandy},
                    {24, 7, 14, 4, kIconBuyToolRearrange},
                    {24, 9, 16, 4, kIconBuyToolThreeSteps},
                    {24, 10, 17, 4, kIconReceiptStageItems},
                    {27, 0, 18, 6, kIconReceiptShopPoints},
                    {41, 1, 22, 7, kIconReceiptTicket},
                    {41, 3, 21, 7, kIconReceiptTicket},
                    {99, 0, -1, -1, kNoIcon}};
    for (const auto& c : kIndices) {
        // Set to 0 before each call, so that the -1 expected for type 99 has to be written by
        // RewardIndices itself.
        int picture = 0;
        int name = 0;
        MailBoxWnd::RewardIndices(c.type, c.id, picture, name);
        EXPECT_EQ(c.picture, picture) << c.type << "/" << c.id;
        EXPECT_EQ(c.name, name) << c.type << "/" << c.id;
        EXPECT_EQ(c.icon, MailReceiptIcon(0, c.type, c.id)) << c.type << "/" << c.id;
    }
    EXPECT_EQ(kIconReceiptGift, MailReceiptIcon(3, 0, 0)) << "the further kind's one picture";
    EXPECT_EQ(kNoIcon, MailReceiptIcon(2, 0, 0)) << "a pet shows its head";
}

}  // namespace
