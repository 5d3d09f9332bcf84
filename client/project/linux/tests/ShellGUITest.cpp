#include <algorithm>
#include <string>
#include <vector>

#include "CameraUtilsWrapper.h"
#include "ShellTestSupport.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIWindow.h"
#include "ZoTouchManager.h"

namespace {

// One tap (in points; the retina phone doubles them) on the sample page's button. The design
// screen is fitted into the portrait screen, so a unit is 640 x 2/3 pixels.
class ShellGUITest : public LaunchedShell {
protected:
    void Configure(ShellSettings* settings) override {
        std::string error;
        for (const char* touch : {"1:began:9:138:108", "2:ended:9:138:108"}) {
            ASSERT_TRUE(settings->AddTouch(touch, &error)) << error;
        }
    }
};

}  // namespace

TEST_F(ShellGUITest, ShowsTheSamplePageAndItsButtonHidesIt) {
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    ASSERT_NE(nullptr, desktop);
    EXPECT_EQ(nullptr, Sample().mSamplePage) << "the log-in world loads at the first frame";
    mDelegate->viewController()->ImpLoop();
    ZoGUIWindow* page = Sample().mSamplePage;
    ASSERT_NE(nullptr, page) << "opened with the log-in world";
    EXPECT_EQ("SamplePage", page->mName);
    // Beside the game's own hidden pages (the message box, the loading page).
    EXPECT_NE(desktop->mChildren.end(), std::find(desktop->mChildren.begin(), desktop->mChildren.end(), page));
    // The game fills the column list's rows as the list shows them.
    ZoGUIListBoxCol* list = ZoDynamicCast<ZoGUIListBoxCol>(page->RecChildByName("List"));
    ASSERT_NE(nullptr, list);
    ZoGUIListBoxAdvItem* first = list->GetItem(0ul);
    ASSERT_NE(nullptr, first);
    const ZoGUILabel* text = ZoDynamicCast<ZoGUILabel>(first->RecChildByName("RowText"));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(L"Row 1", text->mText);
    // The camera control shows the stand-in's back camera, frame by frame.
    ASSERT_NE(nullptr, ZoDynamicCast<ZoGUICamera>(page->RecChildByName("Camera")));
    ZoGUICameraManager* cameras = ZoGUICameraManager::sInstance;
    ASSERT_NE(nullptr, cameras);
    EXPECT_EQ(ZoGUICameraManager::kEnvBack, cameras->mCameraEnv);
    ASSERT_NE(nullptr, gCameraUtilsWrapper);
    ASSERT_TRUE(gCameraUtilsWrapper->WaitForFrame());
    mDelegate->viewController()->ImpLoop();
    EXPECT_TRUE(cameras->mImageArrived);
    EXPECT_EQ(640u, cameras->mImageWidth);

    // The page's show keys run on the game's clock; here they are played to their end at once.
    ZoGUIControl* body = page->RecChildByName("Page");
    ASSERT_NE(nullptr, body);
    body->mAnimKeyCtrl->Update(1.0f);
    EXPECT_FLOAT_EQ(1.0f, body->mAlpha);
    mDelegate->viewController()->ImpLoop();
    mDelegate->viewController()->ImpLoop();
    EAGLView& view = mDelegate->viewController()->view();
    const std::vector<uint8_t> rows = view.readPixels();
    // The header, right of its gem and left of its badge, is drawn; the bottom corner stays black.
    const uint8_t* header = rows.data() + (size_t(64) * 640 + 300) * 4;
    EXPECT_GT(int(header[0]) + int(header[1]) + int(header[2]), 60)
        << int(header[0]) << "," << int(header[1]) << "," << int(header[2]);
    const uint8_t* corner = rows.data() + (size_t(900) * 640 + 600) * 4;
    EXPECT_EQ(0, int(corner[0]) + int(corner[1]) + int(corner[2]));

    ZoGUIControl* button = page->RecChildByName("Button");
    ASSERT_NE(nullptr, button);
    mDelegate->InjectTouches(1);
    mDelegate->viewController()->ImpLoop();
    EXPECT_EQ(button, desktop->GetCatchCtrl());
    EXPECT_EQ(ZoVector2(276, 216), button->mDownPoint);
    EXPECT_TRUE(page->mVisible);
    mDelegate->InjectTouches(2);
    mDelegate->viewController()->ImpLoop();
    EXPECT_EQ(nullptr, desktop->GetCatchCtrl());
    // The button is the window's hide control: its click hides the page.
    EXPECT_FALSE(page->mVisible);
    // Taken by the GUI: the touch manager never saw the finger.
    EXPECT_TRUE(ZoTouchManager::sInstance->mIdMap.empty());
    EXPECT_EQ(2u, Sample().mTouches.size());
}

namespace {

// A scripted tap on the sample page's edit box (points), then typed text.
class ShellEditBoxTest : public LaunchedShell {
protected:
    void Configure(ShellSettings* settings) override {
        std::string error;
        for (const char* touch : {"1:began:9:60:170", "2:ended:9:60:170"}) {
            ASSERT_TRUE(settings->AddTouch(touch, &error)) << error;
        }
        ASSERT_TRUE(settings->AddTyping("3:Ada", &error)) << error;
    }
};

}  // namespace

TEST_F(ShellEditBoxTest, TappedEditBoxShowsTheTypedText) {
    mDelegate->viewController()->ImpLoop();
    ZoGUIWindow* page = Sample().mSamplePage;
    ASSERT_NE(nullptr, page);
    ZoGUIEditBox* edit = static_cast<ZoGUIEditBox*>(page->RecChildByName("Edit"));
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(L"Your name", edit->mHintText);
    mDelegate->InjectTouches(1);
    mDelegate->InjectTouches(2);
    mDelegate->viewController()->ImpLoop();
    mDelegate->InjectTyping(3);
    mDelegate->viewController()->ImpLoop();
    EXPECT_EQ(L"Ada", edit->mText);
    EXPECT_EQ(3u, edit->mCaretIndex);
}
