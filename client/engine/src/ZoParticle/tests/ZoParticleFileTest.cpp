/*
 * Checks loading, copying, running and saving of effect files. Some tests read effects under
 * particle/, others first write small or broken files with WriteFile, and one builds its list of
 * sources by hand. They look straight into the public lists and fields of effects and sources,
 * with Source and ModuleTypes as short cuts. Where an instance is run, it comes from
 * CreateInstance, is started with Active and then goes through a loop of Update and Render.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoParticleGLTest.h"
#include "ZoParticleMOD.h"
#include "ZoParticleSpriteSRC.h"

namespace {

using ZoParticleFileTest = ZoParticleGLTest;

// Lists class names in chain order, so comparing two results also catches modules that were
// swapped.
std::vector<std::string> ModuleTypes(const ZoParticleCommonSRC* src) {
    std::vector<std::string> types;
    for (const ZoParticleMOD* mod : src->mModules) {
        types.push_back(mod->GetRTTI()->GetName());
    }
    return types;
}

// The cast holds because LoadFromXML creates only sprite sources. The index is not checked, so it
// must be below the size of the list.
ZoParticleSpriteSRC* Source(ZoParticleSFX& fx, size_t i) {
    auto it = fx.mSources.begin();
    std::advance(it, i);
    return static_cast<ZoParticleSpriteSRC*>(*it);
}

}  // namespace

TEST_F(ZoParticleFileTest, LoadsSourcesInFileOrderWithTheirChildTemplate) {
    ZoParticleSFX fx;
    ASSERT_TRUE(fx.LoadFromXML("particle/with_child.xml"));
    EXPECT_TRUE(fx.IsLoaded());
    EXPECT_FALSE(fx.IsActive());
    EXPECT_EQ("particle/with_child.xml", fx.GetFileName());
    ASSERT_EQ(2u, fx.mSources.size());
    EXPECT_EQ(L"parent", Source(fx, 0)->mName);
    EXPECT_EQ(L"second", Source(fx, 1)->mName);
    EXPECT_NE(ZoParticleSpriteSRC::kNoTexture, Source(fx, 0)->mTexture);
    // The child template is a child effect; its own source's child file is not followed.
    ZoParticleSFX* child = Source(fx, 0)->mChildTemplate;
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(&ZoParticleSubSFX::sRTTI, child->GetRTTI());
    ASSERT_EQ(1u, child->mSources.size());
    EXPECT_EQ(nullptr, child->mSources.front()->mChildTemplate);
    EXPECT_EQ(L"particle/nested.xml", child->mSources.front()->mChildFxFile);
}

TEST_F(ZoParticleFileTest, FailedLoadsLeaveTheEffectEmpty) {
    // A source without BaseTexel fails to load, although the XML is well formed.
    WriteFile("no_texel.xml", "<ZoParticleSpriteSRC><SpawnRate>1</SpawnRate></ZoParticleSpriteSRC>");
    WriteFile("broken.xml", "<ZoParticleSpriteSRC><SpawnRate>");
    // Ends inside an element, on a lone 0xE4, which in UTF-8 starts a three-byte character.
    WriteFile("cut.xml", "<?xml version=\"1.0\"?><ZoParticleSpriteSRC><SpawnRate>1\xE4");
    // Loaded as a top-level effect, child.xml names a child file that does not exist.
    for (const char* path : {"missing.xml", "broken.xml", "cut.xml", "no_texel.xml", "particle/child.xml"}) {
        ZoParticleSFX fx;
        // Filling the effect first shows that a failed load also throws away what was there
        // before.
        ASSERT_TRUE(fx.LoadFromXML("particle/lifetime.xml"));
        EXPECT_FALSE(fx.LoadFromXML(path)) << path;
        EXPECT_FALSE(fx.IsLoaded()) << path;
        EXPECT_TRUE(fx.mSources.empty()) << path;
        EXPECT_EQ(nullptr, fx.CreateInstance()) << path;
    }
}

TEST_F(ZoParticleFileTest, InstancesShareTheChildTemplateWhichOutlivesItsTemplate) {
    ZoParticleSFX* fresh = new ZoParticleSFX();
    EXPECT_EQ(nullptr, fresh->CreateInstance());
    fresh->DeleteThis();

    ZoParticleSFX* tmpl = new ZoParticleSFX();
    ASSERT_TRUE(tmpl->LoadFromXML("particle/with_child.xml"));
    ZoParticleSFX* instance = tmpl->CreateInstance();
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ(&ZoParticleSFX::sRTTI, instance->GetRTTI());
    EXPECT_EQ(tmpl->GetFileName(), instance->GetFileName());
    EXPECT_FALSE(instance->IsActive());
    EXPECT_FALSE(instance->IsLoaded());
    ASSERT_EQ(2u, instance->mSources.size());
    ZoParticleSFX* child = Source(*tmpl, 0)->mChildTemplate;
    EXPECT_EQ(child, Source(*instance, 0)->mChildTemplate);
    // One reference comes from the template's source and one from the instance's source.
    EXPECT_EQ(2, child->mRefCount);
    // A clone does not copy Scale, Name or ChildFxFile.
    EXPECT_TRUE(Source(*instance, 0)->mName.empty());

    // Reloading and then deleting the template leaves the running instance its child template.
    ASSERT_TRUE(tmpl->LoadFromXML("particle/lifetime.xml"));
    // Reloading deletes the template's old sources and with them one reference. The child may
    // still be read here because the instance's source holds the last one.
    EXPECT_EQ(1, child->mRefCount);
    tmpl->DeleteThis();
    instance->Active();
    // Twenty steps of 0.05 run the instance for one second with its template already gone.
    for (int i = 0; i < 20; ++i) {
        instance->Update(0.05f);
        instance->Render();
    }
    mStep->RenderImmediate();
    EXPECT_TRUE(instance->IsActive());
    instance->DeleteThis();
}

TEST_F(ZoParticleFileTest, AttachPlacesSourcesByIndex) {
    ZoParticleSFX fx;
    ZoParticleSpriteSRC* a = new ZoParticleSpriteSRC();
    ZoParticleSpriteSRC* b = new ZoParticleSpriteSRC();
    ZoParticleSpriteSRC* c = new ZoParticleSpriteSRC();
    ZoParticleSpriteSRC* d = new ZoParticleSpriteSRC();
    ZoParticleSpriteSRC* e = new ZoParticleSpriteSRC();
    fx.Attach(a, -1);   // a
    fx.Attach(b, 0);    // b a
    // Two sources and index -2 give 2 - 2 + 1 = 1, the place before a.
    fx.Attach(c, -2);   // b c a
    fx.Attach(d, 99);   // past the end appends: b c a d
    // Here 4 - 99 + 1 = -94 is below 0, so the source is appended.
    fx.Attach(e, -99);  // before the start appends too: b c a d e
    fx.Attach(a, 0);    // already attached: unchanged
    const std::vector<ZoParticleCommonSRC*> order(fx.mSources.begin(), fx.mSources.end());
    EXPECT_EQ((std::vector<ZoParticleCommonSRC*>{b, c, a, d, e}), order);
    EXPECT_EQ(&fx, c->mOwner);
    fx.Detach(c);
    EXPECT_EQ(nullptr, c->mOwner);
    EXPECT_EQ(4u, fx.mSources.size());
    // Detach gave c back to the test; the other four are freed by the destructor of fx.
    delete c;
}

TEST_F(ZoParticleFileTest, EachModuleFamilyLoadsAndRuns) {
    // The lists hold 28 names, with ZoParticleSeedLifetimeMOD in both color and lifetime, so 27
    // different classes are covered, as many as the factory's table has rows. The order within a
    // list is the order in the file.
    struct Case {
        const char* file;
        std::vector<std::string> types;
    } cases[] = {
        {"color",
         {"ZoParticleSeedLifetimeMOD", "ZoParticleFixedColorMOD", "ZoParticleSeedColorMOD",
          "ZoParticleOverLifeColorMOD", "ZoParticleCurvedColorMOD", "ZoParticleCurvedAlphaMOD"}},
        {"uber", {"ZoParticleCircleSpawnMOD", "ZoParticleEllipseSpawnMod"}},
        {"lifetime", {"ZoParticleSeedLifetimeMOD"}},
        {"location", {"ZoParticleSeedLocationMOD", "ZoParticleOrbitLocationMOD"}},
        {"rotation", {"ZoParticleSeedRotation2DMOD"}},
        {"velocity", {"ZoParticleSeedVelocityMOD", "ZoParticleAttractVelocityMOD", "ZoParticleHorizontalStopMOD"}},
        {"acceleration",
         {"ZoParticleSeedAccelMOD", "ZoParticleAttractAccelMOD", "ZoParticleSineAccelMOD",
          "ZoParticleDampingAccelMOD"}},
        {"size",
         {"ZoParticleUniformSeedSizeMOD", "ZoParticleSeedSizeMOD", "ZoParticleUniformOverLifeSizeMOD",
          "ZoParticleOverLifeSizeMOD", "ZoParticleCurvedUniformSizeMOD", "ZoParticleCurvedSizeMOD"}},
        {"texcoord", {"ZoParticleFlipbookUVMOD", "ZoParticleScrollAnimMOD", "ZoParticleTileSubTexMOD"}},
    };
    for (const Case& c : cases) {
        ZoParticleSFX tmpl;
        ASSERT_TRUE(tmpl.LoadFromXML(std::string("particle/") + c.file + ".xml")) << c.file;
        ASSERT_EQ(1u, tmpl.mSources.size());
        EXPECT_EQ(c.types, ModuleTypes(tmpl.mSources.front())) << c.file;
        std::unique_ptr<ZoParticleSFX> fx(tmpl.CreateInstance());
        fx->mLocalTransform.SetTranslation(ZoVector3(32, 32, 0));
        fx->Active();
        for (int i = 0; i < 30; ++i) {
            fx->Update(1.0f / 30.0f);
            fx->Render();
        }
        mStep->RenderImmediate();
        // Particles must still be alive after one second of steps, so a file that spawns nothing
        // cannot pass just by not crashing.
        EXPECT_GT(fx->mSources.front()->mAliveCount, 0u) << c.file;
    }
}

TEST_F(ZoParticleFileTest, TheEffectOfEveryModuleRoundTrips) {
    ZoParticleSFX fx;
    ASSERT_TRUE(fx.LoadFromXML("particle/all.xml"));
    ZoParticleSpriteSRC* src = Source(fx, 0);
    // Equal to the number of rows in the factory's table, so a new module class means extending
    // both the file and this count.
    ASSERT_EQ(27u, src->mModules.size());
    EXPECT_EQ(L"every|module", src->mName);  // attributes keep "|" as it is
    EXPECT_EQ(1u, src->mXFormMode);
    EXPECT_EQ(0.75f, src->mScale);
    EXPECT_EQ(0u, src->mOrigin);
    ASSERT_TRUE(fx.SaveIntoXML("saved.xml"));
    const std::string saved = ReadFile("saved.xml");
    EXPECT_NE(std::string::npos, saved.find("<?xml version=\"1.0\" encoding=\"UTF8\" ?>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Type=\"ZoParticleEllipseSpawnMod\" Hash=\"3208067279\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Name=\"ring\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<BaseTexel>tex/cells</BaseTexel>")) << saved;
    // A leaving slope of -1 is stored as its angle: atan(-1) / pi * 180 = -45.
    EXPECT_NE(std::string::npos, saved.find("Leave=\"-45\"")) << saved;
    // Values equal to their defaults are not written.
    EXPECT_EQ(std::string::npos, saved.find("<ChildFxFile>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("<TexAtlasBiasY>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("<Origin>4")) << saved;

    ZoParticleSFX back;
    ASSERT_TRUE(back.LoadFromXML("saved.xml"));
    EXPECT_EQ(ModuleTypes(src), ModuleTypes(Source(back, 0)));
    ASSERT_TRUE(back.SaveIntoXML("again.xml"));
    // The second save must match the first to the last byte, which catches a saved value that
    // loading drops or that changes on its way through text.
    EXPECT_EQ(saved, ReadFile("again.xml"));

    // The defaults of a bare source write only what is always written.
    ZoParticleSFX bare;
    ASSERT_TRUE(bare.LoadFromXML("particle/lifetime.xml"));
    ASSERT_TRUE(bare.SaveIntoXML("bare.xml"));
    const std::string text = ReadFile("bare.xml");
    // The keys are searched as plain substrings. Scale has its opening bracket so that it does not
    // also match TimeScale, and the Name key covers the modules as well as the source, since the
    // base class leaves out empty names.
    for (const char* key :
         {"XFormMode", "BoundMode", "AutoUpDir", "InitDelayTime", "LoopDelayTime", "Duration", "TimeScale",
          "RepeatTimes", "MaxExtraBrust", "MinExtraBrust", "<Scale", "TilingU", "BlendMode", "Origin", "Name="}) {
        EXPECT_EQ(std::string::npos, text.find(key)) << key;
    }
    // The bracket after each value pins the whole of it, so 10 would not match 100.
    for (const char* key : {"<SpawnRate>10<", "<MaxAmount>8<", "<WaitChildFX>False<", "<PassOnColor>False<"}) {
        EXPECT_NE(std::string::npos, text.find(key)) << key;
    }
}
