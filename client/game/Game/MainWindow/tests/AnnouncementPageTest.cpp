// The announcement page and the whole start-up prompt chain, on the fake server's announcements
// (481 of kind 1) and the sample's waiting prompts, driven through the page harness.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnnouncementBinder.h"
#include "BackFlowImpl.h"
#include "BulletinImpl.h"
#include "EveryDayAwardImpl.h"
#include "JqGameWebViewController.h"
#include "KestrelWebHandler.h"
#include "LobbyTestSupport.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PageTouch.h"
#include "PopupGUI.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// Loads a chosen list of notices into the fake server's sample, signs in, enters the lobby and
// then works the announcement page through button presses, checking what its binder shows after
// each one. The sample has to be filled before the sign-in, because the page opens from it as the
// lobby comes up. The tests cover stepping through announcements, web loading, the address filter,
// stepping while a message box is open, and the order of the start-up prompts.
constexpr const char* kDetailAddress = "https://news.example/c";

// Leaves the display kind, web address and detail address at their defaults, so a test sets only
// what it needs. For title "A" the content becomes "<g>A<d> is the news of the day."
SampleNotice Announcement(std::uint64_t id, const std::string& title) {
    SampleNotice notice;
    notice.id = id;
    notice.kind = 1;
    notice.title = title;
    notice.content = "<g>" + title + "<d> is the news of the day.";
    return notice;
}

class AnnouncementPageTest : public LobbyScene {
protected:
    // Announcements A, B (a web page), C (with a detail address) and D.
    void WithFourAnnouncements() {
        SampleNotice b = Announcement(12, "B");
        b.displayKind = 2;
        b.web = "http://127.0.0.1:9/b.html";
        SampleNotice c = Announcement(13, "C");
        c.detail = kDetailAddress;
        // The page keeps the first three and starts at the last of them, so the indices are A 0, B
        // 1, C 2, and closing walks down to 0.
        Sample().notices = {Announcement(11, "A"), b, c, Announcement(14, "D")};
    }
    BulletinImpl* Bulletin() { return Page<BulletinImpl>(PanelType_Bulletin); }
    // What the page shows, read through its own binder.
    AnnouncementBinder BulletinShown() {
        // A fresh binder on every call, so the result never holds controls from an earlier state.
        // A function that returns a value can't use ASSERT, so a failed bind is recorded but the
        // caller goes on.
        AnnouncementBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, Bulletin()));
        return shown;
    }
    std::string Title() { return BulletinShown().lab_title->GetTextA(); }
};

TEST_F(AnnouncementPageTest, FourAnnouncementsShowCThenBThenAAndTheDetailReachesTheBrowser) {
    WithFourAnnouncements();
    SignIn();
    EnterLobby();
    BulletinImpl* page = Bulletin();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->mVisible);
    ASSERT_EQ(3u, page->Notices().size()) << "D is not shown";
    EXPECT_EQ("C", Title());
    // Stops the test on a failed bind, before the lines below dereference the binder's controls.
    ASSERT_TRUE(PageTest::Binds<AnnouncementBinder>(Bulletin()));
    EXPECT_TRUE(BulletinShown().pan_button->mVisible);
    EXPECT_FALSE(BulletinShown().pan_Notice_btn_close->mVisible);
    EXPECT_TRUE(BulletinShown().pan_text->mVisible);
    ASSERT_TRUE(Settle());
    Frames(1);
    EXPECT_TRUE(Snapshot("announcement"));

    ASSERT_TRUE(Press("btn_detail"));
    Frames(2);
    JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ(kDetailAddress, browser->homeUrl);
    browser->close();
    Frames(2);
    EXPECT_EQ("C", Title()) << "the detail keeps the announcement";

    ASSERT_TRUE(Press("btn_close"));
    EXPECT_EQ("B", Title());
    EXPECT_TRUE(BulletinShown().pic_WebView->mVisible);
    EXPECT_FALSE(BulletinShown().pan_text->mVisible);
    // The cast compares the pointers as the listener's own base type, whose address may differ
    // from the page's.
    EXPECT_EQ(KestrelWebHandler::GetIns()->GetListener(), static_cast<KestrelWebCallback*>(page));
    // The loading index names the announcement whose web page is awaited: 1 is B.
    EXPECT_EQ(1, page->LoadingIndex());
    EXPECT_TRUE(BulletinShown().pic_Loading->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(BulletinShown().pic_Loading, 17)) << "the theme's loading ring at its 40 pixels";
    EXPECT_TRUE(BulletinShown().pan_Notice_btn_close->mVisible);
    EXPECT_FALSE(BulletinShown().pan_button->mVisible);

    // B's page finishes only after the player moved on to A: nothing is shown for it.
    ASSERT_TRUE(Press("btn_close"));
    EXPECT_EQ("A", Title());
    // Called by hand to play the late finish. The page is now at index 0, so a finish for B must
    // not touch what A shows.
    page->OnWebFinishLoaded();
    EXPECT_FALSE(BulletinShown().pic_Loading->mVisible);
    EXPECT_NE(std::int32_t(page->CurrentIndex()), page->LoadingIndex());

    // A is at index 0 with nothing after it, so this close ends the page and empties its list.
    ASSERT_TRUE(Press("btn_close"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
    EXPECT_TRUE(page->Notices().empty());
    EXPECT_TRUE(Lobby().mVisible);
}

TEST_F(AnnouncementPageTest, OnlyWebAddressesAreLoadedOrOpened) {
    const struct {
        const char* address;
        bool web;
    } kCases[] = {{"http://a.example/x", true},
                  {"HTTPS://a.example/", true},
                  {"javascript:alert(1)", false},
                  {"file:///etc/passwd", false},
                  {"ftp://a.example/", false},
                  {"http:no-slashes", false},
                  {"", false}};
    // The upper-case scheme must pass, so case doesn't count, while "http:" without the slashes
    // must fail.
    for (const auto& c : kCases) EXPECT_EQ(c.web, BulletinImpl::IsWebAddress(c.address)) << c.address;

    SampleNotice web = Announcement(21, "W");
    // Kind 3 leaves the detail button pressable, unlike B's kind 2, so one notice tests both the
    // load and the opening.
    web.displayKind = 3;
    web.web = "file:///etc/passwd";
    web.detail = "javascript:alert(1)";
    Sample().notices = {web};
    SignIn();
    EnterLobby();
    BulletinImpl* page = Bulletin();
    ASSERT_TRUE(page->mVisible);
    // No load is awaited: the file address was turned down before loading.
    EXPECT_EQ(-1, page->LoadingIndex()) << "as after a failed load";
    ASSERT_TRUE(PageTest::Binds<AnnouncementBinder>(Bulletin()));
    EXPECT_FALSE(BulletinShown().pic_Loading->mVisible);
    ASSERT_TRUE(Press("btn_detail"));
    Frames(2);
    EXPECT_EQ(nullptr, JqGameWebViewController::ActiveBrowser());
}

TEST_F(AnnouncementPageTest, AMessageBoxStepsThroughTheRestEveryEightFrames) {
    Sample().notices = {Announcement(31, "A"), Announcement(32, "B"), Announcement(33, "C")};
    SignIn();
    EnterLobby();
    BulletinImpl* page = Bulletin();
    ASSERT_TRUE(page->mVisible);
    EXPECT_EQ("C", Title());
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {"Busy"}, kMessageButtonOk);
    ASSERT_TRUE(PopupGUI::self->IsBoxOpen());
    // Starts with the title already showing, since the loop adds a title only when it changes.
    std::vector<std::string> seen{Title()};
    // Three steps of eight frames take 24, so 40 leaves room, and a page that never advances fails
    // instead of hanging.
    for (int frame = 0; frame < 40 && page->mVisible; ++frame) {
        Frames(1);
        // Visibility is checked again because the page may have closed during the frame just run.
        if (page->mVisible && seen.back() != Title()) seen.push_back(Title());
    }
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), seen);
    EXPECT_FALSE(page->mVisible) << "the page closed after the last";
}

TEST_F(AnnouncementPageTest, ThePromptChainShowsSignInReturningSevenDayAndAnnouncementsInOrder) {
    Sample().signInDay = 2;
    Sample().returningValue = 3;
    Sample().newPlayerGiftDays = 4;
    Sample().newPlayerGiftAutoShow = true;
    Sample().newPlayerGiftStates = {2};
    // Two notices, hence the two bulletin steps below: B first, then A.
    Sample().notices = {Announcement(41, "A"), Announcement(42, "B")};
    SignIn();
    EnterLobby();
    struct Step {
        PanelType page;
        const char* close;
    };
    const Step kSteps[] = {{PanelType_EveryDayAward, "btn_close"},
                           {PanelType_BackFlow, "btn_Closed"},
                           {PanelType_NewPlayerReward, "btn_Close"},
                           {PanelType_Bulletin, "btn_close"},
                           {PanelType_Bulletin, "btn_close"}};
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.close);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PageShown(step.page));
        // Demands a hidden lobby only under the first two pages. For the new player reward and the
        // bulletin the condition is false whatever the lobby does, so its visibility goes
        // unchecked there.
        EXPECT_FALSE(Lobby().mVisible && step.page != PanelType_NewPlayerReward && step.page != PanelType_Bulletin);
        ASSERT_TRUE(Press(step.close));
    }
    ASSERT_TRUE(Settle());
    // Checks every page again at the end, so one that reopened later in the chain is caught too.
    for (PanelType page :
         {PanelType_EveryDayAward, PanelType_BackFlow, PanelType_NewPlayerReward, PanelType_Bulletin}) {
        EXPECT_FALSE(PageShown(page)) << int(page);
    }
    EXPECT_TRUE(Lobby().mVisible) << "the chain ends in the lobby";
}

}  // namespace
}  // namespace LobbyTest
