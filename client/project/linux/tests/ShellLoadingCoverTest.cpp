#include <cstdint>
#include <vector>

#include "LoadingViewController.h"
#include "ShellTestSupport.h"

namespace {

struct Pixel {
    int r, g, b;
};

// Draws one frame and reads the pixel at (x, y) in game pixels, top-left origin.
Pixel FramePixel(AppDelegate* delegate, float x, float y) {
    delegate->viewController()->ImpLoop();
    EAGLView& view = delegate->viewController()->view();
    const std::vector<uint8_t> rgba = view.readPixels();
    const size_t at = (size_t(y) * size_t(view.getFramebufferWidth()) + size_t(x)) * 4;
    if (rgba.size() < at + 4) return {-1, -1, -1};
    return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

bool Black(const Pixel& p) { return p.r == 0 && p.g == 0 && p.b == 0; }

void Tick(AppDelegate* delegate, int ticks) {
    for (int i = 0; i < ticks; ++i) delegate->loadingView()->UpdateLoadingView();
}

}  // namespace

TEST_F(LaunchedShell, TheLoadingCoverHidesTheGameAndShowsItsAnimationUntilHidden) {
    const float w = 640.0f;
    const float h = 960.0f;
    // The sample gem sits in the middle of the screen.
    const Pixel gem = FramePixel(mDelegate.get(), w / 2, h / 2);
    ASSERT_FALSE(Black(gem));

    mDelegate->FadeInLoading();
    // Half-way through the fade-in the gem shows through, darker.
    Tick(mDelegate.get(), 9);
    const Pixel half = FramePixel(mDelegate.get(), w / 2, h / 2);
    EXPECT_LT(half.r + half.g + half.b, gem.r + gem.g + gem.b);
    EXPECT_FALSE(Black(half));

    Tick(mDelegate.get(), 9);
    ASSERT_EQ(LoadingViewController::kShown, mDelegate->GetLoadingStatus());
    EXPECT_TRUE(Black(FramePixel(mDelegate.get(), w / 2, h / 2)));
    // The lit square of the animation is white, the others grey; one tenth of a second later
    // the next square is lit.
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        const int32_t lit = mDelegate->loadingView()->animationFrame();
        float x, y, half;
        LoadingViewController::SquareAt(lit, w, h, &x, &y, &half);
        const Pixel on = FramePixel(mDelegate.get(), x, y);
        EXPECT_EQ(255, on.r);
        EXPECT_EQ(255, on.b);
        LoadingViewController::SquareAt((lit + 1) % LoadingViewController::kFrameCount, w, h, &x, &y, &half);
        const Pixel off = FramePixel(mDelegate.get(), x, y);
        EXPECT_GT(off.r, 40);
        EXPECT_LT(off.r, 200);
        Tick(mDelegate.get(), 6);
        EXPECT_EQ((lit + 1) % LoadingViewController::kFrameCount, mDelegate->loadingView()->animationFrame());
    }

    // Faded out, the game shows again behind the animation; hidden, the animation goes too.
    mDelegate->FadeOutLoading();
    Tick(mDelegate.get(), 19);
    EXPECT_EQ(LoadingViewController::kFadedOut, mDelegate->GetLoadingStatus());
    const Pixel behind = FramePixel(mDelegate.get(), w / 2, h / 2);
    EXPECT_EQ(gem.r, behind.r);
    EXPECT_EQ(gem.g, behind.g);
    float x, y, size;
    LoadingViewController::SquareAt(0, w, h, &x, &y, &size);
    const Pixel square = FramePixel(mDelegate.get(), x, y);
    mDelegate->HideLoading();
    const Pixel gone = FramePixel(mDelegate.get(), x, y);
    EXPECT_FALSE(square.r == gone.r && square.g == gone.g && square.b == gone.b);
    EXPECT_EQ(gem.r, FramePixel(mDelegate.get(), w / 2, h / 2).r);
}
