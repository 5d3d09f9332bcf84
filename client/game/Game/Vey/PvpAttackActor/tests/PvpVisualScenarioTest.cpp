/*
 * Plays both sides' direct attacks through the real layer visuals, drawing to an offscreen view
 * and keeping three pictures: start, landed and over. The fixture builds the managers, settings,
 * player and the two layers; the test then calls the layers' attack methods itself and steps time
 * by hand with Frame. Automatic checks cover the number of running effects, one animation name and
 * one pixel.
 */
#include <string>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "App/App.h"
#include "BattlePetVO.h"
#include "ConfigCenter.h"
#include "EnhanceActorRef.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerSession.h"
#include "JqVisualComponent.h"
#include "MatchSystem.h"
#include "PetShieldSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PvpAttackVisual.h"
#include "PvpBattleValues.h"
#include "PvpPrototypes.h"
#include "XpkBinLoader.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSSampleSetFixture.h"

namespace VeyGame {
namespace {

// A live match's direct attacks played headless on the sample art, the way a round plays them:
// the player's dye and lock fly to the rival's side, the rival's land on the player's board and a
// crushed pet block's icon flies to the panel. Frames go to build/visual for a person to look at.
class PvpVisualScenario : public Zo2DSSampleSetFixture {
protected:
    // Set in the constructor so that the view size is in place before the base SetUp runs.
    PvpVisualScenario() {
        mViewWidth = 320;
        mViewHeight = 480;
    }

    void SetUp() override {
        Zo2DSSampleSetFixture::SetUp();
        app.CreateManagers();
        app.RegisterComponentPrototypes();
        Talum::EntityManager& entities = *Talum::EntityManager::self;
        RegisterPvpPrototypes(entities);
        // The game's own templates, read from the resources folder.
        ASSERT_TRUE(entities.Initialize("Entity/EntityTemplate.xml"));

        // The templates above and the sample art are found from the resources folder, the battle
        // settings from the fixture folder. The working directory is therefore switched just for
        // LoadConfig and put back before the layers are made.
        char here[4096];
        ASSERT_NE(nullptr, getcwd(here, sizeof here));
        ASSERT_EQ(0, chdir((std::string(PVP_FIXTURES_DIR) + "/pvp").c_str()));
        ConfigCenter::Create();
        ConfigCenter::self->LoadConfig(0x8000);
        ASSERT_EQ(0, chdir(here));
        PlayerData::Create();
        // A clock fixed at 0 keeps the run independent of the device's time.
        Player::SetDeviceClock([]() -> std::int64_t { return 0; });
        player = new Player();
        GameNetHandler::GetInstance()->SetPlayer(player);
        player->GetPetShieldSystem()->mCurrent.mValue = player->GetPetShieldSystem()->mCurrent.mCurValue = 90;
        PlayerData::self->userGameVO.attacksOn = 1;

        entities.CreateEntity("PvpMyAttackPlayer", "PvpMyAttackPlayer", true);
        entities.CreateEntity("PvpEneAttackPlayer", "PvpEneAttackPlayer", true);
        // The lookups below want live entities, so the manager is updated first, with no time
        // passing.
        entities.Update(0.0f);
        mine = Look("PvpMyAttackPlayer");
        rival = Look("PvpEneAttackPlayer");
        // A fatal failure in SetUp skips the test body, which uses both pointers unchecked.
        ASSERT_NE(nullptr, mine);
        ASSERT_NE(nullptr, rival);
    }

    void TearDown() override {
        // The entities go first, while the player, settings and drawing fixture they may use still
        // exist; the base fixture closes last, the reverse of SetUp.
        Talum::EntityManager::self->RemoveAllEntity(true);
        Talum::EntityManager::self->Update(0.0f);
        GameNetHandler::GetInstance()->SetPlayer(nullptr);
        Player::SetDeviceClock(nullptr);
        delete PlayerData::self;
        PlayerData::self = nullptr;
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete XpkBinLoader::self;
        XpkBinLoader::self = nullptr;
        Zo2DSSampleSetFixture::TearDown();
    }

    // Null when the entity isn't live, has no visual or has one of another type; the type is
    // checked before the cast.
    static PvpAttackVisual* Look(const char* name) {
        Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity(name);
        Talum::Component* visual = entity != nullptr ? entity->GetComponent(kFamilyJqVisual) : nullptr;
        return visual != nullptr && visual->GetRTTI()->IsKindOf(&PvpAttackVisual::sRTTI)
                   ? static_cast<PvpAttackVisual*>(visual)
                   : nullptr;
    }

    // One frame of both layers: their actors move and animate, then the layers react.
    void Frame(float dt) {
        // The root is updated before its layer, so that the layer reacts to arrivals and animation
        // ends of this same frame.
        for (PvpAttackVisual* look : {mine, rival}) {
            look->GetRoot()->Update(dt);
            look->OnUpdate(dt);
        }
    }

    void Draw() {
        // A scissor rectangle left on would limit glClear to its area and leave old pixels from
        // the frame before.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.1f, 0.1f, 0.15f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (PvpAttackVisual* look : {mine, rival}) {
            for (ZoRenderObject* child : look->GetRoot()->mChildren) {
                static_cast<Zo2DSTransRef*>(child)->SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
            }
        }
        Zo2DSRenderStep::sInstance->RenderImmediate();
    }

    void Keep(const std::string& name) {
        const std::string folder = VEYGAME_VISUAL_DIR;
        // The result is ignored because the folder usually exists already; if it can't be made,
        // writing the picture fails the check below.
        mkdir(folder.c_str(), 0755);
        EXPECT_TRUE(mGL.WritePNG(folder + "/" + name));
    }

    Talum::App app;
    Player* player = nullptr;
    PvpAttackVisual* mine = nullptr;
    PvpAttackVisual* rival = nullptr;
};

TEST_F(PvpVisualScenario, DirectAttacksFlyLandAndStayWhileTheirTimeRuns) {
    // Fixed points inside the 320 by 480 view, so that the flights and the pixel read below come
    // out the same on each run.
    mine->gun = ZoVector3(250, 80, 0);
    mine->rivalLock = ZoVector3(250, 150, 0);
    mine->blockPanel = ZoVector3(60, 60, 0);
    rival->lock = ZoVector3(90, 400, 0);
    rival->gun = ZoVector3(200, 400, 0);
    BattlePetVO& own = PlayerData::self->userGameVO.myPets;
    BattlePetVO& other = PlayerData::self->userGameVO.rivalPets;
    // The effects stay while these are above 0. They are not used up by the 5 seconds played
    // below; the test ends them itself by setting 0.
    PvpValues::DyeTime(own) = PvpValues::LockTime(own) = 1.0f;
    PvpValues::DyeTime(other) = PvpValues::LockTime(other) = 1.0f;

    mine->OnAttackBossDirect(80, 300, 5);
    mine->OnAttackBossDirect(160, 300, 6);
    mine->OnBlockExplode(160, 240);
    rival->OnAttackEneBossDirect(4);
    rival->OnAttackEneBossDirect(3);
    // Three calls were made on this layer, but the block's icon is not counted among the attack
    // animations, so 2 are expected.
    ASSERT_EQ(2u, mine->attackAnims.size());
    ASSERT_EQ(2u, rival->attackAnims.size());

    Frame(0.0f);
    Draw();
    Keep("pvp_attacks_start.png");
    // The rival's lock is on the player's board from the start.
    const ZoTestPixel lock = mGL.ReadPixel2D(90, 410);
    // The background clears to about 26 + 26 + 38 = 90, below the limit of 120, so an empty spot
    // fails. The point lies 10 units from the lock's position.
    EXPECT_GT(int(lock.r) + int(lock.g) + int(lock.b), 3 * 40);

    // 150 frames of 1/30 s make 5 seconds, enough for the flights to land.
    for (int i = 0; i < 150; ++i) Frame(1.0f / 30.0f);
    Draw();
    Keep("pvp_attacks_landed.png");
    // dark_fly2 loops, so a landed dye is still showing it however long ago it arrived.
    EXPECT_EQ("dark_fly2", mine->ShownAnim(mine->attackAnims.front()));

    // The dye and lock times run out: every effect plays its end and goes.
    PvpValues::DyeTime(own) = PvpValues::LockTime(own) = 0.0f;
    PvpValues::DyeTime(other) = PvpValues::LockTime(other) = 0.0f;
    // Two more seconds let the closing animations, which don't loop, reach their end; that is what
    // empties the lists.
    for (int i = 0; i < 60; ++i) Frame(1.0f / 30.0f);
    Draw();
    Keep("pvp_attacks_over.png");
    EXPECT_TRUE(mine->attackAnims.empty());
    EXPECT_TRUE(rival->attackAnims.empty());
}

}  // namespace
}  // namespace VeyGame
