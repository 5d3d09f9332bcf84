/*
 * Checks the particle modules as plain arithmetic, with no GL view. Most tests make a particle
 * with ZoNewParticle, set the few fields that matter, run a module's Born or Tick against the
 * rig's source and compare the fields it wrote. Born gives a particle its starting values; Tick
 * works from its age, position or velocity and writes size, colour, frame, offset, motion or the
 * acceleration passed in. Random ranges are pinned by making minimum and maximum equal, so results
 * are exact. The source supplies shared inputs such as tiling and step time, which a test must set
 * before the call that reads them.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ZoParticleAccelMOD.h"
#include "ZoParticleColorMOD.h"
#include "ZoParticleLifetimeMOD.h"
#include "ZoParticleLocationMOD.h"
#include "ZoParticleMath.h"
#include "ZoParticleRotationMOD.h"
#include "ZoParticleSizeMOD.h"
#include "ZoParticleSpawnMOD.h"
#include "ZoParticleTestRig.h"
#include "ZoParticleTexCoordMOD.h"
#include "ZoParticleVelocityMOD.h"

namespace {

// GoogleTest builds a new fixture object for every test, so tiling, origin or step time changed on
// rig.src in one test does not reach the next.
class ZoParticleModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The spawn shapes take their directions from an angle table, so it has to be filled
        // before a Born call reads it.
        ZoMathWrap::SetupLUT();
        // A fixed seed makes draws from std::rand repeat from run to run, so a failure in a
        // randomised case can be reproduced.
        std::srand(11);
    }
    // Filler for the acceleration argument of Tick in tests that do not look at it. Tests that do
    // check acceleration use a local vector that starts fresh.
    ZoVector2 accel;
    ZoParticleRig rig;
};

}  // namespace

TEST_F(ZoParticleModuleTest, FactoryMakesEachOfTheTwentySevenClassesByItsHash) {
    // SaveIntoXML writes the name as "Type" and the number as "Hash", so changing either one
    // changes the saved effect files. The comparison is case-sensitive, which is why the ellipse
    // entry must keep its "Mod" ending while the others end in "MOD".
    const std::pair<uint32_t, const char*> table[] = {
        {59051184u, "ZoParticleScrollAnimMOD"},
        {332080196u, "ZoParticleUniformSeedSizeMOD"},
        {340216573u, "ZoParticleSeedLifetimeMOD"},
        {658849179u, "ZoParticleOverLifeColorMOD"},
        {664058351u, "ZoParticleAttractAccelMOD"},
        {700100942u, "ZoParticleSeedLocationMOD"},
        {943680631u, "ZoParticleSineAccelMOD"},
        {1270457221u, "ZoParticleFlipbookUVMOD"},
        {1368485167u, "ZoParticleCurvedSizeMOD"},
        {1630751046u, "ZoParticleSeedRotation2DMOD"},
        {1714021576u, "ZoParticleHorizontalStopMOD"},
        {1742734092u, "ZoParticleTileSubTexMOD"},
        {2240060906u, "ZoParticleCircleSpawnMOD"},
        {2246608728u, "ZoParticleCurvedUniformSizeMOD"},
        {2247798946u, "ZoParticleCurvedColorMOD"},
        {2411899526u, "ZoParticleSeedSizeMOD"},
        {2742010744u, "ZoParticleUniformOverLifeSizeMOD"},
        {2882393272u, "ZoParticleSeedAccelMOD"},
        {3142955255u, "ZoParticleSeedVelocityMOD"},
        {3203324020u, "ZoParticleAttractVelocityMOD"},
        {3208067279u, "ZoParticleEllipseSpawnMod"},
        {3241575537u, "ZoParticleFixedColorMOD"},
        {3358199419u, "ZoParticleCurvedAlphaMOD"},
        {3559610922u, "ZoParticleOverLifeSizeMOD"},
        {3572907521u, "ZoParticleOrbitLocationMOD"},
        {4212273948u, "ZoParticleSeedColorMOD"},
        {4252040013u, "ZoParticleDampingAccelMOD"},
    };
    for (const auto& row : table) {
        // The factory hands over a new object that the caller must delete, hence the unique_ptr;
        // Clone below works the same way.
        std::unique_ptr<ZoParticleMOD> mod(ZoParticleMOD::CreateByTypeHash(row.first));
        ASSERT_NE(nullptr, mod) << row.second;
        EXPECT_EQ(row.first, mod->GetTypeHash());
        EXPECT_STREQ(row.second, mod->GetRTTI()->GetName());
        // Compares addresses, not names: the classes in the table must derive directly from
        // ZoParticleMOD, with no class in between.
        EXPECT_EQ(&ZoParticleMOD::sRTTI, mod->GetRTTI()->GetBase());
        // A clone keeps the class and drops the name; a nameless module writes no "Name".
        mod->mName = L"named";
        std::unique_ptr<ZoParticleMOD> copy(mod->Clone());
        EXPECT_EQ(mod->GetRTTI(), copy->GetRTTI());
        EXPECT_TRUE(copy->mName.empty());
        TiXmlElement element("MOD");
        copy->SaveIntoXML(&element);
        EXPECT_STREQ(row.second, element.Attribute("Type"));
        EXPECT_EQ(std::to_string(row.first), element.Attribute("Hash"));
        EXPECT_EQ(nullptr, element.Attribute("Name"));
    }
    // An unknown hash yields null rather than a default module, so callers have to test the
    // result.
    EXPECT_EQ(nullptr, ZoParticleMOD::CreateByTypeHash(0));
    std::unique_ptr<ZoParticleMOD> fixed(ZoParticleMOD::CreateByTypeHash(3241575537u));
    // The factory runs the normal constructor: a new colour module starts with green at full
    // strength, not at zero.
    EXPECT_EQ(1.0f, static_cast<ZoParticleFixedColorMOD*>(fixed.get())->mG);
}

TEST_F(ZoParticleModuleTest, ColourPackingTruncatesAndClamps) {
    // Arguments run alpha, red, green, blue, and the result is 0xAARRGGBB. Half strength is 0.5 *
    // 255 = 127.5, cut down to 127 = 0x7F rather than rounded to 0x80.
    EXPECT_EQ(0xFFFF7F00u, ZoParticlePackColor(1.0f, 1.0f, 0.5f, 0.0f));
    // Out-of-range channels stay in their own byte.
    EXPECT_EQ(0xFF0000FFu, ZoParticlePackColor(1.5f, -0.5f, -3.0f, 7.0f));
    // NaN fails ordinary range comparisons, and converting it to an integer is undefined in C++,
    // so it needs its own rule: the channel becomes 0.
    EXPECT_EQ(0x00000000u, ZoParticlePackColor(NAN, 0.0f, 0.0f, 0.0f));
    ZoParticleFixedColorMOD fixed;
    fixed.mG = 0.5f;
    fixed.mB = 0.0f;
    ZoSpriteParticle p = ZoNewParticle();
    fixed.Born(&p, rig.src);
    // Born writes mBaseColor, the particle's starting colour, while the colour Ticks in the next
    // test write mColor.
    EXPECT_EQ(0xFFFF7F00u, p.mBaseColor);
}

TEST_F(ZoParticleModuleTest, ColourTicksFadeAndFollowCurves) {
    // Over-life from opaque to transparent, starting at half life.
    ZoParticleOverLifeColorMOD fade;
    fade.mFadeBeginTime = 0.5f;
    // The fade runs over what is left of life after mFadeBeginTime. At 0.75 that is (0.75 - 0.5) /
    // (1 - 0.5) = 0.5, so alpha is 127.5, cut to 127. Up to and including 0.5 it stays at 255.
    const std::pair<float, uint32_t> fades[] = {{0.25f, 255}, {0.5f, 255}, {0.75f, 127}};
    for (const auto& row : fades) {
        ZoSpriteParticle p = ZoNewParticle();
        p.mLife = row.first;
        fade.Tick(&p, rig.src, accel);
        EXPECT_EQ(row.second, p.mColor >> 24) << row.first;
    }
    // Curves giving (1, 0, 0, 0.5) on a white particle set the colour directly.
    ZoParticleCurvedColorMOD curved;
    // The red curve is left at its default, which gives 1, so only green, blue and alpha need
    // replacing.
    ZoParticleFlatCurve(curved.mCurveG, 0.0f);
    ZoParticleFlatCurve(curved.mCurveB, 0.0f);
    ZoParticleFlatCurve(curved.mCurveA, 0.5f);
    ZoSpriteParticle p = ZoNewParticle();
    curved.Tick(&p, rig.src, accel);
    EXPECT_EQ(0x7FFF0000u, p.mColor);
    // A second colour Tick multiplies the first one's result.
    ZoParticleCurvedAlphaMOD alpha;
    ZoParticleFlatCurve(alpha.mCurveA, 0.5f);
    alpha.Tick(&p, rig.src, accel);
    // Alpha was 127 after the first Tick, and 127 * 0.5 = 63.5 is cut to 63. Colour modules
    // therefore combine by multiplication, and the rounding loss adds up with each one.
    EXPECT_EQ(63u, p.mColor >> 24);
    ZoSpriteParticle white = ZoNewParticle();
    alpha.Tick(&white, rig.src, accel);
    EXPECT_EQ(0x7FFFFFFFu, white.mColor);
}

TEST_F(ZoParticleModuleTest, SeedColourWithEqualBoundsActsLikeAFixedColour) {
    ZoParticleSeedColorMOD seed;
    // Green and blue keep their default bounds and come out as 0xFF, so only red drops, to 127 =
    // 0x7F.
    seed.mMinA = seed.mMaxA = 1.0f;
    seed.mMinR = seed.mMaxR = 0.5f;
    ZoSpriteParticle p = ZoNewParticle();
    seed.Born(&p, rig.src);
    EXPECT_EQ(0xFF7FFFFFu, p.mBaseColor);
}

TEST_F(ZoParticleModuleTest, SpawnAngleSteppingAndWrapping) {
    struct Case {
        float delta;
        std::vector<float> angles;
    } cases[] = {
        {10.0f, {10, 20, 30}},
        {-10.0f, {360, 350, 340}},
    };
    // Born advances the angle before using it, so the first particle gets one step past the start.
    // Going down from 0, the first step lands on the maximum, 360, and not on 350.
    for (const Case& c : cases) {
        ZoParticleCircleSpawnMOD circle;
        circle.mAngleDelta = c.delta;
        circle.Reset();
        for (float expected : c.angles) {
            ZoSpriteParticle p = ZoNewParticle();
            circle.Born(&p, rig.src);
            EXPECT_EQ(expected, circle.mCurAngle) << c.delta;
        }
    }
    // 350 is followed by 0 (360 reaches the maximum), then 10.
    ZoParticleCircleSpawnMOD circle;
    circle.mAngleDelta = 10.0f;
    // Sets the running angle directly, without Reset, so that the third step already lies past the
    // wrap.
    circle.mCurAngle = 340.0f;
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        ZoSpriteParticle p = ZoNewParticle();
        circle.Born(&p, rig.src);
        seen.push_back(circle.mCurAngle);
    }
    EXPECT_EQ(std::vector<float>({350, 0, 10}), seen);
    // A clone starts at InitialAngle, not at the running angle.
    circle.mInitialAngle = 5.0f;
    std::unique_ptr<ZoParticleMOD> clone(circle.Clone());
    // The original stands at 10 by now, so 5 can only have come from mInitialAngle.
    EXPECT_EQ(5.0f, static_cast<ZoParticleCircleSpawnMOD*>(clone.get())->mCurAngle);
}

TEST_F(ZoParticleModuleTest, SpawnShapesPlaceOnTheTableAngles) {
    struct Case {
        float theta;
        float x;
        float y;
    } cases[] = {
        {0.0f, -150.0f, 0.0f},
        {45.0f, -106.066f, -106.066f},
        {-200.0f, 150.0f * std::cos(20.0f / 180.0f * 3.1415927f), -150.0f * std::sin(20.0f / 180.0f * 3.1415927f)},
        {600.0f, 75.0f, 129.904f},
        {0.4f, -150.0f, 0.0f},  // half-degree steps: 180.4 reads 180
    };
    for (const Case& c : cases) {
        ZoParticleCircleSpawnMOD circle;
        circle.mMinArcAngle = circle.mMaxArcAngle = c.theta;
        ZoSpriteParticle p = ZoNewParticle();
        circle.Born(&p, rig.src);
        EXPECT_NEAR(c.x, p.mPos.x, 0.01f) << c.theta;
        EXPECT_NEAR(c.y, p.mPos.y, 0.01f) << c.theta;
    }
    ZoParticleCircleSpawnMOD circle;
    circle.mMinArcAngle = circle.mMaxArcAngle = 0.0f;
    ZoSpriteParticle p = ZoNewParticle();
    // The particle's scale multiplies the radius, 150 * 2 = 300, and the velocity points the same
    // way as the offset from the centre.
    p.mScale = 2.0f;
    circle.Born(&p, rig.src);
    EXPECT_NEAR(-300.0f, p.mPos.x, 0.01f);
    EXPECT_NEAR(-200.0f, p.mVelocity.x, 0.01f);

    ZoParticleEllipseSpawnMod ellipse;
    ellipse.mMinArcAngle = ellipse.mMaxArcAngle = 0.0f;
    ZoSpriteParticle e = ZoNewParticle();
    ellipse.Born(&e, rig.src);
    // The ellipse counts from another axis than the circle: angle 0 lies straight along negative
    // y, where the circle has negative x. The two are not interchangeable for the same arc
    // settings.
    EXPECT_NEAR(0.0f, e.mPos.x, 0.01f);
    EXPECT_NEAR(-50.0f, e.mPos.y, 0.01f);
    EXPECT_NEAR(-100.0f, e.mVelocity.y, 0.01f);

    // A ring deeper than the radius puts particles on the centre without a direction.
    ZoParticleCircleSpawnMOD ring;
    ring.mCircleRadius = 0.0f;
    ring.mDistributeDelta = 10.0f;
    ZoSpriteParticle c = ZoNewParticle();
    ring.Born(&c, rig.src);
    // Normalising a zero offset would give NaN, which would spread through later positions. Zero
    // velocity shows that the degenerate case is handled apart.
    EXPECT_EQ(ZoVector2::Zero, c.mPos);
    EXPECT_EQ(ZoVector2::Zero, c.mVelocity);
}

TEST_F(ZoParticleModuleTest, CurveSlopesAreStoredAsDegreesAndKeysLoadSorted) {
    ZoCurveChannel curve;
    // This key has value 2 and a leaving slope of 1. In memory a slope is rise over run; in XML it
    // is an angle, and atan(1) is 45 degrees.
    curve.Append({1, 0.0f, 2.0f, 0.0f, 1.0f});
    TiXmlElement mod("MOD");
    SaveCurveChannel(&mod, curve, "CurveSize");
    const TiXmlElement* point = mod.FirstChildElement("CurveSize")->FirstChildElement("CurveKey");
    ASSERT_NE(nullptr, point);
    EXPECT_STREQ("45", point->Attribute("Leave"));
    EXPECT_STREQ("0", point->Attribute("Enter"));
    ZoCurveChannel back;
    ASSERT_TRUE(LoadCurveChannel(&mod, back, "CurveSize"));
    ASSERT_EQ(1u, back.mPoints.size());
    // The slope has gone through an arctangent and a tangent, so it returns only approximately
    // equal, while the value is stored as it is.
    EXPECT_NEAR(1.0f, back.mPoints[0].mLeave, 1e-5f);
    EXPECT_EQ(2.0f, back.mPoints[0].mValue);

    TiXmlDocument doc;
    // The keys are deliberately listed with time 1 before time 0. Interpolation needs ascending
    // times, so the loader has to sort them.
    doc.Parse(
        "<MOD><CurveX><CurveKey Key=\"1\" Ret=\"3\"/><CurveKey Key=\"0\" "
        "Ret=\"1\"/></CurveX><CurveY/></MOD>");
    ZoParticleCurvedSizeMOD size;
    size.LoadFromXML(doc.FirstChildElement());
    ASSERT_EQ(2u, size.mCurveX.mPoints.size());
    EXPECT_EQ(0.0f, size.mCurveX.mPoints[0].mTime);
    // "CurveY" has no points: its factor is 1, never 0.
    ZoSpriteParticle p = ZoNewParticle();
    p.mLife = 0.5f;
    size.Tick(&p, rig.src, accel);
    // Half way between the values 1 at time 0 and 3 at time 1 is 2, multiplied by the base size of
    // 1.
    EXPECT_EQ(2.0f, p.mSize.x);
    EXPECT_EQ(1.0f, p.mSize.y);
    // Without its key a curve keeps the module's default.
    ZoParticleCurvedUniformSizeMOD uniform;
    // The document has no "CurveSize" element at all, so the two default points survive. That
    // differs from an element that is present but empty, as "CurveY" is.
    uniform.LoadFromXML(doc.FirstChildElement());
    EXPECT_EQ(2u, uniform.mCurveSize.mPoints.size());
}

TEST_F(ZoParticleModuleTest, SizeFactorsOverLife) {
    struct Case {
        float fadeBegin;
        float life;
        float size;
    } cases[] = {{0.0f, 0.0f, 5.0f},   {0.0f, 0.5f, 10.0f}, {0.5f, 0.25f, 5.0f},
                 {0.5f, 0.75f, 10.0f}, {1.0f, 0.9f, 5.0f},  {2.0f, 0.9f, 5.0f}};
    for (const Case& c : cases) {
        ZoParticleUniformOverLifeSizeMOD over;
        over.mFadeBeginTime = c.fadeBegin;
        ZoSpriteParticle p = ZoNewParticle();
        p.mLife = c.life;
        over.Tick(&p, rig.src, accel);
        EXPECT_FLOAT_EQ(c.size, p.mSize.x) << c.fadeBegin << " " << c.life;
        EXPECT_FLOAT_EQ(c.size, p.mSize.y);
    }
}

TEST_F(ZoParticleModuleTest, SeedSizeTimesOverLifeDoesNotCompoundInTheSource) {
    ZoParticleUniformSeedSizeMOD* seed = rig.Add<ZoParticleUniformSeedSizeMOD>();
    seed->mMinBaseSize = seed->mMaxBaseSize = 2.0f;
    ZoParticleUniformOverLifeSizeMOD* over = rig.Add<ZoParticleUniformOverLifeSizeMOD>();
    over->mMinBaseSize = over->mMaxBaseSize = 3.0f;
    // No steady spawning and a burst of exactly one leave a single particle, so GetAlive(0) is
    // known to be the one under test.
    rig.src->mSpawnRate = 0.0f;
    rig.src->mMinExtraBurst = rig.src->mMaxExtraBurst = 1;
    rig.Start();
    rig.Step(0.1f, 5);
    // Size is 2 * 3 = 6 after five steps because the source starts again from the base size in
    // each step. Multiplying the previous size instead would give 18 on the second Tick.
    EXPECT_EQ(ZoVector2(6.0f, 6.0f), rig.src->GetAlive(0)->mSize);
}

TEST_F(ZoParticleModuleTest, LifetimeAndLocationAtBirth) {
    ZoParticleSeedLifetimeMOD one;
    one.mMinBaseLifetime = one.mMaxBaseLifetime = 1.0f;
    ZoParticleSeedLifetimeMOD two;
    two.mMinBaseLifetime = two.mMaxBaseLifetime = 2.0f;
    ZoSpriteParticle p = ZoNewParticle();
    one.Born(&p, rig.src);
    two.Born(&p, rig.src);
    // Several lifetime modules add up: 1 + 2 = 3 seconds. The particle stores the reciprocal, the
    // share of life used per second, so the rates themselves must not be added.
    EXPECT_FLOAT_EQ(1.0f / 3.0f, p.mLifeRate);

    ZoParticleSeedLocationMOD location;
    location.mMinX = location.mMaxX = 10.0f;
    location.mMinY = location.mMaxY = -5.0f;
    ZoSpriteParticle q = ZoNewParticle();
    q.mScale = 2.0f;
    location.Born(&q, rig.src);
    EXPECT_EQ(ZoVector2(20.0f, -10.0f), q.mPos);

    ZoParticleSeedRotation2DMOD rotation;
    rotation.mMinInitSpin = rotation.mMaxInitSpin = 30.0f;
    rotation.mMinSpinRate = rotation.mMaxSpinRate = 90.0f;
    rotation.Born(&q, rig.src);
    // The scale of 2 still set on this particle applies to the location above but not to angles or
    // spin.
    EXPECT_EQ(30.0f, q.mRotation);
    EXPECT_EQ(90.0f, q.mSpin);
}

TEST_F(ZoParticleModuleTest, OrbitMeasuresAndCircles) {
    struct Case {
        ZoVector2 born;
        float angle;
        float radius;
    } cases[] = {{ZoVector2(10, 0), 0.0f, 10.0f},
                 {ZoVector2(0, -10), -90.0f, 10.0f},
                 {ZoVector2(0, 10), 90.0f, 10.0f},
                 {ZoVector2(0, 0), 0.0f, 0.0f}};
    // Born turns the position into an angle in degrees, mOrbit[0], and a radius, mOrbit[1]. A
    // particle on the centre has no angle, so 0 is expected there.
    ZoParticleOrbitLocationMOD orbit;
    for (const Case& c : cases) {
        ZoSpriteParticle p = ZoNewParticle();
        p.mPos = c.born;
        orbit.Born(&p, rig.src);
        EXPECT_NEAR(c.angle, p.mOrbit[0], 1e-3f);
        EXPECT_NEAR(c.radius, p.mOrbit[1], 1e-4f);
    }
    ZoSpriteParticle p = ZoNewParticle();
    p.mPos = ZoVector2(10, 0);
    orbit.Born(&p, rig.src);
    // Tick takes its time from the source and not from an argument, so without this line the
    // particle would not turn by the expected amount.
    rig.src->mStepTime = 1.0f;  // 90 degrees
    orbit.Tick(&p, rig.src, accel);
    EXPECT_NEAR(0.0f, p.mPos.x, 1e-4f);
    EXPECT_NEAR(10.0f, p.mPos.y, 1e-4f);
    orbit.Tick(&p, rig.src, accel);
    // The second quarter turn continues from the first: the angle is kept between Ticks and
    // reaches 180 degrees, so x is -10.
    EXPECT_NEAR(-10.0f, p.mPos.x, 1e-4f);
}

TEST_F(ZoParticleModuleTest, VelocityAndAccelerationTicks) {
    // Attract acceleration: the kill-zone boundary counts as inside.
    ZoParticleAttractAccelMOD attract;
    attract.mAttractKillZone = 10.0f;
    attract.mAttractPower = 5.0f;
    for (const auto& row : std::vector<std::pair<float, bool>>{{10.0f, true}, {10.01f, false}}) {
        ZoSpriteParticle p = ZoNewParticle();
        p.mLastPos = ZoVector2(row.first, 0);
        ZoVector2 a;
        attract.Tick(&p, rig.src, a);
        // Killing means setting mLife to 1, the end of life, and adding no pull. Just outside the
        // zone the particle lives on and is pulled back towards the origin with power 5. The
        // distance is taken from mLastPos.
        EXPECT_EQ(row.second, p.mLife == 1.0f) << row.first;
        EXPECT_EQ(row.second ? 0.0f : -5.0f, a.x);
    }
    // Sine acceleration: cosine over a period of Cycle x scale.
    ZoParticleSineAccelMOD sine;
    const std::pair<float, float> swings[] = {{0.0f, -100.0f}, {1.25f, 100.0f}, {2.5f, -100.0f}};
    for (const auto& row : swings) {
        ZoSpriteParticle p = ZoNewParticle();
        p.mLifeRate = 0.1f;
        // Age in seconds is mLife / mLifeRate, so 1.25 is stored as 0.125 at a rate of 0.1. The
        // swing is -100 at 0, +100 half a period later and -100 again at 2.5.
        p.mLife = row.first * 0.1f;
        ZoVector2 a;
        sine.Tick(&p, rig.src, a);
        EXPECT_NEAR(row.second, a.x, 0.01f) << row.first;
    }
    // Damping, attract velocity on the point, horizontal stop.
    ZoParticleDampingAccelMOD damping;
    damping.mDampingSize = 1.0f;
    ZoSpriteParticle moving = ZoNewParticle();
    moving.mVelocity = ZoVector2(100, 0);
    ZoVector2 a;
    damping.Tick(&moving, rig.src, a);
    EXPECT_EQ(ZoVector2(-100, 0), a);

    ZoParticleAttractVelocityMOD pull;
    ZoParticleFlatCurve(pull.mCurveAttractPower, 7.0f);
    pull.Tick(&moving, rig.src, a);
    // The earlier velocity of 100 is gone: this module replaces velocity, where the acceleration
    // modules add to the vector passed in.
    EXPECT_EQ(ZoVector2::Zero, moving.mVelocity);  // on the point: no direction

    ZoParticleHorizontalStopMOD stop;
    stop.mMinStopThreshold = stop.mMaxStopThreshold = 200.0f;
    for (float y : {199.9f, 200.0f}) {
        ZoSpriteParticle p = ZoNewParticle();
        p.mLastPos = ZoVector2(0, y);
        p.mVelocity = ZoVector2(0, 10);
        p.mSpin = 5.0f;
        ZoVector2 b(1, 1);
        stop.Tick(&p, rig.src, b);
        // Reaching the threshold counts as stopping. Velocity, spin and the acceleration gathered
        // so far all have to be cleared, as leftover acceleration would set the particle moving
        // again.
        EXPECT_EQ(y >= 200.0f, p.mVelocity == ZoVector2::Zero && p.mSpin == 0.0f && b == ZoVector2::Zero) << y;
    }

    ZoParticleSeedVelocityMOD seed;
    ZoSpriteParticle s = ZoNewParticle();
    s.mScale = 2.0f;
    seed.Born(&s, rig.src);
    EXPECT_EQ(ZoVector2(0, -200), s.mVelocity);
}

TEST_F(ZoParticleModuleTest, FlipbookLoopsOrHoldsAndTilesClamp) {
    rig.src->mTilingU = 4.0f;
    rig.src->mTilingV = 2.0f;
    struct Case {
        bool loop;
        float lived;
        float cell;
    } cases[] = {{true, 0.5f / 24, 0}, {true, 1.5f / 24, 1},  {true, 7.5f / 24, 7},
                 {true, 8.5f / 24, 0}, {false, 7.5f / 24, 7}, {false, 30.0f / 24, 7}};
    // The grid has 4 * 2 = 8 cells and plays 24 per second. Ages lie half a frame past a change so
    // that float rounding cannot tip them into a neighbour. At 8.5 frames a loop returns to cell
    // 0, while a held animation stays on 7.
    for (const Case& c : cases) {
        ZoParticleFlipbookUVMOD flip;
        flip.mLoop = c.loop;
        ZoSpriteParticle p = ZoNewParticle();
        p.mLifeRate = 0.01f;
        p.mLife = c.lived * 0.01f;
        flip.Born(&p, rig.src);
        flip.Tick(&p, rig.src, accel);
        EXPECT_EQ(c.cell, p.mTexFrame) << c.loop << " " << c.lived;
    }
    // StartTile past a 4-cell grid wraps or clamps on the first Tick.
    rig.src->mTilingV = 1.0f;
    for (bool loop : {true, false}) {
        ZoParticleFlipbookUVMOD flip;
        flip.mLoop = loop;
        flip.mStartTile = 5;
        ZoSpriteParticle p = ZoNewParticle();
        flip.Born(&p, rig.src);
        // Born stores the start tile as given, even past the grid. Tick then gives 5 - 4 = 1 when
        // looping, or the last cell, 3, when holding.
        EXPECT_EQ(5.0f, p.mTexFrame);
        flip.Tick(&p, rig.src, accel);
        EXPECT_EQ(loop ? 1.0f : 3.0f, p.mTexFrame);
    }
    // Tile index on 3 x 3 cells, and on a grid below one cell.
    rig.src->mTilingU = rig.src->mTilingV = 3.0f;
    ZoParticleTileSubTexMOD tile;
    tile.mTileIndex = 10;
    ZoSpriteParticle p = ZoNewParticle();
    tile.Born(&p, rig.src);
    EXPECT_EQ(8.0f, p.mTexFrame);
    tile.mTileIndex = -1;
    // Index -1 names no fixed cell. Whatever is picked over the 50 births must be a whole number
    // from 0 to 8, as a fraction would show parts of two cells.
    for (int i = 0; i < 50; ++i) {
        tile.Born(&p, rig.src);
        EXPECT_TRUE(p.mTexFrame >= 0.0f && p.mTexFrame <= 8.0f && p.mTexFrame == std::floor(p.mTexFrame));
    }
    rig.src->mTilingU = 0.5f;
    // The count stays at 1 instead of dropping to 0, so the last valid index is 0 and tile 3 is
    // clamped to it.
    EXPECT_EQ(1u, rig.src->CellCount());
    tile.mTileIndex = 3;
    tile.Born(&p, rig.src);
    EXPECT_EQ(0.0f, p.mTexFrame);
}

TEST_F(ZoParticleModuleTest, ScrollOffsetsAndTheTexMatrix) {
    struct Case {
        bool loop;
        float lived;
        float u;
    } cases[] = {{false, 0.5f, 0.25f}, {false, 3.0f, 1.0f}, {true, 3.0f, 1.5f}};
    for (const Case& c : cases) {
        ZoParticleScrollAnimMOD scroll;
        scroll.mSpeedU = 0.5f;
        scroll.mLoop = c.loop;
        ZoSpriteParticle p = ZoNewParticle();
        p.mLifeRate = 0.1f;
        p.mLife = c.lived * 0.1f;
        scroll.Tick(&p, rig.src, accel);
        EXPECT_FLOAT_EQ(c.u, p.mTexOffset.x);
        EXPECT_EQ(0.0f, p.mTexOffset.y);
    }
    // A particle that never ages scrolls nowhere.
    ZoParticleScrollAnimMOD scroll;
    scroll.mSpeedU = 0.5f;
    ZoSpriteParticle still = ZoNewParticle();
    scroll.Tick(&still, rig.src, accel);
    EXPECT_EQ(ZoVector2::Zero, still.mTexOffset);

    rig.src->mTilingU = 4.0f;
    rig.src->mTilingV = 2.0f;
    ZoSpriteParticle p = ZoNewParticle();
    // Frame 5 on a grid 4 wide is column 5 % 4 = 1, row 5 / 4 = 1. One cell measures (1/4, 1/2),
    // so the offset is the same pair.
    p.mTexFrame = 5.0f;
    ZoVector2 scale;
    ZoVector2 offset;
    rig.src->ComputeTexMatrix(scale, offset, &p);
    EXPECT_EQ(ZoVector2(0.25f, 0.5f), scale);
    EXPECT_EQ(ZoVector2(0.25f, 0.5f), offset);
}

TEST_F(ZoParticleModuleTest, QuadCornersAroundTheOrigin) {
    struct Case {
        uint32_t origin;
        ZoVector2 corners[4];
    } cases[] = {
        {4, {ZoVector2(9, 11), ZoVector2(9, 9), ZoVector2(11, 9), ZoVector2(11, 11)}},
        {0, {ZoVector2(10, 12), ZoVector2(10, 10), ZoVector2(12, 10), ZoVector2(12, 12)}},
        {99, {ZoVector2(9, 11), ZoVector2(9, 9), ZoVector2(11, 9), ZoVector2(11, 11)}},
    };
    for (const Case& c : cases) {
        rig.src->mOrigin = c.origin;
        // The corners are cached in mQuad, so they have to be computed again after mOrigin
        // changes.
        rig.src->ComputeNormalizeQuad();
        for (int k = 0; k < 4; ++k) {
            // The quad is in units of the particle's size, here 2 around position (10, 10). Origin
            // 4 spans -0.5 to 0.5 and gives 9 to 11; origin 0 spans 0 to 1 and gives 10 to 12.
            EXPECT_EQ(c.corners[k], ZoVector2(10, 10) + rig.src->mQuad[k] * ZoVector2(2, 2)) << c.origin << " " << k;
        }
    }
}
