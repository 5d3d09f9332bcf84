#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ParticleConfig.h"
#include "Zo2DSTextureCache.h"
#include "ZoMathWrap.h"
#include "ZoParticleCommonSRC.h"
#include "ZoParticleSFX.h"

namespace VeyGame {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh resources root with "Game/Particle/" and a link "particle" to the
// effect fixtures (their child effects name "particle/..."). The texture cache hands out indexes
// without an image loader, so no GL is needed to load templates.
class ParticleConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFormer = fs::current_path();
        char pattern[] = "/tmp/veygame-particle-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mRoot = pattern;
        fs::current_path(mRoot);
        fs::create_directories("Game/Particle");
        fs::create_directory_symlink(std::string(VEYGAME_TESTDATA_DIR) + "/particle", "particle");
        ZoMathWrap::SetupLUT();
        Zo2DSTextureCache::Init();
        ParticleConfig::InitCfg();
    }
    void TearDown() override {
        ParticleConfig::Release();
        Zo2DSTextureCache::ShutDown();
        fs::current_path(mFormer);
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }

    // Puts a copy of an effect fixture where template i is read from.
    static void Place(int i, const std::string& fixture) {
        fs::copy_file(std::string(VEYGAME_TESTDATA_DIR) + "/particle/" + fixture, ParticleConfig::GetSource(i),
                      fs::copy_options::overwrite_existing);
    }
    static void Write(int i, const std::string& text) {
        std::ofstream(ParticleConfig::GetSource(i), std::ios::binary) << text;
    }
    static bool NoneStored() {
        for (ZoParticleSFX* effect : ParticleConfig::sParticleTemplate) {
            if (effect) {
                return false;
            }
        }
        return true;
    }

    fs::path mFormer;
    std::string mRoot;
};

TEST_F(ParticleConfigTest, TemplateLoadsOnceAndIsShared) {
    Place(2, "with_child.xml");
    ZoParticleSFX* effect = ParticleConfig::GetTemplate(2);
    ASSERT_NE(nullptr, effect);
    EXPECT_TRUE(effect->IsLoaded());
    EXPECT_EQ("Game/Particle/effect_levelup.particle", effect->GetFileName());
    EXPECT_EQ(2u, effect->mSources.size());
    EXPECT_EQ(effect, ParticleConfig::sParticleTemplate[2]);
    // Without its file the stored template still answers: the file is read only once.
    fs::remove(ParticleConfig::GetSource(2));
    EXPECT_EQ(effect, ParticleConfig::GetTemplate(2));

    ZoParticleSFX* instance = effect->CreateInstance();
    ASSERT_NE(nullptr, instance);
    EXPECT_NE(effect, instance);
    EXPECT_EQ(2u, instance->mSources.size());
    delete instance;
}

TEST_F(ParticleConfigTest, IndexesWithoutAUsableSourceGiveNone) {
    // 3 has a source whose file is not there.
    for (int i : {-1, 10, 100, 0, 6, 9, 3}) {
        EXPECT_EQ(nullptr, ParticleConfig::GetTemplate(i)) << i;
    }
    EXPECT_TRUE(NoneStored());
}

TEST_F(ParticleConfigTest, TemplateThatFailsToLoadIsNotKeptAndIsTriedAgain) {
    struct Case {
        const char* what;
        const char* text;  // null: the fixture child.xml, whose child effect file is missing
    };
    const Case cases[] = {
        {"unreadable XML", "<ZoParticleSpriteSRC><SpawnRate>"},
        {"source without texture", "<ZoParticleSpriteSRC><SpawnRate>1</SpawnRate></ZoParticleSpriteSRC>"},
        {"missing child effect", nullptr},
    };
    for (const Case& c : cases) {
        if (c.text) {
            Write(4, c.text);
        } else {
            Place(4, "child.xml");
        }
        EXPECT_EQ(nullptr, ParticleConfig::GetTemplate(4)) << c.what;
        EXPECT_TRUE(NoneStored()) << c.what;
        // Once a good file is there (after a resource update, say), the next call loads it.
        Place(4, "color.xml");
        ZoParticleSFX* effect = ParticleConfig::GetTemplate(4);
        ASSERT_NE(nullptr, effect) << c.what;
        EXPECT_TRUE(effect->IsLoaded()) << c.what;
        ParticleConfig::Release();
    }
}

TEST_F(ParticleConfigTest, ReleaseDeletesTemplatesAndLeavesInstancesRunning) {
    Place(1, "color.xml");
    Place(2, "with_child.xml");
    ASSERT_NE(nullptr, ParticleConfig::GetTemplate(1));
    ZoParticleSFX* levelUp = ParticleConfig::GetTemplate(2);
    ASSERT_NE(nullptr, levelUp);
    ZoParticleSFX* instance = levelUp->CreateInstance();
    ASSERT_NE(nullptr, instance);

    ParticleConfig::Release();
    EXPECT_TRUE(NoneStored());
    ParticleConfig::Release();  // nothing left to free

    // The instance owns its sources and holds the shared child template itself.
    instance->Active();
    for (int frame = 0; frame < 4; ++frame) {
        instance->Update(0.05f);
    }
    ASSERT_NE(nullptr, instance->mSources.front()->mChildTemplate);
    EXPECT_GT(instance->mSources.front()->mAliveCount, 0u);
    delete instance;

    // The next get reads the file again: template 1 now has the two sources of its new file.
    Place(1, "with_child.xml");
    ZoParticleSFX* reloaded = ParticleConfig::GetTemplate(1);
    ASSERT_NE(nullptr, reloaded);
    EXPECT_EQ(2u, reloaded->mSources.size());
}

TEST_F(ParticleConfigTest, SampleEffectsAllLoad) {
    fs::current_path(VEYGAME_RESOURCES_DIR);
    for (int i = 1; i <= 5; ++i) {
        ZoParticleSFX* effect = ParticleConfig::GetTemplate(i);
        ASSERT_NE(nullptr, effect) << ParticleConfig::GetSource(i);
        EXPECT_FALSE(effect->mSources.empty()) << ParticleConfig::GetSource(i);
        ZoParticleSFX* instance = effect->CreateInstance();
        ASSERT_NE(nullptr, instance) << ParticleConfig::GetSource(i);
        delete instance;
    }
    // The shot leaves a trail: its source carries a child effect.
    EXPECT_NE(nullptr, ParticleConfig::GetTemplate(4)->mSources.front()->mChildTemplate);
}

}  // namespace
}  // namespace VeyGame
