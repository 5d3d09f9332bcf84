/*
 * Checks small views and the picture helper against numbers worked out by hand. Layout tests set
 * frames, call layoutSubviews themselves and read back positions; the loading view is instead
 * driven by advancing the main queue's clock and pumping it. Helper tests feed in sizes or
 * pictures and compare the results, where view rectangles are in points and picture sizes in
 * pixels, two to a point on the fixture's screen.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Picture.h"
#include "ScreenFixture.h"
#include "UICornerTextView.h"
#include "UIDotBorderedAttributeLabel.h"
#include "UITallyLoadingView.h"
#include "VqTallyImageHelper.h"

using namespace Corvane::Tally::IAP;

namespace {

class SmallViewsTest : public ScreenFixture {};

// Fills a picture from a fixed seed, so its bytes are the same on each run. Bits 16 to 23 are
// taken because the low bits of this kind of generator repeat quickly; unsigned overflow wraps by
// definition.
std::shared_ptr<Picture> Noise(int32_t width, int32_t height) {
    auto picture = std::make_shared<Picture>(width, height);
    uint32_t seed = 12345;
    for (uint8_t& byte : picture->pixels()) {
        seed = seed * 1103515245u + 12345u;
        byte = uint8_t(seed >> 16);
    }
    return picture;
}

}  // namespace

TEST_F(SmallViewsTest, TheLoadingIconPulsesUpAndDownAndRestartsUntilTheViewGoes) {
    auto loading = UITallyLoadingView::tallyLoadingView();
    ASSERT_NE(nullptr, loading->icon()->image);  // "vendpay_load" from the bundle
    EXPECT_EQ(float(loading->icon()->image->width()), loading->bounds().width);
    // One pulse is ten ticks of 0.2 s: up to 1.0 at the fifth and down to 0.5 at the tenth. The
    // eleventh tick starts over at 0.5 and the twelfth gives 0.6, which leaves cnt at 2 and not
    // 12.
    const float expected[] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 0.6f};
    for (float alpha : expected) {
        MainQueue::Get()->advance(200000);
        MainQueue::Get()->Pump();
        EXPECT_NEAR(alpha, loading->icon()->alpha(), 1e-4) << "step " << loading->cnt();
    }
    EXPECT_EQ(2u, loading->cnt());
    // The scheduled tick must not keep the view alive: once the test's pointer goes, the next pump
    // has nothing to run.
    loading.reset();
    MainQueue::Get()->advance(200000);
    EXPECT_EQ(0u, MainQueue::Get()->Pump());  // nothing left scheduled
}

TEST_F(SmallViewsTest, TheRibbonLabelLiesAlongTheDiagonal) {
    auto ribbon = UICornerTextView::cornerTextView();
    ribbon->setFrame(ui::Rect{0, 0, 45, 45});
    ribbon->label()->setFrame(ui::Rect{0, 0, 10, 12});
    ribbon->layoutSubviews();
    const float d = std::sqrt(45.0f * 45.0f * 2);
    // For a 45 point square d is about 63.64 and g about 20.38, so the label's centre is (24.62,
    // 20.38), 3 points from the middle of the square towards its top right corner.
    const float g = std::sqrt((d * 0.5f - 3.0f) * (d * 0.5f - 3.0f) * 0.5f);
    EXPECT_NEAR(d - 24.0f, ribbon->label()->bounds().width, 1e-3);
    EXPECT_NEAR(45.0f - g, ribbon->label()->center().x, 1e-3);
    EXPECT_NEAR(g, ribbon->label()->center().y, 1e-3);
    EXPECT_NEAR(std::sqrt(0.5f), ribbon->label()->transform().a, 1e-4);  // turned by 45 degrees
}

TEST_F(SmallViewsTest, TheDashedBoxCentresItsTextAtTheMeasuredSize) {
    UIDotBorderedAttributeLabel box(ui::Rect{0, 0, 80, 30});
    box.setText("ab");
    box.setFont(12.0f, 0, 2);
    box.layoutSubviews();
    const ui::Rect text = box.attributedLabel()->frame();
    // Two Latin letters at size 12 measure 12 by 14.4, so x is (80 - 12) / 2 = 34 and y is (30 -
    // 14.4) / 2 = 7.8.
    EXPECT_EQ(34.0f, text.x);
    EXPECT_NEAR(7.8f, text.y, 1e-4);
    EXPECT_EQ(12.0f, text.width);
    EXPECT_EQ(12.0f, box.attributedLabel()->fontSizeAt(1));
}

TEST_F(SmallViewsTest, FitAndFillSizes) {
    // The smaller of the two side ratios sets the scale, capped at 1, so 50 x 50 is not enlarged.
    struct Case {
        ui::Size size, box, fit;
    } fits[] = {
        {{200, 100}, {100, 100}, {100, 50}},
        {{100, 200}, {100, 100}, {50, 100}},
        {{50, 50}, {100, 100}, {50, 50}},
        {{300, 300}, {100, 50}, {50, 50}},
    };
    for (const Case& c : fits) {
        const ui::Size fit = VqTallyImageHelper::fitSize(c.size, c.box);
        EXPECT_EQ(c.fit.width, fit.width) << c.size.width << "x" << c.size.height;
        EXPECT_EQ(c.fit.height, fit.height) << c.size.width << "x" << c.size.height;
    }
    EXPECT_EQ((ui::Rect{25, 25, 50, 50}), VqTallyImageHelper::getFillIntSize({50, 50}, {100, 100}));
    EXPECT_EQ((ui::Rect{-50, 0, 200, 100}), VqTallyImageHelper::getFillIntSize({200, 100}, {100, 100}));
    // The short side 200 is halved to 100, so 400 becomes 200; below, the long side 400 is
    // quartered and 200 becomes 50.
    const ui::Size shortSide = VqTallyImageHelper::fitSizeWithMaxShortSide({400, 200}, 100);
    EXPECT_EQ(200.0f, shortSide.width);
    const ui::Size longSide = VqTallyImageHelper::fitSizeWithMaxLongSide({400, 200}, 100);
    EXPECT_EQ(50.0f, longSide.height);
}

TEST_F(SmallViewsTest, AspectFitRedrawsToTheTargetAndTurnsTheContextForSideOrientations) {
    auto big = std::make_shared<Picture>(2000, 1000);
    auto up = VqTallyImageHelper::imageScaleAspectFitSize(big, {1000, 500}, kImageUp);
    ASSERT_NE(nullptr, up);
    EXPECT_EQ(1000, up->width());
    EXPECT_EQ(500, up->height());
    auto left = VqTallyImageHelper::imageScaleAspectFitSize(big, {1000, 500}, kImageLeft);
    ASSERT_NE(nullptr, left);
    EXPECT_EQ(500, left->width());
    EXPECT_EQ(1000, left->height());
    EXPECT_EQ(kImageLeft, left->orientation);
    // Small enough and already upright: the picture itself.
    auto small = std::make_shared<Picture>(100, 50);
    EXPECT_EQ(small, VqTallyImageHelper::imageScaleAspectFitSize(small, {1000, 500}));
    EXPECT_EQ(nullptr, VqTallyImageHelper::imageScaleAspectFitSize(nullptr, {10, 10}));
}

TEST_F(SmallViewsTest, GifSignatureNeedsMoreThanThreeBytes) {
    EXPECT_FALSE(VqTallyImageHelper::isGif({'G', 'I', 'F'}));
    EXPECT_TRUE(VqTallyImageHelper::isGif({'G', 'I', 'F', '8'}));
    EXPECT_FALSE(VqTallyImageHelper::isGif({'P', 'N', 'G', '8'}));
}

TEST_F(SmallViewsTest, CompressionLowersTheQualityUntilItFitsOrGivesUp) {
    auto picture = Noise(64, 64);
    std::vector<uint8_t> best, worst, jpeg;
    ASSERT_TRUE(picture->EncodeJPEG(1.0f, &best));
    ASSERT_TRUE(picture->EncodeJPEG(0.0f, &worst));
    ASSERT_LT(worst.size(), best.size());
    // The limit is inclusive: best.size() is met at full quality, worst.size() at the lowest, and
    // one byte less fails and empties the output.
    EXPECT_TRUE(VqTallyImageHelper::compressImage(picture, best.size(), &jpeg));
    EXPECT_EQ(best, jpeg);
    EXPECT_TRUE(VqTallyImageHelper::compressImage(picture, worst.size(), &jpeg));
    EXPECT_EQ(worst, jpeg);
    EXPECT_FALSE(VqTallyImageHelper::compressImage(picture, worst.size() - 1, &jpeg));
    EXPECT_TRUE(jpeg.empty());
    EXPECT_FALSE(VqTallyImageHelper::compressImage(nullptr, 1000, &jpeg));
}

TEST_F(SmallViewsTest, AViewIsDrawnIntoAPictureAndCropped) {
    ui::View view(ui::Rect{40, 40, 20, 10});
    view.backgroundColor = ui::Color::Rgba(1, 0, 0, 1);
    auto child = std::make_shared<ui::View>(ui::Rect{10, 0, 10, 10});
    child->backgroundColor = ui::Color::Rgba(0, 0, 1, 1);
    view.addSubview(child);
    auto shot = VqTallyImageHelper::imageFromView(&view);
    ASSERT_NE(nullptr, shot);
    EXPECT_EQ(40, shot->width());  // at the screen's scale 2
    EXPECT_EQ(0xFF0000FFu, shot->pixelAt(2, 2));
    // x 30 is 15 points, inside the child that starts at 10; pixels read as red, green, blue,
    // alpha from the top byte.
    EXPECT_EQ(0x0000FFFFu, shot->pixelAt(30, 2));
    auto right = VqTallyImageHelper::imageFromViewWithRect(&view, ui::Rect{10, 0, 10, 10});
    ASSERT_NE(nullptr, right);
    EXPECT_EQ(0x0000FFFFu, right->pixelAt(1, 1));
    auto clipped = VqTallyImageHelper::imageClipToRect(shot, ui::Rect{0, 0, 5, 5});
    ASSERT_NE(nullptr, clipped);
    EXPECT_EQ(10, clipped->width());  // 5 points at the picture's scale
    EXPECT_EQ(0xFF0000FFu, clipped->pixelAt(1, 1));
}
