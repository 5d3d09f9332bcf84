/*
 * Checks the boss battle from single bosses up to the attack layer that spawns them, spreads
 * damage over them and queues the bullets. Tests create entities from templates, feed them events
 * or write the shared player values, then step frames by hand and compare the state. Most expected
 * numbers follow from the battle settings of the fixture tables: 0.05 of the maximum life absorbed
 * per frame, 2 s between bosses and 0.1 s between bullets.
 */
#include <vector>

#include <gtest/gtest.h>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BattleFxTestSupport.h"
#include "BossActorAI.h"
#include "BossEffectAI.h"
#include "BossEffectVisual.h"
#include "Bullet_Data.h"
#include "DamagePayload.h"
#include "EnhanceActorRef.h"
#include "Entity/Entity.h"
#include "PlayerData.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {
namespace {

using namespace BattleFx;

// Gives null for a null entity, an absent component or one of another type, because dynamic_cast
// passes null through.
template <class T>
T* ComponentOf(Talum::Entity* entity, std::uint32_t family) {
    return entity != nullptr ? dynamic_cast<T*>(entity->GetComponent(family)) : nullptr;
}

BossActorAI* BossOf(unsigned id) { return ComponentOf<BossActorAI>(FindEntity(id), Talum::kFamilyAI); }

class BossBattleTest : public ::testing::Test {
protected:
    // These are the same values the layer and bosses work on, so a test can raise myPets.damage
    // directly instead of firing attacks. The world's constructor resets them.
    UserGameVO& Values() { return PlayerData::self->userGameVO; }
    // The boss attack layer at the start of a boss round.
    BossEffectAI* StartBossRound(const std::vector<std::int32_t>& lives) {
        fx.SetBosses(lives);
        Values().attacksOn = 1;
        layerEntity = fx.Create("BossEffectPlayer");
        layer = ComponentOf<BossEffectAI>(layerEntity, Talum::kFamilyAI);
        VeyRound::PostToEntity(layerEntity, kEvtStageStarted);
        return layer;
    }
    // Makes a boss without the layer's spawning. Both lives are set because the share absorbed per
    // frame comes from the maximum, not from what is left.
    BossActorAI* MakeBoss(int life) {
        auto* boss = ComponentOf<BossActorAI>(fx.Create("BossActor"), Talum::kFamilyAI);
        boss->mLife = boss->mMaxLife = life;
        return boss;
    }

    // GoogleTest builds a new fixture object for each test, so every test gets its own world,
    // empty boss list and probe.
    BattleFxWorld fx;
    Talum::Entity* layerEntity = nullptr;
    BossEffectAI* layer = nullptr;
};

// A hit of 120 on 1000 life goes in as 50, 50 and 20. A hit of 2 on 10 life goes in as 1 and 1,
// and the third frame changes nothing.
TEST_F(BossBattleTest, BossAbsorbsAPartOfItsLifeEachFrameAndAtLeastOne) {
    struct Case {
        int life;
        int hit;
        std::vector<int> lives;  // after each frame
    };
    // Damage rate 0.05: 50 of 1000 a frame; a boss of 10 would get 0 and stay hurt for ever.
    const Case cases[] = {{1000, 120, {950, 900, 880}}, {10, 2, {9, 8, 8}}};
    for (const Case& c : cases) {
        BossActorAI* boss = MakeBoss(c.life);
        boss->ChangeState(BossActorAI::kIdle);
        int hit = c.hit;
        boss->OnBossGetHurt(&hit);
        EXPECT_EQ(0, hit);
        for (int expected : c.lives) {
            fx.Frame();
            EXPECT_EQ(expected, boss->mLife) << "life " << c.life;
        }
        EXPECT_EQ(0, boss->mPendingDamage);
    }
    // One event per finished hit, not one per frame: two bosses were hit, though absorbing took
    // several frames. damageLimit sums what both took, 120 + 2.
    EXPECT_EQ(2, fx.probe->Count(kEvtBossDamageAbsorbed));
    EXPECT_EQ(122, Values().myPets.damageLimit);
}

// The payload carries a pointer to the hit, so the boss can write back what it does not take: of
// 1500 it keeps 1000, its whole life, and leaves 500 for the sender.
TEST_F(BossBattleTest, HandOverKeepsWhatTheLifeAbsorbsAndDownBossesTakeNothing) {
    BossActorAI* boss = MakeBoss(1000);
    boss->ChangeState(BossActorAI::kIdle);
    int hit = 1500;
    DamagePayload payload = DamagePayload::Pending(&hit);
    VeyRound::PostToEntity(boss->GetEntity(), kEvtPetAttackHit, &payload);
    EXPECT_EQ(500, hit);
    EXPECT_EQ(1000, boss->mPendingDamage);
    EXPECT_EQ(BossActorAI::kHurt, boss->mState);
    // Another payload kind on the same event is not read.
    DamagePayload amount = DamagePayload::Amount(70);
    VeyRound::PostToEntity(boss->GetEntity(), kEvtPetAttackHit, &amount);
    EXPECT_EQ(1000, boss->mPendingDamage);
    // At 50 a frame, 1000 pending damage takes exactly 20 frames.
    for (int i = 0; i < 20; ++i) fx.Frame();
    EXPECT_EQ(0, boss->mLife);
    EXPECT_EQ(BossActorAI::kDown, boss->mState);
    EXPECT_EQ(1, fx.probe->Count(kEvtBossDamageAbsorbed));
    hit = 300;
    boss->OnBossGetHurt(&hit);
    EXPECT_EQ(300, hit);
    EXPECT_EQ(0, boss->mPendingDamage);
}

// The next boss is due once the damage dealt reaches the summed life of those already spawned:
// 1000 brings the second, and 4000 passes 1000 + 2000 and brings the third. Three bosses total
// 5000, so no fourth follows.
TEST_F(BossBattleTest, RoundStartSpawnsOneBossAndTheAttackTotalTheNext) {
    StartBossRound({1000, 2000});
    ASSERT_EQ(1u, layer->mBosses.size());
    EXPECT_EQ(1000, BossOf(layer->mBosses.front())->mMaxLife);
    EXPECT_EQ(0, Values().myPets.valueG);
    Values().myPets.damage = 1000;
    layer->CheckSpawnBosses();
    ASSERT_EQ(2u, layer->mBosses.size());
    EXPECT_EQ(2000, BossOf(layer->mBosses.back())->mMaxLife);
    // Past the list the last life comes again.
    Values().myPets.damage = 4000;
    layer->CheckSpawnBosses();
    ASSERT_EQ(3u, layer->mBosses.size());
    EXPECT_EQ(2000, BossOf(layer->mBosses.back())->mMaxLife);
    EXPECT_EQ(5000, layer->GetTotalLife(3));
    EXPECT_EQ(0, layer->GetTotalLife(0));
}

// Five frames of 0.5 s put the clock at 2.5 s. The first boss counts as spawned at 2 s, so the
// second may appear at 4 s and waits 1.5 s. mLastSpawnTime holds that planned time, not the time
// of the call.
TEST_F(BossBattleTest, ASecondBossWithinTheSpawnGapWaitsTheRest) {
    StartBossRound({100, 100});
    // The first boss keeps the gap after the layer's start too: it appears at 2 s.
    EXPECT_NEAR(2.0f, BossOf(layer->mBosses.front())->mEnterDelay, 1e-4f);
    for (int i = 0; i < 5; ++i) fx.Frame(0.5f);
    Values().myPets.damage = 100;
    layer->CheckSpawnBosses();
    ASSERT_EQ(2u, layer->mBosses.size());
    EXPECT_NEAR(1.5f, BossOf(layer->mBosses.back())->mEnterDelay, 1e-4f);
    EXPECT_NEAR(4.0f, layer->mLastSpawnTime, 1e-4f);
    EXPECT_EQ(BossActorAI::kWaiting, BossOf(layer->mBosses.back())->mState);
}

TEST_F(BossBattleTest, NoBossesOrABossWithoutLifeStopTheSpawning) {
    StartBossRound({});
    EXPECT_TRUE(layer->mBosses.empty());
    EXPECT_EQ(0, layer->GetTotalLife(3));
    // A second layer is created here, and layer now points to it. The zero life ends the list, so
    // the 500 behind it is not reached even with 5000 damage dealt.
    StartBossRound({1000, 0, 500});
    Values().myPets.damage = 5000;
    layer->CheckSpawnBosses();
    EXPECT_EQ(1u, layer->mBosses.size());
}

// Of 1500 damage the first boss takes 1000 and the layer keeps 500. The first boss needs 20 frames
// at 50 each, so the rest is handed over on the 21st.
TEST_F(BossBattleTest, OverflowGoesToTheNextBossOnlyAfterTheFirstHasAbsorbed) {
    StartBossRound({1000, 1000});
    Values().myPets.damage = 1000;
    layer->CheckSpawnBosses();
    ASSERT_EQ(2u, layer->mBosses.size());
    BossActorAI* first = BossOf(layer->mBosses.front());
    BossActorAI* second = BossOf(layer->mBosses.back());
    first->ChangeState(BossActorAI::kIdle);
    second->ChangeState(BossActorAI::kIdle);
    DamagePayload damage = DamagePayload::Amount(1500);
    VeyRound::PostToAIManager(kEvtBossDamage, &damage);
    fx.Frame();
    EXPECT_EQ(500, layer->mPendingDamage);
    EXPECT_FALSE(layer->mDamageReady);
    for (int i = 0; i < 19; ++i) fx.Frame();
    EXPECT_EQ(0, second->mPendingDamage) << "nothing handed over before the first boss has absorbed";
    fx.Frame();
    EXPECT_EQ(BossActorAI::kDown, first->mState);
    // Counts pending and already absorbed damage together, so the check holds whether or not the
    // second boss has absorbed a share in the same frame.
    EXPECT_EQ(500, second->mPendingDamage + (1000 - second->mLife));
    EXPECT_EQ(0, layer->mPendingDamage);
}

// Volleys run side by side, each with its own interval: two volleys of three leave two bullets at
// once and two more every second frame, six in all. A volley of zero bullets is not queued.
TEST_F(BossBattleTest, VolleysLeaveOneBulletPerIntervalFromTheNextUpdate) {
    StartBossRound({1000});
    auto* visual = ComponentOf<BossEffectVisual>(layerEntity, kFamilyJqVisual);
    ASSERT_NE(nullptr, visual);
    Bullet_Data three;
    three.count = 3;
    Bullet_Data none;
    none.count = 0;
    VeyRound::PostToAIManager(kEvtMyPetBulletsFire, &three);
    VeyRound::PostToAIManager(kEvtMyPetBulletsFire, &none);
    ASSERT_EQ(1u, layer->mBullets.size());
    VeyRound::PostToAIManager(kEvtMyPetBulletsFire, &three);
    const std::vector<std::size_t> shot = {2, 2, 4, 4, 6, 6, 6};  // at 0.05 s a frame, 0.1 s apart
    for (std::size_t expected : shot) {
        fx.Frame(0.05f);
        EXPECT_EQ(expected, visual->mBullets.size());
    }
    EXPECT_TRUE(layer->mBullets.empty());
}

TEST_F(BossBattleTest, LifeBarFollowsTheFirstBossThatCanBeHurt) {
    StartBossRound({1000});
    auto* visual = ComponentOf<BossEffectVisual>(layerEntity, kFamilyJqVisual);
    ASSERT_NE(nullptr, visual->mLifeFill);
    fx.Frame();
    EXPECT_FALSE(visual->mLifeFill->IsVisible()) << "the boss is still waiting";
    BossOf(layer->mBosses.front())->ChangeState(BossActorAI::kIdle);
    fx.Frame();
    EXPECT_TRUE(visual->mLifeFill->IsVisible());
    EXPECT_TRUE(visual->mLifeFrame->IsVisible());
    // A second argument of 0 hides the bar, even with 5 as the first.
    visual->ShowLifeBar(5, 0);
    EXPECT_FALSE(visual->mLifeFill->IsVisible());
}

}  // namespace
}  // namespace VeyGame
