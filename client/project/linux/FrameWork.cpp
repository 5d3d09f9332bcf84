/*
 * Starts, steps, draws, pauses and ends the game and the engine parts it runs on. Until
 * ubxFrameWorkInit ends, and again once ubxFrameWorkDone begins, gInitCompleted is false and
 * update, render, pause and resume return at once. In a frame, update turns the time since
 * lastTime into seconds for the App, and render draws the App and the 2D step, inside a
 * post-processing pass when one is selected.
 */
#include "FrameWork.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "App/App.h"
#include "DeviceServices.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Event/Event.h"
#include "ShellGame.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "ZoAudio.h"
#include "ZoAudioManager.h"
#include "ZoColor.h"
#include "ZoConfig.h"
#include "ZoFTDraw.h"
#include "ZoGUICameraManager.h"
#include "ZoGUILib.h"
#include "ZoInput.h"
#include "ZoRender.h"
#include "ZoRenderPostProcessing.h"
#include "ubxFile.h"
#include "ubxTimer.h"

namespace {

// Game event telling every interface component that the application came back.
constexpr int32_t kEventAppResumed = 282;
constexpr int kPostProcessCount = 6;
// The longest frame time handed to the game, in milliseconds.
constexpr int32_t kMaxFrameMilliseconds = 250;

int32_t curTime = 0;
int32_t lastTime = 0;
bool gInitCompleted = false;
bool gIsFontLoaded = true;
ZoRenderPostProcessing* gPostprocessing[kPostProcessCount] = {};
// -1, like any index outside the table, means that no pass is selected.
int32_t gPostProcessIndex = -1;

ShellGame* gGame = nullptr;
std::string gSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

bool PostProcessSelected() { return gPostProcessIndex >= 0 && gPostProcessIndex < kPostProcessCount; }

// Fonts named by file name alone come from the system's font folder when the resources (or the
// update folder) do not carry them.
void ResolveSystemFonts() {
    // Must run after the config is loaded, since it rewrites the list in place.
    for (std::string& font : ZoConfig::mSysFontVec) {
        if (font.empty() || font[0] == '/') continue;
        ubxFile* file = ubxFileOpen(font.c_str(), "rb", ubxUpgradePrefix);
        if (file) {
            ubxFileClose(file);
            continue;
        }
        std::string folder = gSystemFontFolder;
        if (!folder.empty() && folder.back() != '/') folder += '/';
        // With the default folder, "a.ttf" becomes "/usr/share/fonts/truetype/dejavu/a.ttf";
        // whether it exists there is not checked here.
        font = folder + font;
    }
}

}  // namespace

// Has to be called before ubxFrameWorkInit to count, as the folder is read only while that
// resolves the fonts.
void ubxFrameWorkSetSystemFontFolder(const std::string& folder) { gSystemFontFolder = folder; }

bool ubxFrameWorkIsStarted() { return gInitCompleted; }

Talum::AppListener* ubxFrameWorkGetListener() { return gGame; }

void ubxFrameWorkStart() {}

void ubxFrameWorkInit(int width, int height, int buildNumber) {
    std::srand(static_cast<unsigned>(ubxTimerGetUST()));
    ubxFileInit();
    ZoConfig::LoadConfig("ZoEngine.zoConfig");
    ResolveSystemFonts();
    ZoConfig::mTexLoadFobbiden = true;
    ZoConfig::mVezazuBuildVersion = buildNumber;
    // The weak flag must be stored before this point, as init reads it just once.
    if (IsWeakDevice()) ZoConfig::mGlobalCoef = 2;
    ZoConfig::mGUIDesktop = ZoVector2(float(width), float(height));
    ZoInput::Init();
    ZoAudio::Init();
    ZoRender::Init();
    Zo2DSLib::Init();
    ZoGUILib::Init();
    ZoFTDraw::Init();
    ZoRender::sInstance->SetResolutionW(uint32_t(width));
    ZoRender::sInstance->SetResolutionH(uint32_t(height));

    gGame = new ShellGame();
    Talum::Singleton<Talum::App>::Create();
    Talum::Singleton<Talum::App>::self->Initialize(gGame, false, 0.03f);
    ZoConfig::mTexLoadFobbiden = false;
    // The clock is read after loading, so the first update does not count the loading time as a
    // frame.
    curTime = lastTime = int32_t(ubxTimerGetUST());
    gInitCompleted = true;
}

void ubxFrameWorkUpdate() {
    if (!gIsFontLoaded || !gInitCompleted) return;
    // The 32-bit readings wrap like the clock words they are; the difference stays right.
    const int32_t now = int32_t(ubxTimerGetUST());
    const int32_t previous = lastTime;
    curTime = lastTime = now;
    if (Talum::App* app = Talum::Singleton<Talum::App>::self) app->Update(ubxFrameWorkFrameSeconds(previous, now));
    // Even while the game stands still, the camera's pictures keep coming.
    if (ZoGUICameraManager::sInstance) ZoGUICameraManager::sInstance->Update();
}

// Milliseconds in, seconds out, kept between 0 and 0.25. A wrap from 2147483640 to -2147483640
// gives 16 ms, so 0.016; a pause of 5000 ms gives 0.25; a clock that went back gives 0.
float ubxFrameWorkFrameSeconds(int32_t previous, int32_t now) {
    const int32_t elapsed = int32_t(uint32_t(now) - uint32_t(previous));
    // A long pause (a stopped process, a suspended machine) would otherwise be simulated in one
    // frame: the game goes on as if one slow frame had passed.
    const int32_t clamped = elapsed <= 0 ? 0 : (elapsed > kMaxFrameMilliseconds ? kMaxFrameMilliseconds : elapsed);
    return float(clamped) / 1000.0f;
}

void ubxFrameWorkRender() {
    if (!gIsFontLoaded || !gInitCompleted || !ZoRender::sInstance) return;
    ZoRender::sInstance->BeginFrame();
    ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(0.0f, 0.0f, 0.0f, 1.0f), 1.0f, 0);
    // The pass begins after the clear and ends after the 2D step, so what the App and
    // Zo2DSRenderStep draw falls inside it.
    if (PostProcessSelected() && gPostprocessing[gPostProcessIndex]) gPostprocessing[gPostProcessIndex]->Begin();
    if (Talum::App* app = Talum::Singleton<Talum::App>::self) app->Display();
    if (Zo2DSRenderStep::sInstance) Zo2DSRenderStep::sInstance->RenderImmediate();
    if (PostProcessSelected() && gPostprocessing[gPostProcessIndex]) {
        gPostprocessing[gPostProcessIndex]->End();
        gPostprocessing[gPostProcessIndex]->Render();
    }
}

void ubxFrameWorkPause() {
    // The flag also vouches for gGame, which is used below without a null check.
    if (!gInitCompleted) return;
    gGame->Pause();
    gGame->TimePause();
    if (ZoAudioManager::sInstance) ZoAudioManager::sInstance->ReleaseAudioResource();
}

void ubxFrameWorkResume() {
    if (!gInitCompleted) return;
    // Time spent paused is dropped; without this the first update would count it, up to 250 ms.
    lastTime = int32_t(ubxTimerGetUST());
    if (ZoAudioManager::sInstance) ZoAudioManager::sInstance->AcquireAudioResource();
    gGame->Resume();
    if (Talum::GUIManager* gui = Talum::Singleton<Talum::GUIManager>::self) {
        bool resumed = true;
        // The event is given a pointer to a local, so a component must not keep it past OnEvent.
        Talum::Event event(Talum::kEventTypeEntity, kEventAppResumed, &resumed);
        gui->OnEvent(&event);
    }
}

void ubxFrameWorkDone() {
    gInitCompleted = false;
    // The App goes before the game it was initialized with, and the engine parts then shut down in
    // the reverse order of their Init calls.
    delete Talum::Singleton<Talum::App>::self;
    Talum::Singleton<Talum::App>::self = nullptr;
    delete gGame;
    gGame = nullptr;
    ZoFTDraw::ShutDown();
    ZoGUILib::ShutDown();
    Zo2DSLib::ShutDown();
    ZoRender::ShutDown();
    ZoAudio::ShutDown();
    ZoInput::ShutDown();
    for (ZoRenderPostProcessing*& pass : gPostprocessing) {
        if (pass) pass->DeleteThis();
        pass = nullptr;
    }
}
