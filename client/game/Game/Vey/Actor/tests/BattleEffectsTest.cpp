/*
 * Drives the battle effects with posted events and checks them after a counted number of frames,
 * through their public actors and through the events and sounds they send. The fixture joins the
 * battle world, the sample sprites and a GL context, and Frames steps rules and visuals together
 * without drawing. Frame counts are chosen a little longer than the animations they wait for, so a
 * change in animation length or step size can break a test. The snake path test needs the world's
 * configuration but no sprites.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioComponent.h"
#include "AudioManager.h"
#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BattleFxTestSupport.h"
#include "BombEffectVisual.h"
#include "BossEffectVisual.h"
#include "Bullet_Data.h"
#include "Core/Vec2D.h"
#include "CrashEffectVisual.h"
#include "EnhanceActorRef.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "FlyActorRef.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "JqVisualManager.h"
#include "PatchDetails.h"
#include "PetActorVisual.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "SampleSpriteScene.h"
#include "SkillEffectVisual.h"
#include "SmileRayEffectAI.h"
#include "TipsEffectVisual.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "Zo2DSActor.h"
#include "ZoGLTest.h"

namespace VeyGame {
namespace {

using namespace BattleFx;

// Null for a missing entity as well as for a visual of another class, so one ASSERT_NE covers
// both.
template <class T>
T* VisualOf(Talum::Entity* entity) {
    return entity != nullptr ? dynamic_cast<T*>(entity->GetComponent(kFamilyJqVisual)) : nullptr;
}

// Keeps the sound effects that reach the audio manager.
class SoundProbe : public AudioComponent {
public:
    static inline const Talum::RTTI sRTTI{"BattleFxSoundProbe", &AudioComponent::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new SoundProbe(); }
    void OnEvent(Talum::Event* event) override {
        if (event->mType == 10 && event->mID == kEvtPlaySoundEffect && event->mData != nullptr) {
            // The number is copied out during the event, since the data belongs to the sender.
            sounds.push_back(*static_cast<const std::int32_t*>(event->mData));
        }
    }
    std::vector<std::int32_t> sounds;
};

// An actor with nothing to play gives an empty string, so a comparison fails with a readable
// message and not with a crash.
std::string Playing(const Zo2DSActorRef* actor) {
    const Zo2DSActor* played = actor != nullptr ? actor->GetActor() : nullptr;
    return played != nullptr ? played->mName : std::string();
}

// The battle fixtures with the sample sprite set, a GL context and the sprite-visual manager: the
// effects play their real animations (100 ms a frame).
class BattleEffectsTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        fx = std::make_unique<BattleFxWorld>();
        ASSERT_TRUE(scene.Open());
    }
    void TearDown() override {
        // The world's entities go before the scene they draw from, and the GL context goes last,
        // the reverse of SetUp.
        fx.reset();
        EXPECT_TRUE(scene.Close());
        ZoGLTest::TearDown();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            // The same order as a frame of the stage: rules, sorting, then animation. At the
            // default step 10 frames are one second.
            fx->Frame(dt);
            JqVisualManager::self->DoSortNodes();
            JqVisualManager::self->Update(dt);
        }
    }

    // Remembers the working folder before the world moves it.
    SampleSpriteScene scene;
    std::unique_ptr<BattleFxWorld> fx;
};

TEST_F(BattleEffectsTest, MissileSplitsIntoTheHalvesItsColumnLeavesRoom) {
    struct Case {
        int column;
        bool left;
        bool right;
    };
    // The columns run from 0 to 6. At the left edge only the right half has room, at the right
    // edge only the left half, and in the middle both fly.
    const Case cases[] = {{0, false, true}, {3, true, true}, {6, true, false}};
    auto* bomb = VisualOf<BombEffectVisual>(fx->Create("BombEffectPlayer"));
    ASSERT_NE(nullptr, bomb);
    for (const Case& c : cases) {
        // The second value is the column under test. All cases share one visual, so the checks at
        // the end of the loop also show that it is ready for the next launch.
        int launch[3] = {0, c.column, 5};
        VeyRound::PostToEntity(bomb->GetEntity(), kEvtToolMissileLaunch, launch);
        EXPECT_EQ("missile_fire_down", Playing(bomb->mActors[0]));
        // 8 frames are 0.8 s, past the 0.6 s fall but early enough to catch the halves in flight.
        Frames(8);  // the fall takes 0.6 s
        EXPECT_FALSE(bomb->mActors[0]->IsVisible()) << "column " << c.column;
        EXPECT_EQ(c.left, bomb->mActors[1]->IsFlying()) << "column " << c.column;
        EXPECT_EQ(c.right, bomb->mActors[2]->IsFlying()) << "column " << c.column;
        Frames(11);
        EXPECT_FALSE(bomb->mHorizontalRunning);
        EXPECT_FALSE(bomb->mActors[1]->IsVisible());
        EXPECT_FALSE(bomb->mActors[2]->IsVisible());
    }
}

TEST_F(BattleEffectsTest, CrashPoolGrowsPastFiftyAndKeepsTheExtraActors) {
    auto* crash = VisualOf<CrashEffectVisual>(fx->Create("CrashEffectPlayer"));
    ASSERT_NE(nullptr, crash);
    EXPECT_EQ(50, crash->GetPoolSize());
    PatchDetails patch;
    for (int i = 0; i < 60; ++i) {
        ItemDetails item;
        item.row = i % 7;
        // The 7 x 7 cells are used up after 49 items, so the last 11 fall on cells already taken:
        // item 49 is at row 0, column 0 again. An effect is expected per item, not per cell.
        item.col = i / 7 % 7;
        item.special = static_cast<BoardItem::ItemSpecialType>(i % 9);
        patch.items.push_back(item);
    }
    VeyRound::PostToEntity(crash->GetEntity(), kCrashEffectPatch, &patch);
    // The 50 prepared actors are all in use and 10 more have been made.
    EXPECT_EQ(60, crash->GetPoolSize());
    EXPECT_EQ(0u, crash->GetIdleCount());
    Frames(6);
    EXPECT_EQ(60u, crash->GetIdleCount());
    // The pool does not shrink back to 50 once the extra actors are idle.
    EXPECT_EQ(60, crash->GetPoolSize());
}

TEST_F(BattleEffectsTest, ASmileChangeReportsItsEndOnceAndOnlyWhenMarked) {
    auto* crash = VisualOf<CrashEffectVisual>(fx->Create("CrashEffectPlayer"));
    // The event reads this block by its layout, three floats and then the mark, so the order of
    // the fields matters.
    struct {
        float x, y, third;
        std::int32_t mark;
    } marked{100.0f, 100.0f, 0.0f, 1}, plain{200.0f, 100.0f, 0.0f, 0};
    VeyRound::PostToEntity(crash->GetEntity(), kEvtSmileChangeEffect, &marked);
    VeyRound::PostToEntity(crash->GetEntity(), kEvtSmileChangeEffect, &plain);
    Frames(10);
    // Two changes were played, and the one with mark 0 ends silently.
    EXPECT_EQ(1, fx->probe->Count(kEvtCrashEffectOver));
}

TEST_F(BattleEffectsTest, HintStampsAddUpUntilHidden) {
    auto* tips = VisualOf<TipsEffectVisual>(fx->Create("TipsEffectPlayer"));
    ASSERT_NE(nullptr, tips);
    std::vector<Talum::Vec2D<float>> first = {{50.0f, 50.0f}, {150.0f, 50.0f}};
    std::vector<Talum::Vec2D<float>> second = {{250.0f, 50.0f}};
    VeyRound::PostToEntity(tips->GetEntity(), kEvtHintPatchShow, &first);
    VeyRound::PostToEntity(tips->GetEntity(), kEvtHintPatchShow, &second);
    // The second show adds its point to the two of the first.
    EXPECT_EQ(3u, tips->GetStamp()->mPositions.size());
    EXPECT_TRUE(tips->WasVisible());
    EXPECT_EQ("tip", Playing(tips->GetStamp()));
    VeyRound::PostToEntity(tips->GetEntity(), kHintPointsReplace, &second);
    EXPECT_EQ(1u, tips->GetStamp()->mPositions.size());
    // Just the address counts: a non-null pointer asks for the marks to be cleared, and the value
    // 0 plays no part.
    int any = 0;
    VeyRound::PostToEntity(tips->GetEntity(), kEvtTipsVisible, &any);
    EXPECT_TRUE(tips->GetStamp()->mPositions.empty());
    EXPECT_FALSE(tips->WasVisible());
}

TEST_F(BattleEffectsTest, SmileRayShotsComeOneIntervalApartFromTheNextUpdate) {
    Talum::Entity* ray = fx->Create("SmileRayEffectPlayer");
    auto* visual = VisualOf<SmileRayEffectVisual>(ray);
    ASSERT_NE(nullptr, visual);
    Bullet_Data request;
    request.startX = 120.7f;
    request.startY = 80.2f;
    request.count = 3;
    VeyRound::PostToEntity(ray, kEvtSmileRayStart, &request);
    const std::vector<std::size_t> smiles = {1, 1, 2, 2, 3, 3};  // 0.05 s a frame, 0.1 s apart
    for (std::size_t expected : smiles) {
        // Only the world is stepped here, not the sprite manager. The first shot comes with the
        // first update, and at 0.05 s a step the others follow on the third and fifth.
        fx->Frame(0.05f);
        EXPECT_EQ(expected, visual->mShooting.size());
    }
    // The start point loses its fraction, 120.7 becoming 120.
    EXPECT_FLOAT_EQ(120.0f, visual->mShooting.front()->LocalTrans.x);
    Frames(12);
    EXPECT_TRUE(visual->mShooting.empty());
    EXPECT_TRUE(visual->mActiveBeams.empty());
    // Every beam the pool has made is idle again, so none was lost on the way.
    EXPECT_EQ(static_cast<std::size_t>(visual->mBeamPool.Made()), visual->mBeamPool.IdleCount());
}

TEST_F(BattleEffectsTest, AThreeRowChessSweepMovesThreeMarkersAndDoesNotEnd) {
    auto* chess = VisualOf<ChessSkillEffectVisual>(fx->Create("ChessSkillEffect"));
    ASSERT_NE(nullptr, chess);
    unsigned rows = 3;
    VeyRound::PostToEntity(chess->GetEntity(), kEvtChessSkillEffectStart, &rows);
    const float startX = chess->mRowActors[0]->LocalTrans.x;
    EXPECT_FLOAT_EQ(-50.0f, startX);  // bottom row 6 is even: from the left
    EXPECT_FALSE(chess->mRowActors[3]->IsVisible());
    // Three steps of 1/30 s are 0.1 s in all, enough to see the first marker move to the right.
    Frames(3, 1.0f / 30.0f);
    EXPECT_GT(chess->mRowActors[0]->LocalTrans.x, startX);
    Frames(10);
    EXPECT_EQ(3, chess->mRowsFinished);
    // All three markers have arrived, yet a sweep of three rows sends no end event.
    EXPECT_EQ(0, fx->probe->Count(kChessSkillEffectOver));
    // The longer sweep on the same visual does report its end, and the count of 1 confirms that
    // the short one stayed silent.
    rows = 9;
    VeyRound::PostToEntity(chess->GetEntity(), kEvtChessSkillEffectStart, &rows);
    Frames(10);
    EXPECT_EQ(1, fx->probe->Count(kChessSkillEffectOver));
}

TEST(SnakePathTest, TheSnakeStopsWhereItsLengthRunsOut) {
    // Points only: the grid mapping of the 7 x 7 fixture is 100 units a cell.
    BattleFxWorld fx;
    const VeyGameConfig* config = VeyRound::Config();
    ASSERT_NE(nullptr, config);
    auto at = [config](int row, int col) {
        const auto p = config->GridToWorld(row, col);
        return ZoVector3(p.first, p.second, 0.0f);
    };
    struct Case {
        int length;
        std::vector<ZoVector3> points;
    };
    // The path counts rows and columns from 1 while the expected points count from 0, so {1, 5} is
    // at(0, 4). The length is in cells and includes the first: the first leg takes 5, so length 6
    // reaches one cell down to at(1, 4), and length 8 just reaches at(3, 4).
    const std::vector<std::pair<int, int>> path = {{1, 1}, {1, 5}, {4, 5}};
    const Case cases[] = {
        {6, {at(0, 0), at(0, 4), at(1, 4)}},   // 2 cells short on the way down
        {3, {at(0, 0), at(0, 2)}},             // runs out on the first leg
        {8, {at(0, 0), at(0, 4), at(3, 4)}},   // exactly long enough
        {20, {at(0, 0), at(0, 4), at(3, 4)}},  // the path ends first
    };
    for (const Case& c : cases) {
        const std::vector<ZoVector3> points = SnakeEffectVisual::SnakePoints(path, c.length);
        // Stops the test on a different size, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(c.points.size(), points.size()) << "length " << c.length;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(c.points[i].x, points[i].x) << "length " << c.length << " point " << i;
            EXPECT_EQ(c.points[i].y, points[i].y) << "length " << c.length << " point " << i;
        }
    }
}

TEST_F(BattleEffectsTest, APetWithAnotherQueuedLeavesAfterItsAttack) {
    struct Case {
        std::vector<std::int32_t> queue;
        bool leaves;
    };
    const Case cases[] = {{{7}, false}, {{7, 8}, true}};
    for (const Case& c : cases) {
        // The queue must be set before the attack ends, since its size then decides whether the
        // pet stays.
        PlayerData::self->userGameVO.myPets.petIds = c.queue;
        Talum::Entity* entity = fx->Create("PetActor");
        auto* pet = VisualOf<PetActorVisual>(entity);
        ASSERT_NE(nullptr, pet);
        // Sent during the entrance, so the attack has to wait until the pet has come in.
        VeyRound::PostToEntity(entity, kPetAttackCommand);
        VeyRound::PostToEntity(entity, kPetAttackCommand);  // a pet attacks once
        // The probe keeps counting over both cases, so the departures are compared with the number
        // before this pet's attack.
        const int left = fx->probe->Count(kPetLeftScene);
        // 1.6 s against the 1.0 s that entrance and skill take together, which leaves the exit
        // animation still playing for the check below.
        Frames(16);  // entrance 0.4 s, then the skill 0.6 s
        EXPECT_TRUE(pet->mAttackOver) << "the attack follows the entrance";
        EXPECT_FALSE(pet->mSkill->IsVisible());
        EXPECT_EQ(c.leaves ? "Pet_Exit_Anim" : "Pet_Stand_Anim", Playing(pet->mBody));
        Frames(6);
        EXPECT_EQ(c.leaves ? left + 1 : left, fx->probe->Count(kPetLeftScene));
    }
    // Two pets received two commands each, and one damage event per pet came out.
    EXPECT_EQ(2, fx->probe->Count(kEvtBossDamage));
}

TEST_F(BattleEffectsTest, TheLifeBarFillIsClippedToTheLifeLeft) {
    auto* layer = VisualOf<BossEffectVisual>(fx->Create("BossEffectPlayer"));
    ASSERT_NE(nullptr, layer);
    JqVisualManager::self->Update(0.1f);
    const ZoRect bounds = layer->mLifeFill->GetFinalBounding();
    // The full width is measured from the sprite itself, so the expected values hold for any bar
    // picture. A width of 200 would give 50 at 250 of 1000 life.
    const int width = static_cast<int>(bounds.right) - static_cast<int>(bounds.left);
    ASSERT_GT(width, 0);
    struct Case {
        int life;
        int max;
        int clipped;
    };
    // At life 0 the fill stays visible and is clipped to no width, which the visibility check in
    // the loop depends on.
    const Case cases[] = {{250, 1000, width / 4}, {1000, 1000, width}, {0, 1000, 0}};
    for (const Case& c : cases) {
        layer->ShowLifeBar(c.life, c.max);
        EXPECT_TRUE(layer->mLifeFill->IsVisible());
        EXPECT_TRUE(layer->mLifeFill->mClipOn);
        EXPECT_EQ(c.clipped, static_cast<int>(layer->mLifeFill->mClipRect.right - layer->mLifeFill->mClipRect.left));
    }
}

// The attack's sound follows the star level of the pet at the head of the queue.
TEST_F(BattleEffectsTest, APetsAttackSoundFollowsItsStarLevel) {
    // A fixed clock keeps device time out of the test.
    Player::SetDeviceClock([]() -> std::int64_t { return 0; });
    auto* player = new Player();
    GameNetHandler::GetInstance()->SetPlayer(player);
    AudioManager::Create();
    auto* ear = new Talum::Entity(900001u, "ear", nullptr);
    auto* probe = new SoundProbe();
    ear->AddComponent(probe);
    Talum::EntityManager::self->AddEntity(ear);
    Talum::EntityManager::self->Update(0.0f);
    struct Case {
        std::int32_t star;  // 0: the pet is not among the player's pets
        std::int32_t sound;
    };
    // Levels 0 and 1 expect the same sound for different reasons: 0 finds no pet info and keeps
    // the default, 1 selects it. Levels 3 and 5 both take the branch for the remaining levels.
    const Case cases[] = {{0, 135}, {1, 135}, {2, 136}, {3, 137}, {5, 137}};
    std::int32_t petId = 40;
    for (const Case& c : cases) {
        // A new id per case, 41 to 45, keeps pets added by earlier cases from answering for this
        // one.
        ++petId;
        if (c.star != 0) {
            PkgCS::CSPetConfigListNtf species{};
            species.totalCount = 1;
            species.typeCount = 1;
            // The star level is given with the pet's type, so type and pet share one number and
            // the pet added below leads to this entry.
            species.types[0].petType = petId;
            species.types[0].starLevel = c.star;
            player->GetPetSystem()->AddPetTypePage(species);
            std::string name = "pet";
            player->GetPetSystem()->AddPetInfo(petId, petId, 1, 0, name);
        }
        PlayerData::self->userGameVO.myPets.petIds = {petId};
        probe->sounds.clear();
        Talum::Entity* entity = fx->Create("PetActor");
        VeyRound::PostToEntity(entity, kPetAttackCommand);
        // 0.6 s takes the pet past its entrance, and the sound is played as the attack starts.
        Frames(6);  // the entrance takes 0.4 s
        EXPECT_EQ(std::vector<std::int32_t>{c.sound}, probe->sounds) << "star " << c.star;
        // Removes the pet so that it cannot add a sound to the next case.
        RemoveEntity(entity->GetID());
    }
    // The ear, the audio manager, the player and the clock are reached through globals, so they
    // are taken back here or later tests would run with them.
    Talum::EntityManager::self->RemoveEntity(ear, true);
    Talum::EntityManager::self->Update(0.0f);
    delete AudioManager::self;
    AudioManager::self = nullptr;
    GameNetHandler::GetInstance()->SetPlayer(nullptr);
    Player::SetDeviceClock(nullptr);
}

}  // namespace
}  // namespace VeyGame
