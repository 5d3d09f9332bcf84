/*
 * Drives the popup's network-load indicator through its public calls and checks what a player
 * would see. Requests are registered and withdrawn by id, simulated frames move the show delay
 * along, and the results are read from the popup's counters, the panel's visibility, its bound
 * controls and, for layout and animation, pixels read back from the rendered screen. The popup and
 * panel center are shared singletons, so the helpers look the page up afresh on each call. Tests
 * assert that the indicator binds before they dereference its controls.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "GameUITestSupport.h"
#include "NetworkLoadGUIImpl.h"
#include "PopupGUI.h"
#include "Zo2DSActor.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::NetworkLoadGUIImpl;
using VeyGame::PopupGUI;

class NetworkLoadTest : public PhoneScene {
protected:
    static PopupGUI* Popup() { return PopupGUI::self; }
    static NetworkLoadGUIImpl* Page() {
        return ZoDynamicCast<NetworkLoadGUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_NetworkLoad, false));
    }
    // A page that doesn't exist counts as hidden, so a false result alone doesn't prove that the
    // panel was created.
    static bool Showing() { return Page() != nullptr && Page()->mVisible; }
    // Whether the indicator binds; a failure names the first control missing, so that a test
    // asserting it stops by that name before it reads the indicator.
    static ::testing::AssertionResult Binds(VeyGame::Vey_LoadingBinder& shown) {
        std::string problem;
        if (shown.Bind(Page(), &problem)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << problem;
    }
    static ::testing::AssertionResult Binds() {
        VeyGame::Vey_LoadingBinder shown;
        return Binds(shown);
    }
    // What the indicator shows, read through its own binder.
    static VeyGame::Vey_LoadingBinder Ui() {
        // A failed bind is recorded here but doesn't stop the test, because gtest's fatal
        // assertions need a void function. Callers therefore run ASSERT_TRUE(Binds()) first, or
        // they could go on to use a control that was not found.
        VeyGame::Vey_LoadingBinder shown;
        EXPECT_TRUE(Binds(shown));
        return shown;
    }
    // Lets a braced list be used inside EXPECT_EQ: the call's parentheses shield the commas, which
    // the preprocessor would otherwise take as separators between macro arguments.
    static std::vector<unsigned> Ids(std::initializer_list<unsigned> ids) { return ids; }
};

TEST_F(NetworkLoadTest, ARequestAnsweredWithinTheDelayNeverShowsTheIndicator) {
    Popup()->ShowNetworkLoad("loading", 7, true);
    // The page exists while the request still waits, so the checks below test its visibility and
    // not its absence.
    ASSERT_NE(nullptr, Page());
    Frames(8);  // 0.27 s of frames
    EXPECT_FALSE(Showing());
    Popup()->HideNetworkLoad(7);
    EXPECT_EQ(0u, Popup()->GetDelayTimer());
    // Runs well past the delay, so a timer that outlived the withdrawal would show the indicator
    // and fail the next check.
    Frames(30);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(0, Popup()->GetPendingCount());
}

TEST_F(NetworkLoadTest, TheIndicatorShowsAfterTheDelayOfTheLastRequestUntilTheLastIsAnswered) {
    Popup()->ShowNetworkLoad("", 7, true);
    Frames(5);
    Popup()->ShowNetworkLoad("", 8, true);  // restarts the delay
    // That makes 13 frames since the first request, about 0.43 s, but only 8 since the second. A
    // delay still counted from the first would have shown the indicator by now.
    Frames(8);
    EXPECT_FALSE(Showing());
    Frames(2);  // 0.33 s after the second request
    EXPECT_TRUE(Showing());
    EXPECT_EQ(0u, Popup()->GetDelayTimer());
    EXPECT_EQ(2, Popup()->GetPendingCount());

    // An unknown id must leave both the count and the id list alone; otherwise a stray answer
    // would hide the indicator while 7 and 8 are still out.
    Popup()->HideNetworkLoad(9);  // never registered
    EXPECT_EQ(2, Popup()->GetPendingCount());
    EXPECT_EQ(Ids({7, 8}), Popup()->GetRequestIds());
    Popup()->HideNetworkLoad(7);
    Frame();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(1, Popup()->GetPendingCount());
    Popup()->HideNetworkLoad(7);  // withdrawn already
    EXPECT_EQ(1, Popup()->GetPendingCount());
    Popup()->HideNetworkLoad(8);
    Frame();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Popup()->GetRequestIds().empty());
}

TEST_F(NetworkLoadTest, AnIdMayBePendingTwice) {
    Popup()->ShowNetworkLoad("", 7, true);
    Popup()->ShowNetworkLoad("", 7, true);
    // One withdrawal removes one registration of the id, so the other keeps the delay running and
    // the indicator due.
    Popup()->HideNetworkLoad(7);
    Frames(10);
    EXPECT_TRUE(Showing());
    Popup()->HideNetworkLoad(7);
    // No frame runs in between: withdrawing the last request hides the page within the call
    // itself.
    EXPECT_FALSE(Showing());
}

TEST_F(NetworkLoadTest, WithoutStopShowsAtOnceAndCancelsTheDelayedShow) {
    Popup()->ShowNetworkLoad("", 7, true);
    EXPECT_NE(0u, Popup()->GetDelayTimer());
    Popup()->ShowNetworkLoadWithOutStop("", 8, false);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(0u, Popup()->GetDelayTimer());
    ASSERT_TRUE(Binds());
    // The false passed above makes the background fully transparent, though the page itself is
    // visible.
    EXPECT_EQ(0.0f, Ui().pic_LoadingBG->mAlpha);
    // Drops both pending ids, 7 and 8, in one call, without matching withdrawals.
    Popup()->ResetNetworkLoad();
    Frame();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(0, Popup()->GetPendingCount());
    EXPECT_TRUE(Popup()->GetRequestIds().empty());
    // Hiding gave the background its layout opacity back.
    EXPECT_FLOAT_EQ(0.7f, Ui().pic_LoadingBG->mAlpha);
}

TEST_F(NetworkLoadTest, ADisallowedIndicatorStaysHidden) {
    Popup()->SetIndicatorAllowed(false);
    Popup()->ShowNetworkLoad("", 7, true);
    Frames(12);
    EXPECT_FALSE(Showing());
    Popup()->ResetNetworkLoad();  // allowed again
    Popup()->ShowNetworkLoad("", 8, true);
    Frames(12);
    EXPECT_TRUE(Showing());
}

TEST_F(NetworkLoadTest, EachShowingPicksATipAndTheLoadingLabelStaysEmpty) {
    const std::set<std::string> tips = {
        "Line up five pieces in an L or T shape for a bomb.", "Send hearts to your friends every day.",
        "Pets grow stronger with every round they join.", "Save your diamonds for the weekly contest."};
    for (int round = 0; round < 2; ++round) {
        Popup()->ShowNetworkLoad("loading", 7, true);
        ASSERT_TRUE(Binds());
        // Blanks the label so that the second round can't pass on the tip left over from the
        // first.
        Ui().lab_LoginTips->SetTextA("");
        Frames(10);
        ASSERT_TRUE(Showing());
        EXPECT_TRUE(Ui().lab_LoginTips->mVisible);
        EXPECT_EQ(1u, tips.count(Ui().lab_LoginTips->GetTextA())) << Ui().lab_LoginTips->GetTextA();
        EXPECT_EQ("", Ui().lab_Loadingtip->GetTextA());
        Popup()->HideNetworkLoad(7);
        Frame();
    }
    SaveViewForPeople("network_load");
}

// The longest tip, wider than its plate on one line, breaks onto a second line inside the plate: none of
// its white letters lies beside the plate, and both lines are drawn.
TEST_F(NetworkLoadTest, ALongTipStaysInsideItsPlate) {
    Popup()->ShowNetworkLoadWithOutStop("", 1, true);
    Frames(2);
    ASSERT_TRUE(Binds());
    // Set after the showing, which picks a tip of its own and would overwrite this one. The frames
    // that follow let the new text be laid out and drawn before pixels are read.
    Ui().lab_LoginTips->SetTextA("Line up five pieces in an L or T shape for a bomb.");
    Frames(2);
    const ZoGUIControl* plate = Ui().pan_TipPlate;
    ASSERT_NE(nullptr, plate);
    const ZoVector2 at = plate->GetRenderRealPTAbs();
    const ZoVector2 size = plate->mRenderSZ.ToReal(plate->mAcceptSZLS);
    auto letters = [this](int left, int right, int top, int bottom) {
        int white = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const ZoTestPixel p = mGL.ReadPixel2D(x, y);
                // Adds one for each pixel bright in all three channels; a strongly coloured pixel
                // fails at least one comparison.
                white += p.r > 200 && p.g > 200 && p.b > 200;
            }
        }
        return white;
    };
    const int top = int(at.y), bottom = int(at.y + size.y), middle = int(at.y + size.y / 2);
    EXPECT_EQ(0, letters(0, int(at.x), top, bottom)) << "left of the plate";
    EXPECT_EQ(0, letters(int(at.x + size.x), 640, top, bottom)) << "right of the plate";
    EXPECT_GT(letters(int(at.x), int(at.x + size.x), top, middle), 50) << "the first line";
    EXPECT_GT(letters(int(at.x), int(at.x + size.x), middle, bottom), 50) << "the second line";
}

TEST_F(NetworkLoadTest, TheSpinnerTurnsItsLoadingRingOverTheScreen) {
    Popup()->ShowNetworkLoadWithOutStop("", 1, true);
    Frames(2);
    auto* spinner = VeyGame::FindControl<ZoGUIPicture>(Page(), "pic_Spinner");
    ASSERT_NE(nullptr, spinner);
    ASSERT_FALSE(spinner->mFireAnimList.empty());
    const ZoGUIActorRef* turn = spinner->mFireAnimList.front();
    ASSERT_NE(nullptr, turn->GetActor());
    EXPECT_EQ("loading_turn", turn->GetActor()->mName);
    EXPECT_TRUE(turn->WasPlay());
    EXPECT_TRUE(turn->GetActor()->mLoop) << "it turns while a request is out";
    // The ring's blue dots in the middle of the design area, round its hollow middle: how blue each of the
    // places on the circle through the dots is.
    auto ring = [this] {
        std::vector<int> blue;
        // Samples every 7.5 degrees at radius 19.6 around (320, 440): k = 0 reads (339, 440) and k
        // = 12 reads (320, 459).
        for (int k = 0; k < 48; ++k) {
            const double a = 2 * 3.14159265358979 * k / 48;
            const ZoTestPixel p = mGL.ReadPixel2D(int(320 + 19.6 * std::cos(a)), int(440 + 19.6 * std::sin(a)));
            // Blue minus red measures colour rather than brightness: white or grey gives about 0,
            // so only a bluish pixel scores high.
            blue.push_back(int(p.b) - int(p.r));
        }
        return blue;
    };
    const std::vector<int> before = ring();
    EXPECT_GE(std::count_if(before.begin(), before.end(), [](int b) { return b > 60; }), 8) << "dots on the ring";
    const ZoTestPixel middle = mGL.ReadPixel2D(320, 440);
    EXPECT_LT(int(middle.b) - int(middle.r), 30) << "a hollow ring";
    Frames(3);
    // The vectors are compared sample by sample at fixed places, so a ring standing still would
    // give equal values and fail.
    EXPECT_NE(before, ring()) << "the ring turned";
    SaveViewForPeople("network_load_spinner");
}

}  // namespace
