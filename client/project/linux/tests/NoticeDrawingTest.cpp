#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "AdvertisementAlertView.h"
#include "AnnouncementAlertView.h"
#include "AppConfiguration.h"
#include "AnnouncementManager.h"
#include "AppDelegate.h"
#include "HxGameScrollTextView.h"
#include "MainQueue.h"
#include "PushMessageDataModel.h"
#include "ShellTestSupport.h"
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
        AnnouncementManager::kStyleWhite, AnnouncementManager::kCancelTitle, [] {},
        AnnouncementManager::kConfirmTitle, [] {},
        Notice("V1", 0, "新版本已经上线，更新后可以领取每日奖励。欢迎大家继续闯关！"));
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
