#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../tests/ImOpenTestKit.h"
#include "APIResponse.h"
#include "AppConfiguration.h"
#include "ClockStep.h"
#include "CwUiKit.h"
#include "DeviceSettings.h"
#include "HttpTestServer.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "Picture.h"
#include "Reachability.h"
#include "UIRenderer.h"

namespace {

// Takes the crops, answering each with the next call number of its list (then 100).
class Uploader : public setHeadImageDelegate {
public:
    int32_t didFinishedSetUserLocalPic(SetHeadImageViewController*, std::shared_ptr<const Picture> picture,
                                       const std::string& fileName) override {
        crops.push_back(picture);
        names.push_back(fileName);
        const int32_t seq = answers.empty() ? 100 : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return seq;
    }
    bool didCancelled(int32_t seq) override {
        cancelled.push_back(seq);
        return true;
    }
    std::vector<int32_t> answers;
    std::vector<std::shared_ptr<const Picture>> crops;
    std::vector<std::string> names;
    std::vector<int32_t> cancelled;
};

class HeadPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        DeviceSettings::Get()->setScreen(640, 960, 2.0f);  // 320 x 480 points: bands of 80
        AppConfiguration::Get()->setBundlePath(VEYGAME_RESOURCES_DIR);
        ui::SetTextMeasurer([](const std::string& text, float, float) { return ui::Size{float(text.size()) * 5, 20}; });
        Reachability::ResetHosts();
    }
    void TearDown() override {
        ui::SetTextMeasurer(nullptr);
        Reachability::ResetHosts();
        MainQueue::Get()->Pump();
        MainQueue::Get()->reset();
        DeviceSettings::Get()->reset();
    }
    // A crop screen showing a picture of that size, fed by the kit's timer.
    std::shared_ptr<SetHeadImageViewController> Screen(int32_t w, int32_t h, const std::string& nick = "") {
        std::shared_ptr<SetHeadImageViewController> screen =
            kit.getHeadImageViewController(&uploader, std::make_shared<Picture>(w, h), "", nick);
        RunClock(0.1);
        return screen;
    }
    void Select() {
        uploader.crops.clear();
        screen->selectBtnClick();
        RunClock(0.01);
    }
    static APIResponse Answer(int32_t retCode, const Json::Value& json) {
        APIResponse response;
        response.retCode = retCode;
        response.jsonResponse = json;
        return response;
    }

    CwUiKit kit{"222"};
    Uploader uploader;
    std::shared_ptr<SetHeadImageViewController> screen;
};

Json::Value Ret(const Json::Value& ret) {
    Json::Value json(Json::objectValue);
    json["ret"] = ret;
    return json;
}

}  // namespace

TEST_F(HeadPictureTest, LargePicturesAreRedrawnAndTheViewFramesTheCropSquare) {
    screen = Screen(3000, 2000);
    EXPECT_FLOAT_EQ(2048.0f, screen->imageSize().width);
    EXPECT_NEAR(1365.33, screen->imageSize().height, 0.01);
    EXPECT_EQ(2048, screen->image()->width());
    EXPECT_EQ(1365, screen->image()->height());
    EXPECT_EQ(nullptr, screen->activityView());

    screen = Screen(2048, 2048);  // exactly 4194304 points: shown as it is
    EXPECT_FLOAT_EQ(2048.0f, screen->imageSize().width);

    screen = Screen(640, 480);
    ui::ScrollView* scroll = screen->scrollView();
    EXPECT_NEAR(426.67, scroll->contentSize.width, 0.01);
    EXPECT_FLOAT_EQ(320.0f, scroll->contentSize.height);
    EXPECT_NEAR(0.6667, scroll->zoomScale(), 1e-4);
    EXPECT_NEAR(1.3333, scroll->maximumZoomScale, 1e-4);
    EXPECT_NEAR(53.33, scroll->contentOffset().x, 0.01);
    EXPECT_FLOAT_EQ(-80.0f, scroll->contentOffset().y);
    EXPECT_FLOAT_EQ(80.0f, scroll->contentInset.top);
    EXPECT_FLOAT_EQ(81.0f, scroll->contentInset.bottom);
    EXPECT_EQ((ui::Rect{0, 25, 320, 55}), screen->toolbar()->frame());
    EXPECT_EQ("选取", screen->selectBtn()->title);
}

TEST_F(HeadPictureTest, NicknamesAreCutAtTwentyFourAndSitBesideTheLogo) {
    const std::string han = "中";
    std::string han12, han13;
    for (int i = 0; i < 12; ++i) han12 += han;
    han13 = han12 + han;
    const struct {
        std::string in;
        std::string out;
    } rows[] = {
        {std::string(24, 'a'), std::string(24, 'a')},
        {std::string(25, 'a'), std::string(23, 'a') + "…"},
        {han12, han12},
        {han13, han12.substr(0, 11 * han.size()) + "…"},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.out, SetHeadImageViewController::stringByCwOSDKTruncateWithDotAtLimit(24, row.in)) << row.in;
    }

    screen = Screen(100, 100, "nick");
    EXPECT_EQ("nick", screen->nickLabel()->text);
    // Text 20 wide, logo 18: together centred on 320.
    EXPECT_EQ((ui::Rect{141, 25, 18, 20}), screen->koImage()->frame());
    EXPECT_EQ((ui::Rect{162.5f, 25, 20, 20}), screen->nickLabel()->frame());
}

TEST_F(HeadPictureTest, SelectCutsTheFramedSquareAtMost640Wide) {
    screen = Screen(320, 320);
    ASSERT_TRUE(screen->selectBtn()->press());
    RunClock(0.01);
    ASSERT_EQ(1u, uploader.crops.size());
    EXPECT_EQ(318, uploader.crops[0]->width());  // one point inside the frame on each side
    EXPECT_EQ("koPic", uploader.names[0]);
    EXPECT_FALSE(screen->selectBtn()->enabled);
    EXPECT_TRUE(screen->isSetUserPic());
    ASSERT_NE(nullptr, screen->activityView());

    screen = Screen(1000, 1000);
    Select();
    ASSERT_EQ(1u, uploader.crops.size());
    EXPECT_EQ(640, uploader.crops[0]->width());
    EXPECT_EQ(640, uploader.crops[0]->height());
}

TEST_F(HeadPictureTest, AFailedStartFallsBackToTheMiddleSquareThenGivesUp) {
    screen = Screen(400, 300);
    uploader.answers = {-1, 9};
    Select();
    ASSERT_EQ(2u, uploader.crops.size());
    EXPECT_EQ(150, uploader.crops[1]->width());  // half the shorter side, from (100, 75)
    EXPECT_EQ(9, screen->seq());

    uploader.answers = {-1, -1};
    Select();
    EXPECT_EQ(2u, uploader.crops.size());
    EXPECT_TRUE(screen->selectBtn()->enabled);
}

TEST_F(HeadPictureTest, NoNetworkAndFailedUploadsOfferARetry) {
    screen = Screen(320, 320);
    Reachability::SetHostReachability("", DeviceSettings::kNotReachable);
    Select();
    EXPECT_TRUE(uploader.crops.empty());
    EXPECT_EQ("重试", screen->selectBtn()->title);
    EXPECT_TRUE(screen->selectBtn()->enabled);
    ASSERT_NE(nullptr, screen->notify());
    EXPECT_EQ("网络有问题，检查一下网络再重试:)", screen->notify()->text());
    EXPECT_NE(nullptr, screen->notify()->image());  // the bundle's "error" picture
    RunClock(1.1);
    EXPECT_EQ(nullptr, screen->notify());
    EXPECT_TRUE(uploader.cancelled.empty());
    Reachability::ResetHosts();

    const struct {
        int32_t retCode;
        Json::Value json;
        const char* text;  // null: no message
        bool closes;
    } rows[] = {
        {1, Ret(0), "网络有问题，检查一下网络再重试:)", false},
        {0, Json::Value(), "网络有问题，检查一下网络再重试:)", false},
        {0, Ret(5), "设置出错了，请重新登录再尝试下呢:)", false},
        {0, Ret("0"), "", true},
        {0, Ret(0), "设置成功", true},
    };
    for (const auto& row : rows) {
        Select();
        uploader.cancelled.clear();
        const APIResponse answer = Answer(row.retCode, row.json);
        ASSERT_TRUE(screen->setViewControllerResponse(&answer));
        EXPECT_TRUE(screen->selectBtn()->enabled);
        ASSERT_NE(nullptr, screen->notify());
        EXPECT_EQ(row.text, screen->notify()->text());
        EXPECT_EQ(row.closes, screen->isCancelled());
        RunClock(1.1);
        // A success closes the screen once its message has gone.
        EXPECT_EQ(row.closes ? 1u : 0u, uploader.cancelled.size()) << row.text;
    }
    EXPECT_FALSE(screen->setViewControllerResponse(nullptr));
}

TEST_F(HeadPictureTest, SelectRunsAgainWhenTheAppComesBack) {
    screen = Screen(320, 320);
    Select();
    ASSERT_EQ(1u, uploader.crops.size());
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidBecomeActive);
    RunClock(0.01);
    EXPECT_EQ(2u, uploader.crops.size());  // handed over again

    // Once answered, coming back only shows the message again.
    const APIResponse answer = Answer(0, Ret(0));
    screen->setViewControllerResponse(&answer);
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidBecomeActive);
    RunClock(0.01);
    EXPECT_EQ(2u, uploader.crops.size());
    RunClock(3.0);
    EXPECT_EQ(nullptr, screen->notify());
}

TEST_F(HeadPictureTest, TheKitShowsOneWindowAtATime) {
    ui::Window app(ui::Rect{0, 0, 320, 480});
    app.makeKeyAndVisible();
    EXPECT_FALSE(kit.popSetHeadImageViewWnd(&uploader, nullptr, "f", ""));
    ASSERT_TRUE(kit.popSetHeadImageViewWnd(&uploader, std::make_shared<Picture>(50, 50), "f", ""));
    ui::Window* window = kit.window();
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_FLOAT_EQ(320.0f, app.frame().x);
    EXPECT_FALSE(kit.popSetHeadImageViewWnd(&uploader, std::make_shared<Picture>(60, 60), "g", ""));
    RunClock(0.01);
    Json::Value nick(Json::objectValue);
    nick["nick"] = "Ann";
    EXPECT_TRUE(kit.setViewControllerData(nick));
    auto* shown = static_cast<SetHeadImageViewController*>(window->rootViewController());
    EXPECT_EQ(50, shown->image()->width());
    EXPECT_EQ("Ann", shown->nick());
    EXPECT_EQ("f", shown->fileName());

    kit.doClose();
    EXPECT_EQ(nullptr, kit.window());
    EXPECT_FLOAT_EQ(0.0f, app.frame().x);
    EXPECT_TRUE(app.isKeyWindow());
}

TEST_F(HeadPictureTest, SelectReportsItsTimeOrARetry) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/report/report", ImOpenTestKit::Answer("ok"));
    setenv("VEYGAME_KO_REPORT_HOST", ("http://127.0.0.1:" + std::to_string(server.Port())).c_str(), 1);
    screen = Screen(320, 320);
    Select();
    const APIResponse failed = Answer(1, Json::Value());
    screen->setViewControllerResponse(&failed);
    Select();  // now titled "重试"
    ImOpenTestKit::Settle();
    unsetenv("VEYGAME_KO_REPORT_HOST");
    // Transfers run side by side: find each action's line.
    std::map<std::string, std::string> byAction;
    for (const std::string& raw : server.Requests()) {
        const std::string line = raw.substr(0, raw.find(" HTTP/"));
        const size_t at = line.find("nValue=");
        if (at != std::string::npos) byAction[line.substr(at + 7, 5)] = line;
    }
    ASSERT_EQ(4u, byAction.size());  // shown, select, failed, retry
    EXPECT_EQ(1u, byAction.count("10653"));
    EXPECT_NE(std::string::npos, byAction["10655"].find("elt="));
    EXPECT_EQ(1u, byAction.count("10660"));
    EXPECT_EQ(std::string::npos, byAction["10657"].find("elt="));
}
