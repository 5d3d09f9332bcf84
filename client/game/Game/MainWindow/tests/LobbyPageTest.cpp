// The lobby page in the whole game: its controls as the description lays them out, its swiper and
// panels, the deferred actions, the round start, the badges and side panels.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUISwiper.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

class LobbyPageTest : public LobbyScene {
protected:
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    MainWindow& Page() const { return Lobby(); }
    int SwiperPage() const { return Page().m_swip_main != nullptr ? Page().m_swip_main->mCurrPage : -1; }
    // A finger on this very control (of two of one name, the one a test means).
    ::testing::AssertionResult PressOn(ZoGUIControl* control, const std::string& what) {
        ::testing::AssertionResult touchable = PageTest::Touchable(control, what);
        if (touchable) PageTest::Tap(control);
        return touchable;
    }
};

TEST_F(LobbyPageTest, OpensOnTheMainPageWithItsControlsAsLaidOut) {
    Open();
    EXPECT_EQ(0, SwiperPage());
    EXPECT_EQ(1, Page().mCurPanel);
    EXPECT_TRUE(Page().mVisible);
    ASSERT_TRUE(Snapshot("lobby-main"));
}

}  // namespace
}  // namespace LobbyTest
