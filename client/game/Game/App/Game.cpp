/*
 * Drives the game from the framework's listener hooks. The constructor and destructor connect and
 * withdraw the callbacks through which other modules reach the game object, the manager hooks make
 * and free the singletons, and the per-frame hooks pass time, touches and drawing on to them.
 * OnInitialize relies on the managers being made already and ends by loading the log-in world. Two
 * flags, mPaused and mRoundPaused, gate the frame: either one stops timers, sprite visuals, the
 * world and audio updates, while sockets, staged loads and the GUI desktop keep running.
 */
#include "Game.h"

#include "AccountsAudio.h"
#include "AccountsComp.h"
#include "AnimationItem.h"
#include "AudioManager.h"
#include "BattleFx.h"
#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "Core/FileStream.h"
#include "CoverMovingLayerVisual.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/Physics/Box2dManager.h"
#include "Entity/EntityManager.h"
#include "FeaturePages.h"
#include "FrameWork.h"
#include "GameAppHooks.h"
#include "GameCenter.h"
#include "GameDetectorUI.h"
#include "GameLog.h"
#include "GameNetHandlerSession.h"
#include "GameRoadComponent.h"
#include "GameStorePayments.h"
#include "GameWorldHooks.h"
#include "ItemVisual.h"
#include "JqVisualComponent.h"
#include "JqVisualManager.h"
#include "LoginAudio.h"
#include "LoginUIComp.h"
#include "MainWindowAudio.h"
#include "MainWindowComp.h"
#include "NetDataLog.h"
#include "NewGuideHandTipVisual.h"
#include "PanelCenter.h"
#include "PetHomeWindowAudio.h"
#include "PetHomeWindowComp.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PuzzleAccountsAudio.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleBossActorAI.h"
#include "PuzzleBossActorVisual.h"
#include "PuzzleFightBossAI.h"
#include "PuzzleFightBossData.h"
#include "PuzzleFightBossVisual.h"
#include "PuzzleGameAudio.h"
#include "PuzzleGameIA.h"
#include "PuzzleGameManager.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameVisual.h"
#include "PuzzlePetActorAI.h"
#include "PuzzlePetActorVisual.h"
#include "PuzzleWindowAudio.h"
#include "PuzzleWindowComp.h"
#include "PvpPrototypes.h"
#include "RUSocketService.h"
#include "RateSystem.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "ResManager.h"
#include "ResourceUpdateService.h"
#include "ServerConfig.h"
#include "ServerListComp.h"
#include "SignedInPlayer.h"
#include "State/StateManage.h"
#include "TickManager.h"
#include "TimerManager.h"
#include "UserImageMgr.h"
#include "VeyGameAI.h"
#include "VeyGameAudio.h"
#include "VeyGameIA.h"
#include "VeyGameUI.h"
#include "VeyGameVisual.h"
#include "VeyRoundServices.h"
#include "VeyTutorial.h"
#include "WeekGameAudio.h"
#include "WeekGameUIComp.h"
#include "World.h"
#include "WorldData.h"
#include "WorldIntruductionAudio.h"
#include "WorldIntruductionComp.h"
#include "XpkBinLoader.h"
#include "Zo2DSTextureCache.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoCSSocketService.h"
#include "ZoFile.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITouchProc.h"
#include "ZoSFXManagerNew.h"
#include "ZoSocketManager.h"
#include "ZoStreamingManager.h"
#include "ZoSystemInfo.h"
#include "ZoTouchManager.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// The longest bundle version read for the version text.
constexpr int kAppVersionSize = 64;

// Deleting a null pointer does nothing, so a singleton that was never made, or is already gone,
// may be released again. The pointer is cleared only after the delete, so a destructor that goes
// through T::self still finds its object.
template <class T>
void ReleaseSingleton() {
    delete T::self;
    T::self = nullptr;
}

// The new prototype goes straight to the entity manager and no pointer to it is kept here. The
// manager must not be null; RegistComponentPrototype tests it once for the whole run of calls.
template <class T>
void RegisterPrototype(Talum::EntityManager* entities) {
    entities->AddComponentPrototype(new T());
}

// Null without an audio manager, and also when the audio manager has no music manager, so callers
// test the result instead of both pointers.
ZoBGMManagerNew* Music() { return ZoAudioManager::sInstance ? ZoAudioManager::sInstance->mBGMManager : nullptr; }
ZoSFXManagerNew* Effects() { return ZoAudioManager::sInstance ? ZoAudioManager::sInstance->mSFXManager : nullptr; }

}  // namespace

// The callbacks installed here read Game::self when they are called and capture nothing. A call
// that comes while no game object is set gets a fallback: an empty version, LOAD_NONE, or no
// action.
Game::Game() : mWorldLoader(new WorldLoader()), mRoundPaused(false), mPausedAt(0), mScreenLogLine(0) {
    // The request hub reaches the store, the payment bridge, the tutorial and the log-in world
    // through the app's hooks.
    AppHooks::Register(&GameAppHooks::Instance());
    // The features switch worlds, pause and reach the resource manager through the world hooks.
    WorldHooks::Register(&GameWorldHooks::Instance());
    // The buy shop reaches the store control and the payment bridge through the store payments.
    StorePayments::Register(&GameStorePayments::Instance());
    ServerConfig::sSetScreenLogLine = [](std::int32_t line) {
        if (Game::self != nullptr) Game::self->SetScreenLogLine(line);
    };
    // The rating prompt offers itself for the game's version.
    RateSystem::sVersionSource = []() -> std::string { return Game::self != nullptr ? Game::self->GetVersion() : ""; };
    // The traffic log holds its flush while a timed battle runs.
    NetDataLog::sWorldTypeSource = []() -> std::int32_t {
        return Game::self != nullptr && Game::self->GetWorldLoader() != nullptr
                   ? Game::self->GetWorldLoader()->GetCurrentType()
                   : LOAD_NONE;
    };
    // The account log-in sends the installed resource version.
    ZoCSSocketService::sResVersionSource = []() -> const std::string& {
        // The source returns a reference, so the fallback has to outlive the call; a temporary
        // string would dangle.
        static const std::string none;
        return Game::self != nullptr ? Game::self->GetUpdateVersion() : none;
    };
}

// Hooks and callbacks are withdrawn before anything is freed, so that nothing torn down further on
// can reach a half-destroyed game through them.
Game::~Game() {
    AppHooks::Register(nullptr);
    WorldHooks::Register(nullptr);
    StorePayments::Register(nullptr);
    ServerConfig::sSetScreenLogLine = nullptr;
    ZoCSSocketService::sResVersionSource = nullptr;
    RateSystem::sVersionSource = nullptr;
    NetDataLog::sWorldTypeSource = nullptr;
    // Reset by hand because members are destroyed only after this body has run; the loader has to
    // go before the sessions, platform bridge and level data released next.
    mWorldLoader.reset();
    if (RUSocketService::Exists()) RUSocketService::Release();
    if (ZoCSSocketService::Exists()) ZoCSSocketService::Release();
    CvPlatformUtil::Release();
    PuzzleGameData::Release();
    SecurityFlowUtil::Release();
    BaseFactory::Release();
}

// Each Create fills the self pointer that the rest of the game tests or uses. A manager added here
// also needs its line in OnReleaseManagers.
void Game::OnCreateManagers() {
    GameCenter::Create();
    World::Create();
    JqVisualManager::Create();
    AudioManager::Create();
    ConfigCenter::Create();
    PlayerData::Create();
    PanelCenter::Create();
    RegisterFeaturePages();
    Talum::Box2dManager::Create();
    Recorder::Create();
    VeyGameAngle::Create();
    GameLog::Create();
    UserImageMgr::Create();
    UserImageMgr::self->Init("");
    // The request hub comes from GetInstance instead of a Create call; AfterUpdateAI then updates
    // it each frame.
    GameNetHandler::GetInstance()->Init();
    XpkBinLoader::Create();
    TimerManager::Create();
    ResManager::Create();
    PopupGUI::Create();
    TickManager::Create();
    VeyTutorial::Create();
    WorldData::Create();
    SkillGlabolData::Create();
    PuzzleFightBossData::Create();
}

// The order is its own and not the reverse of creation: WorldData, made near the end, goes first,
// while JqVisualManager, made third, goes last. Each self pointer is null afterwards, so the frame
// hooks that test it skip that manager.
void Game::OnReleaseManagers() {
    ReleaseSingleton<WorldData>();
    ReleaseSingleton<VeyTutorial>();
    ReleaseSingleton<PopupGUI>();
    ReleaseSingleton<ResManager>();
    ReleaseSingleton<Talum::Box2dManager>();
    ReleaseSingleton<PlayerData>();
    ReleaseSingleton<ConfigCenter>();
    ReleaseSingleton<PanelCenter>();
    ReleaseSingleton<AudioManager>();
    ReleaseSingleton<World>();
    ReleaseSingleton<VeyGameAngle>();
    ReleaseSingleton<Recorder>();
    ReleaseSingleton<GameLog>();
    ReleaseSingleton<UserImageMgr>();
    ReleaseSingleton<XpkBinLoader>();
    ReleaseSingleton<TimerManager>();
    ReleaseSingleton<TickManager>();
    ReleaseSingleton<SkillGlabolData>();
    ReleaseSingleton<GameCenter>();
    ReleaseSingleton<PuzzleFightBossData>();
    // The entities and their sprite visuals are gone by now, so their manager can go too.
    ReleaseSingleton<JqVisualManager>();
}

void Game::OnRegisterComponentPrototype() { RegistComponentPrototype(); }

// Without an entity manager nothing is registered. A new component class needs a line here, or a
// place in one of the two group calls, for the entity manager to get its prototype.
void Game::RegistComponentPrototype() {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    if (!entities) return;
    RegisterPrototype<JqVisualComponent>(entities);
    RegisterPrototype<GameRoadComponent>(entities);
    RegisterPrototype<PuzzleGameManager>(entities);
    RegisterPrototype<PuzzleGameIA>(entities);
    RegisterPrototype<PuzzleGameVisual>(entities);
    RegisterPrototype<PuzzleGameAudio>(entities);
    RegisterPrototype<StateManage>(entities);
    RegisterPrototype<AnimationItemAI>(entities);
    RegisterPrototype<AnimationItemVisual>(entities);
    RegisterPrototype<CoverMovingLayerVisual>(entities);
    RegisterPrototype<GameDetectorUI>(entities);
    RegisterPrototype<LoginUIComp>(entities);
    RegisterPrototype<LoginAudio>(entities);
    // The timed round: its rules, touches, board scene, sound, page glue and board items.
    RegisterPrototype<VeyGameAI>(entities);
    RegisterPrototype<VeyGameIA>(entities);
    RegisterPrototype<VeyGameVisual>(entities);
    RegisterPrototype<VeyGameAudio>(entities);
    RegisterPrototype<VeyGameUI>(entities);
    RegisterPrototype<ItemVisual>(entities);
    BattleFx::RegisterPrototypes(*entities);
    RegisterPvpPrototypes(*entities);
    // The level boss fight: the fight with its bullets, the pet and the boss.
    RegisterPrototype<PuzzleFightBossAI>(entities);
    RegisterPrototype<PuzzleFightBossVisual>(entities);
    RegisterPrototype<PuzzlePetActorAI>(entities);
    RegisterPrototype<PuzzlePetActorVisual>(entities);
    RegisterPrototype<PuzzleBossActorAI>(entities);
    RegisterPrototype<PuzzleBossActorVisual>(entities);
    RegisterPrototype<PetHomeWindowComp>(entities);
    RegisterPrototype<PetHomeWindowAudio>(entities);
    // The lobby, the server list and the world introduction.
    RegisterPrototype<MainWindowComp>(entities);
    RegisterPrototype<MainWindowAudio>(entities);
    RegisterPrototype<ServerListComp>(entities);
    RegisterPrototype<WorldIntruductionComp>(entities);
    RegisterPrototype<WorldIntruductionAudio>(entities);
    // The level HUD's interface component.
    RegisterPrototype<PuzzleGameUIComp>(entities);
    // Level mode's window stack and its sound.
    RegisterPrototype<PuzzleWindowComp>(entities);
    RegisterPrototype<PuzzleWindowAudio>(entities);
    // The level result scene's component.
    RegisterPrototype<PuzzleAccountsComp>(entities);
    // The timed round's result scene's components.
    RegisterPrototype<AccountsComp>(entities);
    RegisterPrototype<AccountsAudio>(entities);
    // The level result's and the weekly contest's sound.
    RegisterPrototype<PuzzleAccountsAudio>(entities);
    RegisterPrototype<WeekGameAudio>(entities);
    RegisterPrototype<WeekGameUIComp>(entities);
    // The level tutorial's hand.
    RegisterPrototype<NewGuideHandTipVisual>(entities);
}

// The loader is initialised first but used last, once configuration, panels, resources and player
// data are ready. LoadVersion must come before InitVersion, which is handed the mVersion it fills.
void Game::OnInitialize() {
    mWorldLoader->Initialize();
    if (ConfigCenter::self) ConfigCenter::self->Initialize();
    if (PanelCenter::self) PanelCenter::self->Initialize();
    if (ResManager::self) ResManager::self->Initialize();
    if (PlayerData::self) PlayerData::self->Initialize();
    if (VeyGameAngle::self) VeyGameAngle::self->Initialize();
    LoadVersion();
    ResourceUpdateService::GetInstance()->InitVersion(mVersion);
    // The second argument is false for this first load; GameAppHooks::ReturnToLogin passes true
    // for the same world.
    mWorldLoader->Load(LOAD_LOGIN, false);
}

void Game::BeforeUpdateInput(float seconds) {
    if (ZoTouchManager::sInstance) ZoTouchManager::sInstance->Update(seconds);
    UpdateScreenLog(seconds);
}

// A line below 1 switches the display off, which is the state after construction. Zero or negative
// seconds are refused because the second figure divides by them: a speed factor of 0.03 over a
// frame of 0.02 seconds shows "Im: 1.5".
void Game::UpdateScreenLog(float seconds) {
    GameCenter* centre = GameCenter::self;
    if (mScreenLogLine < 1 || !GameLog::self || !centre || seconds <= 0.0f) return;
    GameLog::self->SetScreenLog(mScreenLogLine, 4, "FPS: %.1f Im: %.1f", double(centre->mFrameRate),
                                double(centre->mSpeedFactor / seconds));
}

// Timers stand still in either kind of pause, but staged loading goes on, so a load begun before a
// pause can still advance during it.
void Game::BeforeUpdateAI(float seconds) {
    if (!mPaused && !mRoundPaused && TimerManager::self) TimerManager::self->Update(seconds);
    if (ResManager::self) ResManager::self->ProcessGlobalLoad();
}

// Neither pause flag is tested, so connections are still served while the game stands still. The
// sockets are pumped before the request hub gets its turn.
void Game::AfterUpdateAI(float seconds) {
    ZoSocketManager::Update(seconds);
    GameNetHandler::GetInstance()->Update(seconds);
}

void Game::BeforeUpdatePhys(float step) {
    if (Talum::Box2dManager::self) Talum::Box2dManager::self->Update(step);
}

// Either pause freezes sprite visuals, world and sample scene. AfterDisplay tests no flag, so they
// are still drawn, in the state they last had.
void Game::AfterUpdateDisplay(float seconds) {
    if (mPaused || mRoundPaused) return;
    if (JqVisualManager::self) JqVisualManager::self->Update(seconds);
    if (World::self) World::self->Update(seconds);
    mSampleScene.Update(seconds);
}

// Desktop, streaming, gestures and ticks run in every state, so windows still respond while the
// game is paused. The world loader stops only for mPaused and keeps running when just the round is
// paused.
void Game::AfterUpdateHUD(float seconds) {
    if (ZoGUIDesktop::sInstance) ZoGUIDesktop::sInstance->Update(seconds);
    if (ZoStreamingManager::sInstance) ZoStreamingManager::sInstance->UpdateStreamingTask();
    if (ZoTouchManager::sInstance) ZoTouchManager::sInstance->PostUpdate(seconds);
    if (TickManager::self) TickManager::self->Update(seconds);
    if (!mPaused) {
        mWorldLoader->Update(seconds);
        // mPaused is read again because the loader's update has run in between: a pause set during
        // it already holds back the audio updates of this same frame.
        if (!mPaused && !mRoundPaused) {
            if (ZoBGMManagerNew* music = Music()) music->Update(seconds);
            if (ZoSFXManagerNew* effects = Effects()) effects->Update(seconds);
            if (AudioManager::self) AudioManager::self->Update(seconds);
        }
    }
    if (UserImageMgr::self) UserImageMgr::self->Update();
    if (Zo2DSTextureCache::sInstance) Zo2DSTextureCache::sInstance->UpdateIdle(false);
}

void Game::AfterDisplay() {
    if (JqVisualManager::self) JqVisualManager::self->Display();
    mSampleScene.Draw();
}

// The calls go from back to front: desktop, mask layer, log text, then the sample scene's top
// part.
void Game::AfterHUD() {
    if (ZoGUIDesktop::sInstance) ZoGUIDesktop::sInstance->Render();
    ControlAdaptor::RenderMaskLayer();
    if (GameLog::self) GameLog::self->Render();
    mSampleScene.DrawAboveUI();
}

void Game::DisplayAboveUI() {
    if (JqVisualManager::self) JqVisualManager::self->DisplayAboveUI();
}

// Returning true keeps the touch from the framework. The sample scene, the GUI and the gesture
// manager have each been offered it by then, whatever the result.
bool Game::BeforeProcessInput(std::uint16_t type, std::uint32_t id, std::int16_t x, std::int16_t y, std::int16_t prevX,
                              std::int16_t prevY) {
    // A world built across frames takes no touches until it is whole: they are taken and dropped.
    if (mWorldLoader && mWorldLoader->IsBuildingWorld()) return true;
    mSampleScene.OnTouch(type, id, x, y, prevX, prevY);
    if (ZoGUITouchProc* touches = ZoGUITouchProc::sInstance) {
        // Type 0 is a press, 1 a move and 2 a release. Another type reaches none of these three
        // handlers but still goes to the sample scene and the gesture manager.
        if (type == 2) {
            touches->OnTouchRise(id, x, y, prevX, prevY);
        } else if (type == 1) {
            touches->OnTouchMove(id, x, y, prevX, prevY);
        } else if (type == 0) {
            touches->OnTouchDown(id, x, y, prevX, prevY);
        }
    }
    // Only presses are counted: a press, five moves and a release add 1, not 7.
    if (type == 0) SecurityFlowUtil::Instance()->AddTouchCount(1);
    if (ZoTouchManager::sInstance) ZoTouchManager::sInstance->OnEvent(short(type), id, x, y);
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    if (!desktop) return false;
    // Focus is read after the GUI has handled the event, so a press that gives a control the focus
    // is itself already withheld. Focus on the desktop itself does not count; only a modal window
    // would then hold the touch back.
    ZoGUIControl* focus = desktop->GetFocusCtrl();
    return (focus && focus != desktop) || desktop->GetModalTop() != nullptr;
}

// With the round paused only the flag changes, because the audio is then left as the round's own
// pause put it.
void Game::Pause() {
    mPaused = true;
    if (mRoundPaused) return;
    if (ZoBGMManagerNew* music = Music()) music->StopAll();
    if (ZoAudioManager::sInstance) ZoAudioManager::sInstance->StopAllSFX();
}

// Mirrors Pause: audio comes back only if the round is not paused. The heart information of a
// signed-in player is reset in both cases.
void Game::Resume() {
    mPaused = false;
    if (!mRoundPaused && AudioManager::self) AudioManager::self->ResumeAudio();
    if (Player* player = SignedInPlayer()) player->ResetHeartInfo();
}

// Holds the audio so that GameResume can take it up again, unlike Pause, which stops it. No flag
// is set here; GameWorldHooks::PauseRound sets mPaused itself.
void Game::GamePause() {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    if (!audio) return;
    if (audio->mBGMEnable && audio->mBGMManager) audio->mBGMManager->PauseAll();
    audio->PauseAllSFX();
}

void Game::GameResume() {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    if (!audio) return;
    if (audio->mBGMEnable && audio->mBGMManager) audio->mBGMManager->ResumeAll();
    audio->ResumeAllSFX();
}

// Keeps a single reading, so a second call before TimeResume moves the start of the measured
// pause.
void Game::TimePause() { mPausedAt = ubxFrameWorkNow(); }

// Call once after each TimePause, since the stored start is not cleared and a second call would
// count the same pause again. Paused at 1000 and resumed at 4500, 3500 is added to
// reportInts19[0]; resumed at a reading of 900, -100 is added to reportInts19[1].
void Game::TimeResume() {
    // Low 32 bits, as the round reports them; a clock that went back counts apart.
    const std::int32_t paused = std::int32_t(std::uint32_t(ubxFrameWorkNow() - mPausedAt));
    PlayerData* data = PlayerData::self;
    if (!data) return;
    if (paused >= 1) {
        data->userGameVO.reportInts19[0] += paused;
    } else {
        data->userGameVO.reportInts19[1] += paused;
    }
}

// The combo timer is number 0 in the timer manager.
void Game::SetComboTime() {
    if (TimerManager::self) TimerManager::self->SetTimerOver(0);
}

// The file only decides whether a version is set: its content is not read, and if it cannot be
// opened both version texts stay as they were. The text itself comes from the bundle.
void Game::LoadVersion() {
    Talum::FileStream file;
    if (!file.Open("Version/iosVersion.txt", "r")) return;
    char buffer[kAppVersionSize] = {};
    ZoSystemInfo::GetAppVersion(buffer, kAppVersionSize);
    std::string version = buffer;
    const std::size_t build = version.find("Build");
    // Cuts the build part off: "1.2.3Build45" becomes "1.2.3". A text that starts with "Build" is
    // kept whole, as the cut would leave nothing.
    if (build != std::string::npos && build >= 1) version.resize(build);
    mVersion = version;
    // The bundle version stands in as the resource version until LoadUpateVersion reads another
    // one.
    mUpdateVersion = version;
}

// Only the first line of the file is used. Without the file the version set by LoadVersion, or by
// an earlier call, stays in place.
void Game::LoadUpateVersion() {
    ZoFile file;
    if (!file.Open("resourceVersion", ZoFile::kRead, ubxUpgradePrefix)) return;
    std::string line;
    file.ReadLine(line);
    file.Close();
    mUpdateVersion = line;
}

}  // namespace VeyGame
