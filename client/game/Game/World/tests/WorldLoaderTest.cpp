#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Entity/Entity.h"
#include "GameNetHandlerSession.h"
#include "GameTestSupport.h"
#include "LoadingScene.h"
#include "PuzzleGameManager.h"
#include "Random.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "ServerConfig.h"
#include "StageConfigText.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoGUIDesktop.h"

namespace {

using GameTest::EventLog;
using GameTest::GameRun;
using VeyGame::LoadingScene;
using VeyGame::WorldLoader;
using VeyGame::WorldLoaderInfo;

// The shell's loading cover as a script: its status is what the test sets; the calls are kept.
class WorldSwitch : public GameRun {
protected:
    // The "--server" setting the game starts with; empty: none, and the log-in world shows the
    // sample page.
    virtual const char* GameServer() const { return "127.0.0.1:9"; }
    void SetUp() override {
        // The log-in world loads its scene only with a game server to log in to.
        VeyGame::ServerConfig::SetGameServerSetting(GameServer());
        GameRun::SetUp();
        LoadingScene::Cover cover;
        cover.fadeIn = [this]() { mCalls.push_back("in"); };
        cover.fadeOut = [this]() { mCalls.push_back("out"); };
        cover.hide = [this]() { mCalls.push_back("hide"); };
        cover.status = [this]() { return mStatus; };
        LoadingScene::SetCover(cover);
        // The first update shows the log-in world.
        Loader().Update(0.0f);
        EventLog::sEvents.clear();
        mCalls.clear();
    }
    void TearDown() override {
        VeyGame::ServerConfig::SetGameServerSetting("");
        LoadingScene::SetCover(LoadingScene::Cover());
        GameRun::TearDown();
    }

    // The theme sheet's id, dropped from the texture cache so that the next world decodes it again.
    static std::uint32_t DropThemeSheet(ZoTexturePaletteEx* cache) {
        const std::uint32_t sheet = cache->GetTextureID("UI/Image/Menu/", "theme_art", false, false);
        cache->DelTexture(sheet, true);
        return sheet;
    }

    std::int32_t mStatus = 0;
    std::vector<std::string> mCalls;
};

TEST_F(WorldSwitch, TwoEnterMainInOneFrameQueueNothing) {
    Loader().EnterMain();
    Loader().EnterMain();
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, Loader().GetPendingType());
    EXPECT_TRUE(Loader().GetTasks().empty());
}

TEST_F(WorldSwitch, AScreenedSwitchRemovesAndThenLoadsOneStepACoveredFrameAndQueuesRequests) {
    Loader().EnterMain();
    // Before the switch starts, the pending type and the type being left are ignored.
    Loader().Load(VeyGame::LOAD_MAINWINDOW, true);
    Loader().Load(VeyGame::LOAD_LOGIN, true);
    EXPECT_TRUE(Loader().GetTasks().empty());

    Loader().Update(0.0f);
    EXPECT_EQ((std::vector<std::string>{"hide", "in"}), mCalls);
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, Loader().GetCurrentType());
    // Once it has started the type being left may be queued, once however often it is asked.
    Loader().Load(VeyGame::LOAD_MAINWINDOW, true);
    Loader().Load(VeyGame::LOAD_LOGIN, true);
    Loader().Load(VeyGame::LOAD_LOGIN, true);
    ASSERT_EQ(1u, Loader().GetTasks().size());
    EXPECT_TRUE((WorldLoaderInfo{VeyGame::LOAD_LOGIN, true}) == Loader().GetTasks()[0]);

    // Fading in: nothing happens yet.
    mStatus = 1;
    Loader().Update(0.0f);
    EXPECT_TRUE(Alive("DFLogin"));
    // Covered: the old world goes in this frame; the new one comes in the next ones, one step a
    // frame in the world's order: its resources, the lobby's global load, its two entities and the
    // textures their draws left; the cover fades out in the frame of the last.
    mStatus = 2;
    Loader().Update(0.0f);
    EXPECT_FALSE(Alive("DFLogin"));
    EXPECT_FALSE(Alive("MainWindow"));
    EXPECT_TRUE(Alive("GameDetector")) << "lives for the whole run";
    EXPECT_TRUE(Loader().IsBuildingWorld());
    const auto lobbyLoaded = [] {
        return (VeyGame::ResManager::self->GetGlobalLoadMask() & VeyGame::ResManager::kLobbyBit) != 0;
    };
    Loader().Update(0.0f);
    EXPECT_FALSE(lobbyLoaded()) << "the resources first";
    EXPECT_FALSE(Alive("MainWindow"));
    Loader().Update(0.0f);
    EXPECT_TRUE(lobbyLoaded());
    EXPECT_FALSE(Alive("MainWindow"));
    Loader().Update(0.0f);
    EXPECT_TRUE(Alive("MainWindow"));
    EXPECT_FALSE(Alive("PetHomeWindow"));
    EXPECT_EQ("in", mCalls.back()) << "still covered";
    EXPECT_TRUE(Loader().IsBuildingWorld());
    Loader().Update(0.0f);
    EXPECT_TRUE(Alive("PetHomeWindow"));
    EXPECT_EQ("in", mCalls.back()) << "its pages have not drawn yet";
    EXPECT_TRUE(Loader().IsBuildingWorld());
    Loader().Update(0.0f);
    EXPECT_EQ("out", mCalls.back());
    EXPECT_FALSE(Loader().IsBuildingWorld());
    EXPECT_TRUE(EventLog::sEvents.empty());
    // A cover still reading covered builds nothing more.
    const std::size_t entities = Talum::EntityManager::self->GetEntityCount();
    Loader().Update(0.0f);
    EXPECT_EQ(entities, Talum::EntityManager::self->GetEntityCount());
    // The lobby loads everything still outstanding at once, but the sound effects a few a frame.
    EXPECT_EQ(VeyGame::ResManager::kSfxBit, VeyGame::ResManager::self->GetGlobalLoadMask() &
                                                ~(VeyGame::ResManager::kLoginBit | VeyGame::ResManager::kLobbyBit));
    EXPECT_EQ(VeyGame::ResManager::kSfxPerFrameAtOnce, VeyGame::ResManager::self->GetSfxCursor());

    // Uncovered: the cover goes, the load-over event follows; the queued switch starts next.
    mStatus = 4;
    Loader().Update(0.0f);
    EXPECT_EQ("hide", mCalls.back());
    EXPECT_FALSE(Loader().IsScreened());
    Loader().Update(0.0f);
    EXPECT_TRUE(Loader().GetTasks().empty());
    EXPECT_EQ(VeyGame::LOAD_LOGIN, Loader().GetCurrentType());
    EXPECT_EQ("in", mCalls.back());
}

// Behind the whole cover the frames' draws leave what they miss to a last step of its own, and the
// pages under an opaque one draw too; the cover fades out once the textures are in.
TEST_F(WorldSwitch, TexturesTheCoveredFramesDrawAreLoadedInAStepOfTheirOwnBeforeTheCoverGoes) {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    ASSERT_NE(nullptr, cache);
    const std::uint32_t sheet = DropThemeSheet(cache);
    Loader().EnterMain();
    Loader().Update(0.0f);
    EXPECT_FALSE(cache->DefersDrawLoad(sheet)) << "the old world is still seen";
    mStatus = 2;
    Loader().Update(0.0f);
    EXPECT_TRUE(cache->AreDrawLoadsDeferred());
    EXPECT_FALSE(ZoGUIDesktop::sInstance->mSkipCovered);
    for (int step = 0; step < 4 && !Alive("PetHomeWindow"); ++step) {
        // A covered frame's draw.
        EXPECT_TRUE(cache->DefersDrawLoad(sheet));
        Loader().Update(0.0f);
    }
    ASSERT_TRUE(Alive("PetHomeWindow"));
    EXPECT_EQ(nullptr, cache->GetEntry(sheet)->mTexture) << "no entity's frame decodes it";
    EXPECT_EQ("in", mCalls.back());
    Loader().Update(0.0f);
    EXPECT_NE(nullptr, cache->GetEntry(sheet)->mTexture);
    EXPECT_EQ("out", mCalls.back());
    EXPECT_FALSE(cache->AreDrawLoadsDeferred());
    EXPECT_TRUE(ZoGUIDesktop::sInstance->mSkipCovered);
    mStatus = 4;
    Loader().Update(0.0f);
    EXPECT_FALSE(Loader().IsScreened());
}

// A texture first drawn by what the last building step made is noted by the covered frame after
// that step and loaded before the cover goes, never by the frame that fades it out.
TEST_F(WorldSwitch, TexturesFirstDrawnAfterTheLastEntityAreLoadedBeforeTheCoverGoes) {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    ASSERT_NE(nullptr, cache);
    const std::uint32_t sheet = DropThemeSheet(cache);
    Loader().EnterMain();
    Loader().Update(0.0f);
    mStatus = 2;
    Loader().Update(0.0f);
    for (int step = 0; step < 4 && !Alive("PetHomeWindow"); ++step) Loader().Update(0.0f);
    ASSERT_TRUE(Alive("PetHomeWindow"));
    EXPECT_EQ("in", mCalls.back());
    // The last entity's first draw, still covered.
    EXPECT_TRUE(cache->DefersDrawLoad(sheet));
    EXPECT_EQ(nullptr, cache->GetEntry(sheet)->mTexture);
    Loader().Update(0.0f);
    EXPECT_NE(nullptr, cache->GetEntry(sheet)->mTexture);
    EXPECT_EQ("out", mCalls.back());
    EXPECT_FALSE(cache->AreDrawLoadsDeferred());
}

// Touches that come while a world is built across frames are taken and dropped: the half-built
// world never sees them. Before the removal and once the world is whole they go on as ever.
TEST_F(WorldSwitch, TouchesWhileAWorldIsBuiltAreDropped) {
    VeyGame::SecurityFlowUtil* statistics = VeyGame::SecurityFlowUtil::Instance();
    const auto touch = [this] { return TheGame().BeforeProcessInput(0, 1, 10, 10, 10, 10); };
    Loader().EnterMain();
    Loader().Update(0.0f);
    mStatus = 2;
    std::int32_t before = statistics->GetTouchCount();
    touch();
    EXPECT_EQ(before + 1, statistics->GetTouchCount()) << "the old world is still whole";
    Loader().Update(0.0f);
    int dropped = 0;
    while (Loader().IsBuildingWorld()) {
        before = statistics->GetTouchCount();
        EXPECT_TRUE(touch());
        EXPECT_EQ(before, statistics->GetTouchCount());
        ++dropped;
        Loader().Update(0.0f);
    }
    EXPECT_EQ(5, dropped) << "one a frame from the removal to the last step, the textures'";
    before = statistics->GetTouchCount();
    touch();
    EXPECT_EQ(before + 1, statistics->GetTouchCount());
}

TEST_F(WorldSwitch, AnImmediateSwitchIsDoneInOneUpdateAndClearsTheEntryReasonExceptForTheIntroduction) {
    const struct {
        std::int32_t type;
        std::int32_t reasonAfter;
        const char* entity;
    } rows[] = {
        {VeyGame::LOAD_WORLDINTRUD, 5, "WorldIntrud"},
        {VeyGame::LOAD_SERVERLIST, 0, "ServerList"},
        {VeyGame::LOAD_ACCOUNTS, 0, "Accounts"},
        {VeyGame::LOAD_WEEKGAME, 0, "WeekGame"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EventLog::sEvents.clear();
        Loader().SetEntryReason(5);
        Loader().Load(row.type, false);
        Loader().Update(0.0f);
        EXPECT_TRUE(Alive(row.entity));
        EXPECT_EQ(row.reasonAfter, Loader().GetEntryReason());
        EXPECT_TRUE(mCalls.empty()) << "no cover";
    }
}

// A world is entered once it is current, its switch is over and its entity is live; what is
// missing is told.
TEST_F(WorldSwitch, AWorldIsEnteredOnceItsSwitchIsOverAndItsEntityIsLive) {
    std::string why;
    EXPECT_TRUE(Loader().IsEntered(VeyGame::LOAD_LOGIN, &why)) << why;
    EXPECT_FALSE(Loader().IsEntered(VeyGame::LOAD_MAINWINDOW, &why));
    EXPECT_EQ("no live world main (the current world is login)", why);

    Loader().EnterMain();
    Loader().Update(0.0f);
    EXPECT_FALSE(Loader().IsEntered(VeyGame::LOAD_MAINWINDOW, &why));
    EXPECT_EQ("no live world main (its switch is not over)", why);
    mStatus = 2;
    Loader().Update(0.0f);
    Loader().Update(0.0f);
    EXPECT_FALSE(Loader().IsEntered(VeyGame::LOAD_MAINWINDOW)) << "still covered";
    mStatus = 4;
    Loader().Update(0.0f);
    EXPECT_TRUE(Loader().IsEntered(VeyGame::LOAD_MAINWINDOW, &why)) << why;

    // An entity on its way out is not the world's.
    Talum::EntityManager::self->RemoveEntity(Talum::EntityManager::self->GetLiveEntity("MainWindow"), false);
    EXPECT_FALSE(Loader().IsEntered(VeyGame::LOAD_MAINWINDOW, &why));
    EXPECT_EQ("no live world main (its entity is not live)", why);
    // A world that creates no entity has nothing more to wait for.
    Loader().Load(VeyGame::LOAD_GAME_RES, false);
    Loader().Update(0.0f);
    EXPECT_TRUE(Loader().IsEntered(VeyGame::LOAD_GAME_RES));
}

// With a fixed seed every world starts the game's generator and the C library's from it; without
// one a world leaves them where they were.
TEST_F(WorldSwitch, WithAFixedSeedEveryWorldStartsBothGeneratorsFromIt) {
    VeyGame::Srand(77);
    const int first = VeyGame::Rand();
    const int second = VeyGame::Rand();
    std::srand(77);
    const int firstC = std::rand();

    VeyGame::Srand(77);
    VeyGame::Rand();
    Loader().Load(VeyGame::LOAD_GAME_RES, false);
    Loader().Update(0.0f);
    EXPECT_EQ(second, VeyGame::Rand()) << "no fixed seed";

    VeyGame::SetFixedSeed(77);
    VeyGame::Rand();
    std::rand();
    Loader().Load(VeyGame::LOAD_SERVERLIST, false);
    Loader().Update(0.0f);
    const int drawn = VeyGame::Rand();
    const int drawnC = std::rand();
    VeyGame::SetFixedSeed(std::nullopt);
    EXPECT_EQ(first, drawn);
    EXPECT_EQ(firstC, drawnC);
}

class SampleWorldSwitch : public WorldSwitch {
protected:
    const char* GameServer() const override { return ""; }
};

TEST_F(SampleWorldSwitch, TheLogInWorldIsEnteredWithoutAnEntity) {
    EXPECT_FALSE(Alive("DFLogin"));
    EXPECT_TRUE(Loader().IsEntered(VeyGame::LOAD_LOGIN));
}

TEST_F(SampleWorldSwitch, TypeFiveCreatesNoEntityAndTypeOneUnloadsNothing) {
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    const std::uint32_t sample = actors->GetFileID("Sprite/Actor/", "Gems.xml", false);
    ASSERT_TRUE(actors->Exsit(sample, false)) << "the sample actor plays in the log-in world";

    Loader().Load(VeyGame::LOAD_SERVERLIST, false);
    Loader().Update(0.0f);
    EXPECT_TRUE(actors->Exsit(sample, false)) << "leaving for the server list unloads nothing";

    Loader().Load(VeyGame::LOAD_GAME_RES, false);
    Loader().Update(0.0f);
    EXPECT_FALSE(Alive("ServerList"));
    EXPECT_FALSE(Alive("VeyGamePlayer"));
    EXPECT_FALSE(actors->Exsit(sample, false)) << "the timed round's list does not name it";
}

TEST_F(WorldSwitch, TheLevelWorldStartsItsLevelInTheLoadStep) {
    std::ifstream file(std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/step_stage.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<VeyGame::NewBoardConfig> rows;
    std::string error;
    ASSERT_TRUE(VeyGame::StageConfigText::ParseText(text.str(), rows, error)) << error;
    VeyGame::PuzzleGameData::GetInstance()->Reset();
    VeyGame::StageConfigText::Apply(rows, VeyGame::PuzzleGameData::GetInstance()->mBoardData);

    VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
    hub->SetNetConnect(true);
    hub->SetPlayer(new VeyGame::Player());
    hub->GetPlayer()->GetPuzzleSystem().mCurStageID = {3, 14};
    hub->SetStageBattleId(0x100000007ull);
    Loader().EnterPuzzleGame();
    mStatus = 2;
    Loader().Update(0.0f);
    Loader().Update(0.0f);
    Loader().Update(0.0f);
    EXPECT_EQ(nullptr, Talum::EntityManager::self->GetLiveEntity("PuzzleGame")) << "its resources first";
    Loader().Update(0.0f);
    // The level starts in the frame of its entity, the last building step; the cover fades out
    // after the frame its first draw is in.
    Talum::Entity* level = Talum::EntityManager::self->GetLiveEntity("PuzzleGame");
    ASSERT_NE(nullptr, level);
    auto* manager = static_cast<VeyGame::PuzzleGameManager*>(level->GetComponent(Talum::kFamilyAI));
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ("in", mCalls.back());
    Loader().Update(0.0f);
    EXPECT_EQ("out", mCalls.back());
    ASSERT_TRUE(manager->GetPuzzleGameAI()->IsReady());
    const VeyGame::RecordOperate* record = VeyGame::RecordOperate::GetInstance();
    EXPECT_EQ(3, record->GetActId());
    EXPECT_EQ(14, record->GetStageId());
    EXPECT_EQ(7, record->GetInitializeTime()) << "the low 32 bits";
    hub->SetNetConnect(false);
}

TEST_F(WorldSwitch, EnteringTheLevelMapEndsAFastReplay) {
    VeyGame::RecordOperate::GetInstance()->SetFastReplay(true);
    Loader().EnterPuzzle();
    EXPECT_FALSE(VeyGame::RecordOperate::GetInstance()->IsFastReplay());
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, Loader().GetPendingType());
    EXPECT_TRUE(Loader().IsScreened());
}

TEST_F(WorldSwitch, ATypeOutsideTheTableLoadsNothingButStillEndsTheSwitch) {
    const std::size_t before = Talum::EntityManager::self->GetEntityCount();
    Loader().Load(42, false);
    Loader().Update(0.0f);
    EXPECT_FALSE(Alive("DFLogin"));
    EXPECT_EQ(42, Loader().GetCurrentType());
    EXPECT_EQ(VeyGame::LOAD_NONE, Loader().GetPendingType());
    EXPECT_FALSE(Loader().IsScreened());
    Talum::EntityManager::self->Update(0.0f);
    EXPECT_EQ(before - 1, Talum::EntityManager::self->GetEntityCount()) << "only the wake-up check is left";
}

}  // namespace
