#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "AppHooks.h"
#include "AudioManager.h"
#include "ConfigCenter.h"
#include "CvPayUtil.h"
#include "CvPlatformObserver.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GameCenter.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameTestSupport.h"
#include "JqPlatform.h"
#include "JqVisualManager.h"
#include "PanelCenter.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "Random.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "ResourceUpdateService.h"
#include "ServerConfig.h"
#include "TickManager.h"
#include "TimerManager.h"
#include "World.h"
#include "WorldData.h"
#include "Zo2DSActorRef.h"
#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIWindow.h"
#include "ZoMemberSlot.h"
#include "ZoSocketService.h"

namespace {

using GameTest::ClockNow;
using GameTest::EventLog;
using GameTest::GameRun;
using VeyGame::Game;

TEST_F(GameRun, StartsItsManagersAndLoadsTheLogInWorldAtTheFirstUpdate) {
    EXPECT_TRUE(ubxFrameWorkIsStarted());
    EXPECT_NE(nullptr, VeyGame::GameCenter::self);
    EXPECT_NE(nullptr, VeyGame::World::self);
    EXPECT_NE(nullptr, VeyGame::JqVisualManager::self);
    EXPECT_NE(nullptr, VeyGame::ConfigCenter::self);
    EXPECT_TRUE(VeyGame::ConfigCenter::self->IsInitialized());
    EXPECT_NE(nullptr, VeyGame::TickManager::self);
    EXPECT_NE(nullptr, VeyGame::PlayerData::self);
    EXPECT_NE(nullptr, VeyGame::PanelCenter::self);
    EXPECT_NE(nullptr, VeyGame::PopupGUI::self);
    EXPECT_NE(nullptr, VeyGame::TimerManager::self);
    EXPECT_NE(nullptr, VeyGame::AudioManager::self);
    ASSERT_NE(nullptr, VeyGame::WorldData::self);
    EXPECT_TRUE(VeyGame::WorldData::self->mLogoPending);
    EXPECT_TRUE(VeyGame::WorldData::self->mUpdateCheckPending);
    EXPECT_EQ(1, VeyGame::GameNetHandler::GetInstance()->mInitCalls);
    EXPECT_TRUE(VeyGame::CvPlatformUtil::GetIns()->mShareEnabled) << "the platform bridge started";
    EXPECT_EQ(VeyGame::CvPlatformUtil::GetIns()->GetObserver(), JqPlatform::GetInstance()->GetObserver());
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden);
    // The server choice writes the game's screen-log line through the hook the game registered.
    ASSERT_NE(nullptr, VeyGame::ServerConfig::sSetScreenLogLine);
    VeyGame::ServerConfig::sSetScreenLogLine(42);
    EXPECT_EQ(42, TheGame().GetScreenLogLine());
    VeyGame::ServerConfig::sSetScreenLogLine(0);
    // The game's prototypes sit beside the framework's; the templates name them.
    for (const char* name : {"JqVisualComponent", "GameRoadComponent", "PuzzleGameManager", "AIComponent"}) {
        Talum::Component* made = Talum::EntityManager::self->CreateComponent(name);
        EXPECT_NE(nullptr, made) << name;
        delete made;
    }

    // The wake-up check lives from the start; the log-in world waits for the first update.
    EXPECT_TRUE(Alive("GameDetector"));
    EXPECT_FALSE(Alive("DFLogin"));
    EXPECT_EQ(VeyGame::LOAD_LOGIN, Loader().GetPendingType());
    EXPECT_TRUE(EventLog::sEvents.empty());
    // With a game server to log in to, the log-in world is the log-in scene (without one it shows
    // the sample page, as the shell tests see).
    ASSERT_TRUE(VeyGame::ServerConfig::SetGameServerSetting("127.0.0.1:9"));
    Frame();
    VeyGame::ServerConfig::SetGameServerSetting("");
    EXPECT_TRUE(Alive("DFLogin"));
    EXPECT_TRUE(Alive("GameDetector"));
    EXPECT_EQ(VeyGame::LOAD_LOGIN, Loader().GetCurrentType());
    ASSERT_EQ(1u, EventLog::sEvents.size());
    EXPECT_EQ(20, EventLog::sEvents[0]);

    ubxFrameWorkDone();
    EXPECT_FALSE(ubxFrameWorkIsStarted());
    EXPECT_EQ(nullptr, Game::self);
    EXPECT_EQ(nullptr, Talum::Singleton<Talum::App>::self);
    EXPECT_EQ(nullptr, VeyGame::GameCenter::self);
    EXPECT_EQ(nullptr, VeyGame::ResManager::self);
    EXPECT_EQ(nullptr, VeyGame::WorldData::self);
    EXPECT_EQ(nullptr, VeyGame::PlayerData::self);
    EXPECT_EQ(nullptr, VeyGame::PanelCenter::self);
    EXPECT_EQ(nullptr, VeyGame::PopupGUI::self);
    // Nothing else deleted the sprite-visual manager; it goes once its components have gone.
    EXPECT_EQ(nullptr, VeyGame::JqVisualManager::self);
    EXPECT_EQ(nullptr, ZoGUIDesktop::sInstance);
    // Frames after the end do nothing.
    Frame();
}

// A session that only counts how often the socket pump updated it.
struct PumpedSession : public ZoSocketService {
    int mUpdates = 0;
    void Update(float dt) override {
        ZoSocketService::Update(dt);
        ++mUpdates;
    }
    void DoAuth() override {}
    int PackCrsMsg(unsigned, unsigned char*, int, unsigned, unsigned char*, int&) override { return -1; }
    int CanSplitPacket(unsigned char*, unsigned, unsigned&) override { return 0; }
    void HandlePacket(unsigned char*, unsigned) override {}
};

// Whether the game's generator stands where the seed starts it, nothing drawn yet; the state is
// left as it was.
bool StartedFrom(std::int32_t seed) {
    const std::vector<std::uint32_t> words(VeyGame::g_state_arr, VeyGame::g_state_arr + VeyGame::kRandStateSize);
    const int index = VeyGame::g_index;
    VeyGame::Srand(seed);
    const bool same = index == VeyGame::g_index && std::equal(words.begin(), words.end(), VeyGame::g_state_arr);
    std::copy(words.begin(), words.end(), VeyGame::g_state_arr);
    VeyGame::g_index = index;
    return same;
}

TEST_F(GameRun, TheGeneratorStartsFromTheClock) { EXPECT_TRUE(StartedFrom(1000000)); }

class SeededRun : public GameRun {
protected:
    std::optional<std::int32_t> StartSeed() const override { return 4242; }
};

TEST_F(SeededRun, TheGeneratorStartsFromTheFixedSeedInPlaceOfTheClock) { EXPECT_TRUE(StartedFrom(4242)); }

class VersionRun : public GameRun {
protected:
    std::string BundleVersion() const override { return "2.3.1Build123"; }
};

TEST_F(VersionRun, TheVersionTextEndsBeforeBuild) {
    EXPECT_EQ("2.3.1", TheGame().GetVersion());
    EXPECT_EQ("2.3.1", TheGame().GetUpdateVersion());
    EXPECT_EQ("2.3.1", ResourceUpdateService::GetInstance()->GetVersion());
    // A version that begins with "Build" stays whole.
    ZoSystemInfo::SetAppVersion("Build77");
    TheGame().LoadVersion();
    EXPECT_EQ("Build77", TheGame().GetVersion());
    // The installed resource version is read only when the update folder has one.
    TheGame().LoadUpateVersion();
    EXPECT_EQ("Build77", TheGame().GetUpdateVersion());
}

TEST_F(GameRun, EveryFramePollsTheBridgesAndRunsTheHooks) {
    VeyGame::CvPlatformUtil* platform = VeyGame::CvPlatformUtil::GetIns();
    VeyGame::CvPayUtil* pay = VeyGame::CvPayUtil::GetIns();
    PumpedSession session;
    // The bridge's watchdog counts down by the game time of each frame that polls it.
    platform->GameResume();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_NEAR(5.0f - 3 * 0.033f, platform->GetWatchdog(), 1e-4f);
    EXPECT_EQ(3, pay->mUpdateCalls);
    EXPECT_EQ(3, session.mUpdates);
    EXPECT_EQ(3, VeyGame::GameNetHandler::GetInstance()->mUpdateCalls);
    const float watchdog = platform->GetWatchdog();
    // The staged load went on with the sound effects, one a frame.
    EXPECT_EQ(3, VeyGame::ResManager::self->GetSfxCursor());

    // A fast-forwarding replay runs game time four times faster.
    VeyGame::RecordOperate::GetInstance()->SetFastReplay(true);
    Frame(33);
    VeyGame::RecordOperate::GetInstance()->SetFastReplay(false);
    EXPECT_NEAR(watchdog - 0.132f, platform->GetWatchdog(), 1e-4f);
    EXPECT_NEAR(0.132f, pay->mLastUpdate, 1e-5f);
}

// What a one-shot tick timer sees when it fires: the hooks before it in the frame have run, those
// after it not yet.
struct FrameSnapshot : public ZoSlotBase1<unsigned int> {
    void Invoke(unsigned int) override {
        fired = true;
        hubUpdates = VeyGame::GameNetHandler::GetInstance()->mUpdateCalls;
        sfxCursor = VeyGame::ResManager::self->GetSfxCursor();
        pendingWorld = Game::self->GetWorldLoader()->GetPendingType();
        drawn = Game::self->GetSampleScene().mFramesDrawn;
    }
    void* GetThis() override { return this; }

    bool fired = false;
    std::int32_t hubUpdates = 0;
    std::int32_t sfxCursor = 0;
    std::int32_t pendingWorld = 0;
    std::uint32_t drawn = 0;
};

TEST_F(GameRun, TheHooksRunInTheirOrderWithinAFrame) {
    Frame();
    const std::int32_t hub = VeyGame::GameNetHandler::GetInstance()->mUpdateCalls;
    const std::int32_t sfx = VeyGame::ResManager::self->GetSfxCursor();
    const std::uint32_t drawn = TheGame().GetSampleScene().mFramesDrawn;
    FrameSnapshot* snapshot = new FrameSnapshot();
    const FrameSnapshot* seen = snapshot;
    VeyGame::TickManager::self->RegisterTimer(0.001f, snapshot);
    Loader().Load(VeyGame::LOAD_SERVERLIST, false);
    Frame();
    // The snapshot goes with its timer at the next update; read it before.
    ASSERT_TRUE(seen->fired);
    EXPECT_EQ(sfx + 1, seen->sfxCursor) << "the staged load runs before the AI stage's end";
    EXPECT_EQ(hub + 1, seen->hubUpdates) << "the request hub runs after the AI stage";
    EXPECT_EQ(VeyGame::LOAD_SERVERLIST, seen->pendingWorld) << "the world loader runs after the tick timers";
    EXPECT_EQ(drawn, seen->drawn) << "drawing follows the update";
    EXPECT_EQ(VeyGame::LOAD_SERVERLIST, Loader().GetCurrentType());
}

TEST_F(GameRun, TenSecondsInTheBackgroundCountAsOneFrame) {
    Frame();
    const std::int32_t before = VeyGame::GameCenter::self->mTotalGameMs;
    ubxFrameWorkPause();
    EXPECT_TRUE(TheGame().mPaused);
    // Paused: the world loader stands still.
    Loader().Load(VeyGame::LOAD_SERVERLIST, false);
    ClockNow() += 10000;
    ubxFrameWorkUpdate();
    EXPECT_EQ(VeyGame::LOAD_SERVERLIST, Loader().GetPendingType());
    ClockNow() += 10000;
    TheGame().SetRoundPaused(true);
    ubxFrameWorkResume();
    EXPECT_FALSE(TheGame().mPaused);
    EXPECT_FALSE(TheGame().IsRoundPaused());
    EXPECT_FLOAT_EQ(5.0f, VeyGame::CvPlatformUtil::GetIns()->GetWatchdog()) << "the bridge's watchdog started";
    const std::int32_t paused = VeyGame::GameCenter::self->mTotalGameMs;
    Frame(33);
    EXPECT_EQ(paused + 33, VeyGame::GameCenter::self->mTotalGameMs);
    EXPECT_LT(VeyGame::GameCenter::self->mTotalGameMs - before, 300) << "the background is not game time";
    EXPECT_EQ(VeyGame::LOAD_SERVERLIST, Loader().GetCurrentType());

    // Before start-up has finished, or after the end, pause and resume do nothing.
    ubxFrameWorkDone();
    ubxFrameWorkPause();
    ubxFrameWorkResume();
}

TEST_F(GameRun, TheRoundsPausedTimeIsReportedApartWhenTheClockWentBack) {
    VeyGame::UserGameVO& round = VeyGame::PlayerData::self->userGameVO;
    TheGame().TimePause();
    ClockNow() += 1500;
    TheGame().TimeResume();
    EXPECT_EQ(1500, round.reportInts19[0]);
    EXPECT_EQ(0, round.reportInts19[1]);
    TheGame().TimePause();
    ClockNow() -= 10;
    TheGame().TimeResume();
    EXPECT_EQ(1500, round.reportInts19[0]);
    EXPECT_EQ(-10, round.reportInts19[1]);
}

TEST_F(GameRun, ARoundPauseStopsTheVisualsButNotTheWorldLoader) {
    Frame();
    Zo2DSActorRef* actor = TheGame().GetSampleScene().mActor;
    ASSERT_NE(nullptr, actor);
    Frame(100);
    VeyGame::TimerManager& timers = *VeyGame::TimerManager::self;
    timers.InitTimerMax(VeyGame::kTimerGame, 10.0f);
    timers.StartTimer(VeyGame::kTimerGame);
    Frame(100);
    EXPECT_NEAR(9.9f, timers.GetRemainTime(VeyGame::kTimerGame), 1e-4f);
    const std::uint32_t played = actor->mCurTime;
    TheGame().SetRoundPaused(true);
    Frame(100);
    EXPECT_EQ(played, actor->mCurTime);
    EXPECT_NEAR(9.9f, timers.GetRemainTime(VeyGame::kTimerGame), 1e-4f);
    // The switch closes the sample scene and its actor.
    Loader().Load(VeyGame::LOAD_SERVERLIST, false);
    Frame(100);
    EXPECT_EQ(VeyGame::LOAD_SERVERLIST, Loader().GetCurrentType());
}

TEST_F(GameRun, AHaltStopsTheGameUpdateWhileDrawingTouchesAndBridgesGoOn) {
    Frame();
    VeyGame::TimerManager& timers = *VeyGame::TimerManager::self;
    timers.InitTimerMax(VeyGame::kTimerGame, 10.0f);
    timers.StartTimer(VeyGame::kTimerGame);
    VeyGame::GameCenter::self->mState = VeyGame::GameCenter::kHaltRequested;
    Frame();
    const float remaining = timers.GetRemainTime(VeyGame::kTimerGame);
    EXPECT_EQ(VeyGame::GameCenter::kHalted, VeyGame::GameCenter::self->mState);
    const std::int32_t hub = VeyGame::GameNetHandler::GetInstance()->mUpdateCalls;
    const std::int32_t sfx = VeyGame::ResManager::self->GetSfxCursor();
    VeyGame::CvPlatformUtil::GetIns()->GameResume();
    const float watchdog = VeyGame::CvPlatformUtil::GetIns()->GetWatchdog();
    const std::uint32_t drawn = TheGame().GetSampleScene().mFramesDrawn;
    const std::size_t touches = TheGame().GetSampleScene().mTouches.size();
    Loader().Load(VeyGame::LOAD_SERVERLIST, false);
    Frame();
    const float once = VeyGame::CvPlatformUtil::GetIns()->GetWatchdog();
    Talum::Singleton<Talum::App>::self->ProcessInput(0, 1, 10, 10, 10, 10);
    Frame();
    EXPECT_EQ(hub, VeyGame::GameNetHandler::GetInstance()->mUpdateCalls);
    EXPECT_EQ(remaining, timers.GetRemainTime(VeyGame::kTimerGame));
    EXPECT_EQ(sfx, VeyGame::ResManager::self->GetSfxCursor());
    EXPECT_EQ(VeyGame::LOAD_SERVERLIST, Loader().GetPendingType()) << "no world switch while halted";
    EXPECT_LT(once, watchdog) << "the platform bridge is polled while halted";
    EXPECT_LT(VeyGame::CvPlatformUtil::GetIns()->GetWatchdog(), once);
    EXPECT_EQ(drawn + 2, TheGame().GetSampleScene().mFramesDrawn);
    EXPECT_EQ(touches + 1, TheGame().GetSampleScene().mTouches.size());
}

TEST_F(GameRun, ATouchUnderAModalWindowNeverReachesTheFramework) {
    Frame();
    // The sample page covers the screen; without it the touch falls through to the framework.
    ZoGUIControl* sample = ZoGUIDesktop::sInstance->RecChildByName("SamplePage");
    ASSERT_NE(nullptr, sample);
    sample->mVisible = false;
    EXPECT_FALSE(TheGame().BeforeProcessInput(0, 1, 600, 900, 600, 900));
    TheGame().BeforeProcessInput(2, 1, 600, 900, 600, 900);
    ZoGUIWindow* modal = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Sample/SampleModal.zoLayout", nullptr);
    ASSERT_NE(nullptr, modal);
    ASSERT_NE(nullptr, ZoGUIDesktop::sInstance->GetModalTop());
    EXPECT_TRUE(TheGame().BeforeProcessInput(0, 2, 600, 900, 600, 900));
}

// The request hub's log-out reaches the app through the hooks the game registered while it lives:
// the tutorial's running action ends and the log-in world is next; the version is the game's.
TEST_F(GameRun, TheHubsLogOutGoesBackToTheLogInWorldThroughTheAppsHooks) {
    ASSERT_NE(nullptr, VeyGame::AppHooks::Get());
    EXPECT_EQ(TheGame().GetVersion(), VeyGame::AppHooks::Get()->Version());
    Frame();
    Loader().Load(VeyGame::LOAD_SERVERLIST, false);
    VeyGame::GameNetHandler::GetInstance()->Logout();
    EXPECT_EQ(VeyGame::LOAD_LOGIN, Loader().GetPendingType());
    ubxFrameWorkDone();
    EXPECT_EQ(nullptr, VeyGame::AppHooks::Get()) << "no hooks outlive the game";
}

}  // namespace
