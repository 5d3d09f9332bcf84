#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "MainQueue.h"
#include "TempDataRoot.h"
#include "UIScreen.h"
#include "UIWindow.h"

// The notice tests' resource bundle: a copy of the shipped one in which the Custom style has no
// layout file, so that the White fall-back can be seen. Made once per process; answers the folder
// that holds "JqPlatformResources.bundle" (the application's bundle for the tests).
std::string UseNoticeTestBundle();

class PushMessageDataModel;
// A notice record: a pop-up notice (type 0) unless said otherwise.
std::shared_ptr<PushMessageDataModel> Notice(const std::string& id, int32_t contentType, const std::string& content,
                                             const std::string& url, int32_t showStyle = 1, int32_t noticeType = 0);
// The notice events reported since the test began, as "event:messageId".
std::vector<std::string> NoticeEvents();

// A 320 by 568 point screen (system 8.0, portrait) with an application window, a manual main-queue
// clock and a fresh data root; the notice manager is reset afterwards.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Moves the main queue's clock on by seconds and runs what became due (twice, for work that
    // the first pump posts).
    void Pass(double seconds);
    void SetScreen(int widthPoints, int heightPoints);

    TempDataRoot mRoot;
    std::unique_ptr<ui::Window> mWindow;
};
