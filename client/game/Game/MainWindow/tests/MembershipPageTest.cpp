// The IM membership page opened from the lobby's membership badge: the buttons that fit the flags
// the server's membership notification (809) sets, the close, and the purchase results the lobby
// controller passes on as message boxes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "FakePackages.h"
#include "KoVipUIImpl.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "VIPKoBinder.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace {

using namespace VeyGame;

// Drives the membership page through a signed-in lobby scene. Each test opens the lobby first,
// since the notification, the badge and the posted events all act on what that sets up. Flags
// travel from a fake 809 package into the signed-in player, and the page turns them into the
// visibility of five buttons, read back in a fixed order: open, renew, upgrade, open super, renew
// super. Purchase results take another path, as posted events whose only visible effect is a
// message box.
class MembershipPageTest : public LobbyTest::LobbyScene {
protected:
    void OpenLobby() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // The server tells the client the player's two membership flags.
    void Notify(bool member, bool superMember) {
        Server().Send(FakePackages::Package(809, 0, "", [&](PkgCS::CSPKGBody& body) {
            body.CSKoVipNtf.vipFlag = member ? 1 : 0;
            body.CSKoVipNtf.superVipFlag = superMember ? 1 : 0;
        }));
        // The package is handled over the following frames, so the flags must not be read before
        // these have run.
        Frames(3);
    }
    // The membership badge on the lobby's more-menu.
    KoVipUIImpl* OpenFromBadge() {
        MainWindow& lobby = Lobby();
        // Shows the menu panel directly instead of opening it by touch, so that the badge can be
        // tapped.
        SetVisibleAtOnce(lobby.mMenus[2].panel, true);
        // A badge that can't be touched gives null, which the callers' ASSERT_NE turns into the
        // end of the test.
        if (!PageTest::Touchable(lobby.mMenus[2].vip, "btn_VIPKo")) return nullptr;
        PageTest::Tap(lobby.mMenus[2].vip);
        Frames(2);
        return Page<KoVipUIImpl>(PanelType_KoVip);
    }
    // The five membership buttons' visibility, read through the page's own binder.
    static std::vector<bool> Buttons(KoVipUIImpl& page) {
        VIPKoBinder shown;
        const ::testing::AssertionResult bound = PageTest::Binds(shown, &page);
        EXPECT_TRUE(bound);
        // An unbound control would be a null read below. The empty result also differs from any
        // expected five-value list, so the caller's comparison fails too.
        if (!bound) return {};
        return {shown.btn_OpenVIP->mVisible, shown.btn_ContinuVIP->mVisible, shown.btn_UpdateSVIP->mVisible,
                shown.btn_OpenSVIP->mVisible, shown.btn_ContinuSVIP->mVisible};
    }
};

TEST_F(MembershipPageTest, TheBadgeShowsTheButtonsForTheNotifiedFlagsAndCloseHidesThePage) {
    OpenLobby();
    // Open, renew, upgrade, open super, renew super.
    const struct {
        const char* name;
        bool member;
        bool superMember;
        std::vector<bool> shown;
    } kCases[] = {
        {"no membership", false, false, {true, false, false, true, false}},
        {"member", true, false, {false, true, true, false, false}},
        {"super member", true, true, {false, true, false, false, true}},
        {"super member without the plain flag", false, true, {false, true, false, false, true}},
    };
    // All cases share one sign-in, so each notification must replace the flags of the case before.
    // The last one clears the plain flag while the super flag stays, and still expects renew and
    // renew super: the super flag alone decides that set.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Notify(c.member, c.superMember);
        // Checked ahead of the page, so a flag that never arrived isn't mistaken for a wrong
        // choice of buttons.
        ASSERT_EQ(c.member, VeyGame::SignedInPlayer()->GetKoVipFlag());
        ASSERT_EQ(c.superMember, VeyGame::SignedInPlayer()->GetKoSuperVipFlag());
        KoVipUIImpl* page = OpenFromBadge();
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(page->mVisible);
        EXPECT_EQ(c.shown, Buttons(*page));
        if (c.member && !c.superMember) {
            EXPECT_TRUE(Snapshot("membership"));
        }
        // The membership buttons start nothing: no box, the page stays.
        const std::size_t boxes = Boxes().size();
        VIPKoBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        // The handler is called directly, which also reaches the buttons that are hidden in this
        // case.
        for (ZoGUIButton* b : {shown.btn_OpenVIP, shown.btn_ContinuVIP, shown.btn_UpdateSVIP, shown.btn_OpenSVIP,
                               shown.btn_ContinuSVIP}) {
            ZoGUIEventArgs click(b, 0, 0);
            page->OnEventButtonClick(click);
        }
        EXPECT_EQ(boxes, Boxes().size());
        EXPECT_TRUE(page->mVisible);

        // Leaves the page closed, so the next case opens it anew from the badge.
        ASSERT_TRUE(Press(PanelType_KoVip, "btn_Closed"));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(page->mVisible);
    }
}

TEST_F(MembershipPageTest, WithoutAPlayerTheButtonsKeepTheirLastState) {
    OpenLobby();
    Notify(true, false);
    KoVipUIImpl* page = OpenFromBadge();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Settle());
    const std::vector<bool> member = Buttons(*page);
    page->Hide(false);
    // The player goes while the page is hidden, so the next Show has no flags to read and must
    // leave the member's set as it was: renew and upgrade.
    GameNetHandler::GetInstance()->DeletePlayer();
    page->Show(false);
    EXPECT_EQ(member, Buttons(*page));
    // Compared again after settling, in case a later frame changes the buttons.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(member, Buttons(*page));
    EXPECT_TRUE(Snapshot("membership-without-player"));
}

TEST_F(MembershipPageTest, PurchaseResultsShowTheirMessageAndAFailedUpgradeNone) {
    OpenLobby();
    const struct {
        std::int32_t event;
        const char* service;
        std::int32_t text;  // 0: no box
    } kCases[] = {
        {376, "4", kTextMembershipActive},
        {377, "4", kTextMembershipFailed},
        {376, "6", kTextMembershipActive},
        {377, "6", kTextMembershipFailed},
        {376, "7", kTextMembershipActive},
        {377, "7", 0},
        {376, "5", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.event) + " " + c.service);
        // Taken anew in each pass, so the check counts only boxes this event adds.
        const std::size_t before = Boxes().size();
        // The event carries the string's address, so it has to outlive the frames run below.
        std::string service = c.service;
        PostPlain(c.event, &service);
        Frames(2);
        const auto boxes = Boxes();
        if (c.text == 0) {
            EXPECT_EQ(before, boxes.size());
            continue;
        }
        // Exactly one new box, which also makes the back() calls below valid.
        ASSERT_EQ(before + 1, boxes.size());
        EXPECT_EQ(0u, boxes.back().type);
        EXPECT_EQ(std::vector<std::string>{Text(c.text)}, boxes.back().texts);
        EXPECT_EQ(0, boxes.back().kind1);
        if (c.event == 376 && std::string(c.service) == "4") {
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Snapshot("membership-bought"));
        }
        ASSERT_TRUE(AnswerBox(0));
    }
}

}  // namespace
