/*
 * Plays a sample actor in a headless view and checks that its keyed sparkle starts on time and
 * reaches the screen. Update advances the actor and lets the key put an effect into mSparks;
 * drawing then goes through SubRender and the 2D batch, and the pixels are read back and counted.
 * The working folder, the ZoConfig values and the engine singletons are process-wide, so the
 * fixture restores or shuts them down afterwards.
 */
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoParticleSFX.h"
#include "ZoRender.h"

namespace {

// The sample set under resources/, read from its own folder as the program does.
class ZoParticleSampleTest : public ZoGLTest {
protected:
    // The view size is set here because GoogleTest runs the constructor before SetUp.
    ZoParticleSampleTest() {
        mViewWidth = 128;
        mViewHeight = 128;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        char* here = getcwd(nullptr, 0);
        // A std::string must not be built from a null pointer, so a failed getcwd falls back to
        // ".".
        mFormer = here ? here : ".";
        std::free(here);
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        mSavedBinary = ZoConfig::mBinaryLoad;
        mSavedCoef = ZoConfig::mGlobalCoef;
        ZoConfig::mBinaryLoad = false;
        ZoConfig::mGlobalCoef = 0;
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        Zo2DSLib::Init();
    }
    // Undoes SetUp in reverse: the 2D library stops before the renderer, and the GL base goes
    // last.
    void TearDown() override {
        Zo2DSLib::ShutDown();
        ZoRender::ShutDown();
        ZoConfig::mBinaryLoad = mSavedBinary;
        ZoConfig::mGlobalCoef = mSavedCoef;
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        ZoGLTest::TearDown();
    }

    // Draws the actor at (48, 48) on black and counts the spark-coloured (bright, yellowish)
    // pixels of the view (the gem rims are lighter and bluer).
    int DrawAndCountSparks(Zo2DSActorRef& actor) {
        // glClear respects the scissor rectangle, so one left on by an earlier draw would keep old
        // sparks in the count.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        actor.LocalTrans = ZoVector3(48, 48, 0);
        actor.mLocalChanged = true;
        actor.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
        // The batch has to be flushed before the pixels are read.
        Zo2DSRenderStep::sInstance->RenderImmediate();
        int sparks = 0;
        for (int y = 0; y < mViewHeight; ++y) {
            for (int x = 0; x < mViewWidth; ++x) {
                const ZoTestPixel p = mGL.ReadPixel2D(x, y);
                if (p.r > 150 && p.g > 110 && p.b < 110) {
                    ++sparks;
                }
            }
        }
        return sparks;
    }

    std::string mFormer;
    bool mSavedBinary = false;
    uint16_t mSavedCoef = 0;
};

}  // namespace

TEST_F(ZoParticleSampleTest, TheSampleActorShowsItsSparkleFromTheShineKey) {
    const uint32_t file = Zo2DSActorFileMgr::sInstance->GetFileID("Sprite/Actor/", "Gems.xml", true);
    ASSERT_NE(Zo2DSAssetFileMgr::kInvalidIndex, file);
    Zo2DSActorRef actor(nullptr);
    actor.SetActor(file, 0);
    ASSERT_NE(nullptr, actor.GetActor());
    actor.Reset();
    actor.mPlay = true;
    // The key at frame 2 (120 ms) fires in the fourth step of 33 ms.
    for (int i = 0; i < 3; ++i) {
        actor.Update(1.0f / 30.0f);
        EXPECT_EQ(0, DrawAndCountSparks(actor)) << i;
    }
    EXPECT_TRUE(actor.mSparks.empty());
    actor.Update(1.0f / 30.0f);
    ASSERT_EQ(1u, actor.mSparks.size());
    EXPECT_EQ("Effect/Sparkle.xml", actor.mSparks[0]->GetFileName());
    EXPECT_TRUE(actor.mSparks[0]->IsActive());
    DrawAndCountSparks(actor);  // born in the effect's first step, drawn from the next
    actor.Update(1.0f / 30.0f);
    const int sparks = DrawAndCountSparks(actor);
    SaveViewForPeople("ZoParticle_SampleActor");
    // A lower bound, not an exact count, so small rasterising differences do not matter.
    EXPECT_GT(sparks, 20);
}
