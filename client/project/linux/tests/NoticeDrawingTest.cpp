#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "AdvertisementAlertView.h"
#include "AnnouncementAlertView.h"
#include "AnnouncementManager.h"
#include "AppConfiguration.h"
#include "AppDelegate.h"
#include "HxGameScrollTextView.h"
#include "ImageGalleryView.h"
#include "MainQueue.h"
#include "Picture.h"
#include "PushMessageDataModel.h"
#include "ShellTestSupport.h"
#include "UIControls.h"
#include "UIWindow.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const std::vector<uint8_t>& rows, int width, float xPoints, float yPoints) {
    const int x = int(xPoints * 2), y = int(yPoints * 2);
    const uint8_t* p = rows.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {p[0], p[1], p[2]};
}

std::shared_ptr<PushMessageDataModel> Notice(const std::string& id, int32_t noticeType, const std::string& text) {
    auto notice = std::make_shared<PushMessageDataModel>();
    notice->msgID = id;
    notice->msgTitle = "版本更新";
    notice->msgContent = text;
    notice->showStyle = 1;
    notice->noticeType = noticeType;
    return notice;
}

// A picture coloured pixel by pixel (0xRRGGBBAA).
Picture Banded(int32_t width, int32_t height, uint32_t (*rgbaOf)(int32_t x, int32_t y)) {
    Picture picture(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t rgba = rgbaOf(x, y);
            uint8_t* p = &picture.pixels()[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = uint8_t(rgba >> 24);
            p[1] = uint8_t(rgba >> 16);
            p[2] = uint8_t(rgba >> 8);
            p[3] = uint8_t(rgba);
        }
    }
    return picture;
}

// Frames for a person to look at, beside the build.
void Keep(const std::string& name, const std::vector<uint8_t>& rows) {
    const std::string folder = VEYGAME_VISUAL_DIR;
    mkdir(folder.c_str(), 0755);
    EXPECT_TRUE(WriteFramePNG(folder + "/" + name, rows.data(), 640, 960));
}

}  // namespace

TEST_F(LaunchedShell, ANoticePopUpAndTheLineAreDrawnOverTheFrame) {
    ViewController* controller = mDelegate->viewController();
    controller->ImpLoop();
    const std::vector<uint8_t> before = controller->view().readPixels();
    ASSERT_EQ(size_t(640 * 960 * 4), before.size());

    auto alert = AnnouncementManager::getAlertViewWithStyle(
        AnnouncementManager::kStyleWhite, AnnouncementManager::kCancelTitle, [] {}, AnnouncementManager::kConfirmTitle,
        [] {}, Notice("V1", 0, "新版本已经上线，更新后可以领取每日奖励。欢迎大家继续闯关！"));
    ASSERT_TRUE(alert);
    alert->show();
    controller->ImpLoop();
    controller->ImpLoop();  // the layout asked for at the show
    const std::vector<uint8_t> popup = controller->view().readPixels();
    Keep("notice_popup.png", popup);
    const ui::Rect frame = alert->frame();
    EXPECT_FLOAT_EQ(160.0f, frame.x + frame.width / 2);
    // The title bar in the White style's colour, the backdrop darker than the frame without it.
    const Rgb bar = PixelAt(popup, 640, frame.x + frame.width / 2, frame.y + 3);
    EXPECT_NEAR(240, bar.r, 3);
    EXPECT_NEAR(244, bar.b, 3);
    const Rgb corner = PixelAt(popup, 640, 2, 2), plain = PixelAt(before, 640, 2, 2);
    EXPECT_LE(corner.r + corner.g + corner.b, (plain.r + plain.g + plain.b) / 2 + 3);
    alert->dismissWithStyle(0);

    // The line runs across the top, above everything; its text is caught halfway.
    MainQueue::Get()->setManualClock(true);
    AnnouncementManager* manager = AnnouncementManager::sharedInstance();
    manager->showAlertWithModelList({Notice("L1", 1, "今晚八点维护一小时，请提前下线。")});
    ASSERT_NE(nullptr, manager->scrollTextView());
    MainQueue::Get()->advance(int64_t(manager->scrollTextView()->animationInternal * 0.5e6));
    controller->ImpLoop();
    const std::vector<uint8_t> line = controller->view().readPixels();
    Keep("notice_line.png", line);
    const Rgb strip = PixelAt(line, 640, 2, 2);
    EXPECT_LE(strip.r + strip.g + strip.b, (plain.r + plain.g + plain.b) / 2 + 3);
    manager->reset();
    MainQueue::Get()->reset();
}

TEST_F(LaunchedShell, TheAdCardIsDrawnInTheMiddleOfTheScreen) {
    ViewController* controller = mDelegate->viewController();
    AdvertisementInfo first;
    first.adID = "first";
    first.adPicUrl = AppConfiguration::Get()->bundlePath() + "defalut.png";
    AdvertisementInfo second = first;
    second.adID = "second";
    auto card = AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, {first, second}, 1);
    card->showWithStyle(YrAlertView::kPresentationNone);
    controller->ImpLoop();
    controller->ImpLoop();  // the layout asked for at the show
    const std::vector<uint8_t> rows = controller->view().readPixels();
    ASSERT_EQ(size_t(640 * 960 * 4), rows.size());
    Keep("ad_card.png", rows);
    // 300 x 230 points centred on the 320 x 480 screen: x 10..310, y 125..355. The bottom bar is
    // light grey beside the buttons, the separator above it a shade darker, and the gallery shows
    // the stand-in picture's pale grey.
    const ui::Rect frame = card->frame();
    EXPECT_FLOAT_EQ(10.0f, frame.x);
    EXPECT_FLOAT_EQ(125.0f, frame.y);
    const Rgb bar = PixelAt(rows, 640, 16, 300);
    EXPECT_NEAR(241, bar.r, 3);
    EXPECT_NEAR(241, bar.b, 3);
    const Rgb separator = PixelAt(rows, 640, 160, 284.25f);
    EXPECT_NEAR(217, separator.g, 3);
    const Rgb picture = PixelAt(rows, 640, 30, 140);
    EXPECT_GT(picture.g, 150);
    card->dismissWithStyle(YrAlertView::kDismissalNone);
}

TEST_F(LaunchedShell, ButtonPicturesKeepTheirCapsAndAdPicturesCoverTheirPage) {
    ViewController* controller = mDelegate->viewController();
    // A button picture of six-point red caps around one green point.
    const Picture caps =
        Banded(13, 13, [](int32_t x, int32_t y) { return x == 6 && y == 6 ? 0x00FF00FFu : 0xFF0000FFu; });
    ui::Window window(ui::Rect{0, 0, 320, 480});
    window.windowLevel = ui::Window::kLevelAlert;
    window.makeKeyAndVisible();
    auto button = std::make_shared<ui::Button>(ui::Rect{20, 40, 135, 50});
    button->setBackgroundImage(std::make_shared<Picture>(caps.stretchableImage(6, 6)), ui::kStateNormal);
    window.addSubview(button);

    // A square ad in three bands, red over green over blue: on a 2:1 page only the green middle shows.
    const Picture bands = Banded(100, 100, [](int32_t, int32_t y) {
        return y < 25 ? 0xFF0000FFu : y < 75 ? 0x00FF00FFu : 0x0000FFFFu;
    });
    std::vector<uint8_t> png;
    ASSERT_TRUE(bands.EncodePNG(&png));
    const std::string adPath = mDataRoot + "/bands.png";
    std::ofstream(adPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    AdvertisementInfo ad;
    ad.adID = "bands";
    ad.adPicUrl = adPath;
    auto gallery = ImageGalleryView::initWithFrame(ui::Rect{20, 120, 280, 140});
    gallery->setImgList({ad});
    window.addSubview(gallery);

    controller->ImpLoop();
    const std::vector<uint8_t> rows = controller->view().readPixels();
    Keep("stretched_pictures.png", rows);
    // The button spans x 20..155, y 40..90: its caps stay six points, the green stretches between
    // (a whole-picture stretch would put red 20 points in from the sides and 12 from the top).
    for (const auto& point : {ui::Point{23, 65}, ui::Point{152, 65}, ui::Point{87.5f, 43}, ui::Point{87.5f, 87}}) {
        const Rgb cap = PixelAt(rows, 640, point.x, point.y);
        EXPECT_GT(cap.r, 200) << point.x << "," << point.y;
        EXPECT_LT(cap.g, 60) << point.x << "," << point.y;
    }
    for (const auto& point : {ui::Point{40, 65}, ui::Point{87.5f, 65}, ui::Point{135, 65}, ui::Point{87.5f, 52}}) {
        const Rgb middle = PixelAt(rows, 640, point.x, point.y);
        EXPECT_GT(middle.g, middle.r) << point.x << "," << point.y;
        EXPECT_LT(middle.b, 60) << point.x << "," << point.y;
    }
    // The page (y 120..260) is green from edge to edge; nothing of the picture reaches above it.
    for (const auto& point : {ui::Point{160, 122}, ui::Point{160, 258}, ui::Point{22, 190}}) {
        const Rgb page = PixelAt(rows, 640, point.x, point.y);
        EXPECT_GT(page.g, 200) << point.x << "," << point.y;
        EXPECT_LT(page.r + page.b, 60) << point.x << "," << point.y;
    }
    const Rgb above = PixelAt(rows, 640, 160, 110);
    EXPECT_FALSE(above.r > 200 && above.g < 60 && above.b < 60) << "the picture's red band shows above the page";
    gallery->stopTimer();
}
