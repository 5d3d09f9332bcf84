#include "FrameWork.h"

#include <cstring>
#include <string>

#include <GLES2/gl2.h>

#include "App/App.h"
#include "CvPayUtil.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Event/Event.h"
#include "Game.h"
#include "GameCenter.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "PhotoCreator.h"
#include "Random.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "ResContainer.h"
#include "ScreenShotUtil.h"
#include "SystemUtil.h"
#include "WorldData.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "ZoAudio.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoConfig.h"
#include "ZoFTDraw.h"
#include "ZoGUICameraManager.h"
#include "ZoGUILib.h"
#include "ZoImageLoader.h"
#include "ZoInput.h"
#include "ZoRender.h"
#include "ZoRenderPostProcessing.h"
#include "ZoSystemInfo.h"
#include "ubxFile.h"
#include "ubxTimer.h"

namespace {

// Game event telling every interface component that the application came back.
constexpr int kPostProcessCount = 6;
// The longest frame handed to the game's clock, in milliseconds: a stopped process or a suspended
// machine goes on as after one slow frame.
constexpr std::int32_t kMaxFrameMilliseconds = 250;
// A level replay fast-forwards at this many times the game's speed.
constexpr float kFastReplayFactor = 4.0f;
// The longest GL string kept for the system information.
constexpr std::size_t kGLStringSize = 256;

std::int32_t curTime = 0;
std::int32_t lastTime = 0;
bool gInitCompleted = false;
bool gIsFontLoaded = true;
ZoRenderPostProcessing* gPostprocessing[kPostProcessCount] = {};
std::int32_t gPostProcessIndex = -1;

std::string gSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";
std::int64_t (*gClock)() = nullptr;
bool gPreferBinaryResources = false;
// A stored level is started as soon as the framework is: the sheets its first frame reads are
// decoded while the rest is set up, and what no read took is dropped once a frame was drawn.
bool gStartsWithStoredLevel = false;
bool gDecodingAhead = false;
bool gFrameDrawnSinceDecodeAhead = false;

std::int64_t Now() { return gClock ? gClock() : ubxTimerGetUST(); }

bool PostProcessSelected() { return gPostProcessIndex >= 0 && gPostProcessIndex < kPostProcessCount; }

std::string GLText(GLenum name) {
    const char* text = reinterpret_cast<const char*>(glGetString(name));
    if (!text) return std::string();
    return std::string(text, strnlen(text, kGLStringSize - 1));
}

// Fonts named by file name alone come from the system's font folder when the resources (or the
// update folder) do not carry them.
void ResolveSystemFonts() {
    for (std::string& font : ZoConfig::mSysFontVec) {
        if (font.empty() || font[0] == '/') continue;
        ubxFile* file = ubxFileOpen(font.c_str(), "rb", ubxUpgradePrefix);
        if (file) {
            ubxFileClose(file);
            continue;
        }
        std::string folder = gSystemFontFolder;
        if (!folder.empty() && folder.back() != '/') folder += '/';
        font = folder + font;
    }
}

}  // namespace

void ubxFrameWorkSetSystemFontFolder(const std::string& folder) { gSystemFontFolder = folder; }

void ubxFrameWorkSetClock(std::int64_t (*clock)()) { gClock = clock; }

void ubxFrameWorkPreferBinaryResources(bool prefer) { gPreferBinaryResources = prefer; }

void ubxFrameWorkStartsWithStoredLevel(bool starts) { gStartsWithStoredLevel = starts; }

std::int64_t ubxFrameWorkNow() { return Now(); }

bool ubxFrameWorkIsStarted() { return gInitCompleted; }

void ubxFrameWorkStart() {}

void ubxFrameWorkInit(int width, int height, int buildVersion) {
    const std::optional<std::int32_t> seed = VeyGame::FixedSeed();
    VeyGame::Srand(seed ? *seed : static_cast<std::int32_t>(Now()));
    ZoSystemInfo::GetSystemInfo(GLText(GL_RENDERER), GLText(GL_VERSION));
    ubxFileInit();
    ZoConfig::LoadConfig("ZoEngine.zoConfig");
    if (gPreferBinaryResources) ZoConfig::mBinaryLoad = true;
    ResolveSystemFonts();
    ZoConfig::mTexLoadFobbiden = true;
    ZoConfig::mVezazuBuildVersion = buildVersion;
    if (VeyGame::SystemUtil::CheckWeakDevice()) ZoConfig::mGlobalCoef = 2;
    ZoConfig::mGUIDesktop = ZoVector2(float(width), float(height));
    ZoInput::Init();
    ZoAudio::Init();
    ZoRender::Init();
    if (gStartsWithStoredLevel) {
        VeyGame::DecodeFirstFrameSheetsAhead(VeyGame::ResContainerKey::PUZZLEGAME);
        gDecodingAhead = true;
        gFrameDrawnSinceDecodeAhead = false;
    }
    // The 2D batch's linked programs are kept between runs: a start then links them from the
    // driver's binaries instead of compiling.
    char programs[1024];
    if (ubxGetAppDirectory("/Library/Caches/", "Programs", programs, sizeof programs) == 0) {
        Zo2DSRenderStep::SetProgramCacheFolder(programs);
        // Compiled now, before anything is loaded, the compiler's passing peak is not added to a
        // loaded world's memory.
        Zo2DSRenderStep::StoreProgramsAhead();
    }
    Zo2DSLib::Init();
    ZoGUILib::Init();
    ZoFTDraw::Init();
    ZoRender::sInstance->SetResolutionW(std::uint32_t(width));
    ZoRender::sInstance->SetResolutionH(std::uint32_t(height));
    VeyGame::PhotoCreator::Init();

    VeyGame::Game::Create();
    Talum::Singleton<Talum::App>::Create();
    Talum::Singleton<Talum::App>::self->Initialize(VeyGame::Game::self, false, 0.03f);
    ZoConfig::mTexLoadFobbiden = false;
    curTime = lastTime = std::int32_t(Now());
    VeyGame::CvPlatformUtil::GetIns()->InitPlatform();
    if (VeyGame::WorldData* data = VeyGame::WorldData::self) {
        data->mLogoPending = true;
        data->mUpdateCheckPending = true;
    }
    gInitCompleted = true;
}

std::int32_t ubxFrameWorkFrameMilliseconds(std::int32_t previous, std::int32_t now) {
    // The 32-bit readings wrap like the clock words they are; the difference stays right.
    const std::int32_t elapsed = std::int32_t(std::uint32_t(now) - std::uint32_t(previous));
    if (elapsed <= 0) return 0;
    return elapsed > kMaxFrameMilliseconds ? kMaxFrameMilliseconds : elapsed;
}

void ubxFrameWorkUpdate() {
    if (!gIsFontLoaded || !gInitCompleted) return;
    const std::int32_t now = std::int32_t(Now());
    const std::int32_t previous = lastTime;
    curTime = lastTime = now;
    VeyGame::GameCenter* centre = VeyGame::GameCenter::self;
    const std::int32_t ms = ubxFrameWorkFrameMilliseconds(previous, now);
    float seconds = centre ? centre->ProcessWorldTime(ms) : float(ms) / 1000.0f;
    VeyGame::RecordOperate* record = VeyGame::RecordOperate::GetInstance();
    if (record && record->IsFastReplay()) seconds *= kFastReplayFactor;
    VeyGame::CvPlatformUtil::GetIns()->Update(seconds);
    VeyGame::CvPayUtil::GetIns()->Update(seconds);
    const bool halted = centre && centre->mState == VeyGame::GameCenter::kHalted;
    Talum::App* app = Talum::Singleton<Talum::App>::self;
    if (app && !halted) app->Update(seconds);
    // Music whose start was decoded ahead starts here, on the main thread.
    if (ZoAudioManager* audio = ZoAudioManager::sInstance) {
        if (audio->mBGMManager) audio->mBGMManager->Update(seconds);
    }
    if (centre) centre->PostProcessAfterUpdate();
    // Even while the game is halted, the camera's pictures keep coming.
    if (ZoGUICameraManager::sInstance) ZoGUICameraManager::sInstance->Update();
}

void ubxFrameWorkRender() {
    if (!gIsFontLoaded || !gInitCompleted || !ZoRender::sInstance) return;
    if (gDecodingAhead && gFrameDrawnSinceDecodeAhead) {
        if (ZoImageLoader::sInstance) ZoImageLoader::sInstance->DropDecodedAhead();
        gDecodingAhead = false;
    }
    ZoRender::sInstance->BeginFrame();
    // Black, or the backdrop a scene laid in place of drawing it.
    ZoRender::sInstance->ClearFrame();
    if (PostProcessSelected() && gPostprocessing[gPostProcessIndex]) gPostprocessing[gPostProcessIndex]->Begin();
    if (Talum::App* app = Talum::Singleton<Talum::App>::self) app->Display();
    if (Zo2DSRenderStep::sInstance) Zo2DSRenderStep::sInstance->RenderImmediate();
    if (gDecodingAhead) gFrameDrawnSinceDecodeAhead = true;
    if (PostProcessSelected() && gPostprocessing[gPostProcessIndex]) {
        gPostprocessing[gPostProcessIndex]->End();
        gPostprocessing[gPostProcessIndex]->Render();
    }
    VeyGame::ScreenShotUtil::GetIns()->TryShotScreen2Jpg();
}

void ubxFrameWorkPause() {
    if (!gInitCompleted) return;
    VeyGame::Game* game = VeyGame::Game::self;
    if (game) {
        game->Pause();
        game->TimePause();
    }
    if (ZoAudioManager::sInstance) ZoAudioManager::sInstance->ReleaseAudioResource();
}

void ubxFrameWorkResume() {
    if (!gInitCompleted) return;
    // The time spent in the background is not game time.
    lastTime = std::int32_t(Now());
    if (ZoAudioManager::sInstance) ZoAudioManager::sInstance->AcquireAudioResource();
    VeyGame::Game* game = VeyGame::Game::self;
    if (game) {
        game->SetRoundPaused(false);
        game->Resume();
    }
    if (Talum::GUIManager* gui = Talum::Singleton<Talum::GUIManager>::self) {
        bool resumed = true;
        Talum::Event event(Talum::kEventTypeEntity, VeyGame::GameEvent_AppBecameActive, &resumed);
        gui->OnEvent(&event);
    }
    if (game) game->SetComboTime();
    VeyGame::CvPlatformUtil::GetIns()->GameResume();
}

void ubxFrameWorkDone() {
    gInitCompleted = false;
    VeyGame::PhotoCreator::ShutDown();
    delete Talum::Singleton<Talum::App>::self;
    Talum::Singleton<Talum::App>::self = nullptr;
    delete VeyGame::Game::self;
    VeyGame::Game::self = nullptr;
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
    VeyGame::GameNetHandler::GetInstance()->Logout();
    VeyGame::GameNetHandler::Release();
    VeyGame::CvPayUtil::Release();
    VeyGame::ScreenShotUtil::Release();
}
