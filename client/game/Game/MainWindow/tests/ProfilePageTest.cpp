// The profile page in the whole game: opened from the friends' rank list of the lobby (the
// player's own row or a friend's), its header, medals, detail panels, hide toggle, pet block,
// avatars and the back stack after it and the pages it opens close.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AchievementImpl.h"
#include "ControlLookup.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace LobbyTest {
namespace Profile {
namespace {

using namespace VeyGame;

class ProfilePageTest : public LobbyScene {
protected:
    // The lobby with the heart and invite tutorials behind the player.
    void Open() {
        Sample().newPlayerFlags = {12, 13, 14, 21, 22};
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    AchievementImpl& Page() const { return *LobbyScene::Page<AchievementImpl>(PanelType_Achievement); }
    // The lobby's rank row of a player brought on screen; null when his page is not the one shown.
    ZoGUIListBoxAdvItem* RankRow(const std::string& openId) {
        ZoGUIListBoxCol& list = *Lobby().m_ChallengeList;
        for (unsigned i = 0; i < list.GetItemCount(); ++i) {
            list.SetVScrollValue(static_cast<long>(i) * 98);
            Frames(1);
            ZoGUIListBoxAdvItem* row = list.GetItem(static_cast<unsigned long>(i));
            if (row != nullptr && row->mUserText == openId) return row;
        }
        return nullptr;
    }
    // A finger on the row's profile button, then frames until the profile stands.
    void OpenProfileOf(const std::string& openId) {
        ZoGUIListBoxAdvItem* row = RankRow(openId);
        ASSERT_NE(nullptr, row) << openId;
        ZoGUIControl* button = FindControl<ZoGUIControl>(row, "btn_Achievement1");
        ASSERT_NE(nullptr, button);
        PageTest::Tap(button);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Page().mVisible) << openId;
    }
    std::string PageLabel(ZoGUIControl* label) const {
        auto* l = ZoDynamicCast<ZoGUILabel>(label);
        return l != nullptr ? l->GetTextA() : std::string("<none>");
    }
};

TEST_F(ProfilePageTest, TheOwnRowOpensThePlayersProfileAndTheCloseButtonLeadsBack) {
    Open();
    OpenProfileOf(Sample().openId);
    EXPECT_EQ(kUIStatusFriendRank, mLobby->TopUIStatus());
    EXPECT_TRUE(Page().mIsSelf);
    EXPECT_EQ(Sample().name, PageLabel(Page().m_lab_playername));
    EXPECT_EQ(std::to_string(Sample().level), PageLabel(Page().m_lab_level));
    EXPECT_TRUE(Shown("btn_PVE"));
    EXPECT_TRUE(Page().m_ProgressBar_level->mVisible);
    EXPECT_TRUE(Snapshot("profile-own"));

    ASSERT_TRUE(Press("btn_close"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page().mVisible);
    EXPECT_EQ(kUIStatusMain, mLobby->TopUIStatus());
    EXPECT_TRUE(Lobby().mVisible);
}

TEST_F(ProfilePageTest, AFriendsRowOpensHisProfile) {
    Open();
    OpenProfileOf("FRIEND0032");
    EXPECT_FALSE(Page().mIsSelf);
    EXPECT_EQ("Fenna", PageLabel(Page().m_lab_playername));
    EXPECT_FALSE(Shown("btn_PVE"));
    EXPECT_FALSE(Page().m_ProgressBar_level->mVisible);
    EXPECT_TRUE(Page().m_picc_KoVIPIcon->mVisible);
    EXPECT_EQ(1ul, Page().m_picc_KoVIPIcon->mIndex);
    EXPECT_TRUE(Snapshot("profile-friend"));
}

}  // namespace
}  // namespace Profile
}  // namespace LobbyTest
