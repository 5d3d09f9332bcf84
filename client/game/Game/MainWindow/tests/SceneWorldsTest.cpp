// The server list (world 1) and the world introduction (world 3) in the whole game, headless.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "GameTestSupport.h"
#include "LoadingScene.h"
#include "PanelCenter.h"
#include "ServerConfig.h"
#include "ServerListComp.h"
#include "ServerListWnd.h"
#include "WorldIntruductionComp.h"
#include "WorldIntruductionImpl.h"
#include "ZoCSSocketService.h"

namespace {

using namespace VeyGame;

// These tests switch the whole running game into a world, then check the world's scene component,
// the page that belongs to it and where its buttons lead. Enter asks the loader for a world and
// runs updates until the world's entity lives; Component then fetches the scene from that entity.
// The loading cover, the platform kind and the socket service's host list are shared by the whole
// process, so SetUp and TearDown put the first two in order around each test. A scene pointer
// holds only until the frame that switches the world.
class SceneWorlds : public GameTest::GameRun {
protected:
    void SetUp() override {
        GameTest::GameRun::SetUp();
        // A loading cover that is always up, so screened switches go on at once.
        VeyGame::LoadingScene::Cover cover;
        cover.fadeIn = []() {};
        cover.fadeOut = []() {};
        cover.hide = []() {};
        cover.status = []() { return 2; };
        // The cover has to be set before the loader's first update below, because screened
        // switches ask it for its status.
        VeyGame::LoadingScene::SetCover(cover);
        // The first update shows the log-in world.
        Loader().Update(0.0f);
    }
    void TearDown() override {
        // The platform kind and the cover outlive the test, so both go back to their empty values
        // before the base class takes the game down.
        CvPlatformUtil::GetIns()->mAuthData.platform = 0;
        VeyGame::LoadingScene::SetCover(VeyGame::LoadingScene::Cover());
        GameTest::GameRun::TearDown();
    }
    // Switches to the world of type and waits for its entity.
    void Enter(std::int32_t type, const char* entity) {
        // Load only asks for the switch. The updates and frames below carry it out, ten rounds at
        // most, so a world that never comes up fails the check instead of hanging the run.
        Loader().Load(type, false);
        for (int i = 0; i < 10 && !Alive(entity); ++i) {
            Loader().Update(0.0f);
            Frame();
        }
        // A fatal failure here leaves only this helper and not the calling test, which is why the
        // tests check the component for null afterwards.
        ASSERT_TRUE(Alive(entity)) << "now " << Loader().GetCurrentType() << " pending " << Loader().GetPendingType();
    }
    // Gives null when the entity is not alive, has no component of T's family, or has one of
    // another type; the cast is made only after the type check.
    template <class T>
    static T* Component(const char* entity) {
        Talum::Entity* scene = Talum::EntityManager::self->GetLiveEntity(entity);
        Talum::Component* component = scene != nullptr ? scene->GetComponent(T::kFamily) : nullptr;
        return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
    }
    // This is the service's live list, so a test that wants to compare with an earlier state has
    // to copy it.
    static const std::vector<ZoHostInfo>& Hosts() { return ZoCSSocketService::GetInstance()->GetHostInfoVec(); }
};

TEST_F(SceneWorlds, TheServerListLogsInWithTheServerOfThePlatformKind) {
    Enter(LOAD_SERVERLIST, "ServerList");
    auto* scene = Component<ServerListComp>("ServerList");
    ASSERT_NE(nullptr, scene);
    auto* chooser = ZoDynamicCast<ServerListWnd>(PanelCenter::self->GetPanel(PanelType_ServerList, false));
    ASSERT_NE(nullptr, chooser);
    EXPECT_TRUE(chooser->mVisible);
    EXPECT_EQ(scene, chooser->mServerListComp);
    // Each pick replaces the host list of the one before; the scene goes at the next update.
    const struct {
        std::int32_t platform;
        int port;
    } kCases[] = {{1, 8002}, {5, 8003}, {2, 8001}};
    // The same entry, index 0, leads to a different port by platform: 1 to 8002, 5 to 8003 and 2
    // to 8001. No frame may run inside this loop, since the next one removes the scene that the
    // pointer refers to.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.platform);
        CvPlatformUtil::GetIns()->mAuthData.platform = c.platform;
        ASSERT_TRUE(scene->StartLogin(0));
        // One host after each pick shows that the list is replaced and does not grow.
        ASSERT_EQ(1u, Hosts().size());
        EXPECT_EQ(c.port, Hosts()[0].port);
        EXPECT_EQ(std::string("127.0.0.1"), Hosts()[0].host);
        EXPECT_EQ(ServerListComp::kConnectTimeOut, Hosts()[0].timeOut);
    }
    Frame();
    EXPECT_FALSE(Alive("ServerList"));
    EXPECT_EQ(LOAD_LOGIN, Loader().GetCurrentType());
}

TEST_F(SceneWorlds, AnIndexWithoutAnEntryKeepsTheChooser) {
    Enter(LOAD_SERVERLIST, "ServerList");
    auto* scene = Component<ServerListComp>("ServerList");
    ASSERT_NE(nullptr, scene);
    // Taken as a copy, because a reference would follow the very changes that the test looks for.
    const std::vector<ZoHostInfo> before = Hosts();
    // One index beyond the list and one below zero: both are refused, the scene stays, and the
    // host list keeps its length.
    EXPECT_FALSE(scene->StartLogin(7));
    EXPECT_FALSE(scene->StartLogin(-1));
    Frame();
    EXPECT_TRUE(Alive("ServerList"));
    EXPECT_EQ(before.size(), Hosts().size());
}

TEST_F(SceneWorlds, TheOfflineStartEntersTheLobby) {
    Enter(LOAD_SERVERLIST, "ServerList");
    auto* scene = Component<ServerListComp>("ServerList");
    ASSERT_NE(nullptr, scene);
    // The flag is set before the offline start and is back at 0 once the lobby is up, so it serves
    // for one start.
    TheGame().mStandAlone = 1;
    scene->StartOfflineLogin();
    for (int i = 0; i < 10 && !Alive("MainWindow"); ++i) Frame();
    EXPECT_TRUE(Alive("MainWindow"));
    EXPECT_FALSE(Alive("ServerList"));
    EXPECT_EQ(0, TheGame().mStandAlone);
}

TEST_F(SceneWorlds, TheWorldIntroductionShowsItsPage) {
    Enter(LOAD_WORLDINTRUD, "WorldIntrud");
    auto* scene = Component<WorldIntruductionComp>("WorldIntrud");
    ASSERT_NE(nullptr, scene);
    auto* page = ZoDynamicCast<WorldIntruductionImpl>(PanelCenter::self->GetPanel(PanelType_WorldIntruduction, false));
    ASSERT_NE(nullptr, page);
    // The scene and its page point at each other, so both directions are checked.
    EXPECT_EQ(page, scene->mPage);
    EXPECT_EQ(scene, page->mOwner);
    EXPECT_TRUE(page->mVisible);
}

}  // namespace
