#pragma once

// Shared by the UI framework's tests: a headless GL view of a phone screen (640 x 960 or the
// taller 640 x 1136) with the GUI toolkit, the sample resources and tables, the device adaptation
// of that screen, the tick timers, the page registry and the message-box queue. Frames are driven
// by the test with a fixed step; nothing waits on real time.

#include <cstdlib>
#include <string>

#include <GLES2/gl2.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "DeviceAdaptor.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "SharePages.h"
#include "SharedPages.h"
#include "TickManager.h"
#include "VeyPages.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "ZoConfig.h"
#include "ZoFTDraw.h"
#include "ZoGLTest.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILib.h"
#include "ZoGUITouchProc.h"
#include "ZoRender.h"
#include "ubxFile.h"

// The page harness's touch helpers, shared with the page tests.
#include "../testsupport/PageTouch.h"

// A slot that records its calls and counts the slots of its kind alive.
struct RecordingSlot : public VeyGame::MessageSlot {
    explicit RecordingSlot(std::vector<std::pair<int, void*>>* calls) : mCalls(calls) { ++sAlive; }
    ~RecordingSlot() override { --sAlive; }
    void Invoke(int result, void* data) override { mCalls->push_back({result, data}); }
    void* GetThis() override { return mCalls; }
    std::vector<std::pair<int, void*>>* mCalls;
    static int sAlive;
};

template <int Width, int Height>
class GameUIScene : public ZoGLTest {
protected:
    static constexpr float kStep = 1.0f / 30.0f;

    GameUIScene() {
        mViewWidth = Width;
        mViewHeight = Height;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        free(here);
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        ubxFileInit();
        mDesktopSize = ZoConfig::mGUIDesktop;
        mOri = ZoConfig::mOriDesktop;
        mAdapter = ZoConfig::mGUIAdapter;
        mTemplates = ZoConfig::mGUITemplatePath;
        ZoConfig::mGUIDesktop = ZoVector2(float(Width), float(Height));
        ZoConfig::mOriDesktop = ZoVector2(640.0f, 960.0f);
        ZoConfig::mGUIAdapter = 0;
        ZoConfig::mGUITemplatePath = "Template/";
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(Width));
        ZoRender::sInstance->SetResolutionH(uint32_t(Height));
        Zo2DSLib::Init();
        ZoConfig::mSysFontVec = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        ZoConfig::mArtFontVec.clear();
        ZoFTDraw::Init();
        ZoGUILib::Init();
        VeyGame::ConfigCenter::Create();
        // Translations, the device adaptation and the loading tips.
        VeyGame::ConfigCenter::self->LoadConfig(0x1 | 0x4 | 0x20000);
        ASSERT_NE(nullptr, VeyGame::ConfigCenter::self->GetDeviceAdaptor());
        VeyGame::ControlAdaptor::Initialize();
        VeyGame::TickManager::Create();
        VeyGame::PanelCenter::Create();
        // The app registers the rows of the pages several features open; these tests build them
        // without it.
        VeyGame::RegisterSharePages();
        VeyGame::RegisterSharedPages();
        VeyGame::RegisterVeyPages();
        VeyGame::PopupGUI::Create();
    }
    void TearDown() override {
        delete VeyGame::PopupGUI::self;
        VeyGame::PopupGUI::self = nullptr;
        delete VeyGame::PanelCenter::self;
        VeyGame::PanelCenter::self = nullptr;
        delete VeyGame::TickManager::self;
        VeyGame::TickManager::self = nullptr;
        VeyGame::ControlAdaptor::Release();
        VeyGame::ControlAdaptor::sMaskLayerUsed = true;
        delete VeyGame::ConfigCenter::self;
        VeyGame::ConfigCenter::self = nullptr;
        ZoGUILib::ShutDown();
        ZoFTDraw::ShutDown();
        ZoConfig::mSysFontVec.clear();
        Zo2DSLib::ShutDown();
        ZoRender::ShutDown();
        ZoConfig::mGUIDesktop = mDesktopSize;
        ZoConfig::mOriDesktop = mOri;
        ZoConfig::mGUIAdapter = mAdapter;
        ZoConfig::mGUITemplatePath = mTemplates;
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        ZoGLTest::TearDown();
    }
    // One frame of dt seconds: timers, the desktop, then drawing.
    void Frame(float dt = kStep) {
        VeyGame::TickManager::self->Update(dt);
        ZoGUIDesktop::sInstance->Update(dt);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ZoGUIDesktop::sInstance->Render();
        Zo2DSRenderStep::sInstance->RenderImmediate();
    }
    // A finger down and up on the centre of control (desktop pixels).
    static void TapControl(const ZoGUIControl* control) {
        ASSERT_NE(nullptr, control);
        PageTest::Tap(control);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    static VeyGame::DeviceAdaptor* Adaptor() { return VeyGame::ConfigCenter::self->GetDeviceAdaptor(); }

    std::string mFormer;
    ZoVector2 mDesktopSize;
    ZoVector2 mOri;
    uint32_t mAdapter = 0;
    std::string mTemplates;
};

using PhoneScene = GameUIScene<640, 960>;
using TallPhoneScene = GameUIScene<640, 1136>;
