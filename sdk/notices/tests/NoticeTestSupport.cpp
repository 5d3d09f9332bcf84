#include "NoticeTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include <stdlib.h>

#include "AnalyticsInterface.h"
#include "AnnouncementManager.h"
#include "AppConfiguration.h"
#include "NamedNotificationCenter.h"
#include "PushMessageDataModel.h"
#include "UrlOpener.h"

std::string UseNoticeTestBundle() {
    static std::string root;
    if (!root.empty()) return root;
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/veygame-notices-XXXXXX";
    if (!mkdtemp(pattern)) return root;
    const fs::path target(pattern);
    const fs::path source = fs::path(VEYGAME_RESOURCES_DIR);
    std::error_code error;
    fs::copy(source / "JqPlatformResources.bundle", target / "JqPlatformResources.bundle", fs::copy_options::recursive,
             error);
    fs::copy_file(source / "Info.plist", target / "Info.plist", error);
    fs::copy_file(source / "defalut.png", target / "defalut.png", error);  // the ad pictures' stand-in
    fs::remove(target / "JqPlatformResources.bundle/AnnouncementResources/CustomImages/AnnouncementViewLayout.plist",
               error);
    root = target.string();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
    AppConfiguration::Get()->setBundlePath(root);
    return root;
}

std::shared_ptr<PushMessageDataModel> Notice(const std::string& id, int32_t contentType, const std::string& content,
                                             const std::string& url, int32_t showStyle, int32_t noticeType) {
    auto notice = std::make_shared<PushMessageDataModel>();
    notice->msgID = id;
    notice->msgTitle = "标题" + id;
    notice->contentType = contentType;
    notice->msgContent = content;
    notice->msgUrl = url;
    notice->showStyle = showStyle;
    notice->noticeType = noticeType;
    return notice;
}

std::vector<std::string> NoticeEvents() {
    std::vector<std::string> events;
    for (const AnalyticsEvent& event : AnalyticsInterface::keptEvents()) {
        if (event.name.compare(0, 12, "Nexo_NOTICE_") != 0) continue;
        auto id = event.params.find("messageId");
        events.push_back(event.name.substr(12) + ":" + (id == event.params.end() ? "" : id->second));
    }
    return events;
}

void NoticeTest::SetUp() {
    UseNoticeTestBundle();
    AnalyticsInterface::ResetForTests();
    MainQueue::Get()->reset();
    MainQueue::Get()->setManualClock(true);
    ui::Orientation::reset();
    DeviceSettings::Get()->reset();
    DeviceSettings::Get()->setSystemVersion("8.0");
    UrlOpener::Get()->reset();
    SetScreen(320, 568);
}

void NoticeTest::SetScreen(int widthPoints, int heightPoints) {
    DeviceSettings::Get()->setScreen(widthPoints * 2, heightPoints * 2, 2.0f);
    mWindow.reset(new ui::Window(ui::Rect{0, 0, float(widthPoints), float(heightPoints)}));
    mWindow->makeKeyAndVisible();
    ui::Window::SetAppWindow(mWindow.get());
}

void NoticeTest::TearDown() {
    AnnouncementManager::sharedInstance()->reset();
    AnnouncementManager::setUrlOpener(nullptr);
    MainQueue::Get()->Pump();
    mWindow.reset();
    ui::Orientation::reset();
    DeviceSettings::Get()->reset();
    MainQueue::Get()->reset();
}

void NoticeTest::Pass(double seconds) {
    MainQueue::Get()->advance(int64_t(seconds * 1e6));
    MainQueue::Get()->Pump();
    MainQueue::Get()->Pump();
}
