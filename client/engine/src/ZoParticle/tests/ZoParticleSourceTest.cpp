/*
 * Drives a sprite source through fixed time steps and checks when it spawns, restarts, finishes
 * and holds its particles. A timed test sets the source's fields, calls Start, then Step, and
 * reads the counts back. The first step after Start has time 0, so n steps of dt advance the
 * source by (n - 1) * dt, and the step counts below rely on that. Setting a minimum equal to its
 * maximum takes chance out of the seeded values.
 */
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ZoParticleAccelMOD.h"
#include "ZoParticleLifetimeMOD.h"
#include "ZoParticleTestRig.h"
#include "ZoParticleVelocityMOD.h"

// At 25 per second one spawn costs 0.04 s of credit. The second step brings 0.033, too little; the
// third 0.067, one spawn with 0.027 left; the fourth 0.06, a second spawn. The remainder has to
// carry over: dropping it would give a spawn only on every other step.
TEST(ZoParticleSourceTest, FirstStepAfterActiveHasTimeZeroThenRateSpawnsByCredit) {
    ZoParticleRig rig;
    rig.src->mSpawnRate = 25.0f;
    rig.Start();
    // Alive counts after each 1/30 s step: one spawn whenever the credit exceeds 0.04 s.
    const uint32_t alive[] = {0, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        rig.Step(1.0f / 30.0f);
        EXPECT_EQ(alive[i], rig.src->mAliveCount) << "step " << i;
        if (i == 0) {
            EXPECT_EQ(0.0f, rig.src->mStepTime);
        }
    }
}

TEST(ZoParticleSourceTest, BurstsWithoutRateSpawnOnceAfterTheDelay) {
    // With a delay of 0.25 the three steps before the burst bring the clock to 0, 0.1 and 0.2, and
    // the fourth passes the delay at 0.3. Without a delay the burst comes in the time-zero step
    // itself, hence 0 steps before it.
    struct Case {
        float delay;
        int stepsBeforeBurst;
    } cases[] = {{0.0f, 0}, {0.25f, 3}};
    for (const Case& c : cases) {
        ZoParticleRig rig;
        rig.src->mSpawnRate = 0.0f;
        rig.src->mMinExtraBurst = 5;
        rig.src->mMaxExtraBurst = 5;
        rig.src->mInitDelayTime = c.delay;
        rig.Start();
        rig.Step(0.1f, c.stepsBeforeBurst);
        EXPECT_EQ(0u, rig.src->mAliveCount) << c.delay;
        rig.Step(0.1f);
        EXPECT_EQ(5u, rig.src->mAliveCount) << c.delay;
        // No lifetime module is attached, so the five cannot die and an unchanged count really
        // rules out a second burst.
        rig.Step(0.1f, 10);
        EXPECT_EQ(5u, rig.src->mAliveCount) << c.delay;
    }
}

TEST(ZoParticleSourceTest, BurstLargerThanThePoolKeepsWhatFits) {
    ZoParticleRig rig;
    rig.src->mSpawnRate = 0.0f;
    rig.src->mMinExtraBurst = 50;
    rig.src->mMaxExtraBurst = 50;
    // The pool is cut to 8 before the start; the 42 particles that find no room must neither fail
    // the burst nor grow the pool.
    rig.src->SetMaxAmount(8);
    rig.Start();
    rig.Step(0.1f, 3);
    EXPECT_EQ(8u, rig.src->mAliveCount);
}

// Runs a source that bursts one short-lived particle per run and records, at each birth, the run.
static std::vector<uint32_t> BirthRuns(ZoParticleRig& rig, int steps, std::vector<float>* birthTimes = nullptr) {
    std::vector<uint32_t> runs;
    float now = 0.0f;
    uint32_t before = 0;
    for (int i = 0; i < steps && rig.fx.IsActive(); ++i) {
        rig.Step(0.05f);
        // The time-zero first step is counted too, so these times run one step ahead of the
        // source's clock. The offset cancels out as long as only differences between births are
        // compared.
        now += 0.05f;
        // A birth shows only as a rise between two steps: counts 1, 0, 1 give two births, but 1, 1
        // gives one. The old particle must therefore be gone at least one step before its
        // successor appears.
        if (rig.src->mAliveCount > before) {
            runs.push_back(rig.src->mLoopIndex);
            if (birthTimes) birthTimes->push_back(now);
        }
        before = rig.src->mAliveCount;
    }
    return runs;
}

TEST(ZoParticleSourceTest, ThreeRunsWaitTheLoopDelayAfterTheLastParticleDied) {
    ZoParticleRig rig;
    rig.src->mSpawnRate = 0.0f;
    rig.src->mMinExtraBurst = rig.src->mMaxExtraBurst = 1;
    rig.src->mRepeatTimes = 3;
    rig.src->mDuration = 1.0f;
    rig.src->mLoopDelayTime = 0.5f;
    ZoParticleSeedLifetimeMOD* life = rig.Add<ZoParticleSeedLifetimeMOD>();
    life->mMinBaseLifetime = life->mMaxBaseLifetime = 1.4f;  // outlives the run
    rig.Start();
    std::vector<float> times;
    // 400 steps span 20 s, far more than three runs of about 2 s, so mRepeatTimes ends the loop
    // and not the step limit.
    EXPECT_EQ(std::vector<uint32_t>({1, 2, 3}), BirthRuns(rig, 400, &times));
    ASSERT_EQ(3u, times.size());
    // Each later run: the particle dies 1.4 s after its birth, a skipped step, then 0.5 s delay.
    EXPECT_NEAR(1.4f + 0.05f + 0.5f, times[1] - times[0], 0.11f);
    // Both gaps are whole numbers of 0.05 s steps, so a tolerance of 0.06 lets them differ by one
    // step at most.
    EXPECT_NEAR(times[1] - times[0], times[2] - times[1], 0.06f);
    EXPECT_FALSE(rig.src->IsActive());
    EXPECT_FALSE(rig.fx.IsActive());
}

TEST(ZoParticleSourceTest, EndlessRunsRestartUntilFinishLetsThemRunOut) {
    ZoParticleRig rig;
    rig.src->mSpawnRate = 0.0f;
    rig.src->mMinExtraBurst = rig.src->mMaxExtraBurst = 1;
    // A count of 0 sets no limit on the runs.
    rig.src->mRepeatTimes = 0;
    rig.src->mDuration = 0.2f;
    ZoParticleSeedLifetimeMOD* life = rig.Add<ZoParticleSeedLifetimeMOD>();
    life->mMinBaseLifetime = life->mMaxBaseLifetime = 0.1f;
    rig.Start();
    const std::vector<uint32_t> runs = BirthRuns(rig, 100);
    ASSERT_GE(runs.size(), 5u);
    EXPECT_EQ(1u, runs[0]);
    EXPECT_EQ(2u, runs[1]);
    EXPECT_TRUE(rig.fx.IsActive());

    rig.fx.Finish(false);
    EXPECT_TRUE(rig.fx.IsActive());
    EXPECT_TRUE(rig.fx.IsFinishing());
    // Ten steps make 0.5 s, enough for the rest of a 0.2 s run plus a 0.1 s life, with no new run
    // started.
    rig.Step(0.05f, 10);
    EXPECT_FALSE(rig.fx.IsActive());
    EXPECT_EQ(0u, rig.src->mAliveCount);
}

TEST(ZoParticleSourceTest, FinishOnAnInactiveEffectChangesNothingAndImmediateDropsAll) {
    ZoParticleRig rig;
    rig.fx.Finish(false);
    // Comparing the whole flag word also catches a stray active or finishing bit.
    EXPECT_EQ(ZoParticleSFX::kLoaded, rig.fx.mFlags);
    rig.src->mSpawnRate = 100.0f;
    rig.Start();
    rig.Step(0.1f, 3);
    EXPECT_GT(rig.src->mAliveCount, 0u);
    // No Step follows, so the particles must go within the call itself.
    rig.fx.Finish(true);
    EXPECT_FALSE(rig.fx.IsActive());
    EXPECT_EQ(0u, rig.src->mAliveCount);
}

TEST(ZoParticleSourceTest, ParticlesWithoutLifetimeNeverDieAndHaveAgeZero) {
    ZoParticleRig rig;
    rig.src->mSpawnRate = 0.0f;
    rig.src->mMinExtraBurst = rig.src->mMaxExtraBurst = 2;
    rig.Start();
    rig.Step(1.0f, 100);
    ASSERT_EQ(2u, rig.src->mAliveCount);
    // With no module to seed it, mLife stays 0, which the source has to read as unlimited and not
    // as already expired.
    EXPECT_EQ(0.0f, rig.src->GetAlive(0)->mLife);
    EXPECT_EQ(0.0f, rig.src->GetAlive(0)->Age());
}

TEST(ZoParticleSourceTest, AttachingAModuleRestartsAnActiveSource) {
    ZoParticleRig rig;
    rig.src->mSpawnRate = 100.0f;
    rig.Start();
    rig.Step(0.1f, 3);
    ASSERT_GT(rig.src->mAliveCount, 0u);
    // Both checks below run before another Step, so attaching must itself clear the particles and
    // arm the skipped step.
    ZoParticleDampingAccelMOD* damping = rig.Add<ZoParticleDampingAccelMOD>();
    EXPECT_EQ(0u, rig.src->mAliveCount);
    EXPECT_TRUE(rig.src->mSkipStep);
    // Attaching it again changes nothing; detaching hands it back.
    rig.src->Attach(damping, 0);
    EXPECT_EQ(1u, rig.src->mModules.size());
    rig.src->Detach(damping);
    EXPECT_TRUE(rig.src->mModules.empty());
    // Deleting the module while still attached would leave a dangling pointer in mModules.
    delete damping;
}

// Rotation 0 points along negative y and positive angles turn toward positive x. A zero velocity
// has no direction, so the preset 33 must survive.
TEST(ZoParticleSourceTest, AutoUpDirTurnsTowardTheVelocity) {
    struct Case {
        ZoVector2 velocity;
        float rotation;
    } cases[] = {{ZoVector2(1, 0), 90.0f},
                 {ZoVector2(-1, 0), -90.0f},
                 {ZoVector2(0, -1), 0.0f},
                 {ZoVector2(0, 1), 180.0f},
                 {ZoVector2(0, 0), 33.0f}};
    ZoParticleRig rig;
    for (const Case& c : cases) {
        ZoSpriteParticle p = ZoNewParticle();
        p.mRotation = 33.0f;
        p.mVelocity = c.velocity;
        rig.src->ComputeParticleDirUp(&p);
        EXPECT_NEAR(c.rotation, p.mRotation, 1e-3f) << c.velocity.x << "," << c.velocity.y;
    }
}

TEST(ZoParticleSourceTest, WaitChildFXHoldsADeadParticleUntilItsChildStopped) {
    for (bool wait : {true, false}) {
        ZoParticleRig rig;
        rig.src->mSpawnRate = 0.0f;
        rig.src->mMinExtraBurst = rig.src->mMaxExtraBurst = 1;
        rig.src->mWaitChildFX = wait;
        ZoParticleSeedLifetimeMOD* life = rig.Add<ZoParticleSeedLifetimeMOD>();
        life->mMinBaseLifetime = life->mMaxBaseLifetime = 0.2f;
        ZoParticleSeedVelocityMOD* velocity = rig.Add<ZoParticleSeedVelocityMOD>();
        // The speed makes the hold visible: a parent still moving would shift by 10 * 0.15 = 1.5
        // during the three steps checked below.
        velocity->mMinX = velocity->mMaxX = 10.0f;
        velocity->mMinY = velocity->mMaxY = 0.0f;
        // A child template made in code: a source spawning particles that live 0.3 s.
        ZoParticleSubSFX* child = new ZoParticleSubSFX();
        child->mFlags |= ZoParticleSFX::kLoaded;
        ZoParticleSpriteSRC* childSrc = new ZoParticleSpriteSRC();
        child->Attach(childSrc, -1);
        childSrc->mSpawnRate = 20.0f;
        ZoParticleSeedLifetimeMOD* childLife = new ZoParticleSeedLifetimeMOD();
        childLife->mMinBaseLifetime = childLife->mMaxBaseLifetime = 0.3f;
        childSrc->Attach(childLife, -1);
        rig.src->mChildTemplate = child;
        rig.Start();
        rig.Step(0.05f, 5);  // the parent particle has lived 0.2 s: dead
        // GetParticle reads the pool slot, which can still be inspected once the particle is no
        // longer among the alive ones.
        ZoCommonParticle* p = rig.src->GetParticle(0);
        ASSERT_NE(nullptr, p->mChildFX);
        if (!wait) {
            EXPECT_EQ(0u, rig.src->mAliveCount);
            EXPECT_FALSE(p->mChildFX->IsActive());
            continue;
        }
        ASSERT_EQ(1u, rig.src->mAliveCount);
        EXPECT_TRUE(p->mChildFX->IsFinishing());
        const ZoVector2 held = p->mPos;
        rig.Step(0.05f, 3);
        EXPECT_EQ(1u, rig.src->mAliveCount);
        EXPECT_EQ(held, p->mPos);
        rig.Step(0.05f, 10);  // the child's last particles died
        EXPECT_FALSE(p->mChildFX->IsActive());
        EXPECT_EQ(0u, rig.src->mAliveCount);
    }
}

// 4000000000 fits an unsigned 32-bit value but not a signed one, so the number must be read
// unsigned for the cap to apply.
TEST(ZoParticleSourceTest, MaxAmountFromAFileIsCappedAndAModuleWithoutHashIsSkipped) {
    TiXmlDocument doc;
    doc.Parse(
        "<ZoParticleSpriteSRC Name=\"spark|one\"><MaxAmount>4000000000</MaxAmount><SpawnRate>3</SpawnRate>"
        "<MOD Type=\"ZoParticleSeedLifetimeMOD\"/><MOD Hash=\"340216573\"/><MOD "
        "Hash=\"12\"/></ZoParticleSpriteSRC>");
    ZoParticleRig rig;
    // The qualified name runs the common loader itself, whatever the sprite class defines.
    ASSERT_TRUE(rig.src->ZoParticleCommonSRC::LoadFromXML(doc.FirstChildElement()));
    EXPECT_EQ(ZoParticleCommonSRC::kMaxAmountCap, rig.src->mMaxAmount);
    EXPECT_EQ(3.0f, rig.src->mSpawnRate);
    // Of the three MOD elements just one may become a module; the others must not make the load
    // fail.
    EXPECT_EQ(1u, rig.src->mModules.size());
    EXPECT_EQ(L"spark|one", rig.src->mName);
}
