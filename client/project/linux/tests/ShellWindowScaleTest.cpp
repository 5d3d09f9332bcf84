/*
 * Checks how the window's size relates to the fixed design size, in both directions. One function
 * picks the opening size, and the translator maps window positions back to view points. The
 * picture keeps its proportions and is centred, so a window of another shape has bars on two
 * sides, and where a press starts decides whether it counts as a touch. The final test sends a
 * resize and presses through the launched shell to show that the new scale reaches the game.
 */
#include <iterator>
#include <vector>

#include "ShellEvents.h"
#include "ShellTestSupport.h"
#include "ShellTouch.h"
#include "ShellWindowScale.h"

using shell_events::Finger;
using shell_events::Mouse;
using shell_events::Resized;

TEST(ShellWindowScale, TheWindowOpensAtTheDesignSizeWhereTheScreenHoldsIt) {
    struct Row {
        const char* what;
        int designW, designH, usableW, usableH;
        int width, height;
    };
    // The size is only ever reduced, by the tighter of the two ratios, and fractions are cut off:
    // 1050 / 2048 of 1536 is 787.5 and gives 787, and 500 / 640 of 1136 is 887.5 and gives 887. A
    // usable size of zero leaves the design size as it is.
    const Row rows[] = {
        {"retina phone on a tall screen", 640, 960, 1920, 1170, 640, 960},
        {"phone at its own size", 320, 480, 1920, 1050, 320, 480},
        {"exactly as tall as the screen", 640, 960, 1280, 960, 640, 960},
        {"retina phone on a short screen", 640, 960, 1280, 800, 533, 800},
        {"retina tablet, scaled to the usable height", 1536, 2048, 1920, 1050, 787, 1050},
        {"tall phone on a narrow screen, scaled to the width", 640, 1136, 500, 2000, 500, 887},
        {"screen of unknown size", 768, 1024, 0, 0, 768, 1024},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        int width = 0;
        int height = 0;
        ShellChooseWindowSize(row.designW, row.designH, row.usableW, row.usableH, &width, &height);
        EXPECT_EQ(row.width, width);
        EXPECT_EQ(row.height, height);
    }
}

TEST(ShellWindowScale, AMousePositionBecomesTheDesignPointShownUnderIt) {
    // The retina phone's view: 320 x 480 points.
    struct Row {
        const char* what;
        float windowW, windowH;
        int x, y;
        bool touches;
        float viewX, viewY;
    };
    // The scale is the smaller of the two window-to-view ratios. For 1000 x 960 it is min(3.125,
    // 2) = 2, so the picture is 640 wide with bars of 180, and x 300 becomes (300 - 180) / 2 = 60.
    // The picture ends at 820, which puts 821 on the bar and 819 at 319.5.
    const Row rows[] = {
        {"a window of the view's size", 320, 480, 60, 170, true, 60, 170},
        {"the design size in pixels", 640, 960, 120, 340, true, 60, 170},
        {"scaled to a shorter screen", 480, 720, 90, 255, true, 60, 170},
        {"smaller than the view", 200, 300, 50, 100, true, 80, 160},
        {"wider: bars left and right", 1000, 960, 300, 340, true, 60, 170},
        {"wider, on the left bar", 1000, 960, 100, 340, false, 0, 0},
        {"wider, on the right bar", 1000, 960, 821, 340, false, 0, 0},
        {"taller: bars above and below", 640, 1200, 120, 460, true, 60, 170},
        {"taller, on the top bar", 640, 1200, 120, 50, false, 0, 0},
        {"the picture's far corner", 1000, 960, 819, 959, true, 319.5f, 479.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ShellTouchTranslator translator;
        translator.SetViewSize(320, 480);
        translator.SetWindowSize(row.windowW, row.windowH);
        std::vector<ShellTouch> out;
        EXPECT_EQ(row.touches, translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, row.x, row.y), &out));
        if (!row.touches) {
            // A press on a bar is no touch, and nor is its release.
            EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONUP, row.x, row.y), &out));
            EXPECT_TRUE(out.empty());
            continue;
        }
        ASSERT_EQ(1u, out.size());
        EXPECT_EQ(kTouchBegan, out[0].phase);
        EXPECT_FLOAT_EQ(row.viewX, out[0].x);
        EXPECT_FLOAT_EQ(row.viewY, out[0].y);
    }
}

// Only the press has to lie on the picture; later positions are not clamped to the view. With bars
// of 180 and a scale of 2, x 160 becomes -10 and x 140 becomes -20.
TEST(ShellWindowScale, ADragFromThePictureFollowsTheMouseOntoABar) {
    ShellTouchTranslator translator;
    translator.SetViewSize(320, 480);
    translator.SetWindowSize(1000, 960);
    std::vector<ShellTouch> out;
    ASSERT_TRUE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 200, 480), &out));
    ASSERT_TRUE(translator.Translate(Mouse(SDL_MOUSEMOTION, 160, 480), &out));
    ASSERT_TRUE(translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 140, 480), &out));
    ASSERT_EQ(3u, out.size());
    EXPECT_FLOAT_EQ(10.0f, out[0].x);
    EXPECT_FLOAT_EQ(-10.0f, out[1].x);
    EXPECT_FLOAT_EQ(10.0f, out[1].prevX);
    EXPECT_EQ(kTouchEnded, out[2].phase);
    EXPECT_FLOAT_EQ(-20.0f, out[2].x);
    EXPECT_FLOAT_EQ(240.0f, out[2].y);
}

TEST(ShellWindowScale, AFingerOnABarIsIgnoredUntilLifted) {
    ShellTouchTranslator translator;
    translator.SetViewSize(320, 480);
    translator.SetWindowSize(1000, 960);
    std::vector<ShellTouch> out;
    // 0.05 of 1000 is 50, short of the 180 where the picture starts. The finger stays ignored even
    // when it moves to the middle, so no touch appears without a beginning.
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.05f, 0.5f), &out));  // on the left bar
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f, 0.45f, 0.0f), &out));
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), &out));
    // Put down again on the picture, it is a touch at the design point under it.
    EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), &out));
    ASSERT_EQ(1u, out.size());
    EXPECT_FLOAT_EQ(160.0f, out[0].x);
    EXPECT_FLOAT_EQ(240.0f, out[0].y);
}

TEST_F(LaunchedShell, AResizedWindowTakesTouchesThroughItsNewScale) {
    Sample().mTouches.clear();
    // Four times the view's 320 x 480 points and wider: the picture is 1280 x 1920, bars of 160 beside it.
    ASSERT_TRUE(mDelegate->HandleEvent(Resized(1600, 1920)));
    // (400 - 160) / 4 is view x 60 and 400 / 4 is view y 100, which the game sees doubled as 120
    // and 200.
    ASSERT_TRUE(mDelegate->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 400, 400)));
    ASSERT_TRUE(mDelegate->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 400, 400)));
    // The event still counts as handled, though it adds no touch: the count below stays at the two
    // from the press and release before it.
    ASSERT_TRUE(mDelegate->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 400)));  // on a bar
    ASSERT_EQ(2u, Sample().mTouches.size());
    // Game pixels of the retina phone: view points times 2.
    EXPECT_EQ(120, Sample().mTouches[0].x);
    EXPECT_EQ(200, Sample().mTouches[0].y);
    EXPECT_EQ(120, Sample().mTouches[1].x);
}
