// The lobby page's hearts in the whole game: each heart's refill stage, the refill time text, the
// glitter, and the flying heart's path.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "LobbyTestSupport.h"
#include "SignedInPlayer.h"
#include "VeyHeart.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// Tests call Open() first, then put a heart state into the signed-in player with SetHearts() and
// draw it with Refresh() before reading Stages() or Time(). Whatever the fake server should report
// has to be in Sample() before Open(), because Open() signs in.
class LobbyHeartsTest : public LobbyScene {
protected:
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // The player's hearts as the server would set them, with the countdown and interval given.
    static void SetHearts(std::uint32_t count, float countdown, std::int32_t interval) {
        PkgCS::heartdata data{};
        data.heartCount = count;
        data.heartTime = VeyGame::SignedInPlayer()->GetServerMoniTime();
        VeyHeart& heart = VeyGame::SignedInPlayer()->GetHeart();
        // The countdown and interval are set after the heart record, so the values the test gave
        // are the ones that stand.
        heart.SetHeartInfo(data);
        heart.SetCountdown(countdown);
        heart.SetInterval(interval);
    }
    // The playing fire animation of each heart of the main page (-1 none, -2 several).
    std::vector<int> Stages() const {
        std::vector<int> stages;
        for (ZoGUILabel* heart : Lobby().mPages[0].hearts) {
            int playing = -1;
            for (std::size_t k = 0; k < heart->mFireAnimList.size(); ++k) {
                // The first playing animation stores its index and any further one turns the
                // result into -2 for good: with 2 and 4 both playing, the value goes -1, 2, -2.
                if (FireAnim(heart, k)->mPlay) playing = playing == -1 ? static_cast<int>(k) : -2;
            }
            stages.push_back(playing);
        }
        return stages;
    }
    void Refresh(bool splash = false) {
        for (const MainWindow::SwiperPage& page : Lobby().mPages) {
            Lobby().RefreshHeartStatus(page.hearts, page.goldenHearts, page.time, splash);
        }
    }
    std::string Time() const { return Lobby().mPages[0].time->GetTextA(); }
};

TEST_F(LobbyHeartsTest, TheRefillingHeartStepsThroughItsStagesAndTheTimeCountsDown) {
    Open();
    // Seven animations make the stages 0 to 6. Below, 6 is a full heart and 0 an empty one, and
    // only the heart now refilling stands between them.
    ASSERT_EQ(7u, Lobby().mPages[0].hearts[0]->mFireAnimList.size());
    SetHearts(2, 150.0f, 300);
    Refresh();
    EXPECT_EQ((std::vector<int>{6, 6, 2, 0, 0}), Stages());
    // The text is one second ahead of the whole seconds left: 150 gives 151 seconds, which reads
    // 2:31.
    EXPECT_EQ("2:31", Time());
    EXPECT_EQ(Time(), Lobby().mPages[1].time->GetTextA());
}

TEST_F(LobbyHeartsTest, TheTimeTextReadsTheCountdownTheFullHeartsOrTheExtraOnes) {
    Open();
    const struct {
        std::uint32_t hearts;
        float countdown;
        std::int32_t interval;
        const char* text;
    } kCases[] = {
        {5, 0.0f, 300, "MAX"},
        {8, 0.0f, 300, "+3"},
        {12000, 0.0f, 300, ">9999"},
        {0, 299.4f, 300, "5:00"},
        {4, 64.2f, 300, "1:05"},
        {1, 300.0f, 300, "5:00"},
        {3, 8.0f, 300, "0:09"},
        // A refill interval of 0 or less counts as 1: nothing divides by 0.
        {2, 50.0f, 0, "0:01"},
        {2, 50.0f, -5, "0:01"},
    };
    // The time is the whole seconds plus one, capped at the interval: 64.2 gives 65 and reads
    // 1:05, while 300.0 would give 301 and stays at 5:00. With five hearts or more the countdown
    // gives way to the surplus, so 8 reads +3 and the 11995 extra of 12000 read >9999.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        SetHearts(c.hearts, c.countdown, c.interval);
        Refresh();
        EXPECT_EQ(c.text, Time());
        for (int stage : Stages()) {
            // The range also rules out -1 and -2, so exactly one animation plays on each heart,
            // even with 12000 hearts or an interval of 0.
            EXPECT_GE(stage, 0);
            EXPECT_LT(stage, 7);
        }
    }
}

// Golden hearts come with the base information and count above the five.
TEST_F(LobbyHeartsTest, GoldenHeartsFromTheServerShowAboveTheFullHearts) {
    // Set before Open(), since the golden hearts arrive with the sign-in.
    Sample().goldenHearts = 3;
    Open();
    EXPECT_EQ(3, VeyGame::SignedInPlayer()->GetGoldHeartNum());
    EXPECT_EQ(5, VeyGame::SignedInPlayer()->GetHeart().GetHeartNum());
    EXPECT_EQ(8, Lobby().GetHeartNum());
    EXPECT_EQ("+3", Time());
    EXPECT_EQ("+3", Lobby().mPages[1].time->GetTextA());
}

TEST_F(LobbyHeartsTest, TheGlitterNeverFallsTwiceOnOneHeartAndStaysOffEmptyHearts) {
    Open();
    SetHearts(4, 100.0f, 300);
    int last = Lobby().mSplashHeart;
    for (int i = 0; i < 40; ++i) {
        Lobby().RandOneHeartSplash(4);
        ASSERT_NE(last, Lobby().mSplashHeart);
        ASSERT_LT(Lobby().mSplashHeart, 4);
        last = Lobby().mSplashHeart;
    }
    Refresh(true);
    EXPECT_TRUE(Lobby().mPages[0].goldenHearts[static_cast<std::size_t>(last)]->mVisible);

    // One full heart, or none: the glitter stays on the first heart, and on an empty one it goes.
    for (int hearts : {1, 0}) {
        SCOPED_TRACE(hearts);
        // Starting from 3 shows that the index is really moved to 0 and was not there already.
        Lobby().mSplashHeart = 3;
        Lobby().RandOneHeartSplash(hearts);
        EXPECT_EQ(0, Lobby().mSplashHeart);
    }
    SetHearts(0, 100.0f, 300);
    ASSERT_TRUE(Settle());
    Refresh(true);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Lobby().mPages[0].goldenHearts[0]->mVisible);
}

TEST_F(LobbyHeartsTest, AHeartThatNeedNotFallDownMovesStraightToTheButton) {
    Open();
    // The three cases put the button level with the start, above it and below it.
    const struct { float dy; } kCases[] = {{0.0f}, {-120.0f}, {200.0f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dy);
        Lobby().mDropHeartFrom = ZoVector2(100.0f, 300.0f);
        Lobby().mDropHeartTo = ZoVector2(300.0f, 300.0f + c.dy);
        Lobby().mDropHeartTime = 0.0f;
        Lobby().mDropHeartPlaying = true;
        Lobby().UpdateDropHeart(0.5f);
        ASSERT_TRUE(LobbyBinds(Lobby()));
        const ZoVector2& at = LobbyShown(Lobby()).pic_AniHeart->GetRenderRealPTAbs();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        // From time 0, a step of 0.5 covers three quarters of the height: a dy of 200 gives 150.
        const float oy = c.dy * 0.75f;
        // Only a falling heart follows the arc: for a dy of 200 it is 200 * sqrt(150 * 250) / 200,
        // about 193.6 to the right. The same formula would divide by 0 for a level button and turn
        // left for a higher one, so those two go straight, 150 to the right.
        const float ox = c.dy > 0.0f ? 200.0f * std::sqrt(oy * (2.0f * c.dy - oy)) / c.dy : 200.0f * 0.75f;
        EXPECT_NEAR(100.0f + ox, at.x, 1.0f);
        EXPECT_NEAR(300.0f + oy, at.y, 1.0f);
        EXPECT_GE(at.x, 100.0f) << "the heart moves toward the button";
        Lobby().mDropHeartPlaying = false;
    }
}

}  // namespace
}  // namespace LobbyTest
