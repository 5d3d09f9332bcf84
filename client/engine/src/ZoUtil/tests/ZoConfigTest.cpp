/*
 * Checks how ZoConfig fills its static settings from configuration files and how it swaps a system
 * font. The settings are shared by the whole process, so the fixture first saves a copy of the
 * starting values and then resets the fields the tests depend on. Each test loads a file or calls
 * ReplaceSysFont and looks at the statics directly. Scalar settings survive a missing or
 * unreadable value, while the font lists are replaced or emptied by a load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoConfig.h"

namespace {

// Ends in a slash so that a bare file name, or a path starting with "../", can be appended
// directly.
const std::string kConfigDir = std::string(VEYGAME_TESTDATA_DIR) + "/engine/config/";

// A copy of the settings by value, so later loads and resets cannot change it.
struct Snapshot {
    std::string meta, templatePath, languagePath;
    ZoVector2 desktop, oriDesktop;
    uint32_t adapter;
    uint16_t actionTime, globalLang, globalCoef;
    bool binaryLoad, texBan;
    int32_t build;
    std::vector<std::string> sysFonts, artFonts;

    static Snapshot Take() {
        // The values are matched to the members by position. Swapping two of the same type, such
        // as the two desktop sizes, would still compile and mix them up.
        return {ZoConfig::m2DSResourceMeta, ZoConfig::mGUITemplatePath, ZoConfig::mGUILanguagePath,
                ZoConfig::mGUIDesktop,      ZoConfig::mOriDesktop,      ZoConfig::mGUIAdapter,
                ZoConfig::mActionTime,      ZoConfig::mGlobalLang,      ZoConfig::mGlobalCoef,
                ZoConfig::mBinaryLoad,      ZoConfig::mTexLoadFobbiden, ZoConfig::mVezazuBuildVersion,
                ZoConfig::mSysFontVec,      ZoConfig::mArtFontVec};
    }
};

int gFontDrops = 0;
void CountFontDrop() { ++gFontDrops; }

class ZoConfigTest : public ::testing::Test {
protected:
    // Runs before each test. The copy has to be taken ahead of the resets, or it would hold the
    // values assigned here instead of the starting ones.
    void SetUp() override {
        // The first fixture of the process sees the settings as the program starts with them.
        Initial();
        ZoConfig::m2DSResourceMeta.clear();
        ZoConfig::mGUITemplatePath.clear();
        ZoConfig::mGUILanguagePath.clear();
        ZoConfig::mGUIDesktop = ZoVector2(0, 0);
        ZoConfig::mOriDesktop = ZoVector2(960, 640);
        ZoConfig::mGUIAdapter = 0;
        ZoConfig::mActionTime = 60;
        ZoConfig::mBinaryLoad = false;
        ZoConfig::mGlobalLang = 0;
        ZoConfig::mGlobalCoef = 0;
        ZoConfig::mSysFontVec.clear();
        ZoConfig::mArtFontVec.clear();
        ZoConfig::mDelSysFontHook = nullptr;
    }
    // The hook is static and would otherwise stay set after the test that installed it.
    void TearDown() override { ZoConfig::mDelSysFontHook = nullptr; }

    // The local static is filled on the first call only; later calls return that same copy, so
    // StartsWithDefaults does not depend on the order in which the tests run.
    static const Snapshot& Initial() {
        static const Snapshot initial = Snapshot::Take();
        return initial;
    }
};

TEST_F(ZoConfigTest, StartsWithDefaults) {
    const Snapshot& s = Initial();
    EXPECT_TRUE(s.meta.empty() && s.templatePath.empty() && s.languagePath.empty());
    EXPECT_EQ(s.desktop, ZoVector2(0, 0));
    EXPECT_EQ(s.oriDesktop, ZoVector2(960, 640));
    EXPECT_EQ(s.adapter, 0u);
    EXPECT_EQ(s.actionTime, 60);
    EXPECT_FALSE(s.binaryLoad);
    EXPECT_EQ(s.globalLang, 0);
    EXPECT_EQ(s.globalCoef, 0);
    EXPECT_TRUE(s.sysFonts.empty() && s.artFonts.empty());
    EXPECT_FALSE(s.texBan);
    EXPECT_EQ(s.build, 0);
}

TEST_F(ZoConfigTest, SampleConfigurationLoads) {
    // ASSERT ends the test here if the load fails, as the checks below would then only see the
    // fixture's values.
    ASSERT_TRUE(ZoConfig::LoadConfig(std::string(VEYGAME_RESOURCES_DIR) + "/ZoEngine.zoConfig"));
    EXPECT_EQ(ZoConfig::m2DSResourceMeta, "./");
    EXPECT_EQ(ZoConfig::mGUITemplatePath, "./");
    EXPECT_EQ(ZoConfig::mGUILanguagePath, "./");
    // The pages are laid out on a 640 x 960 upright screen: fractions and fitting measure against it.
    EXPECT_EQ(ZoConfig::mGUIDesktop, ZoVector2(640, 960));
    EXPECT_EQ(ZoConfig::mOriDesktop, ZoVector2(640, 960));
    EXPECT_EQ(ZoConfig::mGUIAdapter, 1u);
    EXPECT_EQ(ZoConfig::mActionTime, 60);
    EXPECT_FALSE(ZoConfig::mBinaryLoad);
    EXPECT_EQ(ZoConfig::mSysFontVec, std::vector<std::string>{"DejaVuSans.ttf"});
    EXPECT_EQ(ZoConfig::mArtFontVec, std::vector<std::string>{"Sprite/Font/Digits.xml"});
}

TEST_F(ZoConfigTest, DocumentWithoutSettingsKeepsEverything) {
    // A readable document counts as loaded even when it holds no settings: the result is true and
    // the fixture's values stay.
    ASSERT_TRUE(ZoConfig::LoadConfig(kConfigDir + "no_settings.zoConfig"));
    EXPECT_EQ(ZoConfig::mOriDesktop, ZoVector2(960, 640));
    EXPECT_EQ(ZoConfig::mActionTime, 60);
    EXPECT_TRUE(ZoConfig::m2DSResourceMeta.empty());
}

TEST_F(ZoConfigTest, ResourceMetaWinsOverAssetMapPath) {
    ASSERT_TRUE(ZoConfig::LoadConfig(kConfigDir + "meta_only.zoConfig"));
    EXPECT_EQ(ZoConfig::m2DSResourceMeta, "Meta/Only.meta");
    // Read second whatever the order in the file.
    ASSERT_TRUE(ZoConfig::LoadConfig(kConfigDir + "meta_both.zoConfig"));
    EXPECT_EQ(ZoConfig::m2DSResourceMeta, "Meta/Second.meta");
}

TEST_F(ZoConfigTest, FontListsAndValuesFromTheFile) {
    ASSERT_TRUE(ZoConfig::LoadConfig(kConfigDir + "fonts.zoConfig"));
    // Any child name counts; a child without "Name" gives an empty entry.
    EXPECT_EQ(ZoConfig::mSysFontVec, (std::vector<std::string>{"A.ttf", "B.ttf", ""}));
    EXPECT_EQ(ZoConfig::mArtFontVec, std::vector<std::string>{"Digits"});
    EXPECT_EQ(ZoConfig::mGUIDesktop, ZoVector2(1136, 640));
    EXPECT_EQ(ZoConfig::mOriDesktop, ZoVector2(1024, 768));
    EXPECT_EQ(ZoConfig::mGlobalCoef, 2);
    // Unreadable or out-of-range texts leave their settings as they were.
    EXPECT_EQ(ZoConfig::mGUIAdapter, 0u);
    EXPECT_EQ(ZoConfig::mActionTime, 60);
    EXPECT_FALSE(ZoConfig::mBinaryLoad);

    // A second load replaces the lists instead of appending to them.
    ASSERT_TRUE(ZoConfig::LoadConfig(kConfigDir + "fonts_short.zoConfig"));
    // The list shrinks from three entries to one, and the art list from one to none.
    EXPECT_EQ(ZoConfig::mSysFontVec, std::vector<std::string>{"Only.ttf"});
    EXPECT_TRUE(ZoConfig::mArtFontVec.empty());
}

TEST_F(ZoConfigTest, UnreadableFileKeepsSettingsAndEmptiesFontLists) {
    // Each round sets its own values first, since the round before has already emptied the font
    // list.
    for (const char* name : {"malformed.zoConfig", "does_not_exist.zoConfig", "../xml/cut_character.xml"}) {
        ZoConfig::m2DSResourceMeta = "kept.meta";
        ZoConfig::mActionTime = 45;
        ZoConfig::mSysFontVec = {"old.ttf"};
        EXPECT_FALSE(ZoConfig::LoadConfig(kConfigDir + name)) << name;
        EXPECT_EQ(ZoConfig::m2DSResourceMeta, "kept.meta") << name;
        EXPECT_EQ(ZoConfig::mActionTime, 45) << name;
        // The system font list is emptied even though the load fails, so a caller that carries on
        // has to fill it again.
        EXPECT_TRUE(ZoConfig::mSysFontVec.empty()) << name;
    }
}

TEST_F(ZoConfigTest, ReplaceSysFontChangesOneEntryAndDropsLoadedFonts) {
    ZoConfig::mSysFontVec = {"a.ttf", "b.ttf", "c.ttf"};
    // Indices count from zero, so 1 replaces "b.ttf" and leaves its neighbours in place.
    ZoConfig::ReplaceSysFont(1, "new.ttf");  // no font engine yet: only the list changes
    EXPECT_EQ(ZoConfig::mSysFontVec, (std::vector<std::string>{"a.ttf", "new.ttf", "c.ttf"}));

    gFontDrops = 0;
    ZoConfig::mDelSysFontHook = &CountFontDrop;
    ZoConfig::ReplaceSysFont(2, "z.ttf");
    // With the hook set, one replacement calls it exactly once.
    EXPECT_EQ(gFontDrops, 1);
    EXPECT_EQ(ZoConfig::mSysFontVec[2], "z.ttf");

    // Past the end: nothing changes and the fonts stay loaded.
    ZoConfig::ReplaceSysFont(3, "x.ttf");
    // Index 3 equals the size and is the first one out of range. The count still being 1 shows
    // that the hook was not called again.
    EXPECT_EQ(ZoConfig::mSysFontVec.size(), 3u);
    EXPECT_EQ(gFontDrops, 1);
}

}  // namespace
