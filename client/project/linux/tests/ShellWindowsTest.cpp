/*
 * Puts a ui::Window with an image and a button over the game view, runs one loop of the shell and
 * checks the result two ways. The first is the pixels read back from the view. The second is where
 * touches end up: a tap on the button must raise the tap counter, while a touch outside the window
 * must reach the game's own touch list.
 */
#include <memory>
#include <vector>

#include "Picture.h"
#include "ShellTestSupport.h"
#include "ShellWindows.h"
#include "UIControls.h"
#include "UIWindow.h"

namespace {

struct Rgba {
    int r, g, b;
};

// Rows are packed at four bytes a pixel with no padding: at width 640, (20, 150) starts at byte
// (150 * 640 + 20) * 4 = 384080. There is no range check, so the test asserts the buffer size
// before calling it.
Rgba PixelAt(const std::vector<uint8_t>& rows, int width, int x, int y) {
    const uint8_t* p = rows.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST_F(LaunchedShell, AStandInWindowIsDrawnOverTheFrameAndTakesItsTouchesFirst) {
    ASSERT_NE(nullptr, ui::Window::AppWindow());
    EXPECT_EQ(320.0f, ui::Window::AppWindow()->bounds().width);
    EXPECT_GE(ShellWindowsCJKFace(), 0);
    // Text is measured by the engine's fonts: two CJK characters at 20 points are some 40 to 55 wide.
    const ui::Size measured = ui::MeasureText("确定", 20.0f, 0.0f);
    EXPECT_GT(measured.width, 30.0f);
    EXPECT_LT(measured.width, 60.0f);
    EXPECT_GT(measured.height, 15.0f);

    ui::Window alert(ui::Rect{0, 0, 100, 100});
    alert.windowLevel = ui::Window::kLevelAlert;
    alert.backgroundColor = ui::Color::Rgba(1, 0, 0, 1);
    alert.makeKeyAndVisible();
    auto picture = std::make_shared<Picture>(4, 4);
    // Sets green and alpha of each pixel; the later check for red 0 relies on the other bytes
    // starting at 0.
    for (size_t i = 0; i < picture->pixels().size(); i += 4) {
        picture->pixels()[i + 1] = 255;
        picture->pixels()[i + 3] = 255;
    }
    auto image = std::make_shared<ui::ImageView>(ui::Rect{50, 50, 40, 40});
    image->image = picture;
    alert.addSubview(image);
    auto button = std::make_shared<ui::Button>(ui::Rect{0, 0, 100, 40});
    button->setTitle("确定", ui::kStateNormal);
    button->setTitleColor(ui::Color::Rgba(1, 1, 1, 1), ui::kStateNormal);
    int tapped = 0;
    button->addTarget(ui::kTouchUpInside, [&](ui::Button*) { ++tapped; });
    alert.addSubview(button);

    mDelegate->viewController()->ImpLoop();
    EAGLView& view = mDelegate->viewController()->view();
    const std::vector<uint8_t> rows = view.readPixels();
    ASSERT_EQ(size_t(640 * 960 * 4), rows.size());
    // Pixel (20, 150) is point (10, 75) at scale 2: below the button and left of the image, so the
    // window's own background shows.
    const Rgba red = PixelAt(rows, 640, 20, 150);
    EXPECT_EQ(255, red.r);
    EXPECT_EQ(0, red.g);
    // Point (70, 70), the middle of the image that spans 50 to 90.
    const Rgba green = PixelAt(rows, 640, 140, 140);
    EXPECT_EQ(0, green.r);
    EXPECT_EQ(255, green.g);
    // The title is drawn in white somewhere on the button (points 0..100 x 0..40, scale 2).
    int white = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Rgba p = PixelAt(rows, 640, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
        }
    }
    EXPECT_GT(white, 20);

    // A tap on the button goes to the window, not to the game.
    const size_t gameTouches = Sample().mTouches.size();
    const ShellTouch down{kTouchBegan, 7, 50, 20, 50, 20};
    const ShellTouch up{kTouchEnded, 7, 50, 20, 50, 20};
    mDelegate->viewController()->touchedProcess(&down, 1);
    mDelegate->viewController()->touchedProcess(&up, 1);
    EXPECT_EQ(1, tapped);
    EXPECT_EQ(gameTouches, Sample().mTouches.size());
    // Outside the window the game has the touch.
    const ShellTouch elsewhere{kTouchBegan, 8, 200, 300, 200, 300};
    mDelegate->viewController()->touchedProcess(&elsewhere, 1);
    EXPECT_EQ(gameTouches + 1, Sample().mTouches.size());
}
