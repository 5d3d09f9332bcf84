// The fake server's membership notification (809) after the log-in, from the sample's "membership",
// as the IM membership page shows it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KoVipUIImpl.h"
#include "LobbyTestSupport.h"
#include "SignedInPlayer.h"
#include "VIPKoBinder.h"
#include "ZoGUIButton.h"

namespace {

using namespace VeyGame;

class MembershipNoticeTest : public LobbyTest::LobbyScene {
protected:
    // Signs the sample in with those flags and reads the page's open, renew, upgrade, open super and
    // renew super buttons.
    void ExpectNotified(bool member, bool superMember, const std::vector<bool>& shown) {
        Sample().imMember = member;
        Sample().imSuperMember = superMember;
        ASSERT_NO_FATAL_FAILURE(SignIn());
        Frames(3);
        ASSERT_NE(nullptr, VeyGame::SignedInPlayer());
        EXPECT_EQ(member, VeyGame::SignedInPlayer()->GetKoVipFlag());
        EXPECT_EQ(superMember, VeyGame::SignedInPlayer()->GetKoSuperVipFlag());
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
        auto* page = ZoDynamicCast<KoVipUIImpl>(Open(PanelType_KoVip));
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(Settle());
        VIPKoBinder buttons;
        ASSERT_TRUE(buttons.Bind(page));
        EXPECT_EQ(shown, (std::vector<bool>{buttons.btn_OpenVIP->mVisible, buttons.btn_ContinuVIP->mVisible,
                                            buttons.btn_UpdateSVIP->mVisible, buttons.btn_OpenSVIP->mVisible,
                                            buttons.btn_ContinuSVIP->mVisible}));
        EXPECT_TRUE(Snapshot(std::string("membership-notice-") + (superMember ? "super-member" : "member")));
    }
};

TEST_F(MembershipNoticeTest, AMemberSeesRenewAndUpgrade) {
    ExpectNotified(true, false, {false, true, true, false, false});
}

TEST_F(MembershipNoticeTest, ASuperMemberSeesBothRenewals) {
    ExpectNotified(false, true, {false, true, false, false, true});
}

}  // namespace
